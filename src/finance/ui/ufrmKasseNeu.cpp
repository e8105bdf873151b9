/*
 * A Qt dialog that creates or edits one cash-book entry: direction, text, date with an optional
 * appointment, receipt number, account, customer or supplier or horse, an amount in one of two
 * currencies with VAT and net or gross entry, payment details and FiBu tags. The constructor
 * builds the widget groups, fills the lists, clears the fields, and then either loads the stored
 * entry or applies the caller's presets. While m_init is set, the change handlers return early. On
 * saving, leseFelder turns the widgets into a record and speichereEintrag passes it to
 * speichereKassenEintrag together with the snapshot taken after loading. A registration function
 * installs the opener and three named dialogs that start it with an entry id, a customer or a
 * supplier.
 */
#include "ufrmKasseNeu.h"
#include "uAlleSprachen.h"
#include "auftragU.h"
#include "bankKasseU.h"
#include "uKassenPferdeWahl.h"

#include "TagViewer.h"
#include "kassenEintragU.h"
#include "kassenListeU.h"
#include "uKassenDruck.h"
#include "kasseU.h"
#include "kontenrahmenU.h"
#include "pferdU.h"
#include "terminU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uFuellenDatensaetze.h"
#include "uGespeicherteAuswahl.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIcons.h"
#include "uKassenModell.h"
#include "uMwStFelder.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Help topic that the "?" button opens through zeigeHilfethema.
constexpr int kHilfeThemaKasseNeu = 39;

// Small tool button with an object name, a short caption and a tooltip, used for the helper
// buttons next to the fields.
QToolButton* kleinerKnopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis)
{
    auto* k = benannt(new QToolButton(eltern), name);
    k->setText(text);
    k->setToolTip(hinweis);
    return k;
}

// Right-aligned line edit with an object name, used for every amount field, including the
// read-only discount preview.
QLineEdit* betragFeld(QWidget* eltern, const char* name)
{
    auto* f = benannt(new QLineEdit(eltern), name);
    f->setAlignment(Qt::AlignRight);
    return f;
}

// Day number of the date field's date, the form in which the cash-book functions take dates.
double tagVon(const TDatumsFeld* feld)
{
    return tagesnummerAusDatum(feld->date());
}

}  // namespace

// Only a positive id from the caller means editing; otherwise nKassenEintragID is -1 until the
// first successful save sets it.
TfrmKasseNeu::TfrmKasseNeu(const TKassenEintragAufruf& aufruf, QWidget* parent)
    : TDialogFenster(parent),
      sHerkunft(aufruf.herkunft),
      bAendern(aufruf.eintragId > 0),
      bAnfangsbestand(aufruf.anfangsbestand),
      nKassenEintragID(aufruf.eintragId > 0 ? aufruf.eintragId : -1)
{
    setObjectName(QStringLiteral("frmKasseNeu"));
    setWindowIcon(ladeIcon(QStringLiteral("KASSE")));
    // A title from the caller wins; otherwise the title depends on whether an entry is being
    // changed or created.
    setWindowTitle(!aufruf.titel.isEmpty() ? aufruf.titel
                   : bAendern             ? _("Kassenbuch-Eintrag ändern")
                                          : _("Neuer") + QLatin1Char(' ') + _("Kassenbuch-Eintrag"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(baueKopf());
    links->addWidget(bauePerson());
    links->addWidget(baueBetrag());
    links->addStretch(1);
    pgcSeiten = benannt(new QTabWidget(this), "pgcSeiten");
    pgcSeiten->addTab(baueStandard(), _("Standard"));
    pgcSeiten->addTab(baueFibu(), _("FiBu / TAGs"));
    oben->addLayout(links, 1);
    oben->addWidget(pgcSeiten, 1);
    haupt->addLayout(oben, 1);
    haupt->addLayout(baueKnoepfe());
    // F8 saves and starts the next entry, like the "OK >>" button; any other key goes to the
    // shared form key handler.
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        if (taste->key() == Qt::Key_F8) {
            btnOKWeiterClick();
            return true;
        }
        return formTasteGedrueckt(this, taste);
    });

    // The lists must be filled before leereFelder, which selects items in them, such as duration
    // index 1 and the empty payment kind.
    fuelleListen();
    leereFelder();
    // Date precedence: the caller's day, then the working date, then today.
    const double datum = aufruf.datum > 0 ? aufruf.datum : tdArbeitsdatum.datum > 0 ? tdArbeitsdatum.datum
                                                                                     : tagesnummerAusDatum(jetzt().date());
    dtp->setDate(datumAusTagesnummer(datum));
    // The first free time of the day in the planner, "00:00" when none is left.
    QString konflikt, html;
    const int frei = findeFreienTermin(*DBase, konflikt, html, std::floor(datum));
    // findeFreienTermin counts from 1, so a result of 3 selects combo index 2, and 0 or below
    // selects the first entry.
    cmbUhrzeit->setCurrentIndex(frei >= 1 ? frei - 1 : 0);
    // With automatic receipt numbers the number cannot be typed or requested by hand;
    // zeigeVorschau fills it instead.
    if (nBelegAuto) {
        lblAuto->setText(_("(auto)"));
        editBelegNr->setEnabled(false);
        btnBelegNr->setEnabled(false);
    } else {
        lblAuto->setText(_("auto aus"));
    }
    m_kunde = aufruf.kunde;
    m_lieferant = aufruf.lieferant;
    // A missing or non-positive employee preset is kept as -1, which personGewaehlt treats as
    // "none preset".
    m_mitarbeiter = aufruf.mitarbeiter > 0 ? aufruf.mitarbeiter : -1;
    // A stored entry keeps its horses in the horse panel, so the single-horse picker of new
    // entries is hidden.
    if (bAendern) {
        ladeEintrag();
        lblPferd->hide();
        cmbPferd->hide();
        btnPferdSort->hide();
        pnlPferde->show();
    } else {
        (aufruf.richtung == 1 || sHerkunft == QLatin1String("Artikel") ? rbAusgang : rbEingang)->setChecked(true);
        chkTermin->setChecked(false);
        zeigeTermin(false);
        waehleMwSt(cmbMwSt, MwSt);
        lblPferdeAnzahl->setText(QStringLiteral("(0)"));
        if (!aufruf.text.isEmpty())
            cmbBezeichnung->setEditText(aufruf.text);
        if (m_mitarbeiter > 0)
            cmbMitarbeiter->setCurrentIndex(qMax(0, cmbMitarbeiter->findData(int(m_mitarbeiter))));
    }
    // An opening balance has no appointment, no day steppers and no person, and it is the only
    // case that keeps the "<< Automatik" button.
    if (bAnfangsbestand) {
        for (QWidget* w : std::initializer_list<QWidget*>{chkTermin, btnTagZurueck, btnTagVor, cmbUhrzeit, cmbDauer, grpPerson})
            w->hide();
    } else {
        btnAutomatik->hide();
    }
    // Only after m_init is cleared do richtungGewaehlt and textGeaendert act, so the person list,
    // horse list, receipt preview and VAT template are set up once from the final presets.
    m_init = false;
    richtungGewaehlt();
    textGeaendert();
    if (!bAendern && aufruf.betragEuro) {
        // An amount handed over in Euro, as the cash book keeps it, at its
        // rate: the entry is in Euro, and OK unchanged stores that amount.
        zeigeWaehrung(1);
        if (aufruf.mwst)
            waehleMwSt(cmbMwSt, *aufruf.mwst);
        const double satz = mwStAusCombo(cmbMwSt);
        zeigeGespeichertenBetrag(eingabeZuBetrag(*aufruf.betragEuro, satz, nabrechnungstyp == 1), satz);
    }
    // The snapshot comes last, after loading and all presets, so that it holds exactly what the
    // user first sees.
    merkeGezeigteFelder();
    resize(skaliere(760), sizeHint().height());
    zentriereFormular(this);
    // The focus goes to the amount field of the currency that is checked now.
    betragsFeld()->setFocus();
}

