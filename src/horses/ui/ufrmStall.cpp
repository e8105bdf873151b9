/*
 * Master data window for stables, built on TStammFenster, which runs the list and detail views and
 * calls the load, save, delete and SQL hooks given here. ladeDatensatz fills the address, contact
 * and bank fields, and also the stable's horses, customers and notes, which show on tabs for
 * viewing only. A customer's request arrives through verknuepfeMitBesitzer. It either puts the
 * window into choose mode, so the next load links a stable instead of showing it, or starts a new
 * stable that speichereStall links on its first save. Either path emits stallMitBesitzerVerbunden,
 * which the constructor forwards to the stored callback.
 */
#include "ufrmStall.h"

#include "uDruckAnfrage.h"
#include "besitzerU.h"
#include "uAllgemein.h"
#include "uBefehlsLeiste.h"
#include "uDatumFelder.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFensterTeile.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uI.h"
#include "plzBlzU.h"
#include "uBankFelder.h"
#include "uKarte.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uPferdeFenster.h"
#include "uSchema.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// QPointer becomes null when the window it points to is destroyed.
QPointer<TfrmStall> frmStall;

namespace {

constexpr int kHilfeThemaStall = 25;

}  // namespace

// Builds the list and the detail before ordneAn lays them out, and fills the salutations only once
// cmbAnrede exists. folgeGespeichertemStand is given the tables whose saved changes the window
// follows. The signal reaches the stored callback with only the stable id, and nothing happens
// when no callback is set.
TfrmStall::TfrmStall(QWidget* parent) : TStammFenster(parent, QStringLiteral("frmStall"), sTabWort, kHilfeThemaStall)
{
    bSpringenMerken = false;
    const TSuchListe suchListe = baueListe();
    QWidget* pnlDetail = baueDetail();
    ordneAn(suchListe, pnlDetail, spaltenVon(QStringLiteral("stall")));
    schliesseAufbauAb(728, 412);
    fuelleAnreden(cmbAnrede);
    fuelleListe();
    folgeGespeichertemStand({QStringLiteral("stall"), QStringLiteral("verbindstall"), QStringLiteral("verbindbesitzstall"),
                             QStringLiteral("pferd"), QStringLiteral("besitzer"), QStringLiteral("notizen")});
    connect(this, &TfrmStall::stallMitBesitzerVerbunden, this, [this](int stallId, int) {
        if (m_verbunden) m_verbunden(stallId);
    });
}

TfrmStall::~TfrmStall() = default;

