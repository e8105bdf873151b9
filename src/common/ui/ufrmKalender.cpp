/*
 * Builds and runs the modal date picker around a TKalenderAuswahl that holds the date being
 * chosen. Each control only tells m_auswahl what changed (month, years, day, working date) and
 * then calls zeigeAuswahl. zeigeAuswahl redraws the calendar page, year label, month strip, week
 * numbers and caption from that state. Holiday marks are redone only when the year changes. A
 * clicked or activated day, OK and the today button end in uebernimm, which confirms and accepts;
 * waehleDatum runs the dialog and returns datumText.
 */
#include "ufrmKalender.h"

#include "uDatum.h"
#include "uFormat.h"
#include "uI.h"
#include "uTranslate.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

int nachDpi(double zoll, int dpi)
{
    // Inches to pixels, rounded: 0.19 at 96 dpi is 18.24, giving 18.
    return int(std::lround(zoll * dpi));
}

QTableWidget* neuesRaster(QWidget* eltern, const char* name, int zeilen, int spalten)
{
    auto* raster = new QTableWidget(zeilen, spalten, eltern);
    raster->setObjectName(QLatin1String(name));
    raster->horizontalHeader()->hide();
    raster->verticalHeader()->hide();
    raster->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    raster->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    raster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int z = 0; z < zeilen; ++z) {
        for (int s = 0; s < spalten; ++s) {
            auto* zelle = new QTableWidgetItem;
            zelle->setTextAlignment(Qt::AlignCenter);
            raster->setItem(z, s, zelle);
        }
    }
    return raster;
}

QToolButton* neuerJahresKnopf(QWidget* eltern, const char* name, const char* text)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setText(QLatin1String(text));
    knopf->setAutoRaise(true);
    return knopf;
}

}  // namespace

