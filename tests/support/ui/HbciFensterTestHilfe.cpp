/*
 * Builds the bank statement window's test data. Each init resets the ini, opens the demo, writes
 * the bank's structure file and writes a semicolon-separated statement that pays the first two
 * open invoices plus a bank charge. cleanup closes the window and runs pending events.
 */
#include "HbciFensterTestHilfe.h"

#include "TestDateien.h"
#include "TestFenster.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray hbciBetragText(TCent cent)
{
    // Writes cents as euros with a decimal comma: 1234 gives 12,34 and 5 gives 0,05.
    return QByteArray::number(cent / 100) + ',' + QByteArray::number(cent % 100).rightJustified(2, '0');
}

}  // namespace

// Describes the statement written in init: five fields separated by ';', one title line, dates as
// dd.mm.yyyy, a decimal comma, and columns 1 to 5 read as date, name, purpose, amount and
// currency.
const QByteArray THbciFensterTest::kStruktur =
    "[Main]\r\nname=Sparkasse Nord\r\nkonto=DE02 1234\r\n"
    "[Aufbau]\r\nanz_felder=5\r\ntrennzeichen=;\r\ndezimaltrenner=,\r\ntausendertrenner=.\r\n"
    "titel_zeile=1\r\nformat_datum=dd.mm.yyyy\r\n"
    "[Felder]\r\nf_buchungsdatum=1\r\nf_name=2\r\nf_info=3\r\nf_betrag=4\r\nf_waehrung=5\r\n";

TfrmHBCI* THbciFensterTest::oeffne()
{
    return oeffneRegistriertGezeigt<TfrmHBCI>(kFensterHBCI, 1300, 620);
}

void THbciFensterTest::init()
{
    // Every test starts from the program's settings, not the last one's.
    QFile::remove(m_ordner.filePath(QStringLiteral("tarnisel.ini")));
    m_dialoge = &oeffneDemo();
    QDir(m_ordner.path()).mkpath(QStringLiteral("hbci"));
    schreibeDatei(m_ordner.filePath(QStringLiteral("hbci/hbci.ini")), kStruktur);

    // A statement that pays the two newest open invoices by their numbers, and a bank charge.
    m_offen = ladeOffeneRechnungen(*DBase);
    QVERIFY(m_offen.size() >= 3);
    QByteArray inhalt = "Datum;Name;Verwendungszweck;Betrag;Whr\r\n";
    // Rows 0 and 1 are dated 20 and 21 June 2025 and carry the invoice number and the exact open
    // amount of m_offen at that index.
    for (int i = 0; i < 2; ++i)
        inhalt += "2" + QByteArray::number(i) + ".06.2025;Kunde;Rechnung " + m_offen.at(i).rechnungsnr.toUtf8() +
                  " danke;" + hbciBetragText(m_offen.at(i).offen) + ";EUR\r\n";
    inhalt += "30.06.2025;Sparkasse Nord;Kontofuehrung Juni;-7,50;EUR\r\n";
    m_datei = m_ordner.filePath(QStringLiteral("auszug.csv"));
    schreibeDatei(m_datei, inhalt);
}

void THbciFensterTest::cleanup()
{
    if (frmHBCI) frmHBCI->schliesseFenster();
    QApplication::processEvents();
}
