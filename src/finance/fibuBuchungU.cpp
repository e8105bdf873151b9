#include "fibuBuchungU.h"

#include "auftragSummenU.h"
#include "fibuTexteU.h"
#include "kasseU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QHash>
#include <vector>

namespace {

const QString kPersonSpalten = QStringLiteral(
    "b.id AS kd_id, b.name AS kd_name, b.vorname AS kd_vorname, b.debitornr AS debitornr, b.land AS land");

QString markenBedingung(const QString& tabelle, bool erneut)
{
    if (erneut) return {};
    return QStringLiteral(" AND ((%1.nfibu IS NULL) OR (%1.nfibu = 0))").arg(tabelle);
}

QString datumsSpalte(const TFibuOptions& optionen)
{
    return optionen.istVersteuerung == 1 ? QStringLiteral("auftrag.bezahltam") : QStringLiteral("auftrag.abgerechnetam");
}

// The order columns summenRahmen reads, the posting rules' columns and the customer.
QString auftragsSpalten()
{
    return QStringLiteral(
               "SELECT auftrag.id AS auf_id, auftrag.id AS id, auftrag.mwst AS mwst, auftrag.auftragstyp AS auftragstyp, "
               "auftrag.skonto AS skonto, auftrag.davonbezahlt AS davonbezahlt, auftrag.waehrung AS waehrung, "
               "auftrag.auftragsnr AS auftragsnr, auftrag.rechnungsnr AS rechnungsnr, auftrag.abgerechnetam AS abgerechnetam, "
               "auftrag.bezahltam AS bezahltam, auftrag.termin AS termin, auftrag.buchungstext AS buchungstext, "
               "auftrag.nkonto AS nkonto, auftrag.nkonto2 AS nkonto2, auftrag.skontoprozent AS skontoprozent, "
               "auftrag.bezahlt AS bezahlt, auftrag.bezahltwie AS bezahltwie, auftrag.nfibu AS nfibu, "
               "auftrag.besitzerindex AS besitzerindex, ") +
           kPersonSpalten +
           QStringLiteral(" FROM auftrag LEFT JOIN besitzer b ON b.id = auftrag.besitzerindex "
                          "WHERE (auftrag.papierkorb = 0) AND ((auftrag.abgerechnet = -1) OR (auftrag.abgerechnet = 1)) "
                          "AND (auftrag.auftragstyp IS NOT -99) AND (auftrag.storniert IS NOT 1)");
}

// Payments are chosen by their own date, whatever the basis, and only
// for invoices handed over before (erneut: also those whose payment was).
QString baueZahlungsAbfrage(bool erneut)
{
    return auftragsSpalten() +
           (erneut ? QStringLiteral(" AND (auftrag.nfibu IN (1, 2))") : QStringLiteral(" AND (auftrag.nfibu = 1)")) +
           QStringLiteral(" AND (auftrag.bezahlt = -1) AND (auftrag.bezahltam >= ?1) AND (auftrag.bezahltam < ?2 + 1)"
                          " ORDER BY auftrag.bezahltam, auftrag.id");
}

// The lines of the orders in one query, by order; the ids bound as one
// JSON array, however many orders the period holds.
void postenAus(TDBase& db, const QList<qint64>& ids, QHash<qint64, std::vector<TPosten>>& jeAuftrag)
{
    if (ids.isEmpty()) return;
    QByteArray liste = "[";
    for (const qint64 id : ids) {
        liste += QByteArray::number(id);
        liste += ',';
    }
    liste.back() = ']';
    jeAuftrag.reserve(ids.size());
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT auftragindex, anzahl, preis, mwst, dauer FROM verbindauftrag "
                       "WHERE auftragindex IN (SELECT value FROM json_each(?1)) ORDER BY auftragindex, id"),
        {QString::fromLatin1(liste)});
    for (; !t->istEnde(); t->naechster())
        jeAuftrag[t->feldAlsInt64("auftragindex")].push_back(
            {t->feldAlsFloat("anzahl"), t->feldAlsFloat("preis"), t->feldAlsFloat("mwst"), t->feldAlsFloat("dauer")});
}

