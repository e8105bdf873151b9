#include "leistgruppeU.h"

#include "auftragU.h"
#include "auftragsartU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The members with their items at the level, in member order; members whose
// item no longer exists are left out.
std::unique_ptr<TDBTable> gliederAbfrage(TDBase& db, qint64 gruppeId, int stufe)
{
    const QString auswahl = QStringLiteral(
        "SELECT vl.id AS gid, vl.typ AS gtyp, vl.[index] AS gindex, vl.anzahl AS ganzahl, vl.position AS gpos, i.bezeichnung, i.nr, "
        "i.position AS ipos, i.mwst, i.%1 AS preis, i.%2 AS preiseuro, %3 AS dauer "
        "FROM verbindleistgruppe vl JOIN %4 i ON i.id = vl.[index] WHERE vl.leistgruppeindex = ?1 AND vl.typ = %5");
    const QString sql =
        auswahl.arg(preisSpalte(TKatalog::Leistung, stufe, false), preisSpalte(TKatalog::Leistung, stufe, true),
                    QStringLiteral("i.arbeitsdauer"), QStringLiteral("leistungen"), QStringLiteral("0")) +
        QStringLiteral(" UNION ALL ") +
        auswahl.arg(preisSpalte(TKatalog::Artikel, stufe, false), preisSpalte(TKatalog::Artikel, stufe, true),
                    QStringLiteral("0"), QStringLiteral("artikel"), QStringLiteral("1")) +
        QStringLiteral(" ORDER BY %1gtyp, gid").arg(LAReihenfolge == 1 ? QStringLiteral("gpos, ") : QString());
    return db.oeffneAbfrage(sql, {gruppeId});
}

// Rates compare after rounding away the noise of REAL columns.
bool gleicherSatz(double a, double b)
{
    return qRound64(a * 10000.0) == qRound64(b * 10000.0);
}

// The bound of every number of a frozen text.
constexpr double kHoechsteGliedZahl = 1e9;

double feldZahl(const QString& feld)
{
    if (feld.trimmed().isEmpty())
        return -1;
    QString punkt = feld.trimmed();
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = punkt.toDouble(&ok);
    return ok && std::isfinite(wert) && std::abs(wert) <= kHoechsteGliedZahl ? wert : -1;
}

// Whole numbers: the bound keeps them inside int.
int feldGanz(const QString& feld)
{
    return int(std::trunc(feldZahl(feld)));
}

QString vierStellen(double wert)
{
    return QString::number(wert, 'f', 4);
}

QString anzahlText(double anzahl)
{
    return anzahl == double(qint64(anzahl)) ? QString::number(qint64(anzahl)) : QString::number(anzahl, 'g', 15);
}

}  // namespace

TGruppenPreis berechneGruppenPreis(TDBase& db, qint64 gruppeId, int stufe)
{
    TGruppenPreis summe;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster()) {
        const double anzahl = t->feldAlsFloat("ganzahl");
        summe.preis += anzahl * t->feldAlsFloat("preis");
        summe.preisEuro += anzahl * t->feldAlsFloat("preiseuro");
        summe.arbeitsdauer += qRound(anzahl * t->feldAlsFloat("dauer"));
        summe.mwst = t->feldAlsFloat("mwst");
    }
    summe.preis = rundeBetrag(summe.preis, 4);
    summe.preisEuro = rundeBetrag(summe.preisEuro, 4);
    return summe;
}

std::vector<TGruppenPreis> berechneGruppenPreiseJeSatz(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust)
{
    std::vector<TGruppenPreis> teile;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster()) {
        const double satz = kundenMwSt(t->feldAlsFloat("mwst"), ust);
        auto it = std::find_if(teile.begin(), teile.end(), [&](const TGruppenPreis& p) { return gleicherSatz(p.mwst, satz); });
        if (it == teile.end()) {
            teile.push_back({});
            it = teile.end() - 1;
            it->mwst = satz;
        }
        const double anzahl = t->feldAlsFloat("ganzahl");
        it->preis += anzahl * t->feldAlsFloat("preis");
        it->preisEuro += anzahl * t->feldAlsFloat("preiseuro");
        it->arbeitsdauer += qRound(anzahl * t->feldAlsFloat("dauer"));
    }
    for (TGruppenPreis& p : teile) {
        p.preis = rundeBetrag(p.preis, 4);
        p.preisEuro = rundeBetrag(p.preisEuro, 4);
    }
    return teile;
}

bool istGruppeLieferbar(TDBase& db, qint64 gruppeId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT vl.anzahl, IFNULL(a.lagerbestand, 0) - a.mindestmenge AS diff FROM verbindleistgruppe vl, "
                       "artikel a WHERE vl.leistgruppeindex = ?1 AND vl.typ = 1 AND a.id = vl.[index] "
                       "AND a.mindestmenge > 0"),
        {gruppeId});
    for (; !t->istEnde(); t->naechster())
        if (t->feldAlsFloat("diff") < t->feldAlsFloat("anzahl"))
            return false;
    return true;
}

