// What hangs on the customer shown: the horses and stables with their link
// buttons, the notes, the photo, the tags, the windows of other parts of the
// program opened on the customer, and the contact buttons (address to the
// clipboard, e-mail, web page, skype, map).
#include "ufrmBesitzer.h"

#include "uFotoAblage.h"

#include "TagViewer.h"
#include "besitzerDetailU.h"
#include "besitzerKontaktU.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "pferdVerbindU.h"
#include "uAdressFelder.h"
#include "uAllgemein.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFotoPanel.h"
#include "uGlobal.h"
#include "uKarte.h"
#include "uKontext.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uProzess.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uZwischenablage.h"

#include <QDragEnterEvent>
#include <functional>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Background of the rows of deactivated horses in the horses list.
constexpr TFarbe kVerweisDeaktivFarbe = 0xEEBBBB;  // "bbbbee"

// Narrow N/+/- button with a scaled width; with autoDefault off it does not become the default
// button when it gets focus.
QPushButton* linkKnopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis)
{
    auto* knopf = benannt(new QPushButton(text, eltern), name);
    knopf->setFixedWidth(skaliere(28));
    knopf->setToolTip(hinweis);
    knopf->setAutoDefault(false);
    return knopf;
}

// Yellow notice box that starts hidden and stays so until shown from outside this function.
QLabel* hinweisFeld(QWidget* eltern, const char* name, const QString& text)
{
    auto* hinweis = benannt(new QLabel(text, eltern), name);
    hinweis->setWordWrap(true);
    hinweis->setStyleSheet(QStringLiteral("QLabel { background-color: #ffffe1; border: 1px solid #c0c0c0; padding: 4px; }"));
    hinweis->hide();
    return hinweis;
}

} // namespace

// ---- Pages -------------------------------------------------------------------------

QWidget* TfrmBesitzer::baueSeitePferde()
{
    auto* seite = benannt(new QWidget(this), "tabPferde");
    m_lstvPferde = benannt(new TListenAnsicht(seite), "lstvPferde");
    m_lstvPferde->setToolTip(_("<Doppelklick> für Detailansicht"));
    // The name column prefixes deactivated horses, so "Blitz" with deaktiv = 1 reads "(d) Blitz";
    // the ID and Status columns are given width 0, and the date column formats naechsterbeschlag
    // as a date.
    m_lstvPferde->setzeSpalten({
        {QStringLiteral("Name"), 160, Qt::AlignLeft, QStringLiteral("name"),
         [](const TDBTable& z) {
             return (z.feldAlsInt("deaktiv") == 1 ? QStringLiteral("(d) ") : QString()) + z.feldAlsText("name");
         }},
        {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("pferd_id")},
        {QStringLiteral("Status"), 0, Qt::AlignLeft, QStringLiteral("status")},
        {QStringLiteral("nä.Termin"), 70, Qt::AlignLeft, QStringLiteral("naechsterbeschlag"),
         [](const TDBTable& z) { return z.feldAlsDatum("naechsterbeschlag"); }},
    });
    // pferd_id is the row id, the value the handlers below take from gewaehlteId as the horse.
    m_lstvPferde->modell()->setzeIdFeld(QStringLiteral("pferd_id"));
    // Only two roles are changed: a deactivated row gets the deactivated background, and the text
    // colour follows the status; any other role returns an empty QVariant and keeps the default
    // look.
    m_lstvPferde->modell()->setzeZellRegel([](const TDBTable& z, int, int, int rolle) -> QVariant {
        if (rolle == Qt::BackgroundRole && z.feldAlsInt("deaktiv") == 1) return zuQColor(kVerweisDeaktivFarbe);
        if (rolle == Qt::ForegroundRole) return lesbareSchrift(z.feldAlsText("status"));
        return {};
    });
    merkeSpaltenbreiten(m_lstvPferde);
    m_lblPferde = benannt(new QLabel(seite), "lblPferde");
    m_pnlHinweisPferde = hinweisFeld(seite, "pnlHinweisPferde",
                                     _("Pferde können erst nach dem Speichern des Kunden verknüpft werden "
                                       "(oder über die Schnellerfassung)."));
    auto* btnNeu = linkKnopf(seite, "btnPferdNeu", QStringLiteral("N"), _("Neues Pferd für diesen Kunden"));
    auto* btnPlus = linkKnopf(seite, "btnPferdPlus", QStringLiteral("+"), _("Vorhandenes Pferd verknüpfen"));
    auto* btnMinus = linkKnopf(seite, "btnPferdMinus", QStringLiteral("-"), _("Verknüpfung lösen"));
    // Collected so that aktualisiereVerweisKnoepfe can enable or disable every link button of all
    // pages together.
    m_verweisKnoepfe << btnNeu << btnPlus << btnMinus;
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_lblPferde, 1);
    knoepfe->addWidget(btnNeu);
    knoepfe->addWidget(btnPlus);
    knoepfe->addWidget(btnMinus);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(m_pnlHinweisPferde);
    layout->addWidget(m_lstvPferde, 1);
    layout->addLayout(knoepfe);

    // A new horse for the customer and the choice of an existing one come
    // with the horses window; until it is built they stay disabled.
    connect(btnNeu, &QPushButton::clicked, this, [this] { verknuepfeUeber(kFensterPferde, true); });
    // true asks the other window to start a new record for the customer, false to let the user
    // pick an existing one.
    connect(btnPlus, &QPushButton::clicked, this, [this] { verknuepfeUeber(kFensterPferde, false); });
    connect(btnMinus, &QPushButton::clicked, this, &TfrmBesitzer::btnPferdMinusClick);
    connect(m_lstvPferde, &QAbstractItemView::doubleClicked, this, &TfrmBesitzer::lstvPferdeDblClick);
    m_lstvPferde->installEventFilter(this);
    return seite;
}

