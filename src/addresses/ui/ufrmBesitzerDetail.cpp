// The customer window's detail: its fields, filling them from a customer,
// a new customer, the save, deactivation, the recycle bin and the small
// helpers of the fields (postcode and bank lookups, IBAN, dates).
#include "ufrmBesitzer.h"

#include "uAlleSprachen.h"
#include "uDB.h"
#include "VL_Menu.h"
#include "besitzerU.h"
#include "plzBlzU.h"
#include "TagViewer.h"
#include "uAdressFelder.h"
#include "uBankFelder.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uDatenMelder.h"
#include "uDialogDienst.h"
#include "uFeldAbgleich.h"
#include "uFeldHelfer.h"
#include "uFehlerMeldung.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uNachschlageMelder.h"
#include "uHtmlText.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uUhr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Combos whose chosen entry is stored as its id, not its text.
const char* const kMitId = "mitId";

// Builds the small buttons beside the fields. The width is the text's width plus 16 pixels, but at
// least 26: a one-letter label about 8 pixels wide gives qMax(24, 26) = 26. The button is not
// auto-default, so Enter in a field of the detail does not press it. It takes no focus, so the tab
// order moves from field to field over the buttons.
QPushButton* kleinerKnopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* knopf = benannt(new QPushButton(text, eltern), name);
    // Text width plus 16 of padding, and never narrower than 26 pixels, so one-letter buttons such
    // as "A", "S" and "@" stay square enough to hit.
    knopf->setFixedWidth(qMax(knopf->fontMetrics().horizontalAdvance(text) + 16, 26));
    knopf->setAutoDefault(false);
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

// Lays widgets out side by side with no margins, so a row lines up with the single fields of the
// form. Buttons, labels and widgets whose maximum width is below 1000 (such as the postcode edit,
// capped at seven digits) get stretch 0. All other edits and combos get stretch 1 and share what
// is left.
QHBoxLayout* reihe(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w, qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w) || w->maximumWidth() < 1000 ? 0 : 1);
    return layout;
}

// Selects the entry whose data equals id and returns its index. Id 0, or an id that no entry
// carries, gives index -1: the combo then shows no entry, and liesFelder reads it back as "0".
int comboIdSetzen(QComboBox* combo, int id)
{
    const int index = id != 0 ? combo->findData(id) : -1;
    combo->setCurrentIndex(index);
    return index;
}

} // namespace

// ---- Construction --------------------------------------------------------------

QLineEdit* TfrmBesitzer::feld(const char* name, const char* spalte)
{
    // Each line edit made here is registered under its column, so liesFelder and zeigeFelder read
    // and write it with no code of its own.
    auto* edit = benannt(new QLineEdit(this), name);
    bindeFeld(edit, spalte);
    return edit;
}

// QMap::insert replaces an earlier widget of the same column, so each column is bound to one
// widget. liesFelder and zeigeFelder walk this map in column-name order.
void TfrmBesitzer::bindeFeld(QWidget* widget, const char* spalte)
{
    m_felder.insert(QLatin1String(spalte), widget);
}

// Builds the address column on the left and the pages on the right. The address fields are built
// before the tab widget, so they come first in the tab order.
QWidget* TfrmBesitzer::baueDetailTeil()
{
    auto* teil = benannt(new QWidget(this), "pnlDetail");
    // The address fields come first in the tab order, before the pages: the
    // detail opens in the same field whichever page is showing.
    QWidget* adresse = baueAdressFelder();
    m_pcBesitzer = benannt(new QTabWidget(teil), "pcBesitzer");
    m_pcBesitzer->addTab(baueSeitePferde(), _("Pferde"));
    // The dates, company and second contact are taller than the window at
    // the main window's first size: that page scrolls.
    auto* info = benannt(new QScrollArea(m_pcBesitzer), "sbInfo");
    info->setWidget(baueSeiteInfo());
    info->setWidgetResizable(true);
    info->setFrameShape(QFrame::NoFrame);
    m_pcBesitzer->addTab(info, _("Tel./Info"));
    m_pcBesitzer->addTab(baueSeiteFoto(), _("Foto"));
    m_pcBesitzer->addTab(baueSeiteStaelle(), _("Ställe"));
    // The riding-lesson page is added but hidden. Its fields are still bound, so their columns are
    // read and saved with every customer.
    const int reitstunden = m_pcBesitzer->addTab(baueSeiteReitstunden(), _("ReitStd."));
    m_pcBesitzer->setTabVisible(reitstunden, false);
    m_pcBesitzer->addTab(baueSeiteBank(), _("Bank"));
    m_pcBesitzer->addTab(baueSeiteRechnung(), _("Rechnung"));
    m_pcBesitzer->addTab(baueSeiteNotizen(), _("Notizen"));
    // The detail opens on the first page, "Pferde".
    m_pcBesitzer->setCurrentIndex(0);

    // The address column keeps its own width (stretch 0), and the pages take all the width the
    // window gains.
    auto* layout = new QHBoxLayout(teil);
    layout->addWidget(adresse, 0);
    layout->addWidget(m_pcBesitzer, 1);
    return teil;
}

