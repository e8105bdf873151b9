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
};

TARNISEL_TEST_MAIN(TestKatalogVollstaendig)
#include "tst_katalogvollstaendig.moc"