QWidget* TfrmBesitzer::baueSeiteStaelle()
{
    auto* seite = benannt(new QWidget(this), "tabStaelle");
    m_lstvStall = benannt(new TListenAnsicht(seite), "lstvStall");
    // The stable name sits in column 1, which btnStallMinusClick reads for its question.
    m_lstvStall->setzeSpalten({{QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("stall_id")},
                               {QStringLiteral("Name"), 140, Qt::AlignLeft, QStringLiteral("name")},
                               {QStringLiteral("Telefon"), 110, Qt::AlignLeft, QStringLiteral("telefon")}});
    m_lstvStall->modell()->setzeIdFeld(QStringLiteral("stall_id"));
    merkeSpaltenbreiten(m_lstvStall);
    m_pnlHinweisStaelle = hinweisFeld(seite, "pnlHinweisStaelle",
                                      _("Ställe können erst nach dem Speichern des Kunden verknüpft werden "
                                        "(oder über die Schnellerfassung)."));
    auto* btnNeu = linkKnopf(seite, "btnStallNeu", QStringLiteral("N"), _("Neuer Stall für diesen Kunden"));
    auto* btnPlus = linkKnopf(seite, "btnStallPlus", QStringLiteral("+"), _("Vorhandenen Stall verknüpfen"));
    auto* btnMinus = linkKnopf(seite, "btnStallMinus", QStringLiteral("-"), _("Verknüpfung lösen"));
    m_verweisKnoepfe << btnNeu << btnPlus << btnMinus;
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnNeu);
    knoepfe->addWidget(btnPlus);
    knoepfe->addWidget(btnMinus);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(m_pnlHinweisStaelle);
    layout->addWidget(m_lstvStall, 1);
    layout->addLayout(knoepfe);
    connect(btnNeu, &QPushButton::clicked, this, [this] { verknuepfeUeber(kFensterStaelle, true); });
    connect(btnPlus, &QPushButton::clicked, this, [this] { verknuepfeUeber(kFensterStaelle, false); });
    connect(btnMinus, &QPushButton::clicked, this, &TfrmBesitzer::btnStallMinusClick);
    connect(m_lstvStall, &QAbstractItemView::doubleClicked, this, &TfrmBesitzer::lstvStallDblClick);
    m_lstvStall->installEventFilter(this);
    return seite;
}

