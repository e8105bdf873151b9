#pragma once
// What the date picker shows and hands back, without the window: the shown
// day, month and year, the week numbers beside the calendar rows, and the
// chosen date text.
#include <QDate>
#include <QList>
#include <QString>

class TKalenderAuswahl {
public:
    // The years the picker can show.
    static constexpr int kErstesJahr = 1900;
    static constexpr int kLetztesJahr = 9999;

    // Shows the start text read as a date; an empty text, "0" or a text that
    // is no date shows the working date.
    explicit TKalenderAuswahl(const QString& startText = {});

    QDate datum() const { return m_datum; }
    quint16 jahr() const { return quint16(m_datum.year()); }
    quint16 monat() const { return quint16(m_datum.month()); }
    quint16 tag() const { return quint16(m_datum.day()); }

    // A date outside the years of the picker is moved to the nearest one.
    void zeige(const QDate& datum);
    // Month 1-12 of the month strip; a day the month lacks becomes its last.
    void waehleMonat(int monat);
    // Years forward (positive) or back; 29 February becomes the 28th.
    void blaettereJahre(int jahre);

    // The first day of the calendar's top row. The calendar keeps a week of
    // the previous month in view, so a month that begins on a Monday starts
    // in the second row.
    QDate ersterTagDerAnzeige() const;
    // The ISO week numbers of the six calendar rows.
    QList<int> wochenNummern() const;
    // "31. März 2010"
    QString beschriftung() const;

    // Takes the shown date as the choice.
    void bestaetige();
    // The choice in the short date format; the start text while nothing was
    // chosen, so a cancelled picker hands the caller its own text back.
    QString datumText() const { return m_datumText; }

private:
    QDate m_datum;
    QString m_datumText;
};
