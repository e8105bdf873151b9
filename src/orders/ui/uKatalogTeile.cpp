/*
 * Pieces shared by the catalogue windows: colour conversion, the price grid TPreisFelder, the list
 * head, the gross-display ini switch, the catalogue source lists, selection reading, the move to
 * the recycle bin, whole-number parsing and the category field TKategorieFeld. TPreisFelder holds
 * five price levels plus one extra amount, each in the base currency and in Euro, entered as net
 * or gross. zeigeAusZeile shows a stored row and remembers, for every field, the text it showed
 * and the value it came from. Leaving a field converts it into the other currency, and switching
 * between net and gross recomputes the fields. schreibeInDatensatz hands each field's text and
 * remembered value to zuSpeichernderPreis to get the amount to store. TKategorieFeld keeps a
 * category and a colour together as one "text|colour" value.
 */
#include "uKatalogTeile.h"

#include "katalogU.h"
#include "preisU.h"
#include "uBenutzerAuswahl.h"
#include "uFarbWahl.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uFuellen.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uMwStFelder.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmAuftrag.h"
#include "ufrmLeistgruppen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

QColor katalogFarbe(const QString& farbe)
{
    bool ok = false;
    // Text that is not a number, a value of 0 or less, or white gives an invalid QColor, which the
    // caller treats as no colour.
    const qint64 wert = farbe.toLongLong(&ok);
    if (!ok || wert <= 0 || TFarbe(wert) == clWhite)
        return {};
    return zuQColor(TFarbe(wert));
}

TPreisFelder::TPreisFelder(QWidget* eltern, const QString& namensStamm, const QString& extraName,
                           const QString& extraTitel, bool extraUmrechnen)
    : QObject(eltern), m_extraUmrechnen(extraUmrechnen)
{
    m_teil = new QWidget(eltern);
    m_teil->setObjectName(QStringLiteral("pnlPreise"));
    auto* g = new QGridLayout(m_teil);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    // Which currency the user mainly works in: its fields are coloured, and
    // it alone is shown while the second currency is hidden.
    const bool zweite = ZweiteWaehrung == 0;
    auto* lblBasis = new QLabel(Basiswaehrung, m_teil);
    lblBasis->setObjectName(QStringLiteral("lblWaehrung"));
    auto* lblEuro = new QLabel(QStringLiteral("Euro"), m_teil);
    lblEuro->setObjectName(QStringLiteral("lblWaehrungEuro"));
    g->addWidget(lblBasis, 0, 1, Qt::AlignHCenter);
    g->addWidget(lblEuro, 0, 2, Qt::AlignHCenter);
    const QColor hauptFarbe(173, 211, 250);
    // Indices 0 up to kExtra - 1 are the price levels and kExtra is the extra amount. With
    // namensStamm "P", the fields are named "P1" and "P1Euro", and so on.
    for (int i = 0; i <= kExtra; ++i) {
        const QString name = i == kExtra ? extraName : namensStamm + QString::number(i + 1);
        basis[i] = new QLineEdit(m_teil);
        basis[i]->setObjectName(name);
        euro[i] = new QLineEdit(m_teil);
        euro[i]->setObjectName(name + QStringLiteral("Euro"));
        for (QLineEdit* f : {basis[i], euro[i]}) {
            f->setAlignment(Qt::AlignRight);
            f->setMaximumWidth(skaliere(90));
        }
        const QString titel = i == kExtra ? extraTitel : i == 0 ? _("Preis") : _("Preis") + QStringLiteral(" %1").arg(i + 1);
        g->addWidget(new QLabel(titel, m_teil), i + 1, 0);
        g->addWidget(basis[i], i + 1, 1);
        g->addWidget(euro[i], i + 1, 2);
        // Only the price levels get the main-currency colour; the extra amount is never coloured.
        if (zweite && i < kExtra) {
            QLineEdit* haupt = Hauptwaehrung == 1 ? euro[i] : basis[i];
            haupt->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(hauptFarbe.name()));
        }
        // The index is captured by value, so each field converts its own row.
        connect(basis[i], &QLineEdit::editingFinished, this, [this, i] { feldVerlassen(i, false); });
        connect(euro[i], &QLineEdit::editingFinished, this, [this, i] { feldVerlassen(i, true); });
    }
    // Fields are hidden, not deleted, so gespeichert and eingabeArtGeklickt can still read and
    // write them.
    if (!zweite) {
        // One currency: the main one, in the right-hand column.
        const bool euroHaupt = Hauptwaehrung == 1;
        for (int i = 0; i <= kExtra; ++i) {
            if (euroHaupt) {
                basis[i]->hide();
            } else {
                euro[i]->hide();
                // The base field moves into column 2, where the Euro field was, so the one visible
                // column always sits on the right.
                g->addWidget(basis[i], i + 1, 2);
            }
        }
        (euroHaupt ? lblBasis : lblEuro)->hide();
        if (!euroHaupt)
            g->addWidget(lblBasis, 0, 2, Qt::AlignHCenter);
    }
    // The empty fourth column takes the spare width, so the fields keep their width on the left.
    g->setColumnStretch(3, 1);

    cmbMwSt = new QComboBox(eltern);
    cmbMwSt->setObjectName(QStringLiteral("cmbMwSt"));
    cmbMwSt->setEditable(false);
    fuelleMwStCombo(cmbMwSt);
    rbBruttoNetto = new QGroupBox(_("Eingabe als ..."), eltern);
    rbBruttoNetto->setObjectName(QStringLiteral("rbBruttoNetto"));
    rbNetto = new QRadioButton(_("Netto (*)"), rbBruttoNetto);
    rbNetto->setObjectName(QStringLiteral("rbNetto"));
    rbBrutto = new QRadioButton(_("Brutto"), rbBruttoNetto);
    rbBrutto->setObjectName(QStringLiteral("rbBrutto"));
    auto* r = new QHBoxLayout(rbBruttoNetto);
    r->addWidget(rbNetto);
    r->addWidget(rbBrutto);
    // Net is the starting kind. setzeEingabeBrutto changes it and keeps m_brutto in step with the
    // buttons.
    rbNetto->setChecked(true);
    for (QRadioButton* r : {rbNetto, rbBrutto})
        beiUmschaltenAuf(r, [this] { eingabeArtGeklickt(); });
}

