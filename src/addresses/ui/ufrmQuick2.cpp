/*
 * Runs the quick entry of a customer with, optionally, an animal, a treatment and an order in one
 * dialog, and hands all of it to speichereSchnellAuftrag in one save. The customer, the animal and
 * the treatment each have two widgets in one grid cell: a free-text entry and a list of stored
 * records, with only one shown. The customer's mode is held by which widget is hidden, and the
 * animal's and treatment's modes by the text of their list button. The check boxes and zeigeBoxen
 * decide what is shown, and speichere reads that visibility to tell the save whether a record is
 * new or chosen. OK saves and closes, OK >> saves and empties the dialog, and the photo panel
 * keeps only a file path, so pasted pictures are first written to a file.
 */
#include "ufrmQuick2.h"

#include "schnellEingabeU.h"
#include "schnellTextU.h"
#include "uFotoAblage.h"
#include "uHilfe.h"
#include "uFensterRegister.h"
#include "ufrmMiniEdit.h"
#include "uNotizDialoge.h"
#include "preisU.h"
#include "uAdressFelder.h"
#include "besitzerU.h"
#include "uAdresse.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uBild.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIcons.h"
#include "uKontext.h"
#include "uMwStFelder.h"
#include "uRtfFeld.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmQuick.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Text of a mode button: it reads "neu" in list mode and "Liste" in entry mode, naming the mode a
// click switches to; schalteTier and schalteBehandlung compare the text with listenText(true) to
// learn the current mode.
QString listenText(bool liste)
{
    return liste ? _("neu") : _("Liste");
}

// A ticked box in the window text colour, an unticked one in grey.
void faerbeBox(QCheckBox* box)
{
    // An empty style sheet gives the ticked box its default look back; the grey rule holds only
    // while the box is unticked.
    box->setStyleSheet(box->isChecked() ? QString() : QStringLiteral("QCheckBox { color: rgb(128, 128, 128); }"));
}

}  // namespace

// The photo panel of a new animal: a picture dropped on it or pasted through
// its pop-up menu; without one a white field crossed by two red lines. A
// click on the picture shows it larger.
class TSchnellFoto : public TFotoAblage {
public:
    // abgelegt goes to the base panel for a dropped file, einfuegen runs from the pop-up menu, and
    // geklickt runs on a click on a shown picture.
    TSchnellFoto(QWidget* eltern, std::function<void(const QString&)> abgelegt, std::function<void()> einfuegen,
                 std::function<void()> geklickt)
        : TFotoAblage(eltern, std::move(abgelegt)), m_einfuegen(std::move(einfuegen)), m_geklickt(std::move(geklickt))
    {
        // A fixed 4:3 frame; paintEvent scales every picture into it.
        setFixedSize(120, 90);
    }
    void setzeBild(const QImage& bild)
    {
        // An empty QImage returns the panel to the red cross; update() schedules the repaint.
        m_bild = bild;
        update();
    }
    bool hatBild() const { return !m_bild.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        if (m_bild.isNull()) {
            maler.setPen(QPen(QColor(255, 0, 0), 1));
            maler.drawLine(rect().topLeft(), rect().bottomRight());
            maler.drawLine(rect().bottomLeft(), rect().topRight());
            return;
        }
        // Scaled to fit with its proportions kept, then centred: a 300 by 300 picture becomes 90
        // by 90 and is drawn at x = (120 - 90) / 2 = 15, y = 0.
        const QImage klein = m_bild.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        maler.drawImage((width() - klein.width()) / 2, (height() - klein.height()) / 2, klein);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        // Without a picture a click does nothing, so the larger view never opens on an empty
        // panel.
        if (hatBild()) m_geklickt();
    }
    void contextMenuEvent(QContextMenuEvent* ereignis) override
    {
        QMenu menue(this);
        QAction* einfuegen = menue.addAction(_("Einfügen"));
        einfuegen->setObjectName(QStringLiteral("mnuEinfuegen"));
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        // Paste is offered only while the clipboard holds an image; fuegeFotoEin still returns
        // without change if the clipboard image is null by then.
        einfuegen->setEnabled(daten && daten->hasImage());
        if (menue.exec(ereignis->globalPos()) == einfuegen) m_einfuegen();
    }

private:
    QImage m_bild;
    std::function<void()> m_einfuegen;
    std::function<void()> m_geklickt;
};

