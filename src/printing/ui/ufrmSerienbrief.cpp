/*
 * Builds the serial-letter window. Customers filtered by person type, tag and active state, sorted
 * by a chosen column, fill the source list; rows moved from there leave it, join the recipient
 * list and add their e-mail address to the e-mail page. Letter templates are RTF files in
 * serienbriefOrdner, created and changed through the rich-text note editor. Printing hands the
 * recipients' IDs and the chosen template's path to the print dialog in a TDruckAnfrage. Both
 * address lists share the TSpalte columns, which lets rows be copied cell by cell.
 */
#include "ufrmSerienbrief.h"

#include "TagViewer.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uEinstellvertrag.h"
#include "uFarben.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uSchema.h"
#include "uTextFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uIcons.h"
#include "uKodierung.h"
#include "uOrdner.h"
#include "uListenEinstellungen.h"
#include "uProzess.h"
#include "uRtf.h"
#include "uSerienbrief.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"
#include "ufrmMiniEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Guarded pointer to the open window; it turns null when the window is destroyed, and
// registriereSerienbriefe hands it to the window registry.
QPointer<TfrmSerienbrief> frmSerienbrief;

namespace {

// Column indices of both address lists, in the order of the header labels; the copy and colour
// loops run from spName to spEmail, so a new column must lie inside that range. spId and spStatus
// hold the customer ID and type colour text and stay hidden.
enum TSpalte { spName, spId, spKdNr, spVorname, spStatus, spEmail };

QTreeWidget* neueAdressListe(QWidget* eltern, const char* name)
{
    // Source and recipient list are built alike, so uebernehme can copy a row cell by cell.
    auto* liste = benannt(new QTreeWidget(eltern), name);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setHeaderLabels({_("Name"), _("ID"), _("Kd.-Nr"), _("Vorname"), _("Status"), _("EMail")});
    liste->setColumnHidden(spId, true);
    liste->setColumnHidden(spStatus, true);
    liste->setColumnWidth(spName, skaliere(140));
    liste->setColumnWidth(spKdNr, skaliere(55));
    liste->setColumnWidth(spVorname, skaliere(90));
    liste->setColumnWidth(spEmail, skaliere(200));
    return liste;
}

// A person type's colour as the text colour of the row; none when the
// type has none.
QVariant schriftFarbe(const QString& farbe)
{
    // Text that textZuFarbe cannot read throws EFehler, which also ends in no colour rather than
    // an error.
    if (farbe.trimmed().isEmpty()) return {};
    try {
        return zuQColor(lesbareSchriftfarbe(textZuFarbe(farbe)));
    } catch (const EFehler&) {
        return {};
    }
}

QString vorlagenPfad(const QString& name)
{
    // Plain concatenation: the name is appended as given, with its ".rtf" when it comes from the
    // template list.
    return serienbriefOrdner() + name;
}

// The template's bytes as the note editor takes them: RTF with its 8-bit
// characters as Windows-1252 (the reader writes them back as those bytes),
// a plain text as UTF-8 or Windows-1252.
QString alsEditorText(const QByteArray& bytes)
{
    return istRtf(bytes) ? cp1252ZuText(bytes) : textAusBytes(bytes);
}

}  // namespace