void TPreisFelder::setzeEingabeBrutto(bool brutto)
{
    // m_brutto is set before the button is checked. When the button's handler runs, it sees no
    // change and converts nothing.
    m_brutto = brutto;
    (brutto ? rbBrutto : rbNetto)->setChecked(true);
}

void TPreisFelder::zeigeGespeichert(const TPreise& basisPreise, const TPreise& euroPreise, double mwst)
{
    // The rate is read from the combo, so the combo must already show the row's rate;
    // zeigeAusZeile sets it before calling this.
    m_geladenerSatz = mwStAusCombo(cmbMwSt);
    for (int i = 0; i <= kExtra; ++i) {
        // An extra amount that is not converted is shown exactly as stored, with 2 decimals; every
        // other field is shown in the current net or gross kind.
        const bool umrechnen = i < kExtra || m_extraUmrechnen;
        const int stellen = umrechnen ? nachkommastellen() : 2;
        for (const bool inEuro : {false, true}) {
            const double wert = (inEuro ? euroPreise : basisPreise)[i];
            QLineEdit* feld = (inEuro ? euro : basis)[i];
            feld->setText(feldBetragText(umrechnen ? preisInArt(wert, mwst, m_brutto) : wert, stellen));
            // The shown text and the stored value are kept together, so a field whose text is
            // unchanged can later be saved as its stored value.
            gezeigt(i, inEuro) = TGezeigterPreis{feld->text(), wert};
        }
    }
}

void TPreisFelder::leere()
{
    for (int i = 0; i <= kExtra; ++i) {
        basis[i]->clear();
        euro[i]->clear();
    }
    // With nothing remembered, every field counts as typed by the user.
    m_gezeigtBasis = {};
    m_gezeigtEuro = {};
    fuelleMwStCombo(cmbMwSt);
    // The refilled combo's default rate becomes the loaded rate, so satzGeaendert starts out
    // false.
    m_geladenerSatz = mwStAusCombo(cmbMwSt);
}