TfrmQuick2::TfrmQuick2(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmQuick2"));
    // The widgets are built first, because the translation, the list fillers and leereEingaben all
    // work on them.
    baueOberflaeche();
    TranslateProperties(this);
    setWindowTitle(_("Schnelleingabe [ Kunde, Tier, Auftrag ]"));
    setWindowIcon(ladeIcon(QStringLiteral("BLITZ")));
    installiereTastenVorschau(this);
    fuelleMwStCombo(m_cmbMwSt);
    fuelleAnreden(m_cmbAnrede);
    fuelleBesitzerCombo(m_cmbKunde, QStringLiteral("kein"), 0);
    fuellePferdeCombo(m_cmbTier, false, 0, 0, 0);
    fuelleLeistungenCombo(m_cmbLeistung);
    // leereEingaben runs after the lists are filled, so its index -1 for animal and service is set
    // last, along with the starting modes and check boxes.
    leereEingaben();
    // The order date starts at the working date; leereEingaben does not touch it, so it carries
    // over to the next customer after OK >>.
    m_editDatum->setText(datumZuText(tdArbeitsdatum.datum));
    zentriereFormular(this);
}

void TfrmQuick2::baueOberflaeche()
{
    auto* kopf = benannt(new QLabel(_("Kunde, Auftrag - optional: Tier, Behandlung"), this), "lblKopf");
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);

    // Customer.
    auto* boxKunde = benannt(new QGroupBox(_("Kunde"), this), "gbKunde");
    auto* rk = new QGridLayout(boxKunde);
    m_memoKunde = benannt(new QPlainTextEdit(this), "memoKunde");
    m_memoKunde->setTabChangesFocus(true);
    // Its lines are the customer's name, street, place, mobile and e-mail.
    nimmEnterAlsNeueZeile(m_memoKunde);
    m_memoKunde->setPlaceholderText(_("Vorname Name\nStraße HausNr\nPLZ Ort"));
    m_cmbKunde = benannt(new THtmlComboBox(this), "cmbKunde");
    m_btnKundeListe = benannt(new QPushButton(this), "btnKundeListe");
    auto* btnKundeHilfe = benannt(new QToolButton(this), "btnKundeHilfe");
    btnKundeHilfe->setText(QStringLiteral("?"));
    m_lblAnrede = benannt(new QLabel(_("Anrede"), this), "lblAnrede");
    m_cmbAnrede = benannt(new QComboBox(this), "cmbAnrede");
    m_cmbAnrede->setEditable(true);
    m_lblTelefon = benannt(new QLabel(_("Telefon"), this), "lblTelefon");
    m_editTelefon = benannt(new QLineEdit(this), "editTelefon");
    m_lblHandy = benannt(new QLabel(_("Mobil"), this), "lblHandy");
    m_editHandy = benannt(new QLineEdit(this), "editHandy");
    m_editEmail = benannt(new QLineEdit(this), "editEmail");
    // Memo and customer list share column 0: the memo spans all five rows and the list sits at the
    // top of row 0; schalteKunde shows one of them.
    rk->addWidget(m_memoKunde, 0, 0, 5, 1);
    rk->addWidget(m_cmbKunde, 0, 0, 1, 1, Qt::AlignTop);
    auto* kundeKnoepfe = new QHBoxLayout;
    kundeKnoepfe->addWidget(m_btnKundeListe);
    kundeKnoepfe->addWidget(btnKundeHilfe);
    rk->addLayout(kundeKnoepfe, 0, 1, 1, 2);
    rk->addWidget(m_lblAnrede, 1, 1);
    rk->addWidget(m_cmbAnrede, 1, 2);
    rk->addWidget(m_lblTelefon, 2, 1);
    rk->addWidget(m_editTelefon, 2, 2);
    rk->addWidget(m_lblHandy, 3, 1);
    rk->addWidget(m_editHandy, 3, 2);
    rk->addWidget(benannt(new QLabel(_("e-Mail"), this), "lblEmail"), 4, 1);
    rk->addWidget(m_editEmail, 4, 2);
    rk->setColumnStretch(0, 3);
    rk->setColumnStretch(2, 2);

    // Animal.
    auto* boxTier = benannt(new QGroupBox(this), "gbTier");
    auto* rt = new QGridLayout(boxTier);
    m_cbTier = benannt(new QCheckBox(_("Tier"), this), "cbTier");
    m_editTier = benannt(new QLineEdit(this), "editTier");
    m_editTier->setPlaceholderText(_("Tierart Name"));
    m_cmbTier = benannt(new THtmlComboBox(this), "cmbTier");
    m_btnTierListe = benannt(new QPushButton(this), "btnTierListe");
    m_btnTierHilfe = benannt(new QToolButton(this), "btnTierHilfe");
    m_btnTierHilfe->setText(QStringLiteral("?"));
    m_lblNotiz = benannt(new QLabel(_("Notiz"), this), "lblNotiz");
    m_btnNotiz = benannt(new QToolButton(this), "btnNotiz");
    m_btnNotiz->setText(QStringLiteral("+"));
    m_memoNotiz = benannt(new QTextEdit(this), "memoNotiz");
    m_memoNotiz->setAcceptRichText(true);
    m_memoNotiz->setMaximumHeight(90);
    m_lblFoto = benannt(new QLabel(_("Foto"), this), "lblFoto");
    m_pnlFoto = benannt(new TSchnellFoto(
                            this, [this](const QString& datei) { setzeFoto(datei); }, [this] { fuegeFotoEin(); },
                            [this] { zeigeDialog(QStringLiteral("BildAnzeige"), this, 0, m_fotoDatei); }),
                        "pnlFoto");
    m_btnFotoLaden = benannt(new QPushButton(_("Laden"), this), "btnFotoLaden");
    m_btnFotoLoeschen = benannt(new QPushButton(_("Löschen"), this), "btnFotoLoeschen");
    auto* notizKopf = new QHBoxLayout;
    notizKopf->addWidget(m_lblNotiz);
    notizKopf->addWidget(m_btnNotiz);
    notizKopf->addStretch();
    auto* fotoKnoepfe = new QVBoxLayout;
    fotoKnoepfe->addWidget(m_lblFoto);
    fotoKnoepfe->addWidget(m_btnFotoLaden);
    fotoKnoepfe->addWidget(m_btnFotoLoeschen);
    fotoKnoepfe->addStretch();
    rt->addWidget(m_cbTier, 0, 0);
    // The free-text animal line and the animal list share cell (0,1); schalteTier shows at most
    // one.
    rt->addWidget(m_editTier, 0, 1);
    rt->addWidget(m_cmbTier, 0, 1);
    rt->addWidget(m_btnTierListe, 0, 2);
    rt->addWidget(m_btnTierHilfe, 0, 3);
    rt->addLayout(notizKopf, 1, 0, Qt::AlignTop);
    rt->addWidget(m_memoNotiz, 1, 1, 1, 3);
    // The photo buttons and the panel span both rows at the right of the animal box.
    rt->addLayout(fotoKnoepfe, 0, 4, 2, 1);
    rt->addWidget(m_pnlFoto, 0, 5, 2, 1, Qt::AlignTop);
    rt->setColumnStretch(1, 1);

    // Treatment.
    auto* boxBehandlung = benannt(new QGroupBox(this), "gbBehandlung");
    auto* rb = new QGridLayout(boxBehandlung);
    m_cbBehandlung = benannt(new QCheckBox(_("Behandlung (= Leistung)"), this), "cbBehandlung");
    m_memoBehandlung = benannt(new QPlainTextEdit(this), "memoBehandlung");
    m_memoBehandlung->setTabChangesFocus(true);
    m_memoBehandlung->setMaximumHeight(60);
    m_cmbLeistung = benannt(new QComboBox(this), "cmbLeistung");
    m_btnBehandlungListe = benannt(new QPushButton(this), "btnBehandlungListe");
    rb->addWidget(m_cbBehandlung, 0, 0, 1, 2);
    // The treatment memo and the service list share cell (1,0); schalteBehandlung shows at most
    // one.
    rb->addWidget(m_memoBehandlung, 1, 0);
    rb->addWidget(m_cmbLeistung, 1, 0, Qt::AlignTop);
    rb->addWidget(m_btnBehandlungListe, 1, 1, Qt::AlignTop);
    rb->setColumnStretch(0, 1);

    // Order.
    auto* boxAuftrag = benannt(new QGroupBox(this), "gbAuftrag");
    auto* ra = new QVBoxLayout(boxAuftrag);
    m_cbAuftrag = benannt(new QCheckBox(_("Auftrag"), this), "cbAuftrag");
    m_auftragFelder = new QWidget(this);
    auto* rf = new QGridLayout(m_auftragFelder);
    rf->setContentsMargins(0, 0, 0, 0);
    QToolButton* btnDatum = nullptr;
    // btnDatum is only a local; the date field is kept as m_editDatum for reading and setting the
    // date.
    QWidget* datum = datumsFeld(this, m_editDatum, btnDatum, "editDatum", "btnDatum");
    m_editSumme = benannt(new QLineEdit(this), "editSumme");
    m_editSumme->setAlignment(Qt::AlignRight);
    m_cmbMwSt = benannt(new QComboBox(this), "cmbMwSt");
    m_cbInkl = benannt(new QCheckBox(_("inkl."), this), "cbInkl");
    rf->addWidget(benannt(new QLabel(_("Datum"), this), "lblDatum"), 0, 0);
    rf->addWidget(datum, 0, 1, 1, 3);
    rf->addWidget(benannt(new QLabel(_("Summe"), this), "lblSumme"), 1, 0);
    rf->addWidget(m_editSumme, 1, 1);
    // The main currency's name.
    const QString waehrung = sWaehrungText;
    rf->addWidget(benannt(new QLabel(waehrung, this), "lblWaehrung"), 1, 2);
    auto* mwst = new QHBoxLayout;
    mwst->addWidget(benannt(new QLabel(_("MwSt."), this), "lblMwSt"));
    mwst->addWidget(m_cmbMwSt);
    mwst->addWidget(benannt(new QLabel(QStringLiteral("%"), this), "lblProzent"));
    mwst->addWidget(m_cbInkl);
    mwst->addStretch();
    rf->addLayout(mwst, 2, 1, 1, 3);
    m_editRabatt = benannt(new QLineEdit(this), "editRabatt");
    m_editRabatt->setAlignment(Qt::AlignRight);
    // Wide enough for "000,00" plus 16 pixels.
    m_editRabatt->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000,00")) + 16);
    m_editGesamt = benannt(new QLineEdit(this), "editGesamt");
    m_editGesamt->setAlignment(Qt::AlignRight);
    // The total is only computed, by zeigeGesamt, and cannot be typed or focused.
    m_editGesamt->setReadOnly(true);
    m_editGesamt->setFocusPolicy(Qt::NoFocus);
    auto* rabatt = new QHBoxLayout;
    rabatt->addWidget(m_editRabatt);
    rabatt->addWidget(benannt(new QLabel(QStringLiteral("%  ="), this), "lblGleich"));
    rabatt->addWidget(m_editGesamt, 1);
    rabatt->addWidget(benannt(new QLabel(waehrung, this), "lblWaehrungGesamt"));
    rf->addWidget(benannt(new QLabel(_("Rabatt"), this), "lblRabatt"), 3, 0);
    rf->addLayout(rabatt, 3, 1, 1, 3);
    rf->setColumnStretch(1, 1);
    ra->addWidget(m_cbAuftrag);
    ra->addWidget(m_auftragFelder);

    auto* btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setToolTip(_("Speichern") + QStringLiteral(" + ") + _("Schließen"));
    auto* btnWeiter = benannt(new QPushButton(_("OK >>"), this), "btnWeiter");
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    auto* btnEigenschaften = benannt(new QPushButton(_("E"), this), "btnEigenschaften");
    btnEigenschaften->setToolTip(_("Einstellungen"));
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setVisible(hilfeInSprache());
    for (QPushButton* b : {btnEigenschaften, btnHilfe}) b->setMaximumWidth(32);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnEigenschaften);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch();
    for (QPushButton* b : {btnOK, btnWeiter, btnAbbruch}) knoepfe->addWidget(b);

    auto* unten = new QHBoxLayout;
    unten->addWidget(boxBehandlung, 1);
    unten->addWidget(boxAuftrag, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(kopf);
    haupt->addWidget(boxKunde);
    haupt->addWidget(boxTier);
    haupt->addLayout(unten);
    haupt->addLayout(knoepfe);
    resize(760, 560);

    // The customer mode is read from the list's visibility: a hidden list means the click switches
    // to it.
    connect(m_btnKundeListe, &QPushButton::clicked, this, [this] { schalteKunde(m_cmbKunde->isHidden()); });
    // The animal and treatment modes are read from their button text: any text other than "neu"
    // means entry mode, so the click switches to the list.
    connect(m_btnTierListe, &QPushButton::clicked, this, [this] { schalteTier(m_btnTierListe->text() != listenText(true)); });
    connect(m_btnBehandlungListe, &QPushButton::clicked, this,
            [this] { schalteBehandlung(m_btnBehandlungListe->text() != listenText(true)); });
    connect(btnKundeHilfe, &QToolButton::clicked, this, [] {
        zeigeInfo(_("Geben Sie den Kunden nach folgendem Schema ein:\n\nVorname Name\nStraße HausNr\nPLZ Ort\noptional: Mobiltelefon\noptional: Email\n"));
    });
    connect(m_btnTierHilfe, &QToolButton::clicked, this, [] {
        zeigeInfo(_("Geben Sie das Tier nach folgendem Schema ein:\n\nTierart Name"));
    });
    // activated fires only on a choice by the user, not on setCurrentIndex from code, which is why
    // pruefeDoppelt calls kundeGewaehlt itself.
    connect(m_cmbKunde, &QComboBox::activated, this, &TfrmQuick2::kundeGewaehlt);
    connect(m_cmbLeistung, &QComboBox::activated, this, [this] {
        const qint64 id = m_cmbLeistung->currentData().toLongLong();
        // Only a service with a positive id fills the sum; its price comes with VAT and replaces
        // any typed sum.
        if (id > 0) m_editSumme->setText(betragZuText(holeLeistungsPreisMitMwSt(*DBase, id, 1)));
    });
    for (QCheckBox* box : {m_cbTier, m_cbBehandlung, m_cbAuftrag})
        connect(box, &QCheckBox::toggled, this, &TfrmQuick2::zeigeBoxen);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // speichere returns a negative value after telling the user why, and then the dialog stays
        // open.
        if (speichere() >= 0) accept();
    });
    connect(btnWeiter, &QPushButton::clicked, this, [this] {
        if (speichere() < 0) return;
        // After clearing, the focus goes to whichever customer widget is shown, ready for the next
        // entry.
        leereEingaben();
        (m_memoKunde->isHidden() ? static_cast<QWidget*>(m_cmbKunde) : m_memoKunde)->setFocus();
    });
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmQuick2::reject);
    connect(btnEigenschaften, &QPushButton::clicked, this,
            [] { fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), TSeitenKontext{QStringLiteral("tabAnzeige")}.text()); });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(70); });
    connect(m_btnNotiz, &QToolButton::clicked, this, &TfrmQuick2::bearbeiteNotiz);
    connect(m_btnFotoLaden, &QPushButton::clicked, this, [this] {
        const QString datei = dialoge().dateiOeffnen(_("Bild laden"), QString(), bildDateiFilter());
        if (!datei.isEmpty()) setzeFoto(datei);
    });
    connect(m_btnFotoLoeschen, &QPushButton::clicked, this, &TfrmQuick2::leereFoto);
    // The total follows every keystroke in the sum or the discount.
    for (QLineEdit* f : {m_editSumme, m_editRabatt}) connect(f, &QLineEdit::textChanged, this, &TfrmQuick2::zeigeGesamt);
    // The filter catches the memo's loss of focus for the duplicate check in eventFilter.
    m_memoKunde->installEventFilter(this);
}