// Builds the top block: the direction radios with the cancelled label and the Automatik button,
// the editable description, the date with day steppers, the receipt number and the account.
QWidget* TfrmKasseNeu::baueKopf()
{
    auto* kopf = new QWidget(this);
    auto* raster = new QGridLayout(kopf);
    raster->setContentsMargins(0, 0, 0, 0);
    rbEingang = benannt(new QRadioButton(_("Eingang"), kopf), "rbEingang");
    rbAusgang = benannt(new QRadioButton(_("Ausgang"), kopf), "rbAusgang");
    rbEingang->setIcon(kassenBild(ksEingang));
    rbAusgang->setIcon(kassenBild(ksAusgang));
    btnAutomatik = neuerKnopf(kopf, "btnAutomatik", _("<< Automatik"), _("Endbestand des Vorjahres übernehmen"));
    lblStorniert = benannt(new QLabel(_("storniert"), kopf), "lblStorniert");
    lblStorniert->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblStorniert->hide();
    auto* richtungReihe = new QHBoxLayout;
    richtungReihe->addWidget(rbEingang);
    richtungReihe->addWidget(rbAusgang);
    richtungReihe->addStretch(1);
    richtungReihe->addWidget(lblStorniert);
    richtungReihe->addWidget(btnAutomatik);
    raster->addLayout(richtungReihe, 0, 0, 1, 3);

    lblBezeichnung = benannt(new QLabel(QStringLiteral("* ") + _("Bezeichnung"), kopf), "lblBezeichnung");
    cmbBezeichnung = benannt(new QComboBox(kopf), "cmbBezeichnung");
    cmbBezeichnung->setEditable(true);
    // Typed descriptions are not added to the list; the list is refilled from stored values for
    // suppliers.
    cmbBezeichnung->setInsertPolicy(QComboBox::NoInsert);
    raster->addWidget(lblBezeichnung, 1, 0);
    raster->addWidget(cmbBezeichnung, 1, 1, 1, 2);

    dtp = benannt(new TDatumsFeld(kopf), "dtp");
    btnTagZurueck = kleinerKnopf(kopf, "btnTagZurueck", QStringLiteral("<"), _("einen Tag zurück"));
    btnTagVor = kleinerKnopf(kopf, "btnTagVor", QStringLiteral(">"), _("einen Tag vor"));
    auto* datum = new QHBoxLayout;
    datum->addWidget(btnTagZurueck);
    datum->addWidget(dtp, 1);
    datum->addWidget(btnTagVor);
    raster->addWidget(new QLabel(_("Datum,Termin"), kopf), 2, 0);
    raster->addLayout(datum, 2, 1, 1, 2);

    editBelegNr = benannt(new QLineEdit(kopf), "editBelegNr");
    btnBelegNr = kleinerKnopf(kopf, "btnBelegNr", QStringLiteral("#"), _("autom. Beleg-Nr. vergeben"));
    lblAuto = benannt(new QLabel(kopf), "lblAuto");
    auto* beleg = new QHBoxLayout;
    beleg->addWidget(editBelegNr, 1);
    beleg->addWidget(btnBelegNr);
    beleg->addWidget(lblAuto);
    raster->addWidget(new QLabel(_("Beleg-Nr."), kopf), 3, 0);
    raster->addLayout(beleg, 3, 1, 1, 2);

    editKonto = benannt(new QLineEdit(kopf), "editKonto");
    btnKonto = kleinerKnopf(kopf, "btnKonto", QStringLiteral("..."), _("Konto aus dem Kontenrahmen wählen"));
    btnStdKonto = kleinerKnopf(kopf, "btnStdKonto", QStringLiteral("<"), _("Standard-Konto Kasse"));
    auto* konto = new QHBoxLayout;
    konto->addWidget(editKonto, 1);
    konto->addWidget(btnKonto);
    konto->addWidget(btnStdKonto);
    raster->addWidget(new QLabel(_("Konto"), kopf), 4, 0);
    raster->addLayout(konto, 4, 1, 1, 2);
    raster->setColumnStretch(1, 1);

    // Switching direction toggles both radios; only the one turning on calls richtungGewaehlt, so
    // it runs once for each switch.
    connect(rbEingang, &QRadioButton::toggled, this, [this](bool an) { if (an) richtungGewaehlt(); });
    connect(rbAusgang, &QRadioButton::toggled, this, [this](bool an) { if (an) richtungGewaehlt(); });
    connect(btnAutomatik, &QPushButton::clicked, this, &TfrmKasseNeu::btnAutomatikClick);
    connect(cmbBezeichnung, &QComboBox::editTextChanged, this, &TfrmKasseNeu::textGeaendert);
    connect(btnTagZurueck, &QToolButton::clicked, this, [this] { dtp->setDate(dtp->date().addDays(-1)); });
    connect(btnTagVor, &QToolButton::clicked, this, [this] { dtp->setDate(dtp->date().addDays(1)); });
    // Asks for the next number for the current direction and shows it; the entry stores whatever
    // the field holds.
    connect(btnBelegNr, &QToolButton::clicked, this, [this] { editBelegNr->setText(belegNrVorschau(*DBase, richtung())); });
    connect(btnKonto, &QToolButton::clicked, this, [this] {
        // The chart-of-accounts dialog starts at the typed account, where non-numeric text gives
        // 0; only a positive pick replaces the field.
        const qint64 konto = zeigeDialog(QStringLiteral("Kontenrahmen"), this, editKonto->text().trimmed().toLongLong());
        if (konto > 0) editKonto->setText(QString::number(konto));
    });
    connect(btnStdKonto, &QToolButton::clicked, this, [this] {
        const qint64 konto = standardKontoKasse(*DBase);
        // An account of 0 means none is set up and leaves the field empty.
        editKonto->setText(konto != 0 ? QString::number(konto) : QString());
    });
    return kopf;
}