TfrmKalender::TfrmKalender(const QString& startText, QWidget* parent)
    : TDialogFenster(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_auswahl(startText)
{
    setObjectName(QStringLiteral("frmKalender"));
    baueOberflaeche();
    zentriereFormular(this);
    // The window title, the KW header and the today button get their texts only after
    // TranslateProperties has walked the form.
    TranslateProperties(this);
    setWindowTitle(_("Wählen Sie ein Datum aus"));
    m_grdKW->item(0, 0)->setText(_("KW"));
    // The today button names the working date, or today when none is set, in brackets after its
    // label.
    m_btnHeute->setText(_("Heute") + QStringLiteral("  [ %1 ]").arg(datumZuText(arbeitsdatumOderHeute())));
    zeigeAuswahl();
    // Focus starts in the month strip, where the arrow keys choose the month.
    m_grdMonth->setFocus();
}

void TfrmKalender::baueOberflaeche()
{
    const int dpi = logicalDpiX();
    // The base size 397×311 is scaled to the screen's dpi.
    resize(skaliere(397, dpi), skaliere(311, dpi));

    auto* imgICO = new QLabel(this);
    imgICO->setObjectName(QStringLiteral("imgICO"));
    imgICO->setPixmap(QIcon::fromTheme(QStringLiteral("x-office-calendar")).pixmap(32, 32));

    m_lblJahr = new QLabel(this);
    m_lblJahr->setObjectName(QStringLiteral("lblJahr"));
    QFont gross = m_lblJahr->font();
    // The year label is shown at twice the point size, bold and grey.
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    m_lblJahr->setFont(gross);
    m_lblJahr->setStyleSheet(QStringLiteral("color: grey"));

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(imgICO);
    kopf->addWidget(m_lblJahr, 1);
    // The year buttons in order: << and < step back 10 and 1 years, > and >> forward 1 and 10,
    // each through blaettere.
    const struct {
        const char* name;
        const char* text;
        void (TfrmKalender::*klick)();
    } jahresKnoepfe[] = {{"SpeedButton3", "<<", &TfrmKalender::SpeedButton3Click},
                         {"SpeedButton1", "<", &TfrmKalender::SpeedButton1Click},
                         {"SpeedButton2", ">", &TfrmKalender::SpeedButton2Click},
                         {"SpeedButton4", ">>", &TfrmKalender::SpeedButton4Click}};
    for (const auto& k : jahresKnoepfe) {
        QToolButton* knopf = neuerJahresKnopf(this, k.name, k.text);
        connect(knopf, &QToolButton::clicked, this, k.klick);
        kopf->addWidget(knopf);
    }

    m_grdMonth = neuesRaster(this, "grdMonth", 2, 6);
    const int zeilenHoehe = nachDpi(0.19, dpi) + 4;
    // Two rows of six months: month index m (0-based) sits at row m/6, column m%6, so index 8 is
    // at row 1, column 2.
    for (int monat = 0; monat < 12; ++monat) m_grdMonth->item(monat / 6, monat % 6)->setText(aMonatsNamen[monat]);
    // Wide enough for the longest name with the margins the style keeps in
    // a cell, so no month is cut ("Septem…").
    int spaltenBreite = nachDpi(0.62, dpi);
    // The table keeps its measure protected; the view's public one asks it.
    const QAbstractItemView* ansicht = m_grdMonth;
    // Every column gets the widest of the six hints, so the strip is even.
    for (int s = 0; s < 6; ++s) spaltenBreite = std::max(spaltenBreite, ansicht->sizeHintForColumn(s));
    for (int s = 0; s < 6; ++s) m_grdMonth->setColumnWidth(s, spaltenBreite);
    // The row height is at least 0.19 inch plus 4 (22 at 96 dpi) and at least the font height plus
    // 4.
    for (int z = 0; z < 2; ++z) m_grdMonth->setRowHeight(z, std::max(zeilenHoehe, m_grdMonth->fontMetrics().height() + 4));
    // Fixed at exactly six columns and two rows plus the frame on both sides, so nothing scrolls.
    m_grdMonth->setFixedSize(6 * spaltenBreite + 2 * m_grdMonth->frameWidth(),
                             m_grdMonth->rowHeight(0) * 2 + 2 * m_grdMonth->frameWidth());
    connect(m_grdMonth, &QTableWidget::cellClicked, this, &TfrmKalender::grdMonthClick);
    // Tab leaves the strip for the days instead of walking its cells; the
    // arrow keys choose the month (see eventFilter).
    m_grdMonth->setTabKeyNavigation(false);
    m_grdMonth->installEventFilter(this);

    // Seven rows: row 0 holds the "KW" header and rows 1 to 6 the week numbers beside the
    // calendar's six week rows.
    m_grdKW = neuesRaster(this, "grdKW", 7, 1);
    // Display only: never selected, never focused.
    m_grdKW->setSelectionMode(QAbstractItemView::NoSelection);
    m_grdKW->setFocusPolicy(Qt::NoFocus);
    m_grdKW->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The one column fills the strip: at its default width the centred
    // numbers would lie outside the visible part.
    m_grdKW->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // At least 0.40625 inch (39 px at 96 dpi) wide, and wide enough for "KW00".
    m_grdKW->setFixedWidth(std::max(nachDpi(0.40625, dpi), m_grdKW->fontMetrics().horizontalAdvance(QStringLiteral("KW00"))));

    m_Calendar1 = new QCalendarWidget(this);
    m_Calendar1->setObjectName(QStringLiteral("Calendar1"));
    // Weeks start on Monday, as the ISO week numbers beside them do.
    m_Calendar1->setFirstDayOfWeek(Qt::Monday);
    m_Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The bar is hidden; the year buttons and the month strip move between pages.
    m_Calendar1->setNavigationBarVisible(false);
    m_Calendar1->setDateRange(QDate(TKalenderAuswahl::kErstesJahr, 1, 1), QDate(TKalenderAuswahl::kLetztesJahr, 12, 31));
    // Moving the selected day, by mouse or keyboard, updates m_auswahl and the rest of the form.
    connect(m_Calendar1, &QCalendarWidget::selectionChanged, this, &TfrmKalender::Calendar1Change);
    // A day clicked or confirmed in the calendar is the choice.
    connect(m_Calendar1, &QCalendarWidget::clicked, this, &TfrmKalender::uebernimm);
    connect(m_Calendar1, &QCalendarWidget::activated, this, &TfrmKalender::uebernimm);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(m_grdKW);
    mitte->addWidget(m_Calendar1, 1);

    m_Label1 = new QLabel(this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_btnHeute = new QPushButton(this);
    m_btnHeute->setObjectName(QStringLiteral("btnHeute"));
    // Not auto-default, so Enter falls to OK rather than to this button.
    m_btnHeute->setAutoDefault(false);
    connect(m_btnHeute, &QPushButton::clicked, this, &TfrmKalender::btnHeuteClick);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmKalender::uebernimm);

    auto* fuss = new QHBoxLayout;
    fuss->addWidget(m_Label1, 1);
    fuss->addWidget(m_btnHeute);
    fuss->addWidget(btnOK);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(kopf);
    gesamt->addWidget(m_grdMonth, 0, Qt::AlignHCenter);
    gesamt->addLayout(mitte, 1);
    gesamt->addLayout(fuss);
}

bool TfrmKalender::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only key presses in the month strip are handled here; everything else goes on unchanged.
    if (objekt != m_grdMonth || ereignis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objekt, ereignis);
    // Months are 1 to 12 in strip order. Left and Right step by 1 and stop at 1 and 12, Up moves
    // back 6 from the lower row: 9 gives 3, 3 stays.
    const int monat = m_auswahl.monat();
    switch (static_cast<QKeyEvent*>(ereignis)->key()) {
    case Qt::Key_Left:
        if (monat > 1) m_auswahl.waehleMonat(monat - 1);
        break;
    case Qt::Key_Right:
        if (monat < 12) m_auswahl.waehleMonat(monat + 1);
        break;
    case Qt::Key_Up:
        if (monat > 6) m_auswahl.waehleMonat(monat - 6);
        break;
    case Qt::Key_Down:
        // Down from the upper row (months 1 to 6) adds 6; from the lower row the focus goes to the
        // days.
        if (monat <= 6) {
            m_auswahl.waehleMonat(monat + 6);
        } else {
            // Below the strip lie the days.
            m_Calendar1->setFocus(Qt::TabFocusReason);
            return true;
        }
        break;
    default:
        // Other keys, Tab among them, get the default handling.
        return QDialog::eventFilter(objekt, ereignis);
    }
    // Handled arrows redraw and consume the event, so the table does not also move its own current
    // cell.
    zeigeAuswahl();
    return true;
}