// List mode hides the memo and the salutation, phone and mobile rows, which only a new customer
// needs; the e-mail row stays in both modes. The button then names the other mode, and the focus
// moves to the shown widget.
void TfrmQuick2::schalteKunde(bool liste)
{
    m_cmbKunde->setVisible(liste);
    m_memoKunde->setVisible(!liste);
    m_btnKundeListe->setText(listenText(liste));
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblAnrede, m_cmbAnrede, m_lblTelefon, m_editTelefon, m_lblHandy,
                                                      m_editHandy})
        w->setVisible(!liste);
    if (liste) m_cmbKunde->setFocus();
    else m_memoKunde->setFocus();
}

// While the animal box is unticked, both the list and the entry line stay hidden in either mode;
// note and photo belong only to a new animal. The button text is set even then, so the mode
// survives unticking and ticking again.
void TfrmQuick2::schalteTier(bool liste)
{
    const bool an = m_cbTier->isChecked();
    m_cmbTier->setVisible(an && liste);
    m_editTier->setVisible(an && !liste);
    m_btnTierListe->setText(listenText(liste));
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblNotiz, m_btnNotiz, m_memoNotiz, m_lblFoto, m_pnlFoto,
                                                      m_btnFotoLaden, m_btnFotoLoeschen})
        w->setVisible(an && !liste);
}

