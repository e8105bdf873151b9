#pragma once
// A data folder of the test's own, with copies of the shipped databases and
// a main ini, for the tests of the start, the login and the users.
#include "anmeldeBremseU.h"
#include "TestDateien.h"
#include "TestOrdner.h"
#include "loginU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKennwort.h"
#include "uOrdner.h"
#include "uRechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TAnmeldeUmgebung {
public:
    QTemporaryDir daten;

    TAnmeldeUmgebung()
    {
        setzeOrdner(daten.path(), testBinOrdner());
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
        setzeSprachabhaengigeNamen();
        sVersion = QStringLiteral("8.8.0.0");
        nVersionMajor = 8;
        sRechnerID = QStringLiteral("ABCD1234");
        // Failed logins wait not at all unless a test asks for it.
        anmeldeBremse() = TAnmeldeBremse(0, 0);
    }
    ~TAnmeldeUmgebung()
    {
        schliesseDatenbanken();
        nIdBasis = 0;
        bOffsetIni = false;
        bServiceModus = false;
        nRechte = 0;
        upgradeSchritteDerAnmeldung().clear();
    }

    // A copy of a database beside the program (the empty one by default)
    // under the name in the data folder, which is the database folder; the
    // main ini names it as the database to open.
    QString datenbank(const QString& name = QStringLiteral("firma.db3"),
                      const QString& vorlage = QStringLiteral("tarnisel_d.db3")) const
    {
        const QString ziel = daten.filePath(name);
        QFile::remove(ziel);
        if (!QFile::copy(testBinOrdner() + QStringLiteral("/") + vorlage, ziel)) qFatal("cannot copy %s", qPrintable(vorlage));
        QFile(ziel).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), name);
        return ziel;
    }

    // Runs the statements on the database file; "{hash:x}" stands for the
    // hash of the password x.
    static void fuehreAus(const QString& datei, QString skript)
    {
        static const QRegularExpression platzhalter(QStringLiteral("\\{hash:([^}]*)\\}"));
        for (QRegularExpressionMatch t = platzhalter.match(skript); t.hasMatch(); t = platzhalter.match(skript))
            skript.replace(t.capturedStart(), t.capturedLength(), kennwortHash(t.captured(1)));
        if (skript.isEmpty()) return;
        TDBase db(datei);
        db.fuehreSkriptAus(skript);
    }

    void ini(const QString& abschnitt, const QString& schluessel, const QString& wert) const
    {
        TIniDatei datei(sIniDatei);
        datei.schreibeText(abschnitt, schluessel, wert);
        QVERIFY(datei.speichere());
    }
    QString ini(const QString& abschnitt, const QString& schluessel) const
    {
        return TIniDatei(sIniDatei).liesText(abschnitt, schluessel);
    }

    // The start values and the database folder, as the login dialog and the
    // start without it settle them.
    static void bereiteVor()
    {
        ladeStartIni();
        bereiteDatenbankPfadVor();
    }
};

// A database the login cannot open for a reason that is none of the user's
// entries, for as long as the object lives: cut short in half, no database
// at all, held by another running program, or in a folder that cannot be
// written. The main ini names it.
class TUnzugaenglicheDatenbank {
public:
    enum TFall { halbiert, keineDatenbank, gesperrt, ordnerSchreibgeschuetzt, leer };

    TUnzugaenglicheDatenbank(TAnmeldeUmgebung& u, TFall fall)
    {
        if (fall == ordnerSchreibgeschuetzt) {
            QDir(u.daten.path()).mkpath(QStringLiteral("nurlesen"));
            u.ini(QStringLiteral("Allgemein"), QStringLiteral("db_pfad"), QStringLiteral("nurlesen"));
        }
        datei = u.datenbank(fall == ordnerSchreibgeschuetzt ? QStringLiteral("nurlesen/firma.db3") : QStringLiteral("firma.db3"));
        u.ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("firma.db3"));
        switch (fall) {
        case halbiert: {
            QFile f(datei);
            QVERIFY(f.resize(f.size() / 2));
            break;
        }
        case keineDatenbank:
            schreibeDatei(datei, "Rechnungen 2025, bitte nicht löschen");
            break;
        case leer:
            schreibeDatei(datei);
            break;
        case gesperrt:
            m_anderer = std::make_unique<QLockFile>(datei + QStringLiteral(".lock"));
            QVERIFY(m_anderer->tryLock(0));
            break;
        case ordnerSchreibgeschuetzt:
            m_schutz = std::make_unique<TSchreibgeschuetzterOrdner>(QFileInfo(datei).absolutePath());
            break;
        }
    }

    QString datei;
    // Why this machine cannot show the case (empty: it can).
    QString warumNicht() const { return m_schutz ? m_schutz->warumNichtGeschuetzt() : QString(); }

private:
    std::unique_ptr<QLockFile> m_anderer;
    std::unique_ptr<TSchreibgeschuetzterOrdner> m_schutz;
};
