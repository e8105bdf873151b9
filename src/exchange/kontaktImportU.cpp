/*
 * Reads vCard files and turns each card into a fixed row of named contact fields, which a
 * TKontaktZuordnung maps onto columns of the besitzer table. leseKontaktDatei rejects empty,
 * binary, card-less or truncated files as a whole. kontaktWerte fills the fields from N, FN, ORG,
 * ADR, LABEL, EMAIL, TEL, URL, BDAY and two X-TARNISEL properties. importiereKontakte writes the
 * chosen cards in one transaction, and on the first EFehler it keeps none of them.
 * kontaktImportMeldung turns the counts into the closing message.
 */
#include "kontaktImportU.h"

#include "importFehlerU.h"
#include "kundenImportU.h"
#include "uAnzahlText.h"
#include "uDateiLesen.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The order of these names is the order the field indices below count. "Firma" appears twice
// (fFirma and fFirmen), so indexOf by that name finds fFirma.
const char* const kFeldNamen[kAnzahlKontaktFelder] = {
    "Adresse geschäftlich", "Adresse geschäftlich: Land", "Adresse geschäftlich: Ort",
    "Adresse geschäftlich: PLZ", "Adresse geschäftlich: Postfach", "Adresse geschäftlich: Region",
    "Adresse geschäftlich: Straße", "Adresse privat", "Adresse privat: Land", "Adresse privat: Ort",
    "Adresse privat: PLZ", "Adresse privat: Postfach", "Adresse privat: Region", "Adresse privat: Straße",
    "Anrede", "Autotelefon", "Beruf", "Betreff", "E-Mail", "E-Mail 2", "E-Mail 3", "Fax geschäftlich",
    "Fax privat", "Firma", "Firma", "Geburtstag", "Haupttelefon", "Konto", "Kundennr.", "Land/Region",
    "Mobiltelefon", "Nachname", "Notizen", "Ort", "PLZ", "Postfach", "Region", "Startseite geschäftlich",
    "Startseite privat", "Straße", "Telefon geschäftlich", "Telefon geschäftlich 2", "Telefon privat",
    "Telefon privat 2", "Telefonzentrale Firma", "Vorname", "Webseite", "Weitere Adresse",
    "Weitere Adresse: Land", "Weitere Adresse: Ort", "Weitere Adresse: PLZ", "Weitere Adresse: Postfach",
    "Weitere Adresse: Region", "Weitere Adresse: Straße", "Weiteres Fax", "Weiteres Telefon"};

// Targets are numbered from 1, so kundenZiel(z) reads kZiele[z-1]. Each entry holds the contact
// field it takes by default (none for Anrede and BLZ), the chooser's words and the besitzer
// column.
const TKundenZiel kZiele[kAnzahlKundenZiele] = {
    {nullptr, "Anrede", "anrede"},
    {"Nachname", "Name", "name"},
    {"Vorname", "Vorname", "vorname"},
    {"Geburtstag", "Geburtstag", "geburtstag"},
    {"E-Mail 2", "e-Mail 2", "email2"},
    {"Adresse privat", "Adresse 2", "adresse2"},
    {"Telefon geschäftlich 2", "Telefon 2", "telefon2"},
    {"Adresse geschäftlich: Straße", "Straße", "straße"},
    {"Adresse geschäftlich: Land", "Land", "land"},
    {"Adresse geschäftlich: PLZ", "PLZ", "plz"},
    {"Adresse geschäftlich: Ort", "Ort", "ort"},
    {"Telefon geschäftlich", "Telefon", "telefon"},
    {"Telefon privat", "Telefon privat", "telefonprivat"},
    {"Mobiltelefon", "Mobiltelefon", "telefonhandy"},
    {"Fax geschäftlich", "Fax", "fax"},
    {"E-Mail", "e-Mail", "email"},
    {nullptr, "BLZ", "blz"},
    {"Konto", "Konto", "kontonr"},
    {"Notizen", "Bemerkung", "bemerkung"},
};