// Builds the person group: one combo serves as customer list for incoming entries and as supplier
// list for outgoing ones, plus the horse picker for new incoming entries and the horse-count
// panel.
QWidget* TfrmKasseNeu::bauePerson()
{
    grpPerson = benannt(new QGroupBox(_("An"), this), "grpPerson");
    auto* raster = new QGridLayout(grpPerson);
    lblKunde = benannt(new QLabel(_("Kunde"), grpPerson), "lblKunde");
    cmbKunde = benannt(new THtmlComboBox(grpPerson), "cmbKunde");
    btnNeuPerson = kleinerKnopf(grpPerson, "btnNeuPerson", _("neu"), _("Neuer Kunde / Lieferant"));
    btnSonstige = kleinerKnopf(grpPerson, "btnSonstige", QStringLiteral("S"), _("Sonstige"));
    raster->addWidget(lblKunde, 0, 0);
    raster->addWidget(cmbKunde, 0, 1);
    raster->addWidget(btnNeuPerson, 0, 2);
    raster->addWidget(btnSonstige, 0, 3);
    lblPferd = benannt(new QLabel(_("... oder Pferd"), grpPerson), "lblPferd");
    cmbPferd = benannt(new THtmlComboBox(grpPerson), "cmbPferd");
    btnPferdSort = kleinerKnopf(grpPerson, "btnPferdSort", QStringLiteral("S"), _("nach Stall sortieren"));
    raster->addWidget(lblPferd, 1, 0);
    raster->addWidget(cmbPferd, 1, 1);
    raster->addWidget(btnPferdSort, 1, 2);
    pnlPferde = benannt(new QWidget(grpPerson), "pnlPferde");
    auto* pferde = new QHBoxLayout(pnlPferde);
    pferde->setContentsMargins(0, 0, 0, 0);
    lblPferdeAnzahl = benannt(new QLabel(pnlPferde), "lblPferdeAnzahl");
    btnPferde = kleinerKnopf(pnlPferde, "btnPferde", QStringLiteral("..."), _("Pferde des Eintrags"));
    pferde->addWidget(new QLabel(_("Pferd(e)"), pnlPferde));
    pferde->addWidget(lblPferdeAnzahl);
    pferde->addStretch(1);
    pferde->addWidget(btnPferde);
    raster->addWidget(pnlPferde, 2, 0, 1, 4);
    raster->setColumnStretch(1, 1);

    connect(cmbKunde, &QComboBox::currentIndexChanged, this, [this] { personGewaehlt(); });
    connect(cmbPferd, &QComboBox::currentIndexChanged, this, [this] { pferdGewaehlt(); });
    // Toggles the horse sort between stable and horse, swaps caption and tooltip, and refills the
    // horse list.
    connect(btnPferdSort, &QToolButton::clicked, this, [this] {
        m_nachStall = !m_nachStall;
        btnPferdSort->setText(m_nachStall ? QStringLiteral("P") : QStringLiteral("S"));
        btnPferdSort->setToolTip(m_nachStall ? _("nach Pferd sortieren") : _("nach Stall sortieren"));
        fuellePferde();
    });
    // Selects the first person whose text contains "Sonstige" in any language, ignoring case;
    // empty translations are skipped because every text contains an empty string.
    connect(btnSonstige, &QToolButton::clicked, this, [this] {
        const QStringList formen = inAllenSprachen(QStringLiteral("Sonstige"));
        for (int i = 0; i < cmbKunde->count(); ++i)
            for (const QString& form : formen)
                if (!form.isEmpty() && cmbKunde->itemText(i).contains(form, Qt::CaseInsensitive)) {
                    cmbKunde->setCurrentIndex(i);
                    return;
                }
    });
    // Opens the new-owner or new-supplier dialog by direction; the new id becomes the preset for
    // that direction, so the refill selects it.
    connect(btnNeuPerson, &QToolButton::clicked, this, [this] {
        const qint64 id = zeigeDialog(richtung() == 0 ? QStringLiteral("BesitzerNeu") : QStringLiteral("LieferantNeu"), this);
        if (id <= 0) return;
        (richtung() == 0 ? m_kunde : m_lieferant) = id;
        fuellePersonen();
    });
    connect(btnPferde, &QToolButton::clicked, this, [this] {
        // For a stored entry the horse dialog works directly on the entry's id, and afterwards the
        // count is read back from the database.
        if (bAendern) {
            zeigeDialog(QStringLiteral("KassePferde"), this, nKassenEintragID);
            lblPferdeAnzahl->setText(QStringLiteral("(%1)").arg(anzahlKassenPferde(*DBase, nKassenEintragID)));
            return;
        }
        // An entry not stored yet keeps the chosen horses until it is saved.
        const qint64 kunde = cmbKunde->currentIndex() >= 0 ? qMax<qint64>(0, cmbKunde->currentData().toLongLong()) : 0;
        // An empty result means the choice was cancelled, and the earlier list stays.
        if (const auto pferde = waehleKassenPferde(kunde, m_weiterePferde, this)) {
            m_weiterePferde = *pferde;
            lblPferdeAnzahl->setText(QStringLiteral("(%1)").arg(m_weiterePferde.size()));
        }
    });
    return grpPerson;
}

// Builds the amount group: one field for the base currency and one for Euro, the VAT rate, and
// whether the typed amount is net (index 0) or gross (index 1).
QWidget* TfrmKasseNeu::baueBetrag()
{
    auto* gruppe = benannt(new QGroupBox(_("Betrag"), this), "grpBetrag");
    auto* raster = new QGridLayout(gruppe);
    lblBasis = benannt(new QLabel(Basiswaehrung, gruppe), "lblBasis");
    editKosten = betragFeld(gruppe, "editKosten");
    lblEuro = benannt(new QLabel(_("Euro"), gruppe), "lblEuro");
    editKostenEuro = betragFeld(gruppe, "editKostenEuro");
    cmbMwSt = benannt(new QComboBox(gruppe), "cmbMwSt");
    fuelleMwStCombo(cmbMwSt);
    cmbEingabeAls = benannt(new QComboBox(gruppe), "cmbEingabeAls");
    cmbEingabeAls->addItems({_("Netto (*)"), _("Brutto")});
    raster->addWidget(lblBasis, 0, 0);
    raster->addWidget(editKosten, 0, 1);
    raster->addWidget(lblEuro, 1, 0);
    raster->addWidget(editKostenEuro, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("* ") + _("MwSt"), gruppe), 0, 2);
    auto* mwst = new QHBoxLayout;
    mwst->addWidget(cmbMwSt);
    mwst->addWidget(new QLabel(QStringLiteral("%"), gruppe));
    raster->addLayout(mwst, 0, 3);
    raster->addWidget(new QLabel(_("Eingabe als ..."), gruppe), 1, 2);
    raster->addWidget(cmbEingabeAls, 1, 3);
    raster->setColumnStretch(1, 1);

    connect(cmbEingabeAls, &QComboBox::currentIndexChanged, this, &TfrmKasseNeu::eingabeArtGewechselt);
    // Leaving the base field converts its amount into the Euro field with two decimals, but not
    // while initialising or when the field is empty.
    connect(editKosten, &QLineEdit::editingFinished, this, [this] {
        if (m_init || editKosten->text().trimmed().isEmpty()) return;
        umrechnenInZweitwaehrung(editKosten, editKostenEuro, 2);
    });
    connect(editKostenEuro, &QLineEdit::editingFinished, this, [this] {
        if (m_init || editKostenEuro->text().trimmed().isEmpty()) return;
        // The Euro amount is converted back into the base field, and then the discount preview
        // follows.
        umrechnenInErstwaehrung(editKostenEuro, editKosten, 2);
        // The cash discount is shown only; it is not saved.
        const double satz = chkSkonto->isChecked() ? cmbSkonto->currentData().toDouble() : 0.0;
        try {
            const double euro = textZuBetrag(editKostenEuro->text());
            // Example: 200 Euro with a 2 % discount gives 200 - 200 * 2 * 0.01 = 196; unreadable
            // text throws EFehler, which leaves the preview as it was.
            editSkonto->setText(feldBetragText(euro - euro * satz * 0.01, 2));
        } catch (const EFehler&) {
        }
    });
    return gruppe;
}