QWidget* TfrmBesitzer::baueSeiteFoto()
{
    auto* seite = benannt(new QWidget(this), "tabFoto");
    m_grpFoto = benannt(new QGroupBox(_("Bild"), seite), "grpFoto");
    // A file dropped on the panel is handed to setzeFoto, the same path as loading and clearing.
    m_pnlFoto = benannt(new TFotoAblage(m_grpFoto, [this](const QString& datei) { setzeFoto(datei); }), "pnlFoto");
    m_imgFoto = benannt(new QLabel(m_pnlFoto), "imgFoto");
    m_imgFoto->setCursor(Qt::PointingHandCursor);
    m_imgFoto->setToolTip(_("<Klick> für vollst. Ansicht"));
    // The filter installed here is how a click on the picture reaches this window.
    m_imgFoto->installEventFilter(this);
    m_lblFotoDrop = benannt(new QLabel(_("Foto (als jpg, bmp etc.) hier fallen lassen"), m_pnlFoto), "lblFotoDrop");
    m_lblFotoDrop->setAlignment(Qt::AlignCenter);
    m_lblFotoDrop->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(m_pnlFoto);
    panelLayout->addWidget(m_lblFotoDrop);
    auto* gruppenLayout = new QVBoxLayout(m_grpFoto);
    gruppenLayout->addWidget(m_pnlFoto);
    auto* btnLaden = benannt(new QPushButton(_("... Laden"), seite), "btnFotoLaden");
    auto* btnKein = benannt(new QPushButton(_("kein Foto"), seite), "btnKeinFoto");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnLaden);
    knoepfe->addWidget(btnKein);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(m_grpFoto, 1);
    layout->addLayout(knoepfe);
    connect(btnLaden, &QPushButton::clicked, this, &TfrmBesitzer::btnFotoLadenClick);
    connect(btnKein, &QPushButton::clicked, this, &TfrmBesitzer::btnKeinFotoClick);
    return seite;
}

QWidget* TfrmBesitzer::baueSeiteNotizen()
{
    auto* seite = benannt(new QWidget(this), "tabNotizen");
    m_grdNotizen = benannt(new QTableWidget(seite), "grdNotizen");
    richteNotizGitterEin(m_grdNotizen);
    // The notes grid uses an 8 point copy of its own font.
    QFont klein = m_grdNotizen->font();
    klein.setPointSize(8);
    m_grdNotizen->setFont(klein);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(m_grdNotizen, 1);
    auto* btnNeu = linkKnopf(seite, "btnNotizNeu", QStringLiteral("N"), _("Neue Notiz anlegen"));
    auto* btnPlus = linkKnopf(seite, "btnNotizAendern", QStringLiteral("+"), _("Vorhandene Notiz ändern"));
    auto* btnMinus = linkKnopf(seite, "btnNotizLoeschen", QStringLiteral("-"), _("Notiz löschen"));
    m_verweisKnoepfe << btnNeu << btnPlus << btnMinus;
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (QPushButton* knopf : {btnNeu, btnPlus, btnMinus}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);
    // Read at each click rather than when the page is built, so it follows the customer shown
    // then; an unsaved customer gives 0.
    const auto notizId = [this] { return istGespeichert() ? nAktBesitzer : 0; };
    connect(btnNeu, &QPushButton::clicked, this, [this, notizId] {
        neueNotizImGitter(m_grdNotizen, QLatin1String(sNotizBesitzer), notizId(), neueNotizTitelBesitzer(*DBase, notizId()));
    });
    const auto bearbeite = [this, notizId] {
        bearbeiteNotizImGitter(m_grdNotizen, QLatin1String(sNotizBesitzer), notizId(), notizTitel("Adresse"));
    };
    connect(btnPlus, &QPushButton::clicked, this, bearbeite);
    // A double-click on a cell edits the note like the + button; the row and column the signal
    // passes are not used.
    connect(m_grdNotizen, &QTableWidget::cellDoubleClicked, this, bearbeite);
    connect(btnMinus, &QPushButton::clicked, this, [this, notizId] {
        loescheNotizImGitter(m_grdNotizen, QLatin1String(sNotizBesitzer), notizId());
    });
    return seite;
}