QString schreibeEingefroreneGruppe(const std::vector<TGruppenGlied>& glieder)
{
    QString text;
    for (const TGruppenGlied& g : glieder) {
        QString name = g.text;
        name.replace(QLatin1Char(';'), QLatin1Char(','));
        QString nr = g.nr;
        nr.replace(QLatin1Char(';'), QLatin1Char(','));
        text += QStringLiteral("#!%1%2=").arg(g.nummer).arg(g.artikel ? QLatin1Char('a') : QLatin1Char('l'));
        text += QStringList{name, QString::number(g.typ), anzahlText(g.anzahl), QString::number(g.position), nr,
                            vierStellen(g.preis), vierStellen(g.preisEuro), vierStellen(g.mwst)}
                    .join(QLatin1Char(';')) +
                QLatin1Char(';');
    }
    return text;
}

std::vector<TGruppenGlied> leseEingefroreneGruppe(const QString& text)
{
    static const QRegularExpression marke(QStringLiteral("#!(\\d+)([al])="));
    std::vector<TGruppenGlied> glieder;
    auto treffer = marke.globalMatch(text);
    QRegularExpressionMatch aktuell;
    const auto fuegeHinzu = [&](const QRegularExpressionMatch& m, qsizetype ende) {
        TGruppenGlied g;
        g.nummer = m.captured(1).toInt();  // 0 for digits beyond int
        g.artikel = m.captured(2) == QLatin1String("a");
        const QStringList felder = text.mid(m.capturedEnd(), ende - m.capturedEnd()).split(QLatin1Char(';'));
        const auto feld = [&](int i) { return i < felder.size() ? felder[i] : QString(); };
        g.text = feld(0);
        g.typ = feldGanz(feld(1));
        g.anzahl = feldZahl(feld(2));
        g.position = feldGanz(feld(3));
        g.nr = feld(4);
        g.preis = feldZahl(feld(5));
        g.preisEuro = feldZahl(feld(6));
        g.mwst = feldZahl(feld(7));
        glieder.push_back(g);
    };
    while (treffer.hasNext()) {
        const QRegularExpressionMatch naechste = treffer.next();
        if (aktuell.hasMatch())
            fuegeHinzu(aktuell, naechste.capturedStart());
        aktuell = naechste;
    }
    if (aktuell.hasMatch())
        fuegeHinzu(aktuell, text.size());
    return glieder;
}

std::vector<TGruppenGlied> holeGruppenGlieder(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust)
{
    std::vector<TGruppenGlied> glieder;
    for (auto t = gliederAbfrage(db, gruppeId, stufe); !t->istEnde(); t->naechster()) {
        TGruppenGlied g;
        g.nummer = int(glieder.size()) + 1;
        g.typ = t->feldAlsInt("gtyp");
        g.artikel = g.typ == 1;
        g.index = t->feldAlsInt64("gindex");
        g.text = t->feldAlsText("bezeichnung");
        g.anzahl = t->feldAlsFloat("ganzahl");
        g.position = t->feldAlsInt("ipos");
        g.nr = t->feldAlsText("nr");
        g.preis = t->feldAlsFloat("preis");
        g.preisEuro = t->feldAlsFloat("preiseuro");
        g.mwst = kundenMwSt(t->feldAlsFloat("mwst"), ust);
        glieder.push_back(g);
    }
    return glieder;
}

std::vector<TGruppenGlied> gliederDerZeile(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust,
                                           double zeilenSatz)
{
    std::vector<TGruppenGlied> glieder = holeGruppenGlieder(db, gruppeId, stufe, ust);
    const bool gemischt = std::any_of(glieder.begin(), glieder.end(), [&](const TGruppenGlied& g) {
        return !gleicherSatz(g.mwst, glieder.front().mwst);
    });
    if (gemischt) {
        std::erase_if(glieder, [&](const TGruppenGlied& g) { return !gleicherSatz(g.mwst, zeilenSatz); });
        for (size_t i = 0; i < glieder.size(); ++i)
            glieder[i].nummer = int(i) + 1;
    }
    return glieder;
}

void friereGruppenEin(TDBase& db, qint64 auftragId, qint64 zeilenId)
{
    const auto auftrag = db.oeffneAbfrage(
        QStringLiteral("SELECT npreisstufe, besitzerindex, auftragstyp FROM auftrag WHERE id = ?1"), {auftragId});
    if (auftrag->istEnde())
        return;
    const int stufe = gueltigePreisstufe(auftrag->feldAlsInt("npreisstufe"));
    // A supplier order's besitzerindex names a supplier, who has no overrides.
    const TKundenUst ust = istLieferantenBestellung(db, auftrag->feldAlsInt("auftragstyp"))
                               ? TKundenUst{}
                               : holeKundenUst(db, auftrag->feldAlsInt64("besitzerindex"));
    const auto zeilen = zeilenId == -1
        ? db.oeffneAbfrage(QStringLiteral("SELECT id, [index], mwst FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 0"),
                           {auftragId})
        : db.oeffneAbfrage(QStringLiteral("SELECT id, [index], mwst FROM verbindauftrag WHERE auftragindex = ?1 AND id = ?2 "
                                          "AND typ = 0"),
                           {auftragId, zeilenId});
    for (; !zeilen->istEnde(); zeilen->naechster()) {
        const auto glieder =
            gliederDerZeile(db, zeilen->feldAlsInt64("index"), stufe, ust, zeilen->feldAlsFloat("mwst"));
        aendereZeile(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), zeilen->feldAlsInt64("id"),
                     TDatensatz().setze(QStringLiteral("freezeLAGrp"), schreibeEingefroreneGruppe(glieder)));
    }
}
