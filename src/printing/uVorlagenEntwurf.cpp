/*
 * Edits a template through undo steps: each editing method checks its input, builds a changed copy
 * of the whole template and hands it to uebernimm, which pushes a TEntwurfsSchritt holding the old
 * and new copy onto the QUndoStack. QUndoStack::push runs redo at once, so every change reaches
 * m_vorlage through setzeVorlage, which emits geaendert; undo and redo take the same path.
 * Components are located by finde, ignoring case, and deleting or renaming a name listed in the
 * form's contract first asks the user through darfVerlieren.
 */
#include "uVorlagenEntwurf.h"

#include "uDialogDienst.h"
#include "uTranslate.h"

#include <QRegularExpression>
#include <QUndoCommand>

// One change: the template before and after it.
class TEntwurfsSchritt : public QUndoCommand {
public:
    // Holds full copies of the template before and after the change; schluessel is the merge key,
    // 0 or less for a step that never merges.
    TEntwurfsSchritt(TVorlagenEntwurf& entwurf, TVorlage vorher, TVorlage nachher, const QString& text, int schluessel)
        : QUndoCommand(text), m_entwurf(entwurf), m_vorher(std::move(vorher)), m_nachher(std::move(nachher)),
          m_schluessel(schluessel)
    {
    }
    void undo() override { m_entwurf.setzeVorlage(m_vorher); }
    void redo() override { m_entwurf.setzeVorlage(m_nachher); }
    // Qt treats -1 as "never merge", so only positive keys can merge, and only with a step of the
    // same key on top of the stack.
    int id() const override { return m_schluessel > 0 ? m_schluessel : -1; }
    // Merging keeps this step's m_vorher and takes the newer m_nachher, so one undo of a run of
    // typing returns to the template before its first change.
    bool mergeWith(const QUndoCommand* anderer) override
    {
        // QUndoStack offers only commands with an equal id here; the key is compared again before
        // the other step's result is taken over.
        const auto* s = static_cast<const TEntwurfsSchritt*>(anderer);
        if (s->m_schluessel != m_schluessel) return false;
        m_nachher = s->m_nachher;
        return true;
    }

private:
    TVorlagenEntwurf& m_entwurf;
    TVorlage m_vorher;
    TVorlage m_nachher;
    int m_schluessel;
};

namespace {

// Prefix of generated names by kind; the first free label, for instance, becomes lblFrei1.
QString praefix(TKomponentenArt art)
{
    switch (art) {
    case TKomponentenArt::Label: return QStringLiteral("lblFrei");
    case TKomponentenArt::Memo: return QStringLiteral("memFrei");
    case TKomponentenArt::RichText: return QStringLiteral("rtfFrei");
    case TKomponentenArt::Bild: return QStringLiteral("imgFrei");
    case TKomponentenArt::Form: return QStringLiteral("shpFrei");
    }
    return {};
}

// The size a new component starts with (mm).
QSizeF startGroesse(TKomponentenArt art)
{
    // Sizes are in mm and become the rectangle's size in fuegeKomponenteHinzu.
    switch (art) {
    case TKomponentenArt::Label: return {40, 5};
    case TKomponentenArt::Memo: return {60, 15};
    case TKomponentenArt::RichText: return {80, 20};
    case TKomponentenArt::Bild: return {30, 20};
    case TKomponentenArt::Form: return {40, 10};
    }
    return {};
}

}  // namespace

bool istGueltigerKomponentenName(const QString& name)
{
    // One ASCII letter, then up to 63 letters, digits or underscores, 1 to 64 characters in all:
    // "lbl_2" passes, "2lbl" and "lbl-2" do not. Being static, the pattern is compiled once and
    // reused.
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,63}$"));
    return muster.match(name).hasMatch();
}

TVorlagenEntwurf::TVorlagenEntwurf(TVorlage vorlage, QString pfad, std::vector<TVertragsName> vertrag, QObject* eltern)
    : QObject(eltern), m_vorlage(std::move(vorlage)), m_pfad(std::move(pfad)), m_vertrag(std::move(vertrag))
{
}

bool TVorlagenEntwurf::speichere(QString* fehler)
{
    if (!speichereVorlage(m_vorlage, m_pfad, fehler)) return false;
    // Only a complete save marks the current stack position clean, so istGeaendert turns false
    // until the next change, undo or redo.
    m_schritte.setClean();
    return true;
}

