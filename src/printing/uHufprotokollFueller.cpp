/*
 * Fills the two hoof-protocol forms from a protocol query as a report event handler. Each
 * datensatz call writes the current row into the template's labels, then moves the query's cursor
 * on; it reports no further record once the query is used up or missing. Form 16 prints one whole
 * protocol per record: the horse's name, rhythm and owners are looked up by the row's pferdindex,
 * and the company logo and up to four photos are added. Form 17 prints one narrow line per
 * protocol, and seitenAnfang heads each page with the horse of the row current when that page
 * starts. hufprotokollKomponenten lists the same label assignments for the templates, so a change
 * to the filling must be made there too.
 */
#include "uHufprotokollFueller.h"
#include "uFuellerHilfe.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPferdFotos.h"
#include "uTranslate.h"

#include <QFileInfo>

namespace {

// The number of photo places on form 16, named qrImage1 to qrImage4, each with its frame qrBox1 to
// qrBox4; further photos are not printed.
constexpr int kFotoPlaetze = 4;

using fueller::n;

using fueller::wert;

// The four hooves' values of a field kept per hoof, front left first:
// "vl / vr / hl / hr". The plain column holds the front left hoof.
QString jeHuf(const TDBTable& t, const char* vorneLinks, const char* praefix)
{
    // Missing columns give empty parts, so a protocol with values "52", "53", nothing and "55"
    // prints "52 / 53 /  / 55".
    QStringList werte{wert(t, vorneLinks)};
    // The other hooves' columns are named by prefix and hoof, for example "zw_vr", "zw_hl" and
    // "zw_hr" for prefix "zw".
    for (const char* huf : {"vr", "hl", "hr"}) werte << wert(t, (QByteArray(praefix) + '_' + huf).constData());
    return werte.join(QStringLiteral(" / "));
}

// "<date> <time>", the date alone at midnight; "-" without a next appointment.
QString naechsterTermin(const TDBTable& t)
{
    // A query without the column counts as having no appointment, just like a value of zero or
    // below.
    const double wann = t.spaltenIndex("naechstertermin") < 0 ? 0 : t.feldAlsFloat("naechstertermin");
    if (wann <= 0) return n("-");
    const QDateTime zeit = datumZeitAusTagesnummer(wann);
    QString text = datumZuText(wann);
    // Only a value with a time of day other than midnight adds the time text after the date.
    if (zeit.time() != QTime(0, 0)) text += QLatin1Char(' ') + zeitZuText(wann);
    return text;
}

// The horse's data for the page heads. gefunden tells a missing horse apart from one with an empty
// name.
struct TPferdKopf {
    bool gefunden = false;
    QString name;
    QString rhythmus;  // the text of its shoeing rhythm, empty without
};

// The LEFT JOIN keeps the horse row when it has rhythm 0 or no matching rhythm entry, so only an
// unknown horse id leaves gefunden false.
TPferdKopf holePferdKopf(TDBase& db, qint64 pferd)
{
    TPferdKopf k;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT pferd.name, zbeschlagsrhythmus.text AS rhythmus FROM pferd"
                                                   " LEFT JOIN zbeschlagsrhythmus ON (pferd.beschlagsrhythmus <> 0)"
                                                   " AND (zbeschlagsrhythmus.nid = pferd.beschlagsrhythmus)"
                                                   " WHERE pferd.id = ?1"),
                                    {pferd});
    if (t->istEnde()) return k;
    k.gefunden = true;
    k.name = t->feldAlsText("name");
    k.rhythmus = t->feldAlsText("rhythmus");
    return k;
}

// "<name>, <first name> (<customer no.>)" of each owner ("<name> (<no.>)" without first name), joined by ", ".
QString besitzerZeile(TDBase& db, qint64 pferd)
{
    // Owners come through the link table verbind, skipping owner id 0. They are sorted by name
    // with the DEUTSCH collation and then by id, so owners with the same name keep a fixed order.
    // A horse without owners gives an empty line.
    QStringList besitzer;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT besitzer.name, besitzer.vorname, besitzer.kundennr"
                                                  " FROM besitzer, verbind WHERE (verbind.pferdindex = ?1)"
                                                  " AND (besitzer.id = verbind.besitzerindex) AND (besitzer.id <> 0)"
                                                  " ORDER BY besitzer.name COLLATE DEUTSCH, besitzer.id"),
                                   {pferd});
         !t->istEnde(); t->naechster())
        besitzer << QStringLiteral("%1 (%2)").arg(nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname")),
                                                  t->feldAlsText("kundennr"));
    // For example, two owners give "Huber, Anna (1021), Maier (1007)".
    return besitzer.join(n(", "));
}

}  // namespace

