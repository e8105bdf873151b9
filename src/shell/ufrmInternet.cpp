/*
 * Builds the update dialog and registers the info commands that open it and the other small
 * windows. The constructor lays out the two version lines, a read-only note area and a yes/no
 * panel whose parts all start hidden. The first showEvent queues pruefeVersion, which stores the
 * server's answer in m_ergebnis and shows only the panel parts that answer needs. btnJaClick opens
 * the version's page and closes the dialog. registriereInfoBefehle binds command names to lambdas
 * that mostly run their dialog modally; the start's check opens the dialog only when the server
 * reports a newer version.
 */
#include "ufrmInternet.h"

#include "uDialogDienst.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uI.h"
#include "uMainForm.h"
#include "uProzess.h"
#include "uStatusLeiste.h"
#include "uTranslate.h"
#include "ufrmAbout.h"
#include "ufrmInitial.h"
#include "ufrmKarte.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The label is parented to eltern, which owns and deletes it; the object name lets the window be
// addressed by name like the other forms.
QLabel* internetBeschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A local copy that could not be written does not stop the check.
void meldeSchreibFehler(const TUpdatePruefung& p, TPruefAnlass anlass)
{
    // An empty schreibFehler means the local copy was written. Only a check the user asked for
    // gets a box; the start's check logs it so startup stays quiet.
    if (p.schreibFehler.isEmpty()) return;
    if (anlass == TPruefAnlass::Benutzer)
        zeigeFehler(p.schreibFehler);
    else
        dialoge().protokolliere(p.schreibFehler);
}

}  // namespace

// The server is read from the ini once here and serves both the check and the link that "Ja"
// opens.
TfrmInternet::TfrmInternet(QWidget* parent, TPruefAnlass anlass)
    : TDialogFenster(parent), m_server(updateServer(sIniDatei)), m_anlass(anlass)
{
    setObjectName(QStringLiteral("frmInternet"));
    setWindowTitle(_("Neue Version prüfen"));
    resize(skaliere(385), skaliere(335));

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1 = internetBeschriftung(Panel1, "Label1", _("Folgende Version ist auf dem Server verfügbar:"));
    lblBugfix = internetBeschriftung(Panel1, "lblBugfix", QString());
    QFont fett = lblBugfix->font();
    fett.setBold(true);
    lblBugfix->setFont(fett);
    Label3 = internetBeschriftung(Panel1, "Label3", _("Auf Ihrem Rechner zurzeit installiert:"));
    lblVers_curr = internetBeschriftung(Panel1, "lblVers_curr", sVersion.trimmed());
    auto* oben = new QGridLayout(Panel1);
    oben->addWidget(Label1, 0, 0);
    oben->addWidget(lblBugfix, 0, 1);
    oben->addWidget(Label3, 1, 0);
    oben->addWidget(lblVers_curr, 1, 1);
    oben->setColumnStretch(2, 1);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    pnlJANEIN = new QWidget(this);
    pnlJANEIN->setObjectName(QStringLiteral("pnlJANEIN"));
    Label2 = internetBeschriftung(pnlJANEIN, "Label2", _("Es gibt eine neuere Version."));
    Label5 = internetBeschriftung(pnlJANEIN, "Label5", _("Möchten Sie diese jetzt herunterladen und installieren?"));
    btnJa = neuerKnopf(pnlJANEIN, "btnJa", _("Ja"), _("Öffnet die Seite, von der Sie die neue Version laden"));
    btnJa->setDefault(true);
    btnNein = neuerKnopf(pnlJANEIN, "btnNein", _("Nein"), _("Schließt dieses Fenster (<Esc>)"));
    auto* texte = new QVBoxLayout;
    texte->addWidget(Label2);
    texte->addWidget(Label5);
    auto* unten = new QHBoxLayout(pnlJANEIN);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addLayout(texte, 1);
    unten->addWidget(btnJa);
    unten->addWidget(btnNein);
    // These stay hidden until pruefeVersion shows what its result needs, so before the check the
    // dialog shows only the version lines and empty notes.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label5, btnJa, btnNein}) w->hide();

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(Panel1);
    // Stretch 1 gives the note area all extra height when the dialog grows.
    gesamt->addWidget(Memo1, 1);
    gesamt->addWidget(pnlJANEIN);

    connect(btnJa, &QPushButton::clicked, this, &TfrmInternet::btnJaClick);
    connect(btnNein, &QPushButton::clicked, this, &QDialog::reject);
    zentriereFormular(this);
}

void TfrmInternet::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Hiding and showing the dialog again does not ask the server twice; pruefeVersion sets the
    // flag too, so a caller that checked before showing is not followed by a second check.
    if (m_geprueft) return;
    m_geprueft = true;
    // Zero delay runs the check from the event loop after this show has been handled, so the
    // window is on screen before the server is asked.
    QTimer::singleShot(0, this, &TfrmInternet::pruefeVersion);
}