// The fields every order posting shares.
TFiBuBuchung auftragsBuchung(const TDBTable& t, const TFiBuEinstellungen& e)
{
    TFiBuBuchung b;
    b.satzId = t.feldAlsInt64("auf_id");
    b.markeVorher = t.feldAlsInt("nfibu");
    b.vorgangsNr = t.feldAlsText("auftragsnr");
    b.termin = t.feldAlsFloat("termin");
    b.belegNrRoh = t.feldAlsText("rechnungsnr");
    b.belegNr = belegfeld(b.belegNrRoh, e.ohneBuchstaben);
    b.belegNr12 = b.belegNr.left(12);
    b.personFehlt = t.istNull("kd_id");
    b.personNr = t.feldAlsInt64("debitornr");
    b.konto = QString::number(b.personNr);
    b.land = t.feldAlsText("land");
    b.bezahltwie = t.feldAlsInt("bezahltwie");
    b.bezahlt = t.feldAlsInt("bezahlt") == -1;
    b.name = b.personFehlt ? _("nicht gefunden!") : t.feldAlsText("kd_name");
    b.text = buchungstext(t.feldAlsText("buchungstext"), t.feldAlsText("kd_name"), t.feldAlsText("kd_vorname"));
    if (b.personFehlt) b.fehler = _("Kunde nicht gefunden");
    return b;
}

void sammleRechnungen(TDBase& db, const TFibuOptions& optionen, bool erneut, const TFiBuEinstellungen& e,
                      QList<TFiBuBuchung>& buchungen)
{
    const QVariantList zeitraum{e.von, e.bis};
    const auto rechnungen = db.oeffneAbfrage(baueRechnungsAbfrage(optionen, erneut), zeitraum);
    const auto zahlungen = e.zahlungen ? db.oeffneAbfrage(baueZahlungsAbfrage(erneut), zeitraum) : nullptr;

    QList<qint64> ids;
    for (; !rechnungen->istEnde(); rechnungen->naechster()) ids << rechnungen->feldAlsInt64("auf_id");
    if (zahlungen)
        for (; !zahlungen->istEnde(); zahlungen->naechster()) ids << zahlungen->feldAlsInt64("auf_id");
    QHash<qint64, std::vector<TPosten>> posten;
    postenAus(db, ids, posten);
    buchungen.reserve(buchungen.size() + 2 * ids.size());

    for (rechnungen->ersterSatz(); !rechnungen->istEnde(); rechnungen->naechster()) {
        const TDBTable& t = *rechnungen;
        const TAuftragsSummen summen = berechneSummen(posten.value(t.feldAlsInt64("auf_id")), summenRahmen(t));
        const qint64 nkonto = t.feldAlsInt64("nkonto");
        const double datum = optionen.istVersteuerung == 1 ? t.feldAlsFloat("bezahltam") : t.feldAlsFloat("abgerechnetam");
        const double skontoProzent = t.feldAlsFloat("skontoprozent");
        const TFiBuBuchung vorlage = auftragsBuchung(t, e);
        for (const TMwStAnteil& anteil : summen.mwst) {
            TFiBuBuchung b = vorlage;
            b.art = baRechnung;
            b.satz = anteil.satz;
            b.betrag = anteil.brutto();
            b.nettoBetrag = anteil.netto;
            b.anzahlSaetze = int(summen.mwst.size());
            b.datum = datum;
            b.kontoGespeichert = t.istNull("nkonto") ? QString() : QString::number(nkonto);
            b.gegenkonto = gegenkonto(nkonto, b.satz, e);
            if (skontoProzent > 0 && e.abrechnungstyp == 0) b.skonto = prozentVon(b.betrag, skontoProzent);
            if (b.fehler.isEmpty() && b.gegenkonto.isEmpty())
                b.fehler = _("kein Gegenkonto für den MwSt-Satz %1 %").arg(fibuSatz(anteil.satz));
            buchungen << std::move(b);
        }
    }
    if (!zahlungen) return;
    for (zahlungen->ersterSatz(); !zahlungen->istEnde(); zahlungen->naechster()) {
        const TDBTable& t = *zahlungen;
        const TAuftragsSummen summen = berechneSummen(posten.value(t.feldAlsInt64("auf_id")), summenRahmen(t));
        TFiBuBuchung b = auftragsBuchung(t, e);
        b.art = baZahlung;
        b.haben = true;
        b.satz = summen.mwst.empty() ? 0 : summen.mwst.front().satz;
        b.betrag = summen.bezahlt != 0 ? summen.bezahlt : summen.brutto;
        b.nettoBetrag = summen.netto;
        b.anzahlSaetze = int(summen.mwst.size());
        b.datum = t.feldAlsFloat("bezahltam");
        const qint64 nkonto2 = t.feldAlsInt64("nkonto2");
        b.kontoGespeichert = t.istNull("nkonto2") ? QString() : QString::number(nkonto2);
        b.gegenkonto = QString::number(nkonto2 > 0 ? nkonto2 : e.konten.buchen);
        buchungen << b;
    }
}

