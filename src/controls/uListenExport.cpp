/*
 * Turns a tree view into a plain table of captions and cell texts, and writes that table as HTML,
 * CSV or XLSX. The target is chosen in a file dialog, from a ready-made menu, or is a temporary
 * HTML file opened in the browser. exportListe takes the snapshot and schreibeListe picks the
 * writer by format. The text formats go through an atomic write helper. The spreadsheet is written
 * by libxlsxwriter into a temporary file, which is then renamed over the target, with numbers
 * formatted under a C numeric locale held only for that write.
 */
#include "uListenExport.h"

#include "uDateiFehler.h"
#include "uDateien.h"
#include "uDialogDienst.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uProzess.h"
#include "uTranslate.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QTreeView>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <optional>

#include <xlsxwriter.h>

namespace {

QString zellText(const QVariant& wert)
{
    QString text = wert.toString();
    // Only text that starts with "<" is taken as HTML: "<b>Müller</b>" becomes "Müller", while "a
    // < b" stays as it is.
    if (text.startsWith(QLatin1Char('<'))) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return text.trimmed();
}

bool schreibeText(const QByteArray& inhalt, const QString& pfad, QString* fehler)
{
    TSchreibFehler grund;
    // On failure, the reason reported by schreibeDateiAtomar follows the file name in the message;
    // a null fehler simply drops the message.
    if (schreibeDateiAtomar(pfad, inhalt, &grund)) return true;
    if (fehler) *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund);
    return false;
}

QString htmlText(const TExportListe& liste)
{
    // The title, the captions and the cells are all HTML-escaped, so a cell holding "<b>" shows as
    // text in the page.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") + liste.titel.toHtmlEscaped()
                   + QStringLiteral("</title>\n<style>table{border-collapse:collapse;font-family:sans-serif;font-size:10pt}"
                                    "th,td{border:1px solid #999;padding:2px 6px}th{background:#b7d3ff}</style>"
                                    "</head><body>\n<table>\n<tr>");
    for (const QString& spalte : liste.spalten) html += QStringLiteral("<th>") + spalte.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const QStringList& zeile : liste.zeilen) {
        html += QStringLiteral("<tr>");
        for (const QString& zelle : zeile) html += QStringLiteral("<td>") + zelle.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n</body></html>\n");
}

QString csvFeld(const QString& text)
{
    // Example: a;b becomes "a;b" in quotes, and Ma"x becomes "Ma""x"; text without any of the four
    // characters stays unquoted.
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QByteArray csvText(const TExportListe& liste)
{
    QString text;
    const auto zeile = [&text](const QStringList& felder) {
        QStringList teile;
        for (const QString& feld : felder) teile << csvFeld(feld);
        text += teile.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    zeile(liste.spalten);
    for (const QStringList& z : liste.zeilen) zeile(z);
    // The byte order mark comes once, before the header row.
    return kUtf8Bytemarke.toByteArray() + text.toUtf8();
}

// A number the user typed or a list shows ("1.234,50", "-3"), not a code
// that keeps its leading zero ("01067", "0815").
std::optional<double> alsZahl(const QString& text)
{
    // A leading "+" is never taken as a number, so such texts stay text.
    if (text.isEmpty() || text.startsWith(QLatin1Char('+'))) return std::nullopt;
    const QString ohneVorzeichen = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    // The leading-zero test ignores a minus sign: "0815" and "-007" stay text, while "0" and "0,5"
    // (with a comma decimal point) go on to the locale parser.
    if (ohneVorzeichen.size() > 1 && ohneVorzeichen.startsWith(QLatin1Char('0'))
        && ohneVorzeichen.at(1) != systemLocale().decimalPoint().at(0))
        return std::nullopt;
    bool ok = false;
    // The whole text, sign included, is parsed in the system locale: under a German locale
    // "1.234,50" gives 1234.5 and "1,2,3" fails.
    const double zahl = systemLocale().toDouble(text, &ok);
    if (ok) return zahl;
    return std::nullopt;
}

// Sheet names hold at most 31 characters and none of []:*?/\.
QString blattName(const QString& titel)
{
    QString name = titel;
    // Each forbidden character becomes a space before trimming and cutting, so
    // "Kunden/Lieferanten" becomes "Kunden Lieferanten"; a title made only of such characters or
    // blanks yields "Liste".
    for (const QChar c : {u'[', u']', u':', u'*', u'?', u'/', u'\\'}) name.replace(c, QLatin1Char(' '));
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Liste") : name;
}

// libxlsxwriter writes its numbers with the C library's printf, which follows
// the process's numeric locale: under a German one a workbook would hold
// "1234,5", which no spreadsheet reads as a number. While a workbook is
// written, this thread formats numbers as C does.
class TCZahlen {
public:
    // m_c is declared before m_vorher, so it is initialised first and m_vorher can rely on it;
    // uselocale returns the thread's previous locale, which the destructor restores.
    TCZahlen() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr))), m_vorher(m_c ? uselocale(m_c) : nullptr) {}
    ~TCZahlen()
    {
        // If newlocale failed, nothing was switched, so there is nothing to restore or free.
        if (!m_c) return;
        uselocale(m_vorher);
        freelocale(m_c);
    }
    // A copy would free the same locale twice.
    TCZahlen(const TCZahlen&) = delete;
    TCZahlen& operator=(const TCZahlen&) = delete;