void TfrmInternet::pruefeVersion()
{
    m_geprueft = true;
    // Clears what an earlier run left behind: the notes and the red colour of the server version.
    Memo1->clear();
    lblVers_curr->setText(sVersion.trimmed());
    m_ergebnis = pruefeNeueVersion(m_server, sVersion, sDatenPfad, true);
    lblBugfix->setStyleSheet(QString());
    lblBugfix->setText(m_ergebnis.serverVersion);
    // Turns the panel into a plain message with one button: btnNein relabelled "Ok", still
    // rejecting, while Label2 and btnJa stay hidden.
    auto nurOk = [&](const QString& text) {
        Label5->setText(text);
        Label5->show();
        btnNein->setText(_("Ok"));
        btnNein->show();
    };
    switch (m_ergebnis.stand) {
    // The server version is shown in red with the server's answer in the notes; no panel part is
    // shown, so Esc or the title bar closes the dialog.
    case TUpdateStand::NichtGefunden:
        lblBugfix->setStyleSheet(QStringLiteral("color: red"));
        Memo1->setPlainText(m_ergebnis.antwort);
        break;
    case TUpdateStand::KeineVerbindung:
    case TUpdateStand::NichtEingerichtet:
        lblBugfix->setText(QStringLiteral("-"));
        Memo1->setPlainText(m_ergebnis.antwort);
        nurOk(_("Die Version auf dem Server ist nicht bekannt."));
        break;
    case TUpdateStand::Aktuell: nurOk(_("Ihre Programm-Version ist aktuell.")); break;
    case TUpdateStand::Aelter: nurOk(_("Ihre Version ist neuer als die auf dem Server.")); break;
    // Label5's text and btnNein's label are set again because an earlier run may have changed them
    // through nurOk.
    case TUpdateStand::Neuer:
        Memo1->setPlainText(m_ergebnis.notizen);
        Label2->show();
        Label5->setText(_("Möchten Sie diese jetzt herunterladen und installieren?"));
        Label5->show();
        btnJa->show();
        btnNein->setText(_("Nein"));
        btnNein->show();
        btnJa->setFocus();
        break;
    }
    // Said once the dialog shows what the check found.
    meldeSchreibFehler(m_ergebnis, m_anlass);
}

void TfrmInternet::btnJaClick()
{
    // The new version is fetched and installed by the user from its page;
    // the program never starts a downloaded file itself.
    const QString basis = m_server.basis.trimmed() + (m_server.basis.trimmed().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"));
    // The trimmed basis gains a slash only if it lacks one, so "srv/neu" and "srv/neu/" both
    // become "srv/neu/" followed by the folder for sVersion.
    oeffneLink(QUrl(basis + versionsOrdner(sVersion)));
    accept();
}

// Each lambda takes the main window as parent when one is open; offenesHauptfenster may return
// null, as the check in the second command shows.
void registriereInfoBefehle()
{
    registriereBefehl(QStringLiteral("mnuNeueVersion"), TModul::Frei, [] {
        TfrmInternet dialog(offenesHauptfenster());
        dialog.exec();
    });
    // From the status bar's notice the dialog stands right above the notice,
    // where the user's eye already is.
    registriereBefehl(QStringLiteral("UpdateUeberHinweis"), TModul::Frei, [] {
        TfrmInternet dialog(offenesHauptfenster());
        if (TMainForm* f = offenesHauptfenster()) {
            // Its final height: the layout may still grow it when shown. The
            // frame is not there before showing; the main window's frame tells
            // how much the window manager adds.
            dialog.layout()->activate();
            // The main window's outer height minus its inner height is what the window manager
            // adds: outer 830 over inner 800 gives 30.
            const int rahmen = f->frameGeometry().height() - f->geometry().height();
            const TStatusLeiste& leiste = *f->statusLeiste();
            const QPoint links = leiste.mapToGlobal(QPoint(leiste.panelFlaeche(TStatusLeiste::pHinweis).left(), 0));
            // move places the frame's top-left, so with the notice at y 900, a dialog 335 high and
            // rahmen 30 the frame starts at 535 and its bottom meets the status bar at 900.
            dialog.move(links.x(), links.y() - dialog.height() - rahmen);
        }
        dialog.exec();
    });
    // The check at the start: quiet unless the server has a newer version.
    registriereBefehl(QStringLiteral("StartUpdatePruefung"), TModul::Frei, [] {
        if (!AutoCheckUpdateInternet) return;
        const TUpdateServer server = updateServer(sIniDatei);
        // No configured server means no check, no message and no dialog.
        if (server.basis.trimmed().isEmpty()) return;
        const TUpdatePruefung p = pruefeNeueVersion(server, sVersion, sDatenPfad, false);
        meldeSchreibFehler(p, TPruefAnlass::Start);
        if (p.stand != TUpdateStand::Neuer) return;
        if (TMainForm* f = offenesHauptfenster()) {
            // The notice stays in the status bar after the dialog closes; update repaints it at
            // once.
            f->statusLeiste()->sUpdateHinweis = _("Aktualisierung im Internet: %s").replace(QLatin1String("%s"), p.serverVersion);
            f->statusLeiste()->update();
        }
        // The dialog asks the server again when shown; with TPruefAnlass::Start its own write
        // error is logged too, not boxed.
        TfrmInternet dialog(offenesHauptfenster(), TPruefAnlass::Start);
        dialog.exec();
    });
    registriereBefehl(QStringLiteral("HelpAboutItem"), TModul::Frei, [] {
        TAboutBox dialog(offenesHauptfenster());
        dialog.exec();
    });
    registriereBefehl(QStringLiteral("mnuUebersichtskarte"), TModul::Frei, [] {
        TfrmKarte dialog(offenesHauptfenster());
        dialog.exec();
    });
    // Unlike the other commands this one does not run a dialog with exec here; zeigeErsteSchritte
    // opens the window.
    registriereBefehl(QStringLiteral("mnuErsteSchritte"), TModul::Frei, [] { zeigeErsteSchritte(offenesHauptfenster()); });
}