TStammFenster::TSuchListe TfrmStall::baueListe()
{
    // The column widths are given in pixels, and the ID column has width 0. The last value of each
    // column names its database field.
    const TSuchListe suchListe = baueSuchListe("lstvStall");
    lstvStall = suchListe.liste;
    lstvStall->setzeSpalten({{QStringLiteral("Name"), 150, Qt::AlignLeft, QStringLiteral("name")},
                             {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                             {QStringLiteral("Anz.Pfd."), 55, Qt::AlignHCenter, QStringLiteral("pferd_anz")},
                             {QStringLiteral("Straße"), 120, Qt::AlignLeft, QStringLiteral("strasse")},
                             {QStringLiteral("Land"), 50, Qt::AlignLeft, QStringLiteral("land")},
                             {QStringLiteral("PLZ"), 60, Qt::AlignLeft, QStringLiteral("plz")},
                             {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")},
                             {QStringLiteral("Ansprechpartner"), 100, Qt::AlignLeft, QStringLiteral("ansprechpartner")}});
    // Cell colours depend only on row, column and role, and not on the table data.
    lstvStall->modell()->setzeZellRegel([](const TDBTable&, int zeile, int spalte, int rolle) {
        return listenBandFarbe(zeile, spalte, false, rolle);
    });
    return suchListe;
}

// Creates the detail fields and then arranges them in three group boxes and a tab widget. The
// address and contact groups go in the left half, and the bank group and tabs in the right half.
QWidget* TfrmStall::baueDetail()
{
    auto* panel = benannt(new QWidget(this), "pnlDetail");
    baueNamensFeld(panel, lblName, editName);
    feld(panel, editStrasse, "editStrasse");
    feld(panel, editLand, "editLand");
    editLand->setMaximumWidth(skaliere(60));
    feld(panel, editPLZ, "editPLZ");
    // A postcode whole, however narrow the town beside it leaves the row.
    editPLZ->setFixedWidth(editPLZ->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    // Leaving the postcode fills the town box from that postcode and the country field.
    connect(editPLZ, &QLineEdit::editingFinished, this, [this] { fuelleOrtZurPLZ(editPLZ, cmbOrt, editLand); });
    cmbOrt = neueOrtAuswahl(panel);
    feld(panel, editTelefon, "editTelefon");
    feld(panel, editFax, "editFax");
    cmbAnrede = benannt(new QComboBox(panel), "cmbAnrede");
    cmbAnrede->setEditable(true);
    vervollstaendigeGetippteAnrede(cmbAnrede);
    feld(panel, editAnsprechpartner, "editAnsprechpartner");
    feld(panel, editTelefonPrivat, "editTelefonPrivat");
    feld(panel, editTelefonHandy, "editTelefonHandy");
    feld(panel, editVon, "editVon");
    feld(panel, editBis, "editBis");
    // Both contact times are checked as times when the field is left. speichereStall checks them
    // again.
    for (QLineEdit* zeit : {editVon, editBis}) {
        zeit->setMaximumWidth(skaliere(60));
        pruefeUhrzeitBeimVerlassen(zeit);
    }
    feld(panel, editBLZ, "editBLZ");
    feld(panel, editBank, "editBank");
    feld(panel, editBIC, "editBIC");
    feld(panel, editKontoNr, "editKontoNr");
    feld(panel, editIBAN, "editIBAN");
    auto* btnIBAN = benannt(new QToolButton(panel), "btnIBAN");
    btnIBAN->setText(_("IBAN"));
    btnIBAN->setToolTip(_("IBAN aus BLZ und Konto-Nr. berechnen"));
    shpIBAN = benannt(new QFrame(panel), "shpIBAN");
    shpIBAN->setFixedSize(skaliere(12), skaliere(12));
    shpIBAN->setFrameShape(QFrame::Box);
    // The bank code looks up bank and BIC as in the customers window.
    m_bank = new TBankFelder({editBLZ, editBank, editBIC, editKontoNr, editIBAN, shpIBAN}, sucheBankNameUndBIC,
                             BLZAuto == 1, this);
    connect(btnIBAN, &QToolButton::clicked, m_bank, &TBankFelder::bicUndIban);
    auto* btnKarte = benannt(new QPushButton(_("Karte"), panel), "btnKarte");
    btnKarte->setAutoDefault(false);
    connect(btnKarte, &QPushButton::clicked, this, [this] { zeigeKarte(cmbOrt->currentText(), editStrasse->text()); });
    memoBemerkung = benannt(new QPlainTextEdit(panel), "memoBemerkung");
    memoBemerkung->hide();

    // The country code "ch", in any case, labels the field with the canton and hides the grey hint
    // beside it.
    const bool schweiz = sLand.compare(QLatin1String("ch"), Qt::CaseInsensitive) == 0;
    auto* lblLand = benannt(new QLabel(schweiz ? _("Land") + QStringLiteral(" / ") + _("Kanton") : _("Land"), panel), "lblLand");
    auto* lblBundesland = benannt(new QLabel(_("oder Bundesland, Kreis..."), panel), "lblBundesland");
    lblBundesland->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    lblBundesland->setVisible(!schweiz);
    auto* lblPLZAuto = benannt(new QLabel(autoText(PLZAuto), panel), "lblPLZAuto");
    auto* lblBLZAuto = benannt(new QLabel(autoText(BLZAuto), panel), "lblBLZAuto");
    for (QLabel* l : {lblPLZAuto, lblBLZAuto})
        l->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));

    auto* adresse = benannt(new QGroupBox(_("Anschrift"), panel), "grpAnschrift");
    auto* a = new QGridLayout(adresse);
    a->addWidget(lblName, 0, 0);
    a->addWidget(editName, 0, 1, 1, 3);
    a->addWidget(new QLabel(_("Straße"), adresse), 1, 0);
    a->addWidget(editStrasse, 1, 1, 1, 3);
    a->addWidget(lblLand, 2, 0);
    a->addWidget(editLand, 2, 1);
    a->addWidget(lblBundesland, 2, 2, 1, 2);
    a->addWidget(new QLabel(_("PLZ / Ort"), adresse), 3, 0);
    a->addWidget(editPLZ, 3, 1);
    a->addWidget(cmbOrt, 3, 2);
    a->addWidget(lblPLZAuto, 3, 3);
    a->addWidget(new QLabel(_("Telefon"), adresse), 4, 0);
    a->addWidget(editTelefon, 4, 1, 1, 3);
    a->addWidget(new QLabel(_("Fax"), adresse), 5, 0);
    a->addWidget(editFax, 5, 1, 1, 3);
    a->addWidget(btnKarte, 6, 3);
    a->setColumnStretch(2, 1);

    auto* kontakt = benannt(new QGroupBox(_("Ansprechpartner"), panel), "grpAnsprechpartner");
    auto* k = new QGridLayout(kontakt);
    k->addWidget(new QLabel(_("Anrede"), kontakt), 0, 0);
    k->addWidget(cmbAnrede, 0, 1, 1, 3);
    k->addWidget(new QLabel(_("Name"), kontakt), 1, 0);
    k->addWidget(editAnsprechpartner, 1, 1, 1, 3);
    k->addWidget(new QLabel(_("Tel. privat"), kontakt), 2, 0);
    k->addWidget(editTelefonPrivat, 2, 1, 1, 3);
    k->addWidget(new QLabel(_("Mobil"), kontakt), 3, 0);
    k->addWidget(editTelefonHandy, 3, 1, 1, 3);
    k->addWidget(new QLabel(_("erreichbar von"), kontakt), 4, 0);
    k->addWidget(editVon, 4, 1);
    k->addWidget(new QLabel(_("bis"), kontakt), 4, 2, Qt::AlignRight);
    k->addWidget(editBis, 4, 3);
    k->setColumnStretch(1, 1);

    auto* bank = benannt(new QGroupBox(_("Bankverbindung"), panel), "grpBank");
    auto* b = new QGridLayout(bank);
    b->addWidget(new QLabel(_("BLZ"), bank), 0, 0);
    b->addWidget(editBLZ, 0, 1);
    b->addWidget(lblBLZAuto, 0, 2);
    b->addWidget(new QLabel(_("Bank"), bank), 1, 0);
    b->addWidget(editBank, 1, 1, 1, 3);
    b->addWidget(new QLabel(_("BIC"), bank), 2, 0);
    b->addWidget(editBIC, 2, 1, 1, 3);
    b->addWidget(new QLabel(_("Konto-Nr."), bank), 3, 0);
    b->addWidget(editKontoNr, 3, 1, 1, 3);
    b->addWidget(btnIBAN, 4, 0);
    b->addWidget(editIBAN, 4, 1, 1, 2);
    b->addWidget(shpIBAN, 4, 3);
    b->setColumnStretch(1, 1);

    tabSeiten = benannt(new QTabWidget(panel), "tabSeiten");
    auto* seitePferde = benannt(new QWidget(tabSeiten), "tabPferde");
    lstvPferde = benannt(new QTreeWidget(seitePferde), "lstvPferde");
    richteKleineListeEin(lstvPferde, {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Status")}, {0, 165, 0});
    lstvPferde->setToolTip(_("Klicken öffnet das Pferd"));
    lstvPferde->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Clicking a horse opens it in the horses window. A row with an empty id is ignored.
    connect(lstvPferde, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* zeile) {
        if (zeile && !zeile->text(0).isEmpty())
            oeffnePferde(zeile->text(0).toInt());
    });
    pnlHinweisPferde = benannt(new QLabel(_("Pferde können hier nicht angebunden werden!  Wechseln Sie dafür in die Pferde-Stammdaten"),
                                          seitePferde),
                               "pnlHinweisPferde");
    auto* pl = new QVBoxLayout(seitePferde);
    pl->addWidget(lstvPferde, 1);
    pl->addWidget(pnlHinweisPferde);
    auto* seiteKunden = benannt(new QWidget(tabSeiten), "tabKunden");
    lstvKunden = benannt(new QTreeWidget(seiteKunden), "lstvKunden");
    richteKleineListeEin(lstvKunden, {QStringLiteral("Kunden-Nr."), QStringLiteral("ID"), QStringLiteral("Kunde"),
                                   QStringLiteral("Status")},
                      {70, 0, 150, 0});
    lstvKunden->setToolTip(_("Klicken öffnet den Kunden"));
    lstvKunden->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    connect(lstvKunden, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* zeile) {
        if (!zeile || zeile->text(1).isEmpty())
            return;
        // The customers window belongs to another subsystem: it opens
        // through the main window and shows the customer it is asked for.
        zeigeDatensatzIn(kFensterAdressen, zeile->text(1).toInt());
    });
    pnlHinweisKunden = benannt(new QLabel(_("Kunden können hier nicht angebunden werden!  Wechseln Sie dafür in die Kunden-Stammdaten"),
                                          seiteKunden),
                               "pnlHinweisKunden");
    for (QLabel* hinweis : {pnlHinweisPferde, pnlHinweisKunden}) {
        hinweis->setWordWrap(true);
        hinweis->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    }
    auto* kl = new QVBoxLayout(seiteKunden);
    kl->addWidget(lstvKunden, 1);
    kl->addWidget(pnlHinweisKunden);
    // The notes page gets the stable id only for a stored stable, and 0 otherwise.
    m_notizen = new TNotizSeite(tabSeiten, QLatin1String(sNotizStall), "Stall", _("neu"),
                                [this] { return bDatensatzVorhanden ? nAktStall : 0; });
    tabSeiten->addTab(seitePferde, _("Pferde"));
    tabSeiten->addTab(seiteKunden, _("Kunden"));
    tabSeiten->addTab(m_notizen, _("Notizen"));

    auto* links = new QVBoxLayout;
    links->addWidget(adresse);
    links->addWidget(kontakt);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bank);
    rechts->addWidget(tabSeiten, 1);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(links, 1);
    layout->addLayout(rechts, 1);
    return panel;
}

