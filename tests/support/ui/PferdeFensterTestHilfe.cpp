/*
 * Prepares the stables and horses windows' tests: a fresh main ini in the caller's folder, tab
 * recording and scripted dialogs, then a small company database filled by SQL, and the window
 * opened through oeffneStaelle or oeffnePferde and shown at 1000 × 600. The preparations return
 * the dialogs service for the test to script; schliessePferdeFensterTest undoes either set-up, so
 * a test calls one preparation, one database and one window, then the close.
 */
#include "PferdeFensterTestHilfe.h"

#include "../../controls/ControlsTestHilfe.h"
#include "../../horses/PferdTestHilfe.h"
#include "TestOrdner.h"
#include "uDatum.h"
#include "uGlobal.h"
#include "uPferdeFenster.h"
#include "uUhr.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

namespace {

// Sizes and shows the freshly opened window and returns the same pointer, so the opening calls can
// pass it straight on.
template <class T>
T* gezeigtPferdeFenster(T* f)
{
    f->resize(1000, 600);
    f->show();
    return f;
}

}  // namespace

TTestDialoge* bereiteStallTestVor(const QTemporaryDir& ordner, TTabProtokoll& tabs)
{
    neueHauptIni(ordner);
    tabs.installiere();
    // installiereTestDialoge returns a reference; its address is handed back for the test to
    // script answers.
    TTestDialoge* dialoge = &installiereTestDialoge();
    BLZAuto = 0;
    PLZAuto = 0;
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sLand = QStringLiteral("D");
    return dialoge;
}

void oeffneKleineStallDb(const QTemporaryDir& ordner)
{
    // Stables 3 and 4 have names with a percent sign and digits; both horses and customer 7 are
    // linked to stable 1, and horse 2 is deactivated.
    oeffneFirmaMit(ordner.path(), QStringLiteral(
        "INSERT INTO stall (id, name, ort, papierkorb) VALUES (1, 'Lindenhof', 'Oyten', 0), (2, 'Isernhof', 'Achim', 0),"
        "(3, '50% Hof', 'Verden', 0), (4, '500 Hof', 'Verden', 0);"
        "INSERT INTO pferd (id, name, deaktiv, papierkorb) VALUES (1, 'Bella', 0, 0), (2, 'Max', 1, 0);"
        "INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (1, 1, 1), (2, 2, 1);"
        "INSERT INTO besitzer (id, name, vorname, kundennr, papierkorb) VALUES (7, 'Brandt', 'Claudia', '10007', 0);"
        "INSERT INTO verbindbesitzstall (id, stallindex, besitzerindex) VALUES (1, 1, 7);"));
}

TfrmStall* oeffneStallFenster()
{
    return gezeigtPferdeFenster(oeffneStaelle());
}

TTestDialoge* bereitePferdeTestVor(const QTemporaryDir& ordner, TTabProtokoll& tabs)
{
    neueHauptIni(ordner);
    tabs.installiere();
    TTestDialoge* dialoge = &installiereTestDialoge();
    // The clock stands on 5 March while the working date is 1 March, four days earlier.
    setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 3, 1)));
    return dialoge;
}

void schliessePferdeFensterTest()
{
    // Windows go first, then the database, the test clock and the tab hooks.
    if (frmStall)
        delete frmStall;
    if (frmPferde)
        delete frmPferde;
    DBase.reset();
    setzeTestUhr({});
    TTabProtokoll::entferne();
}

void oeffneKleinePferdeDb(const QTemporaryDir& ordner)
{
    // Horses 1 and 2 carry [Alter] and alteram, horse 3 only a geburtsdatum, horse 2 has deaktiv
    // NULL, horse 4 is deactivated, horse 5 is in the recycle bin and horse 6 is linked to owner
    // 7; only horse 1 is put in stable 5, both by link and by its own columns.
    oeffneFirmaMit(ordner.path(), QStringLiteral(
        "INSERT INTO stall (id, name, papierkorb) VALUES (5, 'Lindenhof', 0), (6, 'Am Deich', 0);"
        "INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (7, 'Brandt', 'Claudia', 0);"
        "INSERT INTO pferd (id, name, papierkorb, deaktiv, nstatus, [Alter], alteram, geburtsdatum) VALUES "
        "(1, 'Bella', 0, 0, 1, '5', 44562, NULL), (2, 'Max', 0, NULL, 2, '61', 44927, NULL),"
        "(3, 'Ilka', 0, 0, 1, NULL, NULL, 42064), (4, 'Jolly', 0, 1, 1, NULL, NULL, NULL),"
        "(5, 'Zorro', 1, 0, 1, NULL, NULL, NULL), (6, 'Emma', 0, 0, 1, NULL, NULL, NULL);"
        "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 6, 7);"
        "INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (1, 1, 5);"
        "UPDATE pferd SET idStall = 5, stall = 'Lindenhof' WHERE id = 1;"));
}

TfrmPferde* oeffnePferdeFenster()
{
    return gezeigtPferdeFenster(oeffnePferde());
}