TVorlagenEntwurf::TOrt TVorlagenEntwurf::finde(const QString& name) const
{
    // Bands and their components are searched in order; the first case-insensitive match wins, and
    // no match gives the default TOrt with band -1.
    for (int b = 0; b < int(m_vorlage.baender.size()); ++b) {
        const auto& k = m_vorlage.baender[size_t(b)].komponenten;
        for (int i = 0; i < int(k.size()); ++i)
            if (k[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0) return {b, i};
    }
    return {};
}

const TKomponente* TVorlagenEntwurf::komponente(const QString& name) const
{
    const TOrt o = finde(name);
    // The pointer points into the current template; any change, undo or redo assigns a new
    // template, so it must not be kept across them.
    return o.gueltig() ? &m_vorlage.baender[size_t(o.band)].komponenten[size_t(o.komponente)] : nullptr;
}

QString TVorlagenEntwurf::verwendung(const QString& name) const
{
    return vertragsVerwendung(m_vertrag, name);
}

bool TVorlagenEntwurf::istNameFrei(const QString& name, const QString& ausser) const
{
    // The name being replaced counts as free, so a rename that only changes case passes; any other
    // name is free only when no component in any band has it.
    if (name.compare(ausser, Qt::CaseInsensitive) == 0) return true;
    return !finde(name).gueltig();
}

void TVorlagenEntwurf::setzeVorlage(const TVorlage& vorlage)
{
    // Undo, redo and every pushed change all arrive here.
    m_vorlage = vorlage;
    Q_EMIT geaendert();
}

void TVorlagenEntwurf::uebernimm(TVorlage neu, const QString& text, int zusammenfassen)
{
    // push runs the step's redo immediately, which applies neu; with a positive zusammenfassen
    // equal to the key of the step on top, the new step merges into it instead of adding another
    // undo entry.
    m_schritte.push(new TEntwurfsSchritt(*this, m_vorlage, std::move(neu), text, zusammenfassen));
}

bool TVorlagenEntwurf::darfVerlieren(const QStringList& namen, bool umbenennen) const
{
    QStringList zeilen;
    // Only names with a contract use are listed, each as "name: use"; when none has one, the
    // answer is yes without asking.
    for (const QString& n : namen) {
        const QString v = verwendung(n);
        if (!v.isEmpty()) zeilen << QStringLiteral("%1: %2").arg(n, v);
    }
    if (zeilen.isEmpty()) return true;
    // Singular wording for renaming one component, plural for deleting, which may cover a whole
    // band.
    const QString frage = (umbenennen ? _("Das Programm füllt beim Druck diese Komponente über ihren Namen:")
                                      : _("Das Programm füllt beim Druck diese Komponenten über ihren Namen:"))
                          + QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                          + (umbenennen ? _("Unter einem anderen Namen bleibt dieser Wert ungedruckt. Trotzdem umbenennen?")
                                        : _("Ohne sie bleiben diese Werte ungedruckt. Trotzdem löschen?"));
    return frageJaNein(frage, _("Formular-Designer"));
}

QString TVorlagenEntwurf::fuegeKomponenteHinzu(TKomponentenArt art, int band, QPointF position)
{
    // An invalid band index adds nothing and returns an empty name.
    if (band < 0 || band >= int(m_vorlage.baender.size())) return {};
    QString name;
    // Numbers are tried from 1 until a name is unused in the template and absent from the
    // contract; with lblFrei1 taken, a new label gets lblFrei2.
    for (int nr = 1; name.isEmpty(); ++nr) {
        const QString n = praefix(art) + QString::number(nr);
        if (istNameFrei(n) && verwendung(n).isEmpty()) name = n;
    }
    TKomponente k;
    k.art = art;
    k.name = name;
    // Every kind except a label starts with wrapping on; labels and memos start with the
    // placeholder text "Text".
    k.umbruch = art != TKomponentenArt::Label;
    k.schrift.familie = QStringLiteral("Arial");
    if (art == TKomponentenArt::Label) k.text = _("Text");
    if (art == TKomponentenArt::Memo) k.zeilen = QStringList{_("Text")};
    // The rectangle starts at the given position with the kind's start size; a memo at (10, 5)
    // covers 10 to 70 across and 5 to 20 down, in mm.
    k.rechteck = QRectF(position, startGroesse(art));
    TVorlage neu = m_vorlage;
    neu.baender[size_t(band)].komponenten.push_back(k);
    uebernimm(std::move(neu), _("Komponente %1 einfügen").arg(name));
    return name;
}

bool TVorlagenEntwurf::aendereKomponente(const QString& name, const TKomponente& werte, int zielBand, int zusammenfassen)
{
    const TOrt o = finde(name);
    // A zielBand at or past the band count is refused; any negative zielBand means the component
    // stays in its band.
    if (!o.gueltig() || zielBand >= int(m_vorlage.baender.size())) return false;
    TVorlage neu = m_vorlage;
    TKomponente k = werte;
    // The stored name is kept whatever werte holds; a new name has to go through benenneUm and its
    // checks.
    k.name = neu.baender[size_t(o.band)].komponenten[size_t(o.komponente)].name;
    if (zielBand < 0 || zielBand == o.band) {
        neu.baender[size_t(o.band)].komponenten[size_t(o.komponente)] = std::move(k);
    } else {
        auto& alt = neu.baender[size_t(o.band)].komponenten;
        // A move erases the component from the old band and appends it at the end of the target
        // band, with werte's rectangle unchanged.
        alt.erase(alt.begin() + o.komponente);
        neu.baender[size_t(zielBand)].komponenten.push_back(std::move(k));
    }
    uebernimm(std::move(neu), _("Komponente %1 ändern").arg(name), zusammenfassen);
    return true;
}

bool TVorlagenEntwurf::benenneUm(const QString& alt, const QString& neuerName)
{
    const TOrt o = finde(alt);
    if (!o.gueltig()) return false;
    // Exact equality is a no-op and records no undo step; a change of case alone goes on and is
    // recorded.
    if (alt == neuerName) return true;
    if (!istGueltigerKomponentenName(neuerName)) {
        zeigeWarnung(_("Ein Name besteht aus Buchstaben, Ziffern und \"_\" und beginnt mit einem Buchstaben."),
                     _("Formular-Designer"));
        return false;
    }
    // The old name is excluded from this test, so "Name" to "NAME" is not refused as taken.
    if (!istNameFrei(neuerName, alt)) {
        zeigeWarnung(_("Der Name \"%1\" ist schon vergeben.").arg(neuerName), _("Formular-Designer"));
        return false;
    }
    // Only the case changes: the fillers find it all the same.
    if (alt.compare(neuerName, Qt::CaseInsensitive) != 0 && !darfVerlieren({alt}, true)) return false;
    TVorlage neu = m_vorlage;
    neu.baender[size_t(o.band)].komponenten[size_t(o.komponente)].name = neuerName;
    uebernimm(std::move(neu), _("%1 in %2 umbenennen").arg(alt, neuerName));
    return true;
}

bool TVorlagenEntwurf::loescheKomponente(const QString& name)
{
    const TOrt o = finde(name);
    if (!o.gueltig() || !darfVerlieren({name}, false)) return false;
    TVorlage neu = m_vorlage;
    auto& k = neu.baender[size_t(o.band)].komponenten;
    k.erase(k.begin() + o.komponente);
    uebernimm(std::move(neu), _("Komponente %1 löschen").arg(name));
    return true;
}

int TVorlagenEntwurf::fuegeBandHinzu(TBandArt art, int nachIndex)
{
    const int anzahl = int(m_vorlage.baender.size());
    // -1 or any index past the last band appends; otherwise the band goes right after nachIndex,
    // e.g. with 3 bands nachIndex 0 gives index 1.
    const int index = nachIndex < 0 || nachIndex >= anzahl ? anzahl : nachIndex + 1;
    TBand b;
    b.art = art;
    // New bands start 10 mm high with no components.
    b.hoehe = 10;
    TVorlage neu = m_vorlage;
    neu.baender.insert(neu.baender.begin() + index, b);
    uebernimm(std::move(neu), _("Band einfügen"));
    return index;
}

bool TVorlagenEntwurf::aendereBand(int index, const TBand& werte, int zusammenfassen)
{
    if (index < 0 || index >= int(m_vorlage.baender.size())) return false;
    // Written as a negated range test so that a NaN height is refused too; valid heights run from
    // 0 to kHoechstMassMm.
    if (!(werte.hoehe >= 0 && werte.hoehe <= kHoechstMassMm)) return false;
    TVorlage neu = m_vorlage;
    TBand& b = neu.baender[size_t(index)];
    // Fields of werte other than these five, its components among them, are ignored.
    b.art = werte.art;
    b.name = werte.name;
    b.hoehe = werte.hoehe;
    b.dehnen = werte.dehnen;
    b.neueSeite = werte.neueSeite;
    uebernimm(std::move(neu), _("Band ändern"), zusammenfassen);
    return true;
}

bool TVorlagenEntwurf::loescheBand(int index)
{
    if (index < 0 || index >= int(m_vorlage.baender.size())) return false;
    QStringList namen;
    for (const TKomponente& k : m_vorlage.baender[size_t(index)].komponenten) namen << k.name;
    // All components of the band go into one question, so the user answers once for the whole
    // band.
    if (!darfVerlieren(namen, false)) return false;
    TVorlage neu = m_vorlage;
    // Removing a band shifts the index of every later band down by one.
    neu.baender.erase(neu.baender.begin() + index);
    uebernimm(std::move(neu), _("Band löschen"));
    return true;
}