TfrmSerienbrief::TfrmSerienbrief(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmSerienbrief"), sTabWort)
{
    auto* teiler = benannt(new QSplitter(Qt::Horizontal, this), "Splitter1");
    teiler->addWidget(baueQuelle());

    auto* mitte = benannt(new QWidget(teiler), "pnlMitte");
    m_btnAuswahl = benannt(new QPushButton(mitte), "btnAuswahl");
    m_btnAlle = benannt(new QPushButton(mitte), "btnAlle");
    auto* mitteLayout = new QVBoxLayout(mitte);
    mitteLayout->addStretch(1);
    mitteLayout->addWidget(m_btnAuswahl);
    mitteLayout->addWidget(m_btnAlle);
    mitteLayout->addStretch(1);
    teiler->addWidget(mitte);
    teiler->addWidget(baueSeiten());
    // Only the source side (3) and the tab pages (2) grow with the window; the middle part with
    // the two move buttons keeps its width.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(2, 2);
    teiler->setSizes({skaliere(440), skaliere(120), skaliere(440)});
    // Moving the splitter changes the lists' widths, so their last columns are fitted again, as on
    // resize.
    connect(teiler, &QSplitter::splitterMoved, this, [this] {
        passeLetzteSpalteAn(m_lstvQ);
        passeLetzteSpalteAn(m_lstvZ);
    });

    auto* btnDrucken = benannt(new QPushButton(ladeIcon(QStringLiteral("DRUCKEN")), _("Drucken"), this), "btnDrucken");
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    // The help button shows only where help exists in the current language.
    btnHilfe->setVisible(hilfeInSprache());
    auto* btnQuit = benannt(new QPushButton(_("Schließen"), this), "btnQuit");
    btnQuit->setToolTip(_("Schließt dieses Fenster (<Esc>)"));
    auto* lblHinweis = benannt(
        new QLabel(_("Wählen Sie links die Empfänger, rechts die Briefvorlage, und drucken Sie für jeden Empfänger einen Brief."), this),
        "lblHinweis");
    lblHinweis->setWordWrap(true);
    auto* unten = new QHBoxLayout;
    unten->addWidget(lblHinweis, 1);
    unten->addWidget(btnDrucken);
    unten->addWidget(btnHilfe);
    unten->addWidget(btnQuit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler, 1);
    layout->addLayout(unten);
    resize(skaliere(900), skaliere(520));
    merkeSpaltenbreiten(m_lstvQ);
    merkeSpaltenbreiten(m_lstvZ);
    merkeSpaltenbreiten(m_lstvVorlagen);

    connect(m_btnAuswahl, &QPushButton::clicked, this, [this] { uebernehmeAuswahl(true); });
    connect(m_btnAlle, &QPushButton::clicked, this, &TfrmSerienbrief::uebernehmeAlle);
    connect(btnDrucken, &QPushButton::clicked, this, &TfrmSerienbrief::drucke);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(40); });
    connect(btnQuit, &QPushButton::clicked, this, &TfrmSerienbrief::schliesseFenster);
    // Ctrl+A reaches taste before the focused widget.
    installiereTastenVorschau(this, [this](QKeyEvent* e) { return taste(e); });

    // The variables the note editor's legend explains.
    sEditorLegende = QStringLiteral("<b>") + _("Serienbrief") + QStringLiteral("</b><br><br>")
                     + _("Folgende Variablen können Sie frei in den Text einsetzen:") + QStringLiteral("<br><br><b>#anrede</b> => ")
                     + _("Anrede (z.B. Herr)") + QStringLiteral("<br><b>#name</b> => ") + _("Nachname");

    // Filled last, once every control they read exists: tag, type, sort combo, and the move
    // buttons that show the counters.
    ladeBriefVorlagen();
    fuelleAdressQuelle();
}

