/*
 * The general input dialog. The constructor builds all widgets with the mode-dependent ones
 * hidden. The first show calls richteModusEin, which reads the edited lookup row, shows and fills
 * what the mode needs, and keeps the text and choice as shown in m_gezeigt, so sModus, nID, nEdit
 * and sZahlungsartText must be set before the dialog is shown. OK runs btnOKClick, which picks the
 * writer by mode; an EFehler from any writer is shown and keeps the dialog open, and otherwise the
 * dialog accepts. The date modes keep the day number in m_datum for ergebnisDatum.
 */
#include "ufrmAllgEingabe.h"

#include "allgEingabeU.h"
#include "besitzerU.h"
#include "eigenschaftenU.h"
#include "nachschlageU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGespeicherteAuswahl.h"
#include "uI.h"
#include "uNachschlageMelder.h"
#include "uTextFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Points to the most recently built dialog; QPointer turns null when that dialog is destroyed.
QPointer<TfrmAllgEingabe> frmAllgEingabe;

TfrmAllgEingabe::TfrmAllgEingabe(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmAllgEingabe"));
    frmAllgEingabe = this;
    setWindowFlag(Qt::Tool);
    lblFeld = benannt(new QLabel(_("Bezeichnung"), this), "lblFeld");
    editBez = benannt(new QLineEdit(this), "editBez");
    lblTyp = benannt(new QLabel(_("Typ"), this), "lblTyp");
    cmbTyp = benannt(new QComboBox(this), "cmbTyp");
    btnKalender = benannt(new QToolButton(this), "btnKalender");
    btnKalender->setText(QStringLiteral("..."));
    btnKalender->setToolTip(_("Datum aus dem Kalender wählen"));
    // UpDown1 is a plain widget holding the two arrow buttons that move the date by one day.
    UpDown1 = benannt(new QWidget(this), "UpDown1");
    auto* pfeile = new QHBoxLayout(UpDown1);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    auto* zurueck = benannt(new QToolButton(UpDown1), "btnTagZurueck");
    zurueck->setArrowType(Qt::LeftArrow);
    zurueck->setToolTip(_("einen Tag früher"));
    auto* vor = benannt(new QToolButton(UpDown1), "btnTagVor");
    vor->setArrowType(Qt::RightArrow);
    vor->setToolTip(_("einen Tag später"));
    pfeile->addWidget(zurueck);
    pfeile->addWidget(vor);
    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    btnAbbrechen = benannt(new QPushButton(_("Abbrechen"), this), "btnAbbrechen");
    btnAbbrechen->setAutoDefault(false);

    auto* raster = new QGridLayout(this);
    raster->addWidget(lblFeld, 0, 0);
    raster->addWidget(editBez, 0, 1);
    raster->addWidget(btnKalender, 0, 2);
    raster->addWidget(UpDown1, 0, 3);
    raster->addWidget(lblTyp, 1, 0);
    raster->addWidget(cmbTyp, 1, 1, 1, 3);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbrechen);
    raster->addLayout(knoepfe, 2, 0, 1, 4);
    raster->setColumnStretch(1, 1);

    // All mode-dependent widgets start hidden; richteModusEin shows those its mode needs.
    lblTyp->hide();
    cmbTyp->hide();
    btnKalender->hide();
    UpDown1->hide();
    // The tooltip shows the full text of the choice, which may be wider than the box.
    connect(cmbTyp, &QComboBox::currentIndexChanged, this, [this] { cmbTyp->setToolTip(cmbTyp->currentText()); });
    connect(btnKalender, &QToolButton::clicked, this, &TfrmAllgEingabe::btnKalenderClick);
    connect(zurueck, &QToolButton::clicked, this, [this] { verschiebeTag(-1); });
    connect(vor, &QToolButton::clicked, this, [this] { verschiebeTag(1); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmAllgEingabe::btnOKClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    TranslateProperties(this);
    installiereTastenVorschau(this);
    setMinimumWidth(skaliere(320));
}

// The three modes whose field holds a date text.
bool TfrmAllgEingabe::istDatumsModus() const
{
    return sModus == QLatin1String("vbauftragpferd") || sModus == QLatin1String("vbkassepferd") ||
           sModus == QLatin1String("auftragneu");
}

void TfrmAllgEingabe::showEvent(QShowEvent* ereignis)
{
    // Set up once: what the user typed survives the dialog becoming active
    // again after the calendar.
    if (!m_eingerichtet) {
        m_eingerichtet = true;
        richteModusEin();
        // The dialog is sized after the mode's widgets are shown, then widened to fit its title
        // and centred.
        adjustSize();
        passeBreiteAnTitelAn(this);
        zentriereFormular(this);
    }
    QDialog::showEvent(ereignis);
}

void TfrmAllgEingabe::richteModusEin()
{
    // The edited entry of a lookup table, read once for the fields and for OK.
    const auto tabelle = nachschlageTabelle(sModus);
    // The row is read only when the mode names a lookup table and an existing row is being
    // changed. Otherwise zeile is empty and the fields keep what the caller set.
    const auto zeile = tabelle && nEdit == 1 ? ladeNachschlageZeile(*DBase, sModus, nID) : std::nullopt;
    const bool zweiFelder = sModus == QLatin1String("zbeschlagsrhythmus") || sModus == QLatin1String("zzahlungsart") ||
                            sModus == QLatin1String("zanrede") || sModus == QLatin1String("futterplan");
    if (zweiFelder) {
        lblTyp->show();
        cmbTyp->show();
        cmbTyp->clear();
    }
    if (sModus == QLatin1String("zbeschlagsrhythmus")) {
        lblTyp->setText(_("Tage"));
        // There are 366 entries, each carrying its number as data. Index -1 leaves none chosen,
        // which zweiterWert turns into NULL.
        for (int tage = 0; tage <= 365; ++tage) cmbTyp->addItem(QString::number(tage), tage);
        cmbTyp->setCurrentIndex(-1);
        if (zeile && !zeile->tage.isEmpty()) {
            // Days the list does not offer are shown as they are stored, and kept.
            bool zahl = false;
            const int tage = zeile->tage.toInt(&zahl);
            // A numeric text is looked up by its number and any other text by the text itself. A
            // stored "400", which the list does not offer, is shown as an entry of its own.
            waehleGespeicherteId(cmbTyp, zahl ? QVariant(tage) : QVariant(zeile->tage), zeile->tage);
        }
    } else if (sModus == QLatin1String("zzahlungsart")) {
        lblTyp->setText(_("Zahlungskondition"));
        // The empty first entry carries -1, which zweiterWert stores as 0, meaning no condition.
        cmbTyp->addItem(QString(), -1);
        fuelleSkontoCombo(cmbTyp);
        // A changed payment kind shows the condition it carries; the text
        // only where the row does not say.
        const int index = cmbTyp->findText(sZahlungsartText);
        cmbTyp->setCurrentIndex(index >= 0 ? index : 0);
        // A condition deleted since stays chosen, shown as missing, and kept.
        if (zeile && zeile->kondition != 0)
            waehleGespeicherteId(cmbTyp, zeile->kondition, fehltEintrag(_("Zahlungskondition fehlt")));
    } else if (sModus == QLatin1String("zanrede")) {
        lblTyp->setText(_("Briefanr."));
        cmbTyp->setEditable(true);
        // The suggestions are shown translated. Of the modes here, only "zanrede" fills editBez
        // from the row.
        for (const QString& anrede : briefanredeVorschlaege()) cmbTyp->addItem(_(anrede));
        cmbTyp->setEditText(QString());
        if (zeile) {
            editBez->setText(zeile->text);
            cmbTyp->setEditText(briefanredeAnzeige(zeile->briefanrede));
        }
    } else if (sModus == QLatin1String("futterplan")) {
        lblFeld->setText(_("Futterplan-Typ"));
        lblTyp->setText(_("Abk."));
        cmbTyp->setEditable(true);
        cmbTyp->setEditText(QString());
    } else if (istDatumsModus()) {
        lblFeld->setText(_("Datum"));
        editBez->setFixedWidth(skaliere(197));
        btnKalender->show();
        UpDown1->show();
    }
    // The stored text, against which OK compares the field: a start text the
    // caller hands over that differs from it (a proposed caption) is stored.
    QString gespeichert = zeile ? zeile->text : editBez->text();
    // In a caption mode, the stored caption of that stage replaces the text, so OK writes the
    // caption only when it has changed.
    if (const int stufe = mahnUeberschriftStufe(sModus)) gespeichert = mahnUeberschrift(*DBase, stufe);
    // The choice is read through zweiterWert after the fields are filled, so it holds the shown
    // values in the form OK would write them.
    m_gezeigt = {gespeichert, tabelle ? zweiterWert(*tabelle) : QVariant()};
}

void TfrmAllgEingabe::btnKalenderClick()
{
    waehleDatumInsFeld(editBez, this);
}

void TfrmAllgEingabe::verschiebeTag(int tage)
{
    try {
        // The text is turned into a day number, moved by the given days and turned back into text.
        // Text that is not a date raises an EFehler, which is shown as a warning and leaves the
        // field unchanged.
        editBez->setText(datumZuText(datumTextZuTagesnummer(editBez->text()) + tage));
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
    }
}

void TfrmAllgEingabe::btnOKClick()
{
    try {
        // The order of the tests decides: a mode with a lookup table is saved through that table
        // before any other branch is tried.
        if (nachschlageTabelle(sModus)) {
            speichereNachschlage();
        } else if (istDatumsModus()) {
            speichereDatum();
        } else if (sModus == QLatin1String("futterplan")) {
            if (editBez->text().trimmed().isEmpty()) {
                zeigeWarnung(formatiere(_("Das Feld < %s > darf nicht leer sein!"), {lblFeld->text()}));
                return;
            }
            // The abbreviation is the combo's edit text and may be empty. The new type's id
            // becomes the dialog's result.
            nErgebnisId = legeFutterplanTypAn(*DBase, editBez->text(), cmbTyp->currentText());
        } else if (const int stufe = mahnUeberschriftStufe(sModus)) {
            if (editBez->text() != m_gezeigt.text) speichereMahnUeberschrift(*DBase, stufe, editBez->text());
        }
    } catch (const EFehler& fehler) {
        // After an error the dialog stays open so the input can be corrected. A mode that no
        // branch takes accepts without writing anything.
        zeigeFehler(fehler.meldung());
        return;
    }
    accept();
}

QVariant TfrmAllgEingabe::zweiterWert(const TNachschlageTabelle& tabelle) const
{
    // "tage" gives NULL when no day count is chosen, otherwise the entry's number.
    if (tabelle.zweiteSpalte == QLatin1String("tage"))
        return cmbTyp->currentIndex() < 0 ? QVariant() : cmbTyp->currentData();
    if (tabelle.zweiteSpalte == QLatin1String("nskonto")) {
        const int kondition = cmbTyp->currentData().toInt();
        // The empty entry's -1 becomes 0.
        return kondition < 0 ? 0 : kondition;
    }
    // An offered salutation is kept in German, so letters in every language read it.
    if (tabelle.zweiteSpalte == QLatin1String("briefanrede")) return briefanredeZumSpeichern(cmbTyp->currentText());
    // A table with another second column, or none, gets a null value.
    return {};
}

void TfrmAllgEingabe::speichereNachschlage()
{
    const TNachschlageTabelle tabelle = *nachschlageTabelle(sModus);
    // Only blanks count as empty; the text itself is passed on untrimmed.
    if (editBez->text().trimmed().isEmpty())
        throw EFehler(formatiere(_("Das Feld < %s > darf nicht leer sein!"), {lblFeld->text()}));
    const bool aendern = nEdit == 1;
    // A change writes row nID and passes the shown values, so only what changed is written; a new
    // entry passes 0 and no shown values. The returned row id becomes the dialog's result.
    nErgebnisId = speichereNachschlageEintrag(*DBase, tabelle, aendern ? nID : 0, editBez->text(),
                                              zweiterWert(tabelle), aendern ? std::optional(m_gezeigt) : std::nullopt);
    // Other windows are told which table changed.
    meldeNachschlageGeaendert(tabelle.tabelle);
}

void TfrmAllgEingabe::speichereDatum()
{
    // The day number is kept before the "auftragneu" return, so ergebnisDatum holds it for the
    // caller. An invalid date raises an error here, and nothing is written.
    m_datum = datumTextZuTagesnummer(editBez->text());
    if (sModus == QLatin1String("auftragneu")) return;
    // The "vb" modes write the date into horse link nID.
    setzePferdVerbindungsDatum(*DBase, sModus, nID, m_datum);
}