// Builds the list query from the letter filter, the sort field and the sort direction. The
// direction flag is true only when nSortRichtung is 1.
TSqlBedingung TfrmStall::baueListenSQL(bool einzelsatz, int id) const
{
    return baueStallListenSQL(*DBase, {sBuchstabenFilter, sSortFeld, nSortRichtung == 1}, einzelsatz, id);
}

void TfrmStall::fuelleListe()
{
    fuelleListe(false, 0);
}

// The query itself is always built unfiltered by id. einzelsatz and stallId go to
// fuelleHauptliste, which keeps nAktStall in view.
void TfrmStall::fuelleListe(bool einzelsatz, int stallId)
{
    // A stable outside the search (a new one, one from the quick entry) is
    // shown all the same.
    fuelleHauptliste([this] { return baueListenSQL(false, 0); }, einzelsatz, stallId, nAktStall);
}

void TfrmStall::merkeAktuell(int id)
{
    // A negative id is stored as 0.
    nAktStall = std::max(id, 0);
}

int TfrmStall::aktuelleId() const
{
    return nAktStall;
}

bool TfrmStall::zeigeStall(int stallId)
{
    return zeigeDatensatz(stallId);
}

void TfrmStall::waehleStallFuer(int besitzerId, const QString& besitzerName)
{
    waehleFuerBesitzer(besitzerId, formatiere(_("Wählen Sie per Klick ein Stall aus für \"%s\""), {besitzerName}),
                       _("Es gibt noch keine Ställe!"), _("Alle Ställe"));
}