QWidget* TfrmSerienbrief::baueQuelle()
{
    auto* teil = benannt(new QWidget(this), "pnlKunden");
    m_cmbStatus = benannt(new THtmlComboBox(teil), "cmbStatus");
    fuelleFarbCombo(nullptr, m_cmbStatus, QStringLiteral("zpersonentypen"));
    m_chkDeaktive = benannt(new QCheckBox(_("ohne deaktive"), teil), "chkDeaktive");
    // Deactivated customers are left out by default.
    m_chkDeaktive->setChecked(true);
    m_cmbSortier = benannt(new QComboBox(teil), "cmbSortier");
    m_btnSort = benannt(new QPushButton(teil), "btnSort");
    m_btnSort->setFixedWidth(skaliere(40));
    // The customer window's sort is where the user left it.
    const TSortierung sortierung = liesSortierung(QStringLiteral("frmBesitzer"));
    // Starts from the sort the customer window last stored, by name without a stored field.
    // m_sortRichtung 1 means "A-Z", 0 "Z-A".
    m_sortFeld = sortierung.feld.isEmpty() ? QStringLiteral("name") : sortierung.feld;
    m_sortRichtung = sortierung.richtung;
    fuelleSortierCombo(m_cmbSortier, spaltenVon(QStringLiteral("besitzer")), m_sortFeld);
    m_btnSort->setText(m_sortRichtung == 1 ? QStringLiteral("A-Z") : QStringLiteral("Z-A"));
    m_tgvKd = benannt(new TTagViewer(teil), "tgvKd");
    m_tgvKd->SetText(QString());
    m_tgvKd->setFixedHeight(skaliere(24));
    auto* btnAddTag = benannt(new QPushButton(QStringLiteral("+"), teil), "btnAddTag");
    btnAddTag->setFixedWidth(skaliere(30));
    btnAddTag->setToolTip(_("Nur Kunden mit diesem Tag"));
    m_lstvQ = neueAdressListe(teil, "lstvQ");
    m_lstvQ->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(m_cmbStatus, 1);
    zeile1->addWidget(m_chkDeaktive);
    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(new QLabel(_("Sortierung"), teil));
    zeile2->addWidget(m_cmbSortier, 1);
    zeile2->addWidget(m_btnSort);
    auto* zeile3 = new QHBoxLayout;
    auto* lblTag = new QLabel(_("Schlagwort", "Tag"), teil);
    // Translated in its context: its English, "Tag", is another German word
    // (a day), which a later TranslateProperties must not look up again.
    bleibtUnuebersetzt(lblTag);
    zeile3->addWidget(lblTag);
    zeile3->addWidget(m_tgvKd, 1);
    zeile3->addWidget(btnAddTag);
    auto* layout = new QVBoxLayout(teil);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(zeile1);
    layout->addLayout(zeile2);
    layout->addLayout(zeile3);
    layout->addWidget(m_lstvQ, 1);

    connect(m_cmbStatus, &QComboBox::activated, this, &TfrmSerienbrief::fuelleAdressQuelle);
    connect(m_chkDeaktive, &QCheckBox::toggled, this, &TfrmSerienbrief::fuelleAdressQuelle);
    connect(m_cmbSortier, &QComboBox::activated, this, [this] {
        // The combo's text is the column name; fuelleAdressQuelle checks it against the combo's
        // own entries before it enters the SQL.
        m_sortFeld = m_cmbSortier->currentText();
        fuelleAdressQuelle();
    });
    connect(m_btnSort, &QPushButton::clicked, this, [this] {
        m_sortRichtung = m_sortRichtung == 1 ? 0 : 1;
        m_btnSort->setText(m_sortRichtung == 1 ? QStringLiteral("A-Z") : QStringLiteral("Z-A"));
        fuelleAdressQuelle();
    });
    connect(btnAddTag, &QPushButton::clicked, this, [this] {
        // The entered tag replaces the current one; cancelling leaves the filter as it is.
        const std::optional<QString> tag = dialoge().eingabe(_("Neuer Tag"), _("Schlagwort", "Tag"), QString(), {});
        if (!tag) return;
        m_tgvKd->SetText(tag->trimmed());
        fuelleAdressQuelle();
    });
    connect(m_lstvQ, &QTreeWidget::itemSelectionChanged, this, &TfrmSerienbrief::aktualisiereZaehler);
    // Double-click moves the selection without locking the sort controls, unlike the Auswahl
    // button.
    connect(m_lstvQ, &QTreeWidget::itemDoubleClicked, this, [this] { uebernehmeAuswahl(false); });
    return teil;
}