bool TPreisFelder::verborgen(bool inEuro)
{
    // A field is hidden only with one currency and only when it is not the main currency's field.
    // For example, with Hauptwaehrung 1 the base fields are hidden.
    return ZweiteWaehrung != 0 && inEuro != (Hauptwaehrung == 1);
}

bool TPreisFelder::satzGeaendert() const
{
    return mwStAusCombo(cmbMwSt) != m_geladenerSatz;
}

std::optional<TGezeigterPreis>& TPreisFelder::gezeigt(int index, bool inEuro)
{
    return (inEuro ? m_gezeigtEuro : m_gezeigtBasis)[index];
}

double TPreisFelder::gespeichert(int index, bool inEuro) const
{
    const QString text = (inEuro ? euro : basis)[index]->text();
    const auto& vorher = (inEuro ? m_gezeigtEuro : m_gezeigtBasis)[index];
    // An amount kept as typed knows no VAT rate.
    if (index == kExtra && !m_extraUmrechnen)
        return zuSpeichernderPreis(text, vorher, false, verborgen(inEuro), QString(), nabrechnungstyp);
    return zuSpeichernderPreis(text, vorher, satzGeaendert(), verborgen(inEuro), cmbMwSt->currentText(),
                               m_brutto ? 1 : 0);
}

void TPreisFelder::fuelleBasisAusEuro()
{
    // Base level 1 is filled from Euro only while it is empty, so a typed base price is kept.
    if (basis[0]->text().trimmed().isEmpty())
        umrechnenInErstwaehrung(euro[0], basis[0], 2);
}

void TPreisFelder::zeigeAusZeile(const TDBTable& z, TKatalog katalog, const QString& extraSpalte)
{
    const double satz = z.feldAlsFloat("mwst");
    // The rate is chosen before zeigeGespeichert, which reads the loaded rate from the combo.
    waehleMwSt(cmbMwSt, satz);
    TPreise basisPreise{}, euroPreise{};
    // Levels 1 to 5 of the row go into indices 0 to 4; the extra column and the same name with
    // "Euro" appended go into kExtra.
    for (int stufe = 1; stufe <= 5; ++stufe) {
        basisPreise[stufe - 1] = z.feldAlsFloat(preisSpalte(katalog, stufe, false));
        euroPreise[stufe - 1] = z.feldAlsFloat(preisSpalte(katalog, stufe, true));
    }
    basisPreise[kExtra] = z.feldAlsFloat(extraSpalte);
    euroPreise[kExtra] = z.feldAlsFloat(extraSpalte + QStringLiteral("Euro"));
    zeigeGespeichert(basisPreise, euroPreise, satz);
}

void TPreisFelder::schreibeInDatensatz(TDatensatz& f, TKatalog katalog, const QString& extraSpalte) const
{
    // The rate and the columns mirror zeigeAusZeile, so a row that is shown and saved unchanged
    // goes back into the same columns.
    f.setze(QStringLiteral("MwSt"), mwStAusCombo(cmbMwSt));
    for (int stufe = 1; stufe <= 5; ++stufe) {
        f.setze(preisSpalte(katalog, stufe, false), gespeichert(stufe - 1, false));
        f.setze(preisSpalte(katalog, stufe, true), gespeichert(stufe - 1, true));
    }
    f.setze(extraSpalte, gespeichert(kExtra, false));
    f.setze(extraSpalte + QStringLiteral("Euro"), gespeichert(kExtra, true));
}

void TPreisFelder::feldVerlassen(int index, bool inEuro)
{
    // A Euro field updates the base field and a base field updates the Euro field, both with 2
    // decimals.
    if (inEuro)
        umrechnenInErstwaehrung(euro[index], basis[index], 2);
    else
        umrechnenInZweitwaehrung(basis[index], euro[index], 2);
}