// Builds the Standard tab: appointment with time and duration, currency choice, discount, remark,
// paid date, employee, paid-to and payment kind.
QWidget* TfrmKasseNeu::baueStandard()
{
    auto* seite = benannt(new QWidget(this), "tabStandard");
    auto* form = new QFormLayout(seite);
    chkTermin = benannt(new QCheckBox(bAendern ? _("Termin") : _("Termin anlegen"), seite), "chkTermin");
    cmbUhrzeit = benannt(new QComboBox(seite), "cmbUhrzeit");
    cmbDauer = benannt(new QComboBox(seite), "cmbDauer");
    auto* termin = new QHBoxLayout;
    termin->addWidget(chkTermin);
    termin->addWidget(new QLabel(_("Uhr"), seite));
    termin->addWidget(cmbUhrzeit);
    termin->addWidget(new QLabel(_("Dauer (min)"), seite));
    termin->addWidget(cmbDauer);
    form->addRow(termin);

    auto* waehrung = benannt(new QGroupBox(_("Währung"), seite), "grpWaehrung");
    rbWaehrung = benannt(new QRadioButton(Basiswaehrung, waehrung), "rbWaehrung");
    rbEuro = benannt(new QRadioButton(_("Euro"), waehrung), "rbEuro");
    auto* w = new QHBoxLayout(waehrung);
    w->addWidget(rbWaehrung);
    w->addWidget(rbEuro);
    auto* skonto = benannt(new QGroupBox(_("Skonto"), seite), "grpSkonto");
    chkSkonto = benannt(new QCheckBox(_("Skonto"), skonto), "chkSkonto");
    cmbSkonto = benannt(new QComboBox(skonto), "cmbSkonto");
    // Thirteen discount rates from 0 to 6 percent in half-percent steps; each item's data holds
    // the rate as a number.
    for (int i = 0; i <= 12; ++i) cmbSkonto->addItem(zahlZuText(i * 0.5), i * 0.5);
    editSkonto = betragFeld(skonto, "editSkonto");
    editSkonto->setReadOnly(true);
    auto* s = new QHBoxLayout(skonto);
    s->addWidget(chkSkonto);
    s->addWidget(cmbSkonto);
    s->addWidget(new QLabel(QStringLiteral("%"), skonto));
    s->addWidget(editSkonto, 1);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(waehrung);
    reihe->addWidget(skonto, 1);
    form->addRow(reihe);

    memoBemerkung = benannt(new QPlainTextEdit(seite), "memoBemerkung");
    memoBemerkung->setFixedHeight(skaliere(48));
    setzeTag(memoBemerkung, nTagBehaeltEnter);
    form->addRow(_("Bemerkung"), memoBemerkung);
    editBezahltAm = benannt(new QLineEdit(seite), "editBezahltAm");
    btnBezahltAm = kleinerKnopf(seite, "btnBezahltAm", QStringLiteral("..."), _("Kalender"));
    btnBezahltAmDatum = kleinerKnopf(seite, "btnBezahltAmDatum", QStringLiteral("<"), _("Datum des Eintrags übernehmen"));
    auto* bezahlt = new QHBoxLayout;
    bezahlt->addWidget(editBezahltAm, 1);
    bezahlt->addWidget(btnBezahltAm);
    bezahlt->addWidget(btnBezahltAmDatum);
    form->addRow(_("Bezahlt am"), bezahlt);
    cmbMitarbeiter = benannt(new QComboBox(seite), "cmbMitarbeiter");
    form->addRow(_("Mitarbeiter"), cmbMitarbeiter);
    cmbBezahltAuf = benannt(new QComboBox(seite), "cmbBezahltAuf");
    cmbBezahltAuf->setEditable(true);
    form->addRow(_("Bezahlt auf"), cmbBezahltAuf);
    cmbZahlungsart = benannt(new QComboBox(seite), "cmbZahlungsart");
    form->addRow(_("Zahlungsart"), cmbZahlungsart);

    connect(chkTermin, &QCheckBox::toggled, this, [this](bool an) { zeigeTermin(an); });
    connect(btnBezahltAm, &QToolButton::clicked, this, [this] { waehleDatumInsFeld(editBezahltAm, this); });
    // Copies the entry's own date into the paid-on field as text.
    connect(btnBezahltAmDatum, &QToolButton::clicked, this, [this] { editBezahltAm->setText(datumZuText(tagVon(dtp))); });
    return seite;
}

// Builds the FiBu tab: a read-only copy of the receipt number, the booking text, the multi-select
// tag viewer and a field for adding a tag.
QWidget* TfrmKasseNeu::baueFibu()
{
    auto* seite = benannt(new QWidget(this), "tabFibu");
    auto* form = new QFormLayout(seite);
    editBelegNr2 = benannt(new QLineEdit(seite), "editBelegNr2");
    editBelegNr2->setReadOnly(true);
    editBuchungstext = benannt(new QLineEdit(seite), "editBuchungstext");
    form->addRow(_("Beleg-Nr."), editBelegNr2);
    form->addRow(_("Buchungstext"), editBuchungstext);
    tagViewer = benannt(new TTagViewer(seite), "tagViewer");
    tagViewer->MultiSelect = true;
    tagViewer->setMinimumHeight(skaliere(70));
    form->addRow(_("TAGs"), tagViewer);
    editNeuerTag = benannt(new QLineEdit(seite), "editNeuerTag");
    btnTagPlus = kleinerKnopf(seite, "btnTagPlus", QStringLiteral("+"), _("Neuen TAG hinzufügen"));
    auto* neu = new QHBoxLayout;
    neu->addWidget(editNeuerTag, 1);
    neu->addWidget(btnTagPlus);
    form->addRow(_("neuer TAG"), neu);
    connect(btnTagPlus, &QToolButton::clicked, this, [this] {
        // Whitespace is collapsed and spaces become underscores, so "Futter Heu" turns into the
        // single tag "Futter_Heu".
        const QString wort = editNeuerTag->text().simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
        if (wort.isEmpty()) return;
        const QString gewaehlt = tagViewer->Selected();
        // The new tag is appended to the known tags and to the selection, so earlier selected tags
        // stay selected.
        tagViewer->SetText((tagViewer->Text() + QLatin1Char(' ') + wort).trimmed());
        tagViewer->SetSelected((gewaehlt + QLatin1Char(' ') + wort).trimmed());
        editNeuerTag->clear();
    });
    return seite;
}

// Builds the bottom row: receipt, cancel and help on the left, then the width toggle, "OK >>", OK
// and Abbruch.
QLayout* TfrmKasseNeu::baueKnoepfe()
{
    btnQuittung = neuerKnopf(this, "btnQuittung", _("&Quittung"), _("Quittung drucken"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe"));
    btnStorno = neuerKnopf(this, "btnStorno", _("Kasse", "Stornieren"), _("Eintrag stornieren"));
    btnBreit = neuerKnopf(this, "btnBreit", QStringLiteral("<<<"), _("Weitere Angaben aus- oder einblenden"));
    btnOKWeiter = neuerKnopf(this, "btnOKWeiter", _("OK >>"), _("Speichern [F8]"));
    btnOK = neuerKnopf(this, "btnOK", _("OK"), {});
    btnAbbruch = neuerKnopf(this, "btnAbbruch", _("Abbruch"), {});
    btnHilfe->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());
    // Cancelling needs a stored entry, so the button starts enabled only when editing.
    btnStorno->setEnabled(bAendern);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {btnQuittung, btnStorno, btnHilfe})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    for (QPushButton* k : {btnBreit, btnOKWeiter, btnOK, btnAbbruch})
        knoepfe->addWidget(k);
    connect(btnOK, &QPushButton::clicked, this, &TfrmKasseNeu::btnOKClick);
    connect(btnOKWeiter, &QPushButton::clicked, this, &TfrmKasseNeu::btnOKWeiterClick);
    // After an earlier save through "OK >>" the dialog ends as accepted, so the caller still sees
    // that something was stored.
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { m_gespeichert ? accept() : reject(); });
    connect(btnStorno, &QPushButton::clicked, this, &TfrmKasseNeu::btnStornoClick);
    connect(btnQuittung, &QPushButton::clicked, this, &TfrmKasseNeu::btnQuittungClick);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(kHilfeThemaKasseNeu); });
    // "<<<" hides the tab pages and ">>>" shows them again.
    connect(btnBreit, &QPushButton::clicked, this, [this] {
        pgcSeiten->setVisible(!pgcSeiten->isVisible());
        btnBreit->setText(pgcSeiten->isVisible() ? QStringLiteral("<<<") : QStringLiteral(">>>"));
    });
    return knoepfe;
}