QWidget* TfrmSerienbrief::baueSeiten()
{
    auto* seiten = benannt(new QTabWidget(this), "PageControl1");

    auto* empfaenger = benannt(new QWidget(seiten), "tsEmpfaenger");
    m_lstvZ = neueAdressListe(empfaenger, "lstvZ");
    auto* empfaengerLayout = new QVBoxLayout(empfaenger);
    empfaengerLayout->addWidget(m_lstvZ);
    seiten->addTab(empfaenger, _("Empfänger"));

    auto* vorlagen = benannt(new QWidget(seiten), "tsVorlagen");
    m_lstvVorlagen = benannt(new QTreeWidget(vorlagen), "lstvVorlagen");
    m_lstvVorlagen->setRootIsDecorated(false);
    m_lstvVorlagen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstvVorlagen->setHeaderLabels({_("Bezeichnung"), _("Empfänger")});
    m_lstvVorlagen->setColumnWidth(0, skaliere(200));
    auto* btnNeu = benannt(new QPushButton(ladeIcon(QStringLiteral("AKT_NEU")), _("Neu"), vorlagen), "btnNeu");
    auto* btnAendern = benannt(new QPushButton(_("Ändern"), vorlagen), "btnAendern");
    auto* btnWordoeffnen = benannt(new QPushButton(_("In Textverarbeitung öffnen"), vorlagen), "btnWordoeffnen");
    auto* btnVerzeichnis = benannt(new QPushButton(ladeIcon(QStringLiteral("FOLDER")), _("Ordner"), vorlagen),
                                   "btnVerzeichnis");
    // Two rows, so the page keeps every caption whole beside the customer
    // list in a narrow work area.
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(btnNeu, 0, 0);
    knoepfe->addWidget(btnAendern, 0, 1);
    knoepfe->addWidget(btnVerzeichnis, 0, 2);
    knoepfe->addWidget(btnWordoeffnen, 1, 0, 1, 2);
    knoepfe->setColumnStretch(3, 1);
    auto* vorlagenLayout = new QVBoxLayout(vorlagen);
    vorlagenLayout->addWidget(m_lstvVorlagen, 1);
    vorlagenLayout->addLayout(knoepfe);
    seiten->addTab(vorlagen, _("Vorlagen"));

    auto* email = benannt(new QWidget(seiten), "tsEmail");
    m_memoEmail = benannt(new QPlainTextEdit(email), "memoEmail");
    auto* emailLayout = new QVBoxLayout(email);
    auto* emailHinweis = new QLabel(_("Die E-Mail-Adressen der Empfänger, zum Kopieren in Ihr E-Mail-Programm:"), email);
    emailHinweis->setWordWrap(true);
    emailLayout->addWidget(emailHinweis);
    emailLayout->addWidget(m_memoEmail, 1);
    seiten->addTab(email, _("Email"));

    connect(btnNeu, &QPushButton::clicked, this, &TfrmSerienbrief::neueVorlage);
    connect(btnAendern, &QPushButton::clicked, this, &TfrmSerienbrief::aendereVorlage);
    connect(m_lstvVorlagen, &QTreeWidget::itemDoubleClicked, this, &TfrmSerienbrief::aendereVorlage);
    connect(btnWordoeffnen, &QPushButton::clicked, this, &TfrmSerienbrief::oeffneInTextverarbeitung);
    connect(btnVerzeichnis, &QPushButton::clicked, this, &TfrmSerienbrief::zeigeVerzeichnis);
    return seiten;
}

void TfrmSerienbrief::fuelleAdressQuelle()
{
    TEmpfaengerFilter filter;
    filter.tag = m_tgvKd->Text();
    // Entry 0 of the type combo sends 0 (no type); any other entry sends its stored type number.
    filter.personentyp = m_cmbStatus->currentIndex() > 0 ? m_cmbStatus->currentData().toInt() : 0;
    filter.ohneDeaktive = m_chkDeaktive->isChecked();
    TListenAbfrage q = serienbriefQuelle(filter);
    QStringList spalten;
    for (int i = 0; i < m_cmbSortier->count(); ++i) spalten << m_cmbSortier->itemText(i);
    // Only a name found among the sort combo's entries reaches the ORDER text, otherwise "name";
    // it is lower-cased and qualified with the table "besitzer".
    const QString feld = erlaubtesSortFeld(m_sortFeld, spalten, QStringLiteral("name"));
    q.sql += sortierKlausel(QStringLiteral("besitzer.") + feld.toLower(), m_sortRichtung);

    const QPixmap adresse = ladeIcon(QStringLiteral("ADRESSE"));
    const QPixmap deaktiv = ladeIcon(QStringLiteral("ADRESSE_DEAKT"));
    QList<QTreeWidgetItem*> zeilen;
    // Rows are built apart and added in one call after clear, which also deletes the previous
    // rows.
    for (const TSerienbriefKunde& k : ladeSerienbriefKunden(*DBase, q)) {
        auto* zeile = new QTreeWidgetItem;
        // A deactivated customer gets the "(d) " prefix, its own icon and a shaded background on
        // every column; a type colour, if any, becomes the text colour.
        zeile->setText(spName, (k.deaktiviert ? QStringLiteral("(d) ") : QString()) + k.name);
        zeile->setText(spId, k.id);
        zeile->setText(spKdNr, k.kundennr);
        zeile->setText(spVorname, k.vorname);
        zeile->setText(spStatus, k.farbe);
        zeile->setText(spEmail, k.email);
        zeile->setIcon(spName, k.deaktiviert ? deaktiv : adresse);
        const QVariant farbe = schriftFarbe(k.farbe);
        for (int s = spName; s <= spEmail; ++s) {
            if (farbe.isValid()) zeile->setForeground(s, farbe.value<QColor>());
            if (k.deaktiviert) zeile->setBackground(s, kFarbeDeaktivZeile);
        }
        zeilen << zeile;
    }
    m_lstvQ->clear();
    m_lstvQ->addTopLevelItems(zeilen);
    passeLetzteSpalteAn(m_lstvQ);
    aktualisiereZaehler();
}

