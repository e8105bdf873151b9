#include "uFeldHelfer.h"

#include "uDB.h"
#include "uGlobal.h"
#include "uPLZOrte.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void zeigePflichtfeld(QLabel* label, bool leer)
{
    label->setStyleSheet(leer ? QStringLiteral("QLabel { color: red; background-color: yellow; }") : QString());
}

void fuelleAnreden(QComboBox* combo)
{
    combo->clear();
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT nid, text FROM ZAnrede WHERE nid <> 0 ORDER BY nid"));
    for (; !t->istEnde(); t->naechster()) combo->addItem(t->feldAlsText("text"), t->feldAlsInt("nid"));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void vervollstaendigeAnrede(QComboBox* combo)
{
    const QString getippt = combo->currentText();
    if (getippt.isEmpty()) return;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(getippt, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
}

void fuelleOrtZurPLZ(const QLineEdit* plz, QComboBox* ort, QLineEdit* land)
{
    if (PLZAuto != 1 || plz->text().trimmed().isEmpty()) return;
    QString gefunden;
    fuellePLZOrte(ort, plz->text().trimmed(), gefunden);
    // The lookup database is the country's, so its postcodes are too.
    if (land && ort->count() > 0 && land->text().trimmed().isEmpty())
        land->setText(sLand.trimmed().isEmpty() ? QStringLiteral("D") : sLand.trimmed());
}

QString autoText(int schalter)
{
    return schalter == 1 ? _("auto") : _("auto aus");
}
