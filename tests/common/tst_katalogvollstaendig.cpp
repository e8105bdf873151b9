// Every German text the program passes to _(), and every caption of a list
// column, has an English translation in the catalogue the build ships, so
// no English user meets a German text.
#include "TestMain.h"
#include "TestOrdner.h"
#include "uMoKatalog.h"
#include "uTranslate.h"

#include <QDirIterator>
#include <QRegularExpression>

class TestKatalogVollstaendig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englischHatJedenText()
    {
        TMoKatalog katalog;
        QString fehler;
        QVERIFY2(katalog.oeffne(katalogPfad(testBinOrdner() + QStringLiteral("/"), QStringLiteral("en")), &fehler),
                 qPrintable(fehler));

        // _("…") with a plain literal; adjacent literals and escapes are rare
        // enough that the sources avoid them inside _().
        static const QRegularExpression aufruf(QStringLiteral("\\b_\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
        // A list column's German caption ({QStringLiteral("…"), width, …}),
        // which the list's header translates; a hidden column (width 0) is
        // never read.
        static const QRegularExpression spalte(QStringLiteral("\\{\\s*QStringLiteral\\(\"([^\"\\\\]+)\"\\)\\s*,\\s*[1-9]\\d*\\s*,"));
        QStringList fehlend;
        int gefunden = 0;
        QDirIterator dateien(testQuellOrdner() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (dateien.hasNext()) {
            QFile datei(dateien.next());
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QString inhalt = QString::fromUtf8(datei.readAll());
            for (const auto& treffer : aufruf.globalMatch(inhalt)) {
                QString text = treffer.captured(1);
                text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
                ++gefunden;
                if (!katalog.suche(text.toUtf8()))
                    fehlend << QFileInfo(datei.fileName()).fileName() + QStringLiteral(": ") + text;
            }
            for (const auto& treffer : spalte.globalMatch(inhalt))
                if (!katalog.suche(treffer.captured(1).toUtf8()))
                    fehlend << QFileInfo(datei.fileName()).fileName() + QStringLiteral(": Spalte ") + treffer.captured(1);
        }
        QVERIFY(gefunden > 50);
        fehlend.removeDuplicates();
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QLatin1Char('\n'))));
    }

    // A text a message box, question or input box shows passes through _()
    // (or anzahlText): a literal handed to one of them as it is, wrapped in
    // QStringLiteral or not, would reach an English user in German, and the
    // test above never sees it.
    void meldungenUebersetzt()
    {
        // Shown before any catalogue is read, in German or English by the
        // language's code.
        static const QStringList vorDemKatalog = {QStringLiteral("uStart.cpp: Die Anwendung läuft bereits!"),
                                                  QStringLiteral("uStart.cpp: Application already running!")};
        QStringList deutsch;
        int aufrufe = 0;
        QDirIterator dateien(testQuellOrdner() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (dateien.hasNext()) {
            QFile datei(dateien.next());
            QVERIFY(datei.open(QIODevice::ReadOnly));
            const QString name = QFileInfo(datei.fileName()).fileName();
            for (const QString& text : literaleInMeldungen(QString::fromUtf8(datei.readAll()), aufrufe)) {
                const QString fund = name + QStringLiteral(": ") + text;
                if (istText(text) && !vorDemKatalog.contains(fund))
                    deutsch << fund;
            }
        }
        QVERIFY(aufrufe > 100);
        QVERIFY2(deutsch.isEmpty(), qPrintable(deutsch.join(QLatin1Char('\n'))));
    }

    // The scan itself, on a source that holds every form it must tell apart.
    void meldungenUebersetztErkennt()
    {
        const QString quelle = QStringLiteral(
            "zeigeInfo(QStringLiteral(\"Ungültiges Bildformat!\"));\n"
            "zeigeFehler(_(\"Datei fehlt\") + QStringLiteral(\"\\nkeine Rechte\"));\n"
            "dialoge().eingabe(_(\"Polygon\"), _(\"Name:\"), QStringLiteral(\"Poly_xyz\"), {});\n"
            "frageJaNein(formatiere(_(\"Soll \\\"%s\\\" (gelöscht) werden?\"), {QStringLiteral(\"x\")}));\n"
            "zeigeFehler(anzahlText(n, \"%1 Satz\", \"%1 Sätze\").arg(n));\n"
            "zeigeWarnung(sprache == QLatin1String(\"de\") ? QStringLiteral(\"Vorsicht\") : _(\"x\"));\n");
        int aufrufe = 0;
        QStringList texte;
        for (const QString& t : literaleInMeldungen(quelle, aufrufe))
            if (istText(t))
                texte << t;
        QCOMPARE(aufrufe, 6);
        QCOMPARE(texte, (QStringList{QStringLiteral("Ungültiges Bildformat!"), QStringLiteral("\\nkeine Rechte"),
                                     QStringLiteral("Vorsicht")}));
    }

private:
    // The string literals among the arguments of every call of the dialog
    // service in the source, those inside _(…) and anzahlText(…) left out;
    // counts the calls.
    static QStringList literaleInMeldungen(const QString& quelle, int& aufrufe)
    {
        static const QRegularExpression aufruf(QStringLiteral(
            "\\b(zeigeInfo|zeigeWarnung|zeigeFehler|frageJaNein|frageJaNeinAbbrechen|meldung|frage|eingabe)\\s*\\("));
        static const QRegularExpression uebersetzt(QStringLiteral("\\b(_|anzahlText)\\s*\\("));
        QStringList literale;
        for (const auto& treffer : aufruf.globalMatch(quelle)) {
            ++aufrufe;
            const qsizetype anfang = treffer.capturedEnd();
            const QString argumente = quelle.mid(anfang, klammerEnde(quelle, anfang) - anfang);
            qsizetype i = 0;
            while (i < argumente.size()) {
                const QRegularExpressionMatch ue = uebersetzt.match(argumente, i);
                const qsizetype bis = ue.hasMatch() ? ue.capturedStart() : argumente.size();
                literale << literaleIn(argumente.mid(i, bis - i));
                i = ue.hasMatch() ? klammerEnde(argumente, ue.capturedEnd()) + 1 : bis;
            }
        }
        return literale;
    }

    // Where the bracket opened before `ab` closes; string and character
    // literals are skipped whole.
    static qsizetype klammerEnde(const QString& text, qsizetype ab)
    {
        int tiefe = 1;
        for (qsizetype i = ab; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                for (++i; i < text.size() && text[i] != c; ++i)
                    if (text[i] == QLatin1Char('\\'))
                        ++i;
            } else if (c == QLatin1Char('(')) {
                ++tiefe;
            } else if (c == QLatin1Char(')') && --tiefe == 0) {
                return i;
            }
        }
        return text.size();
    }

    static QStringList literaleIn(const QString& text)
    {
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
        QStringList ergebnis;
        for (const auto& t : literal.globalMatch(text))
            ergebnis << t.captured(1);
        return ergebnis;
    }

    // Words for the user: a word of three letters or more, and not a name
    // (a file or an identifier: "kassenbuch.csv", "Poly_xyz").
    static bool istText(const QString& literal)
    {
        static const QRegularExpression wort(QStringLiteral("\\p{L}{3,}"));
        static const QRegularExpression name(QStringLiteral("^[\\w*-]*[._][\\w.*-]*$"));
        return wort.match(literal).hasMatch() && !name.match(literal).hasMatch();
    }
};

TARNISEL_TEST_MAIN(TestKatalogVollstaendig)
#include "tst_katalogvollstaendig.moc"