void TPreisFelder::eingabeArtGeklickt()
{
    const bool brutto = rbBrutto->isChecked();
    // No change of kind means no conversion; this also covers the button being set by
    // setzeEingabeBrutto.
    if (brutto == m_brutto)
        return;
    const double satz = mwStAusCombo(cmbMwSt);
    // Whether the rate changed is judged before m_brutto is switched, against the rate loaded with
    // the row.
    const bool satzNeu = satzGeaendert();
    m_brutto = brutto;
    const int stellen = nachkommastellen();
    // The extra amount is converted only when m_extraUmrechnen is set; otherwise it keeps its
    // typed value.
    const int letzter = m_extraUmrechnen ? kExtra : kExtra - 1;
    // The main currency first, then the other one, hidden or not: a save
    // reads every field in the new kind.
    const bool euroHaupt = Hauptwaehrung == 1;
    for (const bool inEuro : {euroHaupt, !euroHaupt}) {
        for (int i = 0; i <= letzter; ++i) {
            QLineEdit* feld = (inEuro ? euro : basis)[i];
            auto& vorher = gezeigt(i, inEuro);
            // An untouched field is recomputed from its stored price at the loaded rate. A field
            // the user edited is converted in place at the combo's current rate.
            if (stehtFuerGespeichertenPreis(feld->text(), vorher, satzNeu, verborgen(inEuro))) {
                // From the stored price, not from the decimals shown: switching
                // back and forth moves nothing.
                feld->setText(feldBetragText(preisInArt(vorher->gespeichert, m_geladenerSatz, brutto), stellen));
                // The new text is remembered, so the field still counts as untouched at the next
                // switch or at the save.
                vorher->text = feld->text();
            } else if (brutto) {
                rechneNettoZuBrutto(feld, feld, false, satz, stellen);
            } else {
                rechneBruttoZuNetto(feld, feld, false, satz, stellen);
            }
        }
    }
}

QHBoxLayout* baueKatalogKopf(QWidget* panel, TKatalogKopf& kopf)
{
    kopf.editSuche = benannt(new QLineEdit(panel), "editSuche");
    kopf.editSuche->setClearButtonEnabled(true);
    kopf.cmbSortier = benannt(new QComboBox(panel), "cmbSortier");
    kopf.btnSort = benannt(new QToolButton(panel), "btnSort");
    kopf.chkBrutto = benannt(new QCheckBox(_("Brutto-Anzeige"), panel), "chkBrutto");
    kopf.chkBrutto->setToolTip(_("Beträge brutto anzeigen (bei eingestellter Nettoabrechnung)"));
    kopf.cmbPreisStufe = benannt(new QComboBox(panel), "cmbPreisStufe");
    // Each entry's data is its level number, 1 to 5.
    for (int stufe = 1; stufe <= 5; ++stufe)
        kopf.cmbPreisStufe->addItem(QString::number(stufe), stufe);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(benannt(new QLabel(_("Suche"), panel), "lblSuche"));
    zeile->addWidget(kopf.editSuche, 2);
    zeile->addWidget(benannt(new QLabel(_("Sortierung"), panel), "lblSortierung"));
    zeile->addWidget(kopf.cmbSortier, 1);
    zeile->addWidget(kopf.btnSort);
    zeile->addSpacing(skaliere(12));
    zeile->addWidget(kopf.chkBrutto);
    zeile->addWidget(benannt(new QLabel(_("Preisstufe"), panel), "lblPreisStufe"));
    zeile->addWidget(kopf.cmbPreisStufe);
    // The sort controls speak German column names.
    const bool deutsch = istDeutsch();
    kopf.cmbSortier->setVisible(deutsch);
    kopf.btnSort->setVisible(deutsch);
    return zeile;
}

bool liesBruttoAnzeige(const QString& abschnitt)
{
    // A missing key reads as 0, which means net display.
    return TIniDatei(sIniDatei).liesInt(abschnitt, QStringLiteral("brutto"), 0) != 0;
}

void schreibeBruttoAnzeige(const QString& abschnitt, bool brutto)
{
    TIniDatei ini(sIniDatei);
    // The value is written and then saved to the file in the same call.
    ini.schreibeInt(abschnitt, QStringLiteral("brutto"), brutto ? 1 : 0);
    ini.speichere();
}

