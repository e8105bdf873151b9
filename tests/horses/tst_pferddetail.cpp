// A horse's detail: every column written and read back, the stable link
// kept from the loaded horse, deactivation, the recycle bin with the
// horse's shoeing series and later appointments, the hoof stances.
#include "../data/DBTestHilfe.h"
#include "PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdDetailU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uStallZuordnung.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// Gives the horse's stable id, stable name and verbindstall links as id|name|links, with 0 and
// empty for missing values, so 0|| means no stable at all; an unknown horse gives an empty string.
QString zuordnung(int pferd)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral(
        "SELECT ifnull(idStall, 0) || '|' || ifnull(stall, '') || '|' || "
        "(SELECT ifnull(group_concat(stallindex), '') FROM verbindstall WHERE pferdindex = pferd.id) AS z "
        "FROM pferd WHERE id = ?"), {pferd});
    return t->istEnde() ? QString() : t->feldAlsText("z");
}

// Fills each field that vergleiche checks, except deaktiv, with a value other than its default;
// the quotes and apostrophe in the name test quoting, and idStall 5 is the seeded Lindenhof.
TPferdFelder vollesPferd()
{
    TPferdFelder f;
    f.name = QStringLiteral("Stute \"Bella\" O'Hara");
    f.nTierart = 1;
    f.tierart = QStringLiteral("Pferd");
    f.nStatus = 2;
    f.status = 10079487;
    f.farbe = QStringLiteral("Fuchs");
    f.kennzeichnung = QStringLiteral("Brandzeichen");
    f.kennzNr = QStringLiteral("276 0981");
    f.rassenIndex = 4;
    f.rasse = QStringLiteral("Haflinger");
    f.aufgenommenAm = tag(2020, 5, 1);
    f.geburtsdatum = tag(2012, 4, 3);
    f.todesdatum = tag(2030, 1, 2);
    f.alter = 12.5;
    f.geschlecht = 3;
    f.stellungVo = 2;
    f.stellungHi = 5;
    f.gewicht = 512.5;
    f.stockmass = 1.48;
    f.haltung = QStringLiteral("Offenstall");
    f.bemerkung = QStringLiteral("Eisen hinten prüfen");
    f.beschlagsrhythmus = 3;
    f.rhythmus = QStringLiteral("6 Wochen (42 T.)");
    f.naechsterBeschlag = tag(2025, 4, 12);
    f.naeTerminVet = tag(2025, 5, 2);
    f.versnr = QStringLiteral("V-1");
    f.lebensnr = QStringLiteral("DE 3311");
    f.schranknr = QStringLiteral("12");
    f.halsbandnr = QStringLiteral("7");
    f.schlachtpferd = true;
    f.einstVertrag = QStringLiteral("E-2025-001");
    f.berittVertrag = QStringLiteral("B-2025-002");
    f.koppelVertrag = QStringLiteral("K-2025-003");
    f.adresse = QStringLiteral("Brandt, Claudia");
    f.idStall = 5;
    f.stall = QStringLiteral("Lindenhof");
    f.idKoppel = 2;
    f.koppel = QStringLiteral("Südweide");
    f.idVet = 9;
    return f;
}

// On a mismatch QCOMPARE returns from this helper only; the failure is still recorded and the
// calling test goes on. A field is checked only once it is listed here.
void vergleiche(const TPferdFelder& a, const TPferdFelder& b)
{
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.nTierart, b.nTierart);
    QCOMPARE(a.tierart, b.tierart);
    QCOMPARE(a.nStatus, b.nStatus);
    QCOMPARE(a.status, b.status);
    QCOMPARE(a.deaktiv, b.deaktiv);
    QCOMPARE(a.farbe, b.farbe);
    QCOMPARE(a.kennzeichnung, b.kennzeichnung);
    QCOMPARE(a.kennzNr, b.kennzNr);
    QCOMPARE(a.rassenIndex, b.rassenIndex);
    QCOMPARE(a.rasse, b.rasse);
    QCOMPARE(a.aufgenommenAm, b.aufgenommenAm);
    QCOMPARE(a.geburtsdatum, b.geburtsdatum);
    QCOMPARE(a.todesdatum, b.todesdatum);
    QCOMPARE(a.alter, b.alter);
    QCOMPARE(a.geschlecht, b.geschlecht);
    QCOMPARE(a.stellungVo, b.stellungVo);
    QCOMPARE(a.stellungHi, b.stellungHi);
    QCOMPARE(a.gewicht, b.gewicht);
    QCOMPARE(a.stockmass, b.stockmass);
    QCOMPARE(a.haltung, b.haltung);
    QCOMPARE(a.bemerkung, b.bemerkung);
    QCOMPARE(a.beschlagsrhythmus, b.beschlagsrhythmus);
    QCOMPARE(a.rhythmus, b.rhythmus);
    QCOMPARE(a.naechsterBeschlag, b.naechsterBeschlag);
    QCOMPARE(a.naeTerminVet, b.naeTerminVet);
    QCOMPARE(a.versnr, b.versnr);
    QCOMPARE(a.lebensnr, b.lebensnr);
    QCOMPARE(a.schranknr, b.schranknr);
    QCOMPARE(a.halsbandnr, b.halsbandnr);
    QCOMPARE(a.schlachtpferd, b.schlachtpferd);
    QCOMPARE(a.einstVertrag, b.einstVertrag);
    QCOMPARE(a.berittVertrag, b.berittVertrag);
    QCOMPARE(a.koppelVertrag, b.koppelVertrag);
    QCOMPARE(a.adresse, b.adresse);
    QCOMPARE(a.idStall, b.idStall);
    QCOMPARE(a.stall, b.stall);
    QCOMPARE(a.idKoppel, b.idKoppel);
    QCOMPARE(a.koppel, b.koppel);
    QCOMPARE(a.idVet, b.idVet);
}

}  // namespace