// ---- Lists of the customer ------------------------------------------------------

bool TfrmBesitzer::istGespeichert() const
{
    // Both are needed, so a new customer that has not yet been stored counts as unsaved.
    return bDatensatzVorhanden != 0 && nAktBesitzer != 0;
}

void TfrmBesitzer::fuellePferde(int id)
{
    const TSqlBedingung pferde = besitzerPferdeSQL(id);
    m_lstvPferde->lade(pferde.sql, pferde.parameter);
    // The caption carries the row count, e.g. "Pferde (3)" for three horses.
    m_lblPferde->setText(_("Pferde") + QStringLiteral(" (%1)").arg(m_lstvPferde->anzahl()));
}

void TfrmBesitzer::fuelleStaelle(int id)
{
    const TSqlBedingung staelle = besitzerStaelleSQL(id);
    m_lstvStall->lade(staelle.sql, staelle.parameter);
}

void TfrmBesitzer::fuelleNotizen(int id)
{
    ::fuelleNotizen(m_grdNotizen, QLatin1String(sNotizBesitzer), id);
    passeNotizGitterAn(m_grdNotizen);
}

namespace {

// The link of a list row to the customer goes after the user said yes.
bool verbindungLoesen(TListenAnsicht* liste, int namensSpalte, const std::function<void(int)>& loesche)
{
    // A negative id means no row is selected; the user is then not asked.
    if (liste->gewaehlteId() < 0) return false;
    const QString name = liste->gewaehlterText(namensSpalte);
    if (dialoge().frage(formatiere(_("Wollen Sie die Verbindung zu < %s > wirklich löschen?"), {name}), QString(),
                        false) == TAntwort::Nein)
        return false;
    // True only when loesche ran without an error, so callers reload their lists only after a real
    // change.
    return fuehreAusMitFehlerMeldung([&] {
        loesche(liste->gewaehlteId());
    });
}

} // namespace

void TfrmBesitzer::btnPferdMinusClick()
{
    if (!istGespeichert() ||
        !verbindungLoesen(m_lstvPferde, 0, [this](int pferdId) { loescheBesitzerVerbindung(*DBase, pferdId, nAktBesitzer); }))
        return;
    // After a horse link is removed, both the horses and the stables lists are loaded again.
    fuellePferde(nAktBesitzer);
    fuelleStaelle(nAktBesitzer);
}

void TfrmBesitzer::btnStallMinusClick()
{
    if (!istGespeichert() ||
        !verbindungLoesen(m_lstvStall, 1, [this](int stallId) { loescheStallVerbindung(*DBase, nAktBesitzer, stallId); }))
        return;
    fuelleStaelle(nAktBesitzer);
}

// The horses window lists the customer's horses and shows the one clicked;
// it takes the horse as its current record itself, once it shows it.
void TfrmBesitzer::lstvPferdeDblClick()
{
    const int pferd = m_lstvPferde->gewaehlteId();
    // Needs a selected horse and a customer with a positive id.
    if (pferd < 0 || nAktBesitzer <= 0) return;
    // When the window cannot be opened, nothing happens.
    if (TDatensatzFenster* fenster = oeffneDatensatzFenster(kFensterPferde))
        fenster->zeigeIdUnter(pferd, nAktBesitzer);
}

