// Every German text the program passes to _(), and every caption of a list
// column, has an English translation in the catalogue the build ships, so
// no English user meets a German text.
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestQuellen.h"
#include "uMoKatalog.h"
#include "uTranslate.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <optional>

class TestKatalogVollstaendig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englischHatJedenText()
    {
        TMoKatalog katalog;
        QString fehler;
        QVERIFY2(katalog.oeffne(katalogPfad(testBinOrdner() + QStringLiteral("/"), QStringLiteral("en")), &fehler),
                 qPrintable(fehler));

        // _("…") with a literal, or adjacent literals the compiler joins.
        static const QRegularExpression aufruf(QStringLiteral("\\b_\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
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
                const QString text = *literalText(treffer.captured(1));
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

    // A text of a table that the code hands to _() at run time (_(zeile),
    // _(a.text), _(kTitel[i])) has its English too. The check above reads
    // only the literal inside _(): the planner's legend, three lines of such
    // a table, reached English screens in German. The table is the one the
    // call names, or the range of the loop that names the call's variable;
    // a field is taken by its place in the table's struct.
    void tabellenTexteHabenEnglisch()
    {
        TMoKatalog katalog;
        QString fehler;
        QVERIFY2(katalog.oeffne(katalogPfad(testBinOrdner() + QStringLiteral("/"), QStringLiteral("en")), &fehler),
                 qPrintable(fehler));
        const QList<TQuelle> quellen = programmQuellen();
        QStringList texteAllerQuellen;
        for (const TQuelle& q : quellen) texteAllerQuellen << q.text;
        QStringList fehlend;
        int gefunden = 0;
        for (const TQuelle& datei : quellen)
            for (const QString& text : tabellenTexte(datei.text, texteAllerQuellen)) {
                if (!istText(text)) continue;
                ++gefunden;
                if (!katalog.suche(text.toUtf8())) fehlend << datei.name + QStringLiteral(": ") + text;
            }
        QVERIFY(gefunden > 100);
        fehlend.removeDuplicates();
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QLatin1Char('\n'))));
    }

    // The tables' scan, on a source that holds each form it must follow.
    void tabellenTexteErkennt()
    {
        const QString quelle = ohneKommentare(QStringLiteral(
            "struct TAktion {\n"
            "    const char* name;  // the button\n"
            "    const char* text;\n"
            "    void (*aus)();\n"
            "    bool an() const { return true; }\n"
            "    int breite = 3, hoehe{4};\n"
            "};\n"
            "const TAktion kAktionen[] = {{\"btnA\", \"Neuer Kunde\", nullptr}, {\"btnB\", \"Neues \" \"Pferd\", f}};\n"
            "static const char* const zeilen[] = {\"Erste \"\n    \"Zeile\", QStringLiteral(\"Zweite\")};\n"
            "const char* kArten[3] = {\"Kunde\", \"Stall\", \"Pferd\"};\n"
            "void f() {\n"
            "    for (const TAktion& a : kAktionen) knopf(a.name, _(a.text));\n"
            "    for (const char* zeile : zeilen) liste << _(zeile);\n"
            "    titel(_(kArten[typ]), _(text), _(\"wörtlich\"));\n"
            "}\n"));
        QCOMPARE(tabellenTexte(quelle, {quelle}),
                 (QStringList{QStringLiteral("Neuer Kunde"), QStringLiteral("Neues Pferd"), QStringLiteral("Erste Zeile"),
                              QStringLiteral("Zweite"), QStringLiteral("Kunde"), QStringLiteral("Stall"),
                              QStringLiteral("Pferd")}));
    }

    // A text a message box, question or input box shows passes through _()
    // (or anzahlText): a literal handed to one of them as it is, wrapped in
    // QStringLiteral or not, would reach an English user in German, and the
    // test above never sees it.
    void meldungenUebersetzt()
    {
        // Shown before any catalogue is read, in German or English by the
        // language's code.
        static const QStringList vorDemKatalog = {
            QStringLiteral("uStart.cpp: Die Anwendung läuft bereits!"),
            QStringLiteral("uStart.cpp: Application already running!"),
            QStringLiteral("uStart.cpp: Der Datenordner %1 kann nicht angelegt werden. Das Programm wird beendet."),
            QStringLiteral("uStart.cpp: The data folder %1 cannot be created. The program ends."),
            QStringLiteral("uStart.cpp: Im Datenordner %1 kann das Programm seine Sperrdatei tarnisel.lock nicht "
                           "anlegen. Es wird beendet."),
            QStringLiteral("uStart.cpp: The program cannot create its lock file tarnisel.lock in the data folder "
                           "%1. It ends.")};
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

    // The names of a struct's data members in their order.
    static QStringList felder(const QString& typ, const QStringList& quellen)
    {
        const QRegularExpression kopf(QStringLiteral("\\b(?:struct|class)\\s+%1\\s*(?::[^{;]*)?\\{").arg(typ));
        static const QRegularExpression zugriff(QStringLiteral("^(?:public|private|protected)\\s*:\\s*"));
        static const QRegularExpression zeiger(QStringLiteral("\\(\\s*\\*\\s*(\\w+)\\s*\\)"));
        static const QRegularExpression letzterName(QStringLiteral("(\\w+)\\s*(?:\\[[^\\]]*\\])?\\s*$"));
        static const QRegularExpression keinFeld(QStringLiteral("^(?:static|using|enum|friend|typedef|template)\\b"));
        for (const QString& quelle : quellen) {
            const QRegularExpressionMatch treffer = kopf.match(quelle);
            if (!treffer.hasMatch()) continue;
            const qsizetype auf = treffer.capturedEnd() - 1;
            const qsizetype zu = klammerEnde(quelle, auf + 1, QLatin1Char('{'), QLatin1Char('}'));
            QStringList namen;
            for (QString erklaerung : teileOben(quelle.mid(auf + 1, zu - auf - 1), QLatin1Char(';'))) {
                erklaerung.remove(zugriff);
                if (erklaerung.contains(keinFeld)) continue;
                if (const QRegularExpressionMatch z = zeiger.match(erklaerung); z.hasMatch()) {
                    namen << z.captured(1);
                    continue;
                }
                if (erklaerung.contains(QLatin1Char('('))) continue;  // a member function
                for (QString name : teileOben(erklaerung)) {
                    name = name.section(QLatin1Char('='), 0, 0).section(QLatin1Char('{'), 0, 0);
                    if (const QRegularExpressionMatch n = letzterName.match(name); n.hasMatch()) namen << n.captured(1);
                }
            }
            return namen;
        }
        return {};
    }

    // The texts of the tables whose entries the source hands to _().
    static QStringList tabellenTexte(const QString& quelle, const QStringList& quellen)
    {
        static const QRegularExpression aufruf(
            QStringLiteral("\\b_\\(\\s*([A-Za-z_]\\w*)\\s*(\\[[^\\]]*\\])?\\s*(?:\\.\\s*(\\w+))?\\s*\\)"));
        QStringList texte;
        for (const auto& treffer : aufruf.globalMatch(quelle)) {
            QString tabelle = treffer.captured(1);
            if (treffer.captured(2).isEmpty()) {
                const QRegularExpression schleife(
                    QStringLiteral("\\bfor\\s*\\([^;:()]*\\b%1\\s*:\\s*(\\w+)\\s*\\)").arg(tabelle));
                const QRegularExpressionMatch bereich = schleife.match(quelle);
                if (!bereich.hasMatch()) continue;  // a text the code builds or is given
                tabelle = bereich.captured(1);
            }
            const QRegularExpression anlage(QStringLiteral("\\b%1\\s*(?:\\[[^\\]]*\\]\\s*)*=\\s*\\{").arg(tabelle));
            QStringList suchorte{quelle};
            suchorte += quellen;
            for (const QString& ort : suchorte) {
                const QRegularExpressionMatch definition = anlage.match(ort);
                if (!definition.hasMatch()) continue;
                const QStringList eintraege = eintraegeAb(ort, definition.capturedEnd() - 1);
                const QString feld = treffer.captured(3);
                if (feld.isEmpty()) {
                    for (const QString& eintrag : eintraege)
                        if (const std::optional<QString> text = literalText(eintrag)) texte << *text;
                    break;
                }
                // The struct: the type named before the table in its
                // declaration, looked for beside the table first (a name
                // private to a file may be another file's too).
                const qsizetype vorher = ort.lastIndexOf(QRegularExpression(QStringLiteral("[;{}]")), definition.capturedStart());
                QStringList typen = ort.mid(vorher + 1, definition.capturedStart() - vorher - 1)
                                        .split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
                const QStringList typOrte = QStringList{ort, quelle} + quellen;
                qsizetype stelle = -1;
                while (stelle < 0 && !typen.isEmpty()) stelle = felder(typen.takeLast(), typOrte).indexOf(feld);
                if (stelle < 0) break;
                for (const QString& eintrag : eintraege) {
                    if (!eintrag.startsWith(QLatin1Char('{'))) continue;
                    const QStringList werte = eintraegeAb(eintrag, 0);
                    if (stelle < werte.size())
                        if (const std::optional<QString> text = literalText(werte[stelle])) texte << *text;
                }
                break;
            }
        }
        return texte;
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
