/*
 * Builds the frameless login window and runs the login from it. The constructor loads the start
 * ini, builds the left side (logo, version lines, date, user and password fields) and the fold-out
 * database list, then fills the fields from globals. btnOKClick checks the date and calls anmelden
 * with a progress callback that swaps the inputs for a progress bar during an upgrade; after a
 * refused or early try, anmeldeBremse gives a deadline that beginneWarten and warteWeiter count
 * down on the OK button. m_wartet, m_versucht and m_aufgeklappt carry state between the click, the
 * first activation and the list. zeigeLogin runs the dialog modally and reports whether it was
 * accepted.
 */
#include "ufrmLogin.h"

#include "anmeldeBremseU.h"

#include "loginU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uOrdner.h"
#include "uQtUebersetzung.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace {

const QColor kHintergrund(116, 113, 105);
const QColor kEingabeFlaeche(142, 140, 135);

// The program's mark: a horseshoe with its nail holes.
QPixmap zeichneLogo(int groesse)
{
    // A transparent start means only the shoe and its holes show on the window's colour.
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // For groesse 88 the margin is 10.56, so the arc's box is a square of 66.88 and the shoe's
    // radius 33.44.
    const qreal rand = groesse * 0.12;
    const QRectF bogen(rand, rand, groesse - 2 * rand, groesse - 2 * rand);
    // Flat caps cut both ends of the shoe square instead of rounding them.
    QPen eisen(QColor(235, 232, 225), groesse * 0.17, Qt::SolidLine, Qt::FlatCap);
    maler.setPen(eisen);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: the arc runs
    // from -50° to 230°, leaving an 80° gap centred on 270°, the bottom.
    maler.drawArc(bogen, -50 * 16, 280 * 16);  // open towards the bottom
    maler.setPen(Qt::NoPen);
    maler.setBrush(kHintergrund.darker(130));
    const QPointF mitte = bogen.center();
    const qreal radius = bogen.width() / 2;
    // All eight angles lie inside the arc's -50° to 230°, four on each side of the top, so each
    // hole sits on the iron.
    for (int grad : {-30, 0, 30, 60, 120, 150, 180, 210}) {
        const qreal rad = qDegreesToRadians(qreal(grad));
        // y is subtracted because screen y grows downwards while the angles turn anticlockwise;
        // for 88 the hole at 0° lies 33.44 right of the centre, with radius 2.2.
        const QPointF loch(mitte.x() + radius * std::cos(rad), mitte.y() - radius * std::sin(rad));
        maler.drawEllipse(loch, groesse * 0.025, groesse * 0.025);
    }
    return bild;
}

QLabel* weisserText(QWidget* eltern, const char* name, bool gross = false)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    setzeSchriftfarbe(label, Qt::white);
    if (gross) {
        QFont schrift = label->font();
        // Headings are 1.6 times the label's default size and bold.
        schrift.setPointSizeF(schrift.pointSizeF() * 1.6);
        schrift.setBold(true);
        label->setFont(schrift);
    }
    return label;
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* parent)
    : TDialogFenster(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(_("Anmeldung"));
    ladeStartIni();
    baueOberflaeche();
    // The value "###" is replaced by sHauptkonto, so the user field shows the main account
    // instead.
    if (sBenutzer == QLatin1String("###")) sBenutzer = sHauptkonto;
    m_editBenutzer->setText(sBenutzer);
    m_editPasswort->clear();
    m_editDatum->setText(sLoginDatum);
    // The path must be ready before fuelleDatenbankListe reads Pfad.
    bereiteDatenbankPfadVor();
    fuelleDatenbankListe();
    // The list starts folded; FormActivate or a failed try folds it out.
    klappeAuf(false);
    const QRect bildschirm = screen()->availableGeometry();
    // adjustSize first, so rect() holds the final size before the window is centred on the
    // screen's free area.
    adjustSize();
    move(bildschirm.center() - rect().center());
}