QWidget* TfrmBesitzer::baueAdressFelder()
{
    auto* gruppe = benannt(new QWidget(this), "pnlAdresse");
    // The minimum width is scaled by skaliere, so the address column keeps room for the name pair
    // and the postcode row.
    gruppe->setMinimumWidth(skaliere(340));
    m_cmbStatus = benannt(new THtmlComboBox(gruppe), "cmbStatus");
    // With this property liesFelder stores the chosen entry's id for the status, not its text.
    m_cmbStatus->setProperty(kMitId, true);
    bindeFeld(m_cmbStatus, "nStatus");
    // A stored customer opens in his number; the salutation is the first
    // field of a new one only (neuerBesitzer).
    auto* editKundenNr = feld("editKundenNr", "KundenNr");
    m_cmbAnrede = benannt(new QComboBox(gruppe), "cmbAnrede");
    m_cmbAnrede->setEditable(true);
    bindeFeld(m_cmbAnrede, "Anrede");
    m_chkDuzen = benannt(new QCheckBox(_("\"Sie\""), gruppe), "chkDuzen");
    bindeFeld(m_chkDuzen, "duzen");
    m_editName = feld("editName", "Name");
    m_editVorname = feld("editVorname", "Vorname");
    m_editLand = feld("editLand", "Land");
    m_editPLZ = feld("editPLZ", "PLZ");
    // About seven digits wide. The maximum width also falls below 1000, so reihe gives the
    // postcode stretch 0 and the town combo takes the rest of the row.
    m_editPLZ->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    m_cmbOrt = benannt(new QComboBox(gruppe), "cmbOrt");
    m_cmbOrt->setEditable(true);
    bindeFeld(m_cmbOrt, "Ort");
    m_lblName = benannt(new QLabel(_("Name / Vorname"), gruppe), "lblName");
    m_lblLand = benannt(new QLabel(_("Land"), gruppe), "lblLand");
    m_lblLandHinweis = benannt(new QLabel(_("oder Bundesland, Kreis..."), gruppe), "lblLandHinweis");
    m_lblLandHinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* lblPLZAuto = benannt(new QLabel(autoText(PLZAuto), gruppe), "lblPLZAuto");
    lblPLZAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* btnAdresse = kleinerKnopf(gruppe, "btnAdresse", QStringLiteral("A"));
    btnAdresse->setToolTip(_("Adresse in die Zwischenablage"));
    auto* btnSkype = kleinerKnopf(gruppe, "btnSkype", QStringLiteral("S"));
    auto* btnEmail = kleinerKnopf(gruppe, "btnEmail", QStringLiteral("@"));
    auto* btnKarte = kleinerKnopf(gruppe, "btnKarte", _("Karte"));
    auto* editEmail = feld("editEmail", "email");
    auto* editTelefon = feld("editTelefon", "Telefon");
    m_tagViewer = benannt(new TTagViewer(gruppe), "tagViewer");
    m_tagViewer->setMinimumHeight(skaliere(40));
    auto* btnTag = kleinerKnopf(gruppe, "btnTag", QStringLiteral("+"));
    // The tag button joins m_verweisKnoepfe, the buttons that need a saved customer;
    // aktualisiereVerweisKnoepfe enables and disables them together.
    m_verweisKnoepfe << btnTag;

    m_grpAnhaenger = benannt(new QGroupBox(_("Anhänger"), gruppe), "grpAnhaenger");
    auto* anhaenger = new QFormLayout(m_grpAnhaenger);
    anhaenger->addRow(_("Kfz-Kennz"), feld("editKfzKennzeichen", "kfzkennzeichen"));
    anhaenger->addRow(_("Standort"), feld("editKfzStandort", "kfzstandort"));
    // The trailer group is bound like any other fields but starts hidden. Its two columns are
    // still read and saved.
    m_grpAnhaenger->hide();

    auto* formular = new QFormLayout;
    formular->addRow(_("Status"), m_cmbStatus);
    formular->addRow(_("Kunden-Nr."), editKundenNr);
    formular->addRow(_("Anrede"), reihe({m_cmbAnrede, m_chkDuzen}));
    formular->addRow(m_lblName, reihe({m_editName, m_editVorname}));
    formular->addRow(_("Zusatz"), feld("editZusatz", "Zusatz"));
    formular->addRow(_("Straße"), feld("editStrasse", "Strasse"));
    formular->addRow(m_lblLand, reihe({m_editLand, m_lblLandHinweis}));
    formular->addRow(_("PLZ / Ort"), reihe({m_editPLZ, m_cmbOrt, lblPLZAuto, btnAdresse}));
    formular->addRow(_("Tel. tagsüber"), reihe({editTelefon, btnSkype}));
    formular->addRow(_("Tel. privat"), feld("editTelefonPrivat", "TelefonPrivat"));
    formular->addRow(_("Tel. mobil"), feld("editTelefonHandy", "TelefonHandy"));
    formular->addRow(_("e-Mail"), reihe({editEmail, btnEmail}));
    formular->addRow(QString(), reihe({btnKarte}));
    formular->addRow(_("Tags"), reihe({m_tagViewer, btnTag}));
    auto* layout = new QVBoxLayout(gruppe);
    layout->addLayout(formular);
    layout->addWidget(m_grpAnhaenger);
    layout->addStretch(1);

    // Each keystroke in the name updates the required-field mark on the name label.
    connect(m_editName, &QLineEdit::textChanged, this, &TfrmBesitzer::editNameChange);
    // Leaving the name or the first name runs the duplicate check in editNameExit. The flag tells
    // which of the two fields was left.
    connect(m_editName, &QLineEdit::editingFinished, this, [this] { editNameExit(false); });
    connect(m_editVorname, &QLineEdit::editingFinished, this, [this] { editNameExit(true); });
    vervollstaendigeGetippteAnrede(m_cmbAnrede);
    connect(m_editPLZ, &QLineEdit::editingFinished, this, &TfrmBesitzer::editPLZExit);
    // The town combo is editable, so its line edit's editingFinished marks leaving the town field.
    connect(m_cmbOrt->lineEdit(), &QLineEdit::editingFinished, this, &TfrmBesitzer::cmbOrtExit);
    // The check box's own text shows the form of address it stands for: checked reads "Du",
    // unchecked "Sie".
    connect(m_chkDuzen, &QCheckBox::toggled, this,
            [this](bool an) { m_chkDuzen->setText(an ? _("\"Du\"") : _("\"Sie\"")); });
    connect(btnAdresse, &QPushButton::clicked, this, &TfrmBesitzer::btnAdresseClick);
    connect(btnSkype, &QPushButton::clicked, this, &TfrmBesitzer::btnSkypeClick);
    // The lambda captures the edit itself, so the button checks the address as currently typed,
    // saved or not.
    connect(btnEmail, &QPushButton::clicked, this, [editEmail] { pruefeEMail(editEmail->text(), {}, {}); });
    connect(btnKarte, &QPushButton::clicked, this, &TfrmBesitzer::btnKarteClick);
    connect(btnTag, &QPushButton::clicked, this, &TfrmBesitzer::btnTagClick);
    // When the country code is "ch" (any case), the hint is hidden and the label reads "Land /
    // Kanton".
    if (landKuerzel().compare(QLatin1String("ch"), Qt::CaseInsensitive) == 0) {
        m_lblLandHinweis->hide();
        m_lblLand->setText(_("Land") + QStringLiteral(" / ") + _("Kanton"));
    }
    return gruppe;
}