// Stores the callback before either path starts, so the later signal can reach it. This always
// returns true.
bool TfrmStall::verknuepfeMitBesitzer(const TBesitzerVerknuepfung& verknuepfung)
{
    m_verbunden = verknuepfung.verbunden;
    if (verknuepfung.neu)
        neuerStallFuer(verknuepfung.besitzerId, verknuepfung.besitzerName);
    else
        waehleStallFuer(verknuepfung.besitzerId, verknuepfung.besitzerName);
    return true;
}

// neuerStall sets m_neuFuerBesitzer back to 0, so the customer id has to be set after that call.
void TfrmStall::neuerStallFuer(int besitzerId, const QString& besitzerName)
{
    if (!darfDatensatzVerlassen())
        return;
    neuerStall();
    m_neuFuerBesitzer = besitzerId;
    setWindowTitle(_("Neuen Stall anlegen für") + QLatin1Char(' ') + besitzerName);
}

void TfrmStall::neuerStall()
{
    if (!beginneNeuenDatensatz())
        return;
    m_neuFuerBesitzer = 0;
    zeigeHinweise(true);
    editName->setFocus();
}

// In choose mode the stable is linked to the waiting customer instead of shown.
// verbindeMitBesitzer reads m_waehlenFuerBesitzer, so it runs before that member is cleared. When
// the stable cannot be loaded, the detail stays empty and bDatensatzVorhanden stays as it was.
void TfrmStall::ladeDatensatz(int id)
{
    if (m_waehlenFuerBesitzer != 0) {
        verbindeMitBesitzer(id);
        m_waehlenFuerBesitzer = 0;
        schliesseDanach();
        return;
    }
    leereDetail();
    nAktStall = id;
    const auto geladen = ladeStall(*DBase, id);
    if (!geladen)
        return;
    const TStallFelder& f = *geladen;
    editName->setText(f.name);
    editStrasse->setText(f.strasse);
    editLand->setText(f.land);
    editPLZ->setText(f.plz);
    zeigeTextImFeld(cmbOrt, f.ort);
    editTelefon->setText(f.telefon);
    editFax->setText(f.fax);
    zeigeTextImFeld(cmbAnrede, f.anrede);
    editAnsprechpartner->setText(f.ansprechpartner);
    editTelefonPrivat->setText(f.telefonPrivat);
    editTelefonHandy->setText(f.telefonHandy);
    editVon->setText(f.erreichVon);
    editBis->setText(f.erreichBis);
    editBLZ->setText(f.blz);
    editBank->setText(f.bank);
    editKontoNr->setText(f.kontoNr);
    editIBAN->setText(f.iban);
    // Called after the bank fields are filled, as in leereDetail, so the bank helper starts from
    // the loaded values.
    m_bank->geladen();
    memoBemerkung->setPlainText(f.bemerkung);
    ladePferde(id);
    ladeKunden(id);
    bDatensatzVorhanden = 1;
    m_notizen->zeige(id);
    zeigeHinweise(false);
}