void sammleKasse(TDBase& db, bool erneut, const TFiBuEinstellungen& e, QList<TFiBuBuchung>& buchungen)
{
    for (auto t = db.oeffneAbfrage(baueKassenAbfrage(erneut), {e.von, e.bis}); !t->istEnde(); t->naechster()) {
        const int richtung = t->feldAlsInt("neinaus");
        if (richtung != 0 && richtung != 1) continue;
        TFiBuBuchung b;
        b.art = richtung == 0 ? baKasseEin : baKasseAus;
        b.haben = richtung == 1;
        b.satzId = t->feldAlsInt64("auf_id");
        b.markeVorher = t->feldAlsInt("nfibu");
        b.satz = t->feldAlsFloat("mwst");
        b.nettoBetrag = inCent(t->feldAlsFloat("betrag"));
        b.betrag = e.abrechnungstyp == 0 ? bruttoVonNetto(b.nettoBetrag, b.satz) : b.nettoBetrag;
        b.termin = t->feldAlsFloat("termin");
        b.datum = b.termin;
        b.belegNrRoh = t->feldAlsText("buchungsnr");
        b.belegNr = belegfeld(b.belegNrRoh, e.ohneBuchstaben);
        b.belegNr12 = b.belegNr.left(12);
        b.bezahltwie = t->feldAlsInt("bezahltwie");
        b.bezahlt = true;
        const qint64 nkonto = t->feldAlsInt64("nkonto");
        b.kontoGespeichert = t->istNull("nkonto") ? QString() : QString::number(nkonto);
        if (b.art == baKasseEin) {
            b.personFehlt = t->istNull("kd_id");
            b.personNr = t->feldAlsInt64("debitornr");
            b.konto = QString::number(b.personNr);
            b.gegenkonto = gegenkonto(nkonto, b.satz, e);
            b.name = t->feldAlsText("kd_name");
            b.text = buchungstext(t->feldAlsText("buchungstext"), t->feldAlsText("kd_name"), t->feldAlsText("kd_vorname"));
            if (b.personFehlt) b.fehler = _("kein Debitor");
            else if (b.gegenkonto.isEmpty()) b.fehler = _("kein Gegenkonto für den MwSt-Satz %1 %").arg(fibuSatz(b.satz));
        } else {
            b.personFehlt = t->istNull("lf_id");
            b.personNr = t->feldAlsInt64("kreditornr");
            b.konto = b.kontoGespeichert;
            b.gegenkonto = QString::number(b.personNr);
            b.name = t->feldAlsText("lf_name");
            b.text = buchungstext(t->feldAlsText("buchungstext"), t->feldAlsText("lf_name"), t->feldAlsText("lf_zusatz"));
            if (b.personFehlt) b.fehler = _("kein Kreditor");
        }
        if (b.personFehlt) b.name = _("nicht gefunden!");
        buchungen << b;
    }
}

}  // namespace

TFiBuEinstellungen fiBuEinstellungen(TDBase& db, double von, double bis)
{
    TFiBuEinstellungen e;
    e.system = sFiBuSystem;
    e.rechnungen = RechInFiBu == 1;
    e.kasse = KasseInFiBu == 1;
    e.ohneBuchstaben = RechNrAlpha == 1;
    e.abrechnungstyp = nabrechnungstyp;
    e.mwst = MwSt;
    e.mwst2 = MwSt2;
    e.von = von;
    e.bis = bis;
    e.konten = ladeStandardkonten(db);
    e.zahlungen = OPOSInFiBu == 1;
    if (db.spalteVorhanden(QStringLiteral("kontenrahmen"), QStringLiteral("nZahlungseingaenge"))) {
        const auto t = db.oeffneAbfrage(
            QStringLiteral("SELECT nZahlungseingaenge FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1"));
        if (!t->istEnde()) e.zahlungen = t->feldAlsInt("nZahlungseingaenge") == 1;
    }
    return e;
}

QString baueRechnungsAbfrage(const TFibuOptions& optionen, bool erneut)
{
    const QString spalte = datumsSpalte(optionen);
    return auftragsSpalten() + markenBedingung(QStringLiteral("auftrag"), erneut) +
           QStringLiteral(" AND (%1 >= ?1) AND (%1 < ?2 + 1) ORDER BY %1, auftrag.id").arg(spalte);
}

