#include "uBankFelder.h"

#include "uAllgemein.h"
#include "uIBAN.h"

#include <QFrame>
#include <QLineEdit>

TBankFelder::TBankFelder(const TFelder& felder, TSuche suche, bool blzAuto, QObject* parent)
    : QObject(parent), m_f(felder), m_suche(std::move(suche)), m_blzAuto(blzAuto)
{
    connect(m_f.blz, &QLineEdit::textEdited, this, [this] {
        if (m_blzAuto) m_f.bank->clear();
    });
    connect(m_f.blz, &QLineEdit::editingFinished, this, &TBankFelder::blzVerlassen);
    connect(m_f.iban, &QLineEdit::editingFinished, this, &TBankFelder::ibanVerlassen);
}

void TBankFelder::zeigeIbanPruefung(QFrame* anzeige, bool gueltig)
{
    anzeige->setStyleSheet(gueltig ? QStringLiteral("background-color: #00ff00;")
                                   : QStringLiteral("background-color: #ff0000;"));
}

void TBankFelder::geladen()
{
    m_gesuchteBlz = entferneLeerzeichen(m_f.blz->text());
    m_nachgeschlagen = false;
    m_f.anzeige->setStyleSheet(QString());
}

void TBankFelder::sucheBank(bool auchGeladene)
{
    const QString blz = entferneLeerzeichen(m_f.blz->text());
    if (!m_blzAuto || blz.isEmpty()) return;
    const bool neuerCode = blz != m_gesuchteBlz;
    if (!neuerCode && (m_nachgeschlagen || !auchGeladene)) return;
    m_gesuchteBlz = blz;
    m_nachgeschlagen = true;
    m_f.blz->setText(formatiereBLZ(m_f.blz->text()));
    QString name;
    QString bic;
    m_suche(m_f.blz->text(), m_f.bank->text(), name, bic);
    m_f.bank->setText(name);
    // A BIC of another code is out of date; one the lookup cannot confirm
    // for the record's own code (typed by hand, a branch not chosen again)
    // stays.
    if (neuerCode || !bic.isEmpty()) m_f.bic->setText(bic);
}

void TBankFelder::blzVerlassen()
{
    sucheBank(false);
}

void TBankFelder::ibanVerlassen()
{
    if (entferneLeerzeichen(m_f.iban->text()).isEmpty()) {
        m_f.anzeige->setStyleSheet(QString());
        return;
    }
    const QString iban = elektronischeIBAN(m_f.iban->text());
    const bool gueltig = pruefeIBAN(iban);
    zeigeIbanPruefung(m_f.anzeige, gueltig);
    // Only a typed IBAN takes its electronic form here: one the record came
    // with is shown as stored until the user edits it.
    if (gueltig && m_f.iban->isModified()) m_f.iban->setText(iban);
    TIBANTeile teile;
    if (!zerlegeIBAN(iban, teile)) return;
    if (entferneLeerzeichen(m_f.blz->text()) != teile.blz) {
        m_f.blz->setText(teile.blz);
        if (!m_blzAuto) m_f.bank->clear();
    }
    if (m_f.konto->text().trimmed().isEmpty()) m_f.konto->setText(teile.kontoNr);
    sucheBank(false);
}

void TBankFelder::bicUndIban()
{
    sucheBank(true);
    const TIBANErgebnis ergebnis = ibanFuerFeld(m_f.blz->text(), m_f.konto->text(), m_f.iban->text());
    m_f.iban->setText(ergebnis.iban);
    zeigeIbanPruefung(m_f.anzeige, ergebnis.gueltig);
}
