#pragma once
// The entry list of the cash-book window: a table model over one built list
// (kassenListeU.h) and its lines (kassenAnzeigeU.h). Texts are made when a
// view asks for a cell; the colours follow the cash book's rules: numbers
// grey, amounts bold and expenses red, the date of the chosen date kind
// blue, opening and closing stock navy, rows in bands of two, a cancelled
// invoice's counter-record red, and the row's state as its picture.
#include "kassenAnzeigeU.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QStyledItemDelegate>

class TKassenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TKassenModell(QObject* parent = nullptr);

    // Shows the list; datumsArt 'T' or 'Z' names the date column drawn blue.
    void zeige(TKassenListe liste, QChar datumsArt);
    void leere();

    const TKassenListe& liste() const { return m_liste; }
    const std::vector<TKassenAnzeigeZeile>& zeilen() const { return m_zeilen; }
    // The list row of a line; none for separators and VAT lines.
    const aList* zeile(int zeile) const;
    // The first line that shows the record (kind 1 entry or 2 order); -1 none.
    int zeileVon(quint8 art, qint64 id) const;
    bool istTrenner(int zeile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    TKassenListe m_liste;
    std::vector<TKassenAnzeigeZeile> m_zeilen;
    QChar m_datumsArt = QLatin1Char('T');
    QList<QIcon> m_bilder;
};

// Draws the separator lines of the list as a line across the row.
class TKassenDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The picture of a row state (kasseU.h), or of a list's other pictures by
// their name; the expense picture is the income picture turned round.
QIcon kassenBild(int status);
