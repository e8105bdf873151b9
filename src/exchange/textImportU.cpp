#include "textImportU.h"

#include "importFehlerU.h"
#include "kundenImportU.h"
#include "uAllgemein.h"
#include "uAnzahlText.h"
#include "uDateiLesen.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QHash>

#include <utility>

namespace {

const int kMaxSpalten = 100;

// The tables offered, each with the column its own window refuses to save
// without (the customers', suppliers', staff and horse windows want a name,
// the catalogue windows a description) and the columns of type REAL that
// hold a day, not an amount or another number.
struct TImportTabelle {
    const char* tabelle;
    const char* pflichtSpalte;
    const char* datumsSpalten;
};
const TImportTabelle kImportTabellen[] = {
    {"besitzer", "name", "geburtstag aufgenommenam kuendigungam erstelltam"},
    {"lieferant", "name", "erstelltam"},
    {"mitarbeiter", "name", "geburtstag erstelltam"},
    {"pferd", "name",
     "alteram geburtsdatum todesdatum aufgenommenam letzterbeschlag naechsterbeschlag naechstervettermin "
     "nae_termin_vet erstelltam"},
    {"leistungen", "bezeichnung", "erstelltam"},
    {"artikel", "bezeichnung", "erstelltam"},
};

const TImportTabelle* importTabelle(const QString& tabelle)
{
    for (const TImportTabelle& eintrag : kImportTabellen)
        if (tabelle == QLatin1String(eintrag.tabelle))
            return &eintrag;
    return nullptr;
}

// How a field's text is read for its column.
enum class TWertArt { Text, Ganzzahl, Zahl, Datum };

// The columns a file's fields may go to: the table's in their order (lower
// case), without "id", at most kMaxSpalten. Each with the kind of value it
// keeps, by its declared type as the engine reads it (INT before text, text
// before REAL): a whole number, a number (a day in the table's date columns),
// or else a text.
QList<std::pair<QString, TWertArt>> zielSpaltenMitArt(TDBase& db, const TImportTabelle& tabelle)
{
    const QStringList datumsSpalten = QString::fromLatin1(tabelle.datumsSpalten).split(QLatin1Char(' '));
    QList<std::pair<QString, TWertArt>> spalten;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT name, upper(type) AS typ FROM pragma_table_info(?1)"),
                                   {QString::fromLatin1(tabelle.tabelle)});
         !t->istEnde() && spalten.size() < kMaxSpalten; t->naechster()) {
        const QString spalte = t->feldAlsText("name").toLower();
        if (spalte == QLatin1String("id")) continue;
        const QString typ = t->feldAlsText("typ");
        TWertArt art = TWertArt::Text;
        if (typ.contains(QLatin1String("INT")))
            art = TWertArt::Ganzzahl;
        else if (typ.contains(QLatin1String("CHAR")) || typ.contains(QLatin1String("CLOB")) ||
                 typ.contains(QLatin1String("TEXT")))
            art = TWertArt::Text;
        else if (typ.contains(QLatin1String("REAL")) || typ.contains(QLatin1String("FLOA")) ||
                 typ.contains(QLatin1String("DOUB")))
            art = datumsSpalten.contains(spalte) ? TWertArt::Datum : TWertArt::Zahl;
        spalten.append({spalte, art});
    }
    return spalten;
}

// A field's value as the program reads what is typed into a field of that
// kind: a text as it stands; a whole number; a number as an amount, with the
// settings' decimal and thousands separators ("12,50", "1.234,56"); a date in
// the settings' date format. A text that is none raises EConvertError. A
// blank field of a number or date column gives nothing: the column keeps its
// default.
QVariant feldWert(const QString& text, TWertArt art)
{
    const QString t = text.trimmed();
    if (art == TWertArt::Text)
        return text;
    if (t.isEmpty())
        return {};
    switch (art) {
    case TWertArt::Ganzzahl: {
        bool ok = false;
        const qint64 wert = t.toLongLong(&ok);
        if (!ok)
            keinGueltigerIntegerwert(text);
        return wert;
    }
    case TWertArt::Zahl:
        return textZuBetrag(text);
    case TWertArt::Datum:
        return datumTextZuDatum(t);
    case TWertArt::Text:
        break;
    }
    return text;
}