private:
    locale_t m_c;
    locale_t m_vorher;
};

bool schreibeXlsx(const TExportListe& liste, const QString& pfad, QString* fehler)
{
    // The object lives for the whole function, so workbook_close, which writes the file, also runs
    // under the C locale.
    const TCZahlen cZahlen;
    // The workbook is written whole at its close, into a file beside the
    // target that takes the target's place only when complete.
    const QString zwischen = pfad + QStringLiteral(".tmp");
    lxw_workbook* mappe = workbook_new(QFile::encodeName(zwischen).constData());
    if (!mappe) {
        if (fehler) *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), _("Die Datei kann nicht angelegt werden."), false);
        return false;
    }
    lxw_worksheet* blatt = workbook_add_worksheet(mappe, blattName(liste.titel).toUtf8().constData());
    // Both formats are created once per workbook and shared by every cell that uses them.
    lxw_format* fett = workbook_add_format(mappe);
    format_set_bold(fett);
    lxw_format* betrag = workbook_add_format(mappe);
    format_set_num_format(betrag, "#,##0.00");
    // Row 0 holds the bold captions, and each column is given a width of 16.
    for (int s = 0; s < liste.spalten.size(); ++s) {
        worksheet_write_string(blatt, 0, lxw_col_t(s), liste.spalten.at(s).toUtf8().constData(), fett);
        worksheet_set_column(blatt, lxw_col_t(s), lxw_col_t(s), 16, nullptr);
    }
    for (int z = 0; z < liste.zeilen.size(); ++z) {
        const QStringList& zeile = liste.zeilen.at(z);
        for (int s = 0; s < zeile.size(); ++s) {
            const QString& text = zeile.at(s);
            // Empty cells are skipped, so they stay blank instead of holding empty strings.
            if (text.isEmpty()) continue;
            const lxw_row_t reihe = lxw_row_t(z + 1);
            // Data row z goes to sheet row z + 1, below the captions. A number that contains the
            // locale's decimal point gets the "#,##0.00" format; a whole number such as "3" gets
            // no format.
            if (const auto zahl = alsZahl(text))
                worksheet_write_number(blatt, reihe, lxw_col_t(s), *zahl,
                                       text.contains(systemLocale().decimalPoint()) ? betrag : nullptr);
            else
                worksheet_write_string(blatt, reihe, lxw_col_t(s), text.toUtf8().constData(), nullptr);
        }
    }
    // errno is cleared so that a nonzero value afterwards comes from closing the workbook or from
    // the rename.
    errno = 0;
    const lxw_error ergebnis = workbook_close(mappe);
    // Renamed over the old file in one step (QFile::rename refuses an existing
    // target): a crash leaves the old list or the new one, never only the
    // temporary file.
    if (ergebnis == LXW_NO_ERROR
        && ::rename(QFile::encodeName(zwischen).constData(), QFile::encodeName(pfad).constData()) == 0)
        return true;
    // The library names no system error (a full disk is its "ZIP_ERRNO"):
    // errno still holds what its last write, or the rename, met.
    const int nr = errno;
    // The temporary file is removed after either failure, whether the close or the rename failed.
    QFile::remove(zwischen);
    if (fehler)
        *fehler = nr != 0 ? dateiFehlerText(dateiNichtGeschrieben(pfad), nr)
                          : dateiFehlerText(dateiNichtGeschrieben(pfad), QString::fromUtf8(lxw_strerror(ergebnis)), false);
    return false;
}

// The file dialog's filter: "Excel (*.xlsx)".
QString filter(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Html: return QStringLiteral("Html (*.html *.htm)");
    case TExportFormat::Excel: return QStringLiteral("Excel (*.xlsx)");
    case TExportFormat::Word: return QStringLiteral("Word (*.doc)");
    case TExportFormat::Csv: return QStringLiteral("Text (*.csv)");
    }
    return {};
}

}  // namespace

