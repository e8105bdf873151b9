/*
 * Runs an invoice or dunning PDF run with no dialog waiting for an answer. fuehrePdfLaufAus builds
 * the print job from the run settings, looks up the template when none is given, and passes
 * fuehreDruckAus a copy of the output ways whose message hook builds one mail per document. While
 * fuehreDruckAus runs, a TOhneDialoge guard installs a TGesammelteMeldungen collector that records
 * each distinct message into the result's list. The guard puts the previous dialog service back
 * when its scope ends, and only then are the collected messages shown together in one warning.
 */
#include "uPdfLauf.h"

#include "uDialogDienstTausch.h"
#include "uDruckFormulare.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <memory>

namespace {

// Takes every message of the run instead of a box: a question is answered
// No, an input box and a file dialog are cancelled.
class TGesammelteMeldungen : public TDialogDienst {
public:
    // Holds a reference to the caller's list, so the list must outlive the collector; here it is
    // the result's meldungen, which lives for the whole run.
    explicit TGesammelteMeldungen(QStringList& ziel) : m_ziel(ziel) {}

    void meldung(TMeldungsArt, const QString& text, const QString&) override
    {
        // A text that is already collected is not added again, so a warning repeated for every
        // document appears once; the kind and the title are dropped.
        if (!m_ziel.contains(text)) m_ziel << text;
    }
    TAntwort frage(const QString& text, const QString& titel, bool) override
    {
        // The question is kept as a warning so the user still sees it at the end, and answering No
        // lets the run go on without waiting.
        meldung(TMeldungsArt::Warnung, text, titel);
        return TAntwort::Nein;
    }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&, const QString&) override { return {}; }

private:
    QStringList& m_ziel;
};

// Installs the collector for the lifetime of the guard.
class TOhneDialoge {
public:
    // tauscheDialogDienst hands back the service that was installed before; it is kept so the
    // destructor can restore it.
    explicit TOhneDialoge(QStringList& ziel)
        : m_vorher(tauscheDialogDienst(std::make_unique<TGesammelteMeldungen>(ziel)))
    {
    }
    // Because the restore happens in the destructor, the previous service also comes back when
    // fuehreDruckAus leaves by an exception.
    ~TOhneDialoge() { tauscheDialogDienst(std::move(m_vorher)); }
    // Copying is deleted so that exactly one guard restores the previous service.
    TOhneDialoge(const TOhneDialoge&) = delete;
    TOhneDialoge& operator=(const TOhneDialoge&) = delete;

private:
    std::unique_ptr<TDialogDienst> m_vorher;
};

QString mailGruss()
{
    return _("Mit freundlichen Grüßen,") + QLatin1Char('\n') + Mandant.vollerName;
}

TMail rechnungsNachricht(const TBelegAngaben& a)
{
    TMail m;
    // A non-invoice takes its subject from its own title and number: for example, title "Angebot"
    // and number "A-12" give the subject "Angebot A-12", which the text then quotes.
    if (a.rechnung) {
        m.betreff = _("Ihre Rechnung");
        m.text = _("In der Anlage senden wir Ihre Rechnung.");
    } else {
        // An offer or a supplier order is no invoice: it is named as it is.
        m.betreff = a.titel + QLatin1Char(' ') + a.nummer;
        m.text = _("In der Anlage senden wir Ihnen „%1“.").arg(m.betreff);
    }
    m.text += QStringLiteral("\n\n") + mailGruss();
    return m;
}

TMail mahnungsNachricht(const TBelegAngaben& a)
{
    TMail m;
    m.betreff = _("Zahlungserinnerung / Mahnung");
    m.text = _("Sehr geehrte(r)") + QLatin1Char(' ') + a.anrede + QLatin1Char(' ') + a.name + QStringLiteral("\n\n")
             + _("gerne möchten wir Sie an unsere Rechnung erinnern, die bei Ihnen noch offen ist.") + QLatin1Char('\n')
             + _("Bitte beachten Sie unser Erinnerungsschreiben in der Anlage (PDF-Dokument).") + QStringLiteral("\n\n")
             + mailGruss();
    return m;
}

}  // namespace

