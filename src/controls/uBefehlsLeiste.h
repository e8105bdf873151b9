#pragma once
// The command bar across the top of the record windows (horses, stables,
// services, articles, groups): the
// program's own menu control laid across, with a first level of commands
// (Detail/Gesamt, Speichern, NEU, Löschen, the two arrows, Drucken, Hilfe)
// and, in a strip below, a second level of switches and further commands.
// It speaks in ids: the window fills the levels and gets geklickt(level,
// id) for each click on an enabled entry. An entry can be coloured (the
// save entry while the record has unsaved changes) and disabled (commands
// of windows still to come). In its message mode the bar shows one text in
// place of its entries and ignores clicks (a window opened to choose a
// record for a customer).
#include "VL_Menu.h"

#include <QColor>
#include <QList>
#include <QString>

// The save entry while the record has unsaved changes.
inline const QColor kFarbeGeaendert{184, 255, 113};

class TBefehlsLeiste : public TVL_Menu {
    Q_OBJECT
public:
    struct TEintrag {
        int id = 0;
        QString text;          // translated caption; empty for an arrow
        QString bild;          // icon name ("AKT_SPEICHERN"); empty for none
        bool aktiv = true;
        bool schalter = false; // a switch, drawn on or off
        bool an = false;
        bool schalterBlau = false; // the "1-Klick" switch, blue (TVL_MenuObject)
    };

    explicit TBefehlsLeiste(QWidget* parent = nullptr);

    void setzeEintraege(int ebene, const QList<TEintrag>& eintraege);
    // The caption as shown (without the switch state).
    QString text(int ebene, int id) const;
    void setzeText(int ebene, int id, const QString& text);
    // An invalid colour gives the entry its normal look.
    void setzeFarbe(int ebene, int id, const QColor& farbe);
    QColor farbe(int ebene, int id) const;
    void setzeSchalter(int ebene, int id, bool an);
    bool schalterAn(int ebene, int id) const;
    bool istAktiv(int ebene, int id) const;

    // The message mode: the text in place of the entries; empty ends it.
    void zeigeMeldung(const QString& text);
    bool istMeldung() const { return Mode == mmMessage; }
    QString meldung() const { return sMessage; }

    // Where the entry lies, for a click on it; the bar has been drawn.
    QPoint mitte(int ebene, int id) const;

Q_SIGNALS:
    void geklickt(int ebene, int id);

private:
    int index(int ebene, int id) const;
    void angeklickt();
    void richteHoeheEin();
};
