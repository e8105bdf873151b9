#pragma once
// Lists over a query. TListenModell is a table model over one result set:
// it keeps the rows the database returned and makes the text of a cell only
// when a view asks for it, so a list of 20,000 customers costs one query and
// the few dozen visible rows, not one widget item per row. Filters and sort
// belong to the query (the database sorts faster than a view); the model
// never sorts. TListenAnsicht is the report list every window uses: rows of
// nZeilenHoehe, whole-row selection, read-only, HTML cells through
// THtmlDelegate, column widths that fill the list.
//
// A list window describes its columns once:
//     const QList<TListenSpalte> spalten = {
//         {"Name", 115, Qt::AlignLeft, "name", [](const TDBTable& z) {
//              return (z.feldAlsInt("deaktiv") == 1 ? "(d) " : "") + z.feldAlsText("name"); }},
//         {"ID", 0, Qt::AlignLeft, "id"},
//         {"Ort", 100, Qt::AlignLeft, "ort"}};
//     lstvBesitzer->setzeSpalten(spalten);
//     lstvBesitzer->lade(sql, parameter);   // on DBase, selection kept
// and reads the record id of a row with id(zeile) or gewaehlteId().
//
// A list that may grow to hundreds of thousands of rows reads them in
// windows (setzeStueckweise): lade runs one light query for the ids (and the
// few columns a window sums) of every row in the list's order, so the count,
// the ids, the row of an id and the neighbours of a row are known at once;
// the rows themselves come a window at a time when a view or code asks for
// one of them.
#include "uDB.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QMimeData;
class THtmlDelegate;

// One column of a list.
struct TListenSpalte {
    QString titel;            // German caption; the header shows it translated
    int breite = 100;         // unscaled pixels; 0 hides the column
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    QString feld;             // result column shown; the sort column the list offers
    // Computed text from the row (the result set stands on it) in place of
    // the field.
    std::function<QString(const TDBTable& zeile)> text = {};
    // The computed text is HTML, drawn by THtmlDelegate (escape the values
    // from the database in it: htmlFarbText). Every other text, a field's
    // value or a computed one, is shown as plain text, whatever it holds.
    bool html = false;
    // The context of a caption whose German word means something else
    // elsewhere ("Schlagwort" for "Tag"); see _(kontext, text).
    const char* kontext = nullptr;
};

class TListenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    // The record id of the row (int), in every column.
    static constexpr int IdRolle = Qt::UserRole + 1;
    // Further roles of a cell (background, text colour, font …); the result
    // set stands on the row. An invalid QVariant means "as usual".
    using TZellRegel = std::function<QVariant(const TDBTable& zeile, int zeilenNr, int spalte, int rolle)>;
    // The picture index of a row (-1: none), shown in the first column.
    using TBildRegel = std::function<int(const TDBTable& zeile)>;

    explicit TListenModell(QObject* parent = nullptr);
    ~TListenModell() override;

    void setzeSpalten(const QList<TListenSpalte>& spalten);
    const QList<TListenSpalte>& spalten() const { return m_spalten; }
    // The result column holding the record id; "id" unless set.
    void setzeIdFeld(const QString& feld) { m_idFeld = feld; }
    void setzeZellRegel(TZellRegel regel) { m_zellRegel = std::move(regel); }
    // The pictures of the list (the window's) and which one a row shows (the
    // filler's).
    void setzeBilder(const QList<QIcon>& bilder);
    void setzeBildRegel(TBildRegel regel);
    int bildIndex(int zeile) const;
    // Rows can be dragged: the drag carries the ids of the selected rows
    // under the mime type "application/x-tarnisel-<art>" (idsAusMime).
    void setzeZiehbar(const QString& art) { m_ziehArt = art; }
    static QString mimeTyp(const QString& art);
    static QList<int> idsAusMime(const QMimeData* daten, const QString& art);
    // A drag entering or moving over a list, or a drop onto it.
    static bool istAblage(const QEvent* ereignis);
    // Rows of one of `arten` dragged onto a list that takes them: the first
    // kind the drag carries is accepted, and on the drop `fuegeHinzu(index of
    // the kind in arten, id)` runs for each of its ids. False when the drag
    // carries none of them.
    static bool nimmAblage(QEvent* ereignis, const QStringList& arten,
                           const std::function<void(int art, int id)>& fuegeHinzu);
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexe) const override;

    // A row shown in place of an empty result (a note such as "keine
    // Leistungen"); its id is `id`. Empty texts: none.
    void setzeLeerZeile(const QStringList& texte, int id = 0, int bild = -1);

    // Rows after the result rows: the separator and the sum rows of a list
    // with sums, their cell texts by column. They are no records (id -1, no
    // row of the result set, no picture, cannot be dragged) and go with the
    // next lade or leere, so a window sets them after each load from the sums
    // of the rows it loaded. The roles of their cells other than the text
    // come from the footer rule (fussZeile counts from 0).
    using TFussRegel = std::function<QVariant(int fussZeile, int spalte, int rolle)>;
    void setzeFusszeilen(const QList<QStringList>& zeilen);
    void setzeFussRegel(TFussRegel regel) { m_fussRegel = std::move(regel); }
    // The rows of the result (or the empty-result row), without the footer.
    int anzahlDatenzeilen() const;

    // Rows read in windows of `fensterZeilen` (0: all at once, as usual).
    // Every row must have its own id, and the query must stand as it is in
    // "SELECT … FROM (<query>)" (one SELECT, no trailing ";" or comment). Each load first reads, in the list's
    // order, the id field and the leichteSpalten of every row (columns of
    // the query, for sums over the whole list: leichteZeile); the full row
    // comes with its window when it is first asked for.
    void setzeStueckweise(int fensterZeilen, const QStringList& leichteSpalten = {});
    bool istStueckweise() const { return m_fensterZeilen > 0; }
    // Read in windows: the light row (the id field and the light columns) of
    // that list row; none outside the list or when not read in windows.
    const TDBTable* leichteZeile(int zeile) const;
    // Read in windows: how many windows of rows were read since the load.
    int geleseneFenster() const;

    // Runs the query (values bound to its "?") and shows its rows.
    void lade(TDBase& db, const QString& sql, const QVariantList& parameter = {});
    // The last query once more (after a save or delete).
    void ladeNeu();
    void leere();
    const QString& sql() const { return m_sql; }
    const QVariantList& parameter() const { return m_parameter; }

    int id(int zeile) const;          // -1 outside the list
    int zeileMitId(int id) const;     // -1 when no row has that id
    QString text(int zeile, int spalte) const;
    // The result set standing on that row; none outside the list.
    const TDBTable* zeile(int zeile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void ordneFelderZu() const;
    bool istHtmlText(int spalte) const;
    // The window of rows of that number, read when it is not yet.
    void leseFenster(size_t nr) const;

    QList<TListenSpalte> m_spalten;
    mutable std::vector<int> m_feldIndex;  // result column of each list column, -1 none
    mutable bool m_felderAusFenster = false;  // read in windows: m_feldIndex from a window's rows
    QString m_idFeld = QStringLiteral("id");
    std::unique_ptr<TDBTable> m_tabelle;
    std::vector<int> m_ids;
    mutable std::vector<std::pair<int, int>> m_zeileVonId;  // (id, row), sorted on first use
    TDBase* m_db = nullptr;
    QString m_sql;
    QVariantList m_parameter;
    TZellRegel m_zellRegel;
    QList<QIcon> m_bilder;
    TBildRegel m_bildRegel;
    QString m_ziehArt;
    QStringList m_leerZeile;
    int m_leerId = 0;
    int m_leerBild = -1;
    bool zeigtLeerZeile() const { return m_ids.empty() && !m_leerZeile.isEmpty() && m_tabelle; }
    QList<QStringList> m_fuss;
    TFussRegel m_fussRegel;
    // Read in windows: the rows of each window read so far (null: not yet),
    // and for each row of a window its record there (-1: the row is gone).
    int m_fensterZeilen = 0;
    QStringList m_leichteSpalten;
    mutable std::vector<std::unique_ptr<TDBTable>> m_fenster;
    mutable std::vector<std::vector<int>> m_satzImFenster;
};

class TListenAnsicht : public QTreeView {
    Q_OBJECT
public:
    explicit TListenAnsicht(QWidget* parent = nullptr);

    TListenModell* modell() const { return m_modell; }
    THtmlDelegate* delegate() const { return m_delegate; }

    // The columns of the list with their translated captions and scaled
    // widths; the last visible column takes the free room. With
    // behalteKoepfe, a list that has as many columns already keeps their
    // captions and widths and only takes the new contents.
    void setzeSpalten(const QList<TListenSpalte>& spalten, bool behalteKoepfe = false);
    // Runs the query on DBase. The row selected before stays selected when it
    // is still there; otherwise the first row is selected.
    void lade(const QString& sql, const QVariantList& parameter = {});
    void ladeNeu();

    int anzahl() const { return m_modell->rowCount(); }
    int gewaehlteZeile() const;       // -1 none
    int gewaehlteId() const;          // -1 none
    QString gewaehlterText(int spalte = 0) const;
    // Selects, focuses nothing, scrolls into view; false when absent.
    bool waehleId(int id);
    void waehleZeile(int zeile);

    // Rows can be dragged (TListenModell::setzeZiehbar).
    void setzeZiehbar(const QString& art);

Q_SIGNALS:
    // The list was filled anew.
    void geladen();
    // A link in an HTML cell was clicked; its target, e.g. "kunde;17".
    void ankerGeklickt(const QString& ziel);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    TListenModell* m_modell;
    THtmlDelegate* m_delegate;
};
