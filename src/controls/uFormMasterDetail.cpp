#include "uFormMasterDetail.h"

#include "uBenutzerAuswahl.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// The characters that typed into the list go into the search field.
bool istSuchzeichen(const QString& text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
        return true;
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
        return true;
    return c == QChar(0xFC) || c == QChar(0xF6) || c == QChar(0xE4) || c == QChar(0xDF);  // ü ö ä ß
}

const QStringList& buchstabenKnoepfe()
{
    static const QStringList knoepfe = {
        QStringLiteral("123"), QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),
        QStringLiteral("D"),   QStringLiteral("E"),  QStringLiteral("F"),  QStringLiteral("G"),
        QStringLiteral("H"),   QStringLiteral("IJ"), QStringLiteral("K"),  QStringLiteral("L"),
        QStringLiteral("M"),   QStringLiteral("N"),  QStringLiteral("O"),  QStringLiteral("PQ"),
        QStringLiteral("R"),   QStringLiteral("S"),  QStringLiteral("T"),  QStringLiteral("UV"),
        QStringLiteral("WX"),  QStringLiteral("YZ")};
    return knoepfe;
}

}  // namespace

TFormMasterDetail::TFormMasterDetail(QWidget* parent, const QString& formName, const char* tabWort,
                                     const QString& standardSortFeld)
    : TArbeitsfenster(parent, formName, tabWort), sSortFeld(standardSortFeld), m_standardSortFeld(standardSortFeld)
{
    const TSortierung sortierung = liesSortierung(formName);
    m_sortFeldAusIni = sortierung.feld;
    nSortRichtung = sortierung.richtung == 1 ? 1 : 0;
    m_zeigeAlle = sortierung.alle;
    // What a key, a click or a search asks of the window runs inside its
    // handler through fuehreAusMitFehlerMeldung: an error it raises (the
    // database engine's) ends in the error box there, never in Qt's frames.
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        bool verarbeitet = true;
        fuehreAusMitFehlerMeldung([&] { verarbeitet = tasteGedrueckt(taste); });
        return verarbeitet;
    });
}

TFormMasterDetail::~TFormMasterDetail() = default;

// ---- Views ------------------------------------------------------------------

namespace {
// The frame was sized for the list. A detail that needs more room would
// press its fields below their height, so the frame grows as far as the
// work area allows.
void wachseFuerDetail(QWidget* form)
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(fensterRahmen(form));
    if (!rahmen || !rahmen->mdiArea() || rahmen->isMaximized() || rahmen->isMinimized())
        return;
    if (form->layout())
        form->layout()->activate();
    const QSize fehlt = (form->minimumSizeHint() - form->size()).expandedTo(QSize(0, 0));
    if (fehlt.isNull())
        return;
    const QRect bereich = rahmen->mdiArea()->viewport()->rect();
    QRect neu(rahmen->pos(), (rahmen->size() + fehlt).boundedTo(bereich.size()));
    neu.moveTo(std::clamp(neu.x(), 0, bereich.width() - neu.width()),
               std::clamp(neu.y(), 0, bereich.height() - neu.height()));
    rahmen->setGeometry(neu);
}
}  // namespace

bool TFormMasterDetail::zeigeDetailAnsicht(bool laden)
{
    // Without a record to open (an empty list, a separator or sum row
    // chosen) the list stays: an empty detail would save a new record.
    const int zeile = zeileZumOeffnen();
    if (laden && m_liste && zeile < 0)
        return false;
    // Another record over the changed one shown: asked first.
    if (laden && !darfDatensatzVerlassen())
        return false;
    const bool ausDerListe = nAnsicht != 0;
    nAnsicht = 0;
    int id = -1;
    if (m_liste) {
        if (m_liste->gewaehlteZeile() < 0 && zeile >= 0)
            m_liste->waehleZeile(zeile);
        id = m_liste->gewaehlteId();
    }
    if (m_listenTeil)
        m_listenTeil->hide();
    if (m_detailTeil) {
        m_detailTeil->show();
        wachseFuerDetail(this);
    }
    if (laden && id >= 0)
        ladeGespeichert(id);
    ansichtGewechselt();
    // The keys go on in the detail (Esc back to the list, letters into its
    // first field): each opening starts in its first field, whatever field
    // of the page last shown held the focus; another record shown in the
    // detail leaves the focus where the user is, while a field holds it.
    if (m_detailTeil && (ausDerListe || !fokusImDetail()))
        fokusAufErstesFeld(m_detailTeil);
    return true;
}

