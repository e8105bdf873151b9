#include "uDatumFelder.h"

#include "uDatum.h"
#include "uDialogDienst.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QLineEdit>

void fuelleJahre(QComboBox* combo)
{
    combo->addItem(_("* Alle *"));
    const int arbeitsjahr = tdArbeitsdatum.jahr;
    for (int jahr = 1998; jahr <= arbeitsjahr + 2; ++jahr)
        combo->addItem(QString::number(jahr));
    combo->setCurrentIndex(combo->findText(QString::number(arbeitsjahr)));
}

void pruefeUhrzeit(QLineEdit* feld)
{
    bool gueltig = true;
    const QString text = normalisiereUhrzeit(feld->text(), gueltig);
    if (gueltig) {
        feld->setText(text);
        return;
    }
    zeigeInfo(keineGueltigeUhrzeitMeldung(feld->text()));
    feld->setFocus();
}

void pruefeDatum(QLineEdit* /*feld*/)
{
}
