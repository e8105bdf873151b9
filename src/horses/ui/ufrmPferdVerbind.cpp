/*
 * Implements the link dialog: a list of candidates for the chosen mode and, for illnesses only, a
 * panel with treatment, therapy, a date range and a six-field condition scale. The constructor
 * builds the widgets once. Each showEvent calls fuelleListe, which sets the heading, the columns
 * and the id field for the mode and loads the candidates. When an illness link is being changed,
 * fuelleListe also preloads its stored values and keeps a snapshot of them in m_krankheitGezeigt.
 * OK, or a double click on a row, runs speichereAuswahl, which writes the link or only records the
 * choice, and accepts only when that succeeded.
 */
#include "ufrmPferdVerbind.h"

#include "pferdU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFensterTeile.h"
#include "uI.h"
#include "uListenModell.h"
#include "uTranslate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The general condition from bad to good.
const TFarbe kZustandsFarben[6] = {clRed, 33023, 3524084, 0x00FFFF, 65408, 0x00FF00};

// Column sets per mode. The id column has width 0, so it stays out of sight while the list can
// still report the chosen row's id. Illnesses carry their id in "nid", which matches the id field
// that fuelleListe sets for that mode.
QList<TListenSpalte> spalten(TVerbindModus modus)
{
    const auto s = [](const char* titel, int breite, const char* feld, Qt::Alignment a = Qt::AlignLeft) {
        return TListenSpalte{QString::fromUtf8(titel), breite, a, QString::fromUtf8(feld)};
    };
    switch (modus) {
    case TVerbindModus::Besitzer:
    case TVerbindModus::Veterinaer:
        return {s("Name", 100, "name"), s("ID", 0, "id"), s("Vorname", 100, "vorname"), s("Straße", 120, "strasse"),
                s("PLZ", 60, "plz", Qt::AlignHCenter), s("Ort", 100, "ort")};
    case TVerbindModus::Stall:
        return {s("Name", 125, "name"), s("ID", 0, "id"), s("Ansprechpartner", 110, "ansprechpartner"),
                s("Straße", 110, "strasse"), s("PLZ", 50, "plz"), s("Ort", 110, "ort")};
    case TVerbindModus::Koppel:
        return {s("Koppel", 120, "bezeichnung"), s("id", 0, "id"), s("Lage", 120, "lage"),
                s("Kapazität", 60, "kapazitaet_pfd"), s("Belegung", 60, "belegung_pfd"),
                s("Größe (qm)", 60, "groesse_qm"), s("Bodentyp", 120, "bodentyp")};
    case TVerbindModus::Krankheit:
        return {s("Typ", 220, "typ"), s("ID", 0, "nid"), s("Krankheit", 220, "text")};
    }
    return {};
}

// Returns the untranslated caption. fuelleListe passes it through _() and appends the horse's name
// in quotes, e.g. Wähle Stall für Pferd "Sturmwind". For illnesses, nKrankheitModus 1 picks the
// "change" wording.
const char* kopfText(TVerbindModus modus, int krankheitModus)
{
    switch (modus) {
    case TVerbindModus::Besitzer: return "Füge Adresse hinzu für Pferd";
    case TVerbindModus::Veterinaer: return "Suche Veterinär aus für Pferd";
    case TVerbindModus::Stall: return "Wähle Stall für Pferd";
    case TVerbindModus::Koppel: return "Wähle Koppel für Pferd";
    case TVerbindModus::Krankheit:
        return krankheitModus == 1 ? "Ändere Krankheit von Pferd" : "Füge Krankheit hinzu für Pferd";
    }
    return "";
}

}  // namespace

TfrmPferdVerbind::TfrmPferdVerbind(TVerbindModus modus, QWidget* parent, int pferdId, const QString& pferdName)
    : TDialogFenster(parent), nVerbindModus(modus), nPferdID(pferdId), sPferdName(pferdName)
{
    setObjectName(QStringLiteral("frmPferdVerbind"));
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("Auswahl"));
    resize(skaliere(526), skaliere(400));
    zentriereFormular(this);
}