void richteKatalogQuelleEin(TListenAnsicht* liste, int typ, const QList<QIcon>& bilder,
                            const std::function<void()>& doppelklick)
{
    // typ indexes this array and kKatalogZiehArten alike: 0 groups, 1 services, 2 articles.
    static const char* const fenster[] = {kFensterLeistgruppen, kFensterLeistungen, kFensterArtikel};
    liste->modell()->setzeBilder(bilder);
    liste->setzeZiehbar(kKatalogZiehArten.at(typ));
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* anzeigen = new QAction(_("anzeigen"), liste);
    anzeigen->setObjectName(QStringLiteral("mnuAnzeigen"));
    liste->addAction(anzeigen);
    QObject::connect(anzeigen, &QAction::triggered, liste, [liste, typ] {
        // The action does nothing while no row with a positive id is selected.
        if (liste->gewaehlteId() > 0)
            zeigeDatensatzIn(QLatin1String(fenster[typ]), liste->gewaehlteId());
    });
    QObject::connect(liste, &QAbstractItemView::doubleClicked, liste, doppelklick);
}

// Rows with an id of 0 or less are skipped, with the same test as gewaehlteTexte, so ids and names
// stay aligned index by index.
QList<int> gewaehlteIds(const TListenAnsicht* liste)
{
    QList<int> ids;
    const QModelIndexList zeilen = liste->selectionModel()->selectedRows();
    for (const QModelIndex& i : zeilen)
        if (const int id = liste->modell()->id(i.row()); id > 0)
            ids << id;
    return ids;
}

QStringList gewaehlteTexte(const TListenAnsicht* liste)
{
    QStringList texte;
    const QModelIndexList zeilen = liste->selectionModel()->selectedRows();
    for (const QModelIndex& i : zeilen)
        if (liste->modell()->id(i.row()) > 0)
            texte << liste->modell()->text(i.row(), 0);
    return texte;
}

bool verschiebeKatalogInPapierkorb(TKatalogTabelle tabelle, const QList<int>& ids, const QStringList& namen,
                                   const QString& mehrzahl)
{
    if (ids.isEmpty())
        return false;
    // One entry is named by its text; several are counted with the caller's plural, for example "3
    // Artikel".
    QString frage = ids.size() == 1
                        ? formatiere(_("Soll \"%s\" wirklich in den Papierkorb verschoben werden?"), {namen.value(0)})
                        : formatiere(_("Sollen %d %s wirklich in den Papierkorb verschoben werden?"),
                                     {QString::number(ids.size()), mehrzahl});
    int auftraege = 0;
    // The orders using each entry are summed, so an order that uses two selected entries is
    // counted twice.
    for (const int id : ids)
        auftraege += zaehleAuftraegeMitEintrag(*DBase, tabelle, id);
    // Orders keep their lines; the user should know how many there are.
    if (auftraege == 1)
        frage += QStringLiteral("\n\n") + _("Verwendet in 1 Vorgang; dieser behält seine Posten.");
    else if (auftraege > 1)
        frage += QStringLiteral("\n\n") +
                 formatiere(_("Verwendet in %d Vorgängen; diese behalten ihre Posten."),
                            {QString::number(auftraege)});
    if (!frageJaNein(frage))
        return false;
    bool verschoben = false;
    // Each entry is moved on its own. A failure shows its message and the loop goes on, and the
    // result is true if at least one move succeeded.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const bool gelungen = fuehreAusMitFehlerMeldung(
            [&] { verschiebeKatalogEintragInPapierkorb(*DBase, tabelle, ids[i], namen.value(i)); });
        verschoben = verschoben || gelungen;
    }
    return verschoben;
}

int ganzeZahlAusFeld(const QLineEdit* feld, const QString& name)
{
    const QString text = feld->text().trimmed();
    // An empty field gives 0. Text such as "12a" throws EConvertError naming the field.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok)
        throw EConvertError(formatiere(_("\"%s\" ist keine ganze Zahl (%s)."), {text, name}));
    return wert;
}

