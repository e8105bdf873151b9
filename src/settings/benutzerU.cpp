#include "benutzerU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKennwort.h"
#include "uRechte.h"
#include "uSchema.h"
#include "uTranslate.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kTabelle = QStringLiteral("kennwort");

QString nurHauptkontoMeldung()
{
    return _("Benutzer anlegen, löschen und ihre Rechte ändern darf nur der Benutzer \"%1\".").arg(sHauptkonto);
}

// The row's stored password: the hash, or the clear text of an earlier version.
QString gespeichertesKennwort(TDBase& db, int nid)
{
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE nID=?1"), {nid});
    return t->istEnde() ? QString() : t->feldAlsText(u"Password");
}

// The row's whole rights mask, bits the boxes do not show included.
qint64 gespeicherteRechte(TDBase& db, int nid)
{
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT rechte FROM kennwort WHERE nID=?1"), {nid});
    return t->istEnde() ? 0 : t->feldAlsInt64(u"rechte");
}

void aendere(TDBase& db, int nid, const TDatensatz& zeile)
{
    if (!aendereDatensatz(db, kTabelle, QStringLiteral("nID"), nid, zeile)) throw EFehler(db.letzterFehler());
}

void setzeKennwort(TDBase& db, int nid, const QString& kennwort)
{
    aendere(db, nid, TDatensatz().setze(QStringLiteral("Password"), kennwortHash(kennwort)));
}

TBenutzer benutzerAus(const TDBTable& t)
{
    return {t.feldAlsInt(u"nID"), t.feldAlsText(u"Username"), quint16(t.feldAlsInt(u"rechte"))};
}

}  // namespace

bool brauchtHauptkonto(TDBase& db)
{
    return !db.tabelleVorhanden(kTabelle) || anzahlBenutzer(db) == 0;
}

bool sichereHauptkonto(TDBase& db)
{
    if (!brauchtHauptkonto(db))
        return false;
    const bool tabelleDa = db.tabelleVorhanden(kTabelle);
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    if (!tabelleDa)
        erzeugeTabelle(db, kTabelle);
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Username"), sHauptkonto).setze(QStringLiteral("Password"), kennwortHash(QString()));
    // Tables of earlier versions may lack the rights; the upgrade adds them.
    if (db.spalteVorhanden(kTabelle, QStringLiteral("rechte"))) zeile.setze(QStringLiteral("rechte"), int(nAlleRechte));
    fuegeDatensatzEin(db, kTabelle, QStringLiteral("nID"), zeile);
    transaktion.bestaetige();
    return true;
}

TAnmeldePruefung::TAnmeldePruefung(TDBase& db, const QString& benutzer, const QString& kennwort)
    : m_db(db), m_benutzer(benutzer), m_kennwort(kennwort), m_ohneBenutzer(brauchtHauptkonto(db))
{
    if (m_ohneBenutzer) {
        std::promise<std::optional<QString>> sofort;
        sofort.set_value(benutzer == sHauptkonto && kennwort.isEmpty() ? std::optional(QString()) : std::nullopt);
        m_rechnung = sofort.get_future();
        return;
    }
    QStringList gespeichert;
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE Username=?1 ORDER BY nID"), {benutzer});
    for (; !t->istEnde(); t->naechster()) gespeichert.append(t->feldAlsText(u"Password"));
    // A check begun ahead computes already: waiting for it needs no thread
    // of its own, and creating one may wait for a library being loaded.
    const auto art = istKennwortPruefungBegonnen(kennwort) ? std::launch::deferred : std::launch::async;
    m_rechnung = std::async(art, [gespeichert, kennwort]() -> std::optional<QString> {
        for (const QString& wert : gespeichert)
            if (kennwortPasst(wert, kennwort)) return wert;
        return std::nullopt;
    });
}

TAnmeldePruefung::~TAnmeldePruefung()
{
    if (m_rechnung.valid()) m_rechnung.wait();
}

bool TAnmeldePruefung::angenommen()
{
    if (m_rechnung.valid()) m_treffer = m_rechnung.get();
    return m_treffer.has_value();
}