bool TFormMasterDetail::fokusImDetail() const
{
    const QWidget* feld = focusWidget();
    return m_detailTeil && feld && m_detailTeil->isAncestorOf(feld) && feld->isVisibleTo(this);
}

// ---- Unsaved changes ------------------------------------------------------------

void TFormMasterDetail::beginneLaden(int id)
{
    nDetailLaden = 1;
    try {
        ladeDetail(id);
    } catch (...) {
        nDetailLaden = 0;
        throw;
    }
}

void TFormMasterDetail::ladeGespeichert(int id)
{
    beginneLaden(id);
    nDetailLaden = 0;
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
}

bool TFormMasterDetail::darfDatensatzVerlassen()
{
    return klaereAenderungen(false);
}

bool TFormMasterDetail::klaereAenderungenFuerBefehl()
{
    return klaereAenderungen(true);
}

bool TFormMasterDetail::klaereAenderungen(bool bleiben)
{
    if (!hatUngespeicherteAenderungen())
        return true;
    switch (dialoge().frage(_("Möchten Sie die Änderungen speichern?"), tabTitel(), true)) {
    case TAntwort::Ja:
        return speichereAenderungen();
    case TAntwort::Nein:
        verwirfAenderungen();
        // The dropped text must not stay in the fields, unmarked, where a
        // later save would store it after all.
        if (bleiben && bDatensatzVorhanden != 0 && aktuelleId() > 0)
            ladeGespeichert(aktuelleId());
        return true;
    case TAntwort::Abbrechen:
        break;
    }
    return false;
}

void TFormMasterDetail::verwirfAenderungen()
{
    bGeaendert = 0;
    aenderungenVerworfen();
}

void TFormMasterDetail::setzeGeaendert()
{
    if (nDetailLaden != 0 || bGeaendert || nAnsicht != 0)
        return;
    bGeaendert = 1;
    geaendertMarkiert();
}

bool klaereAenderungenVorDemBeenden(const QList<TFormMasterDetail*>& fenster)
{
    QList<TFormMasterDetail*> geaendert;
    QStringList titel;
    for (TFormMasterDetail* f : fenster)
        if (f && f->hatUngespeicherteAenderungen()) {
            geaendert << f;
            titel << f->tabTitel();
        }
    if (geaendert.isEmpty())
        return true;
    const QString text = _("Ungespeicherte Änderungen in:") + QLatin1Char(' ') + titel.join(QStringLiteral(", "))
                         + QStringLiteral("\n\n") + _("Möchten Sie die Änderungen speichern?");
    switch (dialoge().frage(text, {}, true)) {
    case TAntwort::Ja:
        for (TFormMasterDetail* f : std::as_const(geaendert))
            if (!f->speichereAenderungen())
                return false;
        return true;
    case TAntwort::Nein:
        for (TFormMasterDetail* f : std::as_const(geaendert))
            f->verwirfAenderungen();
        return true;
    case TAntwort::Abbrechen:
        break;
    }
    return false;
}

void TFormMasterDetail::zeigeListenAnsicht()
{
    nAnsicht = 1;
    if (m_detailTeil)
        m_detailTeil->hide();
    if (m_listenTeil)
        m_listenTeil->show();
    if (m_liste && m_liste->isVisibleTo(this))
        m_liste->setFocus();
    ansichtGewechselt();
}

// ---- Widgets handed over ------------------------------------------------------

void TFormMasterDetail::setzeHauptliste(TListenAnsicht* liste, int klickSpalten)
{
    m_liste = liste;
    m_klickSpalten = std::max(1, klickSpalten);
    merkeSpaltenbreiten(liste);
    liste->viewport()->installEventFilter(this);
    liste->installEventFilter(this);
    connect(liste, &QAbstractItemView::clicked, this, [this] {
        fuehreAusMitFehlerMeldung([this] {
            uebernimmAuswahl();
            if (bKlickErsteSpalte)
                zeigeDetailAnsicht();
        });
    });
    connect(liste, &QAbstractItemView::doubleClicked, this, [this] {
        fuehreAusMitFehlerMeldung([this] {
            uebernimmAuswahl();
            zeigeDetailAnsicht();
        });
    });
}

