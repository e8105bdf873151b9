#include "uFeldHelfer.h"

#include "uDB.h"
#include "uFormat.h"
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

QVariant listenBandFarbe(int zeile, int spalte, bool deaktiviert, int rolle)
{
    if (rolle != Qt::BackgroundRole)
        return {};
    if (deaktiviert)
        return kFarbeDeaktivZeile;
    const bool ersteZwei = zeile % 4 < 2;
    if (spalte == 0)
        return ersteZwei ? QColor(183, 211, 255) : QColor(202, 223, 255);
    return ersteZwei ? QVariant(QColor(238, 245, 255)) : QVariant();
}

std::optional<double> zahlAusFeld(const QLineEdit* feld)
{
    const QString text = feld->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return textZuZahl(QString(text).replace(QLatin1Char('.'), formatEinstellungen().dezimalTrenner));
}
