/*
 * Fills the named components of a loaded report template with text, styles, pictures and address
 * data. Most setters share one helper that looks a component up by name and kind, changes it and
 * returns 1, or returns -1 when the lookup finds nothing; setzeAktiv and setzeGeometrie do the
 * same by name alone. The address, company-footer, owner and stable fillers build on these
 * setters, writing fixed component names from database rows or the company record. The handler
 * installed by setzeMandantenEinstellungOeffner is called from ladeLogoQR when a picture fails and
 * the user agrees, and sKundenBankverbindung hands the bank line of the latest address block to
 * later code.
 */
#include "uDruckFunctions.h"

#include "LieferantU.h"
#include "besitzerU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uRtf.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>

// The order fixes the form numbers: vorlagenName maps form n to entry n-1, so inserting an entry
// shifts every later form.
const std::array<const char*, 35> aDruckVorlagen = {
    "lstPferde",          "lstBesitzer",         "lstStall",           "...(Wiedervorlage)",
    "lstAuftrag",         "lstAuftragsListe",    "lstRechnung",        "lstRechliste",
    "lstMahnung",         "lstMahnliste",        "lstLeistungen",      "lstArtikel",
    "lstLeistgruppen",    "lstLieferanten",      "lstMitarbeiter",     "lstHufprotokoll",
    "lstHufprotokolliste", "...(Terminplaner)",  "...(Mahnungslauf)",  "lstKassenbuch",
    "lstQuittung",        "lstQuittungA5",       "lstMitarbeiterZeiten", "lstBeschlag",
    "lstQuittungVorg",    "lstAufgaben",         "lstBrief",           "lstBrief2",
    "lstBesitzer_quer",   "lstBesitzerPferd",    "lstStallPferd",      "lstStallPferd2",
    "lstMahnung_Mac",     "lstRechnung2",        "lstRechnung_Mac"};

// Overwritten by each fuelleAdressblock that finds its address; one that finds none leaves the
// previous value.
QString sKundenBankverbindung;

namespace {

std::function<void()>& mandantenOeffner()
{
    // A function-local static is built on first use, so the handler exists however early it is
    // set; it stays empty until set, and ladeLogoQR tests it before calling.
    static std::function<void()> oeffner;
    return oeffner;
}

// Runs the change on the component when it exists and is of that kind.
template <typename Aenderung>
int aendere(TReport& report, const QString& name, TKomponentenArt art, Aenderung aenderung)
{
    TKomponente* k = report.komponente(name, art);
    // Every setter built on this passes the same result on, so a template may lack any component
    // without the filler failing.
    if (!k) return -1;
    aenderung(*k);
    return 1;
}

// The text as RTF: RTF kept as text as it stands, plain text in the
// component's font. Either way the writer keeps letters outside Windows-1252
// as \uN, so they print as they were typed.
QByteArray alsRtf(const QString& text, const TSchrift& schrift)
{
    // Leading blanks before "{\rtf" still count as RTF; anything else is taken as plain text.
    if (text.trimmed().startsWith(QLatin1String("{\\rtf"))) return rtfBytes(text);
    QTextDocument dokument;
    QFont grund(schrift.familie);
    grund.setPointSizeF(schrift.groesse);
    dokument.setDefaultFont(grund);
    dokument.setPlainText(text);
    // The style is merged over the whole document after the text is set, so every character gets
    // bold, italic and underline, while family and size come from the default font.
    QTextCharFormat stil;
    stil.setFontWeight(schrift.fett ? QFont::Bold : QFont::Normal);
    stil.setFontItalic(schrift.kursiv);
    stil.setFontUnderline(schrift.unterstrichen);
    QTextCursor alles(&dokument);
    alles.select(QTextCursor::Document);
    alles.mergeCharFormat(stil);
    return dokumentZuRtf(dokument);
}

}  // namespace

QString vorlagenName(int formular)
{
    // Form 1 gives "lstPferde", form 35 "lstRechnung_Mac"; 0, negatives and 36 or more give an
    // empty name.
    if (formular < 1 || formular > int(aDruckVorlagen.size())) return {};
    return QString::fromLatin1(aDruckVorlagen[formular - 1]);
}

bool istPlatzhalterVorlage(int formular)
{
    // An out-of-range form has an empty name and so is no place-holder either.
    return vorlagenName(formular).startsWith(QLatin1String("..."));
}

bool istDruckerBrauchbar(const QString& druckerName)
{
    // The comparison is exact and case-sensitive, so only that precise name is refused.
    return !druckerName.isEmpty() && druckerName != QLatin1String("Microsoft XPS Document Writer");
}