int TFormMasterDetail::zeileZumOeffnen() const
{
    if (!m_liste)
        return -1;
    int zeile = m_liste->gewaehlteZeile();
    if (zeile < 0 && m_liste->anzahl() > 0)
        zeile = 0;
    return zeile >= 0 && m_liste->modell()->id(zeile) >= 0 ? zeile : -1;
}

void TFormMasterDetail::setzeAnsichten(QWidget* listenTeil, QWidget* detailTeil)
{
    m_listenTeil = listenTeil;
    m_detailTeil = detailTeil;
    // A choice made with the mouse changes the record as a key does, when it
    // changed the value: not the entry shown chosen again, nor the radio
    // button already chosen clicked, nor the entry an editable box picks by
    // itself when the focus leaves it. So does a value changed without a
    // key: a text pasted, cut, deleted or undone from a field's context
    // menu, dropped, or a date taken from the picker; a spin box's arrows
    // clicked; not the same text pasted over itself.
    if (m_detailTeil) {
        const auto markiert = [this](TBenutzerAuswahl* waechter) {
            connect(waechter, &TBenutzerAuswahl::gewaehlt, this, &TFormMasterDetail::setzeGeaendert);
        };
        for (QComboBox* combo : m_detailTeil->findChildren<QComboBox*>())
            markiert(TBenutzerAuswahl::von(combo));
        for (QAbstractButton* knopf : m_detailTeil->findChildren<QAbstractButton*>())
            if (knopf->isCheckable() && (qobject_cast<QCheckBox*>(knopf) || knopf->inherits("QRadioButton")))
                markiert(TBenutzerAuswahl::von(knopf));
        for (QLineEdit* feld : m_detailTeil->findChildren<QLineEdit*>())
            markiert(TBenutzerAuswahl::von(feld));
        for (QPlainTextEdit* feld : m_detailTeil->findChildren<QPlainTextEdit*>())
            markiert(TBenutzerAuswahl::von(feld));
        for (QTextEdit* feld : m_detailTeil->findChildren<QTextEdit*>())
            markiert(TBenutzerAuswahl::von(feld));
        for (QAbstractSpinBox* feld : m_detailTeil->findChildren<QAbstractSpinBox*>())
            markiert(TBenutzerAuswahl::von(feld));
    }
    if (m_detailTeil)
        m_detailTeil->setVisible(nAnsicht == 0);
    if (m_listenTeil)
        m_listenTeil->setVisible(nAnsicht == 1);
}

void TFormMasterDetail::setzeSuchfeld(QLineEdit* suche)
{
    m_suche = suche;
    connect(suche, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QScopedValueRollback suchend(m_fuelltFuerSuche, true);
        sBuchstabenFilter = text;
        fuehreAusMitFehlerMeldung([this] { fuelleListe(); });
    });
}

void TFormMasterDetail::gibListeDenFokus(QWidget* liste)
{
    if (bAufbau || m_fuelltFuerSuche || nAnsicht != 1 || !liste || !liste->isVisibleTo(this))
        return;
    liste->setFocus();
}

void TFormMasterDetail::setzeSortierung(QComboBox* sortCombo, QAbstractButton* sortKnopf, const QStringList& sortSpalten)
{
    m_sortCombo = sortCombo;
    m_sortKnopf = sortKnopf;
    if (m_sortCombo && !sortSpalten.isEmpty()) {
        const QSignalBlocker sperre(m_sortCombo);
        fuelleSortierCombo(m_sortCombo, sortSpalten, m_sortFeldAusIni);
    }
    setzeSortFeld(m_sortFeldAusIni);
    if (m_sortCombo) {
        const QSignalBlocker sperre(m_sortCombo);
        const int eintrag = m_sortCombo->findText(sSortFeld, Qt::MatchFixedString);
        m_sortCombo->setCurrentIndex(eintrag);
        connect(m_sortCombo, &QComboBox::textActivated, this, [this](const QString& text) {
            setzeSortFeld(text);
            fuehreAusMitFehlerMeldung([this] { fuelleListe(); });
        });
    }
    if (m_sortKnopf) {
        zeigeSortRichtung();
        connect(m_sortKnopf, &QAbstractButton::clicked, this, [this] {
            nSortRichtung = nSortRichtung == 1 ? 0 : 1;
            zeigeSortRichtung();
            fuehreAusMitFehlerMeldung([this] { fuelleListe(); });
        });
    }
}

