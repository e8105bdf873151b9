/*
 * Loads the company record from one row of settingsmandant into a TMandant. It also tells whether
 * that record still holds the placeholder name. The global Mandant holds the program-wide copy
 * that ladeMandant is given to fill.
 */
#include "uMandant.h"

#include "uDB.h"
#include "uSchema.h"

TMandant Mandant;

namespace {

// Reads one bank connection from the numbered columns. With nr 2 these are bank2, konto2, blz2,
// iban2 and bicswift2, in the order of TMandantBank's fields.
TMandantBank bankAus(const TDBTable& t, int nr)
{
    const auto spalte = [&](const char* name) { return t.feldAlsText(QLatin1String(name) + QString::number(nr)); };
    return {spalte("bank"), spalte("konto"), spalte("blz"), spalte("iban"), spalte("bicswift")};
}

}  // namespace

void ladeMandant(TDBase& db, int nummer, TMandant& mandant)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settingsmandant WHERE nid=?"), {nummer});
    // Without the row no field is touched, so the caller's earlier values remain.
    if (t->istEnde()) return;
    mandant.vorname = t->feldAlsText("vorname");
    mandant.name = t->feldAlsText("name");
    // Example: an empty vorname and the name "Meier" give "Meier"; "Anna" and "Meier" give "Anna
    // Meier".
    mandant.vollerName = mandant.vorname.isEmpty() ? mandant.name : mandant.vorname + QLatin1Char(' ') + mandant.name;
    mandant.bezeichnung = t->feldAlsText("bezeichnung");
    mandant.strasse = t->feldAlsText("strasse");
    // The blank is always inserted, so an empty plz and an empty ort still give " ".
    mandant.plzOrt = t->feldAlsText("plz") + QLatin1Char(' ') + t->feldAlsText("ort");
    mandant.land = t->feldAlsText("land");
    mandant.telefon = t->feldAlsText("telefon");
    mandant.fax = t->feldAlsText("fax");
    mandant.mobil = t->feldAlsText("mobil");
    mandant.email = t->feldAlsText("email");
    mandant.ustIdNummer = t->feldAlsText("ustidnummer");
    mandant.steuernummer = t->feldAlsText("steuernummer");
    mandant.webseite = t->feldAlsText("webseite");
    mandant.bank1 = bankAus(*t, 1);
    mandant.bank2 = bankAus(*t, 2);
}

bool istMandantPlatzhalter(const TMandant& mandant)
{
    // Compares only vollerName with the two placeholder parts joined by one blank; the other
    // fields do not count.
    return mandant.vollerName == QStringLiteral("%1 %2").arg(QLatin1String(sMandantPlatzhalterVorname),
                                                             QLatin1String(sMandantPlatzhalterName));
}
