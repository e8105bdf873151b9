#include "uFeldHelfer.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPLZOrte.h"
#include "uTranslate.h"
#include "ufrmKalender.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

void zeigePflichtfeld(QLabel* label, bool leer)
{
    label->setStyleSheet(leer ? QStringLiteral("QLabel { color: red; background-color: yellow; }") : QString());
}

void zeigeTextImFeld(QComboBox* combo, const QString& text)
{
    int eintrag = combo->findText(text);
    // An editable box takes an entry that differs in case only when the
    // focus leaves it: taken now, the box shows what it will keep.
    if (eintrag < 0 && combo->isEditable() && !text.isEmpty())
        eintrag = combo->findText(text, Qt::MatchFixedString);
    if (eintrag >= 0 || !combo->isEditable())
        combo->setCurrentIndex(eintrag);
    else
        combo->setEditText(text);
}

void fuelleAnreden(QComboBox* combo)
{
    combo->clear();
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT nid, text FROM ZAnrede WHERE nid <> 0 ORDER BY nid"));
    for (; !t->istEnde(); t->naechster()) combo->addItem(t->feldAlsText("text"), t->feldAlsInt("nid"));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

namespace {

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

}  // namespace

void vervollstaendigeGetippteAnrede(QComboBox* combo)
{
    static const char* const kGetippt = "getippteAnrede";
    QLineEdit* feld = combo->lineEdit();
    QObject::connect(feld, &QLineEdit::textEdited, combo,
                     [feld](const QString& text) { feld->setProperty(kGetippt, text); });
    // The box's own completion of the typed letters keeps them in front; a
    // text the program sets (a record loaded, the field emptied) does not.
    QObject::connect(feld, &QLineEdit::textChanged, combo, [feld](const QString& text) {
        const QVariant getippt = feld->property(kGetippt);
        if (getippt.isValid() && !text.startsWith(getippt.toString(), Qt::CaseInsensitive))
            feld->setProperty(kGetippt, QVariant());
    });
    QObject::connect(feld, &QLineEdit::editingFinished, combo, [combo, feld] {
        const bool getippt = feld->property(kGetippt).isValid();
        feld->setProperty(kGetippt, QVariant());
        if (getippt) vervollstaendigeAnrede(combo);
    });
}

QComboBox* neueOrtAuswahl(QWidget* eltern)
{
    auto* ort = new QComboBox(eltern);
    ort->setObjectName(QStringLiteral("cmbOrt"));
    ort->setEditable(true);
    ort->setMinimumContentsLength(10);
    return ort;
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
    if (feld->text().trimmed().isEmpty())
        return std::nullopt;
    return eingabeZuZahl(feld->text());
}

std::optional<double> betragAusFeld(const QLineEdit* feld)
{
    if (feld->text().trimmed().isEmpty())
        return std::nullopt;
    return textZuBetrag(feld->text());
}

QWidget* datumsFeld(QWidget* parent, QLineEdit*& feld, QToolButton*& knopf, const char* feldName,
                    const char* knopfName)
{
    auto* zeile = new QWidget(parent);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    feld = benannt(new QLineEdit(zeile), feldName);
    // A date is shown whole however narrow the window: "13.01.2027", never "3.01.2027".
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    knopf = benannt(new QToolButton(zeile), knopfName);
    knopf->setText(QStringLiteral("..."));
    knopf->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(feld);
    layout->addWidget(knopf);
    layout->addStretch(1);
    QLineEdit* f = feld;
    QObject::connect(knopf, &QToolButton::clicked, zeile, [f] { waehleDatumInsFeld(f, f->window()); });
    return zeile;
}

bool waehleDatumInsFeld(QLineEdit* feld, QWidget* eltern)
{
    // An empty field opens the picker on the working date all the same;
    // handing it that date as its start text would make Esc write it.
    const QString start = feld->text().trimmed();
    const QString gewaehlt = waehleDatum(start, eltern);
    if (gewaehlt.isEmpty() || gewaehlt == start)
        return false;
    // Written as typing writes, not as the program fills a field.
    feld->selectAll();
    feld->insert(gewaehlt);
    return true;
}

double tagAusFeld(const QLineEdit* feld)
{
    return tagAusEingabe(feld->text());
}