void TfrmLogin::baueOberflaeche()
{
    fuelleHintergrund(this, kHintergrund);
    auto* Shape1 = new QWidget(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));

    auto* imgLogo = new QLabel(Shape1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(zeichneLogo(skaliere(88)));
    QLabel* lblDasTarnisel = weisserText(Shape1, "lblDasTarnisel", true);
    lblDasTarnisel->setText(_("dasTarnisel") + QLatin1Char(' ') + QString::number(nVersionMajor));
    QLabel* lblVersion = weisserText(Shape1, "lblVersion");
    lblVersion->setText(_("Version") + QLatin1Char(' ') + sVersion);
    QLabel* lblDbEngine = weisserText(Shape1, "lblDbEngine");
    lblDbEngine->setText(_("DBEngine") + QLatin1Char(' ') + TDBase::holeVersion());
    QLabel* lblLanguage = weisserText(Shape1, "lblLanguage");
    // The language the program speaks, in its own words ("Deutsch", "English").
    lblLanguage->setText(spracheInEigenenWorten(sSpracheKurz));

    auto* texte = new QVBoxLayout;
    texte->addStretch(1);
    for (QLabel* l : {lblDasTarnisel, lblVersion, lblDbEngine, lblLanguage}) texte->addWidget(l);
    texte->addStretch(1);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(imgLogo);
    kopf->addSpacing(skaliere(12));
    kopf->addLayout(texte, 1);

    // The input panel.
    m_pnlBottom = new QWidget(Shape1);
    m_pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    fuelleHintergrund(m_pnlBottom, kEingabeFlaeche);
    auto* lblDatum = new QLabel(_("Datum"), m_pnlBottom);
    lblDatum->setObjectName(QStringLiteral("lblDatum"));
    m_editDatum = new QLineEdit(m_pnlBottom);
    m_editDatum->setObjectName(QStringLiteral("editDatum"));
    m_editDatum->setToolTip(_("Geben Sie hier den Arbeitstag ein"));
    auto* btnDatum = neuerKnopf(m_pnlBottom, "btnDatum", QStringLiteral("..."),
                           _("Arbeitsdatum ändern (gilt bis zum nächsten Start)"));
    btnDatum->setFixedWidth(skaliere(28));
    connect(btnDatum, &QPushButton::clicked, this, &TfrmLogin::btnDatumClick);
    auto* lblBenutzer = new QLabel(_("Benutzer"), m_pnlBottom);
    lblBenutzer->setObjectName(QStringLiteral("lblBenutzer"));
    m_editBenutzer = new QLineEdit(m_pnlBottom);
    m_editBenutzer->setObjectName(QStringLiteral("editBenutzer"));
    m_editBenutzer->setToolTip(_("Geben Sie hier Ihren Benutzernamen ein (Standard: %1)").arg(sHauptkonto));
    auto* lblKennwort = new QLabel(_("Kennwort"), m_pnlBottom);
    lblKennwort->setObjectName(QStringLiteral("lblKennwort"));
    m_editPasswort = new QLineEdit(m_pnlBottom);
    m_editPasswort->setObjectName(QStringLiteral("editPasswort"));
    m_editPasswort->setEchoMode(QLineEdit::Password);
    m_editPasswort->setToolTip(_("Geben hier Sie Ihr Kennwort ein (Standard: lassen Sie dieses Feld leer)"));

    auto* btnHilfe = neuerKnopf(m_pnlBottom, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnHilfe->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(1); });
    auto* btnOK = neuerKnopf(m_pnlBottom, "btnOK", QStringLiteral("OK"), _("Anmelden"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmLogin::btnOKClick);
    m_btnOK = btnOK;
    // One single-shot timer, restarted by warteWeiter at each step until the wait is over.
    m_warteUhr = new QTimer(this);
    m_warteUhr->setObjectName(QStringLiteral("warteUhr"));
    m_warteUhr->setSingleShot(true);
    m_warteUhr->setTimerType(Qt::PreciseTimer);
    connect(m_warteUhr, &QTimer::timeout, this, &TfrmLogin::warteWeiter);
    auto* btnAbbruch = neuerKnopf(m_pnlBottom, "btnAbbruch", _("Abbrechen"), _("Anmeldung abbrechen"));
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmLogin::reject);

    // The two arrows that fold the database list in and out.
    auto* updownDB = new QWidget(m_pnlBottom);
    updownDB->setObjectName(QStringLiteral("updownDB"));
    updownDB->setToolTip(_("Datenbank wählen"));
    auto* pfeile = new QHBoxLayout(updownDB);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    for (const auto& [name, richtung, auf] : {std::tuple{"updownDBLinks", Qt::LeftArrow, false},
                                              std::tuple{"updownDBRechts", Qt::RightArrow, true}}) {
        auto* pfeil = new QToolButton(updownDB);
        pfeil->setObjectName(QLatin1String(name));
        pfeil->setArrowType(richtung);
        // auf is copied into the capture because a structured binding cannot be captured by a
        // lambda before C++20; the left arrow folds the list in, the right one out.
        connect(pfeil, &QToolButton::clicked, this, [this, auf = auf] { klappeAuf(auf); });
        pfeile->addWidget(pfeil);
    }

    auto* felder = new QGridLayout(m_pnlBottom);
    felder->setContentsMargins(skaliere(10), skaliere(10), skaliere(10), skaliere(8));
    felder->addWidget(lblDatum, 0, 0);
    felder->addWidget(m_editDatum, 0, 1);
    felder->addWidget(btnDatum, 0, 2);
    felder->addWidget(lblBenutzer, 1, 0);
    felder->addWidget(m_editBenutzer, 1, 1, 1, 2);
    felder->addWidget(lblKennwort, 2, 0);
    felder->addWidget(m_editPasswort, 2, 1, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    knoepfe->addSpacing(skaliere(8));
    knoepfe->addWidget(updownDB);
    felder->addLayout(knoepfe, 3, 0, 1, 3);
    felder->setColumnMinimumWidth(1, skaliere(190));

    // The upgrade's progress, in the input panel's place while it runs.
    m_pbar = new QProgressBar(Shape1);
    m_pbar->setObjectName(QStringLiteral("pbar"));
    m_pbar->setRange(0, 100);
    m_pbar->setTextVisible(false);
    m_pbar->hide();
    m_lblFortschritt = weisserText(Shape1, "lblFortschritt");
    QFont fett = m_lblFortschritt->font();
    fett.setBold(true);
    fett.setPointSize(9);
    m_lblFortschritt->setFont(fett);
    m_lblFortschritt->setAlignment(Qt::AlignHCenter);
    m_lblFortschritt->hide();

    auto* links = new QVBoxLayout(Shape1);
    links->setContentsMargins(0, 0, 0, 0);
    links->addLayout(kopf);
    links->addSpacing(skaliere(10));
    links->addWidget(m_pbar);
    links->addWidget(m_lblFortschritt);
    links->addWidget(m_pnlBottom);

    // The fold-out list of database files.
    m_pnlDatenbank = new QWidget(this);
    m_pnlDatenbank->setObjectName(QStringLiteral("pnlDatenbank"));
    m_lblDatenbank = weisserText(m_pnlDatenbank, "lblDatenbank");
    m_lblDatenbank->setText(_("Wählen Sie eine Datenbank"));
    m_lstDatenbanken = new QListWidget(m_pnlDatenbank);
    m_lstDatenbanken->setObjectName(QStringLiteral("lstDatenbanken"));
    m_lstDatenbanken->setToolTip(_("Doppelklick!"));
    connect(m_lstDatenbanken, &QListWidget::itemDoubleClicked, this, &TfrmLogin::lstDatenbankenDblClick);
    m_chkDBStandard = new QCheckBox(_("als Standard setzen"), m_pnlDatenbank);
    m_chkDBStandard->setObjectName(QStringLiteral("chkDBStandard"));
    setzeSchriftfarbe(m_chkDBStandard, Qt::white);
    auto* btnAktualisieren = neuerKnopf(m_pnlDatenbank, "btnAktualisieren", QString(), _("Datenbank-Verzeichnis aktualisieren"));
    btnAktualisieren->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(btnAktualisieren, &QPushButton::clicked, this, &TfrmLogin::fuelleDatenbankListe);
    auto* btnWaehleVerzeichnis = neuerKnopf(m_pnlDatenbank, "btnWaehleVerzeichnis", QStringLiteral("..."),
                                       _("Datenbank-Verzeichnis wählen"));
    btnWaehleVerzeichnis->setFixedWidth(skaliere(28));
    connect(btnWaehleVerzeichnis, &QPushButton::clicked, this, &TfrmLogin::btnWaehleVerzeichnisClick);
    auto* btnVerzeichnis = neuerKnopf(m_pnlDatenbank, "btnVerzeichnis", QString(), _("Verzeichnis öffnen"));
    btnVerzeichnis->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(btnVerzeichnis, &QPushButton::clicked, this, [] { zeigeOrdner(Pfad); });
    auto* ordnerKnoepfe = new QHBoxLayout;
    ordnerKnoepfe->addWidget(btnAktualisieren);
    ordnerKnoepfe->addWidget(btnWaehleVerzeichnis);
    ordnerKnoepfe->addWidget(btnVerzeichnis);
    ordnerKnoepfe->addStretch(1);
    auto* rechts = new QVBoxLayout(m_pnlDatenbank);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->addWidget(m_lblDatenbank);
    rechts->addWidget(m_lstDatenbanken, 1);
    rechts->addWidget(m_chkDBStandard);
    rechts->addLayout(ordnerKnoepfe);
    // The list's width follows the screen's logical dpi: at 96 dpi, 629 minus skaliere(400).
    m_pnlDatenbank->setFixedWidth(qRound(logicalDpiX() * 6.55) - skaliere(400));

    auto* gesamt = new QHBoxLayout(this);
    gesamt->setContentsMargins(skaliere(14), skaliere(14), skaliere(14), skaliere(14));
    gesamt->setSpacing(skaliere(14));
    gesamt->addWidget(Shape1);
    gesamt->addWidget(m_pnlDatenbank);
    // With a fixed size the window shrinks and grows as klappeAuf hides and shows the list.
    gesamt->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmLogin::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Only the first show runs FormActivate; later shows leave focus and messages alone.
    if (!m_erstesAktivieren) return;
    m_erstesAktivieren = false;
    // After the window is up, so the message stands in front of it.
    QTimer::singleShot(0, this, &TfrmLogin::FormActivate);
}

