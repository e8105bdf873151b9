/*
 * Edits the profile of a customer or a horse: the service groups, services and articles kept for
 * it in the database. ladeProfil must run before exec, since it sets m_inhaber, which every
 * addition and the final write use. Entries come from the three catalogue tabs, through the action
 * richteKatalogQuelleEin sets up or a drop on the profile list's viewport, and both paths end in
 * fuegeHinzu, which writes to the database and reloads the list. Deleting removes one row after
 * the database delete. On closing, done writes the owner's profile mark and reports whether a
 * profile remains.
 */
#include "ufrmProfil.h"

#include "besitzerU.h"
#include "leistgruppeU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uIcons.h"
#include "uKatalogTeile.h"
#include "uKontext.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Icon names by entry type: 0 group, 1 service, 2 article, matching kBilder[qBound(0, typ, 2)]
// below.
const char* const kBilder[] = {"LSTGRUPPE", "LEISTUNG", "ARTIKEL", "ARTIKEL_MM"};

// The kind of one entry: "Artikel" in the singular (the words without an
// entry in that context read as usual).
QString artText(int typ)
{
    static const char* const worte[] = {"Leistungsgruppe", "Leistung", "Artikel"};
    // typ is clamped to 0..2, so an unknown type reads as "Artikel".
    return QStringLiteral("< ") + _("Einzahl", worte[qBound(0, typ, 2)]) + QStringLiteral(" >");
}

}  // namespace

TfrmProfil::TfrmProfil(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmProfil"));
    QList<QIcon> bilder;
    for (const char* name : kBilder)
        bilder << QIcon(ladeIcon(QString::fromLatin1(name)));
    auto* erklaerung = new QLabel(_("Sie können ein Profil für Pferde / Kunden eingeben. Im Profil stehen die "
                                    "standardmäßig zu erledigenden Leistungen / benötigten Artikel."),
                                  this);
    erklaerung->setWordWrap(true);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* links = new QWidget(splitter);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(_("Leistungsgruppen / Leistungen / Artikel des Profils"), links));
    lstvProfil = benannt(new QTreeWidget(links), "lstvProfil");
    lstvProfil->setRootIsDecorated(false);
    lstvProfil->setHeaderLabels({_("Bezeichnung"), _("ID"), _("Nr."), _("Anz."), _("Typ"), _("Index")});
    // Width 0 hides ID, Nr. and Index; loescheEintrag still reads the id from column 1.
    const int breiten[] = {180, 0, 0, 40, 120, 0};
    for (int s = 0; s < 6; ++s) {
        lstvProfil->setColumnWidth(s, skaliere(breiten[s]));
        lstvProfil->setColumnHidden(s, breiten[s] == 0);
    }
    // Drops land on the viewport, so it must accept them too; its event filter hands them to
    // fuegeHinzu.
    lstvProfil->setAcceptDrops(true);
    lstvProfil->viewport()->setAcceptDrops(true);
    lstvProfil->viewport()->installEventFilter(this);
    btnLoeschen = benannt(new QPushButton(_("&Löschen"), links), "btnLoeschen");
    btnLoeschen->setAutoDefault(false);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmProfil::loescheEintrag);
    ll->addWidget(lstvProfil, 1);
    ll->addWidget(btnLoeschen, 0, Qt::AlignLeft);
    auto* rechts = new QWidget(splitter);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(_("Alle Leistungsgruppen / Leistungen / Artikel"), rechts));
    pcKatalog = benannt(new QTabWidget(rechts), "pcKatalog");
    lstvLeistGruppe = benannt(new TListenAnsicht(pcKatalog), "lstvLeistGruppe");
    lstvLeist = benannt(new TListenAnsicht(pcKatalog), "lstvLeist");
    lstvArtikel = benannt(new TListenAnsicht(pcKatalog), "lstvArtikel");
    fuelleLeistgruppenListe(lstvLeistGruppe, 0, [](int gruppe) { return istGruppeLieferbar(*DBase, gruppe); });
    fuelleLeistungen(lstvLeist, 1);
    fuelleArtikelListe(lstvArtikel, 2, 3);
    for (int typ = 0; typ < 3; ++typ) {
        TListenAnsicht* liste = katalog(typ);
        // typ is captured by value, so each tab's action adds from its own catalogue.
        richteKatalogQuelleEin(liste, typ, bilder, [this, typ] { fuegeEintragHinzu(typ); });
        if (typ > 0)
            liste->modell()->setzeZellRegel([liste](const TDBTable& z, int, int, int rolle) -> QVariant {
                if (rolle != Qt::ForegroundRole || liste->modell()->anzahlDatenzeilen() == 0)
                    return {};
                const QColor c = katalogFarbe(holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")));
                return c.isValid() ? QVariant(c) : QVariant();
            });
    }
    pcKatalog->addTab(lstvLeistGruppe, _("Leistungsgruppen"));
    pcKatalog->addTab(lstvLeist, _("Leistungen"));
    pcKatalog->addTab(lstvArtikel, _("Artikel"));
    // The article tab is shown first.
    pcKatalog->setCurrentWidget(lstvArtikel);
    rl->addWidget(pcKatalog, 1);
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    btnSchliessen = benannt(new QPushButton(_("Schließen"), this), "btnSchliessen");
    btnSchliessen->setAutoDefault(false);
    // Closing rejects, but done still writes the profile mark whatever the result.
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addWidget(splitter, 1);
    layout->addWidget(btnSchliessen, 0, Qt::AlignRight);
    resize(skaliere(760), skaliere(480));
    installiereTastenVorschau(this);
}