// Indices of the fields (0-based) in kFeldNamen.
enum : int {
    // An address's six parts follow it at basis+1 to basis+6. So only the address starts and the
    // last two fields need explicit numbers, and the others count on from fAnrede.
    fAdrGesch = 0, fAdrPrivat = 7, fAnrede = 14, fAutotelefon, fBeruf, fBetreff, fEMail, fEMail2, fEMail3,
    fFaxGesch, fFaxPrivat, fFirma, fFirmen, fGeburtstag, fHaupttelefon, fKonto, fKundenNr, fLandRegion,
    fMobil, fNachname, fNotizen, fOrt, fPlz, fPostfach, fRegion, fStartGesch, fStartPrivat, fStrasse,
    fTelGesch, fTelGesch2, fTelPrivat, fTelPrivat2, fTelZentrale, fVorname, fWebseite, fAdrWeitere,
    fFaxWeiteres = 54, fTelWeiteres = 55
};

// Offsets of the address parts after the whole address: Land, Ort, PLZ,
// Postfach, Region, Straße; and where each sits in an ADR value.
constexpr int kAdrTeil[6] = {6, 3, 5, 0, 4, 2};

void setzeAdresse(QStringList& w, int basis, const TVCardEigenschaft* adr, const QString& label)
{
    if (!adr)
        return;
    // value() gives an empty string for a component the ADR lacks, so short ADR values leave the
    // parts empty.
    for (int k = 0; k < 6; ++k)
        w[basis + 1 + k] = adr->teile.value(kAdrTeil[k]).trimmed();
    if (!label.isEmpty()) {
        w[basis] = label;
        return;
    }
    // With no label, the whole address is built from the components line by line: post box,
    // extended address, street, "PLZ Ort", region, country. Empty lines are dropped.
    const QString strasse = adr->teile.value(2).trimmed();
    const QString ort =
        (adr->teile.value(5).trimmed() + QLatin1Char(' ') + adr->teile.value(3).trimmed()).trimmed();
    QStringList teile{adr->teile.value(0).trimmed(), adr->teile.value(1).trimmed(), strasse, ort,
                      adr->teile.value(4).trimmed(), adr->teile.value(6).trimmed()};
    teile.removeAll(QString());
    w[basis] = teile.join(QLatin1Char('\n'));
}

// The birthday as "dd.MM.yyyy"; one without a year ("--03-12" of vCard 3,
// "--0312" of vCard 4) as "dd.MM.", which is no birth date; a text that is
// no date stays as it is, so that the import can name it. Apple's contacts
// write a day without a year in the year that X-APPLE-OMIT-YEAR names
// ("BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-12"): that is a day without a year too.
QString geburtstag(const TVCardEigenschaft* bday)
{
    if (!bday)
        return {};
    QString t = bday->wert().trimmed();
    // With X-APPLE-OMIT-YEAR=1604 and "1604-03-12", the rest "-03-12" loses its dash and becomes
    // "--03-12". "16040312" becomes "--0312".
    if (const QString ohneJahr = bday->parameter.value(QStringLiteral("X-APPLE-OMIT-YEAR"));
        ohneJahr.size() == 4 && t.startsWith(ohneJahr)) {
        QString tag = t.mid(4);
        if (tag.startsWith(QLatin1Char('-')))
            tag.remove(0, 1);
        t = QStringLiteral("--") + tag.left(tag.contains(QLatin1Char('-')) ? 5 : 4);
    }
    static const QRegularExpression ohneJahr(QStringLiteral("^--(\\d\\d)-?(\\d\\d)$"));
    // For "--03-12", captured(1) is the month and captured(2) the day, which gives "12.03.".
    if (const QRegularExpressionMatch m = ohneJahr.match(t); m.hasMatch()) {
        // Checked in a leap year: 29 February is a birthday too.
        if (QDate(2000, m.captured(1).toInt(), m.captured(2).toInt()).isValid())
            return m.captured(2) + QLatin1Char('.') + m.captured(1) + QLatin1Char('.');
        // A month or day that cannot exist, such as "--13-40", stays as written.
        return t;
    }
    for (const char* format : {"yyyy-MM-dd", "yyyyMMdd"}) {
        // Only the first 10 or 8 characters are parsed, so a time after the date
        // ("1980-05-17T08:00:00") is ignored.
        const QDate d = QDate::fromString(t.left(QString::fromLatin1(format).size()), QLatin1String(format));
        if (d.isValid())
            return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return t;
}

// Whether a birthday field holds a day without a year ("12.03.").
bool istTagOhneJahr(const QString& wert)
{
    static const QRegularExpression muster(QStringLiteral("^\\d\\d\\.\\d\\d\\.$"));
    return muster.match(wert).hasMatch();
}

// The company's name: the first part of ORG (the others are its units).
QString firmenName(const TVCard& karte)
{
    const auto org = karte.alle(QStringLiteral("ORG"));
    return org.isEmpty() ? QString() : org.first()->teile.value(0).trimmed();
}

// Surname and first name from a display name: "Name, Vorname" as our list
// and our export write it, else "Vorname … Name".
QPair<QString, QString> teileAnzeigeName(const QString& fn)
{
    // "Name, Vorname" is split at the first comma. Otherwise the last blank splits it, so "Anna
    // Maria Schulz" gives ("Schulz", "Anna Maria"). With no blank, the whole text is the surname.
    if (const qsizetype komma = fn.indexOf(QLatin1Char(',')); komma >= 0)
        return {fn.left(komma).trimmed(), fn.mid(komma + 1).trimmed()};
    const qsizetype blank = fn.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {fn, QString()};
    return {fn.mid(blank + 1), fn.left(blank).trimmed()};
}

// A column of besitzer in the words of the field chooser ("Name",
// "Telefon"); a column no target fills (the debtor number) by its name.
QString kundenFeldText(const QString& spalte)
{
    // The column is compared ignoring case with each target's column as umlauteErsetzen gives it,
    // the form the import writes.
    for (int ziel = 1; ziel <= kAnzahlKundenZiele; ++ziel)
        if (umlauteErsetzen(QString::fromUtf8(kundenZiel(ziel).spalte)).compare(spalte, Qt::CaseInsensitive) == 0)
            return _(kundenZiel(ziel).text);
    return spalte;
}

}  // namespace