void TfrmKalender::markiereFeiertage(int jahr)
{
    // Redrawing is skipped for the year already marked; m_feiertagsJahr starts at 0, so the first
    // call always marks.
    if (jahr == m_feiertagsJahr) return;
    m_feiertagsJahr = jahr;
    // A null date resets the formats of all dates, removing the previous year's marks.
    m_Calendar1->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat feiertag;
    feiertag.setForeground(QColor(192, 0, 0));
    feiertag.setBackground(QColor(255, 228, 225));
    feiertag.setFontWeight(QFont::Bold);
    // Any day of the year identifies it; 1 July is used. Holidays with day number 0 are skipped.
    for (const TFeiertag& tag : feiertageDesJahres(tagesnummerAusDatum(QDate(jahr, 7, 1)))) {
        if (tag.datum == 0) continue;
        // The one format is reused, with only the tool tip changed per holiday.
        feiertag.setToolTip(tag.name);
        m_Calendar1->setDateTextFormat(datumAusTagesnummer(tag.datum), feiertag);
    }
}

void TfrmKalender::zeigeAuswahl()
{
    const QDate datum = m_auswahl.datum();
    markiereFeiertage(datum.year());
    {
        // Signals are blocked so setting the page and date does not fire selectionChanged, and
        // through it Calendar1Change and zeigeAuswahl again.
        const QSignalBlocker still(m_Calendar1);
        m_Calendar1->setCurrentPage(datum.year(), datum.month());
        m_Calendar1->setSelectedDate(datum);
    }
    m_lblJahr->setText(QString::number(datum.year()));
    // Same placement as the strip: month 9 selects row 1, column 2.
    m_grdMonth->setCurrentCell((datum.month() - 1) / 6, (datum.month() - 1) % 6);
    const QList<int> wochen = m_auswahl.wochenNummern();
    for (int zeile = 0; zeile < wochen.size(); ++zeile)
        m_grdKW->item(zeile + 1, 0)->setText(QStringLiteral("%1").arg(wochen[zeile], 2, 10, QLatin1Char('0')));
    m_Label1->setText(m_auswahl.beschriftung());
}

void TfrmKalender::uebernimm()
{
    // The calendar's current day is taken over before it is confirmed.
    m_auswahl.zeige(m_Calendar1->selectedDate());
    m_auswahl.bestaetige();
    accept();
}

void TfrmKalender::blaettere(int jahre)
{
    m_auswahl.blaettereJahre(jahre);
    zeigeAuswahl();
}

void TfrmKalender::grdMonthClick(int zeile, int spalte)
{
    // The reverse of the strip layout: row 1, column 2 gives month 9.
    m_auswahl.waehleMonat(zeile * 6 + spalte + 1);
    zeigeAuswahl();
}

void TfrmKalender::Calendar1Change()
{
    m_auswahl.zeige(m_Calendar1->selectedDate());
    zeigeAuswahl();
}

void TfrmKalender::btnHeuteClick()
{
    m_auswahl.zeige(arbeitsdatumOderHeute());
    zeigeAuswahl();
    // The working date is taken at once, which closes the picker.
    uebernimm();
}

QString waehleDatum(const QString& startText, QWidget* parent)
{
    TfrmKalender kalender(startText, parent);
    // The dialog result is not used; datumText alone tells the caller what was chosen.
    kalender.exec();
    return kalender.datumText();
}
