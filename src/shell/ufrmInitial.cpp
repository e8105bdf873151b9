/*
 * Builds and runs a first-steps window of four numbered steps: choosing the demo or an empty
 * database, downloading bank and postal codes for a country, entering the company's own data, and
 * checking the settings. Each step's number sits in a circle that faerbe colours green or red from
 * whether the ini file marks that step done. A handler that succeeds marks its step in the ini
 * file and recolours it. The window deletes itself on close, and zeigeErsteSchritte builds a new
 * one only when frmInitial holds none, then places, raises and activates it.
 */
#include "ufrmInitial.h"

#include "erstSchritteU.h"
#include "loginU.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uTranslate.h"
#include "ufrmEigenschaften.h"
#include "ufrmMandanten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QMdiArea>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

// Guarded pointer: it turns null once the window, deleted on close, is gone, so the next
// zeigeErsteSchritte builds a fresh one.
QPointer<TfrmInitial> frmInitial;

namespace {

// The step numbers stand in circles of this diameter.
constexpr int kKreis = 32;

// Each line is trimmed before translation and the translation trimmed again, so the padding blanks
// in the source strings never reach the label; an empty line gives a blank line that spaces the
// text.
QLabel* text(QWidget* eltern, const QStringList& zeilen)
{
    QStringList uebersetzt;
    for (const QString& z : zeilen) uebersetzt << _(z.trimmed()).trimmed();
    auto* l = new QLabel(uebersetzt.join(QLatin1Char('\n')), eltern);
    // No focus, so Tab moves only between the radio buttons, buttons and checkbox.
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

}  // namespace

// Order matters: the widgets must exist before the grid places them and before faerbe styles the
// circles at the end.
TfrmInitial::TfrmInitial(QWidget* parent) : TDialogFenster(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInitial"));
    setWindowTitle(_("Erste Schritte ..."));
    setAttribute(Qt::WA_DeleteOnClose);

    // Shape[0..3] show the numbers 1 to 4, in a bold font 1.6 times the default size.
    for (int i = 0; i < 4; ++i) {
        Shape[i] = new QLabel(QString::number(i + 1), this);
        Shape[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        Shape[i]->setAlignment(Qt::AlignCenter);
        Shape[i]->setFixedSize(skaliere(kKreis), skaliere(kKreis));
        QFont f = Shape[i]->font();
        f.setPointSizeF(f.pointSizeF() * 1.6);
        f.setBold(true);
        Shape[i]->setFont(f);
    }
    rgDB = new QGroupBox(this);
    rgDB->setObjectName(QStringLiteral("rgDB"));
    auto* dbGruppe = new QButtonGroup(this);
    auto* dbLayout = new QVBoxLayout(rgDB);
    dbLayout->setContentsMargins(skaliere(6), skaliere(6), skaliere(6), skaliere(6));
    const char* dbTexte[] = {"Demo Datenbank", "Leere Datenbank"};
    // The button id and the lambda's index are both i, so entry 0 is the demo database and entry 1
    // the empty one in rgDBClick.
    for (int i = 0; i < 2; ++i) {
        rbDB[i] = new QRadioButton(_(dbTexte[i]), rgDB);
        rbDB[i]->setObjectName(QStringLiteral("rbDB%1").arg(i));
        dbGruppe->addButton(rbDB[i], i);
        dbLayout->addWidget(rbDB[i]);
        beiUmschaltenAuf(rbDB[i], [this, i] { rgDBClick(i); });
    }
    rgDownload = new QGroupBox(this);
    rgDownload->setObjectName(QStringLiteral("rgDownload"));
    auto* dlGruppe = new QButtonGroup(this);
    auto* dlLayout = new QVBoxLayout(rgDownload);
    dlLayout->setContentsMargins(skaliere(6), skaliere(6), skaliere(6), skaliere(6));
    const char* dlTexte[] = {"nichts tun", "für AT nachladen", "für CH nachladen"};
    for (int i = 0; i < 3; ++i) {
        rbDownload[i] = new QRadioButton(_(dlTexte[i]), rgDownload);
        rbDownload[i]->setObjectName(QStringLiteral("rbDownload%1").arg(i));
        dlGruppe->addButton(rbDownload[i], i);
        dlLayout->addWidget(rbDownload[i]);
        beiUmschaltenAuf(rbDownload[i], [this, i] { rgDownloadClick(i); });
    }
    // The download group starts on "nichts tun"; the database group starts with nothing checked.
    rbDownload[0]->setChecked(true);

    btnMandant = neuerKnopf(this, "btnMandant", _("Mandant"), _("Ihre Adresse, Bankverbindung und Logo eingeben"));
    btnEinstellungen = neuerKnopf(this, "btnEinstellungen", _("Einstellungen"), _("Einstellungen überprüfen"));
    Button1 = neuerKnopf(this, "Button1", _("Einstellungen [2]"), _("Nachschlagelisten überprüfen"));
    chkVerbergen = new QCheckBox(_("Nicht mehr zeigen"), this);
    chkVerbergen->setObjectName(QStringLiteral("chkVerbergen"));
    // Inverse of bErsteSchritte: ticked means the window is not to be shown again.
    chkVerbergen->setChecked(!bErsteSchritte);
    btnWeiter = neuerKnopf(this, "btnWeiter", _("weiter >>"), _("Schließt dieses Fenster"));
    // Default button, so Enter presses "weiter >>".
    btnWeiter->setDefault(true);

    auto* raster = new QGridLayout;
    // Tight enough that the German texts fit the window's own width.
    raster->setHorizontalSpacing(skaliere(4));
    raster->setVerticalSpacing(skaliere(14));
    raster->addWidget(Shape[0], 0, 0);
    raster->addWidget(text(this, {"Mit welcher Datenbank ", "möchten Sie beginnen?", "", "Demo Datenbank zum ",
                                  "Ausprobieren", "Leere Datenbank nach ", "Programmkauf"}),
                      0, 1);
    raster->addWidget(rgDB, 0, 2);
    raster->addWidget(Shape[1], 0, 3);
    raster->addWidget(text(this, {"Länderspezifische Dateien ", "nachladen", "", "Bankleitzahlen", "Postleitzahlen"}), 0, 4);
    raster->addWidget(rgDownload, 0, 5);
    raster->addWidget(Shape[2], 1, 0);
    raster->addWidget(text(this, {"Ihre", "Adresse", "Bankverbindung", "Logo etc.", "eingeben"}), 1, 1);
    raster->addWidget(btnMandant, 1, 2, Qt::AlignTop);
    raster->addWidget(Shape[3], 1, 3);
    raster->addWidget(text(this, {"Einstellungen überprüfen", "- Mahnstufen", "- Kalender-Layout", "- etc."}), 1, 4);
    auto* einst = new QVBoxLayout;
    einst->addWidget(btnEinstellungen);
    einst->addWidget(Button1);
    einst->addStretch(1);
    raster->addLayout(einst, 1, 5);
    auto* unten = new QHBoxLayout;
    unten->addWidget(chkVerbergen);
    unten->addStretch(1);
    unten->addWidget(btnWeiter);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->setContentsMargins(skaliere(6), skaliere(8), skaliere(6), skaliere(6));
    gesamt->addLayout(raster);
    gesamt->addStretch(1);
    gesamt->addLayout(unten);

    connect(btnMandant, &QPushButton::clicked, this, &TfrmInitial::btnMandantClick);
    connect(btnEinstellungen, &QPushButton::clicked, this, &TfrmInitial::btnEinstellungenClick);
    // Runs the menu command directly and marks no step, unlike the other two buttons.
    connect(Button1, &QPushButton::clicked, this, [] { fuehreBefehlAus(QStringLiteral("mnuEinstellungen2")); });
    connect(btnWeiter, &QPushButton::clicked, this, &TfrmInitial::btnWeiterClick);
    // Steps 1 to 4 map to Shape[0] to Shape[3].
    for (int n = 1; n <= 4; ++n) faerbe(n);
    // Its own size rather than the layout's hint; a language whose texts
    // need more widens it.
    resize(QSize(skaliere(697), skaliere(390)).expandedTo(minimumSizeHint()));
}

void TfrmInitial::faerbe(int schritt)
{
    // schritt must lie in 1..4, as it indexes Shape[schritt - 1].
    const bool erledigt = schrittErledigt(sIniDatei, schritt);
    Shape[schritt - 1]->setProperty("erledigt", erledigt);
    // A radius of half the diameter rounds the square label into a circle; at a scale of 1 that is
    // 32 / 2 = 16 px.
    Shape[schritt - 1]->setStyleSheet(
        erledigt ? QStringLiteral("color: rgb(0,128,0); background: rgb(128,255,128); border: 2px solid rgb(0,128,0);"
                                  "border-radius: %1px;").arg(skaliere(kKreis) / 2)
                 : QStringLiteral("color: rgb(255,0,0); background: rgb(251,200,204); border: 2px solid rgb(255,0,0);"
                                  "border-radius: %1px;").arg(skaliere(kKreis) / 2));
}

void TfrmInitial::rgDBClick(int eintrag)
{
    // The result of fuehreAusMitFehlerMeldung decides between undoing the radio choice and marking
    // step 1.
    const bool gut = fuehreAusMitFehlerMeldung([&] {
        if (eintrag == 0) {
            db_name = sDemoDatenbank;
        } else {
            // A new database of its own; the shipped files stay as they are.
            db_name = legeLeereDatenbankAn(Pfad);
            zeigeInfo(_("Die leere Datenbank %1 wurde angelegt; das Programm öffnet sie beim nächsten Start.").arg(db_name));
        }
        // Runs for both entries, after db_name is set.
        speichereStandardDB();
    });
    if (!gut) {
        // The choice shown is the one in force, and choosing the entry
        // again tries again.
        QButtonGroup* gruppe = rbDB[std::size_t(eintrag)]->group();
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the uncheck and then restored.
        gruppe->setExclusive(false);
        rbDB[std::size_t(eintrag)]->setChecked(false);
        gruppe->setExclusive(true);
        // m_dbWahl below 0 means no earlier success, so the group is left with nothing checked.
        if (m_dbWahl >= 0)
            rbDB[std::size_t(m_dbWahl)]->setChecked(true);
        return;
    }
    // Remembered so that a later failure can restore this entry.
    m_dbWahl = eintrag;
    markiereSchritt(sIniDatei, 1);
    faerbe(1);
}

void TfrmInitial::rgDownloadClick(int eintrag)
{
    // "nichts tun" downloads and marks nothing; this also makes the reset to entry 0 below do no
    // work.
    if (eintrag == 0) return;
    // Entry 1 loads the "a" files, entry 2 the "ch" files.
    const QString land = eintrag == 1 ? QStringLiteral("a") : QStringLiteral("ch");
    // Wait cursor while the download runs inside this call; it is removed before any message box.
    setCursor(Qt::WaitCursor);
    const QString fehler = ladeNebenDatenbanken(updateServer(sIniDatei), land, sDatenPfad);
    unsetCursor();
    // An empty string from ladeNebenDatenbanken means success; otherwise it carries the error text
    // shown under the message.
    if (!fehler.isEmpty()) {
        zeigeFehler(_("Die Bank- und Postleitzahlen wurden nicht geladen.") + QStringLiteral("\n\n") + fehler);
        rbDownload[0]->setChecked(true);
        return;
    }
    markiereSchritt(sIniDatei, 2);
    faerbe(2);
    zeigeInfo(_("Die Bank- und Postleitzahlen sind geladen; sie werden beim nächsten Anmelden verwendet."));
}

void TfrmInitial::btnMandantClick()
{
    TfrmMandanten dialog(this);
    // A cancelled dialog leaves step 3 unmarked.
    if (dialog.exec() != QDialog::Accepted) return;
    // The status bar shows the company as the menu's "Mandant(en)" leaves it.
    aktualisiereHauptfensterStatus();
    markiereSchritt(sIniDatei, 3);
    faerbe(3);
}

void TfrmInitial::btnEinstellungenClick()
{
    // Only an accepted dialog marks step 4.
    if (oeffneEigenschaftenDialog(this, 0) != QDialog::Accepted) return;
    markiereSchritt(sIniDatei, 4);
    faerbe(4);
}

void TfrmInitial::btnWeiterClick()
{
    TIniDatei ini(sIniDatei);
    // The global is updated as well as the ini file, so the running program sees the choice
    // without rereading it.
    bErsteSchritte = !chkVerbergen->isChecked();
    ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("bErsteSchritte"), bErsteSchritte ? 1 : 0);
    ini.speichere();
    close();
}

void TfrmInitial::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through "weiter >>", so the checkbox choice is saved just as on the button,
    // instead of the dialog's own handling.
    if (event->matches(QKeySequence::Cancel)) {
        btnWeiter->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void zeigeErsteSchritte(QWidget* hauptfenster)
{
    // Only a newly built window is placed; one already open keeps its position and is only raised
    // and activated.
    const bool neu = !frmInitial;
    if (neu) frmInitial = new TfrmInitial(hauptfenster);
    frmInitial->show();
    if (neu && hauptfenster) {
        // 50, 50 into the work area, where the windows open; on a small
        // screen moved so that it lies whole on it, frame and all (the frame
        // is known once shown).
        QWidget* bezug = mdiHauptbereich ? mdiHauptbereich->viewport() : hauptfenster;
        QRect rahmen = frmInitial->frameGeometry();
        rahmen.moveTopLeft(bezug->mapToGlobal(QPoint(skaliere(50), skaliere(50))));
        if (const QScreen* schirm = hauptfenster->screen())
            rahmen = legeAufBildschirm(rahmen, {schirm->availableGeometry()}, rahmen);
        frmInitial->move(rahmen.topLeft());
    }
    frmInitial->raise();
    frmInitial->activateWindow();
}