QWidget* TfrmBesitzer::baueSeiteInfo()
{
    auto* seite = benannt(new QWidget(this), "tabInfo");
    // Builds one date row: a bound line edit plus a "..." button that opens waehleDatumInsFeld for
    // that edit. It returns the row layout, ready for addRow.
    const auto datumsFeld = [this, seite](const char* name, const char* knopfName, const char* spalte) {
        QLineEdit* edit = feld(name, spalte);
        auto* knopf = kleinerKnopf(seite, knopfName, QStringLiteral("..."));
        connect(knopf, &QPushButton::clicked, this, [this, edit] { waehleDatumInsFeld(edit, this); });
        return reihe({edit, knopf});
    };
    auto* cmbUnternehmen = benannt(new QComboBox(seite), "cmbUnternehmen");
    cmbUnternehmen->setEditable(true);
    bindeFeld(cmbUnternehmen, "unternehmen");
    auto* cmbPosition = benannt(new QComboBox(seite), "cmbPosition");
    cmbPosition->setEditable(true);
    bindeFeld(cmbPosition, "position");
    auto* editUrl = feld("editUrl", "url");
    auto* btnWWW = kleinerKnopf(seite, "btnWWW", QStringLiteral("www"));
    auto* editEmail2 = feld("editEmail2", "email2");
    auto* btnEmail2 = kleinerKnopf(seite, "btnEmail2", QStringLiteral("@"));
    m_memoAdresse2 = benannt(new QPlainTextEdit(seite), "memoAdresse2");
    m_memoAdresse2->setMaximumHeight(skaliere(70));
    setzeTag(m_memoAdresse2, nTagBehaeltEnter);
    bindeFeld(m_memoAdresse2, "adresse2");
    m_memoBemerkung = benannt(new QPlainTextEdit(seite), "memoBemerkung");
    bindeFeld(m_memoBemerkung, "Bemerkung");
    // The remark memo is hidden yet bound, so its column is still loaded and written back
    // unchanged.
    m_memoBemerkung->hide();
    // Shown while the data folder holds a contract template (aktualisiereVerweisKnoepfe).
    m_btnEinstellvertrag = benannt(new QPushButton(_("Einstellvertrag >>"), seite), "btnEinstellvertrag");
    m_btnEinstellvertrag->hide();

    auto* formular = new QFormLayout;
    formular->addRow(_("Kunde", "aufgenommen am"), datumsFeld("editAufgenommenAm", "btnAufgenommenAm", "aufgenommenam"));
    formular->addRow(_("gekündigt am"), datumsFeld("editKuendigungAm", "btnKuendigungAm", "kuendigungam"));
    formular->addRow(_("Kündigungsgrund"), feld("editKuendigungsgrund", "kuendigungsgrund"));
    formular->addRow(_("Geburtstag"), datumsFeld("editGeburtstag", "btnGeburtstag", "geburtstag"));
    formular->addRow(_("Unternehmen"), cmbUnternehmen);
    formular->addRow(_("Pos.i.Unternehmen"), cmbPosition);
    formular->addRow(_("FAX"), feld("editFax", "FAX"));
    formular->addRow(_("Internet"), reihe({editUrl, btnWWW}));
    auto* zweite = benannt(new QGroupBox(QStringLiteral("2"), seite), "grpZweite");
    auto* zweiteFormular = new QFormLayout(zweite);
    zweiteFormular->addRow(_("e-Mail"), reihe({editEmail2, btnEmail2}));
    zweiteFormular->addRow(_("Telefon"), feld("editTelefon2", "telefon2"));
    zweiteFormular->addRow(_("Tel. mobil"), feld("editTelefonMobil2", "telefonmobil2"));
    zweiteFormular->addRow(_("Adresse"), m_memoAdresse2);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(formular);
    layout->addWidget(zweite);
    layout->addWidget(m_btnEinstellvertrag, 0, Qt::AlignLeft);
    layout->addStretch(1);

    connect(btnWWW, &QPushButton::clicked, this, &TfrmBesitzer::btnWWWClick);
    connect(m_btnEinstellvertrag, &QPushButton::clicked, this, &TfrmBesitzer::btnEinstellvertragClick);
    connect(btnEmail2, &QPushButton::clicked, this, [editEmail2] { pruefeEMail(editEmail2->text(), {}, {}); });
    return seite;
}

