/*
 * Runs the sync wizard on three tabs: the SYNC switch and base ID, the exchange by USB stick, and
 * the exchange with the databases of two other computers on the network. The constructor builds
 * the tabs, loads the settings, shows this computer's journal size, opens on the USB tab and scans
 * for sticks. It connects the tab change only after that, so this first switch does not scan a
 * second time. m_sticks and the 1-based m_stick (0 for none) are shared by the scan, the stick
 * choice, the click filter and the USB step. btnOKClick acts by the tab shown: it saves the
 * settings, runs one USB step or syncs with the ticked computers, and then closes the wizard.
 */
#include "ufrmSync.h"

#include "uDB.h"
#include "uDateien.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uLaufwerke.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uSync.h"
#include "uTransferBefehle.h"
#include "uTranslate.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Every text of the wizard passes through the translation, also the
// messages of its steps and the network sync's refusals (uSync.cpp).

namespace {

const QColor kHellgelb(255, 255, 128);
const QColor kHellgruen(184, 255, 113);
// Shown in an empty stick slot, and passed to syncGrundAnzeige when no stick is plugged in.
const QString kKeinStick = QStringLiteral("-/-");

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A boxed square of fixed size whose background is filled, so the white, green or yellow set on it
// is actually painted.
QFrame* neueForm(QWidget* eltern, const QString& name, int breite, int hoehe)
{
    auto* f = new QFrame(eltern);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFixedSize(breite, hoehe);
    f->setAutoFillBackground(true);
    return f;
}

// Puts back the default palette and stops filling, which removes a yellow set on a step label
// earlier.
void fensterFarbe(QWidget* w)
{
    w->setPalette(QPalette());
    w->setAutoFillBackground(false);
}

}  // namespace

