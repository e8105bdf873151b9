#include "uDatenMelder.h"

#include "uDB.h"

#include <QCoreApplication>
#include <QThread>

TDatenMelder& datenMelder()
{
    static TDatenMelder melder;
    return melder;
}

void merkeGeschriebeneTabelle(const char* tabelle)
{
    // Windows live on the main thread; other threads (the start's password
    // check, benchmarks) write only their own connections.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) datenMelder().merke(tabelle);
}

void TDatenMelder::merke(const char* tabelle)
{
    // The program's own bookkeeping tables (_journalstand, _tbloffsets) and
    // the engine's are nobody's records.
    if (tabelle[0] == '_' || qstrncmp(tabelle, "sqlite_", 7) == 0) return;
    ++m_stand;
    // Every row written comes here: a table already noted is told by its
    // name as the engine gives it, without making a text of it.
    if (m_genannt.contains(QByteArray::fromRawData(tabelle, qstrlen(tabelle)))) return;
    // The first table since the last report plans the next one.
    const bool geplant = !m_genannt.isEmpty();
    m_genannt.insert(QByteArray(tabelle));
    if (!geplant) QMetaObject::invokeMethod(this, &TDatenMelder::meldeJetzt, Qt::QueuedConnection);
}

void TDatenMelder::meldeJetzt()
{
    QSet<QString> tabellen;
    for (const QByteArray& name : std::exchange(m_genannt, {}))
        tabellen.insert(QString::fromUtf8(name).toLower());
    // A session closed meanwhile has nothing to show.
    if (tabellen.isEmpty() || !DBase || DBase->istGeschlossen()) return;
    Q_EMIT geaendert(tabellen);
}

void folgeDaten(QObject* empfaenger, const QStringList& tabellen, std::function<void()> aktualisiere)
{
    QSet<QString> namen;
    for (const QString& t : tabellen) namen.insert(t.toLower());
    QObject::connect(&datenMelder(), &TDatenMelder::geaendert, empfaenger,
                     [namen, aktualisiere = std::move(aktualisiere)](const QSet<QString>& geaendert) {
                         if (namen.intersects(geaendert)) aktualisiere();
                     });
}