// Same rule as schalteTier: nothing is shown while the treatment box is unticked, but the button
// text keeps the mode.
void TfrmQuick2::schalteBehandlung(bool liste)
{
    const bool an = m_cbBehandlung->isChecked();
    m_cmbLeistung->setVisible(an && liste);
    m_memoBehandlung->setVisible(an && !liste);
    m_btnBehandlungListe->setText(listenText(liste));
}

void TfrmQuick2::zeigeBoxen()
{
    // The animal mode is read before schalteTier rewrites the button text, then both modes are
    // applied again so the shared cells follow the check boxes.
    const bool tierListe = m_btnTierListe->text() == listenText(true);
    m_btnTierListe->setVisible(m_cbTier->isChecked());
    m_btnTierHilfe->setVisible(m_cbTier->isChecked());
    schalteTier(tierListe);
    m_btnBehandlungListe->setVisible(m_cbBehandlung->isChecked());
    schalteBehandlung(m_btnBehandlungListe->text() == listenText(true));
    m_auftragFelder->setVisible(m_cbAuftrag->isChecked());
    // Unticked boxes turn grey, ticked ones return to the default look.
    for (QCheckBox* box : {m_cbTier, m_cbBehandlung, m_cbAuftrag}) faerbeBox(box);
}

// Runs on a user choice and from pruefeDoppelt; the animal list is refilled with the chosen
// customer's id passed in, and the focus goes back to the customer list.
void TfrmQuick2::kundeGewaehlt()
{
    fuellePferdeCombo(m_cmbTier, true, m_cmbKunde->currentData().toInt(), 0, 0);
    m_cmbKunde->setFocus();
}