int setzeLabel(TReport& report, const QString& label, const QString& text)
{
    return setzeLabelFarbe(report, label, text, -1);
}

int setzeLabelFarbe(TReport& report, const QString& label, const QString& text, qint64 farbe)
{
    return aendere(report, label, TKomponentenArt::Label, [&](TKomponente& k) {
        k.text = text;
        // -1 is the only value that keeps the colour; any other value is cast to the colour as it
        // stands.
        if (farbe != -1) k.farbe = static_cast<TFarbe>(farbe);
    });
}

int setzeLabelStil(TReport& report, const QString& label, bool fett, bool kursiv, bool unterstrichen)
{
    return aendere(report, label, TKomponentenArt::Label, [&](TKomponente& k) {
        k.schrift.fett = fett;
        k.schrift.kursiv = kursiv;
        k.schrift.unterstrichen = unterstrichen;
    });
}

int fuegeMemoZeileHinzu(TReport& report, const QString& memo, const QString& text)
{
    // Lines accumulate: a memo filled twice holds both sets unless leereMemo runs in between.
    return aendere(report, memo, TKomponentenArt::Memo, [&](TKomponente& k) { k.zeilen.append(text); });
}

int leereMemo(TReport& report, const QString& memo)
{
    return aendere(report, memo, TKomponentenArt::Memo, [](TKomponente& k) { k.zeilen.clear(); });
}

int ladeRichText(TReport& report, const QString& richText, QIODevice& strom)
{
    return aendere(report, richText, TKomponentenArt::RichText, [&](TKomponente& k) { k.rtf = strom.readAll(); });
}

int setzeRichText(TReport& report, const QString& text, const QString& richText)
{
    // The component is read first for its font, which the plain-text conversion needs; a missing
    // one returns -1 before anything is converted.
    const TKomponente* k = report.komponente(richText, TKomponentenArt::RichText);
    if (!k) return -1;
    QByteArray bytes = alsRtf(text, k->schrift);
    QBuffer strom(&bytes);
    // The buffer reads the converted bytes in place, and ladeRichText looks the component up again
    // to store them.
    strom.open(QIODevice::ReadOnly);
    return ladeRichText(report, richText, strom);
}

int setzeFormAktiv(TReport& report, const QString& form, bool aktiv)
{
    return aendere(report, form, TKomponentenArt::Form, [&](TKomponente& k) { k.aktiv = aktiv; });
}

int setzeAktiv(TReport& report, const QString& komponente, bool aktiv)
{
    TKomponente* k = report.komponente(komponente);
    if (!k) return -1;
    k->aktiv = aktiv;
    return 1;
}

int setzeGeometrie(TReport& report, const QString& komponente, const QRectF& rechteck)
{
    TKomponente* k = report.komponente(komponente);
    if (!k) return -1;
    k->rechteck = rechteck;
    return 1;
}

void setzeMandantenEinstellungOeffner(std::function<void()> oeffner)
{
    mandantenOeffner() = std::move(oeffner);
}

int ladeLogoQR(TReport& report, const QString& bild, const QString& pfad)
{
    TKomponente* k = report.komponente(bild, TKomponentenArt::Bild);
    if (!k) return -1;
    const TBildDatei gelesen = leseBildDatei(pfad, false);
    const QImage& geladen = gelesen.bild;
    if (geladen.isNull()) {
        // A reason from the file reader replaces the generic message with path and read error.
        const QString text = gelesen.abgelehnt.isEmpty()
                                 ? _("Das Bild \"%1\" kann nicht geladen werden: %2").arg(pfad, gelesen.leseFehler)
                                 : gelesen.abgelehnt;
        if (frageJaNein(text + QStringLiteral("\r\r") + _("Mandanten-Einstellung öffnen?")) && mandantenOeffner())
            mandantenOeffner()();
        // On failure the component keeps whatever picture and rectangle it had.
        return -1;
    }
    k->bild = geladen;
    k->bildDatei.clear();
    // A loaded image has a non-zero height. Example: a 200×100 image in a 40×30 rectangle gives
    // ratio 2, height 20 and a top moved down by 5; a 100×200 image gives width 15 and a left edge
    // moved right by 12.5.
    const double verhaeltnis = double(geladen.width()) / geladen.height();
    QRectF r = k->rechteck;
    if (verhaeltnis > 1) {
        const double hoehe = r.width() / verhaeltnis;
        r = QRectF(r.left(), r.top() + (r.height() - hoehe) / 2, r.width(), hoehe);
    } else {
        const double breite = r.height() * verhaeltnis;
        r = QRectF(r.left() + (r.width() - breite) / 2, r.top(), breite, r.height());
    }
    k->rechteck = r;
    return 1;
}