bool istHufprotokollFormular(int formular)
{
    // The single protocol is 16 and the list of a horse's protocols is 17.
    return formular == 16 || formular == 17;
}

std::vector<TVertragsName> hufprotokollKomponenten(int formular)
{
    // The protocol's fields: one protocol (form 16) prints them from
    // QRLabel2 on with all four hooves, the list of a horse's protocols (17)
    // one label earlier with the front left hoof in its narrow columns.
    const bool einzeln = formular == 16;
    const QStringList felder = {_("Datum des Hufprotokolls"),
                                _("frühere Besonderheiten"),
                                einzeln ? _("Zehenwandwinkel vorne links, vorne rechts, hinten links und hinten rechts")
                                        : _("Zehenwandwinkel vorne links"),
                                einzeln ? _("Hufbreite vorne links, vorne rechts, hinten links und hinten rechts")
                                        : _("Hufbreite vorne links"),
                                einzeln ? _("Strahlfäule vorne links, vorne rechts, hinten links und hinten rechts")
                                        : _("Strahlfäule vorne links"),
                                einzeln ? _("Hornqualität vorne links, vorne rechts, hinten links und hinten rechts")
                                        : _("Hornqualität vorne links"),
                                _("Bemerkung zum Hufprotokoll"),
                                einzeln ? _("Eisengröße vorne links, vorne rechts, hinten links und hinten rechts")
                                        : _("Eisengröße vorne links"),
                                _("Besonderheiten"),
                                _("Pflegehinweis"),
                                _("nächster Termin des Pferdes")};
    // Form 16 has eleven fields here, so they land on QRLabel2 to QRLabel12, and the next
    // appointment falls on QRLabel12 as fuelleProtokoll writes it. Form 17 puts them on QRLabel1
    // to QRLabel11, as fuelleListenZeile does.
    const int erstes = formular == 16 ? 2 : 1;
    std::vector<TVertragsName> r;
    for (int i = 0; i < felder.size(); ++i) r.push_back({QStringLiteral("QRLabel%1").arg(erstes + i), felder[i]});
    // Form 16 puts the name on QRLabel1 and the rhythm and owners on QRLabel13 and QRLabel14. Form
    // 17 uses QRLabel12 for its page heading instead.
    if (formular == 16) {
        r.push_back({n("QRLabel1"), _("Name des Pferdes")});
        r.push_back({n("QRLabel13"), _("Beschlagsrhythmus des Pferdes")});
        r.push_back({n("QRLabel14"), _("Besitzer des Pferdes mit Kundennummer")});
        r.push_back({n("qrLogo"), _("Logo der Firma")});
        for (int i = 1; i <= kFotoPlaetze; ++i) {
            r.push_back({QStringLiteral("qrImage%1").arg(i), _("Foto %1 des Hufprotokolls").arg(i)});
            r.push_back({QStringLiteral("qrBox%1").arg(i), _("Rahmen um Foto %1, ohne das Foto weggelassen").arg(i)});
        }
    } else {
        r.push_back({n("QRLabel12"), _("Überschrift mit dem Namen des Pferdes")});
        r.push_back({n("QRLabel13"), _("Beschlagsrhythmus des Pferdes")});
    }
    return r;
}

// The filler holds the database by reference and the query by pointer without taking ownership, so
// both must outlive it. A null query prints no records.
THufprotokollFueller::THufprotokollFueller(TDBase& db, TDBTable* daten, int formular)
    : m_db(db), m_daten(daten), m_formular(formular)
{
}

void THufprotokollFueller::seitenAnfang(TReport& r)
{
    // The horse of the list heads every page; all rows are of that horse.
    if (m_formular == 17 && m_daten && !m_daten->istEnde()) fuelleListenKopf(r);
}

void THufprotokollFueller::datensatz(TReport& r, bool& weitere)
{
    // Each call consumes exactly one row: the row is filled, then the cursor moves on.
    weitere = m_daten && !m_daten->istEnde();
    if (!weitere) return;
    if (m_formular == 16)
        fuelleProtokoll(r);
    else
        fuelleListenZeile(r);
    m_daten->naechster();
}