void TfrmSerienbrief::ladeBriefVorlagen()
{
    m_lstvVorlagen->clear();
    const QPixmap symbol = ladeIcon(QStringLiteral("SERIENBRIEF"));
    // The qualifier picks the free function that reads the template names, which this member
    // otherwise hides. The second column always shows "0".
    for (const QString& name : ::ladeBriefVorlagen()) {
        auto* zeile = new QTreeWidgetItem(m_lstvVorlagen, {name, QStringLiteral("0")});
        zeile->setIcon(0, symbol);
    }
    // The first template becomes current, so gewaehlteVorlage has one whenever the list is not
    // empty.
    if (m_lstvVorlagen->topLevelItemCount() > 0) m_lstvVorlagen->setCurrentItem(m_lstvVorlagen->topLevelItem(0));
}

void TfrmSerienbrief::uebernehme(const QList<QTreeWidgetItem*>& eintraege)
{
    const QPixmap adresse = ladeIcon(QStringLiteral("ADRESSE"));
    for (QTreeWidgetItem* quelle : eintraege) {
        auto* zeile = new QTreeWidgetItem(m_lstvZ);
        // Every column is copied, hidden ID and type colour included; text colour, background and
        // the deactivated icon are not, so every recipient shows the plain address icon.
        for (int s = spName; s <= spEmail; ++s) zeile->setText(s, quelle->text(s));
        zeile->setIcon(spName, adresse);
        const QString email = quelle->text(spEmail).trimmed();
        // Each non-empty address is appended with a trailing comma, so the memo grows as
        // "a@x,b@y," in the order rows were moved.
        if (!email.isEmpty()) m_memoEmail->setPlainText(m_memoEmail->toPlainText() + email + QLatin1Char(','));
        // Deleting the item removes it from the source list, so a moved customer is not offered
        // again until the list is refilled.
        delete quelle;
    }
    passeLetzteSpalteAn(m_lstvZ);
    aktualisiereZaehler();
}

void TfrmSerienbrief::uebernehmeAuswahl(bool sperren)
{
    const QList<QTreeWidgetItem*> auswahl = m_lstvQ->selectedItems();
    // With nothing selected nothing moves and nothing is locked.
    if (auswahl.isEmpty()) return;
    // In the list's order, not in the order they were clicked.
    QList<QTreeWidgetItem*> geordnet;
    for (int i = 0; i < m_lstvQ->topLevelItemCount(); ++i)
        if (m_lstvQ->topLevelItem(i)->isSelected()) geordnet << m_lstvQ->topLevelItem(i);
    uebernehme(geordnet);
    // With sperren the deactive filter and both sort controls are disabled, and no code here
    // enables them again; type combo and tag stay usable.
    if (sperren)
        for (QWidget* w : {static_cast<QWidget*>(m_chkDeaktive), static_cast<QWidget*>(m_btnSort),
                           static_cast<QWidget*>(m_cmbSortier)})
            w->setEnabled(false);
}