QString fuelleAdressblock(TDBase& db, TReport& report, qint64 id, int art)
{
    const bool kunde = art == 1;
    tAdresse a;
    // Art 1 reads the owner table, every other art the supplier table; without a row nothing is
    // written and the result is empty.
    if (!(kunde ? ladeAdresseBesitzer(db, int(id), a) : ladeAdresseLieferant(db, int(id), a))) return {};
    QStringList zeilen;
    if (kunde && !a.anrede.isEmpty()) zeilen << holeBriefanrede(db, a.anrede);
    zeilen << a.vornameName;
    if (!a.zusatz.trimmed().isEmpty()) zeilen << a.zusatz;
    if (!a.strasse.trimmed().isEmpty()) zeilen << a.strasse;
    // Example: " Berlin" becomes "Berlin"; with country "D", "10115 Berlin" becomes "D-10115
    // Berlin".
    QString ort = a.plzOrt;  // without the blank of an empty postcode
    if (ort.startsWith(QLatin1Char(' '))) ort.remove(0, 1);
    if (kunde && !a.land.trimmed().isEmpty()) ort = a.land + QLatin1Char('-') + ort;
    zeilen << ort;
    for (const QString& z : zeilen) {
        // Both memos receive the same lines, appended after whatever they already hold.
        fuegeMemoZeileHinzu(report, QStringLiteral("qrMemo1"), z);
        fuegeMemoZeileHinzu(report, QStringLiteral("qrMemo5"), z);
    }
    // Built from the raw fields even when they are blank, so an address without bank data leaves
    // only separators and the brackets.
    sKundenBankverbindung = a.kontoNr + QLatin1Char(' ') + a.bank + QStringLiteral(" (") + a.blz + QLatin1Char(')');
    return kunde ? a.kundenNr : QString();
}

QString bankZeile(const QString& bank, const QString& blz, const QString& konto, const QString& iban,
                  const QString& bic)
{
    QStringList teile;
    // Each part is trimmed and left out when blank, and the parts are joined by single blanks in
    // this fixed order.
    if (!bank.trimmed().isEmpty()) teile << bank.trimmed();
    if (!blz.trimmed().isEmpty()) teile << QStringLiteral("(") + _("BLZ") + QLatin1Char(' ') + blz.trimmed() + QLatin1Char(')');
    if (!konto.trimmed().isEmpty()) teile << _("Kto.Nr.") + QLatin1Char(' ') + konto.trimmed();
    if (!iban.trimmed().isEmpty()) teile << _("IBAN") + QLatin1Char(' ') + iban.trimmed();
    if (!bic.trimmed().isEmpty()) teile << _("BIC") + QLatin1Char(' ') + bic.trimmed();
    return teile.join(QLatin1Char(' '));
}

// "<designation> - <name>", the name alone without designation.
static QString firmenZeile(const TMandant& m)
{
    // The blank test trims the designation, but the joined line uses it untrimmed.
    return m.bezeichnung.trimmed().isEmpty() ? m.vollerName : m.bezeichnung + QStringLiteral(" - ") + m.vollerName;
}

void fuelleFirmenFuss(TReport& report, const TMandant& m)
{
    // A label the template lacks is skipped; the -1 from setzeLabel is ignored.
    auto label = [&report](int nr, const QString& text) { setzeLabel(report, QStringLiteral("qrLabel%1").arg(nr), text); };
    label(120, m.steuernummer);
    label(121, m.bank1.blz);
    label(122, m.bank1.bank);
    label(123, m.bank1.iban);
    label(124, m.bank1.bicSwift);
    label(125, m.bank1.konto);
    label(126, m.webseite);
    label(109, m.telefon);
    label(110, m.fax);
    label(111, m.mobil);
    label(112, m.email);
    const QString firma = firmenZeile(m);
    for (int nr : {113, 116, 117}) label(nr, firma);
    label(114, m.strasse.trimmed().isEmpty() ? m.plzOrt : m.strasse + QStringLiteral(", ") + m.plzOrt);
    label(115, bankZeile(m.bank1.bank, m.bank1.blz, m.bank1.konto, m.bank1.iban, m.bank1.bicSwift));
    label(118, m.ustIdNummer);
    const TMandantBank& b2 = m.bank2;
    // A BIC alone does not count as a second bank: only code, name, account or IBAN make the line
    // appear.
    const bool zweite = !(b2.blz.trimmed().isEmpty() && b2.bank.trimmed().isEmpty() && b2.konto.trimmed().isEmpty()
                          && b2.iban.trimmed().isEmpty());
    label(119, zweite ? bankZeile(b2.bank, b2.blz, b2.konto, b2.iban, b2.bicSwift) : QString());
}