bool TfrmQuick2::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only the memo's focus-out starts the check; the event is passed on to QDialog and its result
    // returned, so nothing is consumed here.
    if (objekt == m_memoKunde && ereignis->type() == QEvent::FocusOut) pruefeDoppelt();
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmQuick2::pruefeDoppelt()
{
    // Asks whether the customer typed into the memo already exists: a match from findeKundeAusText
    // is shown with its stored address, and on yes the dialog switches to the list with that
    // customer chosen.
    const TKundenText k = leseKundenText(m_memoKunde->toPlainText());
    // Nothing is looked up without a name or first name; an id of 0 means no match, and an address
    // that fails to load asks nothing.
    if (k.name.isEmpty() && k.vorname.isEmpty()) return;
    const int id = findeKundeAusText(*DBase, k);
    if (id == 0) return;
    tAdresse adresse;
    if (!ladeAdresseBesitzer(*DBase, id, adresse)) return;
    const QString text = _("Kunde schon in der Datenbank?") + QStringLiteral("\n\n") + adresse.vorname
                         + QLatin1Char(' ') + adresse.name + QLatin1Char('\n') + adresse.strasse
                         + QLatin1Char('\n') + adresse.plz + QLatin1Char(' ') + adresse.ort;
    if (!frageJaNein(text)) return;
    schalteKunde(true);
    // If the id is not in the list, the current entry stays selected and kundeGewaehlt still
    // refills the animals for it.
    const int i = m_cmbKunde->findData(id);
    if (i >= 0) m_cmbKunde->setCurrentIndex(i);
    kundeGewaehlt();
}

