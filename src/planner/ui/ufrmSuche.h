#pragma once
// TfrmSuche, "Suche": the planner's search prompt. The text typed is
// looked for in the subjects and remarks of the listed month.
#include "uFensterAbbau.h"

class QLineEdit;
class QPushButton;

class TfrmSuche : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmSuche(QWidget* parent = nullptr);
    QString suchtext() const;

    QLineEdit* editSuchtext = nullptr;
    QPushButton* btnSuche = nullptr;
};