// Its chkAccount is not bound in m_felder. zeigeFelder checks it whenever the "account" column
// holds text, and only the account edit itself is saved.
QWidget* TfrmBesitzer::baueSeiteReitstunden()
{
    auto* seite = benannt(new QWidget(this), "tabReitstunden");
    m_chkAccount = benannt(new QCheckBox(_("Account Web/Mobil"), seite), "chkAccount");
    m_editAccount = feld("editAccount", "account");
    auto* formular = new QFormLayout(seite);
    formular->addRow(m_chkAccount, m_editAccount);
    formular->addRow(_("aktuelle Einheiten"), feld("editRstEinh", "rst_fEinh"));
    formular->addRow(_("Intervall"), feld("editRstIntervall", "rst_Intervall"));
    formular->addRow(_("Erhöhung"), feld("editRstHinzu", "rst_fHinzu"));
    // clicked fires on user clicks only, not on setChecked, so loading a record never proposes an
    // account name.
    connect(m_chkAccount, &QCheckBox::clicked, this, &TfrmBesitzer::chkAccountClick);
    return seite;
}

// One loop builds both bank connections. The first uses the plain column names and the second the
// names ending in "2". The widgets' object names carry the same suffix, except the IBAN buttons,
// which are numbered 1 and 2.
QWidget* TfrmBesitzer::baueSeiteBank()
{
    auto* seite = benannt(new QWidget(this), "tabBank");
    auto* layout = new QVBoxLayout(seite);
    // Columns of one connection, in the order bank, account, BLZ, BIC, IBAN. The edit calls below
    // index this order.
    static const char* const spalten[2][5] = {{"bank", "KontoNr", "BLZ", "bic_swift", "iban"},
                                              {"bank2", "KontoNr2", "BLZ2", "bic_swift2", "iban2"}};
    for (int v = 0; v < 2; ++v) {
        const QString n = v == 0 ? QString() : QStringLiteral("2");
        auto* gruppe = new QGroupBox(_("Bankverb.") + QStringLiteral(" %1").arg(v + 1), seite);
        gruppe->setObjectName(QStringLiteral("grpBank%1").arg(v + 1));
        const auto edit = [&](const char* name, const char* spalte) {
            auto* e = new QLineEdit(gruppe);
            e->setObjectName(QLatin1String(name) + n);
            bindeFeld(e, spalte);
            return e;
        };
        m_editBank[v] = edit("editBank", spalten[v][0]);
        m_editKonto[v] = edit("editKontoNr", spalten[v][1]);
        m_editBLZ[v] = edit("editBLZ", spalten[v][2]);
        m_editBIC[v] = edit("editBIC", spalten[v][3]);
        m_editIBAN[v] = edit("editIBAN", spalten[v][4]);
        auto* lblAuto = new QLabel(autoText(BLZAuto), gruppe);
        lblAuto->setObjectName(QStringLiteral("lblBLZAuto") + n);
        lblAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
        auto* btnIBAN = new QPushButton(_("< BIC / IBAN"), gruppe);
        btnIBAN->setObjectName(QStringLiteral("btnIBAN%1").arg(v + 1));
        btnIBAN->setAutoDefault(false);
        m_shpIBAN[v] = new QFrame(gruppe);
        m_shpIBAN[v]->setObjectName(v == 0 ? QStringLiteral("shpIBAN") : QStringLiteral("shpIBAN2"));
        m_shpIBAN[v]->setFixedSize(skaliere(14), skaliere(14));
        m_shpIBAN[v]->setFrameShape(QFrame::Box);

        auto* formular = new QFormLayout(gruppe);
        formular->addRow(_("Bank"), m_editBank[v]);
        formular->addRow(_("Konto-Nr."), m_editKonto[v]);
        formular->addRow(_("BLZ"), reihe({m_editBLZ[v], lblAuto}));
        formular->addRow(_("BIC / SWIFT"), reihe({m_editBIC[v], btnIBAN}));
        formular->addRow(_("IBAN"), reihe({m_editIBAN[v], m_shpIBAN[v]}));
        layout->addWidget(gruppe);

        // Each connection gets a TBankFelder owned by the window. It ties the BLZ, bank, BIC,
        // account and IBAN edits and the IBAN marker to the lookup sucheBankNameUndBIC, and its
        // flag is true when BLZAuto is 1. zeigeFelder calls its geladen() after every fill.
        m_bank[v] = new TBankFelder({m_editBLZ[v], m_editBank[v], m_editBIC[v], m_editKonto[v], m_editIBAN[v], m_shpIBAN[v]},
                                    sucheBankNameUndBIC, BLZAuto == 1, this);
        // The "< BIC / IBAN" button hands its work to that connection's helper.
        connect(btnIBAN, &QPushButton::clicked, m_bank[v], &TBankFelder::bicUndIban);
    }
    layout->addStretch(1);
    return seite;
}

QWidget* TfrmBesitzer::baueSeiteRechnung()
{
    auto* seite = benannt(new QWidget(this), "tabRechnung");
    m_cmbPreisstufe = benannt(new QComboBox(seite), "cmbPreisstufe");
    m_cmbPreisstufe->setProperty(kMitId, true);
    bindeFeld(m_cmbPreisstufe, "preisstufe");
    m_cmbZahlungsart = benannt(new QComboBox(seite), "cmbZahlungsart");
    m_cmbZahlungsart->setProperty(kMitId, true);
    bindeFeld(m_cmbZahlungsart, "zahlungsweise");
    m_cmbMitarbeiter = benannt(new QComboBox(seite), "cmbMitarbeiter");
    m_cmbMitarbeiter->setProperty(kMitId, true);
    bindeFeld(m_cmbMitarbeiter, "mitarbeiterID");
    m_editDebitorNr = feld("editDebitorNr", "DebitorNr");
    // The label beside the debitor number says whether numbers are assigned automatically
    // (AutoDebitor 1) or not.
    auto* lblDebitorAuto = benannt(new QLabel(AutoDebitor == 1 ? _("(auto)") : _("auto aus"), seite), "lblDebitorAuto");
    lblDebitorAuto->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* formular = new QFormLayout(seite);
    formular->addRow(_("Preisstufe"), m_cmbPreisstufe);
    formular->addRow(_("Zahlungsart"), m_cmbZahlungsart);
    formular->addRow(_("Mitarbeiter"), m_cmbMitarbeiter);
    formular->addRow(_("Debitor-Nr"), reihe({m_editDebitorNr, lblDebitorAuto}));
    formular->addRow(_("USt-ID-Nr."), feld("editUstId", "ust_id"));
    formular->addRow(_("USt-Satz 1 [%]"), feld("editUst1", "ust1"));
    formular->addRow(_("USt-Satz 2 [%]"), feld("editUst2", "ust2"));
    return seite;
}