QString baueKassenAbfrage(bool erneut)
{
    return QStringLiteral(
               "SELECT kasse.id AS auf_id, kasse.id AS id, kasse.neinaus AS neinaus, kasse.buchungsnr AS buchungsnr, "
               "kasse.buchungstext AS buchungstext, kasse.termin AS termin, kasse.mwst AS mwst, kasse.betrag AS betrag, "
               "kasse.nkonto AS nkonto, kasse.bezahltwie AS bezahltwie, kasse.nfibu AS nfibu, "
               "kasse.besitzerindex AS besitzerindex, kasse.lieferantindex AS lieferantindex, "
               "b.id AS kd_id, b.name AS kd_name, b.vorname AS kd_vorname, b.debitornr AS debitornr, "
               "l.id AS lf_id, l.name AS lf_name, l.zusatz AS lf_zusatz, l.kreditornr AS kreditornr "
               "FROM kasse LEFT JOIN besitzer b ON b.id = kasse.besitzerindex "
               "LEFT JOIN lieferant l ON l.id = kasse.lieferantindex WHERE (kasse.papierkorb = 0)") +
           markenBedingung(QStringLiteral("kasse"), erneut) +
           QStringLiteral(" AND (kasse.termin >= ?1) AND (kasse.termin < ?2 + 1) ORDER BY kasse.termin, kasse.id");
}

QList<TFiBuBuchung> sammleBuchungen(TDBase& db, const TFibuOptions& optionen, bool erneut,
                                    const TFiBuEinstellungen& einstellungen)
{
    QList<TFiBuBuchung> buchungen;
    if (einstellungen.rechnungen) sammleRechnungen(db, optionen, erneut, einstellungen, buchungen);
    if (einstellungen.kasse) sammleKasse(db, erneut, einstellungen, buchungen);
    return buchungen;
}

QString gegenkonto(qint64 nkonto, double satz, const TFiBuEinstellungen& e)
{
    if (nkonto != -1) return QString::number(nkonto);
    if (satz == 0) return QStringLiteral("0");
    if (satz == e.mwst) return QString::number(e.konten.erloese);
    if (satz == e.mwst2) return QString::number(e.konten.erloese2);
    return {};
}

QString belegfeld(const QString& nummer, bool ohneBuchstaben)
{
    return bereinigeBelegfeld(ohneBuchstaben ? entferneBuchstaben(nummer) : nummer);
}

QString buchungstext(const QString& eigenerText, const QString& name, const QString& zusatz)
{
    QString text = eigenerText;
    if (text.isEmpty()) {
        text = name;
        if (!zusatz.isEmpty()) text += QStringLiteral(", ") + zusatz;
    }
    return text.left(30);
}

QString standardkontenMaengel(const TStandardkonten& konten, bool kasseInFiBu)
{
    QString r;
    if (konten.erloese == 0)
        r += _("Das Standardkonto ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto ungleich 0 fest.") + QStringLiteral("*\n\n");
    if (konten.buchen == 0)
        r += _("Das Standardkonto für verbuchte Rechnungssätze ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto für verb. R.sätze ungleich 0 fest.") + QStringLiteral("*\n\n");
    if (konten.kasse == 0 && kasseInFiBu)
        r += _("Das Standardkonto-Kasse ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto-Kasse ungleich 0 fest.") + QStringLiteral("*\n\n");
    return r;
}

TKontenAnbindung bindeStandardkontenAn(TDBase& db, const TStandardkonten& konten)
{
    const QString offen = QStringLiteral(" AND ((nfibu IS NULL) OR (nfibu = 0))");
    const QString ohneKonto = QStringLiteral("((nkonto IS NULL) OR (nkonto = 0))");
    TKontenAnbindung r;
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=%1 WHERE %2%3 AND (abgerechnet = -1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.erloese), ohneKonto, offen));
    r.rechnungen = db.anzahlGeaendert();
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=%1 WHERE %2%3 AND (abgerechnet = 1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.kasse), ohneKonto, offen));
    r.rechnungen += db.anzahlGeaendert();
    // Only a missing payment account is filled; a set one is never overwritten.
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto2=%1 WHERE ((nkonto2 IS NULL) OR (nkonto2 = 0))%2"
                                   " AND ((abgerechnet = -1) OR (abgerechnet = 1)) AND (bezahlt = -1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.buchen), QStringLiteral(" AND ((nfibu IS NULL) OR (nfibu <= 1))")));
    r.verbucht = db.anzahlGeaendert();
    db.fuehreSqlAus(QStringLiteral("UPDATE kasse SET nkonto=%1 WHERE %2%3 AND (papierkorb = 0)")
                        .arg(QString::number(konten.kasse), ohneKonto, offen));
    r.kasse = db.anzahlGeaendert();
    transaktion.bestaetige();
    return r;
}