void TfrmLogin::FormActivate()
{
    // The password gets the focus because the user field is filled already.
    m_editPasswort->setFocus();
    // A click that came first has said it already, in the login's own message.
    if (m_versucht || datenbankVorhanden()) return;
    // Without a database the list is folded out and its label turned red; the next login try
    // clears the colour.
    klappeAuf(true);
    m_lblDatenbank->setStyleSheet(QStringLiteral("color: red"));
    zeigeFehler(datenbankFehltMeldung());
}

void TfrmLogin::btnOKClick()
{
    // Enter and a double click on a database come here too.
    if (m_wartet) return;
    // Only a folded-out list with a selection replaces db_name; a folded list leaves the earlier
    // choice.
    if (m_aufgeklappt && m_lstDatenbanken->currentItem()) {
        db_name = m_lstDatenbanken->currentItem()->text();
        if (m_chkDBStandard->isChecked()) speichereStandardDB();
    }
    // The date sets the working date: a text that is no date is said now,
    // before anything is opened.
    if (!m_editDatum->text().trimmed().isEmpty()) {
        try {
            // The result is not kept: this call only rejects a bad text early, and anmelden takes
            // the text again. An empty date skips the check and goes to anmelden as it is.
            datumTextZuTagesnummer(m_editDatum->text().trimmed());
        } catch (const EConvertError& fehler) {
            zeigeFehler(fehler.meldung());
            m_editDatum->setFocus();
            m_editDatum->selectAll();
            return;
        }
    }
    // The wait a refused try brings counts from here: the time its message
    // stays open is waited too.
    const QDateTime geklickt = jetzt();
    TAnmeldung anmeldung;
    // Set before the call so a FormActivate still queued does not add its own missing-database
    // message.
    m_versucht = true;
    try {
        anmeldung = anmelden(m_editDatum->text(), m_editBenutzer->text(), m_editPasswort->text(),
                             [this](quint8 art, quint16 gesamt, quint16 eintrag, quint16 position, qint32 anzahl) {
                                 zeigeFortschritt(art, gesamt, eintrag, position, anzahl);
                             });
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    // An upgrade hid the inputs; whatever its outcome, they come back.
    zeigeEingaben();
    // zeigeLogin and reject set this flag; each try clears it, so after exec it is clear only if
    // the last try ran and the dialog was not rejected after it.
    bStartAbbruch = false;
    if (anmeldung) {
        // A success clears the brake's count of failures.
        anmeldeBremse().erfolg();
        accept();
        return;
    }
    // Only a guessed name or password makes the next try wait longer; a
    // database that cannot be opened is no guess, and the user may pick
    // another one at once.
    // A try that came too soon is no further failure: what remains of the
    // stored wait, not the whole wait once more.
    if (anmeldung.ausgang == TAnmeldung::abgewiesen) anmeldeBremse().fehlversuch(geklickt);
    if (anmeldung.ausgang == TAnmeldung::abgewiesen || anmeldung.ausgang == TAnmeldung::zuFrueh)
        beginneWarten(anmeldeBremse().freiAb());
    // A failed try always folds the list out so another database can be picked at once.
    klappeAuf(true);
    m_lblDatenbank->setStyleSheet(QString());
    m_editPasswort->setFocus();
    m_editPasswort->selectAll();
}

void TfrmLogin::beginneWarten(const QDateTime& freiAb)
{
    // A deadline on the program's clock, by which the stored wait is
    // measured too: a timer may end a little early, and steps summed up
    // would enable OK before the login takes a try again.
    m_freiAb = freiAb;
    // At most the brake's longest wait ahead: it fits an int.
    m_warteMs = freiAb.isValid() ? int(std::max<qint64>(jetzt().msecsTo(freiAb), 0)) : 0;
    warteWeiter();
}

void TfrmLogin::warteWeiter()
{
    // A clock set back makes the wait no longer than it was.
    const qint64 rest = std::min<qint64>(jetzt().msecsTo(m_freiAb), m_warteMs);
    m_wartet = rest > 0;
    m_btnOK->setEnabled(!m_wartet);
    if (!m_wartet) {
        m_btnOK->setText(QStringLiteral("OK"));
        return;
    }
    // Seconds are rounded up: 4300 ms shows "OK (5)", 1 ms shows "OK (1)".
    m_btnOK->setText(QStringLiteral("OK (%1)").arg((rest + 999) / 1000));
    // The next look at the clock where the seconds shown change.
    m_warteUhr->start(int((rest - 1) % 1000 + 1));
}

// Esc and "Abbrechen" both come here; the open databases are closed before the dialog ends.
void TfrmLogin::reject()
{
    bStartAbbruch = true;
    schliesseDatenbanken();
    QDialog::reject();
}

void TfrmLogin::btnDatumClick()
{
    waehleDatumInsFeld(m_editDatum, this);
}

void TfrmLogin::btnWaehleVerzeichnisClick()
{
    const QString ordner = dialoge().ordnerWaehlen(_("Datenbank-Verzeichnis wählen"), Pfad);
    // An empty result means the choice was cancelled and the path stays as it was.
    if (ordner.isEmpty()) return;
    // Stored in the ini only by a login with "als Standard setzen".
    Pfad = mitSchraegstrich(ordner);
    fuelleDatenbankListe();
}

void TfrmLogin::lstDatenbankenDblClick(QListWidgetItem* eintrag)
{
    // A double click selects the entry and then runs the same path as OK, including the date check
    // and any running wait.
    m_lstDatenbanken->setCurrentItem(eintrag);
    btnOKClick();
}

void TfrmLogin::fuelleDatenbankListe()
{
    m_lstDatenbanken->clear();
    m_lblDatenbank->setToolTip(QDir::toNativeSeparators(Pfad));
    for (const QString& name : datenbankDateien(Pfad)) {
        auto* eintrag = new QListWidgetItem(name, m_lstDatenbanken);
        // The entry named db_name becomes current; if the folder has none, no entry is selected
        // and OK keeps db_name.
        if (name == db_name) m_lstDatenbanken->setCurrentItem(eintrag);
    }
}

void TfrmLogin::klappeAuf(bool auf)
{
    m_aufgeklappt = auf;
    m_pnlDatenbank->setVisible(auf);
}

void TfrmLogin::zeigeFortschritt(quint8 art, quint16 gesamt, quint16 eintrag, quint16 position, qint32 anzahl)
{
    // Art 0 starts an upgrade of gesamt entries, art 1 starts entry eintrag with anzahl steps, any
    // other value moves the bar to position.
    switch (art) {
    case 0:
        m_pnlBottom->hide();
        m_pbar->setValue(0);
        m_pbar->show();
        m_lblFortschritt->setText(QStringLiteral("0 / %1").arg(gesamt));
        m_lblFortschritt->show();
        break;
    case 1:
        m_lblFortschritt->setText(QStringLiteral("%1 / %2").arg(eintrag).arg(gesamt));
        // At least 1, because a range of 0 to 0 turns the bar into a busy indicator.
        m_pbar->setMaximum(qMax(1, anzahl));
        m_pbar->setValue(0);
        break;
    default:
        // A position beyond the maximum is clamped to it, so the bar never overruns.
        m_pbar->setValue(qMin<int>(position, m_pbar->maximum()));
        break;
    }
    // Repaints during the blocking login while keeping clicks and keys out, so the dialog cannot
    // be used in the middle of an upgrade.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Undoes art 0; called after every try, so inputs return even when the upgrade failed.
void TfrmLogin::zeigeEingaben()
{
    m_pbar->hide();
    m_lblFortschritt->hide();
    m_pnlBottom->show();
}

bool zeigeLogin()
{
    // Set before exec, so a dialog closed without any try reports a cancelled start.
    bStartAbbruch = true;
    TfrmLogin dialog;
    return dialog.exec() == QDialog::Accepted;
}