TfrmSync::TfrmSync(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmSync"));
    setWindowTitle(_("Sync-Assistent"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Settings
    tabEinstellungen = new QWidget;
    tabEinstellungen->setObjectName(QStringLiteral("tabEinstellungen"));
    chkSYNC = new QCheckBox(_("SYNC ein"), tabEinstellungen);
    chkSYNC->setObjectName(QStringLiteral("chkSYNC"));
    lblBasisID = neuesLabel(tabEinstellungen, "lblBasisID", _("PC (Basis-ID)"));
    editBasisID = new QLineEdit(tabEinstellungen);
    editBasisID->setObjectName(QStringLiteral("editBasisID"));
    btn1 = neuerKnopf(tabEinstellungen, "btn1", QStringLiteral("<< 1"), _("Basis-ID des ersten Rechners"));
    btn2 = neuerKnopf(tabEinstellungen, "btn2", QStringLiteral("<< 2"), _("Basis-ID des zweiten Rechners"));
    btn3 = neuerKnopf(tabEinstellungen, "btn3", QStringLiteral("<< 3"), _("Basis-ID des dritten Rechners"));
    {
        auto* g = new QGridLayout(tabEinstellungen);
        g->addWidget(chkSYNC, 0, 0, 1, 3);
        g->addWidget(lblBasisID, 1, 0);
        g->addWidget(editBasisID, 1, 1);
        auto* knoepfe = new QVBoxLayout;
        knoepfe->addWidget(btn1);
        knoepfe->addWidget(btn2);
        knoepfe->addWidget(btn3);
        g->addLayout(knoepfe, 1, 2, 3, 1);
        auto* hinweis = neuesLabel(tabEinstellungen, "lblHinweisBasis",
                                   _("Jeder Rechner braucht eine eigene Basis-ID; ist SYNC aus, "
                                     "verweigert der Assistent den Abgleich."));
        hinweis->setWordWrap(true);
        g->addWidget(hinweis, 4, 0, 1, 3);
        g->setRowStretch(5, 1);
        g->setColumnStretch(1, 1);
    }

    // USB
    tabUSB = new QWidget;
    tabUSB->setObjectName(QStringLiteral("tabUSB"));
    lblStatPC = neuesLabel(tabUSB, "lblStatPC");
    lblStatPC->setToolTip(_("Klick um zu öffnen"));
    lblStatPC->setCursor(Qt::PointingHandCursor);
    // The filter turns a click on this label into opening this computer's journal file.
    lblStatPC->installEventFilter(this);
    auto* usb = new QGridLayout(tabUSB);
    usb->addWidget(lblStatPC, 0, 0, 1, 4);
    // Four stick slots in rows 1 to 4. Each slot's square and both labels get the filter, so a
    // click anywhere in a row chooses that stick.
    for (int i = 0; i < 4; ++i) {
        shpUSB[i] = neueForm(tabUSB, QStringLiteral("shpUSB%1").arg(i + 1), 18, 18);
        // The name is set afterwards because the slots are named Label1 to Label4, and Label1a to
        // Label4a for the sizes.
        labelLaufwerk[i] = neuesLabel(tabUSB, "", kKeinStick);
        labelLaufwerk[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labelGroesse[i] = neuesLabel(tabUSB, "");
        labelGroesse[i]->setObjectName(QStringLiteral("Label%1a").arg(i + 1));
        for (QWidget* w : {static_cast<QWidget*>(shpUSB[i]), static_cast<QWidget*>(labelLaufwerk[i]),
                           static_cast<QWidget*>(labelGroesse[i])}) {
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
        usb->addWidget(shpUSB[i], 1 + i, 0);
        usb->addWidget(labelLaufwerk[i], 1 + i, 1);
        usb->addWidget(labelGroesse[i], 1 + i, 2);
    }
    // The three steps of the exchange take rows 5 to 7: a square that turns green, and a label
    // that can turn yellow.
    for (int i = 0; i < 3; ++i) {
        shpSTEP[i] = neueForm(tabUSB, QStringLiteral("shpSTEP%1").arg(i + 1), 18, 18);
        lblSchritt[i] = neuesLabel(tabUSB, "");
        lblSchritt[i]->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        lblSchritt[i]->setMargin(3);
        usb->addWidget(shpSTEP[i], 5 + i, 0);
        usb->addWidget(lblSchritt[i], 5 + i, 1, 1, 3);
    }
    pnlStatus = new QGroupBox(_("Status"), tabUSB);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    txtStat = neuesLabel(pnlStatus, "txtStat");
    txtStat->setToolTip(_("Klick um zu öffnen"));
    txtStat->setWordWrap(true);
    txtStat->setMinimumHeight(80);
    txtStat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A click on the status opens the journal that the chosen stick's status names (see
    // eventFilter).
    txtStat->installEventFilter(this);
    (new QVBoxLayout(pnlStatus))->addWidget(txtStat);
    usb->addWidget(pnlStatus, 8, 0, 1, 4);
    usb->setColumnStretch(3, 1);

    // Network
    tabNetzwerk = new QWidget;
    tabNetzwerk->setObjectName(QStringLiteral("tabNetzwerk"));
    {
        auto* g = new QGridLayout(tabNetzwerk);
        auto* warnung = neuesLabel(tabNetzwerk, "lblWarnung",
                                   _("Schließen Sie unbedingt vorher das Programm auf den Netzwerk-Rechnern!"));
        warnung->setWordWrap(true);
        QFont fett = warnung->font();
        fett.setBold(true);
        warnung->setFont(fett);
        g->addWidget(warnung, 0, 0, 1, 3);
        auto zeile = [&](int z, const char* box, const char* edit, const char* knopf, const char* ergebnis,
                         QCheckBox*& chk, QLineEdit*& ed, QPushButton*& btn, QLabel*& lbl) {
            // The check box's text is its object name without the first three characters: "chkPC2"
            // gives "PC2". fuehreNetzwerkAus puts this text into the "nicht gewählt" message.
            chk = new QCheckBox(QString::fromLatin1(box).mid(3), tabNetzwerk);
            chk->setObjectName(QLatin1String(box));
            ed = new QLineEdit(tabNetzwerk);
            ed->setObjectName(QLatin1String(edit));
            btn = neuerKnopf(tabNetzwerk, knopf, QStringLiteral("..."), _("Datenbank wählen"));
            lbl = neuesLabel(tabNetzwerk, ergebnis);
            lbl->setWordWrap(true);
            lbl->setVisible(false);
            g->addWidget(chk, z, 0);
            g->addWidget(ed, z, 1);
            g->addWidget(btn, z, 2);
            // The result label sits in the row below its computer and stays hidden until a network
            // sync fills it.
            g->addWidget(lbl, z + 1, 1, 1, 2);
        };
        // PC2 takes rows 1 and 2 and PC3 rows 3 and 4; row 5 takes up the free height.
        zeile(1, "chkPC2", "editPC2", "btnPC2", "Label6", chkPC2, editPC2, btnPC2, Label6);
        zeile(3, "chkPC3", "editPC3", "btnPC3", "Label7", chkPC3, editPC3, btnPC3, Label7);
        g->setColumnStretch(1, 1);
        g->setRowStretch(5, 1);
    }

    PageControl1->addTab(tabEinstellungen, _("Einstellungen"));
    PageControl1->addTab(tabUSB, QStringLiteral("USB"));
    PageControl1->addTab(tabNetzwerk, _("Netzwerk"));

    btnOK = neuerKnopf(this, "btnOK", _("O K"), _("Den Schritt dieser Seite ausführen"));
    btnQuit = neuerKnopf(this, "btnQuit", _("Schließen"), _("Schließt den Assistenten (<Esc>)"));
    btnAktualisieren = neuerKnopf(this, "btnAktualisieren", _("Aktualisieren"),
                                  _("Sticks neu suchen"));
    // Quit is the default button, so Enter closes the wizard and does not start a step.
    btnQuit->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnAktualisieren);
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnQuit);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    haupt->addLayout(knoepfe);
    resize(560, 470);

    connect(chkSYNC, &QCheckBox::clicked, this, [this] { setzeSyncSchalter(); });
    // Each button fills in a fixed base per computer: 10000000, 20000000 or 30000000.
    connect(btn1, &QPushButton::clicked, this, [this] { editBasisID->setText(QStringLiteral("10000000")); });
    connect(btn2, &QPushButton::clicked, this, [this] { editBasisID->setText(QStringLiteral("20000000")); });
    connect(btn3, &QPushButton::clicked, this, [this] { editBasisID->setText(QStringLiteral("30000000")); });
    connect(btnPC2, &QPushButton::clicked, this, [this] { waehlePc(editPC2, chkPC2); });
    connect(btnPC3, &QPushButton::clicked, this, [this] { waehlePc(editPC3, chkPC3); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAktualisieren, &QPushButton::clicked, this, [this] { btnAktualisierenClick(); });

    // The settings come first because setzeSyncSchalter and zeigeKnoepfe read chkSYNC.
    ladeEinstellungen();
    stelleErsatzStickEin(sIniDatei);
    // Without an open database the journal path is empty.
    const QString journal = DBase ? DBase->journalDatei() : QString();
    lblStatPC->setText(_("PC (%1) Journal, Größe = %2 KB")
                           .arg(syncKennung(), groesseZuText(QFileInfo(journal).size(), TGroessenEinheit::KB, 3)));
    // The tab change is connected only after this call and the scan, so opening on the USB tab
    // scans once.
    PageControl1->setCurrentWidget(tabUSB);
    aktualisiereSticks();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    zentriereFormular(this);
}

void TfrmSync::ladeEinstellungen()
{
    const TSyncEinstellungen e = leseSyncEinstellungen(sIniDatei);
    chkSYNC->setChecked(e.an);
    editBasisID->setText(QString::number(e.basis));
    setzeSyncSchalter();
    editPC2->setText(e.pc2);
    editPC3->setText(e.pc3);
    // A computer is ticked only when its stored path names an existing file.
    chkPC2->setChecked(QFileInfo(editPC2->text()).isFile());
    chkPC3->setChecked(QFileInfo(editPC3->text()).isFile());
}

void TfrmSync::setzeSyncSchalter()
{
    const bool an = chkSYNC->isChecked();
    // Switching SYNC off sets the field to 0. Switching it on again leaves the 0 until a button is
    // clicked or a base is typed.
    if (!an) editBasisID->setText(QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(editBasisID), static_cast<QWidget*>(btn1), static_cast<QWidget*>(btn2),
                       static_cast<QWidget*>(btn3)})
        w->setEnabled(an);
    zeigeKnoepfe();
}

void TfrmSync::aktualisiereSticks()
{
    // Every scan starts empty: all four slots back to "-/-" and white, all three step squares
    // white, and no stick chosen.
    m_sticks.clear();
    laufwerkeNachTyp(TLaufwerksTyp::Wechseldatentraeger, m_sticks);
    m_stick = 0;
    for (int i = 0; i < 4; ++i) {
        fuelleHintergrund(shpUSB[i], Qt::white);
        labelLaufwerk[i]->setText(kKeinStick);
        labelLaufwerk[i]->setFont(font());
        labelGroesse[i]->clear();
    }
    for (int i = 0; i < 3; ++i) fuelleHintergrund(shpSTEP[i], Qt::white);
    // The step texts come from the first stick, or from "-/-" when none is plugged in.
    const TSyncSchrittAnzeige grund = syncGrundAnzeige(m_sticks.isEmpty() ? kKeinStick : m_sticks.first());
    for (int i = 0; i < 3; ++i) {
        lblSchritt[i]->setText(grund.text[i]);
        fensterFarbe(lblSchritt[i]);
    }
    // At most four sticks are shown. Further ones stay in m_sticks but cannot be chosen, because
    // waehleStick refuses any n above four.
    for (int i = 0; i < qMin<int>(4, m_sticks.size()); ++i) {
        labelLaufwerk[i]->setText(m_sticks[i]);
        QFont fett = font();
        fett.setBold(true);
        labelLaufwerk[i]->setFont(fett);
        labelGroesse[i]->setText(stickGroesseText(m_sticks[i]) + QStringLiteral(" GB"));
    }
    if (m_sticks.isEmpty()) {
        pnlStatus->setTitle(_("Status"));
        txtStat->setText(QStringLiteral("\n") + _("Kein USB-Stick gesteckt!") + QStringLiteral("\n\n") +
                        _("Bitte stecken Sie einen Stick und klicken auf \"Aktualisieren\""));
    } else {
        // The first stick is chosen by itself, which fills in its status and steps.
        waehleStick(1);
    }
    zeigeKnoepfe();
}

void TfrmSync::waehleStick(int n)
{
    // n is 1-based and must name a shown stick. With two sticks, n = 3 changes nothing.
    if (n < 1 || n > qMin<int>(4, m_sticks.size())) return;
    for (int i = 0; i < 4; ++i) fuelleHintergrund(shpUSB[i], Qt::white);
    m_stick = n;
    zeigeStickStatus(n);
    fuelleHintergrund(shpUSB[n - 1], kHellgruen);
}

void TfrmSync::zeigeStickStatus(int n)
{
    // value() gives an empty string for an index outside the list, so n = 0 leaves the display as
    // it is.
    const QString stick = m_sticks.value(n - 1);
    if (stick.isEmpty()) return;
    pnlStatus->setTitle(_("Status von %1 (%2 GB)").arg(stick, stickGroesseText(stick)));
    const TStickStatus status = leseStickStatus(stick);
    // Carriage returns become line feeds so that the label breaks the lines.
    txtStat->setText(syncStatusText(stick, status).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    const TSyncSchrittAnzeige a = syncSchrittAnzeige(status.schritt, status.eigener, stick, status.rechner);
    for (int i = 0; i < 3; ++i) {
        lblSchritt[i]->setText(a.text[i]);
        // Yellow marks a step label, green marks a step square; everything else goes back to the
        // default colours.
        if (a.gelb[i])
            fuelleHintergrund(lblSchritt[i], kHellgelb);
        else
            fensterFarbe(lblSchritt[i]);
        fuelleHintergrund(shpSTEP[i], a.gruen[i] ? kHellgruen : QColor(Qt::white));
    }
}

void TfrmSync::zeigeKnoepfe()
{
    const QWidget* seite = PageControl1->currentWidget();
    btnAktualisieren->setVisible(seite == tabUSB);
    // Refresh is shown only on the USB tab. OK is always shown on the settings tab, on the USB tab
    // only with a stick and SYNC on, and on the network tab only with SYNC on.
    btnOK->setVisible(seite == tabEinstellungen || (seite == tabUSB && !m_sticks.isEmpty() && chkSYNC->isChecked()) ||
                      (seite == tabNetzwerk && chkSYNC->isChecked()));
}

void TfrmSync::PageControl1Change()
{
    // Coming back to the USB tab scans again, since sticks may have been plugged in or pulled out
    // meanwhile.
    if (PageControl1->currentWidget() == tabUSB) aktualisiereSticks();
    zeigeKnoepfe();
}

void TfrmSync::btnAktualisierenClick()
{
    aktualisiereSticks();
}

void TfrmSync::waehlePc(QLineEdit* edit, QCheckBox* box)
{
    const QString datei = dialoge().dateiOeffnen(_("Datenbank wählen"), edit->text(),
                                                 _("Datenbank (*.db3)"));
    if (datei.isEmpty()) return;
    edit->setText(datei);
    // Choosing a file also ticks that computer for the network sync.
    box->setChecked(true);
}

bool TfrmSync::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Acts on the release of a button. Returning true stops further handling of a click that was
    // used.
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i)
            if (objekt == shpUSB[i] || objekt == labelLaufwerk[i] || objekt == labelGroesse[i]) {
                waehleStick(i + 1);
                return true;
            }
        if (objekt == lblStatPC && DBase) {
            oeffneDatei(DBase->journalDatei());
            return true;
        }
        // Opens the journal that the chosen stick's status names, and only when istBloserDateiname
        // accepts it; the path is built from the stick's root. The click counts as handled even
        // when nothing is opened.
        if (objekt == txtStat && m_stick > 0) {
            const QString name = leseStickStatus(m_sticks[m_stick - 1]).journal;
            if (istBloserDateiname(name)) oeffneDatei(QDir(m_sticks[m_stick - 1]).filePath(name));
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmSync::btnOKClick()
{
    const QWidget* seite = PageControl1->currentWidget();
    if (seite == tabEinstellungen) {
        // The base is checked before anything is written.
        const std::optional<int> basis = leseBasisId(editBasisID->text());
        if (!basis) {
            zeigeFehler(_("\"%1\" ist keine gültige Basis-ID.").arg(editBasisID->text()));
            return;
        }
        // When saving fails, speichereSyncModus leaves its message in fehler and the wizard stays
        // open.
        if (QString fehler; !speichereSyncModus(sIniDatei, chkSYNC->isChecked(), *basis, fehler, DBase.get())) {
            zeigeFehler(fehler);
            return;
        }
        accept();
        return;
    }
    if (seite == tabUSB) {
        // With no stick plugged in, OK only closes the wizard.
        if (m_sticks.isEmpty()) {
            accept();
            return;
        }
        // When a step fails or is not finished, the wizard stays open and fuehreUsbAus has already
        // shown the stick's status again.
        if (!fuehreUsbAus()) return;
    } else if (seite == tabNetzwerk) {
        fuehreNetzwerkAus();
    }
    btnAktualisieren->hide();
    btnOK->hide();
    accept();
}

bool TfrmSync::fuehreUsbAus()
{
    // With m_stick = 0 the index is -1, value() gives an empty string and no step runs.
    const QString stick = m_sticks.value(m_stick - 1);
    if (stick.isEmpty() || !DBase) return false;
    const QFont vorher = txtStat->font();
    QFont gross = vorher;
    gross.setPointSize(18);
    txtStat->setFont(gross);
    txtStat->setText(_("Bitte Warten ..."));
    // The step runs before the event loop gets control again, so the waiting text is painted now.
    txtStat->repaint();
    // Every window works on the connection that a database load replaces;
    // the load closes them once its questions are answered.
    TSyncSchrittErgebnis e;
    // When the step throws, e stays default-constructed; its display is still shown and the step
    // counts as failed.
    const bool gelaufen = fuehreAusMitFehlerMeldung([&] {
        e = fuehreSyncSchrittAus(DBase, stick, transferDateien(), istHauptkonto(), &dialogTransferFragen(),
                                 schliesseAlleArbeitsfenster);
    });
    zeigeTransferErgebnis(e.anzeige);
    txtStat->setFont(vorher);
    aktualisiereHauptfensterStatus();
    if (!gelaufen || !e.fertig) {
        zeigeStickStatus(m_stick);
        return false;
    }
    return true;
}

void TfrmSync::fuehreNetzwerkAus()
{
    if (!DBase) return;
    // Results are matched to computers by order: the first result goes to the first ticked
    // computer.
    QStringList ziele;
    if (chkPC2->isChecked()) ziele << editPC2->text();
    if (chkPC3->isChecked()) ziele << editPC3->text();
    std::vector<TNetzZielErgebnis> ergebnisse;
    fuehreAusMitFehlerMeldung([&] { ergebnisse = synchronisiereNetzwerk(*DBase, ziele); });
    int i = 0;
    for (auto [box, label] : {std::pair{chkPC2, Label6}, std::pair{chkPC3, Label7}}) {
        // A computer not ticked adds nothing; the text says why.
        QString text = _("Fertig! %d Änderungen aus Journal übernommen.").replace(QLatin1String("%d"), QStringLiteral("0")) +
                       QLatin1Char(' ') + _("(%1 nicht gewählt)").arg(box->text());
        bool gut = true;
        // i moves on only for a ticked computer. With only PC3 ticked, the first result goes to
        // Label7, and Label6 says that 0 changes were taken over because PC2 was not chosen.
        if (box->isChecked() && i < int(ergebnisse.size())) {
            text = ergebnisse[size_t(i)].meldung;
            gut = ergebnisse[size_t(i)].uebernommen;
            ++i;
        }
        label->setText(text);
        label->setStyleSheet(gut ? QStringLiteral("color: blue") : QStringLiteral("color: #b00000"));
        label->setVisible(true);
    }
    QStringList fehler;
    QStringList warnungen;
    // A result not taken over counts as an error; one taken over with fehler above 0 counts as a
    // warning. All errors come in one message, then all warnings in another.
    for (const auto& e : ergebnisse) {
        if (!e.uebernommen) fehler << e.meldung;
        else if (e.fehler > 0) warnungen << e.meldung;
    }
    if (!fehler.isEmpty()) zeigeFehler(fehler.join(QStringLiteral("\n\n")));
    if (!warnungen.isEmpty()) zeigeWarnung(warnungen.join(QStringLiteral("\n\n")));
    // A computer that is not ticked is stored with an empty path.
    merkeNetzZiele(sIniDatei, chkPC2->isChecked() ? editPC2->text() : QString(),
                   chkPC3->isChecked() ? editPC3->text() : QString());
}

void oeffneSyncAssistent()
{
    // The active window becomes the parent; exec() blocks until the wizard closes, and the object
    // goes when the function returns.
    TfrmSync assistent(QApplication::activeWindow());
    assistent.exec();
}