void TfrmBesitzer::lstvStallDblClick()
{
    const int stall = m_lstvStall->gewaehlteId();
    if (stall < 0 || nAktBesitzer <= 0) return;
    // Opens the stables window on the selected stable.
    zeigeDatensatzIn(kFensterStaelle, stall);
}

void TfrmBesitzer::oeffneVerweis(const QString& titel)
{
    // Without a positive customer id there is no context to pass on.
    if (nAktBesitzer <= 0) return;
    // The window shows this customer's records when it offers that.
    zeigeKontextIn(titel, TKontext{TKontextArt::Kunden, nAktBesitzer}.text());
}

// The horses and stables windows belong to another subsystem: they open
// through the main window's registry and are asked to start a record for the
// customer or to let the user choose one; the link they make is reported
// back here.
void TfrmBesitzer::verknuepfeUeber(const char* fensterTitel, bool neu)
{
    if (!istGespeichert()) return;
    TDatensatzFenster* fenster = oeffneDatensatzFenster(fensterTitel);
    if (!fenster) return;
    TBesitzerVerknuepfung verknuepfung;
    verknuepfung.besitzerId = nAktBesitzer;
    // The name is taken from the edit fields as they stand, as "Name, Vorname" from the trimmed
    // texts.
    verknuepfung.besitzerName = nameKommaVorname(m_editName->text().trimmed(), m_editVorname->text().trimmed());
    verknuepfung.neu = neu;
    // The callback keeps a guarded pointer and the customer id of this moment: if this window is
    // gone it does nothing, and the id lets verbindungGemacht tell whether the same customer is
    // still shown.
    verknuepfung.verbunden = [kunden = QPointer<TfrmBesitzer>(this), besitzer = nAktBesitzer](int) {
        if (kunden) kunden->verbindungGemacht(besitzer);
    };
    fenster->verknuepfeMitBesitzer(verknuepfung);
}

void TfrmBesitzer::verbindungGemacht(int besitzerId)
{
    // Reloads only for the customer the link was started for: begun on 12 and reported after the
    // user moved to 15, nothing is loaded.
    if (besitzerId != nAktBesitzer || !istGespeichert()) return;
    fuellePferde(besitzerId);
    fuelleStaelle(besitzerId);
}

void TfrmBesitzer::aktualisiereVerweisKnoepfe()
{
    for (QPushButton* knopf : std::as_const(m_verweisKnoepfe)) {
        // A window still to come says so when asked for.
        knopf->setEnabled(istGespeichert());
    }
    // The button is shown only when the command exists and a contract template is found, and it
    // can be pressed only for a stored customer.
    m_btnEinstellvertrag->setVisible(istBefehlVerfuegbar(QStringLiteral("Einstellvertrag"))
                                     && gibtEinstellvertragVorlage(sDatenPfad, sProgPfad));
    m_btnEinstellvertrag->setEnabled(istGespeichert());
}

void TfrmBesitzer::btnEinstellvertragClick()
{
    // The contract is filled from the stored record, so what was typed is
    // saved first, or dropped from the fields too.
    if (!istGespeichert() || !klaereAenderungenFuerBefehl()) return;
    // The customer id goes to the command as text.
    fuehreBefehlAus(QStringLiteral("Einstellvertrag"), QString::number(nAktBesitzer));
}

// ---- Tags and photo ---------------------------------------------------------------

void TfrmBesitzer::btnTagClick()
{
    if (!istGespeichert()) return;
    const auto tag = dialoge().eingabe(_("Neuer Tag"), _("Schlagwort", "Tag"), QString(), {});
    // An empty optional means the input was cancelled; a tag of blanks only is ignored as well.
    if (!tag || tag->trimmed().isEmpty()) return;
    QString tags;
    // The call returns the customer's whole tag text, which replaces what the viewer shows; on an
    // error the viewer keeps its old text.
    if (fuehreAusMitFehlerMeldung([&] { tags = fuegeBesitzerTagHinzu(*DBase, nAktBesitzer, *tag); }))
        m_tagViewer->SetText(tags);
}