// Fills the fixed and database lists once. The employee list gets an empty first item with data -1
// as "none", and the paid-to values and tags are read from the cash data.
void TfrmKasseNeu::fuelleListen()
{
    for (const QString& zeit : aViertelstunden) cmbUhrzeit->addItem(zeit);
    for (const QString& dauer : aDauer) cmbDauer->addItem(dauer);
    fuelleMitarbeiterCombo(cmbMitarbeiter, -1);
    cmbMitarbeiter->insertItem(0, QString(), -1);
    fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
    const double datum = tdArbeitsdatum.datum > 0 ? tdArbeitsdatum.datum : tagesnummerAusDatum(jetzt().date());
    cmbBezahltAuf->addItems(holeKassenWerte(*DBase, QStringLiteral("bezahltwo"), 0, datum));
    tagViewer->SetText(holeKassenTags(*DBase).join(QLatin1Char(' ')));
}

// Resets every input to the state of a new entry. m_init is kept set during this so that no
// handler reacts, and is restored afterwards so that callers in the middle of initialising keep
// their state.
void TfrmKasseNeu::leereFelder()
{
    const bool init = m_init;
    m_init = true;
    cmbBezeichnung->setEditText(QString());
    editBelegNr->clear();
    editBelegNr2->clear();
    editKosten->clear();
    editKostenEuro->clear();
    editSkonto->clear();
    waehleMwSt(cmbMwSt, MwSt);
    memoBemerkung->clear();
    editBezahltAm->clear();
    // The next entry must not be offered the payment kind that is gone.
    entferneGespeichertenEintrag(cmbZahlungsart);
    cmbZahlungsart->setCurrentIndex(-1);
    editBuchungstext->clear();
    tagViewer->SetSelected(QString());
    // Duration index 1; leseFelder turns it into 1 * 15 + 15 = 30 minutes.
    cmbDauer->setCurrentIndex(1);
    waehleKeine(cmbMitarbeiter, -1);
    setzeStorniert(false);
    // Clears every record of what was shown, so that the next save reads all values from the
    // widgets and none from a loaded entry.
    m_gezeigt.reset();
    // Gross entry is the default; m_eingabeArt follows the combo, so the change handler sees no
    // switch.
    m_eingabeArt = 1;
    cmbEingabeAls->setCurrentIndex(1);
    m_gezeigterBetrag.reset();
    m_zeitGezeigt = m_dauerGezeigt = -1;
    const int haupt = hauptwaehrungsNummer();
    const QString hervor = QStringLiteral("background-color: #ADD3FA;");
    (haupt == 1 ? lblEuro : lblBasis)->setStyleSheet(hervor);
    zeigeWaehrung(haupt);
    // One currency: no choice of it.
    if (ZweiteWaehrung == 1)
        rbWaehrung->parentWidget()->hide();
    // The default cash account is preset in the same way as by the "<" button next to the account.
    const qint64 konto = standardKontoKasse(*DBase);
    editKonto->setText(konto != 0 ? QString::number(konto) : QString());
    m_init = init;
}

// Only enables or disables the time and duration boxes; the appointment checkbox decides whether
// they are read.
void TfrmKasseNeu::zeigeTermin(bool zeigen)
{
    cmbUhrzeit->setEnabled(zeigen);
    cmbDauer->setEnabled(zeigen);
}

// 1 for outgoing, 0 for incoming, and also 0 when neither radio is checked.
int TfrmKasseNeu::richtung() const
{
    return rbAusgang->isChecked() ? 1 : 0;
}

// The amount is always read from and written to the field of the checked currency.
QLineEdit* TfrmKasseNeu::betragsFeld() const
{
    return rbEuro->isChecked() ? editKostenEuro : editKosten;
}

// Checks the radio for the currency. When ZweiteWaehrung is 1, which is also when leereFelder
// hides the currency choice, only that currency's field and label stay visible.
void TfrmKasseNeu::zeigeWaehrung(int waehrung)
{
    const bool euro = waehrung == 1;
    (euro ? rbEuro : rbWaehrung)->setChecked(true);
    if (ZweiteWaehrung != 1)
        return;
    // The amount is read from its currency's field, so that field is shown:
    // an entry kept in the hidden currency shows its own amount.
    editKosten->setVisible(!euro);
    lblBasis->setVisible(!euro);
    editKostenEuro->setVisible(euro);
    lblEuro->setVisible(euro);
}

// Shows a stored amount in the current entry form (net or gross at the given rate) and remembers
// the shown text, the stored value, the rate and the currency, so that a save of unchanged text
// can use the stored value instead of the rounded display.
void TfrmKasseNeu::zeigeGespeichertenBetrag(double betrag, double satz)
{
    const double eingabe = betragZuEingabe(betrag, satz, eingabeBrutto());
    QLineEdit* feld = betragsFeld();
    feld->setText(feldBetragText(eingabe, eingabeStellen(eingabe)));
    m_gezeigterBetrag = TGezeigterPreis{feld->text(), betrag};
    m_gezeigterSatz = satz;
    m_gezeigteWaehrung = rbEuro->isChecked() ? 1 : 0;
}

// After a currency switch the remembered amount no longer belongs to the visible field, so nothing
// is returned.
std::optional<TGezeigterPreis> TfrmKasseNeu::gezeigterBetrag() const
{
    if ((rbEuro->isChecked() ? 1 : 0) != m_gezeigteWaehrung)
        return std::nullopt;
    return m_gezeigterBetrag;
}

// Any change of rate from the one used for display means that the shown amount no longer stands
// for the stored one.
bool TfrmKasseNeu::satzGeaendert() const
{
    return mwStAusCombo(cmbMwSt) != m_gezeigterSatz;
}

bool TfrmKasseNeu::eingabeBrutto() const
{
    return cmbEingabeAls->currentIndex() == 1;
}

// The amount typed in the visible field; speichereEintrag treats an empty result as "no amount".
std::optional<double> TfrmKasseNeu::betragEingabe() const
{
    return betragAusFeld(betragsFeld());
}

// ---- Handlers ----------------------------------------------------------------------------

void TfrmKasseNeu::zeigeVorschau()
{
    if (nBelegAuto && !bAendern) {
        const QString nummer = belegNrVorschau(*DBase, richtung());
        editBelegNr->setText(nummer);
        editBelegNr2->setText(nummer);
    }
}