void THufprotokollFueller::fuelleProtokoll(TReport& r)
{
    const TDBTable& t = *m_daten;
    // The logo is loaded only when a logo path is set and the file exists; otherwise qrLogo keeps
    // what the template has.
    if (!Logo.isEmpty() && QFileInfo::exists(Logo)) ladeLogoQR(r, n("qrLogo"), Logo);
    const qint64 pferd = t.feldAlsInt64("pferdindex");
    // With pferdindex 0 the horse and owner labels are not written at all.
    if (pferd != 0) {
        setzeLabel(r, n("QRLabel14"), besitzerZeile(m_db, pferd));
        const TPferdKopf kopf = holePferdKopf(m_db, pferd);
        // An unknown horse gets a single space as its name. Its rhythm label is then left
        // untouched.
        setzeLabel(r, n("QRLabel1"), kopf.gefunden ? kopf.name : n(" "));
        if (kopf.gefunden) setzeLabel(r, n("QRLabel13"), kopf.rhythmus.isEmpty() ? n(" ") : kopf.rhythmus);
    }
    setzeLabel(r, n("QRLabel2"), t.feldAlsDatum("datum"));
    setzeLabel(r, n("QRLabel3"), wert(t, "besonderheitenalt"));
    setzeLabel(r, n("QRLabel4"), jeHuf(t, "zehenwandwinkel", "zw"));
    setzeLabel(r, n("QRLabel5"), jeHuf(t, "hufbreite", "hufbreite"));
    setzeLabel(r, n("QRLabel6"), jeHuf(t, "strahlfaeule", "strahlfaeule"));
    setzeLabel(r, n("QRLabel7"), jeHuf(t, "hornqualitaet", "hornqualitaet"));
    setzeLabel(r, n("QRLabel8"), wert(t, "bemerkung"));
    setzeLabel(r, n("QRLabel9"), jeHuf(t, "eisengroesse", "eisengroesse"));
    setzeLabel(r, n("QRLabel10"), wert(t, "besonderheiten"));
    setzeLabel(r, n("QRLabel11"), wert(t, "pflegehinweis"));
    setzeLabel(r, n("QRLabel12"), naechsterTermin(t));
    // Photos belong to the protocol, so they are found by the row's own id, not by the horse.
    fuelleFotos(r, t.feldAlsInt64("id"));
}

// The protocol's first four photos in name order; a place without photo
// loses its frame.
void THufprotokollFueller::fuelleFotos(TReport& r, qint64 protokoll)
{
    // Only the first kFotoPlaetze names of the list are used. With two photos, for example,
    // qrImage1 and qrImage2 are loaded, and qrBox3 and qrBox4 are removed.
    const QStringList fotos = pferdFotoDateien(int(protokoll), TFotoArt::Hufprotokoll);
    for (int i = 0; i < kFotoPlaetze; ++i) {
        const QString bild = QStringLiteral("qrImage%1").arg(i + 1);
        if (i < fotos.size())
            ladeLogoQR(r, bild, pferdFotoPfad(int(protokoll), fotos[i], TFotoArt::Hufprotokoll));
        else
            r.entferneKomponente(QStringLiteral("qrBox%1").arg(i + 1));
    }
}

void THufprotokollFueller::fuelleListenKopf(TReport& r)
{
    const qint64 pferd = m_daten->feldAlsInt64("pferdindex");
    if (pferd == 0) return;
    // The heading first names a generic horse placeholder. Only a found horse with a non-empty
    // name replaces it, so an unknown horse leaves the placeholder.
    const QString fuer = _("Hufprotokolle") + QLatin1Char(' ') + _("für") + QLatin1Char(' ');
    setzeLabel(r, n("QRLabel12"), fuer + QStringLiteral("< ") + _("Pferd") + QStringLiteral(" >"));
    const TPferdKopf kopf = holePferdKopf(m_db, pferd);
    if (!kopf.gefunden) return;
    if (!kopf.name.isEmpty()) setzeLabel(r, n("QRLabel12"), fuer + kopf.name);
    // An empty rhythm prints "-" after the caption.
    setzeLabel(r, n("QRLabel13"), _("Beschlagsrhythmus") + QStringLiteral(": ") + (kopf.rhythmus.isEmpty() ? n("-") : kopf.rhythmus));
}

void THufprotokollFueller::fuelleListenZeile(TReport& r)
{
    const TDBTable& t = *m_daten;
    // The list line uses the plain columns, which hold the front left hoof, on labels one lower
    // than form 16 uses.
    setzeLabel(r, n("QRLabel1"), t.feldAlsDatum("datum"));
    setzeLabel(r, n("QRLabel2"), wert(t, "besonderheitenalt"));
    setzeLabel(r, n("QRLabel3"), wert(t, "zehenwandwinkel"));
    setzeLabel(r, n("QRLabel4"), wert(t, "hufbreite"));
    setzeLabel(r, n("QRLabel5"), wert(t, "strahlfaeule"));
    setzeLabel(r, n("QRLabel6"), wert(t, "hornqualitaet"));
    setzeLabel(r, n("QRLabel7"), wert(t, "bemerkung"));
    setzeLabel(r, n("QRLabel8"), wert(t, "eisengroesse"));
    setzeLabel(r, n("QRLabel9"), wert(t, "besonderheiten"));
    setzeLabel(r, n("QRLabel10"), wert(t, "pflegehinweis"));
    setzeLabel(r, n("QRLabel11"), naechsterTermin(t));
}
