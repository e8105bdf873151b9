/*
 * Small pieces of the horse windows' forms: a date field with a picker button, conversions between
 * field text and day numbers where 0 stands for no date, a readable status text colour, and the
 * setup of small lists with hidden key columns.
 */
#include "uFensterTeile.h"

#include "uDatum.h"
#include "uFormat.h"
#include "uListenEinstellungen.h"
#include "ufrmKalender.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

void zeigeDatumsWarnung(QLabel* label, double tag, double heuteTag)
{
    // Red only when the day lies before today; today and later keep the normal colour.
    label->setStyleSheet(tag < heuteTag ? QStringLiteral("QLabel { color: red; }") : QString());
}

QWidget* datumsFeld(QWidget* parent, QLineEdit*& feld, QToolButton*& knopf, const char* feldName,
                    const char* knopfName, bool arbeitsdatumVorgabe)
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
    // A copy of the pointer, because feld is a reference parameter the lambda must not keep.
    QLineEdit* f = feld;
    QObject::connect(knopf, &QToolButton::clicked, zeile, [f, arbeitsdatumVorgabe] {
        QString start = f->text().trimmed();
        // An empty field opens the picker at the working date only when arbeitsdatumVorgabe is
        // set.
        if (start.isEmpty() && arbeitsdatumVorgabe)
            start = tdArbeitsdatum.datumText;
        const QString gewaehlt = waehleDatum(start, f->window());
        // A cancelled picker (empty) or the same date leaves the field as it was.
        if (!gewaehlt.isEmpty() && gewaehlt != f->text())
            f->setText(gewaehlt);
    });
    return zeile;
}

double tagAusFeld(const QLineEdit* feld)
{
    const QString text = feld->text().trimmed();
    // An empty field gives 0, and tagText turns 0 back into an empty text.
    return text.isEmpty() ? 0.0 : datumTextZuTagesnummer(text);
}

QString tagText(double tag)
{
    return tag > 0 ? datumZuText(tag) : QString();
}

QColor statusSchrift(const QString& farbText)
{
    bool ok = false;
    // The colour is stored as a decimal number in text; text that is no number gives an invalid
    // QColor.
    const qint64 wert = farbText.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    const TFarbe farbe = lesbareSchriftfarbe(TFarbe(wert));
    // Black also gives an invalid QColor.
    return farbe == clBlack ? QColor() : zuQColor(farbe);
}

void richteKleineListeEin(QTreeWidget* liste, const QStringList& titel, const QList<int>& breiten)
{
    // Setting the column count to 0 first drops the old columns before the new ones are set up.
    liste->setColumnCount(0);
    richteAdvListeEin(liste, titel, breiten);
    // Hidden key columns: the header allows width 0 only now.
    for (int i = 0; i < breiten.size(); ++i)
        if (breiten[i] == 0)
            liste->header()->resizeSection(i, 0);
}