class TestPferdDetail : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Stables 5 and 6, and horses 1 and 2 without a stable.
    void init()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO stall (id, name) VALUES (5, 'Lindenhof'), (6, 'Am Deich');"
            "INSERT INTO pferd (id, name) VALUES (1, 'Bella'), (2, 'Max');"));
        // The fixed day is what alteram must show, and it sets the recycle bin cut-off to Monday
        // 10:00.
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));  // a Wednesday
    }
    void cleanup()
    {
        DBase.reset();
        setzeTestUhr({});
    }

    // Every column of a new horse comes back as written, and so does every
    // change of a stored one.
    void speichertJedeSpalte()
    {
        const TPferdFelder f = vollesPferd();
        // Id 0 creates a horse, and the last argument 0 says no stable was loaded; ids 1 and 2 are
        // taken, so the new id is higher.
        const int id = schreibePferd(*DBase, f, 0, 0);
        QVERIFY(id > 2);
        const auto geladen = ladePferdDetail(*DBase, id);
        QVERIFY(geladen);
        vergleiche(*geladen, f);
        // The stable is copied onto the horse's row and linked once in verbindstall.
        QCOMPARE(zuordnung(id), QStringLiteral("5|Lindenhof|5"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE erstelltam > 0 AND id = %1").arg(id)),
                 qint64(1));
        // alteram's whole-day part is the fixed clock's day, 5 March.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT CAST(alteram AS INTEGER) FROM pferd WHERE id = %1").arg(id)),
                 qint64(tag(2025, 3, 5)));

        TPferdFelder g = f;
        g.name = QStringLiteral("Bella");
        // A reset weight and a birth date of 0 are both stored as NULL, as checked below.
        g.gewicht.reset();
        g.geburtsdatum = 0;
        g.bemerkung.clear();
        g.geschlecht = 1;
        g.deaktiv = true;
        // Saving an existing id returns it; f.idStall is the stable the loaded horse showed.
        QCOMPARE(schreibePferd(*DBase, g, id, f.idStall), id);
        vergleiche(*ladePferdDetail(*DBase, id), g);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE geburtsdatum IS NULL "
                                             "AND gewicht IS NULL AND id = %1").arg(id)),
                 qint64(1));
        // A missing horse loads as empty.
        QVERIFY(!ladePferdDetail(*DBase, 999));
    }

    // The link follows the stable the loaded horse shows: saving one horse
    // never writes a stable left over from another.
    void stallVomGeladenenPferd()
    {
        speichereStallZuordnung(*DBase, 1, 5);
        const TPferdFelder bella = *ladePferdDetail(*DBase, 1);
        // Bella shows stable 5 from the link set above; Max has none.
        const TPferdFelder max = *ladePferdDetail(*DBase, 2);
        QCOMPARE(bella.idStall, 5);
        QCOMPARE(max.idStall, 0);
        // Max is saved first with no stable: Bella's link, set just before, must not pass to him.
        schreibePferd(*DBase, max, 2, max.idStall);
        schreibePferd(*DBase, bella, 1, bella.idStall);
        QCOMPARE(zuordnung(1), QStringLiteral("5|Lindenhof|5"));
        QCOMPARE(zuordnung(2), QStringLiteral("0||"));

        TPferdFelder umgezogen = bella;
        umgezogen.idStall = 6;
        umgezogen.stall = QStringLiteral("Am Deich");
        // Passing the old stable 5 with the new one 6 replaces the link, leaving one verbindstall
        // row in all.
        schreibePferd(*DBase, umgezogen, 1, bella.idStall);
        QCOMPARE(zuordnung(1), QStringLiteral("6|Am Deich|6"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindstall")), qint64(1));
    }

    // A horse linked without the copy on its row shows its stable and keeps
    // the link when saved.
    void alteVerbindungOhneKopie()
    {
        // Only the link exists; the horse's row has no stable columns set.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (40, 2, 6)"));
        const TPferdFelder max = *ladePferdDetail(*DBase, 2);
        // Loading falls back to the link and takes the name from the stall table.
        QCOMPARE(max.idStall, 6);
        QCOMPARE(max.stall, QStringLiteral("Am Deich"));
        schreibePferd(*DBase, max, 2, max.idStall);
        // After the save the row carries the copy as well.
        QCOMPARE(zuordnung(2), QStringLiteral("6|Am Deich|6"));
    }

    void deaktivUndStellung()
    {
        setzePferdDeaktiv(*DBase, 1, true);
        QVERIFY(ladePferdDetail(*DBase, 1)->deaktiv);
        setzePferdDeaktiv(*DBase, 1, false);
        QVERIFY(!ladePferdDetail(*DBase, 1)->deaktiv);
        // true picks the front stance, false the hind one.
        setzePferdStellung(*DBase, 1, true, 3);
        setzePferdStellung(*DBase, 1, false, 5);
        QCOMPARE(ladePferdDetail(*DBase, 1)->stellungVo, 3);
        QCOMPARE(ladePferdDetail(*DBase, 1)->stellungHi, 5);
        // A stance of 0 is stored as NULL.
        setzePferdStellung(*DBase, 1, true, 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE id = 1 AND stellungvo IS NULL")),
                 qint64(1));
    }

    // The animal kind is stored with its text from the lookup list.
    void tierart()
    {
        // Clearing the list first makes 4 map to 'Esel' alone.
        DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM zTierarten; INSERT INTO zTierarten (nID, text) VALUES (4, 'Esel');"));
        setzePferdTierart(*DBase, 1, 4);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE id = 1 AND nTierart = 4 AND tierart = 'Esel'")),
                 qint64(1));
    }

    // Into the recycle bin go the horse, its series and its appointments
    // from this week's Monday at the present time of day on.
    void papierkorb()
    {
        // Horse 1 has series 1 and appointments 1 to 3; appointment 4 has another origin, and
        // appointment 5 and series 2 belong to horse 2.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termineR (id, papierkorb, ursprung, npferd, typ) VALUES (1, 0, 'pferd', 1, 1), (2, 0, 'pferd', 2, 1);"
            "INSERT INTO termine (id, papierkorb, ursprung, npferd, beginn, ende) VALUES "
            "(1, 0, 'pferd', 1, %1, %1), (2, 0, 'pferd', 1, %2, %2), (3, 0, 'pferd', 1, %3, %3),"
            "(4, 0, 'vorgang', 1, %3, %3), (5, 0, 'pferd', 2, %3, %3);")
                                   .arg(tag(2025, 3, 3, 9))     // Monday 09:00, before the cut-off at 10:00
                                   .arg(tag(2025, 3, 3, 11))    // Monday 11:00
                                   .arg(tag(2025, 4, 1)));
        aktualisiereTabellenOffsets(*DBase);
        verschiebePferdInPapierkorb(*DBase, 1, QStringLiteral("(d) Bella"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT papierkorb FROM pferd WHERE id = 1")), qint64(1));
        // The recycle bin entry records the given display name, the table and the horse's id.
        const auto eintrag = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM papierkorb"));
        QCOMPARE(eintrag->feldAlsText("name"), QStringLiteral("(d) Bella"));
        QCOMPARE(eintrag->feldAlsText("tabelle"), QStringLiteral("Pferd"));
        QCOMPARE(eintrag->feldAlsInt("index"), 1);
        // min(id) * 10 + count gives 11 only when series 1 alone is binned.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT min(id) * 10 + count(*) FROM termineR WHERE papierkorb = 1")),
                 qint64(11));
        const auto termine = DBase->oeffneAbfrage(
            QStringLiteral("SELECT group_concat(id) AS g FROM (SELECT id FROM termine WHERE papierkorb = 1 ORDER BY id)"));
        // Appointments 2 and 3 start at or after Monday 10:00 and go to the bin; 1 lies before the
        // cut-off, and 4 and 5 are not horse 1's 'pferd' appointments.
        QCOMPARE(termine->feldAlsText("g"), QStringLiteral("2,3"));
    }
};

TARNISEL_TEST_MAIN(TestPferdDetail)
#include "tst_pferddetail.moc"
