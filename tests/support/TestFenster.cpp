/*
 * Prepares and clears the shared state of a window test: ini file, tab log, scripted dialogs, all
 * rights and the program path.
 */
#include "TestFenster.h"

#include "uFensterRegister.h"
#include "uRechte.h"

void TFensterTest::richteFensterEin()
{
    neueHauptIni(m_ordner);
    m_tabs.installiere();
    m_dialoge = &installiereTestDialoge();
    nRechte = nAlleRechte;
    sProgPfad = QStringLiteral(TARNISEL_BIN_DIR "/");
}

void TFensterTest::raeumeFensterAuf()
{
    leereRegister();
    DBase.reset();
    TTabProtokoll::entferne();
}