// Refills the person combo for the current direction and selects the preset. m_pferdWahl mutes
// personGewaehlt during the refill, and it is then called once.
void TfrmKasseNeu::fuellePersonen()
{
    m_pferdWahl = true;
    // A customer or supplier the box leaves out (deactivated, in the recycle
    // bin) is shown all the same, so an unchanged save keeps him.
    if (richtung() == 0) {
        fuelleBesitzerCombo(cmbKunde, QStringLiteral("idx_besitzer"), int(m_kunde));
        if (m_kunde > 0)
            waehleBesitzer(cmbKunde, int(m_kunde));
        else
            cmbKunde->setCurrentIndex(-1);
    } else {
        fuelleLieferantenCombo(cmbKunde, int(m_lieferant));
        if (m_lieferant > 0)
            waehleLieferant(cmbKunde, int(m_lieferant));
        else
            cmbKunde->setCurrentIndex(-1);
    }
    m_pferdWahl = false;
    personGewaehlt();
}

// Signals are blocked so that refilling does not trigger pferdGewaehlt; horses are limited to the
// selected customer only for incoming entries with a positive customer id.
void TfrmKasseNeu::fuellePferde()
{
    const QSignalBlocker sperre(cmbPferd);
    const qint64 kunde = richtung() == 0 && cmbKunde->currentIndex() >= 0 ? cmbKunde->currentData().toLongLong() : 0;
    fuellePferdeCombo(cmbPferd, kunde > 0, int(kunde), 0, m_nachStall ? 1 : 0);
    // An empty first item with data 0 means no horse; pferdGewaehlt and speichereEintrag ignore
    // index 0.
    cmbPferd->insertItem(0, QString(), 0);
    cmbPferd->setCurrentIndex(0);
}

// Adapts the person group to the direction: labels, the horse picker only for new incoming
// entries, and the discount group only for outgoing ones.
void TfrmKasseNeu::richtungGewaehlt()
{
    if (m_init) return;
    zeigeVorschau();
    const bool eingang = richtung() == 0;
    lblKunde->setText(eingang ? _("Kunde") : _("Lieferant"));
    grpPerson->setTitle(eingang ? _("An") : _("Von"));
    const bool neuMitPferd = eingang && !bAendern;
    lblPferd->setVisible(neuMitPferd);
    cmbPferd->setVisible(neuMitPferd);
    btnPferdSort->setVisible(neuMitPferd);
    pnlPferde->setVisible(eingang);
    // A booked entry never offers creating a new person.
    btnNeuPerson->setEnabled(!m_gebucht);
    chkSkonto->parentWidget()->setVisible(!eingang);
    fuellePersonen();
    if (neuMitPferd) fuellePferde();
    if (!eingang) cmbBezeichnung->setFocus();
}

// Runs when the person changes, outside init and outside list refills.
void TfrmKasseNeu::personGewaehlt()
{
    if (m_init || m_pferdWahl) return;
    const qint64 id = cmbKunde->currentIndex() >= 0 ? cmbKunde->currentData().toLongLong() : 0;
    if (richtung() == 0) {
        // The horse list is refilled for the new customer only while no horse is chosen, so a
        // customer set by pferdGewaehlt keeps that horse.
        if (cmbPferd->isVisible() && cmbPferd->currentIndex() <= 0) fuellePferde();
        if (id > 0) {
            const int mitarbeiter = holeKundenVorgaben(*DBase, id).mitarbeiter;
            // The customer's default employee applies only when no employee was preset or loaded.
            if (mitarbeiter != 0 && m_mitarbeiter <= 0)
                cmbMitarbeiter->setCurrentIndex(qMax(0, cmbMitarbeiter->findData(mitarbeiter)));
        }
    } else {
        // The texts this supplier was paid for, the current one first.
        const QString text = cmbBezeichnung->currentText();
        // Signals are blocked while the list is rebuilt, so textGeaendert runs once at the end and
        // not for each item.
        const QSignalBlocker sperre(cmbBezeichnung);
        cmbBezeichnung->clear();
        cmbBezeichnung->addItems(holeKassenWerte(*DBase, QStringLiteral("bezeichnung"), id, tagVon(dtp)));
        cmbBezeichnung->setEditText(text);
    }
    textGeaendert();
}

void TfrmKasseNeu::pferdGewaehlt()
{
    // Choosing a horse lists only that horse's owners and selects the first; m_pferdWahl keeps
    // this refill from reaching personGewaehlt before the selection is set.
    if (m_init || cmbPferd->currentIndex() <= 0) return;
    const int pferd = cmbPferd->currentData().toInt();
    m_pferdWahl = true;
    fuelleBesitzerCombo(cmbKunde, QStringLiteral("pferd"), pferd);
    if (cmbKunde->count() > 0) cmbKunde->setCurrentIndex(0);
    m_pferdWahl = false;
    const bool init = m_init;
    m_init = false;
    personGewaehlt();
    m_init = init;
    cmbPferd->setFocus();
}

// Marks the description as a required field while it is empty. For new entries only, a known text
// takes its VAT rate from an earlier entry.
void TfrmKasseNeu::textGeaendert()
{
    const QString text = cmbBezeichnung->currentText().trimmed();
    zeigePflichtfeld(lblBezeichnung, text.isEmpty());
    if (m_init || text.isEmpty() || bAendern) return;
    // An earlier entry of that text gives its VAT rate.
    if (const std::optional<TKassenVorlage> vorlage = kassenVorlage(*DBase, text)) waehleMwSt(cmbMwSt, vorlage->mwst);
}

// m_eingabeArt holds the last entry form, so a signal that does not change it, or one during init,
// only records it.
void TfrmKasseNeu::eingabeArtGewechselt()
{
    const int neu = cmbEingabeAls->currentIndex();
    if (m_init || neu == m_eingabeArt) {
        m_eingabeArt = neu;
        return;
    }
    m_eingabeArt = neu;
    QLineEdit* feld = betragsFeld();
    // Text that still stands for the remembered stored amount is shown again from that amount,
    // which avoids rounding twice.
    if (stehtFuerGespeichertenPreis(feld->text(), gezeigterBetrag(), satzGeaendert(), false)) {
        // From the stored amount, not from the cents shown.
        zeigeGespeichertenBetrag(m_gezeigterBetrag->gespeichert, m_gezeigterSatz);
        return;
    }
    const double satz = mwStAusCombo(cmbMwSt);
    // Otherwise the visible amount is converted in place at the current rate: to gross with two
    // decimals, or to net with kKassenNettoStellen decimals.
    if (neu == 1)
        rechneNettoZuBrutto(feld, feld, false, satz, 2);
    else
        rechneBruttoZuNetto(feld, feld, false, satz, kKassenNettoStellen);
}

// A booked entry gets a red background, a title suffix, and its save, horse and new-person buttons
// disabled; passing false does not enable them again.
void TfrmKasseNeu::setzeGebucht(bool gebucht)
{
    m_gebucht = gebucht;
    if (gebucht) {
        setStyleSheet(QStringLiteral("QDialog#frmKasseNeu { background-color: #F99988; }"));
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + _("in der FiBu"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnOKWeiter, btnPferde, btnNeuPerson})
        if (gebucht) w->setEnabled(false);
}

// The cancel button rebooks a cancelled entry, and its caption follows that.
void TfrmKasseNeu::setzeStorniert(bool storniert)
{
    m_storniert = storniert;
    lblStorniert->setVisible(storniert);
    btnStorno->setText(storniert ? _("Buchen") : _("Kasse", "Stornieren"));
}

