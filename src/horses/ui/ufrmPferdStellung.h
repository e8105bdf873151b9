#pragma once
// The hoof stance chooser ("Stellung"): five pictures of the front or hind
// stances. The opener sets sSeite ("vorne" or "hinten"), nStellung (the
// current stance, 0 none) and nPferdID (0 for a horse not yet stored: then
// nothing is written), shows it modally and reads nStellung afterwards: the
// chosen stance, 0 when none was chosen, -1 when cancelled. For a stored
// horse "OK" has already written the stance.
#include "uFensterAbbau.h"

#include <QList>

class QLabel;
class TStellungsBild;

class TfrmPferdStellung : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmPferdStellung(QWidget* parent = nullptr);

    QString sSeite = QStringLiteral("vorne");
    int nStellung = 0;
    int nPferdID = 0;

    TStellungsBild* bild(int stellung) const { return m_bilder.value(stellung - 1); }

    // "Abbruch" and Esc: nStellung -1, nothing written.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void waehle(int stellung);
    void btnOKClick();

    QLabel* m_lblHinweis = nullptr;
    QList<TStellungsBild*> m_bilder;
    QList<QLabel*> m_texte;
};
