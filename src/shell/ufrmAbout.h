#pragma once
// The about box "Info": name, version and copyright with the maker's contact,
// the change notes shipped with the program, the technical data of this
// installation (processor, memory, help, database file, size and version,
// main ini) and the thanks. The database path and the ini open their folders.
#include "uFensterAbbau.h"

class QLabel;
class QPlainTextEdit;
class QTabWidget;

class TAboutBox : public TDialogFenster {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QLabel* lblProduct;
    QLabel* lblCopyright;
    QLabel* Version2;
    QLabel* HTMLabel1;
    QPlainTextEdit* memoAend;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* lblHelpFile;
    QLabel* DBPfad;
    QLabel* lblDbVersion;
    QLabel* Label7;
    QLabel* lbl_inifile;
    QPlainTextEdit* memoDanke;
};