TListenAnsicht* TfrmProfil::katalog(int typ) const
{
    // Any typ other than 0 or 1 gives the article list.
    return typ == 0 ? lstvLeistGruppe : typ == 1 ? lstvLeist : lstvArtikel;
}

void TfrmProfil::ladeProfil(const TProfilInhaber& inhaber, const QString& name)
{
    m_inhaber = inhaber;
    setWindowTitle(formatiere(_("Profil für < %s >"), {name}));
    fuelleProfilListe();
}

void TfrmProfil::fuelleProfilListe()
{
    lstvProfil->clear();
    for (const TProfilPosten& p : ladeProfilPosten(*DBase, m_inhaber)) {
        auto* zeile = new QTreeWidgetItem(lstvProfil, {p.bezeichnung, QString::number(p.id), QString(),
                                                       zahlZuText(p.anzahl), artText(p.typ), QString::number(p.index)});
        zeile->setData(0, Qt::UserRole, p.typ);
        zeile->setIcon(0, QIcon(ladeIcon(QString::fromLatin1(kBilder[qBound(0, p.typ, 2)]))));
    }
}

void TfrmProfil::fuegeEintragHinzu(int typ)
{
    TListenAnsicht* liste = katalog(typ);
    // Nothing selected gives 0 or less and adds nothing.
    const int id = liste->gewaehlteId();
    if (id <= 0)
        return;
    fuegeHinzu(typ, id);
}

void TfrmProfil::fuegeHinzu(int typ, int id)
{
    // Without an owner nothing is added, so ladeProfil has to run first.
    if (m_inhaber.id <= 0)
        return;
    // The catalogue's name without the mark of an article out of stock.
    const TListenModell* modell = katalog(typ)->modell();
    QString name = modell->text(modell->zeileMitId(id), 0);
    // The mark is the four characters "[!] ", dropped before the name is stored.
    if (name.startsWith(QLatin1String("[!] ")))
        name = name.mid(4);
    // On failure the error is shown and the list stays as it was.
    if (!fuehreAusMitFehlerMeldung([&] { fuegeProfilEintragHinzu(*DBase, m_inhaber, typ, id, name); }))
        return;
    fuelleProfilListe();
}

void TfrmProfil::loescheEintrag()
{
    QTreeWidgetItem* zeile = lstvProfil->currentItem();
    if (!zeile || !frageJaNein(_("Soll der Posten wirklich gelöscht werden?")))
        return;
    // Column 1 holds the profile entry's own id, as fuelleProfilListe writes p.id there.
    const qint64 id = zeile->text(1).toLongLong();
    if (!fuehreAusMitFehlerMeldung([&] { loescheProfilEintrag(*DBase, id); }))
        return;
    // Only that row is removed, with no reload; the database row is already gone.
    delete zeile;
}

bool TfrmProfil::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only drops on the profile viewport are taken; every other event goes to QDialog.
    if (objekt == lstvProfil->viewport() && TListenModell::istAblage(ereignis))
        return TListenModell::nimmAblage(ereignis, kKatalogZiehArten, [this](int typ, int id) { fuegeHinzu(typ, id); });
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmProfil::done(int ergebnis)
{
    Q_UNUSED(ergebnis);
    // The result passed in is ignored. With no owner, the row count alone decides; with an owner,
    // the value schreibeProfilKennung returns replaces it, and if that call fails the row count
    // stays.
    bool hat = lstvProfil->topLevelItemCount() > 0;
    if (m_inhaber.id > 0)
        fuehreAusMitFehlerMeldung([&] { hat = schreibeProfilKennung(*DBase, m_inhaber); });
    // Ends with 1 when a profile remains and 2 when none does.
    QDialog::done(hat ? 1 : 2);
}

void registriereProfilDialog()
{
    registriereBefehl(QStringLiteral("profil"), TModul::Abrechnung, [](const QString& kontext) {
        const auto [art, id] = TKontext::ausText(kontext);
        // Only a positive owner or horse id opens the dialog; any other context does nothing.
        if (id <= 0 || (art != TKontextArt::Besitzer && art != TKontextArt::Pferd))
            return;
        // The flag is true for a customer and false for a horse, and it also picks which name is
        // loaded for the title.
        const TProfilInhaber inhaber{art == TKontextArt::Besitzer, id};
        TfrmProfil dialog(QApplication::activeWindow());
        const QString name = inhaber.kunde ? holeBesitzerName(*DBase, int(id), 2) : holePferdName(*DBase, int(id));
        dialog.ladeProfil(inhaber, name);
        dialog.exec();
    });
}