const QStringList& kontaktFeldNamen()
{
    // Built once on the first call, from the UTF-8 names in their order.
    static const QStringList namen = [] {
        QStringList n;
        for (const char* name : kFeldNamen)
            n << QString::fromUtf8(name);
        return n;
    }();
    return namen;
}

const TKundenZiel& kundenZiel(int ziel)
{
    // 0 means "no target" elsewhere and is no valid argument here.
    return kZiele[ziel - 1];
}

QString kontaktAnzeigeName(const TVCard& karte)
{
    // The fallbacks run in order: FN, then "Name, Vorname" from N, then the company's name.
    const QString fn = karte.erster(QStringLiteral("FN")).trimmed();
    if (!fn.isEmpty())
        return fn;
    const auto n = karte.alle(QStringLiteral("N"));
    const QString name = n.isEmpty() ? QString() : n.first()->teile.value(0).trimmed();
    const QString vorname = n.isEmpty() ? QString() : n.first()->teile.value(1).trimmed();
    if (name.isEmpty() && vorname.isEmpty())
        return firmenName(karte);
    return nameKommaVorname(name, vorname);
}

bool kontaktHatNamen(const TVCard& karte)
{
    // This is true also for company cards and for cards whose FN gave a surname, since
    // kontaktWerte fills fNachname from those.
    return !kontaktWerte(karte).at(fNachname).isEmpty();
}

bool leseKontaktDatei(const QString& pfad, QList<TVCard>& karten, QString& fehler)
{
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Kontakte, &fehler);
    if (!inhalt)
        return false;
    // A file in UTF-16 holds null bytes until it is read by its mark.
    const QByteArray bytes = ohneBytemarke(*inhalt);
    // These checks run after the byte mark is handled, so a UTF-16 file with a mark is no longer
    // refused as binary.
    if (bytes.trimmed().isEmpty()) {
        fehler = _("Die Datei %1 ist leer.").arg(pfad);
        return false;
    }
    if (bytes.contains('\0')) {
        fehler = _("Die Datei %1 ist keine Textdatei.").arg(pfad);
        return false;
    }
    const QList<TVCard> gelesen = leseVCardsOhneMarke(bytes);
    if (gelesen.isEmpty()) {
        fehler = _("Die Datei %1 enthält keine vCard-Kontakte.").arg(pfad);
        return false;
    }
    // One card missing END:VCARD fails the whole file, and karten is only assigned once every card
    // is complete.
    for (int k = 0; k < gelesen.size(); ++k)
        if (!gelesen.at(k).vollstaendig) {
            const QString name = kontaktAnzeigeName(gelesen.at(k));
            fehler = _("Die Karte %1 (\"%2\") endet nicht mit END:VCARD: die Datei %3 ist unvollständig. Es wurde "
                       "nichts übernommen.")
                         .arg(QString::number(k + 1), name.isEmpty() ? _("ohne Namen") : name, pfad);
            return false;
        }
    karten = gelesen;
    return true;
}