// Where a record separator starts at position i, its length; 0 when none.
qsizetype satzTrennerBei(QStringView text, qsizetype i, bool zeilenende, QStringView trenner)
{
    if (zeilenende) {
        if (text[i] == QLatin1Char('\r'))
            return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
        return text[i] == QLatin1Char('\n') ? 1 : 0;
    }
    return text.sliced(i).startsWith(trenner) ? trenner.size() : 0;
}

// Whether a line ends at position k; CR LF, LF and CR each end a line.
bool endetZeile(QStringView text, qsizetype k)
{
    return text[k] == QLatin1Char('\n') ||
           (text[k] == QLatin1Char('\r') && (k + 1 >= text.size() || text[k + 1] != QLatin1Char('\n')));
}

// The line (from 1) that position i lies on.
int zeileBei(QStringView text, qsizetype i)
{
    int zeile = 1;
    for (qsizetype k = 0; k < i; ++k)
        if (endetZeile(text, k))
            ++zeile;
    return zeile;
}

// The line (from 1) of the first bytes that are no UTF-8; 0 when all are.
// No UTF-8 sequence holds a CR or LF byte, so each line is checked alone.
int ersteZeileOhneUtf8(const QByteArray& bytes)
{
    int zeile = 1;
    qsizetype anfang = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (!istGueltigesUtf8(bytes.constData() + anfang, i - anfang))
            return zeile;
        if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        ++zeile;
        anfang = i + 1;
    }
    return 0;
}

// Where the first control character other than tab, CR and LF stands; -1
// when there is none.
qsizetype erstesSteuerzeichen(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\n'))
            return i;
    }
    return -1;
}

}  // namespace

QString trennerText(const QString& code)
{
    if (code == kZeilenende)
        return {};
    if (code == kTabstopp)
        return QStringLiteral("\t");
    if (code == kLeerzeichen)
        return QStringLiteral(" ");
    return code;
}

