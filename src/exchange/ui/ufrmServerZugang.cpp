/*
 * Builds the dialog for the exchange server's settings, fills it from the ini file and stores what
 * OK accepts. The constructor lays out five fields and four buttons, reads the stored settings,
 * and proposes an exchange name from the Mandant's first name and name when none is stored. The
 * stored password is never put into its field; m_kennwortGespeichert only records that one exists,
 * so that an empty field can keep it. btnOKClick takes eingabe(), lets pruefeServerEinstellungen
 * refuse it with a message, and writes the settings and the password inside
 * fuehreAusMitFehlerMeldung, closing only when that reports success.
 */
#include "ufrmServerZugang.h"

#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives every field its object name and the same scaled minimum width, so the form's columns line
// up.
QLineEdit* feld(QWidget* eltern, const char* name)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QLatin1String(name));
    f->setMinimumWidth(skaliere(320));
    return f;
}

}  // namespace

QString vorgeschlagenerAustauschname(const QString& vorname, const QString& name)
{
    // Joins first name and name without a separator and keeps only characters that are not
    // whitespace, '/', '\' or control characters, then cuts the result to 60 characters. Example:
    // "Anna Maria" and "Weber/Sohn" give "AnnaMariaWeberSohn".
    QString ergebnis;
    for (const QChar c : vorname + name)
        if (!c.isSpace() && c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control)
            ergebnis += c;
    return ergebnis.left(60);
}

TfrmServerZugang::TfrmServerZugang(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmServerZugang"));
    setWindowTitle(_("Server einrichten"));

    editAdresse = feld(this, "editAdresse");
    editAdresse->setPlaceholderText(QStringLiteral("https://"));
    editKonto = feld(this, "editKonto");
    editKennwort = feld(this, "editKennwort");
    editKennwort->setEchoMode(QLineEdit::Password);
    editAustauschname = feld(this, "editAustauschname");
    editAustauschname->setToolTip(_("Auf allen Rechnern der Firma derselbe Name"));
    editCADatei = feld(this, "editCADatei");
    editCADatei->setToolTip(_("Nur nötig, wenn das Zertifikat des Servers von einer eigenen Stelle Ihrer Firma stammt"));
    btnCADatei = neuerKnopf(this, "btnCADatei", QStringLiteral("..."), _("Zertifikatsdatei wählen"));
    btnCADatei->setFixedWidth(skaliere(32));
    btnOK = neuerKnopf(this, "btnOK", _("OK"), _("Einstellungen speichern"));
    btnOK->setDefault(true);
    btnAbbruch = neuerKnopf(this, "btnAbbruch", _("Abbruch"), _("Schließt ohne zu speichern (<Esc>)"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnHilfe->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());

    auto* hinweis = new QLabel(_("Die Journale liegen im Ordner mob/transfer/ unter der Serveradresse. Tragen Sie auf "
                                 "jedem Rechner der Firma denselben Server und denselben Austauschnamen ein."),
                               this);
    hinweis->setObjectName(QStringLiteral("lblHinweis"));
    hinweis->setWordWrap(true);

    auto* caZeile = new QHBoxLayout;
    caZeile->addWidget(editCADatei, 1);
    caZeile->addWidget(btnCADatei);
    auto* felder = new QFormLayout;
    felder->addRow(_("Serveradresse:"), editAdresse);
    felder->addRow(_("Benutzername:"), editKonto);
    felder->addRow(_("Kennwort:"), editKennwort);
    felder->addRow(_("Austauschname:"), editAustauschname);
    felder->addRow(_("Zertifikatsdatei (CA):"), caZeile);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(hinweis);
    gesamt->addLayout(felder);
    gesamt->addLayout(knoepfe);

    const TServerEinstellungen e = liesServerEinstellungen(sIniDatei);
    editAdresse->setText(e.adresse);
    editKonto->setText(e.konto);
    // A stored exchange name is shown as it is; only an empty one is replaced by the proposal.
    editAustauschname->setText(e.austauschname.isEmpty() ? vorgeschlagenerAustauschname(Mandant.vorname, Mandant.name)
                                                         : e.austauschname);
    editCADatei->setText(e.caDatei);
    // Only whether the stored password is empty is read here; its text never reaches the dialog.
    m_kennwortGespeichert = !liesServerKennwort(sDatenPfad).isEmpty();
    if (m_kennwortGespeichert) editKennwort->setPlaceholderText(_("(gespeichert, bleibt bei leerem Feld)"));

    connect(btnOK, &QPushButton::clicked, this, &TfrmServerZugang::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHilfe, &QPushButton::clicked, this, [this] { zeigeHilfeZu(this); });
    // The chosen file replaces the field only when the file dialog returns a path, so cancelling
    // keeps the previous entry.
    connect(btnCADatei, &QPushButton::clicked, this, [this] {
        const QString datei = dialoge().dateiOeffnen(_("Zertifikatsdatei wählen"), editCADatei->text(),
                                                     _("Zertifikate (*.pem *.crt)") + QStringLiteral(";;*"));
        if (!datei.isEmpty()) editCADatei->setText(datei);
    });
    adjustSize();
    zentriereFormular(this);
}

TServerEinstellungen TfrmServerZugang::eingabe() const
{
    // Every value is trimmed. The password is not part of the result; btnOKClick writes it on its
    // own.
    return {editAdresse->text().trimmed(), editKonto->text().trimmed(), editAustauschname->text().trimmed(),
            editCADatei->text().trimmed()};
}

void TfrmServerZugang::btnOKClick()
{
    const TServerEinstellungen e = eingabe();
    // A non-empty text is the message for the first broken rule; nothing is written then and the
    // dialog stays open.
    const QString fehler = pruefeServerEinstellungen(e);
    if (!fehler.isEmpty()) {
        zeigeFehler(fehler);
        return;
    }
    const bool gespeichert = fuehreAusMitFehlerMeldung([&] {
        schreibeServerEinstellungen(sIniDatei, e);
        // Writes the password when one was typed, or when none is stored yet. So an empty field
        // keeps a stored password, while at a first setup an empty field is still written.
        if (!editKennwort->text().isEmpty() || !m_kennwortGespeichert)
            schreibeServerKennwort(sDatenPfad, editKennwort->text());
    });
    // Closes only when both writes went through; after a failure the dialog stays open with what
    // was typed.
    if (gespeichert) accept();
}