void TfrmPferdVerbind::baueOberflaeche()
{
    m_lblKopf = benannt(new QLabel(this), "pnlTop");
    QFont fett = m_lblKopf->font();
    fett.setBold(true);
    m_lblKopf->setFont(fett);
    m_lv = benannt(new TListenAnsicht(this), "lv");
    // A double click on a row does the same as OK, including writing the link.
    connect(m_lv, &QAbstractItemView::doubleClicked, this, &TfrmPferdVerbind::btnOKClick);

    m_pnlKrankheit = benannt(new QWidget(this), "pnlKrankheit");
    auto* krankheit = new QGridLayout(m_pnlKrankheit);
    krankheit->setContentsMargins(0, 0, 0, 0);
    m_memoBehandlung = benannt(new QPlainTextEdit(m_pnlKrankheit), "memoBehandlung");
    m_memoTherapie = benannt(new QPlainTextEdit(m_pnlKrankheit), "memoTherapie");
    // Both memos are capped in height so that the list above keeps most of the room.
    for (QPlainTextEdit* memo : {m_memoBehandlung, m_memoTherapie})
        memo->setMaximumHeight(skaliere(90));
    krankheit->addWidget(new QLabel(_("Behandlung"), m_pnlKrankheit), 0, 0);
    krankheit->addWidget(new QLabel(_("Medikation / Therapie"), m_pnlKrankheit), 0, 1);
    krankheit->addWidget(m_memoBehandlung, 1, 0);
    krankheit->addWidget(m_memoTherapie, 1, 1);
    QToolButton* btnVon = nullptr;
    QToolButton* btnBis = nullptr;
    auto* daten = new QHBoxLayout;
    daten->addWidget(new QLabel(_("von"), m_pnlKrankheit));
    daten->addWidget(datumsFeld(m_pnlKrankheit, m_editVon, btnVon, "editVon", "btnVon"));
    daten->addWidget(new QLabel(_("bis"), m_pnlKrankheit));
    daten->addWidget(datumsFeld(m_pnlKrankheit, m_editBis, btnBis, "editBis", "btnBis"));
    daten->addStretch(1);
    krankheit->addLayout(daten, 2, 0, 1, 2);
    krankheit->addWidget(new QLabel(_("Allgemeiner Zustand (Klicken Sie auf eine Farbe)"), m_pnlKrankheit), 3, 0, 1, 2);
    auto* skala = new QHBoxLayout;
    skala->setSpacing(0);
    // Six frames, one per colour from bad to good. Each one has this dialog as its event filter,
    // so a click on frame i picks condition i + 1 in eventFilter.
    for (int i = 0; i < 6; ++i) {
        auto* feld = new QFrame(m_pnlKrankheit);
        feld->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        feld->setMinimumHeight(skaliere(18));
        fuelleHintergrund(feld, zuQColor(kZustandsFarben[i]));
        feld->setCursor(Qt::PointingHandCursor);
        feld->installEventFilter(this);
        skala->addWidget(feld, 1);
        m_zustand << feld;
    }
    krankheit->addLayout(skala, 4, 0, 1, 2);

    m_btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &TfrmPferdVerbind::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_btnOK);
    knoepfe->addWidget(btnAbbruch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblKopf);
    layout->addWidget(m_lv, 1);
    layout->addWidget(m_pnlKrankheit);
    layout->addLayout(knoepfe);
}

void TfrmPferdVerbind::showEvent(QShowEvent* ereignis)
{
    // The list is filled on every show rather than in the constructor, so the mode, horse, illness
    // mode and link id the opener sets after construction all take effect.
    fuelleListe();
    QDialog::showEvent(ereignis);
    // Focus goes to the list after the base show, so the keys move through the rows at once.
    m_lv->setFocus();
}

void TfrmPferdVerbind::fuelleListe()
{
    const bool krankheit = nVerbindModus == TVerbindModus::Krankheit;
    // The illness panel is shown only in illness mode; in the other modes its controls keep their
    // contents but are not visible.
    m_pnlKrankheit->setVisible(krankheit);
    m_lblKopf->setText(_(kopfText(nVerbindModus, nKrankheitModus)) + QStringLiteral(" \"") + sPferdName +
                       QLatin1Char('"'));
    m_lv->modell()->setzeIdFeld(krankheit ? QStringLiteral("nid") : QStringLiteral("id"));
    m_lv->setzeSpalten(spalten(nVerbindModus));
    // Changing a link: the controls are preset from the stored link, and nAuswahlID becomes its
    // illness so that the list can select that row below. If nothing is loaded, the controls keep
    // what they held.
    if (krankheit && nKrankheitModus == 1) {
        if (const auto k = ladeKrankheitsVerbindung(*DBase, nKrankheitLinkID)) {
            m_memoBehandlung->setPlainText(k->behandlung);
            m_memoTherapie->setPlainText(k->therapie);
            waehleZustand(k->zustand);
            m_editVon->setText(k->von);
            m_editBis->setText(k->bis);
            nAuswahlID = k->krankheitId;
        }
    }
    const TSqlBedingung abfrage = verbindListenSQL(*DBase, nVerbindModus);
    m_lv->lade(abfrage.sql, abfrage.parameter);
    // The stored illness stays chosen; otherwise the first row.
    if (!(krankheit && nKrankheitModus == 1 && m_lv->waehleId(nAuswahlID)))
        m_lv->waehleZeile(0);
    // OK is disabled while the list is empty.
    m_btnOK->setEnabled(m_lv->anzahl() > 0);
    // The snapshot is cleared first, so one taken on an earlier show never reaches an add. For a
    // change it is taken after the row was selected, so it holds the illness id shown as chosen.
    m_krankheitGezeigt.reset();
    if (krankheit && nKrankheitModus == 1)
        m_krankheitGezeigt = krankheitAusFeldern();
}

