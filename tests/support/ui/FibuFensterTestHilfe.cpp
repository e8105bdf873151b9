#include "FibuFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTreeWidget>

TfrmFiBu* TFibuFensterTest::oeffne()
{
    auto* f = qobject_cast<TfrmFiBu*>(oeffneArbeitsfenster(kFensterFiBu));
    if (!f) return nullptr;
    // April to June 2025 of the demo.
    f->zeitraum.datum = QDate(2025, 6, 15);
    f->zeitraum.haken = {true, false, true};
    f->rbSoll->setChecked(true);
    f->setzeZeitraum();
    return f;
}

QStringList TFibuFensterTest::spalte(QTreeWidget* liste, int s)
{
    QStringList r;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) r << liste->topLevelItem(i)->text(s);
    return r;
}

void TFibuFensterTest::init()
{
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sDatenPfad = m_ordner.path() + QStringLiteral("/daten/");
    QDir(sDatenPfad).removeRecursively();
    QDir().mkpath(sDatenPfad);
    sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
    sFiBuSystem = QStringLiteral("DATEVCSV");
    RechInFiBu = KasseInFiBu = 1;
    RechNrAlpha = OPOSInFiBu = 0;
    // The demo's chart with the adviser's address, its orders and cash
    // entries still without their accounts, as a company's before it bound
    // them: the window lists them faulty until "alle Konten anbinden!".
    DBase->fuehreSkriptAus(QStringLiteral(
        "UPDATE kontenrahmen SET BeraterEMail = 'berater@example.org' WHERE nid <> 0;"
        "UPDATE auftrag SET nkonto = NULL, nKonto2 = NULL;"
        "UPDATE kasse SET nKonto = NULL;"));
}

void TFibuFensterTest::cleanup()
{
    if (frmFiBu) frmFiBu->schliesseFenster();
    QApplication::processEvents();
}