QString rechnungPdfDatei()
{
    // sDatenPfad is joined directly to the file name, so it must already end in a separator for
    // the file to land inside the data folder.
    return sDatenPfad + _("Rechnung") + QStringLiteral(".pdf");
}

QString mahnungPdfDatei()
{
    return sDatenPfad + _("Mahnung") + QStringLiteral(".pdf");
}

TPdfLaufErgebnis fuehrePdfLaufAus(TDBase& db, const TDruckAnfrage& anfrage, const TPdfLauf& lauf,
                                  const TAusgabeWege& wege)
{
    TPdfLaufErgebnis ergebnis;
    // This one test decides between dunning and invoice for the whole run: the job title, the
    // mode-1 file and the wording of every mail follow it.
    const bool mahnung = istMahnFormular(lauf.formular);
    TDruckAuftragsDaten auftrag;
    auftrag.formular = lauf.formular;
    auftrag.titel = mahnung ? _("Mahnung") : _("Rechnung");
    auftrag.hufprotokollPferd = lauf.hufprotokollPferd;
    auftrag.vorlage = lauf.vorlage;
    // A template given in the run wins. Otherwise vorlagenPfad looks one up for the form and the
    // orders, and any error text stops the run after it is shown, returning an empty result with
    // no messages.
    if (auftrag.vorlage.isEmpty()) {
        QString fehler;
        auftrag.vorlage = vorlagenPfad(db, lauf.formular, false, anfrage.auftraege, &fehler);
        if (!fehler.isEmpty()) {
            zeigeFehler(fehler);
            return ergebnis;
        }
    }
    // Only mode 1 writes to a fixed PDF path; every other mode is e-mail output and sets no
    // pdfDatei.
    auftrag.ausgabe = lauf.modus == TPdfModus::EineDatei ? TAusgabeArt::Pdf : TAusgabeArt::Email;
    if (lauf.modus == TPdfModus::EineDatei) auftrag.pdfDatei = mahnung ? mahnungPdfDatei() : rechnungPdfDatei();

    // The caller's ways are copied so that only the message hook is replaced and every other way
    // stays as given.
    TAusgabeWege eigeneWege = wege;
    QStringList& meldungen = ergebnis.meldungen;
    // Called once per document with its order id and written PDF. It captures meldungen by
    // reference, so a missing address lands in the same list as the dialog messages.
    eigeneWege.nachricht = [&db, mahnung, &meldungen](qint64 auftragId, const QString& pdf) -> std::optional<TMail> {
        const TBelegAngaben a = belegAngaben(db, auftragId);
        TMail m = mahnung ? mahnungsNachricht(a) : rechnungsNachricht(a);
        m.anhaenge << pdf;
        // Without a valid address the mail is still returned, with no recipient, and a message
        // names the document by its title and number.
        if (istEmailAdresse(a.email))
            m.empfaenger = a.email;
        else
            meldungen << _("%1 %2: Der Empfänger hat keine gültige E-Mail-Adresse; bitte tragen Sie sie im "
                           "Mailprogramm ein.")
                             .arg(a.titel, a.nummer);
        return m;
    };
    {
        // The inner scope ends the guard before zeigeWarnung below, so that warning goes to the
        // restored service instead of being collected.
        const TOhneDialoge stumm(meldungen);
        ergebnis.lauf = fuehreDruckAus(db, anfrage, auftrag, eigeneWege);
    }
    // Messages are separated by a blank line and shown once; an empty list shows nothing.
    if (!meldungen.isEmpty()) zeigeWarnung(meldungen.join(QStringLiteral("\n\n")));
    return ergebnis;
}
