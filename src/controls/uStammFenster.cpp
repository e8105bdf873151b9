#include "uStammFenster.h"

#include "uBefehlsLeiste.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uListenModell.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uTranslate.h"

#include <QSignalBlocker>


TStammFenster::TStammFenster(QWidget* parent, const QString& formName, const char* tabWort, int hilfeThema,
                             const QString& standardSortFeld)
    : TFormMasterDetail(parent, formName, tabWort, standardSortFeld), m_hilfeThema(hilfeThema)
{
    mnuBefehle = new TBefehlsLeiste(this);
    connect(mnuBefehle, &TBefehlsLeiste::geklickt, this, &TStammFenster::befehlGeklickt);
}

void TStammFenster::baueMenue()
{
    const bool liste = nAnsicht == 1;
    const auto e = [](int id, const QString& text, const char* bild, bool aktiv = true) {
        TBefehlsLeiste::TEintrag eintrag;
        eintrag.id = id;
        eintrag.text = text;
        eintrag.bild = QLatin1String(bild);
        eintrag.aktiv = aktiv;
        return eintrag;
    };
    QList<TBefehlsLeiste::TEintrag> eintraege = {
        e(mDetail, liste ? _("Detail") : _("Gesamt"), ""),
        e(mSpeichern, _("Speichern"), liste ? "MAINICON" : "AKT_SPEICHERN"),
        e(mNeu, _("NEU"), "AKT_NEU"),
        e(mLoeschen, _("Löschen"), "AKT_PAPIERKORB"),
        e(mZurueck, {}, "AKT_LINKS"),
        e(mVor, {}, "AKT_RECHTS"),
        e(mDrucken, _("Drucken"), "AKT_DRUCKER"),
    };
    if (hilfeInSprache()) eintraege << e(mHilfe, _("Hilfe"), "AKT_HILFE");
    mnuBefehle->setzeEintraege(0, eintraege);
    mnuBefehle->setzeHinweis(0, mZurueck, _("vorheriger Datensatz"));
    mnuBefehle->setzeHinweis(0, mVor, _("nächster Datensatz"));
    baueZweiteEbene();
    if (!liste && bGeaendert)
        geaendertMarkiert();
}

void TStammFenster::ansichtGewechselt()
{
    baueMenue();
}

void TStammFenster::geaendertMarkiert()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, kFarbeGeaendert);
}

void TStammFenster::auswahlUebernommen(int id)
{
    merkeAktuell(id);
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
}

void TStammFenster::aenderungenVerworfen()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
}

void TStammFenster::befehlGeklickt(int ebene, int id)
{
    // The commands act on the record the detail shows, with its changes,
    // whatever the list's selection became meanwhile; in the list on the row
    // picked there.
    if (nAnsicht == 1)
        auswahlUebernommen(hauptliste()->gewaehlteId());
    if (ebene == 1) {
        zweiteEbeneGeklickt(id);
        return;
    }
    switch (id) {
    case mDetail:
        if (nAnsicht == 1)
            zeigeDetailAnsicht(true);
        else if (darfDatensatzVerlassen())
            zeigeListenAnsicht();
        break;
    case mSpeichern:
        speichereDatensatz();
        break;
    case mNeu:
        neuerDatensatz();
        break;
    case mLoeschen:
        loescheDatensatz();
        break;
    case mZurueck:
        btnBackClick();
        break;
    case mVor:
        btnNextClick();
        break;
    case mDrucken:
        drucke();
        break;
    case mHilfe:
        zeigeHilfethema(m_hilfeThema);
        break;
    default:
        break;
    }
}

void TStammFenster::drucke()
{
    // A window whose lists cannot be printed yet says so.
    fuehreBefehlAus(QStringLiteral("drucken"));
}

void TStammFenster::listeGefuellt(int aktuell)
{
    if (nAnsicht == 1) {
        auswahlUebernommen(hauptliste()->gewaehlteId());
        return;
    }
    if (aktuell > 0)
        hauptliste()->waehleId(aktuell);
}

void TStammFenster::btnBackClick()
{
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    const int id = vorherigerEintrag(hauptliste());
    auswahlUebernommen(id);
    if (id != -1 && nAnsicht == 0)
        zeigeDetailAnsicht(true);
}

void TStammFenster::btnNextClick()
{
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    const int id = naechsterEintrag(hauptliste());
    auswahlUebernommen(id);
    if (id != -1 && nAnsicht == 0)
        zeigeDetailAnsicht(true);
}

void TStammFenster::leereSuche()
{
    sBuchstabenFilter.clear();
    if (QLineEdit* suche = suchfeld()) {
        const QSignalBlocker sperre(suche);
        suche->clear();
    }
}

bool TStammFenster::zeigeDatensatz(int id)
{
    if (!darfDatensatzVerlassen())
        return false;
    // A search text that hides the record gives way to it.
    if (hauptliste()->modell()->zeileMitId(id) < 0 && !sBuchstabenFilter.isEmpty()) {
        leereSuche();
        fuelleListe();
    }
    if (hauptliste()->anzahl() == 0)
        return false;
    if (!hauptliste()->waehleId(id)) {
        zeigeWarnung(_("Datensatz nicht gefunden!"));
        return false;
    }
    auswahlUebernommen(id);
    zeigeDetailAnsicht(true);
    return true;
}

bool TStammFenster::speichereMitMeldung(const std::function<QString()>& speichern)
{
    QString fehler;
    try {
        fehler = speichern();
    } catch (const EFehler& ausnahme) {
        zeigeFehler(ausnahme.meldung());
        return false;
    }
    if (!fehler.isEmpty()) {
        zeigeInfo(fehler);
        return false;
    }
    return true;
}

void TStammFenster::schliesseDanach()
{
    // The window's work is done: its record was saved or chosen.
    bGeaendert = 0;
    QMetaObject::invokeMethod(this, &TStammFenster::schliesseFenster, Qt::QueuedConnection);
}

void TStammFenster::waehleFuerBesitzer(int besitzerId, const QString& meldung, const QString& keine, const QString& titel)
{
    if (hauptliste()->anzahl() == 0) {
        zeigeInfo(keine);
        schliesseDanach();
        return;
    }
    m_waehlenFuerBesitzer = besitzerId;
    if (nAnsicht == 0)
        zeigeListenAnsicht();
    mnuBefehle->zeigeMeldung(meldung);
    setWindowTitle(titel);
    hauptliste()->setFocus();
}