void TfrmSerienbrief::uebernehmeAlle()
{
    // An empty source list moves nothing and locks nothing.
    if (m_lstvQ->topLevelItemCount() == 0) return;
    QList<QTreeWidgetItem*> alle;
    for (int i = 0; i < m_lstvQ->topLevelItemCount(); ++i) alle << m_lstvQ->topLevelItem(i);
    uebernehme(alle);
    m_chkDeaktive->setEnabled(false);
    m_btnSort->setEnabled(false);
    m_cmbSortier->setEnabled(false);
}

void TfrmSerienbrief::aktualisiereZaehler()
{
    // Refreshed on every selection change and refill: 3 selected of 40 reads "Auswahl (3) >>" and
    // "Alle (40) >>".
    m_btnAuswahl->setText(formatiere(_("Auswahl (%d) >>"), {int(m_lstvQ->selectedItems().size())}));
    m_btnAlle->setText(formatiere(_("Alle (%d) >>"), {m_lstvQ->topLevelItemCount()}));
}

QList<qint64> TfrmSerienbrief::empfaengerIds() const
{
    QList<qint64> ids;
    // IDs come from the hidden spId column in the recipient list's order; a text that is no number
    // becomes 0.
    for (int i = 0; i < m_lstvZ->topLevelItemCount(); ++i) ids << m_lstvZ->topLevelItem(i)->text(spId).toLongLong();
    return ids;
}

QString TfrmSerienbrief::gewaehlteVorlage() const
{
    const QTreeWidgetItem* zeile = m_lstvVorlagen->currentItem();
    // Empty when no template is current, which callers take as "none chosen".
    return zeile ? vorlagenPfad(zeile->text(0)) : QString();
}

bool TfrmSerienbrief::bearbeite(const QString& name, const QString& text, const QString& pfad, bool neu)
{
    // A letter template is rich text, whatever the notes use.
    TfrmMiniEdit editor(this, TEditorArt::RichText);
    editor.setzeText(text);
    // The editor's own print and RTF load/save buttons are hidden, so the file is written only
    // through speichere.
    for (const char* knopf : {"btnDrucken", "btnLoadRTF", "btnSaveRTF"})
        if (auto* k = editor.findChild<QWidget*>(QLatin1String(knopf))) k->hide();
    // The legend is the text the constructor placed in sEditorLegende.
    editor.zeigeLegende(true);
    editor.setWindowTitle(_("Serienbrief '%1' bearbeiten").arg(name));
    // A stored template left as shown keeps its file as it is (the editor
    // would write it anew in its own RTF); a new one gets its file even so.
    const auto speichere = [&pfad](const QString& neuerText) {
        // pfad refers to the caller's path, which outlives the editor because exec returns inside
        // bearbeite. The folder is created first, then the whole file is written atomically as
        // RTF; either failure shows a message and returns false.
        const QString ordner = QFileInfo(pfad).absolutePath();
        if (QString ordnerFehler; !legeOrdnerAn(ordner, &ordnerFehler)) {
            zeigeFehler(ordnerFehler);
            return false;
        }
        TSchreibFehler fehler;
        if (schreibeDateiAtomar(pfad, rtfBytes(neuerText), &fehler)) return true;
        zeigeFehler(dateiFehlerText(dateiNichtGeschrieben(pfad), fehler));
        return false;
    };
    // Writing an unchanged text happens only for a new template.
    editor.setzeSpeichern(speichere, /*auchUngeaendert=*/neu);
    // True only when the editor was accepted.
    return editor.exec() == QDialog::Accepted;
}

void TfrmSerienbrief::neueVorlage()
{
    const std::optional<QString> eingabe =
        dialoge().eingabe(_("Neuer Serienbrief"), _("Geben Sie eine Bezeichnung ein"), _("Neuer Serienbrief"), {});
    // Cancelling, or a name istGueltigerBriefName rejects, ends silently; that check sees the
    // untrimmed input, the file name the trimmed one.
    if (!eingabe || !istGueltigerBriefName(*eingabe)) return;
    const QString name = eingabe->trimmed();
    const QString pfad = vorlagenPfad(name + QStringLiteral(".rtf"));
    // A new template never replaces one that is there (in any case).
    if (QFileInfo::exists(pfadOhneGrossKlein(serienbriefOrdner(), name + QStringLiteral(".rtf")))) {
        zeigeInfo(_("Eine Vorlage \"%1\" gibt es schon.").arg(name));
        return;
    }
    // A rejected editor leaves the list unchanged.
    if (!bearbeite(name, QString(), pfad, true)) return;
    ladeBriefVorlagen();
    // MatchFixedString compares without regard to case, like the existence check.
    const QList<QTreeWidgetItem*> neu = m_lstvVorlagen->findItems(name + QStringLiteral(".rtf"), Qt::MatchFixedString);
    if (!neu.isEmpty()) m_lstvVorlagen->setCurrentItem(neu.first());
}

