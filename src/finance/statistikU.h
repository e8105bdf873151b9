#pragma once
// The statistics of the company database as tables of numbers for a chart:
// the most frequent services, articles and service groups on orders, the
// order sums per month, the profitability from cash book and paid orders,
// the largest cash-book texts, the best customers, the staff members' order
// sums and the customers' payment delays.
//
// A statistic is a table of up to 100 series of up to 100 columns; each
// column has a label and each series a legend; texts are cut to 70
// characters. Money is summed in whole cents of the main currency (each
// stored amount converted from its own currency first), counts are counts,
// delays whole days.
#include "uDB_Suche.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDBase;

// The statistics in the order of the window's type box.
enum class TStatistikArt {
    Leistungen,
    Artikel,
    Gruppen,
    AuftraegeProMonat,
    Rentabilitaet,
    KassenEintraege,
    Kunden,
    Zahlungsmoral,
    Mitarbeiter,
};
inline constexpr int kAnzahlStatistiken = 9;

// The type number a statistic is stored under (nStatistikTyp); -1 for the
// payment behaviour, which is never stored.
int statistikTyp(TStatistikArt art);
// The statistic of a stored type number; services for an unknown one.
TStatistikArt statistikAusTyp(int typ);
// The translated caption of the type box.
QString statistikName(TStatistikArt art);

// The statistic and year to show when the window is created next. The
// openers set them; the window stores the type the user picks and the year
// it started with (0: the working date's year).
extern quint8 nStatistikTyp;
extern quint16 nStatistikJahr;

enum class TStatistikEinheit { Anzahl, Cent, Tage };

class TStatistikTabelle {
public:
    static constexpr int kMaxReihen = 100;
    static constexpr int kMaxSpalten = 100;
    static constexpr int kMaxText = 70;

    // Series and columns count from 1; other positions are ignored.
    void setzeWert(int reihe, int spalte, qint64 wert);
    void addiereWert(int reihe, int spalte, qint64 wert);
    qint64 wert(int reihe, int spalte) const;
    void setzeSpaltenText(int spalte, const QString& text);
    void setzeLegende(int reihe, const QString& text);

    // The number of series and of columns that hold a value.
    int reihen() const { return m_reihen; }
    int spalten() const { return m_spalten; }
    // The label of a column: its number while no text was set.
    QString spaltenText(int spalte) const;
    QString legende(int reihe) const;

    QString titel;
    QString xTitel;
    TStatistikEinheit einheit = TStatistikEinheit::Anzahl;

private:
    bool gueltig(int reihe, int spalte) const;
    QList<QList<qint64>> m_werte;  // [series - 1][column - 1]
    QStringList m_spaltenTexte;
    QStringList m_legenden;
    int m_reihen = 0;
    int m_spalten = 0;
};

// The queries a statistic runs, in order, with their bound values (the
// profitability runs three, every other one). jahr 0: all years.
QList<TSqlBedingung> statistikAbfragen(TDBase& db, TStatistikArt art, int jahr);

// Computes the statistic for one year (0: all years). laufendesJahr is the
// year the profitability over all years counts back from.
TStatistikTabelle berechneStatistik(TDBase& db, TStatistikArt art, int jahr, int laufendesJahr);
