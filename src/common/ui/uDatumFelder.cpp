#include "uDatumFelder.h"

#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uI.h"
#include "uTranslate.h"
#include "ufrmKalender.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

void fuelleJahre(QComboBox* combo)
{
    combo->addItem(_("* Alle *"));
    const int arbeitsjahr = tdArbeitsdatum.jahr;
    for (int jahr = 1998; jahr <= arbeitsjahr + 2; ++jahr)
        combo->addItem(QString::number(jahr));
    combo->setCurrentIndex(combo->findText(QString::number(arbeitsjahr)));
}

bool pruefeUhrzeit(QLineEdit* feld)
{
    bool gueltig = true;
    const QString text = normalisiereUhrzeit(feld->text(), gueltig);
    if (gueltig) {
        feld->setText(text);
        return true;
    }
    zeigeInfo(keineGueltigeUhrzeitMeldung(feld->text()));
    holeFokusZurueck(feld);
    return false;
}

bool pruefeGeaenderteUhrzeit(QLineEdit* feld, const QString& geladen)
{
    return feld->text() == geladen || pruefeUhrzeit(feld);
}

void pruefeUhrzeitBeimVerlassen(QLineEdit* feld)
{
    // Not editingFinished: a line edit sends it once per edit, so a time
    // refused once would pass at the next leave unchecked. The change of
    // the focus is announced after the field has had its FocusOut, so the
    // focus set back here leaves the field in its focused state.
    QObject::connect(qApp, &QApplication::focusChanged, feld, [feld](QWidget* alt, QWidget* neu) {
        if (alt == feld && neu && neu != feld && neu->window() == feld->window() && feld->isVisible())
            pruefeUhrzeit(feld);
    });
}

void pruefeDatum(QLineEdit* /*feld*/)
{
}

namespace {

// The date a text names; invalid for a text that is no date.
QDate datumAusText(const QString& text)
{
    try {
        return datumTextZuDatum(text);
    } catch (const EConvertError&) {
        return {};
    }
}

}  // namespace

TDatumsFeld::TDatumsFeld(QWidget* eltern) : QWidget(eltern)
{
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(2);
    m_zeile = new QLineEdit(this);
    m_zeile->setObjectName(QStringLiteral("editDatum"));
    // Room for a whole date in the settings' format, however narrow the layout.
    m_zeile->setMinimumWidth(m_zeile->fontMetrics().horizontalAdvance(datumZuText(QDate(2000, 12, 28)) + QStringLiteral("00")));
    m_kalender = new QToolButton(this);
    m_kalender->setObjectName(QStringLiteral("btnKalender"));
    m_kalender->setText(QStringLiteral("..."));
    m_kalender->setToolTip(_("Datum aus dem Kalender wählen"));
    reihe->addWidget(m_zeile, 1);
    reihe->addWidget(m_kalender);
    setFocusProxy(m_zeile);
    connect(m_zeile, &QLineEdit::editingFinished, this, &TDatumsFeld::uebernimmText);
    connect(m_kalender, &QToolButton::clicked, this, &TDatumsFeld::waehleImKalender);
}

QDate TDatumsFeld::date() const
{
    const QDate getippt = datumAusText(m_zeile->text());
    return getippt.isValid() ? getippt : m_datum;
}

void TDatumsFeld::setDate(const QDate& datum)
{
    if (!datum.isValid()) return;
    m_zeile->setText(datumZuText(datum));
    if (datum == m_datum) return;
    m_datum = datum;
    Q_EMIT dateChanged(m_datum);
}

void TDatumsFeld::uebernimmText()
{
    const QString text = m_zeile->text().trimmed();
    const QDate getippt = datumAusText(text);
    if (getippt.isValid()) {
        setDate(getippt);
        return;
    }
    // Shown before the message, so the field never shows a date it does not hold.
    m_zeile->setText(datumZuText(m_datum));
    zeigeInfo(_("'%s' ist kein gültiges Datum").replace(QLatin1String("%s"), text));
}

void TDatumsFeld::waehleImKalender()
{
    setDate(datumAusText(waehleDatum(m_zeile->text(), this)));
}