void TfrmBesitzer::folgeEinstellungen()
{
    // The lookup lists follow the lookup-lists dialog while the window is open.
    folgeNachschlage(m_cmbAnrede, {QStringLiteral("zanrede")}, [this] { fuelleAnreden(m_cmbAnrede); });
    // Both status combos list the person types, each filled on its own: the detail's combo here,
    // the list filter's below. A change to the types refills both.
    folgeNachschlage(m_cmbStatus, {QStringLiteral("zpersonentypen")},
                     [this] { fuelleFarbCombo(m_cmbStatus, nullptr, QStringLiteral("zpersonentypen")); });
    folgeNachschlage(m_cmbStatus1, {QStringLiteral("zpersonentypen")},
                     [this] { fuelleFarbCombo(nullptr, m_cmbStatus1, QStringLiteral("zpersonentypen")); });
    folgeNachschlage(m_cmbZahlungsart, {QStringLiteral("zzahlungsart")}, [this] {
        const TSqlBedingung zahlungsarten = zahlungsartenSQL();
        fuelleComboAusSQL(m_cmbZahlungsart, zahlungsarten.sql, QStringLiteral("nid"), QStringLiteral("text"), QString(),
                          zahlungsarten.parameter);
    });
    // Records changed elsewhere (a journal replayed, another window, a
    // booking, the planner) show at once.
    folgeDaten(this, {QStringLiteral("besitzer")}, [this] { zeigeGespeichertenStand(); });
    // The horse list refreshes on changes to horses, links or appointments, but only while a
    // stored customer is loaded. An empty m_geladen means nothing was loaded.
    folgeDaten(this, {QStringLiteral("pferd"), QStringLiteral("verbind"), QStringLiteral("termine")}, [this] {
        if (bDatensatzVorhanden != 0 && nAktBesitzer > 0 && !m_geladen.isEmpty()) fuellePferde(nAktBesitzer);
    });
    // Orders changed elsewhere change the open-item count, which the side menu shows. The count is
    // taken again and the menu redrawn, under the same stored-customer condition.
    folgeDaten(this, {QStringLiteral("auftrag")}, [this] {
        if (bDatensatzVorhanden == 0 || nAktBesitzer <= 0 || m_geladen.isEmpty()) return;
        m_offenePosten = zaehleOffenePosten(*DBase, nAktBesitzer);
        aktualisiereSeitenMenue();
    });
}

// Called when the besitzer table changes elsewhere. It reloads the list and keeps the current row
// selected, then brings the detail up to the stored record while keeping the user's unsaved edits.
void TfrmBesitzer::zeigeGespeichertenStand()
{
    // Skipped while the detail is being filled, so a change notice cannot fill the fields in the
    // middle of a load.
    if (nDetailLaden != 0) return;
    const int id = nAktBesitzer;
    m_lstvBesitzer->ladeNeu();
    if (id > 0) m_lstvBesitzer->waehleId(id);
    // Stops after the list refresh when no stored customer is loaded: a new, unsaved customer has
    // no stored record to compare with.
    if (bDatensatzVorhanden == 0 || id <= 0 || m_geladen.isEmpty()) return;
    const auto gespeichert = ladeBesitzerDetail(*DBase, id);
    // Stops when the record can no longer be read, or when nothing changed since it was last
    // loaded.
    if (!gespeichert || *gespeichert == m_geladen) return;
    // The user's own changes stay on top of the stored record.
    const TBesitzerFelder eigene = mitEigenenAenderungen(m_angezeigt, liesFelder(), *gespeichert);
    // Order matters here. zeigeGespeichert first makes the new stored record the baseline
    // (m_geladen, m_angezeigt), and only then are the merged values shown. Done the other way
    // round, the user's edits would become part of the baseline and count as unchanged.
    zeigeGespeichert(*gespeichert);
    // zeigeGespeichert has reset nDetailLaden to 0, so it is raised again. Handlers such as
    // editNameExit then ignore the programmatic fill.
    nDetailLaden = 1;
    zeigeFelder(eigene);
    m_profil = hatBesitzerProfil(*gespeichert);
    m_tagViewer->SetText(gespeichert->value(QStringLiteral("Tags")));
    nDetailLaden = 0;
    if (nAnsicht == 0) aktualisiereSeitenMenue();
}

// Sets a stored record as both what is shown and the baseline for telling user changes. It resets
// nDetailLaden to 0 on return, even when it was 1 before.
void TfrmBesitzer::zeigeGespeichert(const TBesitzerFelder& gespeichert)
{
    nDetailLaden = 1;
    m_deaktiv = istBesitzerDeaktiv(gespeichert);
    zeigeFelder(gespeichert);
    m_geladen = gespeichert;
    // The baseline is read back from the controls rather than copied from the record. It holds
    // values as the controls give them: an id that no combo entry carries reads "0", and check
    // boxes read "1" or "0". A later liesFelder therefore differs from it only where the user
    // changed something.
    m_angezeigt = liesFelder();
    nDetailLaden = 0;
}