void TFormMasterDetail::zeigeSortRichtung()
{
    if (!m_sortKnopf)
        return;
    m_sortKnopf->setIcon(style()->standardIcon(nSortRichtung == 1 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    m_sortKnopf->setToolTip(nSortRichtung == 1 ? _("aufsteigend sortiert") : _("absteigend sortiert"));
}

QWidget* TFormMasterDetail::erzeugeBuchstabenLeiste(QCheckBox* springen, bool mitSch)
{
    m_springen = springen;
    m_schKnopf = mitSch;
    if (m_springen) {
        m_springen->setChecked(bSpringenMerken && m_zeigeAlle != 0);
        m_springen->setToolTip(_("in allen Datensätzen navigieren (ein/aus)"));
    }
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("pnlBuchstaben"));
    bleibtUnuebersetzt(leiste);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    QStringList knoepfe = buchstabenKnoepfe();
    if (mitSch)
        knoepfe << QStringLiteral("Sch");
    for (const QString& buchstaben : knoepfe) {
        auto* knopf = new QToolButton(leiste);
        knopf->setObjectName(QStringLiteral("btnBuchstabe_") + buchstaben);
        knopf->setText(buchstaben);
        knopf->setAutoRaise(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(knopf);
        connect(knopf, &QToolButton::clicked, this,
                [this, buchstaben] { fuehreAusMitFehlerMeldung([&] { buchstabeGeklickt(buchstaben); }); });
    }
    layout->addStretch(1);
    return leiste;
}

void TFormMasterDetail::buchstabeGeklickt(const QString& buchstaben)
{
    if (!m_sortCombo || !m_suche || !m_springen || !m_liste) {
        if (m_suche)
            m_suche->setText(buchstabenFilterText(buchstaben));
        gibListeDenFokus(m_liste);
        return;
    }
    // The button sorts by name first; the list is filled once, with the new
    // sort column and the new search text together.
    const QString vorher = sSortFeld;
    {
        const QSignalBlocker sperre(m_suche);
        setzeSortFeld(buchstabenFilter(buchstaben, m_sortCombo, m_suche, m_springen, m_liste));
    }
    if (m_springen->isChecked()) {
        if (sSortFeld != vorher) {
            fuelleListe();
            buchstabenFilter(buchstaben, m_sortCombo, m_suche, m_springen, m_liste);
        }
        uebernimmAuswahl();
        return;
    }
    sBuchstabenFilter = m_suche->text();
    fuelleListe();
}

void TFormMasterDetail::leereSuche()
{
    sBuchstabenFilter.clear();
    if (m_suche) {
        const QSignalBlocker sperre(m_suche);
        m_suche->clear();
    }
}

void TFormMasterDetail::nimmBegrenzung()
{
    m_listeBegrenzt = m_begrenzung != 0;
    m_begrenzung = 0;
}

void TFormMasterDetail::gibSucheFreiFuer(int id)
{
    if (!m_liste || m_liste->modell()->zeileMitId(id) >= 0) return;
    if (m_listeBegrenzt) {
        fuelleListe();
        if (m_liste->modell()->zeileMitId(id) >= 0) return;
    }
    if (sBuchstabenFilter.isEmpty()) return;
    leereSuche();
    fuelleListe();
}

void TFormMasterDetail::setzeDeaktiveSchluessel(const QString& schluessel)
{
    m_deaktiveSchluessel = schluessel;
    bZeigeDeaktive = TIniDatei(sIniDatei).liesInt(objectName(), schluessel, 0) != 0 ? 1 : 0;
}

// ---- Sort and search -----------------------------------------------------------

QStringList TFormMasterDetail::sortFelder() const
{
    QStringList felder;
    if (m_sortCombo)
        for (int i = 0; i < m_sortCombo->count(); ++i)
            felder << m_sortCombo->itemText(i);
    if (m_liste)
        for (const TListenSpalte& spalte : m_liste->modell()->spalten())
            if (!spalte.feld.isEmpty())
                felder << spalte.feld;
    felder << m_standardSortFeld;
    return felder;
}

void TFormMasterDetail::setzeSortFeld(const QString& feld)
{
    sSortFeld = erlaubtesSortFeld(feld, sortFelder(), m_standardSortFeld);
}

TSqlBedingung TFormMasterDetail::suchBedingung() const
{
    return listenSuche(sqlBezeichner(sSortFeld), sBuchstabenFilter, m_schKnopf);
}

QString TFormMasterDetail::sortierKlausel() const
{
    return ::sortierKlausel(sSortFeld, nSortRichtung);
}

void TFormMasterDetail::schalteZeigeDeaktive()
{
    bZeigeDeaktive = bZeigeDeaktive ? 0 : 1;
    fuelleListe();
}

void TFormMasterDetail::zeigeAnzahl(int anzahl)
{
    setWindowTitle(formatiere(_("< %d > %s angezeigt"), {anzahl, tabTitel()}));
}

void TFormMasterDetail::speichereEinstellungen()
{
    speichereSortierung(this, sSortFeld, nSortRichtung, bSpringenMerken && m_springen && m_springen->isChecked() ? 1 : 0);
    if (!m_deaktiveSchluessel.isEmpty()) {
        TIniDatei ini(sIniDatei);
        ini.schreibeInt(objectName(), m_deaktiveSchluessel, bZeigeDeaktive);
        ini.speichere();
    }
}

// ---- Keys and mouse ----------------------------------------------------------------

bool TFormMasterDetail::tippeInsSuchfeld(QKeyEvent* taste)
{
    if (!m_suche || m_suche->hasFocus())
        return false;
    if (taste->key() == Qt::Key_Backspace) {
        m_suche->setText(m_suche->text().chopped(m_suche->text().isEmpty() ? 0 : 1));
        return true;
    }
    if (!istSuchzeichen(taste->text()))
        return false;
    m_suche->setText(m_suche->text() + taste->text());
    return true;
}

bool TFormMasterDetail::tasteGedrueckt(QKeyEvent* taste)
{
    if (nAnsicht == 1) {
        if (istEnter(taste)) {
            uebernimmAuswahl();
            zeigeDetailAnsicht();
            return true;
        }
        if (taste->key() == Qt::Key_Escape) {
            schliesseFenster();
            return true;
        }
        return tippeInsSuchfeld(taste);
    }
    if (taste->key() == Qt::Key_Escape) {
        if (darfDatensatzVerlassen())
            zeigeListenAnsicht();
        return true;
    }
    // Only a key that changed a value marks the record: a user who copies
    // an address, moves through a field, or pastes with nothing copied has
    // changed nothing (docs/own-rules.md). A box of several lines takes
    // Enter as a new line, here or by itself.
    QWidget* ziel = tastenZiel();
    if (tasteAendertWert(ziel, taste))
        beiGeaendertemWert(ziel, [form = QPointer<TFormMasterDetail>(this)] {
            if (form)
                form->setzeGeaendert();
        });
    if (istEnter(taste))
        return bEnterImDetailWeiter ? formTasteGedrueckt(this, taste) : true;
    return false;
}

bool TFormMasterDetail::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Moving through the list with the keys picks the row as a click does.
    if (m_liste && objekt == m_liste && ereignis->type() == QEvent::KeyRelease && nAnsicht == 1)
        fuehreAusMitFehlerMeldung([this] { uebernimmAuswahl(); });
    if (m_liste && objekt == m_liste->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        const int x = static_cast<QMouseEvent*>(ereignis)->position().toPoint().x();
        const QHeaderView* kopf = m_liste->header();
        int rechts = 0;
        for (int sichtbar = 0; sichtbar < std::min(m_klickSpalten, kopf->count()); ++sichtbar)
            rechts += kopf->sectionSize(kopf->logicalIndex(sichtbar));
        bKlickErsteSpalte = x + kopf->offset() <= rechts ? 1 : 0;
    }
    return TArbeitsfenster::eventFilter(objekt, ereignis);
}

void TFormMasterDetail::uebernimmAuswahl()
{
    bGeaendert = 0;
    auswahlUebernommen(m_liste ? m_liste->gewaehlteId() : -1);
}
