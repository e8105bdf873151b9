#include "uDB_Suche.h"

#include "uKodierung.h"

#include <QStringList>
#include <sqlite3.h>

namespace {

void tfold(sqlite3_context* kontext, int, sqlite3_value** argumente)
{
    sqlite3_value* wert = argumente[0];
    if (sqlite3_value_type(wert) == SQLITE_NULL) {
        sqlite3_result_null(kontext);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(wert));
    const int laenge = sqlite3_value_bytes(wert);
    if (!bytes) {
        sqlite3_result_null(kontext);
        return;
    }
    // Most names are plain ASCII: fold them without leaving the bytes.
    bool ascii = true;
    for (int i = 0; i < laenge && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii) {
        QByteArray klein(bytes, laenge);
        for (char& c : klein)
            if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
        sqlite3_result_text(kontext, klein.constData(), int(klein.size()), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray gefaltet = faltText(textAusBytes(bytes, laenge)).toUtf8();
    sqlite3_result_text(kontext, gefaltet.constData(), int(gefaltet.size()), SQLITE_TRANSIENT);
}

const QString kLike = QStringLiteral("tfold(%1) LIKE ? ESCAPE '\\'");

TSqlBedingung muster(const QString& spalte, const QString& vorn, const QString& text, const QString& hinten)
{
    return {QLatin1Char('(') + kLike.arg(spalte) + QLatin1Char(')'),
            {vorn + likeMaskiert(faltText(text)) + hinten}};
}

}  // namespace

void registriereSuchFunktionen(sqlite3* db)
{
    sqlite3_create_function_v2(db, "tfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               &tfold, nullptr, nullptr, nullptr);
}

QString faltText(const QString& text)
{
    return text.toLower();
}

QString likeMaskiert(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            ergebnis += QLatin1Char('\\');
        ergebnis += c;
    }
    return ergebnis;
}

TSqlBedingung beginntMit(const QString& spalte, const QString& text)
{
    return muster(spalte, {}, text, QStringLiteral("%"));
}

TSqlBedingung enthaelt(const QString& spalte, const QString& text)
{
    return muster(spalte, QStringLiteral("%"), text, QStringLiteral("%"));
}

TSqlBedingung enthaeltEine(const QStringList& spalten, const QString& text)
{
    TSqlBedingung ergebnis;
    QStringList teile;
    for (const QString& spalte : spalten) {
        const TSqlBedingung teil = enthaelt(spalte, text);
        teile << teil.sql;
        ergebnis.parameter += teil.parameter;
    }
    if (!teile.isEmpty())
        ergebnis.sql = QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return ergebnis;
}

TSqlBedingung listenSuche(const QString& spalte, const QString& suchtext)
{
    if (spalte.isEmpty() || suchtext.isEmpty())
        return {};
    const qsizetype sterne = suchtext.indexOf(QStringLiteral("**"));
    if (sterne >= 0) {
        // "I**J": begins with I or with J.
        const TSqlBedingung erste = beginntMit(spalte, suchtext.left(1));
        const TSqlBedingung zweite = beginntMit(spalte, suchtext.mid(sterne + 2, 1));
        return {QLatin1Char('(') + erste.sql + QStringLiteral(" OR ") + zweite.sql + QLatin1Char(')'),
                erste.parameter + zweite.parameter};
    }
    TSqlBedingung ergebnis = beginntMit(spalte, suchtext);
    if (suchtext.toUpper() == QLatin1String("S")) {
        const TSqlBedingung sch = beginntMit(spalte, QStringLiteral("Sch"));
        ergebnis.sql = QLatin1Char('(') + ergebnis.sql + QStringLiteral(" AND NOT ") + sch.sql + QLatin1Char(')');
        ergebnis.parameter += sch.parameter;
    }
    return ergebnis;
}

void haengeAn(QString& sql, QVariantList& parameter, const TSqlBedingung& bedingung)
{
    if (bedingung.leer())
        return;
    sql += QStringLiteral(" AND ") + bedingung.sql;
    parameter += bedingung.parameter;
}