void TfrmBesitzer::fuelleDetailCombos()
{
    fuelleAnreden(m_cmbAnrede);
    fuelleFarbCombo(m_cmbStatus, nullptr, QStringLiteral("zpersonentypen"));
    const TSqlBedingung zahlungsarten = zahlungsartenSQL();
    fuelleComboAusSQL(m_cmbZahlungsart, zahlungsarten.sql, QStringLiteral("nid"), QStringLiteral("text"), QString(),
                      zahlungsarten.parameter);
    fuelleMitarbeiterCombo(m_cmbMitarbeiter, -1);
    // An empty first entry with data -1 means no staff member. liesFelder turns it into qMax(0,
    // -1) = 0.
    m_cmbMitarbeiter->insertItem(0, QString(), -1);
    m_cmbPreisstufe->clear();
    // Price levels 1 to 5, each entry's data equal to its number, so the stored level selects its
    // entry through comboIdSetzen.
    for (int stufe = 1; stufe <= 5; ++stufe) m_cmbPreisstufe->addItem(QString::number(stufe), stufe);
    const auto texte = [](QComboBox* combo, const char* spalte) {
        const TSqlBedingung werte = besitzerTextwerteSQL(QLatin1String(spalte));
        fuelleComboAusSQL(combo, werte.sql, QStringLiteral("id"), QStringLiteral("text"), QString(), werte.parameter);
    };
    // The company and position combos are looked up among the bound widgets by column and filled
    // with the values that besitzerTextwerteSQL gives for that column.
    texte(qobject_cast<QComboBox*>(m_felder.value(QStringLiteral("unternehmen"))), "unternehmen");
    texte(qobject_cast<QComboBox*>(m_felder.value(QStringLiteral("position"))), "position");
}

// ---- Fields <-> record ----------------------------------------------------------

TBesitzerFelder TfrmBesitzer::liesFelder() const
{
    TBesitzerFelder felder;
    // Every bound widget gives one entry keyed by its column, as text whatever its type.
    for (auto it = m_felder.cbegin(); it != m_felder.cend(); ++it) {
        QString text;
        // Line edits and memos give their text, and check boxes give "1" or "0". Combos marked
        // kMitId give their entry's id, clamped to at least 0: a combo with no entry chosen has
        // invalid data, which reads 0. Other combos give the text they show, typed text included.
        if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            text = edit->text();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(it.value()))
            text = memo->toPlainText();
        else if (auto* box = qobject_cast<QCheckBox*>(it.value()))
            text = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* combo = qobject_cast<QComboBox*>(it.value()))
            text = combo->property(kMitId).toBool() ? QString::number(qMax(0, combo->currentData().toInt()))
                                                    : combo->currentText();
        felder.insert(it.key(), text);
    }
    // "deaktiv" is not a bound widget. It comes from m_deaktiv, so the record always carries the
    // shown customer's state.
    felder.insert(QStringLiteral("deaktiv"), m_deaktiv ? QStringLiteral("1") : QStringLiteral("0"));
    return felder;
}

void TfrmBesitzer::zeigeFelder(const TBesitzerFelder& felder)
{
    for (auto it = m_felder.cbegin(); it != m_felder.cend(); ++it) {
        // A column missing from felder reads as an empty string. Edits are emptied, check boxes
        // unchecked and id combos left with no entry (0 gives index -1), so zeigeFelder({}) clears
        // the whole detail.
        const QString text = felder.value(it.key());
        if (auto* edit = qobject_cast<QLineEdit*>(it.value()))
            edit->setText(text);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(it.value()))
            memo->setPlainText(text);
        else if (auto* box = qobject_cast<QCheckBox*>(it.value()))
            box->setChecked(text == QLatin1String("1"));
        else if (auto* combo = qobject_cast<QComboBox*>(it.value())) {
            if (combo == m_cmbMitarbeiter) {
                // A staff member in the recycle bin, whom the list leaves out.
                waehleMitarbeiter(combo, text.toInt());
            } else if (combo == m_cmbStatus) {
                // A status deleted since is shown as missing, and kept.
                waehleGespeicherteWahl(combo, text.toInt(), QString(), _("Status fehlt"));
            } else if (combo->property(kMitId).toBool()) {
                // Other id combos select their entry through comboIdSetzen, after
                // entferneGespeichertenEintrag has been called on the combo.
                entferneGespeichertenEintrag(combo);
                comboIdSetzen(combo, text.toInt());
            } else
                zeigeTextImFeld(combo, text);
        }
    }
    // The account check box follows whether the "account" column holds text, since the box itself
    // is not bound.
    m_chkAccount->setChecked(!felder.value(QStringLiteral("account")).isEmpty());
    // Each bank helper is told its fields were just filled.
    for (TBankFelder* bank : m_bank) bank->geladen();
}

// ---- Empty, fill, new --------------------------------------------------------------