void TfrmBesitzer::zeigeFoto(const QString& datei)
{
    // An empty file name shows the no-picture state instead of loading a file.
    if (datei.isEmpty())
        keinBild(false, m_imgFoto, m_grpFoto, m_pnlFoto, m_lblFotoDrop);
    else
        ladeBild(datei, m_imgFoto, m_grpFoto, m_pnlFoto, m_lblFotoDrop);
}

void TfrmBesitzer::setzeFoto(const QString& datei)
{
    // ladeNeuesBild returns an error text, which nimmFoto treats as success when it is empty.
    nimmFoto(datei, ladeNeuesBild(datei, m_imgFoto, m_grpFoto, m_pnlFoto, m_lblFotoDrop));
}

void TfrmBesitzer::nimmFoto(const QString& datei, const QString& fehler)
{
    // On an error the picture that was shown before, kept in m_foto, is put back.
    if (!fehler.isEmpty()) {
        zeigeInfo(fehler);
        zeigeFoto(m_foto);
        return;
    }
    // m_foto is updated before the database call, so it holds the new file even if storing it
    // fails.
    m_foto = datei;
    if (!istGespeichert()) return;  // a new customer takes the picture with its insert
    fuehreAusMitFehlerMeldung([&] { setzeBesitzerFoto(*DBase, nAktBesitzer, datei); });
}

void TfrmBesitzer::btnFotoLadenClick()
{
    QString datei;
    // waehleBild leaves datei empty when no file was chosen, and then nothing changes.
    const QString fehler = waehleBild(m_imgFoto, m_grpFoto, m_lblFotoDrop, datei, m_pnlFoto);
    if (!datei.isEmpty()) nimmFoto(datei, fehler);
}

void TfrmBesitzer::btnKeinFotoClick()
{
    // Clearing takes the same path as a dropped file, with an empty file name.
    setzeFoto(QString());
}

// ---- Contacts ------------------------------------------------------------------------

void TfrmBesitzer::btnAdresseClick()
{
    // Needs a customer with a positive id and a selected row in the customer list.
    if (nAktBesitzer <= 0 || m_lstvBesitzer->gewaehlteZeile() < 0) return;
    const QString adresse = holeAdressText(*DBase, nAktBesitzer);
    kopiereInZwischenablage(adresse);
    // The address is shown with two line breaks before the note that it is on the clipboard.
    zeigeInfo(adresse + QStringLiteral("\r\r") + _("(s. Zwischenablage)"));
}

void TfrmBesitzer::btnWWWClick()
{
    // The field is read through its text property, whatever kind of widget m_felder holds under
    // "url".
    const QString adresse = m_felder.value(QStringLiteral("url"))->property("text").toString().trimmed();
    if (adresse.isEmpty()) {
        zeigeInfo(_("Keine Web-Adresse angegeben"));
        return;
    }
    const QUrl link = webLink(adresse);
    // An address that gives no valid link is reported together with the text that was typed.
    if (!link.isValid()) {
        zeigeInfo(_("Keine gültige Web-Adresse:") + QLatin1Char(' ') + adresse);
        return;
    }
    zeigeWebseite(link);
}

void TfrmBesitzer::btnSkypeClick()
{
    const QUrl link = skypeLink(m_felder.value(QStringLiteral("Telefon"))->property("text").toString());
    // A phone number that gives no valid link is ignored without a message.
    if (link.isValid()) oeffneLink(link);
}

void TfrmBesitzer::btnKarteClick()
{
    // The map gets the city from the combo and the street from its field, as typed.
    zeigeKarte(m_cmbOrt->currentText(), m_felder.value(QStringLiteral("Strasse"))->property("text").toString());
}
