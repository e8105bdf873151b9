// Filling the customer list of a list window through the list model, against
// a bare SELECT of the same rows through the C API, in one run.
//
// Database: a generated benchmark database of 20,000 customers (the same
// generator as tarnisel_dbgen --bench 20000 20000 1000), in a temporary
// folder.
// Ours: a customers window on the list-window base (the twelve columns of the
// customer list, "(d) " before deactivated names), shown offscreen; one fill
// = its fuelleListe (the list query of the columns the list shows, with
// search and sort through the base, the rows into the model, the selection
// kept) and the list painting its visible rows.
// Baseline: prepare the same statement (the same columns), sqlite3_step over
// all rows, the twelve shown columns read as text and made QStrings,
// finalize.
// Each side runs 15 times, alternating; the best time of each is compared.
// Target: ratio <= 3.
#include "uDB.h"
#include "uDemoDaten.h"
#include "uFormMasterDetail.h"
#include "uGlobal.h"
#include "uListenModell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kKunden = 20000;
constexpr int kRunden = 15;  // BENCH_RUNDEN overrides

const QStringList kSpalten = {QStringLiteral("name"),    QStringLiteral("id"),   QStringLiteral("kundennr"),
                              QStringLiteral("vorname"), QStringLiteral("strasse"), QStringLiteral("land"),
                              QStringLiteral("plz"),     QStringLiteral("ort"),  QStringLiteral("telefon"),
                              QStringLiteral("status"),  QStringLiteral("email"), QStringLiteral("zahlungsweise")};

class TfrmKundenliste : public TFormMasterDetail {
public:
    static constexpr const char* sTabWort = "Adressen";
    TfrmKundenliste() : TFormMasterDetail(nullptr, QStringLiteral("frmBesitzer"), sTabWort, QStringLiteral("name"))
    {
        auto* layout = new QVBoxLayout(this);
        editSuche = new QLineEdit(this);
        liste = new TListenAnsicht(this);
        layout->addWidget(editSuche);
        layout->addWidget(liste);
        const QList<int> breiten = {115, 0, 70, 100, 120, 50, 60, 100, 80, 0, 80, 0};
        const QStringList titel = {"Name", "ID",  "Kunden-Nr.", "Vorname", "Straße", "Land",
                                   "PLZ",  "Ort", "Telefon",    "Status",  "Email",  "TAG"};
        QList<TListenSpalte> spalten;
        for (int i = 0; i < kSpalten.size(); ++i)
            spalten.append({titel[i], breiten[i], Qt::AlignLeft, kSpalten[i]});
        spalten[0].text = [](const TDBTable& z) {
            return (z.feldAlsInt("deaktiv") == 1 ? QStringLiteral("(d) ") : QString()) + z.feldAlsText("name");
        };
        liste->setzeSpalten(spalten);
        setzeHauptliste(liste);
        setzeSuchfeld(editSuche);
        resize(1000, 700);
    }

    QString listenSql(QVariantList& werte) const
    {
        QString sql = QStringLiteral("SELECT %1, deaktiv FROM besitzer WHERE (papierkorb = 0) AND (besitzer.id <> 0)")
                          .arg(kSpalten.join(QStringLiteral(", ")));
        haengeAn(sql, werte, suchBedingung());
        return sql + QStringLiteral(" AND (deaktiv IS NOT 1)") + sortierKlausel();
    }

    void fuelleListe() override
    {
        QVariantList werte;
        const QString sql = listenSql(werte);
        liste->lade(sql, werte);
        zeigeAnzahl(liste->anzahl());
    }

    QLineEdit* editSuche;
    TListenAnsicht* liste;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir dir;
    sIniDatei = dir.filePath(QStringLiteral("tarnisel.ini"));
    const QString pfad = dir.filePath(QStringLiteral("bench.db3"));
    erzeugeDemoDatenbankDatei(pfad, benchUmfang(kKunden, kKunden, 1000));
    DBase = std::make_unique<TDBase>(pfad);

    TfrmKundenliste fenster;
    fenster.show();
    QApplication::processEvents();
    QVariantList werte;
    const QByteArray sqlUtf8 = fenster.listenSql(werte).toUtf8();

    qint64 summe = 0;
    double besteUnsere = 1e300, besteBasis = 1e300;
    const int runden =
        qEnvironmentVariableIntValue("BENCH_RUNDEN") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNDEN") : kRunden;
    for (int runde = 0; runde < runden; ++runde) {
        QElapsedTimer uhr;
        uhr.start();
        fenster.fuelleListe();
        fenster.liste->viewport()->repaint();
        besteUnsere = qMin(besteUnsere, uhr.nsecsElapsed() / 1e6);
        summe += fenster.liste->anzahl();

        uhr.restart();
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(DBase->handle(), sqlUtf8.constData(), int(sqlUtf8.size()), &st, nullptr);
            std::vector<int> spalten;
            for (const QString& name : kSpalten)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    if (name.compare(QString::fromUtf8(sqlite3_column_name(st, c)), Qt::CaseInsensitive) == 0) {
                        spalten.push_back(c);
                        break;
                    }
            int zeilen = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (const int c : spalten) {
                    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    summe += QString::fromUtf8(p, sqlite3_column_bytes(st, c)).size();
                }
                ++zeilen;
            }
            summe += zeilen;
            sqlite3_finalize(st);
        }
        besteBasis = qMin(besteBasis, uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_list_fill (%d customers, list window with %d columns; checksum %lld)\n", kKunden,
                int(kSpalten.size()), static_cast<long long>(summe));
    std::printf("list_fill: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", besteUnsere, besteBasis,
                besteUnsere / besteBasis);
    DBase.reset();
    return 0;
}