void TfrmQuick2::bearbeiteNotiz()
{
    // The note is edited as RTF in a modal mini editor and written back only when the editor is
    // accepted, so Cancel leaves it unchanged.
    TfrmMiniEdit editor(this);
    editor.zeigeLegende(false);
    editor.setWindowTitle(notizTitel("Pferd"));
    editor.setzeText(holeRtfText(m_memoNotiz));
    if (editor.exec() == QDialog::Accepted) setzeRtfText(editor.text(), m_memoNotiz);
}

void TfrmQuick2::zeigeGesamt()
{
    try {
        // An empty sum blanks the total; a conversion error while computing it blanks it too, so
        // half-typed numbers give no message.
        m_editGesamt->setText(m_editSumme->text().trimmed().isEmpty()
                                  ? QString()
                                  : betragZuText(schnellAuftragGesamt(m_editSumme->text(), m_editRabatt->text())));
    } catch (const EConvertError&) {
        m_editGesamt->clear();
    }
}

void TfrmQuick2::setzeFoto(const QString& datei)
{
    // m_fotoDatei changes only after the file was read as a picture; on failure the previous photo
    // stays, and the warning gives the reader's reason or a general text.
    const TBildDatei gelesen = leseBildDatei(datei, false);
    if (!gelesen.ok()) {
        zeigeWarnung(gelesen.abgelehnt.isEmpty() ? _("Unsupported image file, or not an image!") : gelesen.abgelehnt);
        return;
    }
    m_fotoDatei = datei;
    m_pnlFoto->setzeBild(gelesen.bild);
}

