#include "TestMain.h"

void bereiteTestUmgebungVor()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installiereTestDialoge();
}