// Loads the stored entry into the widgets with m_init set, so that no handler changes fields while
// loading. A missing row only shows a message.
void TfrmKasseNeu::ladeEintrag()
{
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(*DBase, nKassenEintragID);
    if (!e) {
        zeigeInfo(_("Datensatz nicht gefunden!"));
        return;
    }
    const bool init = m_init;
    m_init = true;
    setzeStorniert(e->storniert());
    setzeGebucht(e->gebucht());
    (e->richtung == 0 ? rbEingang : rbAusgang)->setChecked(true);
    cmbBezeichnung->setEditText(e->bezeichnung);
    editBelegNr->setText(e->buchungsnr);
    editBelegNr2->setText(e->buchungsnr);
    dtp->setDate(datumAusTagesnummer(e->termin));
    // An entry counts as an appointment when it has a time or a positive duration.
    const bool termin = e->uhrzeit != 0 || e->arbeitsdauer > 0;
    chkTermin->setChecked(termin);
    zeigeTermin(termin);
    if (termin) {
        cmbUhrzeit->setCurrentText(zeitZuText(e->uhrzeit));
        // Duration index is minutes / 15 - 1, clamped to the list: 30 minutes give index 1, 40
        // minutes also give 1 through integer division.
        cmbDauer->setCurrentIndex(qBound(0, e->arbeitsdauer / 15 - 1, cmbDauer->count() - 1));
    }
    // The indexes shown are kept with the loaded values, so that leseFelder keeps 40 minutes or a
    // time between quarter hours when the boxes are left alone.
    m_zeitGezeigt = termin ? cmbUhrzeit->currentIndex() : -1;
    m_uhrzeitGeladen = e->uhrzeit;
    m_dauerGezeigt = termin ? cmbDauer->currentIndex() : -1;
    m_dauerGeladen = e->arbeitsdauer;
    // Currency and rate must be set before the amount, because zeigeGespeichertenBetrag writes to
    // the field of the checked currency at that rate.
    zeigeWaehrung(e->waehrung);
    waehleMwSt(cmbMwSt, e->mwst);
    zeigeGespeichertenBetrag(e->betrag, mwStAusCombo(cmbMwSt));
    // The field holding the loaded amount is tinted green.
    betragsFeld()->setStyleSheet(QStringLiteral("background-color: #A0FB97;"));
    editKonto->setText(e->konto != 0 ? QString::number(e->konto) : QString());
    memoBemerkung->setPlainText(e->bemerkung);
    editBuchungstext->setText(e->buchungstext);
    editBezahltAm->setText(tagText(e->bezahltam));
    // A payment kind deleted since stays chosen, shown as missing, and kept.
    if (e->bezahltwie != 0)
        waehleGespeicherteId(cmbZahlungsart, e->bezahltwie, fehltEintrag(_("Zahlungsart fehlt")));
    else
        cmbZahlungsart->setCurrentIndex(cmbZahlungsart->findData(0));
    cmbBezahltAuf->setEditText(e->bezahltwo);
    // The loaded person is kept as the preset that fuellePersonen selects once init ends.
    m_kunde = e->besitzer;
    m_lieferant = e->lieferant;
    m_mitarbeiter = e->mitarbeiter;
    if (e->mitarbeiter > 0)
        waehleMitarbeiter(cmbMitarbeiter, int(e->mitarbeiter));
    else
        waehleKeine(cmbMitarbeiter, e->mitarbeiter);
    lblPferdeAnzahl->setText(QStringLiteral("(%1)").arg(anzahlKassenPferde(*DBase, nKassenEintragID)));
    tagViewer->SetSelected(e->tags);
    m_init = init;
}

// Reads all widgets into a record and may throw EFehler, which both callers catch. New entries get
// id 0.
TKassenFelder TfrmKasseNeu::leseFelder() const
{
    TKassenFelder f;
    TKassenEintrag& e = f.eintrag;
    e.id = bAendern ? nKassenEintragID : 0;
    e.richtung = richtung();
    e.bezeichnung = cmbBezeichnung->currentText();
    const std::optional<double> betrag = betragEingabe();
    e.waehrung = rbEuro->isChecked() ? 1 : 0;
    e.mwst = mwStAusCombo(cmbMwSt);
    // A typed amount is turned into the stored amount with the remembered display, so that
    // unchanged text can keep the exact stored value; no amount gives 0.
    e.betrag = betrag ? zuSpeichernderKassenBetrag(*betrag, betragsFeld()->text(), gezeigterBetrag(), satzGeaendert(),
                                                   e.mwst, eingabeBrutto())
                      : 0;
    e.buchungsnr = editBelegNr->text().trimmed();
    e.buchungstext = editBuchungstext->text();
    // Only the field for the current direction gets the person; the other stays at the record's
    // default.
    const qint64 person = cmbKunde->currentIndex() >= 0 ? qMax<qint64>(0, cmbKunde->currentData().toLongLong()) : 0;
    (e.richtung == 0 ? e.besitzer : e.lieferant) = person;
    e.mitarbeiter = cmbMitarbeiter->currentIndex() >= 0 ? cmbMitarbeiter->currentData().toLongLong() : -1;
    e.termin = tagVon(dtp);
    if (chkTermin->isChecked() && !bAnfangsbestand) {
        // A box left at what it showed keeps the stored value: a time between
        // the quarter hours, a duration the list does not hold.
        const int zeit = cmbUhrzeit->currentIndex();
        const int dauer = cmbDauer->currentIndex();
        // The time is a day fraction: index 4 gives 60 / 1440; the duration index 3 gives 3 * 15 +
        // 15 = 60 minutes.
        e.uhrzeit = zeit == m_zeitGezeigt ? m_uhrzeitGeladen : (zeit * 15) / 1440.0;
        e.arbeitsdauer = dauer == m_dauerGezeigt ? m_dauerGeladen : dauer * 15 + 15;
    }
    e.bemerkung = memoBemerkung->toPlainText();
    e.bezahltwie = cmbZahlungsart->currentIndex() >= 0 ? cmbZahlungsart->currentData().toInt() : 0;
    e.bezahltwo = cmbBezahltAuf->currentText();
    e.tags = tagViewer->Selected();
    const QString konto = editKonto->text().trimmed();
    e.konto = konto.isEmpty() ? 0 : leseKontoNummer(konto);
    f.bezahltAm = editBezahltAm->text();
    return f;
}

// The snapshot exists only for stored entries; new entries save with none.
void TfrmKasseNeu::merkeGezeigteFelder()
{
    m_gezeigt.reset();
    if (!bAendern)
        return;
    try {
        m_gezeigt = leseFelder();
    } catch (const EFehler&) {
        // An account the field cannot read back: compared with the stored row.
    }
}