QStringList kontaktWerte(const TVCard& karte)
{
    // Starts with one empty string per field, so every index below is valid.
    QStringList w;
    for (int i = 0; i < kAnzahlKontaktFelder; ++i)
        w << QString();

    // The N components are family name, given name, additional names, then prefix; the prefix goes
    // to Anrede.
    if (const auto n = karte.alle(QStringLiteral("N")); !n.isEmpty()) {
        w[fNachname] = n.first()->teile.value(0).trimmed();
        w[fVorname] = n.first()->teile.value(1).trimmed();
        w[fAnrede] = n.first()->teile.value(3).trimmed();
    }
    w[fBetreff] = karte.erster(QStringLiteral("FN")).trimmed();
    // A company's card (address books write N empty and FN as the company,
    // or no FN at all) names the company: "Reitstall Sonnenhof GmbH" is no
    // first name "Reitstall Sonnenhof" with the surname "GmbH".
    const QString firma = firmenName(karte);
    if (w[fNachname].isEmpty() && w[fVorname].isEmpty() && !firma.isEmpty() &&
        (w[fBetreff].isEmpty() || w[fBetreff] == firma))
        w[fNachname] = firma;
    else if (w[fNachname].isEmpty() && !w[fBetreff].isEmpty())
        std::tie(w[fNachname], w[fVorname]) = teileAnzeigeName(w[fBetreff]);

    // Addresses and their labels (2.1 and 3.0 write LABEL with the same types).
    const TVCardEigenschaft* adresse[3] = {nullptr, nullptr, nullptr};  // work, home, other
    QString label[3];
    // WORK wins over HOME when both are set, and a type with neither counts as other. Only the
    // first ADR and the first LABEL of each kind are kept.
    auto art = [](const TVCardEigenschaft* e) {
        return e->hatTyp(QStringLiteral("WORK")) ? 0 : e->hatTyp(QStringLiteral("HOME")) ? 1 : 2;
    };
    for (const TVCardEigenschaft* e : karte.alle(QStringLiteral("ADR")))
        if (!adresse[art(e)])
            adresse[art(e)] = e;
    for (const TVCardEigenschaft* e : karte.alle(QStringLiteral("LABEL")))
        if (label[art(e)].isEmpty())
            label[art(e)] = e->wert().trimmed();
    setzeAdresse(w, fAdrGesch, adresse[0], label[0]);
    setzeAdresse(w, fAdrPrivat, adresse[1], label[1]);
    setzeAdresse(w, fAdrWeitere, adresse[2], label[2]);
    // The plain "Land/Region", "Ort" … fields are the home address's, as the
    // address book has them.
    w[fLandRegion] = w[fAdrPrivat + 1];
    w[fOrt] = w[fAdrPrivat + 2];
    w[fPlz] = w[fAdrPrivat + 3];
    w[fPostfach] = w[fAdrPrivat + 4];
    w[fRegion] = w[fAdrPrivat + 5];
    w[fStrasse] = w[fAdrPrivat + 6];

    const auto mails = karte.alle(QStringLiteral("EMAIL"));
    // Up to three addresses are taken, in the card's order; further ones are dropped.
    for (int k = 0; k < 3 && k < mails.size(); ++k)
        w[fEMail + k] = mails[k]->wert().trimmed();

    // Only the first value offered for a field is kept.
    auto setzeFrei = [&w](int feld, const QString& wert) {
        if (w[feld].isEmpty())
            w[feld] = wert;
    };
    for (const TVCardEigenschaft* e : karte.alle(QStringLiteral("TEL"))) {
        QString nummer = e->wert().trimmed();
        if (nummer.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
            nummer = nummer.mid(4);
        const bool arbeit = e->hatTyp(QStringLiteral("WORK"));
        const bool privat = e->hatTyp(QStringLiteral("HOME"));
        // A preferred number is the main number, and a preferred work number is also the
        // switchboard's. It is still sorted by its kind below.
        if (e->hatTyp(QStringLiteral("PREF"))) {
            setzeFrei(fHaupttelefon, nummer);
            if (arbeit)
                setzeFrei(fTelZentrale, nummer);
        }
        // FAX is checked before CELL and CAR, then work and home. A second work number goes to
        // "Telefon geschäftlich 2" and a third is dropped.
        if (e->hatTyp(QStringLiteral("FAX")))
            setzeFrei(arbeit ? fFaxGesch : privat ? fFaxPrivat : fFaxWeiteres, nummer);
        else if (e->hatTyp(QStringLiteral("CELL")))
            setzeFrei(fMobil, nummer);
        else if (e->hatTyp(QStringLiteral("CAR")))
            setzeFrei(fAutotelefon, nummer);
        else if (arbeit)
            w[fTelGesch].isEmpty() ? void(w[fTelGesch] = nummer) : setzeFrei(fTelGesch2, nummer);
        else if (privat)
            w[fTelPrivat].isEmpty() ? void(w[fTelPrivat] = nummer) : setzeFrei(fTelPrivat2, nummer);
        else
            setzeFrei(fTelWeiteres, nummer);
    }

    if (const auto org = karte.alle(QStringLiteral("ORG")); !org.isEmpty()) {
        // fFirma gets the first ORG part. fFirmen joins every non-empty part, so
        // "Sonnenhof;Verkauf" gives "Sonnenhof, Verkauf".
        w[fFirma] = firma;
        QStringList teile = org.first()->teile;
        teile.removeAll(QString());
        w[fFirmen] = teile.join(QStringLiteral(", "));
    }
    w[fBeruf] = karte.erster(QStringLiteral("ROLE")).trimmed();
    if (w[fBeruf].isEmpty())
        w[fBeruf] = karte.erster(QStringLiteral("TITLE")).trimmed();
    // Only the first BDAY is read.
    w[fGeburtstag] = geburtstag(karte.alle(QStringLiteral("BDAY")).value(0));
    for (const TVCardEigenschaft* e : karte.alle(QStringLiteral("URL")))
        setzeFrei(e->hatTyp(QStringLiteral("WORK"))   ? fStartGesch
                  : e->hatTyp(QStringLiteral("HOME")) ? fStartPrivat
                                                      : fWebseite,
                  e->wert().trimmed());
    // NOTE is kept untrimmed, with its line breaks and blanks as written.
    w[fNotizen] = karte.erster(QStringLiteral("NOTE"));
    w[fKundenNr] = karte.erster(QStringLiteral("X-TARNISEL-KUNDENNR")).trimmed();
    w[fKonto] = karte.erster(QStringLiteral("X-TARNISEL-KONTO")).trimmed();
    return w;
}

TKontaktZuordnung::TKontaktZuordnung()
{
    // Every field starts with no target. Then each target with a default takes the field of that
    // name.
    for (int i = 0; i < kAnzahlKontaktFelder; ++i)
        m_ziel << 0;
    for (int z = 1; z <= kAnzahlKundenZiele; ++z)
        if (const char* vorgabe = kundenZiel(z).vorgabe)
            m_ziel[kontaktFeldNamen().indexOf(QString::fromUtf8(vorgabe))] = z;
}

// Each target sits on at most one field, so assigning one first clears it wherever it was. Ziel 0
// only unmaps the field.
void TKontaktZuordnung::setze(int feld, int ziel)
{
    if (ziel > 0)
        for (int& z : m_ziel)
            if (z == ziel)
                z = 0;
    m_ziel[feld] = ziel;
}

TKontaktImportErgebnis importiereKontakte(TDBase& db, const QList<TVCard>& karten, const QList<int>& auswahl,
                                          const TKontaktZuordnung& zuordnung, int status,
                                          const TFortschritt& fortschritt)
{
    TKontaktImportErgebnis ergebnis;
    // All inserts share this transaction. It is committed only after the last card and rolled back
    // on an EFehler.
    TTransaktion transaktion(db);
    int kartenNr = 0;
    QString kontakt;
    try {
        for (qsizetype k = 0; k < auswahl.size(); ++k) {
            const int index = auswahl.at(k);
            // The card's number as the user counts it (from 1), kept for the error message.
            kartenNr = index + 1;
            kontakt = kontaktAnzeigeName(karten.at(index));
            const QStringList werte = kontaktWerte(karten.at(index));
            TDatensatz zeile;
            QString name;
            QStringList weggelassen;
            bool ohneJahr = false;
            for (int feld = 0; feld < kAnzahlKontaktFelder; ++feld) {
                const int ziel = zuordnung.ziel(feld);
                if (ziel == 0)
                    continue;
                const QString spalte = umlauteErsetzen(QString::fromUtf8(kundenZiel(ziel).spalte));
                // The birthday takes a full "dd.MM.yyyy" date. "dd.MM." is only counted, and any
                // other non-empty text is listed as dropped. An empty value is skipped.
                if (spalte == QStringLiteral("geburtstag")) {
                    const QDate datum = QDate::fromString(werte[feld], QStringLiteral("dd.MM.yyyy"));
                    if (datum.isValid())
                        zeile.setze(spalte, datum);
                    else if (istTagOhneJahr(werte[feld]))
                        ohneJahr = true;
                    else if (!werte[feld].isEmpty())
                        weggelassen << _(kundenZiel(ziel).text) + QStringLiteral(" \"") + werte[feld] +
                                           QLatin1Char('"');
                } else {
                    zeile.setze(spalte, werte[feld]);
                    if (spalte == QStringLiteral("name"))
                        name = werte[feld];
                }
            }
            // A card without a name is skipped. Its dropped values and missing birth year are then
            // not reported either.
            if (name.trimmed().isEmpty()) {
                ++ergebnis.ohneNamen;
            } else {
                for (const QString& wert : weggelassen)
                    ergebnis.weggelassen << kontakt + QStringLiteral(": ") + wert;
                if (ohneJahr)
                    ++ergebnis.geburtstagOhneJahr;
                ergaenzeNeuenKunden(db, zeile, status);
                // A result of 0 counts as failure and rolls back the whole import like any other
                // EFehler.
                if (fuegeDatensatzEin(db, QStringLiteral("besitzer"), QStringLiteral("id"), zeile) == 0)
                    throw EFehler(_("Der Datensatz wurde nicht eingefügt."));
                ++ergebnis.eingefuegt;
            }
            // Progress is reported after each chosen card, as k+1 of the number chosen.
            if (fortschritt)
                fortschritt(int(k + 1), int(auswahl.size()));
        }
        transaktion.bestaetige();
    } catch (const EFehler& e) {
        transaktion.verwerfe();
        // The result is reset, so no counts of the rolled-back cards are reported, only the error.
        ergebnis = TKontaktImportErgebnis();
        ergebnis.fehler = _("Kontakt %1 (\"%2\") kann nicht importiert werden: %3\nEs wurde nichts übernommen.")
                              .arg(QString::number(kartenNr), kontakt, importFehlerGrund(e, kundenFeldText));
    }
    return ergebnis;
}

QString kontaktImportMeldung(const TKontaktImportErgebnis& ergebnis)
{
    // Each section is separated by a blank line, and a section appears only when its count or list
    // is non-empty.
    QString text = _("Fertig!") + QStringLiteral("\n\n") + _("Es wurden %1 Kontakte übernommen.").arg(ergebnis.eingefuegt);
    if (ergebnis.ohneNamen > 0)
        text += QStringLiteral("\n\n") +
                anzahlText(ergebnis.ohneNamen, "%1 Kontakt ohne Namen ist nicht importierbar und wurde übersprungen.",
                           "%1 Kontakte ohne Namen sind nicht importierbar und wurden übersprungen.")
                    .arg(ergebnis.ohneNamen);
    if (ergebnis.geburtstagOhneJahr > 0)
        text += QStringLiteral("\n\n") +
                anzahlText(ergebnis.geburtstagOhneJahr,
                           "Bei %1 Kontakt fehlt dem Geburtstag das Jahr; er wurde nicht als Geburtsdatum übernommen.",
                           "Bei %1 Kontakten fehlt dem Geburtstag das Jahr; er wurde nicht als Geburtsdatum übernommen.")
                    .arg(ergebnis.geburtstagOhneJahr);
    if (!ergebnis.weggelassen.isEmpty())
        text += QStringLiteral("\n\n") + _("Diese Werte sind kein gültiges Datum und wurden weggelassen:") +
                QStringLiteral("\n") + ergebnis.weggelassen.join(QLatin1Char('\n'));
    return text;
}