TTextSaetze schneideText(const QString& text, const QString& satzTrennerCode, const QString& feldTrenner)
{
    TTextSaetze ergebnis;
    if (satzTrennerCode.isEmpty())
        return ergebnis;
    const bool zeilenende = satzTrennerCode == kZeilenende;
    const QString satzTrenner = trennerText(satzTrennerCode);
    const QStringView t(text);
    const QStringView f(feldTrenner);

    QStringList satz;
    QString feld;
    bool feldBegonnen = false;  // something (a quote included) belongs to the current field
    qsizetype satzAnfang = 0;
    QList<qsizetype> anfaenge;  // where each record begins
    auto beendeFeld = [&] {
        satz << feld;
        feld.clear();
        feldBegonnen = false;
    };
    auto beendeSatz = [&] {
        beendeFeld();
        // A blank line is no record.
        if (!(satz.size() == 1 && satz.first().isEmpty())) {
            ergebnis.anzahlFelder = qMax(ergebnis.anzahlFelder, int(satz.size()));
            ergebnis.saetze << satz;
            anfaenge << satzAnfang;
        }
        satz.clear();
    };

    qsizetype i = 0;
    while (i < t.size()) {
        if (!feldBegonnen && feld.isEmpty() && t[i] == QLatin1Char('"')) {
            // A quoted field: up to the closing quote, "" is one quote.
            feldBegonnen = true;
            const qsizetype anfang = i++;
            bool geschlossen = false;
            while (i < t.size() && !geschlossen) {
                if (t[i] == QLatin1Char('"')) {
                    if (i + 1 < t.size() && t[i + 1] == QLatin1Char('"')) {
                        feld += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    geschlossen = true;
                    continue;
                }
                feld += t[i++];
            }
            if (!geschlossen) {
                TTextSaetze offen;
                offen.offenesAnfuehrungsZeichen = zeileBei(t, anfang);
                return offen;
            }
            continue;
        }
        if (!f.isEmpty() && t.sliced(i).startsWith(f)) {
            beendeFeld();  // a separator at the end still opens one more (empty) field
            i += f.size();
            continue;
        }
        if (const qsizetype laenge = satzTrennerBei(t, i, zeilenende, satzTrenner)) {
            beendeSatz();
            i += laenge;
            satzAnfang = i;
            continue;
        }
        feldBegonnen = true;
        feld += t[i++];
    }
    if (feldBegonnen || !feld.isEmpty() || !satz.isEmpty())
        beendeSatz();
    // The lines the records begin on, counted in one pass.
    int zeile = 1;
    qsizetype k = 0;
    for (const qsizetype anfang : anfaenge) {
        for (; k < anfang; ++k)
            if (endetZeile(t, k))
                ++zeile;
        ergebnis.zeilen << zeile;
    }
    return ergebnis;
}

QString schnittFehler(const TTextSaetze& schnitt)
{
    if (schnitt.offenesAnfuehrungsZeichen > 0)
        return _("Das Anführungszeichen in Zeile %1 wird bis zum Ende der Datei nicht geschlossen; alle Sätze "
                 "dahinter gingen verloren. Die Datei kann so nicht importiert werden.")
            .arg(schnitt.offenesAnfuehrungsZeichen);
    return {};
}

bool leseImportDatei(const QString& pfad, QString& text, QString* fehler)
{
    auto melde = [fehler](const QString& meldung) {
        if (fehler)
            *fehler = meldung;
        return false;
    };
    QString grund;
    std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Textimport, &grund);
    if (!inhalt)
        return melde(grund);
    TBytemarke marke = TBytemarke::Keine;
    const QByteArray bytes = ohneBytemarke(*inhalt, &marke);
    // Marked as UTF-8: bytes that are no UTF-8 are damage, not another code page.
    if (const int zeile = marke == TBytemarke::Utf8 ? ersteZeileOhneUtf8(bytes) : 0)
        return melde(_("Die Datei %1 ist als UTF-8 gekennzeichnet, aber Zeile %2 enthält Bytes, die kein "
                       "UTF-8 sind. Die Datei ist beschädigt oder keine Textdatei.")
                         .arg(pfad, QString::number(zeile)));
    text = gespeicherterText(bytes.constData(), bytes.size());
    if (text.endsWith(QChar(0x1A)))
        text.chop(1);
    if (text.trimmed().isEmpty())
        return melde(_("Die Datei %1 ist leer.").arg(pfad));
    if (const qsizetype stelle = erstesSteuerzeichen(text); stelle >= 0)
        return melde(_("Die Datei %1 ist keine Textdatei. Zeile %2 enthält das Steuerzeichen %3.")
                         .arg(pfad, QString::number(zeileBei(text, stelle)),
                              QStringLiteral("0x") +
                                  QString::number(text.at(stelle).unicode(), 16).toUpper().rightJustified(2, u'0')));
    return true;
}

const QStringList& importTabellen()
{
    static const QStringList tabellen = [] {
        QStringList t;
        for (const TImportTabelle& eintrag : kImportTabellen)
            t << QString::fromLatin1(eintrag.tabelle);
        return t;
    }();
    return tabellen;
}

QString pflichtSpalte(const QString& tabelle)
{
    const TImportTabelle* eintrag = importTabelle(tabelle);
    return eintrag ? QString::fromLatin1(eintrag->pflichtSpalte) : QString();
}

QStringList importZielSpalten(TDBase& db, const QString& tabelle)
{
    const TImportTabelle* eintrag = importTabelle(tabelle);
    if (!eintrag)
        return {};
    QStringList namen;
    for (const auto& [name, art] : zielSpaltenMitArt(db, *eintrag))
        namen << name;
    return namen;
}

