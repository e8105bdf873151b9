#pragma once
// One MT940 statement as a German bank writes it: Windows-1252, CR LF, one
// statement of 8 transactions (credits, debits, a bank charge, a reversal,
// an amount with a trailing comma) with structured :86: texts and balances
// that add up (2.345,67 + 493,10 = 2.838,77). The tests derive their broken
// and renamed variants from it by replacing a piece of its text.
#include "uKodierung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

inline QByteArray mt940Musterdatei()
{
    const QStringList zeilen{
        QStringLiteral(":20:STARTUMSE"),
        QStringLiteral(":25:10020030/0001234567"),
        QStringLiteral(":28C:00006/001"),
        QStringLiteral(":60F:C250531EUR2345,67"),
        QStringLiteral(":61:2506020602C119,00NTRFNONREF//2506021234-0000001"),
        QStringLiteral(":86:166?00GUTSCHRIFT?109249?20SVWZ+Rechnung RE-10023 Hufb"),
        QStringLiteral("?21eschlag Bella?30BYLADEM1001?31DE02120300000000202051"),
        QStringLiteral("?32Müller, Anna"),
        QStringLiteral(":61:2506030603D86,40NDDTNONREF//2506031234-0000002"),
        QStringLiteral(":86:105?00FOLGELASTSCHRIFT?109310?20SVWZ+Hufeisen Gr. 2 und Nägel"),
        QStringLiteral("?32Hufbedarf Größ KG"),
        QStringLiteral(":61:2506040604C1428,00NTRFNONREF//2506041234-0000003"),
        QStringLiteral(":86:166?00GUTSCHRIFT?20SVWZ+Pensionspferde Juni?32Reitstall Sonnenhof"),
        QStringLiteral(":61:2506100610C65,50NTRFNONREF//2506101234-0000004"),
        QStringLiteral(":86:166?00GUTSCHRIFT?20SVWZ+Rechnung RE-10031?32Bauer, Jörg"),
        QStringLiteral(":61:2506160616D7,50NCHGNONREF"),
        QStringLiteral(":86:805?00ENTGELTABSCHLUSS?20Kontoführung Mai"),
        QStringLiteral(":61:2506200620C240,NTRFNONREF//2506201234-0000006"),
        QStringLiteral(":86:166?00GUTSCHRIFT?20SVWZ+Rechnung RE-10040?32Weiß, Lena"),
        QStringLiteral(":61:2506230623RC65,50NRTINONREF//2506231234-0000007"),
        QStringLiteral(":86:109?00RUECKUEBERWEISUNG?20Konto erloschen?32Bauer, Jörg"),
        QStringLiteral(":61:2506300630D1200,00NSTONONREF//2506301234-0000008"),
        QStringLiteral(":86:117?00DAUERAUFTRAG?20SVWZ+Miete Stall Juni?32Hof Eichengrund"),
        QStringLiteral(":62F:C250630EUR2838,77"),
        QStringLiteral(":64:C250630EUR2838,77"),
        QStringLiteral("-"),
    };
    return textZuCp1252(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The amounts of its 8 transactions as the list shows them.
inline QStringList mt940MusterBetraege()
{
    return {QStringLiteral("119,00"), QStringLiteral("-86,40"), QStringLiteral("1.428,00"), QStringLiteral("65,50"),
            QStringLiteral("-7,50"),  QStringLiteral("240,00"), QStringLiteral("-65,50"),   QStringLiteral("-1.200,00")};
}

// The file with the first occurrence of alt replaced by neu.
inline QByteArray mt940Variante(const QByteArray& alt, const QByteArray& neu)
{
    QByteArray datei = mt940Musterdatei();
    const qsizetype pos = datei.indexOf(alt);
    return pos < 0 ? QByteArray() : datei.replace(pos, alt.size(), neu);
}