// Empties the detail and takes the counts off the tab titles. The notes page gets id 0.
void TfrmStall::leereDetail()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    for (QLineEdit* feld : {editName, editStrasse, editLand, editPLZ, editTelefon, editFax, editAnsprechpartner,
                            editTelefonPrivat, editTelefonHandy, editVon, editBis, editBLZ, editBank, editBIC,
                            editKontoNr, editIBAN})
        feld->clear();
    cmbOrt->clear();
    cmbOrt->setEditText({});
    cmbAnrede->setCurrentIndex(-1);
    cmbAnrede->setEditText({});
    memoBemerkung->clear();
    lstvPferde->clear();
    lstvKunden->clear();
    m_notizen->zeige(0);
    tabSeiten->setTabText(0, _("Pferde"));
    tabSeiten->setTabText(1, _("Kunden"));
    m_bank->geladen();
    zeigePflichtfeld(lblName, true);
}

// A horse's status colour sets the text colour only when hatFarbe is set. Deactivated horses get a
// row background. The tab shows the count, for example "Pferde ( 3 )".
void TfrmStall::ladePferde(int stallId)
{
    lstvPferde->clear();
    const QList<TStallPferd> pferde = holeStallPferde(*DBase, stallId);
    for (const TStallPferd& p : pferde) {
        auto* item = new QTreeWidgetItem(lstvPferde, {QString::number(p.id), p.name,
                                                      p.hatFarbe ? QString::number(p.farbe) : QString()});
        const QColor schrift = p.hatFarbe ? statusSchrift(QString::number(p.farbe)) : QColor();
        for (int s = 0; s < item->columnCount(); ++s) {
            if (schrift.isValid())
                item->setForeground(s, schrift);
            if (p.deaktiv)
                item->setBackground(s, kFarbeDeaktivZeile);
        }
    }
    lstvPferde->scrollToTop();
    tabSeiten->setTabText(0, _("Pferde") + QStringLiteral(" ( %1 )").arg(pferde.size()));
}

// The tab count is the number that fuelleBesitzerListe returns, not the number of rows added.
void TfrmStall::ladeKunden(int stallId)
{
    lstvKunden->clear();
    QList<TBesitzerListenZeile> zeilen;
    const int anzahl = fuelleBesitzerListe(*DBase, zeilen, true, 0, stallId);
    for (const TBesitzerListenZeile& z : zeilen) {
        auto* item = new QTreeWidgetItem(lstvKunden, {z.titel, z.id, z.text, z.farbe});
        const bool deaktiv = z.text.startsWith(QLatin1String("(d)"));
        const QColor schrift = statusSchrift(z.farbe);
        for (int s = 0; s < item->columnCount(); ++s) {
            if (schrift.isValid())
                item->setForeground(s, schrift);
            if (deaktiv)
                item->setBackground(s, kFarbeDeaktivZeile);
        }
    }
    tabSeiten->setTabText(1, _("Kunden") + QStringLiteral(" ( %1 )").arg(anzahl));
}