void TfrmQuick2::fuegeFotoEin()
{
    const QImage bild = QApplication::clipboard()->image();
    if (bild.isNull()) return;
    // The pasted picture becomes a file like a dropped one; the save copies it.
    const QString datei = m_eingefuegt.filePath(QStringLiteral("eingefuegt_%1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    TSchreibFehler grund;
    const QByteArray png = bildDaten(bild, "PNG");
    // An empty PNG encoding fails just like a failed write, and then the photo is left as it was.
    if (png.isEmpty() || !schreibeDateiAtomar(datei, png, &grund)) {
        zeigeFehler(dateiFehlerText(formatiere(_("Das Foto kann nicht gespeichert werden: %s"), {datei}), grund));
        return;
    }
    // The written file goes through setzeFoto like a dropped one, so it is read back and checked.
    setzeFoto(datei);
}

void TfrmQuick2::leereFoto()
{
    // Path and picture are cleared together, so the save sees no photo.
    m_fotoDatei.clear();
    m_pnlFoto->setzeBild({});
}

// Copies every widget into one TSchnellAuftragEingabe, lets pruefeSchnellAuftrag reject it, then
// saves in one call; returns 0 on success and -1 after telling the user why.
int TfrmQuick2::speichere()
{
    TSchnellAuftragEingabe e;
    // Whether customer and animal come from the list is read from which widget is hidden, the
    // state schalteKunde and schalteTier set.
    e.kundeAusListe = !m_cmbKunde->isHidden();
    e.kundeId = m_cmbKunde->currentData().toInt();
    e.kundenText = m_memoKunde->toPlainText();
    e.anrede = m_cmbAnrede->currentText();
    e.telefon = m_editTelefon->text();
    e.handy = m_editHandy->text();
    e.email = m_editEmail->text();
    e.mitTier = m_cbTier->isChecked();
    e.tierAusListe = !m_cmbTier->isHidden();
    e.tierId = m_cmbTier->currentData().toInt();
    e.tierText = m_editTier->text();
    // The note is passed only when it holds visible text, so an editor holding only blanks stores
    // no note.
    if (!m_memoNotiz->toPlainText().trimmed().isEmpty()) e.notiz = holeRtfText(m_memoNotiz);
    e.mitBehandlung = m_cbBehandlung->isChecked();
    // The treatment is the memo text in entry mode, otherwise the service shown in the list; with
    // the treatment box unticked both are hidden, so the list text is passed with mitBehandlung
    // false.
    e.behandlung = !m_memoBehandlung->isHidden() ? m_memoBehandlung->toPlainText() : m_cmbLeistung->currentText();
    e.mitAuftrag = m_cbAuftrag->isChecked();
    e.summe = m_editSumme->text();
    e.rabatt = m_editRabatt->text();
    e.fotoDatei = m_fotoDatei;
    e.mwst = mwStAusCombo(m_cmbMwSt);
    e.inkl = m_cbInkl->isChecked();
    const QString fehlt = pruefeSchnellAuftrag(e);
    if (!fehlt.isEmpty()) {
        zeigeInfo(fehlt);
        return -1;
    }
    TSchnellAuftragGespeichert g;
    try {
        // Reading the date may throw EConvertError, caught below; an order with no date (0 or
        // less) is booked on the working date.
        e.termin = tagAusFeld(m_editDatum);
        if (e.mitAuftrag && e.termin <= 0) e.termin = tdArbeitsdatum.datum;
        // A false result ends the save with -1 and g stays unused.
        if (!fuehreAusMitFehlerMeldung([&] { g = speichereSchnellAuftrag(e); })) return -1;
    } catch (const EConvertError& fehler) {
        zeigeFehler(fehler.meldung());
        return -1;
    }
    // A besitzerId of 0 means nothing was saved, and g.fehler says why.
    if (g.besitzerId == 0) {
        zeigeInfo(g.fehler);
        return -1;
    }
    // A photo that could not be stored is reported, but the records stay saved and the result is
    // still success.
    if (!g.fotoFehler.isEmpty()) zeigeFehler(g.fotoFehler);
    zeigeAdressenAnzahl(*DBase);
    // Stables are not part of this entry, so their id is 0 and the stables window stays as it is;
    // open customer and animal windows show the new records.
    aktualisiereOffeneListen(g.besitzerId, 0, g.pferdId);
    return 0;
}

void TfrmQuick2::leereEingaben()
{
    m_memoKunde->clear();
    m_cmbAnrede->setCurrentIndex(0);
    for (QLineEdit* f : {m_editTelefon, m_editHandy, m_editEmail, m_editTier, m_editSumme, m_editRabatt}) f->clear();
    leereFoto();
    // Index -1 leaves the animal list with no choice.
    m_cmbTier->setCurrentIndex(-1);
    m_memoNotiz->clear();
    m_memoBehandlung->clear();
    // No service is shown chosen before the user chooses one: choosing sets
    // the sum, and the line text is the service shown.
    m_cmbLeistung->setCurrentIndex(-1);
    // An animal is stored only by a user who may keep the horses.
    m_cbTier->setEnabled(darf(TModul::Pferde));
    m_cbTier->setChecked(m_cbTier->isEnabled());
    m_cbBehandlung->setChecked(true);
    m_cbAuftrag->setChecked(true);
    m_cbInkl->setChecked(true);
    // Animal and treatment both start in entry mode, the button reading "Liste".
    m_btnTierListe->setText(listenText(false));
    m_btnBehandlungListe->setText(listenText(false));
    // The customer goes back to memo mode.
    schalteKunde(false);
    // Called here because setChecked emits toggled only on a change; if no box changed, zeigeBoxen
    // would not otherwise run.
    zeigeBoxen();
}

// Runs the dialog modally and returns 0 whatever the user did; speichere has already updated the
// open windows for each save.
int zeigeSchnelleingabeAuftrag(QWidget* eltern)
{
    TfrmQuick2 dialog(eltern);
    dialog.exec();
    return 0;
}