TImportErgebnis importiereSaetze(TDBase& db, const QString& tabelle, const QList<QStringList>& saetze,
                                 const QList<int>& auswahl, const QList<TFeldZuordnung>& zuordnung, int status,
                                 const TFortschritt& fortschritt, const QList<int>& dateiZeilen)
{
    TImportErgebnis ergebnis;
    const TImportTabelle* eintrag = importTabelle(tabelle);
    QHash<QString, TWertArt> arten;
    if (eintrag)
        for (const auto& [name, art] : zielSpaltenMitArt(db, *eintrag))
            arten.insert(name, art);
    if (arten.isEmpty()) {
        ergebnis.fehler = _("In die Tabelle \"%1\" kann nicht importiert werden.").arg(tabelle);
        return ergebnis;
    }
    for (const TFeldZuordnung& z : zuordnung)
        if (!arten.contains(z.spalte.toLower())) {
            ergebnis.fehler = _("Die Tabelle \"%1\" hat keine Spalte \"%2\".").arg(tabelle, z.spalte);
            return ergebnis;
        }
    if (zuordnung.isEmpty()) {
        ergebnis.fehler = _("Es ist kein Feld zugewiesen.");
        return ergebnis;
    }
    const QString pflicht = pflichtSpalte(tabelle);
    int namensFeld = -1;
    for (const TFeldZuordnung& z : zuordnung)
        if (z.spalte.toLower() == pflicht)
            namensFeld = z.feld;
    if (namensFeld < 0) {
        ergebnis.fehler = _("Der Spalte \"%1\" ist kein Feld zugewiesen. Ohne sie wird kein Satz in die Tabelle "
                            "\"%2\" übernommen.")
                              .arg(pflicht, tabelle);
        return ergebnis;
    }

    const bool kunden = tabelle == QStringLiteral("besitzer");
    TTransaktion transaktion(db);
    int satzNr = 0;
    QString name;
    try {
        for (qsizetype k = 0; k < auswahl.size(); ++k) {
            const int index = auswahl.at(k);
            satzNr = index + 1;
            const QStringList& satz = saetze.at(index);
            name = satz.value(namensFeld).trimmed();
            if (name.isEmpty()) {
                ++ergebnis.ohneNamen;
            } else {
                TDatensatz zeile;
                for (const TFeldZuordnung& z : zuordnung) {
                    const QString spalte = z.spalte.toLower();
                    QVariant wert;
                    try {
                        wert = feldWert(satz.value(z.feld), arten.value(spalte));
                    } catch (const EConvertError& e) {
                        const QString feld = QString::number(z.feld + 1);
                        throw EConvertError(
                            index < dateiZeilen.size()
                                ? _("Zeile %1, Feld %2 (Spalte \"%3\"): %4")
                                      .arg(QString::number(dateiZeilen.at(index)), feld, spalte, e.meldung())
                                : _("Feld %1 (Spalte \"%2\"): %3").arg(feld, spalte, e.meldung()));
                    }
                    if (wert.isValid())
                        zeile.setze(spalte, wert);
                }
                if (kunden)
                    ergaenzeNeuenKunden(db, zeile, status);
                if (fuegeDatensatzEin(db, tabelle, QStringLiteral("id"), zeile) == 0)
                    throw EFehler(_("Der Datensatz wurde nicht eingefügt."));
                ++ergebnis.eingefuegt;
            }
            if (fortschritt)
                fortschritt(int(k + 1), int(auswahl.size()));
        }
        transaktion.bestaetige();
    } catch (const EFehler& e) {
        transaktion.verwerfe();
        ergebnis = TImportErgebnis();
        ergebnis.fehler = _("Satz %1 (\"%2\") kann nicht importiert werden: %3\nEs wurde nichts übernommen.")
                              .arg(QString::number(satzNr), name,
                                   importFehlerGrund(e, [](const QString& spalte) { return spalte.toLower(); }));
    }
    return ergebnis;
}

QString textImportMeldung(const TImportErgebnis& ergebnis, const QString& tabelle)
{
    QString text = _("Fertig!") + QStringLiteral("\n\n") + _("Es wurden %1 Sätze übernommen.").arg(ergebnis.eingefuegt);
    if (ergebnis.ohneNamen > 0)
        text += QStringLiteral("\n\n") +
                anzahlText(ergebnis.ohneNamen,
                           "%1 Satz ohne Wert in der Spalte \"%2\" ist nicht importierbar und wurde übersprungen.",
                           "%1 Sätze ohne Wert in der Spalte \"%2\" sind nicht importierbar und wurden übersprungen.")
                    .arg(QString::number(ergebnis.ohneNamen), pflichtSpalte(tabelle));
    return text;
}