void TfrmSerienbrief::aendereVorlage()
{
    const QString pfad = gewaehlteVorlage();
    if (pfad.isEmpty()) return;
    QString grund;
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Brief, &grund);
    // A read failure shows the reason and opens no editor.
    if (!inhalt) {
        zeigeFehler(grund);
        return;
    }
    // The result is ignored: a changed template keeps its name, so the list needs no reload.
    bearbeite(m_lstvVorlagen->currentItem()->text(0), alsEditorText(*inhalt), pfad, false);
}

void TfrmSerienbrief::oeffneInTextverarbeitung()
{
    const QString pfad = gewaehlteVorlage();
    if (pfad.isEmpty()) {
        zeigeWarnung(_("Wählen Sie zumindest einen Eintrag aus."));
        return;
    }
    // Opens the file in the program the system associates with it.
    if (!oeffneDatei(pfad)) zeigeFehler(_("Kann keine Textverarbeitung starten!"));
}

void TfrmSerienbrief::zeigeVerzeichnis()
{
    // Creating the folder first lets the button work before the first template exists.
    QDir().mkpath(serienbriefOrdner());
    if (!zeigeOrdner(serienbriefOrdner()))
        zeigeInfo(_("Der Ordner konnte nicht geöffnet werden:") + QLatin1Char('\n')
                  + QDir::toNativeSeparators(serienbriefOrdner()));
}

void TfrmSerienbrief::drucke()
{
    // The template is checked before the recipients, each missing choice with its own message.
    const QString vorlage = gewaehlteVorlage();
    if (vorlage.isEmpty()) {
        zeigeInfo(_("Wählen Sie zuerst eine Briefvorlage aus!"));
        return;
    }
    const QList<qint64> ids = empfaengerIds();
    if (ids.isEmpty()) {
        zeigeInfo(_("Wählen Sie zuerst einen oder mehrere Adressen aus!"));
        return;
    }
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 17;
    anfrage.formular = 27;
    // The IDs are copied into the lambda, so the print dialog queries the recipients as they were
    // when Drucken was pressed; the int argument is ignored.
    anfrage.listenAbfrage = [ids](int) { return serienbriefEmpfaengerAbfrage(ids); };
    // The template path travels as shared list data, kept alive by the request.
    auto daten = std::make_shared<TSerienbriefDaten>();
    daten->vorlage = vorlage;
    anfrage.listenDaten = daten;
    zeigeDruckDialog(anfrage, this);
}

void TfrmSerienbrief::resizeEvent(QResizeEvent* ereignis)
{
    // The base class handles the resize first, then the last columns are refitted to the new
    // width.
    TArbeitsfenster::resizeEvent(ereignis);
    passeLetzteSpalteAn(m_lstvQ);
    passeLetzteSpalteAn(m_lstvZ);
}

bool TfrmSerienbrief::taste(QKeyEvent* ereignis)
{
    // Ctrl+A in the focused source list selects every row and makes the first current without
    // changing the selection (NoUpdate); the key is consumed. Any other key, or another focus,
    // returns false and goes on as usual.
    if (ereignis->matches(QKeySequence::SelectAll) && m_lstvQ->hasFocus()) {
        m_lstvQ->selectAll();
        if (m_lstvQ->topLevelItemCount() > 0) m_lstvQ->setCurrentItem(m_lstvQ->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
        return true;
    }
    return false;
}

void registriereSerienbriefe()
{
    // The window is listed under the address module through the guarded pointer;
    // registriereEinstellvertrag follows.
    registriereFenster(TModul::Adressen, frmSerienbrief);
    registriereEinstellvertrag();
}