void TfrmBesitzer::leereDetail()
{
    // nDetailLaden stays 1 for the whole clearing, so the field handlers leave the programmatic
    // changes alone.
    nDetailLaden = 1;
    setzeSpeichernFarbe(false);
    m_deaktiv = false;
    m_offenePosten = 0;
    m_profil = false;
    if (nAnsicht == 0) aktualisiereSeitenMenue();
    zeigeFelder({});
    m_tagViewer->SetText(QString());
    m_foto.clear();
    zeigeFoto(QString());
    // The debitor number can be typed only when numbers are not assigned automatically.
    m_editDebitorNr->setEnabled(AutoDebitor == 0);
    // After the empty fill, both VAT fields show keineUStAngabe() rather than staying blank.
    m_felder.value(QStringLiteral("ust1"))->setProperty("text", keineUStAngabe());
    m_felder.value(QStringLiteral("ust2"))->setProperty("text", keineUStAngabe());
    // Id 0 empties the horse, stable and note lists.
    fuellePferde(0);
    fuelleStaelle(0);
    fuelleNotizen(0);
    // The name is empty now, so the required-field mark is set again.
    editNameChange();
    // With m_geladen empty, zeigeGespeichertenStand and the change handlers in folgeEinstellungen
    // do nothing until a record is loaded.
    m_geladen.clear();
    m_angezeigt.clear();
    nDetailLaden = 0;
}

void TfrmBesitzer::ladeDetail(int id)
{
    // leereDetail ends by setting nDetailLaden to 0, so it is raised again for the load.
    leereDetail();
    nDetailLaden = 1;
    // Only a record that loads fills the detail, sets bDatensatzVorhanden and sets the baseline.
    // Otherwise the detail stays empty, with no m_geladen.
    if (const auto felder = ladeBesitzerDetail(*DBase, id)) {
        zeigeFelder(*felder);
        m_deaktiv = istBesitzerDeaktiv(*felder);
        m_profil = hatBesitzerProfil(*felder);
        m_tagViewer->SetText(felder->value(QStringLiteral("Tags")));
        m_foto = felder->value(QStringLiteral("foto"));
        zeigeFoto(m_foto);
        fuellePferde(id);
        fuelleStaelle(id);
        fuelleNotizen(id);
        bDatensatzVorhanden = 1;
        m_pnlHinweisPferde->hide();
        m_pnlHinweisStaelle->hide();
        m_geladen = *felder;
        // The baseline is read back from the controls after they are filled, as zeigeGespeichert
        // does.
        m_angezeigt = liesFelder();
    }
    // The open-item count and the side menu are updated whether or not the record loaded.
    m_offenePosten = zaehleOffenePosten(*DBase, id);
    aktualisiereSeitenMenue();
    aktualisiereVerweisKnoepfe();
    nDetailLaden = 0;
}

void TfrmBesitzer::neuerBesitzer()
{
    // Returns at once when darfDatensatzVerlassen refuses, and nothing is cleared.
    if (!darfDatensatzVerlassen()) return;
    bDatensatzVorhanden = 0;
    if (nAnsicht == 1) zeigeDetailAnsicht(false);
    m_lstvBesitzer->clearSelection();
    // The hints on the horse and stable pages show while the customer is unsaved; a successful
    // save hides them again.
    m_pnlHinweisPferde->show();
    m_pnlHinweisStaelle->show();
    leereDetail();
    nDetailLaden = 1;
    // Default status: the last entry whose text, with HTML removed, contains "Kunde" in any
    // language. A person type chosen in the list filter wins over it. The filter's index is one
    // higher than the detail's, so filter index 3 selects detail index 2. With no match and no
    // filter, index 0 is used.
    int typ = -1;
    for (int i = 0; i < m_cmbStatus->count(); ++i)
        if (enthaeltInEinerSprache(htmlZuText(m_cmbStatus->itemText(i)), QStringLiteral("Kunde"))) typ = i;
    if (m_cmbStatus1->currentIndex() > 0) typ = m_cmbStatus1->currentIndex() - 1;
    m_cmbStatus->setCurrentIndex(qMax(typ, 0));
    // Set through the "text" property, since the field is reached through the column map.
    m_felder.value(QStringLiteral("aufgenommenam"))->setProperty("text", datumZuText(heute()));
    // With automatic numbering, the proposed next debitor number is shown in both the debitor and
    // the customer number fields.
    if (AutoDebitor == 1) {
        const QString nummer = QString::number(naechsteDebitorNrVorschlag(*DBase));
        m_editDebitorNr->setText(nummer);
        m_felder.value(QStringLiteral("KundenNr"))->setProperty("text", nummer);
    }
    nDetailLaden = 0;
    aktualisiereVerweisKnoepfe();
    // A new customer starts in the salutation, while a stored one opens in its customer number.
    m_cmbAnrede->setFocus();
}

// ---- Save, deactivate, delete ---------------------------------------------------------

bool TfrmBesitzer::speichereBesitzer()
{
    // A customer counts as new when no record is loaded or no id is current.
    const bool neu = bDatensatzVorhanden == 0 || nAktBesitzer == 0;
    TBesitzerGespeichert gespeichert;
    // fuehreAusMitFehlerMeldung returns false when the work fails; then nothing more happens here.
    if (!fuehreAusMitFehlerMeldung([&] {
            TBesitzerFelder felder = liesFelder();
            // Only what the user changed goes over the record as it is stored now.
            std::optional<TBesitzerFelder> jetzt;
            // For a stored customer with a loaded baseline, the record is read again. Only the
            // fields the user changed against m_angezeigt are laid over it, so changes made
            // elsewhere since the load are not overwritten.
            if (!neu && !m_geladen.isEmpty())
                if ((jetzt = ladeBesitzerDetail(*DBase, nAktBesitzer)))
                    felder = mitEigenenAenderungen(m_angezeigt, felder, *jetzt);
            // The photo goes along only for a new customer; for a stored one an empty string is
            // passed.
            gespeichert = ::speichereBesitzer(*DBase, felder, neu ? 0 : nAktBesitzer, neu ? m_foto : QString(), jetzt);
        }))
        return false;
    // Id 0 means nothing was written. With the name empty the reason shows as information,
    // otherwise as an error.
    if (gespeichert.id == 0) {
        // Nothing was written; the changes stay in the fields.
        if (m_editName->text().trimmed().isEmpty())
            zeigeInfo(gespeichert.fehler);
        else
            zeigeFehler(gespeichert.fehler);
        return false;
    }
    m_pnlHinweisPferde->hide();
    m_pnlHinweisStaelle->hide();
    if (!gespeichert.debitorNr.isEmpty()) m_editDebitorNr->setText(gespeichert.debitorNr);
    if (!gespeichert.kundenNr.isEmpty()) m_felder.value(QStringLiteral("KundenNr"))->setProperty("text", gespeichert.kundenNr);
    // Set before fuelleListe, so the row refresh works on the saved id, and set again after it, so
    // the saved customer is current whatever the refresh selected.
    nAktBesitzer = gespeichert.id;
    fuelleListe(true, gespeichert.id);
    nAktBesitzer = gespeichert.id;
    bDatensatzVorhanden = 1;
    // The detail shows the record as stored now, changes from elsewhere included.
    if (const auto jetzt = ladeBesitzerDetail(*DBase, gespeichert.id)) zeigeGespeichert(*jetzt);
    bGeaendert = 0;
    setzeSpeichernFarbe(false);
    zeigeAdressenAnzahl(*DBase);
    aktualisiereVerweisKnoepfe();
    return true;
}