TKategorieFeld::TKategorieFeld(QWidget* eltern, const QString& tabelle)
    : QObject(eltern), m_tabelle(tabelle), m_farbe(clBtnFace)
{
    cmbKategorie = benannt(new QComboBox(eltern), "cmbKategorie");
    cmbKategorie->setEditable(true);
    connect(TBenutzerAuswahl::von(cmbKategorie), &TBenutzerAuswahl::gewaehlt, this, [this] {
        // Only an entry that carries data changes the colour; a typed text keeps the current
        // colour.
        const QVariant farbe = cmbKategorie->currentData();
        if (farbe.isValid())
            zeigeFarbe(farbe.value<quint32>());
        Q_EMIT geaendert();
    });
    lblFarbe = benannt(new QLabel(_("Farbe"), eltern), "lblFarbe");
    lblFarbe->setAutoFillBackground(true);
    lblFarbe->setAlignment(Qt::AlignCenter);
    lblFarbe->setMinimumWidth(skaliere(40));
    btnKatFarbe = benannt(new QToolButton(eltern), "btnKatFarbe");
    btnKatFarbe->setText(QStringLiteral("..."));
    btnKatFarbe->setToolTip(_("Farbe wählen"));
    connect(btnKatFarbe, &QToolButton::clicked, this, [this] {
        // Opened on the category's colour (the button face for none, as the
        // label shows it), so that an OK without a pick changes nothing.
        const QColor farbe = waehleFarbeDialog(zuQColor(m_farbe), btnKatFarbe->window());
        if (!farbe.isValid())
            return;
        zeigeFarbe(zuTFarbe(farbe));
        Q_EMIT geaendert();
    });
}

void TKategorieFeld::leere()
{
    fuelleKategorieFarben(cmbKategorie, m_tabelle);
    // The index and the edit text are both cleared, so the box shows no category after it is
    // refilled.
    cmbKategorie->setCurrentIndex(-1);
    cmbKategorie->setEditText({});
    zeigeFarbe(clBtnFace);
}

void TKategorieFeld::lade(const QString& wert)
{
    // For example, "Stall|255" sets colour 255 and then category "Stall". Without "|", the whole
    // text is the category and the colour is left unchanged.
    const qsizetype strich = wert.indexOf(QLatin1Char('|'));
    if (strich >= 0) {
        bool ok = false;
        // At most 15 characters after the bar are read. A part that is not a number leaves the
        // colour unchanged.
        const qint64 farbe = wert.mid(strich + 1, 15).trimmed().toLongLong(&ok);
        if (ok)
            zeigeFarbe(quint32(farbe));
    }
    // The colour is set first, because zeigeKategorie picks the entry whose data matches m_farbe.
    zeigeKategorie(strich < 0 ? wert : wert.left(strich));
}

std::optional<QString> TKategorieFeld::wert(bool neu) const
{
    // A new entry with no chosen colour gives no value at all; a stored entry always gets one.
    if (neu && m_farbe == clBtnFace)
        return std::nullopt;
    // The colour is written as a signed 32-bit number; lade reads it back through toLongLong and
    // quint32.
    return cmbKategorie->currentText() + QStringLiteral("|") + QString::number(qint32(m_farbe));
}

void TKategorieFeld::aktualisiere()
{
    const QString kategorie = cmbKategorie->currentText();
    // Signals are blocked while the box is refilled, so the refill emits no selection change.
    const QSignalBlocker sperre(cmbKategorie);
    fuelleKategorieFarben(cmbKategorie, m_tabelle);
    zeigeKategorie(kategorie);
}

void TKategorieFeld::zeigeKategorie(const QString& kategorie)
{
    // Items may share a category in different colours: the entry of the
    // item's own colour is the one the box holds.
    for (int i = 0; i < cmbKategorie->count(); ++i)
        if (cmbKategorie->itemText(i) == kategorie && cmbKategorie->itemData(i).value<quint32>() == m_farbe) {
            cmbKategorie->setCurrentIndex(i);
            return;
        }
    // When no entry matches both text and colour, the text is put into the editable field as it
    // stands.
    zeigeTextImFeld(cmbKategorie, kategorie);
}

void TKategorieFeld::zeigeFarbe(quint32 farbe)
{
    m_farbe = farbe;
    QPalette palette = lblFarbe->palette();
    // "No colour" is painted in the button's own face colour, not in the value of clBtnFace.
    palette.setColor(QPalette::Window, farbe == clBtnFace ? btnKatFarbe->palette().color(QPalette::Button)
                                                          : zuQColor(farbe));
    lblFarbe->setPalette(palette);
}

void aktualisiereKatalogListen()
{
    // Only windows that are open, with a non-null pointer, refill their catalogue.
    if (frmAuftrag)
        frmAuftrag->fuelleKatalog();
    if (frmLeistgruppen)
        frmLeistgruppen->fuelleKatalog();
}