TExportListe exportListe(const QTreeView* liste, const QString& titel)
{
    TExportListe ergebnis;
    ergebnis.titel = titel;
    const QAbstractItemModel* modell = liste->model();
    if (!modell) return ergebnis;
    QList<int> spalten;
    // Header positions are walked in visual order and each is mapped to its model column, so moved
    // columns export in the order shown.
    for (int sichtbar = 0; sichtbar < liste->header()->count(); ++sichtbar) {
        const int s = liste->header()->logicalIndex(sichtbar);
        // Hidden columns and columns squeezed to width 0 are left out.
        if (liste->isColumnHidden(s) || liste->header()->sectionSize(s) <= 0) continue;
        spalten << s;
        ergebnis.spalten << zellText(modell->headerData(s, Qt::Horizontal, Qt::DisplayRole));
    }
    // Every model row is exported, including rows scrolled out of view; cells come only from the
    // kept columns, so each row has exactly as many texts as spalten.
    for (int z = 0; z < modell->rowCount(); ++z) {
        QStringList zeile;
        for (int s : std::as_const(spalten)) zeile << zellText(modell->data(modell->index(z, s), Qt::DisplayRole));
        ergebnis.zeilen << zeile;
    }
    return ergebnis;
}

QString exportEndung(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Html: return QStringLiteral(".html");
    case TExportFormat::Excel: return QStringLiteral(".xlsx");
    case TExportFormat::Word: return QStringLiteral(".doc");
    case TExportFormat::Csv: return QStringLiteral(".csv");
    }
    return {};
}

bool schreibeListe(const TExportListe& liste, TExportFormat format, const QString& pfad, QString* fehler)
{
    switch (format) {
    case TExportFormat::Html: return schreibeText(htmlText(liste).toUtf8(), pfad, fehler);
    case TExportFormat::Csv: return schreibeText(csvText(liste), pfad, fehler);
    case TExportFormat::Excel: return schreibeXlsx(liste, pfad, fehler);
    case TExportFormat::Word: break;
    }
    // Word, and any value outside the switch, ends here with a message.
    if (fehler) *fehler = _("Diese Funktion ist noch nicht verfügbar.");
    return false;
}

bool exportiereListe(const TExportListe& liste, TExportFormat format)
{
    const QString endung = exportEndung(format);
    // The suggested name is the list title, cleaned as for a sheet name, in the data folder, for
    // example "Vorgänge.xlsx".
    QString pfad = dialoge().dateiSpeichern(_("Liste exportieren als"), sDatenPfad + blattName(liste.titel) + endung,
                                            filter(format));
    if (pfad.isEmpty()) return false;
    // The test ignores case, so "liste.CSV" keeps its extension instead of becoming
    // "liste.CSV.csv".
    if (!pfad.endsWith(endung, Qt::CaseInsensitive)) pfad += endung;
    QString fehler;
    if (schreibeListe(liste, format, pfad, &fehler)) return true;
    zeigeFehler(fehler);
    return false;
}

QMenu* erzeugeExportMenue(QWidget* eltern, std::function<TExportListe()> liste)
{
    auto* menue = new QMenu(eltern);
    menue->setObjectName(QStringLiteral("mnuExport"));
    // The heading is a disabled action that serves only as a title.
    menue->addAction(_("Liste exportieren als"))->setEnabled(false);
    menue->addSeparator();
    const struct {
        const char* name;
        const char* text;
        TExportFormat format;
    } punkte[] = {{"mnuExHtml", "Html (*.htm)", TExportFormat::Html},
                  {"mnuExcel", "Excel (*.xlsx)", TExportFormat::Excel},
                  {"mnuExWord", "Word (*.doc)", TExportFormat::Word},
                  {"mnuExCSV", "Text (*.csv)", TExportFormat::Csv}};
    for (const auto& p : punkte) {
        QAction* punkt = menue->addAction(_(p.text));
        punkt->setObjectName(QLatin1String(p.name));
        // The format is copied out of the loop variable because the lambda outlives the local
        // array.
        const TExportFormat format = p.format;
        punkt->setEnabled(format != TExportFormat::Word);
        // The lambda holds its own copy of the std::function and calls it on each trigger, so the
        // export sees the rows as they are at that moment. The menu is the connection's context,
        // so the connection ends when the menu is destroyed.
        QObject::connect(punkt, &QAction::triggered, menue, [liste, format] { exportiereListe(liste(), format); });
    }
    return menue;
}

void zeigeListeImBrowser(const TExportListe& liste)
{
    // An empty list opens nothing, not even a page with only captions.
    if (liste.zeilen.isEmpty()) return;
    // The same file is overwritten on every call.
    const QString pfad = sDatenPfad + QStringLiteral("tmp.html");
    QString fehler;
    if (!schreibeListe(liste, TExportFormat::Html, pfad, &fehler)) {
        zeigeFehler(fehler);
        return;
    }
    // When the file cannot be opened, the user is at least told where it was saved.
    if (!oeffneDatei(pfad)) zeigeInfo(_("Die Liste wurde gespeichert:") + QStringLiteral("\n") + QDir::toNativeSeparators(pfad));
}