// Only the name is trimmed. Every other field is saved as typed.
TStallFelder TfrmStall::sammleFelder() const
{
    TStallFelder f;
    f.name = editName->text().trimmed();
    f.strasse = editStrasse->text();
    f.land = editLand->text();
    f.plz = editPLZ->text();
    f.ort = cmbOrt->currentText();
    f.telefon = editTelefon->text();
    f.fax = editFax->text();
    f.anrede = cmbAnrede->currentText();
    f.ansprechpartner = editAnsprechpartner->text();
    f.telefonPrivat = editTelefonPrivat->text();
    f.telefonHandy = editTelefonHandy->text();
    f.erreichVon = editVon->text();
    f.erreichBis = editBis->text();
    f.blz = editBLZ->text();
    f.bank = editBank->text();
    f.kontoNr = editKontoNr->text();
    f.iban = editIBAN->text();
    f.bemerkung = memoBemerkung->toPlainText();
    return f;
}

bool TfrmStall::speichereStall()
{
    // Every way to a save ends here, and not all of them leave the time
    // field first: a typed time is checked again; one loaded stays as stored.
    const bool gespeichert = bDatensatzVorhanden && m_gezeigt;
    if (nAnsicht == 0
        && (!pruefeGeaenderteUhrzeit(editVon, gespeichert ? m_gezeigt->erreichVon : QString())
            || !pruefeGeaenderteUhrzeit(editBis, gespeichert ? m_gezeigt->erreichBis : QString())))
        return false;
    // Only a new stable can be created for a waiting customer. speichereDetail passes the previous
    // id, and 0 means new, which is saved without a snapshot. A returned id of 0 means the save
    // failed.
    const int fuerBesitzer = bDatensatzVorhanden ? 0 : m_neuFuerBesitzer;
    const int id = speichereDetail(nAktStall, [this, fuerBesitzer](int bisher) {
        return ::speichereStall(*DBase, sammleFelder(), bisher, fuerBesitzer, bisher != 0 ? m_gezeigt : std::nullopt);
    });
    if (id == 0)
        return false;
    zeigeHinweise(false);
    // A stable created for a customer is handed over and the window closes without refreshing the
    // list.
    if (fuerBesitzer != 0) {
        m_neuFuerBesitzer = 0;
        Q_EMIT stallMitBesitzerVerbunden(id, fuerBesitzer);
        schliesseDanach();
        return true;
    }
    fuelleListe(true, id);
    gespeichertAls(id);
    return true;
}

// Links the stable to the waiting customer, and emits the signal only when the link succeeds.
void TfrmStall::verbindeMitBesitzer(int stallId)
{
    const int besitzer = m_waehlenFuerBesitzer;
    if (fuehreAusMitFehlerMeldung([&] { verbindeStallMitBesitzer(*DBase, stallId, besitzer); }))
        Q_EMIT stallMitBesitzerVerbunden(stallId, besitzer);
}

void TfrmStall::btnKillClick()
{
    if (nAktStall == 0)
        return;
    // Under the detail the stable it shows, whatever the list holds.
    const auto gespeichert = nAnsicht == 1 ? std::nullopt : ladeStall(*DBase, nAktStall);
    // When the stored stable cannot be read, the selected row's name is used instead.
    const QString name = gespeichert ? gespeichert->name : lstvStall->gewaehlterText(0);
    // The first stable is shown next.
    verschiebeAktuellenInPapierkorb(nAktStall, name, 0,
                                    [](int id, const QString& name) { verschiebeStallInPapierkorb(*DBase, id, name); });
}

void TfrmStall::zeigeHinweise(bool zeigen)
{
    pnlHinweisPferde->setVisible(zeigen);
    pnlHinweisKunden->setVisible(zeigen);
}


// The stable list as shown, or the horses of the current stable.
void TfrmStall::drucke()
{
    // Prints for the current stable. The list query uses the current letter filter and sort, and
    // ignores its int argument.
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 3;
    anfrage.formular = 3;
    anfrage.datensatzId = nAktStall;
    anfrage.listenAbfrage = [this](int) {
        const TSqlBedingung abfrage = baueListenSQL(false, 0);
        return TListenAbfrage{abfrage.sql, abfrage.parameter};
    };
    zeigeDruckDialog(anfrage, this);
}
