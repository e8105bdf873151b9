// The replay of a journal from elsewhere: the one entry uebernehmeJournal
// (uJournalMarken.h) runs the read, decide and apply steps of
// uJournalUebernahme.h and shows the result.
#include "uJournalUebernahme.h"

#include "uAnzahlText.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uTranslate.h"

#include <QDir>

// Builds the summary from the applied count, then adds sentences for lines held already and own
// journals skipped. It then adds one note for the unsigned or the unnumbered case (unsigned wins),
// one for the mark that stays, and the failed lines.
QString journalErgebnisText(const TJournalAbgleich& e)
{
    QString text = anzahlText(e.anzahl, "Fertig! %d Änderung aus Journal übernommen.",
                              "Fertig! %d Änderungen aus Journal übernommen.");
    // anzahlText only picks the singular or plural wording; the count itself is put in here. For
    // example, 3 gives "Fertig! 3 Änderungen aus Journal übernommen."
    text.replace(QLatin1String("%d"), QString::number(e.anzahl));
    if (e.schonVorhanden > 0)
        text += QLatin1Char(' ') + anzahlText(e.schonVorhanden, "%1 Zeile war hier schon vorhanden und wurde übersprungen.",
                                              "%1 Zeilen waren hier schon vorhanden und wurden übersprungen.")
                                       .arg(e.schonVorhanden);
    if (e.eigene > 0)
        text += QLatin1Char(' ') + (e.eigene == 1 ? _("1 Journal stammt von diesem Rechner selbst und wurde übersprungen: "
                                                     "seine Änderungen sind hier schon vorhanden.")
                                                   : _("%1 Journale stammen von diesem Rechner selbst und wurden "
                                                       "übersprungen: ihre Änderungen sind hier schon vorhanden.")
                                                         .arg(e.eigene));
    if (e.unsigniert)
        text += QStringLiteral("\n\n") + _("Das Journal trägt keine Signatur: es wurde ohne Abgleich der "
                                             "Zeilennummern übernommen, nur in die Geschäftsdaten, und wird kein "
                                             "zweites Mal angenommen.");
    else if (e.ohneNummern)
        text += QStringLiteral("\n\n") + _("Das Journal trägt keine Zeilennummern: wird es noch einmal übernommen, "
                                             "werden seine Änderungen doppelt angewendet.");
    if (e.markeBleibt)
        text += QStringLiteral("\n\n") + _("Keine Zeile des Journals konnte übernommen werden; es gilt darum nicht "
                                             "als übernommen und kann nach der Korrektur noch einmal übernommen "
                                             "werden.");
    // When the failed lines of several journals went to several files, the plural sentence is used
    // whatever the count, because the lines are spread over those files.
    if (e.fehler > 0) {
        QStringList dateien;
        for (const QString& datei : e.fehlerDateien) dateien << QDir::toNativeSeparators(datei);
        // Several journals with failed lines: each keeps its own file.
        QString zusatz = dateien.size() > 1
                             ? _("%d Zeilen konnten nicht übernommen werden; sie stehen in den Dateien %s:")
                             : anzahlText(e.fehler, "%d Zeile konnte nicht übernommen werden; sie steht in der Datei %s:",
                                          "%d Zeilen konnten nicht übernommen werden; sie stehen in der Datei %s:");
        zusatz.replace(QLatin1String("%d"), QString::number(e.fehler));
        zusatz.replace(QLatin1String("%s"), dateien.join(QStringLiteral(", ")));
        text += QStringLiteral("\n\n") + zusatz;
        // At most ten failed lines are listed; with 14 texts, ten are shown and then a line with
        // an ellipsis.
        const int zeigen = qMin<int>(10, int(e.fehlerTexte.size()));
        for (int i = 0; i < zeigen; ++i) text += QLatin1Char('\n') + e.fehlerTexte[i];
        if (e.fehlerTexte.size() > zeigen) text += QStringLiteral("\n…");
    }
    return text;
}


int uebernehmeJournal(TDBase& db, const QString& datei, const TJournalOptionen& o, TJournalAbgleich* ergebnis)
{
    TJournalAbgleich e;
    // Every exit goes through gib, so the caller receives e (refusal reason, counts, flags) even
    // when nothing is applied or shown.
    auto gib = [&](int anzahl) {
        if (ergebnis) *ergebnis = e;
        return anzahl;
    };
    // The company key is read only when a signature is required; otherwise the empty key leaves
    // the signature as Fehlt or Falsch.
    const TGelesenesJournal journal = leseJournalDatei(datei, o.signatur ? firmenSchluessel(db) : QByteArray(), o.name);
    if (journal.leer) {
        if (!o.still) zeigeInfo(_("Keine Änderungen vorhanden."));
        return gib(0);
    }
    e.altesFormat = journal.altesFormat;

    const TJournalPlan plan = entscheideJournal(db, datei, journal, o, e);
    // Refused journals and this computer's own journal return 0 without a message; a refusal
    // reaches the caller only through ergebnis.
    switch (plan.ausgang) {
    case TJournalPlan::TAusgang::Abgelehnt:  // not shown: the caller says it
    case TJournalPlan::TAusgang::Fertig:     // one's own journal: nothing to say
        return gib(0);
    case TJournalPlan::TAusgang::Anwenden:
        wendeJournalAn(db, datei, journal, plan, e);
        // wendeJournalAn can still refuse the whole journal while applying it, for a line that
        // reads a secret or writes the users in another form. Then nothing has changed and nothing
        // is shown.
        if (e.abgelehnt) return gib(0);
        break;
    case TJournalPlan::TAusgang::NichtsNeues:
        break;
    }

    const int anzahlZeilen = int(journal.zeilen.size());
    // With marks, the count is the lines from plan.start on less the failed ones; without marks,
    // it is all lines less one and less the failed ones. For example, 12 lines, start 3 and 2
    // failures give 7, or 9 without marks; qMax keeps the count from going below 0.
    e.anzahl = o.marken ? qMax(0, anzahlZeilen - plan.start - e.fehler) : qMax(0, anzahlZeilen - 1 - e.fehler);
    if (!o.still) {
        // Failed lines or a journal without numbers are shown as a warning instead of an
        // information.
        if (e.fehler > 0 || e.ohneNummern)
            zeigeWarnung(journalErgebnisText(e));
        else
            zeigeInfo(journalErgebnisText(e));
    }
    return gib(e.anzahl);
}