int TAnmeldePruefung::speichere()
{
    if (!angenommen()) return 0;
    TJournalAus ohneJournal(m_db);
    TTransaktion transaktion(m_db);
    if (m_ohneBenutzer) sichereHauptkonto(m_db);
    // The row is found by the value that matched: a hash is unique by its
    // salt, and the upgrade may have given the row another nid.
    int nid = 0;
    auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT nID, Password FROM kennwort WHERE Username=?1 ORDER BY nID"),
                                {m_benutzer});
    for (; !t->istEnde(); t->naechster()) {
        const QString gespeichert = t->feldAlsText(u"Password");
        if (!m_ohneBenutzer && gespeichert != *m_treffer) continue;
        nid = t->feldAlsInt(u"nID");
        if (!istKennwortHash(gespeichert)) setzeKennwort(m_db, nid, m_kennwort);
        // The next quiet start need not compute the empty password's hash
        // again; a main account just made was never checked.
        if (!m_ohneBenutzer && m_kennwort.isEmpty()) merkeLeeresKennwort(m_db, gespeichert);
        break;
    }
    transaktion.bestaetige();
    return nid;
}

int pruefeAnmeldung(TDBase& db, const QString& benutzer, const QString& kennwort)
{
    return TAnmeldePruefung(db, benutzer, kennwort).speichere();
}

QList<TBenutzer> benutzerListe(TDBase& db, const QString& angemeldet)
{
    const bool alle = angemeldet == sHauptkonto;
    auto t = alle ? db.oeffneAbfrage(QStringLiteral("SELECT nID, Username, rechte FROM kennwort ORDER BY Username COLLATE NOCASE, nID"))
                  : db.oeffneAbfrage(QStringLiteral("SELECT nID, Username, rechte FROM kennwort WHERE Username=?1 "
                                                    "ORDER BY nID"),
                                     {angemeldet});
    QList<TBenutzer> liste;
    for (; !t->istEnde(); t->naechster()) liste.append(benutzerAus(*t));
    return liste;
}

std::optional<TBenutzer> ladeBenutzer(TDBase& db, int nid)
{
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT nID, Username, rechte FROM kennwort WHERE nID=?1"), {nid});
    if (t->istEnde()) return std::nullopt;
    return benutzerAus(*t);
}

int anzahlBenutzer(TDBase& db)
{
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM kennwort"));
    return t->feldAlsInt(u"n");
}

QString pruefeBenutzerName(TDBase& db, const QString& eingabe)
{
    const QString name = eingabe.trimmed();
    if (name.size() < 4) return _("Der Name muß mindestens 4 Zeichen lang sein!");
    if (name.size() > 64) return _("Der Name darf maximal 64 Zeichen lang sein!");
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return _("Der Name darf keine Steuerzeichen enthalten!");
    // Two names the list shows alike, or that differ only in case, would be
    // two users no one can tell apart.
    const auto vergleichbar = [](const QString& n) {
        static const QRegularExpression leer(QStringLiteral("\\s"));
        QString ohneLeer = n;
        ohneLeer.remove(leer);
        return ohneLeer.toCaseFolded();
    };
    const QString neu = vergleichbar(name);
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT Username FROM kennwort")); !t->istEnde(); t->naechster()) {
        const QString vorhanden = t->feldAlsText(u"Username");
        if (vergleichbar(vorhanden) == neu) return _("Den Benutzer \"%1\" gibt es bereits!").arg(vorhanden.trimmed());
    }
    return {};
}

QString pruefeKennwortLaenge(const QString& kennwort)
{
    if (kennwort.isEmpty()) return {};
    // A password of a few characters is guessed in minutes, whatever the hash.
    if (kennwort.size() < 8) return _("Das Kennwort muß mindestens 8 Zeichen lang sein!");
    if (kennwort.size() > 14) return _("Das Kennwort darf maximal 14 Zeichen lang sein!");
    if (!istGueltigesKennwort(kennwort)) return _("Das Kennwort enthält ein ungültiges Zeichen!");
    return {};
}

