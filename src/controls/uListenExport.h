#pragma once
// The list export of every list window with an export menu (orders now;
// phone book, open items, cash book and bookkeeping the same way): the list
// as it is shown, its visible columns with their captions and cell texts,
// written as HTML, as CSV or as a spreadsheet (.xlsx). Word is offered
// disabled.
//
// A window needs three lines:
//
//     auto* btnExport = new QToolButton(leiste);
//     btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportListe(lstvAuftraege, _("Vorgänge")); }));
//     btnExport->setPopupMode(QToolButton::InstantPopup);
//
// and, for the button that shows the list in the browser,
// zeigeListeImBrowser(exportListe(liste, titel)).
//
// The file formats:
//  - HTML: UTF-8, one table with a header row, texts escaped.
//  - CSV: UTF-8 with a byte order mark (so spreadsheet programs take the
//    umlauts), fields separated by ";", records ended by CR LF; a field that
//    holds ";", a double quote or a line break is put in double quotes with
//    inner quotes doubled.
//  - XLSX: one sheet named after the list, a bold header row; a cell whose
//    text is a number in the user's locale (and not a code with a leading
//    zero such as a postcode) is written as a number, every other as text.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QTreeView;
class QWidget;

enum class TExportFormat { Html, Excel, Word, Csv };

// A list as it is shown.
struct TExportListe {
    QString titel;
    QStringList spalten;       // captions of the visible columns
    QList<QStringList> zeilen; // cell texts, one list per row, as many as spalten
};

// The visible columns (width above 0) and every row of the view, cell texts
// as shown (an HTML cell as its plain text).
TExportListe exportListe(const QTreeView* liste, const QString& titel);

// The file's extension with its dot (".html", ".xlsx", ".doc", ".csv").
QString exportEndung(TExportFormat format);
// Writes the list into the file; false with the message, which names the
// file and then the reason.
bool schreibeListe(const TExportListe& liste, TExportFormat format, const QString& pfad, QString* fehler = nullptr);

// Asks for the file (in the data folder; the extension is added when the
// name lacks it), writes it and reports an error; false when cancelled or
// not written.
bool exportiereListe(const TExportListe& liste, TExportFormat format);

// The export menu: the disabled heading "Liste exportieren als", a
// separator, "Html (*.htm)" (mnuExHtml), "Excel (*.xlsx)" (mnuExcel),
// "Word (*.doc)" (mnuExWord, disabled) and "Text (*.csv)" (mnuExCSV). Each
// item takes the list at the moment it is chosen.
QMenu* erzeugeExportMenue(QWidget* eltern, std::function<TExportListe()> liste);

// Writes the list as HTML to "tmp.html" in the data folder and opens it in
// the browser; nothing for an empty list.
void zeigeListeImBrowser(const TExportListe& liste);
