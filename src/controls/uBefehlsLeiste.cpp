/*
 * Lays the program's menu control across the window as a command bar and lets the window address
 * entries by id instead of by position. Each id-based method goes through index(), a linear search
 * of that level's list, and works on the slot it finds. An unknown id gives -1, and the method
 * then does nothing or returns an empty or false result. An entry's state lives in the control's
 * own data: a disabled entry as a negative icon number, a switch's state as a "T;" or "F;" prefix
 * of its text. Changing the entries or the message mode sets the height again before redrawing.
 */
#include "uBefehlsLeiste.h"

#include "uI.h"

namespace {

// The icons of the bar, by their number in the control.
const char* const kIcons[] = {"MAINICON",       "AKT_DRUCKER", "AKT_HILFE",    "AKT_LINKS",
                              "AKT_NEU",        "AKT_PAPIERKORB", "AKT_RECHTS", "AKT_SPEICHERN"};

// An unknown name gives kOhneIcon.
int iconNummer(const QString& name)
{
    for (int i = 0; i < int(std::size(kIcons)); ++i)
        if (name == QLatin1String(kIcons[i]))
            return i;
    return TVL_Menu::kOhneIcon;
}

}  // namespace

TBefehlsLeiste::TBefehlsLeiste(QWidget* parent) : TVL_Menu(parent)
{
    setObjectName(QStringLiteral("mnuBefehle"));
    SetDirection(mdHorizontal);
    // The icons are loaded in kIcons order, so an icon's number in the control is its index there.
    for (const char* icon : kIcons)
        ladeMenuIcon(QLatin1String(icon));
    connect(this, &TVL_Menu::OnClick, this, &TBefehlsLeiste::angeklickt);
    richteHoeheEin();
}

void TBefehlsLeiste::richteHoeheEin()
{
    // The second level is a strip below the first.
    setFixedHeight(istMeldung() ? skaliere(50) : skaliere(70) + (List2().isEmpty() ? 0 : skaliere(28)));
}

void TBefehlsLeiste::setzeEintraege(int ebene, const QList<TEintrag>& eintraege)
{
    leereEbene(ebene);
    for (const TEintrag& e : eintraege) {
        // The icon 0 (the program's icon) would mark a free slot.
        const int icon = e.bild.isEmpty() || iconNummer(e.bild) == 0 ? TVL_Menu::kOhneIcon : iconNummer(e.bild);
        const QString text = e.schalter ? boolZuTF(e.an) + QLatin1Char(';') + e.text : e.text;
        // A disabled entry keeps its icon negated; istAktiv tests for icon > 0.
        fuegeEintragHinzu(ebene, text, 0, e.id, e.aktiv ? icon : -icon, e.schalterBlau);
    }
    richteHoeheEin();
    if (!List2().isEmpty())
        zeigeZweiteEbene();
    else
        zeichneHintergrund();
    neuZeichnen();
}

int TBefehlsLeiste::index(int ebene, int id) const
{
    const TVL_MenuListe& liste = ebene == 0 ? List() : List2();
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).objekt.id == id)
            return i;
    return -1;
}

QString TBefehlsLeiste::text(int ebene, int id) const
{
    const int i = index(ebene, id);
    return i < 0 ? QString() : angezeigteBeschriftung(ebene, i);
}

void TBefehlsLeiste::setzeText(int ebene, int id, const QString& text)
{
    const int i = index(ebene, id);
    if (i >= 0)
        aendereText(ebene, i, text);
}

void TBefehlsLeiste::setzeFarbe(int ebene, int id, const QColor& farbe)
{
    const int i = index(ebene, id);
    // 0 stands for no colour, which farbe() turns back into an invalid QColor.
    if (i >= 0)
        TVL_Menu::setzeFarbe(ebene, i, farbe.isValid() ? zuTFarbe(farbe) : 0);
}

QColor TBefehlsLeiste::farbe(int ebene, int id) const
{
    const int i = index(ebene, id);
    const TFarbe farbe = i < 0 ? 0 : (ebene == 0 ? List() : List2()).at(i).objekt.farbe;
    return farbe == 0 ? QColor() : zuQColor(farbe);
}

void TBefehlsLeiste::setzeSchalter(int ebene, int id, bool an)
{
    const int i = index(ebene, id);
    if (i < 0)
        return;
    QString text = (ebene == 0 ? List() : List2()).at(i).text;
    if (text.startsWith(QLatin1String("T;")) || text.startsWith(QLatin1String("F;")))
        aendereText(ebene, i, boolZuTF(an) + text.mid(1));
}

bool TBefehlsLeiste::schalterAn(int ebene, int id) const
{
    const int i = index(ebene, id);
    return i >= 0 && (ebene == 0 ? List() : List2()).at(i).text.startsWith(QLatin1String("T;"));
}

bool TBefehlsLeiste::istAktiv(int ebene, int id) const
{
    const int i = index(ebene, id);
    return i >= 0 && (ebene == 0 ? List() : List2()).at(i).objekt.icon > 0;
}

void TBefehlsLeiste::zeigeMeldung(const QString& text)
{
    Mode = text.isEmpty() ? mmStd : mmMessage;
    sMessage = text;
    richteHoeheEin();
    // The height may have changed, so the buffer is built again before the background is drawn.
    erzeugePuffer();
    zeichneHintergrund();
    neuZeichnen();
}

QPoint TBefehlsLeiste::mitte(int ebene, int id) const
{
    const int i = index(ebene, id);
    // For example, with versatz 10 and stufe 80, the third entry (i = 2) gives 10 + 160 + 40 =
    // 210, the middle of its cell.
    const int x = versatz() + i * stufe(ebene) + stufe(ebene) / 2;
    // The second level lies below the first, so its middle adds the first row's height.
    const int y = ebene == 0 ? zellHoehe(0) / 2 : zellHoehe(0) + zellHoehe(1) / 2;
    return {x, y};
}

void TBefehlsLeiste::angeklickt()
{
    if (istMeldung())
        return;
    waehleAnMaus();
    const int ebene = bEbene2Geklickt ? 1 : 0;
    const int id = ebene == 1 ? nL2 : nL1;
    // Disabled entries give no signal.
    if (istAktiv(ebene, id))
        Q_EMIT geklickt(ebene, id);
}