QString legeBenutzerAn(TDBase& db, const QString& angemeldet, const QString& eingabe, const QString& kennwort,
                       quint16 rechte, int* neueNid)
{
    if (angemeldet != sHauptkonto) return nurHauptkontoMeldung();
    QString meldung = pruefeBenutzerName(db, eingabe);
    if (meldung.isEmpty()) meldung = pruefeKennwortLaenge(kennwort);
    if (!meldung.isEmpty()) return meldung;
    const QString name = eingabe.trimmed();
    const int nid = fuegeDatensatzEin(db, kTabelle, QStringLiteral("nID"),
                                      TDatensatz()
                                          .setze(QStringLiteral("Username"), name)
                                          .setze(QStringLiteral("Password"), kennwortHash(kennwort))
                                          .setze(QStringLiteral("rechte"), int(rechte & nAlleRechte)));
    if (neueNid) *neueNid = nid;
    return {};
}

QString aendereBenutzer(TDBase& db, const QString& angemeldet, int nid, const QString& altesKennwort,
                        const QString& neuesKennwort, quint16 rechte, quint16 gezeigteRechte)
{
    const std::optional<TBenutzer> benutzer = ladeBenutzer(db, nid);
    if (!benutzer) return _("Den Benutzer gibt es nicht mehr.");
    const bool hauptkonto = angemeldet == sHauptkonto;
    const bool eigenerEintrag = benutzer->name == angemeldet;
    if (!eigenerEintrag && !hauptkonto) return nurHauptkontoMeldung();

    bool kennwortSetzen = false;
    if (eigenerEintrag) {
        // Anyone at an unlocked session could otherwise take the account over.
        kennwortSetzen = !altesKennwort.isEmpty() || !neuesKennwort.isEmpty();
        if (kennwortSetzen && !kennwortPasst(gespeichertesKennwort(db, nid), altesKennwort))
            return _("Das alte Kennwort ist nicht richtig!");
    } else {
        kennwortSetzen = !neuesKennwort.isEmpty();
    }
    if (kennwortSetzen) {
        const QString meldung = pruefeKennwortLaenge(neuesKennwort);
        if (!meldung.isEmpty()) return meldung;
    }

    TDatensatz zeile;
    if (kennwortSetzen) zeile.setze(QStringLiteral("Password"), kennwortHash(neuesKennwort));
    if (hauptkonto) {
        // Only the boxes the user ticked or cleared since they were shown
        // change the stored mask: the other rights keep what the row holds
        // now (another computer may have changed them meanwhile), bits
        // beyond the boxes, set by a later version, stay, and rights left as
        // shown are not written at all (a NULL mask stays NULL).
        const qint64 umgeschaltet = (rechte ^ gezeigteRechte) & nAlleRechte;
        if (umgeschaltet != 0) {
            const qint64 gespeichert = gespeicherteRechte(db, nid);
            zeile.setze(QStringLiteral("rechte"), (gespeichert & ~umgeschaltet) | (rechte & umgeschaltet));
        }
    }
    if (!zeile.istLeer()) aendere(db, nid, zeile);
    return {};
}

QString loescheBenutzer(TDBase& db, const QString& angemeldet, int nid)
{
    if (angemeldet != sHauptkonto) return nurHauptkontoMeldung();
    const std::optional<TBenutzer> benutzer = ladeBenutzer(db, nid);
    if (!benutzer) return {};
    if (benutzer->name == sHauptkonto) return _("Der Benutzer \"%1\" kann nicht gelöscht werden!").arg(sHauptkonto);
    db.fuehreSqlAus(QStringLiteral("DELETE FROM kennwort WHERE nID=%1;").arg(nid));
    return {};
}

bool loginAusgeblendet()
{
    return TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("login"), 1) != 1;
}

void speichereLoginAusgeblendet(bool ausblenden)
{
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("login"), ausblenden ? 0 : 1);
    ini.speichere();
}

bool darfLoginAusblenden(TDBase& db, const QString& angemeldet)
{
    return angemeldet == sHauptkonto && anzahlBenutzer(db) == 1;
}