QString ruecksendeZeile(const TMandant& m)
{
    QStringList teile;
    const QString firma = firmenZeile(m);
    // Blank parts are dropped and the others trimmed, so a record with only name and town gives
    // "<name> · <postcode and town>".
    for (const QString& teil : {firma, m.strasse, m.plzOrt})
        if (!teil.trimmed().isEmpty()) teile << teil.trimmed();
    return teile.join(QStringLiteral(" · "));
}

void fuellePferdBesitzer(TDBase& db, TReport& report, qint64 pferdId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT name,vorname,strasse,plz,ort,telefon,telefonhandy FROM besitzer,verbind"
                       " WHERE (verbind.pferdindex = ?) AND (besitzer.id = verbind.besitzerindex)"),
        {pferdId});
    // Only the first matching row is used; with no row every field reads as empty, so the labels
    // are cleared rather than left with older text.
    const bool da = !t->istEnde();
    auto feld = [&](const char* name) { return da ? t->feldAlsText(name) : QString(); };
    setzeLabel(report, QStringLiteral("QRLabel3"), nameKommaVorname(feld("name"), feld("vorname")));
    setzeLabel(report, QStringLiteral("QRLabel4"), feld("strasse"));
    setzeLabel(report, QStringLiteral("QRLabel5"), feld("plz"));
    setzeLabel(report, QStringLiteral("QRLabel6"), feld("ort"));
    setzeLabel(report, QStringLiteral("QRLabel7"),
               feld("telefon").trimmed().isEmpty() ? feld("telefonhandy") : feld("telefon"));
}

std::vector<TVertragsName> pferdBesitzerKomponenten()
{
    // These names must match the labels fuellePferdBesitzer writes, or the described component and
    // the filled one part ways.
    return {{QStringLiteral("QRLabel3"), _("Name und Vorname des Besitzers")},
            {QStringLiteral("QRLabel4"), _("Straße des Besitzers")},
            {QStringLiteral("QRLabel5"), _("PLZ des Besitzers")},
            {QStringLiteral("QRLabel6"), _("Ort des Besitzers")},
            {QStringLiteral("QRLabel7"), _("Telefon des Besitzers, ohne Telefon sein Mobiltelefon")}};
}

void fuellePferdStall(TDBase& db, TReport& report, qint64 pferdId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT name,strasse,plz,ort,telefon,ansprechpartner,atelefonhandy FROM stall,verbindstall"
                       " WHERE (verbindstall.pferdindex = ?) AND (stall.id = verbindstall.stallindex)"),
        {pferdId});
    // As with the owner, only the first stable row counts and a horse without one clears every
    // label.
    const bool da = !t->istEnde();
    auto feld = [&](const char* name) { return da ? t->feldAlsText(name) : QString(); };
    setzeLabel(report, QStringLiteral("QRLabel9"), feld("name"));
    setzeLabel(report, QStringLiteral("QRLabel10"), feld("ansprechpartner"));
    setzeLabel(report, QStringLiteral("QRLabel11"), feld("strasse"));
    setzeLabel(report, QStringLiteral("QRLabel12"), feld("plz"));
    setzeLabel(report, QStringLiteral("QRLabel13"), feld("ort"));
    setzeLabel(report, QStringLiteral("QRLabel14"),
               feld("telefon").trimmed().isEmpty() ? feld("atelefonhandy") : feld("telefon"));
}

std::vector<TVertragsName> pferdStallKomponenten()
{
    // Kept in step with fuellePferdStall's labels in the same way as the owner list.
    return {{QStringLiteral("QRLabel9"), _("Name des Stalls")},
            {QStringLiteral("QRLabel10"), _("Ansprechpartner des Stalls")},
            {QStringLiteral("QRLabel11"), _("Straße des Stalls")},
            {QStringLiteral("QRLabel12"), _("PLZ des Stalls")},
            {QStringLiteral("QRLabel13"), _("Ort des Stalls")},
            {QStringLiteral("QRLabel14"), _("Telefon des Stalls, ohne Telefon das Mobiltelefon des Ansprechpartners")}};
}