void TfrmBesitzer::schalteDeaktiv()
{
    // Only for a loaded, stored customer, and not while the detail is being filled.
    if (nAktBesitzer == 0 || nDetailLaden != 0 || bDatensatzVorhanden == 0) return;
    // The flag flips only after the write succeeded.
    if (!fuehreAusMitFehlerMeldung([&] { setzeBesitzerDeaktiv(*DBase, nAktBesitzer, !m_deaktiv); })) return;
    m_deaktiv = !m_deaktiv;
    if (nAnsicht == 0) aktualisiereSeitenMenue();
    // When the customer is now deactivated and deactivated ones are hidden, the list is rebuilt
    // without him and the detail emptied, with no current customer.
    if (m_deaktiv && bZeigeDeaktive == 0) {
        fuelleListe(false, 0);
        nAktBesitzer = 0;
        leereDetail();
        return;
    }
    // Otherwise the list reloads and the same customer stays selected.
    m_lstvBesitzer->ladeNeu();
    m_lstvBesitzer->waehleId(nAktBesitzer);
}

void TfrmBesitzer::btnKillClick()
{
    const int zeile = m_lstvBesitzer->gewaehlteZeile();
    // Needs both a selected row and a current customer.
    if (zeile < 0 || nAktBesitzer <= 0) return;
    const QString name = gewaehlterName();
    // The %s in the translated question is replaced by the customer's name.
    const QString frage = _("Soll \"%s\" wirklich in den Papierkorb verschoben werden?").replace(QLatin1String("%s"), name);
    // Every answer other than Nein goes on to move the customer.
    if (dialoge().frage(frage, QString(), false) == TAntwort::Nein) return;
    if (!fuehreAusMitFehlerMeldung([&] { verschiebeBesitzerInPapierkorb(*DBase, nAktBesitzer, name); })) return;
    fuelleListe(false, 0);
    leereDetail();
    const int rest = m_lstvBesitzer->anzahl();
    if (rest > 0) {
        // The same row position is selected again, or the last row if the list got shorter.
        // Deleting row 5 of 6 leaves 5 rows, so row qMin(5, 4) = 4 is selected.
        m_lstvBesitzer->waehleZeile(qMin(zeile, rest - 1));
        uebernimmZeile();
        if (nAnsicht == 0) zeigeDetailAnsicht(true);
    } else {
        // An empty list leaves no current customer.
        nAktBesitzer = 0;
    }
    zeigeAdressenAnzahl(*DBase);
}

// ---- Field helpers --------------------------------------------------------------------

void TfrmBesitzer::editNameChange()
{
    zeigePflichtfeld(m_lblName, m_editName->text().trimmed().isEmpty());
}

void TfrmBesitzer::editNameExit(bool vorname)
{
    // The check does not run during a load. When the first name is left, it runs only if that
    // field holds text; it also needs a surname.
    if (nDetailLaden != 0 || (vorname && m_editVorname->text().trimmed().isEmpty())) return;
    if (m_editName->text().trimmed().isEmpty()) return;
    // For a stored customer his own id is passed, presumably to keep his own record out of the
    // duplicates; a new customer passes 0.
    pruefeBesitzerDoppelt(*DBase, m_editName->text(), m_editVorname->text(), bDatensatzVorhanden ? nAktBesitzer : 0);
}

void TfrmBesitzer::editPLZExit()
{
    fuelleOrtZurPLZ(m_editPLZ, m_cmbOrt, m_editLand);
}

void TfrmBesitzer::cmbOrtExit()
{
    // The town to its postcode when the postcode is still empty and the town
    // has exactly one.
    if (PLZAuto != 1 || !m_editPLZ->text().trimmed().isEmpty()) return;
    // A town with two postcodes leaves the field empty; only a single match is filled in.
    const QStringList postleitzahlen = plzZuOrt(m_cmbOrt->currentText());
    if (postleitzahlen.size() == 1) m_editPLZ->setText(postleitzahlen.front());
}

void TfrmBesitzer::chkAccountClick()
{
    // The proposal is skipped while the window is being created, when the box is unchecked, and
    // when an account name is already typed.
    if (m_erzeugen || !m_chkAccount->isChecked() || !m_editAccount->text().isEmpty()) return;
    // The proposal is the surname plus the first letter of the first name, in lower case: "Meier"
    // and "Anna" give "meiera".
    m_editAccount->setText((m_editName->text() + m_editVorname->text().left(1)).toLower());
}