// Builds the save request from the fields plus data the record lacks, and shows failures as
// messages; only a successful save updates id, number, date and m_gespeichert.
bool TfrmKasseNeu::speichereEintrag()
{
    TKassenSpeichern s;
    TKassenEintrag& e = s.eintrag;
    try {
        const TKassenFelder f = leseFelder();
        e = f.eintrag;
        s.bezahltAm = f.bezahltAm;
    } catch (const EFehler& f) {
        zeigeInfo(f.meldung());
        return false;
    }
    s.gezeigt = m_gezeigt;
    s.richtungGewaehlt = rbEingang->isChecked() || rbAusgang->isChecked();
    s.betragLeer = !betragEingabe();
    s.automatischeNummer = nBelegAuto;
    // A single horse is passed only for new entries whose horse picker is visible and set,
    // together with its name.
    if (!bAendern && cmbPferd->isVisible() && cmbPferd->currentIndex() > 0) {
        s.pferd = cmbPferd->currentData().toLongLong();
        s.pferdText = holePferdName(*DBase, int(s.pferd));
    }
    if (!bAendern && rbEingang->isChecked())
        s.weiterePferde = m_weiterePferde;
    // An appointment is created only for new entries that are not an opening balance.
    s.terminAnlegen = chkTermin->isChecked() && !bAendern && !bAnfangsbestand;
    s.zeitText = cmbUhrzeit->currentText();
    s.dauerIndex = cmbDauer->currentIndex();
    // The box's "missing" entry (no customer listed) names nobody.
    s.kundenText = e.besitzer > 0 || e.lieferant > 0 ? cmbKunde->klartext() : QString();
    s.herkunft = sHerkunft;
    TKassenSpeicherErgebnis r;
    try {
        r = speichereKassenEintrag(*DBase, s);
    } catch (const EFehler& f) {
        zeigeFehler(f.meldung());
        return false;
    }
    if (!r.ok) {
        zeigeInfo(r.meldung);
        return false;
    }
    // The returned id makes later actions such as storno or a receipt work on the stored row.
    nKassenEintragID = r.id;
    editBelegNr->setText(r.nummer);
    editBelegNr2->setText(r.nummer);
    dDatum = e.termin;
    m_gespeichert = true;
    return true;
}

void TfrmKasseNeu::btnOKClick()
{
    if (speichereEintrag())
        accept();
}

// Saves and then turns the dialog into a blank new entry.
void TfrmKasseNeu::btnOKWeiterClick()
{
    if (!speichereEintrag())
        return;
    // The next save makes a new entry, also after a change.
    bAendern = false;
    nKassenEintragID = -1;
    btnStorno->setEnabled(false);
    // leereFelder keeps m_kunde and m_lieferant, so the refill in richtungGewaehlt preselects the
    // person preset by the call or the loaded entry again.
    leereFelder();
    const bool init = m_init;
    m_init = false;
    richtungGewaehlt();
    m_init = init;
    betragsFeld()->setFocus();
}

// Only stored entries: a cancelled entry is rebooked after a question, otherwise it is cancelled
// after the question from kassenStornoFrage. Any failure keeps the dialog open.
void TfrmKasseNeu::btnStornoClick()
{
    if (!bAendern) return;
    QString meldung;
    if (m_storniert) {
        if (!frageJaNein(formatiere(_("Soll \"%s\" wieder gebucht werden?"), {cmbBezeichnung->currentText()})))
            return;
        if (!bucheKassenEintragWieder(*DBase, nKassenEintragID, &meldung)) {
            zeigeInfo(meldung);
            return;
        }
    } else {
        const std::optional<TKassenEintrag> e = ladeKassenEintrag(*DBase, nKassenEintragID);
        if (!e || !frageJaNein(kassenStornoFrage(*e))) return;
        try {
            const TKassenStorno s = storniereKassenEintrag(*DBase, nKassenEintragID);
            // A non-empty message from the storno means that it did not go through.
            if (!s.meldung.isEmpty()) {
                zeigeInfo(s.meldung);
                return;
            }
        } catch (const EFehler& f) {
            zeigeFehler(f.meldung());
            return;
        }
    }
    // The entry's date goes back to the caller through dDatum.
    dDatum = tagVon(dtp);
    m_gespeichert = true;
    accept();
}

// A new entry must be saved first; after that it counts as stored, so later saves change it and
// storno becomes possible.
void TfrmKasseNeu::btnQuittungClick()
{
    if (!bAendern) {
        if (!frageJaNein(_("Zuerst speichern?")) || !speichereEintrag())
            return;
        bAendern = true;
        btnStorno->setEnabled(true);
    }
    // The print request has fixed settings and the entry's id.
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 14;
    anfrage.formular = 21;
    anfrage.quittungQuelle = 1;
    anfrage.kassenEintragId = nKassenEintragID;
    // The dialog's list form is the cash book of the entry's day.
    if (std::optional<TKassenDruckDaten> tag = kassenbuchDesTages(*DBase, tagVon(dtp)))
        anfrage.listenDaten = std::make_shared<const TKassenDruckDaten>(std::move(*tag));
    zeigeDruckDialog(anfrage, this);
}

// Takes the opening row of the day's cash list as the amount; with no row nothing changes.
void TfrmKasseNeu::btnAutomatikClick()
{
    TKassenAbfrage a;
    a.modus = TKassenModus::Tag;
    a.datum = tagVon(dtp);
    a.nurAnfang = true;
    const TKassenListe l = fuelleKassenListe(*DBase, a);
    if (l.zeilen.empty()) return;
    const TCent bestand = l.zeilen.front().eingang;
    // The proposal is in the main currency.
    zeigeWaehrung(hauptwaehrungsNummer());
    // Rate 0 with gross entry puts the balance into the field as it is.
    waehleMwSt(cmbMwSt, 0);
    cmbEingabeAls->setCurrentIndex(1);
    betragsFeld()->setText(feldBetragText(ausCent(bestand), 2));
}

// ---- Registration ------------------------------------------------------------------------

namespace {

// Opens the dialog modally if the cash window may be opened; otherwise it returns a default
// result. An unsaved new entry reports id 0.
TKassenEintragErgebnis oeffneEintragsDialog(const TKassenEintragAufruf& aufruf, QWidget* eltern)
{
    if (!darfFenster(kFensterKasse))
        return {};
    // Without a parent, the active window becomes the parent.
    TfrmKasseNeu dialog(aufruf, eltern ? eltern : QApplication::activeWindow());
    TKassenEintragErgebnis r;
    r.gespeichert = dialog.exec() == QDialog::Accepted;
    r.id = dialog.nKassenEintragID > 0 ? dialog.nKassenEintragID : 0;
    r.datum = dialog.dDatum;
    return r;
}

}  // namespace

// Installs the opener and registers three named dialogs in the finance module. Each fills the call
// from one number and returns the saved id, or 0 when nothing was saved.
void registriereKassenEintragDialog()
{
    setzeKassenEintragDialog(&oeffneEintragsDialog);
    const auto registriere = [](const char* name, auto fuelle) {
        registriereDialog(QString::fromLatin1(name), TModul::Finanzen, [fuelle](QWidget* eltern, qint64 wert) -> qint64 {
            TKassenEintragAufruf a;
            fuelle(a, wert);
            const TKassenEintragErgebnis r = zeigeKassenEintragDialog(a, eltern);
            return r.gespeichert ? r.id : 0;
        });
    };
    // An entry id opens that entry for changing.
    registriere("KassenEintrag", [](TKassenEintragAufruf& a, qint64 id) { a.eintragId = id; });
    // A customer id opens a new incoming entry for that customer.
    registriere("KassenEinnahme", [](TKassenEintragAufruf& a, qint64 kunde) { a.kunde = kunde; });
    // A supplier id opens a new outgoing entry for that supplier.
    registriere("KassenAusgabe", [](TKassenEintragAufruf& a, qint64 lieferant) {
        a.richtung = 1;
        a.lieferant = lieferant;
    });
}
