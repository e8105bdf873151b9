// The list model over a query, the report list and the HTML delegate.
#include "ControlsTestHilfe.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "uDemoDaten.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uTranslateBaum.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTreeWidget>

namespace {

// Whether the rectangle of the picture holds a clearly red pixel.
bool hatRot(const QImage& bild, const QRect& rechteck)
{
    // Clipping to the image keeps pixelColor inside the picture when the cell reaches past the
    // grabbed area.
    const QRect r = rechteck.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Only a strong red with little green and blue counts, so grey text or anti-aliased
            // black edges do not match.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

}  // namespace

class TestListenModell : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Each test gets a new main ini and its own copy of the demo database, so the UPDATE and
    // DELETE statements in one test do not reach the next.
    void init()
    {
        neueHauptIni(m_ordner);
        oeffneDemoKopie(m_ordner);
    }
    // Releases the database after each test; the next init opens a new copy.
    void cleanup() { DBase.reset(); }

    void modellUeberDerAbfrage()
    {
        TListenModell modell;
        // There are four kinds of column: a field, an id field at width 0, a computed text with no
        // field, and a field the query does not return.
        modell.setzeSpalten({{QStringLiteral("Name"), 100, Qt::AlignLeft, QStringLiteral("name")},
                             {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                             {QStringLiteral("Kunde"), 100, Qt::AlignRight, {},
                              [](const TDBTable& z) { return z.feldAlsText("name") + QStringLiteral(", ") + z.feldAlsText("vorname"); }},
                             {QStringLiteral("fehlt"), 10, Qt::AlignLeft, QStringLiteral("gibtsnicht")}});
        // The value list is bound to the '?' in the query.
        modell.lade(*DBase, QStringLiteral("SELECT id, name, vorname FROM besitzer WHERE ort = ? ORDER BY id"),
                    {QStringLiteral("Bassum")});
        const int anzahl = int(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE ort = 'Bassum'")));
        QVERIFY(anzahl > 1);
        QCOMPARE(modell.rowCount(), anzahl);
        QCOMPARE(modell.columnCount(), 4);
        // id(row) and zeileMitId(id) are inverses for rows of the result. An unknown id gives row
        // -1, and a row one past the end gives id -1.
        const int id = modell.id(1);
        QCOMPARE(modell.zeileMitId(id), 1);
        QCOMPARE(modell.zeileMitId(-5), -1);
        QCOMPARE(modell.id(anzahl), -1);
        QCOMPARE(modell.data(modell.index(1, 1), Qt::DisplayRole).toString(), QString::number(id));
        // IdRolle gives the row's id on every column, even the one whose field is missing.
        QCOMPARE(modell.data(modell.index(1, 3), TListenModell::IdRolle).toInt(), id);
        QVERIFY(modell.text(1, 2).contains(QStringLiteral(", ")));
        // A column whose field is not in the query shows empty text.
        QCOMPARE(modell.text(1, 3), QString());
        // The column's horizontal alignment comes back with AlignVCenter added.
        QCOMPARE(modell.data(modell.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(modell.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Kunde"));

        modell.lade(*DBase, QStringLiteral("SELECT id, name, vorname FROM besitzer WHERE id < 0"));
        QCOMPARE(modell.rowCount(), 0);
        // The placeholder row, with its texts and id 0, stands in for an empty result once the
        // query is run again.
        modell.setzeLeerZeile({QStringLiteral("keine"), QStringLiteral("0")}, 0);
        modell.ladeNeu();
        QCOMPARE(modell.rowCount(), 1);
        QCOMPARE(modell.text(0, 0), QStringLiteral("keine"));
        QCOMPARE(modell.id(0), 0);
    }

    // Sum rows after the result: texts of their own, no record, gone with
    // the next load; selecting one gives no id.
    void fusszeilen()
    {
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Name"), 100, Qt::AlignLeft, QStringLiteral("name")},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        TListenModell& modell = *liste.modell();
        // The cell rule applies to data rows only. The foot rule gets the index among the foot
        // rows, so foot row 1 is model row 4 after three data rows.
        modell.setzeZellRegel([](const TDBTable&, int, int, int rolle) {
            return rolle == Qt::ForegroundRole ? QVariant(QColor(Qt::red)) : QVariant();
        });
        modell.setzeFussRegel([](int fussZeile, int, int rolle) {
            return rolle == Qt::ForegroundRole && fussZeile == 1 ? QVariant(QColor(Qt::blue)) : QVariant();
        });
        liste.lade(QStringLiteral("SELECT id, name FROM besitzer WHERE id > 0 ORDER BY id LIMIT 3"));
        QCOMPARE(liste.anzahl(), 3);
        // The two foot rows follow the 3 data rows as rows 3 and 4. anzahl counts them and
        // anzahlDatenzeilen does not.
        modell.setzeFusszeilen({{QStringLiteral("----")}, {QStringLiteral("Summe"), QStringLiteral("-1")}});
        QCOMPARE(liste.anzahl(), 5);
        QCOMPARE(modell.anzahlDatenzeilen(), 3);
        QCOMPARE(modell.text(4, 0), QStringLiteral("Summe"));
        // A foot row with fewer texts than columns shows empty text in the rest.
        QCOMPARE(modell.text(3, 1), QString());
        QCOMPARE(modell.id(4), -1);
        QVERIFY(!modell.zeile(4));
        QCOMPARE(modell.data(modell.index(4, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        // Foot row 0 gets nothing from the foot rule, and the red cell rule does not reach it.
        QCOMPARE(modell.data(modell.index(3, 0), Qt::ForegroundRole), QVariant());
        QCOMPARE(modell.data(modell.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // Selecting a foot row yields no id.
        liste.waehleZeile(4);
        QCOMPARE(liste.gewaehlteId(), -1);
        // New sums replace the old ones.
        modell.setzeFusszeilen({{QStringLiteral("Summe 2")}});
        QCOMPARE(liste.anzahl(), 4);
        QCOMPARE(modell.text(3, 0), QStringLiteral("Summe 2"));
        // Running the query again drops the foot rows; leere empties foot rows and data alike.
        liste.ladeNeu();
        QCOMPARE(liste.anzahl(), 3);
        modell.setzeFusszeilen({{QStringLiteral("x")}});
        modell.leere();
        QCOMPARE(liste.anzahl(), 0);
    }

    // The texts of a large list are made for the rows the user sees, not
    // for every row.
    void nurSichtbareZeilenWerdenGelesen()
    {
        DBase.reset();
        const QString pfad = m_ordner.filePath(QStringLiteral("gross.db3"));
        // A larger database replaces the demo copy; the count below shows it has 3000 customers.
        erzeugeDemoDatenbankDatei(pfad, benchUmfang(3000, 3000, 10));
        DBase = std::make_unique<TDBase>(pfad);
        // Counts the calls of the computed text, i.e. how many rows had their text made.
        int gelesen = 0;
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Name"), 200, Qt::AlignLeft, {},
                             [&gelesen](const TDBTable& z) {
                                 ++gelesen;
                                 return z.feldAlsText("name");
                             }},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        liste.resize(400, 300);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.lade(QStringLiteral("SELECT * FROM besitzer ORDER BY name"));
        // Forces a paint now, so the visible rows ask for their texts before the count is checked.
        liste.viewport()->repaint();
        QCOMPARE(liste.anzahl(), 3000);
        // At 300 px height far fewer than 300 of the 3000 rows fit in view. A count above 0 shows
        // drawing happened, and one below 300 shows the hidden rows were never read.
        QVERIFY2(gelesen > 0 && gelesen < 300, qPrintable(QString::number(gelesen)));
    }

    // Read in windows: the same rows, ids, texts and order as read at once;
    // the light columns for every row at once, the full rows a window at a
    // time as they are asked for; the row of an id beyond the first window
    // and the neighbours across a window's border without reading more.
    void stueckweiseGelesen()
    {
        // With -1 bound, "id <> ?" keeps every row; the sort by ort DESC, name gives both models
        // the same order.
        const QString sql = QStringLiteral("SELECT id, name, vorname, ort FROM besitzer WHERE id <> ? "
                                           "ORDER BY ort DESC, name");
        const QList<TListenSpalte> spalten = {
            {QStringLiteral("Name"), 100, Qt::AlignLeft, QStringLiteral("name")},
            {QStringLiteral("Kunde"), 100, Qt::AlignLeft, {},
             [](const TDBTable& z) { return z.feldAlsText("vorname") + QLatin1Char(' ') + z.feldAlsText("ort"); }},
            {QStringLiteral("fehlt"), 10, Qt::AlignLeft, QStringLiteral("gibtsnicht")}};
        TListenModell alle;
        alle.setzeSpalten(spalten);
        alle.lade(*DBase, sql, {-1});
        TListenModell fenster;
        fenster.setzeSpalten(spalten);
        // Windows of 7 rows; "ort" is read for every row at load time as the light column.
        fenster.setzeStueckweise(7, {QStringLiteral("ort")});
        QVERIFY(fenster.istStueckweise());
        fenster.lade(*DBase, sql, {-1});
        const int n = alle.rowCount();
        QVERIFY2(n > 30, qPrintable(QString::number(n)));
        QCOMPARE(fenster.rowCount(), n);
        QCOMPARE(fenster.anzahlDatenzeilen(), n);
        // Loading alone reads no window.
        QCOMPARE(fenster.geleseneFenster(), 0);
        // Ids, the row of an id and the light rows: nothing read yet.
        for (int z = 0; z < n; ++z) {
            QCOMPARE(fenster.id(z), alle.id(z));
            QCOMPARE(fenster.zeileMitId(alle.id(z)), z);
            QVERIFY(fenster.leichteZeile(z));
            QCOMPARE(fenster.leichteZeile(z)->feldAlsText("ort"), alle.zeile(z)->feldAlsText("ort"));
        }
        QCOMPARE(fenster.leichteZeile(n), nullptr);
        // Past the end there is no light row, and a model not read in windows has none at all.
        QCOMPARE(alle.leichteZeile(0), nullptr);
        QCOMPARE(fenster.geleseneFenster(), 0);
        // Row 22 is in the fourth window: that window alone is read.
        QCOMPARE(fenster.text(22, 0), alle.text(22, 0));
        QCOMPARE(fenster.geleseneFenster(), 1);
        QCOMPARE(fenster.zeile(22)->feldAlsInt("id"), alle.id(22));
        QCOMPARE(fenster.text(27, 1), alle.text(27, 1));
        // Rows 27 and 21 share window 3 with row 22, so the count stays at 1.
        QCOMPARE(fenster.text(21, 1), alle.text(21, 1));
        QCOMPARE(fenster.geleseneFenster(), 1);
        for (int z = 0; z < n; ++z)
            for (int s = 0; s < spalten.size(); ++s)
                QCOMPARE(fenster.data(fenster.index(z, s), Qt::DisplayRole), alle.data(alle.index(z, s), Qt::DisplayRole));
        // Reading every row reads every window once: ceil(n / 7), written (n + 6) / 7; 31 rows
        // give 5.
        QCOMPARE(fenster.geleseneFenster(), (n + 6) / 7);
        // A row deleted after the load shows empty, the others stay.
        fenster.lade(*DBase, sql, {-1});
        // The record of row 9 is deleted after the load, so the row list still has it. Reading
        // window 1 (rows 7 to 13) then finds no record for it.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM besitzer WHERE id = %1").arg(alle.id(9)));
        QCOMPARE(fenster.zeile(9), nullptr);
        QCOMPARE(fenster.text(9, 0), QString());
        QCOMPARE(fenster.text(8, 0), alle.text(8, 0));
        QCOMPARE(fenster.text(10, 0), alle.text(10, 0));
        // Reloaded and emptied as usual.
        fenster.ladeNeu();
        // Running the query again drops the deleted row and forgets the windows read so far.
        QCOMPARE(fenster.rowCount(), n - 1);
        QCOMPARE(fenster.geleseneFenster(), 0);
        fenster.leere();
        QCOMPARE(fenster.rowCount(), 0);
        QCOMPARE(fenster.zeile(0), nullptr);
    }

    void neuLadenBehaeltBreitenUndAuswahl()
    {
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Name"), 120, Qt::AlignLeft, QStringLiteral("name")},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                            {QStringLiteral("Ort"), 80, Qt::AlignLeft, QStringLiteral("ort")}});
        liste.resize(500, 300);
        liste.lade(QStringLiteral("SELECT id, name, ort FROM besitzer ORDER BY name"));
        // A load selects the first row.
        QCOMPARE(liste.gewaehlteZeile(), 0);
        QCOMPARE(liste.header()->sectionSize(1), 0);
        liste.header()->resizeSection(0, 222);
        QVERIFY(liste.waehleId(17));
        liste.lade(QStringLiteral("SELECT id, name, ort FROM besitzer ORDER BY name DESC"));
        // A column width set by the user and the selected id both survive a reload with another
        // order.
        QCOMPARE(liste.header()->sectionSize(0), 222);
        QCOMPARE(liste.gewaehlteId(), 17);
        liste.lade(QStringLiteral("SELECT id, name, ort FROM besitzer WHERE id <> 17 ORDER BY name"));
        // When the selected id is gone from the new result, the selection falls back to row 0.
        QCOMPARE(liste.gewaehlteZeile(), 0);
    }

    void htmlZellenWerdenGezeichnet()
    {
        // A wide name for id 1 fills enough of the cell for red pixels to be found.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = 'WWWWWWWW' WHERE id = 1"));
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Name"), 200, Qt::AlignLeft, {},
                             [](const TDBTable& z) {
                                 // Only row 1's text is red HTML, with " <&>" escaped inside it;
                                 // the other rows are escaped plain names. The trailing true marks
                                 // the column as HTML.
                                 return z.feldAlsInt("id") == 1 ? htmlFarbText(z.feldAlsText("name") + QStringLiteral(" <&>"), clRed)
                                                                : z.feldAlsText("name").toHtmlEscaped();
                             },
                             true},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        liste.resize(300, 200);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.lade(QStringLiteral("SELECT id, name FROM besitzer ORDER BY id"));
        // With no selection the highlight cannot change the colours the check looks for.
        liste.selectionModel()->clear();
        const QImage bild = liste.viewport()->grab().toImage();
        QVERIFY(hatRot(bild, liste.visualRect(liste.modell()->index(0, 0))));
        QVERIFY(!hatRot(bild, liste.visualRect(liste.modell()->index(1, 0))));
        // The tooltip drops the tags and decodes the entities, so the red markup reads "WWWWWWWW
        // <&>".
        QCOMPARE(liste.modell()->data(liste.modell()->index(0, 0), Qt::ToolTipRole).toString(),
                 QStringLiteral("WWWWWWWW <&>"));
        // HTML rows keep the list's usual row height.
        QCOMPARE(liste.sizeHintForRow(0), nZeilenHoehe);
    }

    void ankerInZellen()
    {
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Kunde"), 300, Qt::AlignLeft, {},
                             [](const TDBTable& z) {
                                 // Each cell's link target is "kunde;" followed by the row's id.
                                 return QStringLiteral("<a href=\"kunde;%1\">WWWWWWWWWW</a>").arg(z.feldAlsInt("id"));
                             },
                             true},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        liste.resize(400, 200);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.lade(QStringLiteral("SELECT id FROM besitzer ORDER BY id"));
        QStringList ziele;
        connect(&liste, &TListenAnsicht::ankerGeklickt, this, [&](const QString& z) { ziele << z; });
        const QRect zelle = liste.visualRect(liste.modell()->index(1, 0));
        // A click 12 px into the cell hits the link text of row 1 and emits its target, "kunde;2".
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, QPoint(zelle.left() + 12, zelle.center().y()));
        QCOMPARE(ziele, QStringList{"kunde;2"});
        // A click near the right edge is past the text, so no second target is emitted.
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, QPoint(zelle.right() - 5, zelle.center().y()));
        QCOMPARE(ziele.size(), 1);
    }

    void ziehenTraegtDieIds()
    {
        TListenAnsicht liste;
        liste.setzeSpalten({{QStringLiteral("Bezeichnung"), 150, Qt::AlignLeft, QStringLiteral("bezeichnung")},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        // The kind given here labels the dragged ids and must match the kind asked for when
        // reading them back.
        liste.setzeZiehbar(QStringLiteral("leistung"));
        liste.lade(QStringLiteral("SELECT id, bezeichnung FROM leistungen ORDER BY id"));
        TListenModell* m = liste.modell();
        QVERIFY(m->flags(m->index(0, 0)) & Qt::ItemIsDragEnabled);
        // Row 0 is given twice (two columns) and after row 2, yet the ids come out once each,
        // ordered by row as {1, 3}; the text lists the rows in the same order.
        std::unique_ptr<QMimeData> daten(m->mimeData({m->index(2, 0), m->index(0, 1), m->index(0, 0)}));
        QCOMPARE(TListenModell::idsAusMime(daten.get(), QStringLiteral("leistung")), (QList<int>{1, 3}));
        QCOMPARE(daten->text(), QStringLiteral("Beschlag vorne\nBeschlag rundum"));
        // Asking for another kind gives no ids.
        QVERIFY(TListenModell::idsAusMime(daten.get(), QStringLiteral("artikel")).isEmpty());
    }

    // A value straight from the database is text, whatever it holds; a
    // computed text is HTML only where its column says so: a name that
    // begins with a tag, put into a computed text ("(d) " + name in the
    // customer list), stays text. The tooltip shows the text as written,
    // an HTML column's without its tags.
    void nameMitTagNurMitSchalterAlsHtml_data()
    {
        QTest::addColumn<bool>("berechnet");
        QTest::addColumn<bool>("html");
        QTest::newRow("Feldwert") << false << false;
        QTest::newRow("berechneter Text") << true << false;
        QTest::newRow("HTML-Spalte") << true << true;
    }
    void nameMitTagNurMitSchalterAlsHtml()
    {
        QFETCH(bool, berechnet);
        QFETCH(bool, html);
        const QString name = QStringLiteral("<font color=\"#FF0000\">WWWWWWWW</font>");
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = '%1' WHERE id = 1").arg(name));
        // A column reads the field directly; the computed cases add a text function, and only the
        // last sets the HTML switch.
        TListenSpalte nameSpalte{QStringLiteral("Name"), 300, Qt::AlignLeft, QStringLiteral("name")};
        if (berechnet) {
            nameSpalte.text = [](const TDBTable& z) { return z.feldAlsText("name"); };
            nameSpalte.html = html;
        }
        TListenAnsicht liste;
        liste.setzeSpalten({nameSpalte, {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")}});
        liste.resize(400, 200);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        liste.lade(QStringLiteral("SELECT id, name FROM besitzer ORDER BY id"));
        liste.selectionModel()->clear();
        const QModelIndex zelle = liste.modell()->index(0, 0);
        // nHtmlRolle carries the column's switch to the delegate.
        QCOMPARE(zelle.data(nHtmlRolle).toBool(), html);
        // The tooltip is read as HTML: an HTML column's tags are gone, while a text cell's markup
        // survives as literal characters.
        QCOMPARE(QTextDocumentFragment::fromHtml(zelle.data(Qt::ToolTipRole).toString()).toPlainText(),
                 html ? QStringLiteral("WWWWWWWW") : name);
        // Red pixels appear only when the text is drawn as HTML.
        QCOMPARE(hatRot(liste.viewport()->grab().toImage(), liste.visualRect(zelle)), html);
    }

    // Combo entries likewise: HTML only when added as such.
    void htmlComboNurMitRolle()
    {
        THtmlComboBox combo;
        // addItem adds a plain entry, so its markup is neither drawn as HTML nor changed by
        // klartext.
        combo.addItem(QStringLiteral("<font color=\"#FF0000\">WWWWWWWW</font>"), 7);
        combo.resize(300, 30);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QVERIFY(!hatRot(combo.grab().toImage(), combo.rect()));
        QCOMPARE(combo.klartext(), QStringLiteral("<font color=\"#FF0000\">WWWWWWWW</font>"));
    }

    // Closed, the entry shows in its colour; a disabled box (a billed
    // order's customer) shows no colour of its own, but still its text.
    void htmlComboZeigtGeschlossenFarbe_data()
    {
        QTest::addColumn<bool>("aktiv");
        QTest::newRow("aktiv in seiner Farbe") << true;
        QTest::newRow("gesperrt ohne Farbe") << false;
    }
    void htmlComboZeigtGeschlossenFarbe()
    {
        QFETCH(bool, aktiv);
        THtmlComboBox combo, leer;
        // fuegeHtmlEintragHinzu adds the entry as HTML; klartext gives its text without tags.
        fuegeHtmlEintragHinzu(&combo, htmlFarbText(QStringLiteral("WWWWWWWW"), clRed), 7);
        // The empty box, set up alike, shows below that the disabled box still draws its text.
        for (THtmlComboBox* c : {&combo, &leer}) {
            c->setEnabled(aktiv);
            c->resize(200, 30);
            c->show();
            QVERIFY(QTest::qWaitForWindowExposed(c));
        }
        const QImage bild = combo.grab().toImage();
        QCOMPARE(hatRot(bild, combo.rect()), aktiv);
        QVERIFY(bild != leer.grab().toImage());
        QCOMPARE(combo.klartext(), QStringLiteral("WWWWWWWW"));
        QCOMPARE(combo.currentData().toInt(), 7);
    }

    void htmlText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("klar");
        // htmlZuText undoes htmlFarbText: '&', '<', '>' and both kinds of quote come back
        // unchanged.
        QTest::newRow("schlicht") << "Müller" << "Müller";
        QTest::newRow("Farbe") << htmlFarbText(QStringLiteral("A & B <c>"), clRed) << "A & B <c>";
        QTest::newRow("Anführung") << htmlFarbText(QStringLiteral("O'Brien \"Hof\""), clBlack) << "O'Brien \"Hof\"";
    }
    void htmlText()
    {
        QFETCH(QString, text);
        QFETCH(QString, klar);
        QCOMPARE(htmlZuText(text), klar);
    }

    void kopfZeilenUebersetzt()
    {
        // Loads the English translation from the test binaries' folder; TranslateProperties then
        // translates the open widgets again.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        TListenAnsicht liste;
        fuelleAuftragstypen(&liste, 1);
        QTreeWidget baum;
        richteListeEin(&baum, {QStringLiteral("Titel")}, {100});
        // Both titles are read before German is restored, since restoring it translates the
        // headers back.
        const QString titel = liste.modell()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString();
        const QString baumTitel = baum.headerItem()->text(0);
        // German is restored so later tests see the German texts, and the model's header is
        // checked to follow it back to "Titel".
        setzeUebersetzung(QStringLiteral("deutsch"), QString());
        TranslateProperties(qApp);
        QCOMPARE(titel, QStringLiteral("Title"));
        QCOMPARE(baumTitel, QStringLiteral("Title"));
        QCOMPARE(liste.modell()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Titel"));
    }

    void einfacheListenEinrichten()
    {
        QTreeWidget liste;
        liste.resize(400, 200);
        // The second column is given width 0 and stays at 0.
        richteAdvListeEin(&liste, {QStringLiteral("Name"), QStringLiteral("Ort")}, {150, 0});
        QCOMPARE(liste.columnCount(), 2);
        QCOMPARE(liste.headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(liste.header()->sectionSize(1), 0);
        // The first column ends up wider than its scaled 150 px in the 400 px wide list.
        QVERIFY(liste.header()->sectionSize(0) > skaliere(150));
    }

    // A list-and-detail window on the demo database, for a look by eye.
    void fensterBild()
    {
        TListenAnsicht liste;
        liste.setObjectName(QStringLiteral("lstvBesitzer"));
        liste.setzeSpalten({{QStringLiteral("Name"), 160, Qt::AlignLeft, {},
                             [](const TDBTable& z) {
                                 // The name takes the colour of the customer's type, and white is
                                 // drawn as black.
                                 return htmlFarbText(z.feldAlsText("name") + QStringLiteral(", ") + z.feldAlsText("vorname"),
                                                     TFarbe(z.feldAlsText("farbe").toLongLong()) == clWhite ? clBlack : TFarbe(z.feldAlsText("farbe").toLongLong()));
                             },
                             true},
                            {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                            {QStringLiteral("Kunden-Nr."), 70, Qt::AlignRight, QStringLiteral("kundennr")},
                            {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")},
                            {QStringLiteral("Telefon"), 100, Qt::AlignLeft, QStringLiteral("telefon")}});
        liste.resize(600, 300);
        liste.lade(QStringLiteral("SELECT besitzer.*, zpersonentypen.farbe FROM besitzer LEFT JOIN zpersonentypen "
                                  "ON besitzer.nstatus = zpersonentypen.nid ORDER BY name"));
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        // Takes a picture of the list as liste.png, for a look by eye.
        PRUEFE_BILD(&liste, QStringLiteral("liste.png"), {"lstvBesitzer"});
        // The demo database holds 150 customers.
        QCOMPARE(liste.anzahl(), 150);
    }
};

TARNISEL_TEST_MAIN(TestListenModell)
#include "tst_listenmodell.moc"