TKrankheitsVerbindung TfrmPferdVerbind::krankheitAusFeldern() const
{
    TKrankheitsVerbindung k;
    k.von = m_editVon->text();
    k.bis = m_editBis->text();
    // With no selected row the illness id is 0.
    k.krankheitId = m_lv->gewaehlteZeile() < 0 ? 0 : m_lv->gewaehlteId();
    k.behandlung = m_memoBehandlung->toPlainText();
    k.therapie = m_memoTherapie->toPlainText();
    // The condition last clicked or loaded; 0 while none was picked.
    k.zustand = nZustand;
    return k;
}

void TfrmPferdVerbind::waehleZustand(int zustand)
{
    nZustand = zustand;
    for (int i = 0; i < m_zustand.size(); ++i) {
        // Only the field matching zustand gets a box, so 0 or any value outside 1 to 6 leaves all
        // six without a frame. The line width is set on all six but shows only where a frame is
        // drawn.
        m_zustand[i]->setFrameStyle(i + 1 == zustand ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        m_zustand[i]->setLineWidth(2);
    }
}

bool TfrmPferdVerbind::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        // qobject_cast yields null for anything that is not a QFrame, and indexOf finds no null in
        // the list, so only the six scale frames react to the release.
        const int index = m_zustand.indexOf(qobject_cast<QFrame*>(objekt));
        if (index >= 0)
            waehleZustand(index + 1);
    }
    // The event is never swallowed here: the base filter still decides.
    return QDialog::eventFilter(objekt, ereignis);
}

bool TfrmPferdVerbind::speichereAuswahl()
{
    if (m_lv->gewaehlteZeile() < 0)
        return false;
    nAuswahlID = m_lv->gewaehlteId();
    // The title is the text of column 0 of the chosen row (name, label or illness type, depending
    // on the mode).
    const QString titel = m_lv->gewaehlterText(0);
    if (nVerbindModus == TVerbindModus::Krankheit) {
        const bool aendern = nKrankheitModus == 1;
        // A change passes the existing link id and the snapshot of what was shown; an add passes 0
        // and no snapshot. The returned id replaces nKrankheitLinkID, so after accepting the
        // opener can read which link was written. A failure reported by fuehreAusMitFehlerMeldung
        // keeps the dialog open.
        if (!fuehreAusMitFehlerMeldung([&] {
                nKrankheitLinkID = speichereKrankheitsVerbindung(*DBase, nPferdID, aendern ? nKrankheitLinkID : 0,
                                                                 krankheitAusFeldern(),
                                                                 aendern ? m_krankheitGezeigt : std::nullopt);
            }))
            return false;
        sAuswahlText = titel;
        return true;
    }
    // bNurAuswahl is ignored for owners: an owner link is always written. For vet, stable and
    // paddock it only builds the text that is handed back.
    const bool nurWahl = bNurAuswahl && nVerbindModus != TVerbindModus::Besitzer;
    if (nurWahl) {
        // The handed-back text comes from auswahlText rather than the bare title, and it gets the
        // mode and id as well.
        sAuswahlText = auswahlText(nVerbindModus, titel, nAuswahlID);
        return true;
    }
    // The ordinary path: the link of the chosen row to the horse is written, and the title becomes
    // sAuswahlText only after the write succeeded.
    if (!fuehreAusMitFehlerMeldung([&] { speichereVerbindAuswahl(*DBase, nVerbindModus, nPferdID, nAuswahlID, titel); }))
        return false;
    sAuswahlText = titel;
    return true;
}

void TfrmPferdVerbind::btnOKClick()
{
    if (speichereAuswahl())
        accept();
}
