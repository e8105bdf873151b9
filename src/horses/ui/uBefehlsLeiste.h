#pragma once
// The command bar across the top of the horses and stables windows: a
// first level of commands (Detail/Gesamt, Speichern, NEU, Löschen, the two
// arrows, Drucken, Hilfe) and, after a gap, a second level of switches and
// further commands. An entry can be coloured (the save entry while the
// record has unsaved changes) and disabled (commands of windows still to
// come). In its message mode the bar shows one text in place of its entries
// and ignores clicks (a window opened to choose a record for a customer).
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QToolButton;

class TBefehlsLeiste : public QWidget {
    Q_OBJECT
public:
    struct TEintrag {
        int id = 0;
        QString name;          // objectName of its button ("mnuSpeichern")
        QString text;          // translated caption; empty for an arrow
        int bild = -1;         // QStyle::StandardPixmap, -1 none
        bool aktiv = true;
        bool schalter = false; // a switch shows a tick when on
        bool an = false;
    };

    explicit TBefehlsLeiste(QWidget* parent = nullptr);

    void setzeEintraege(int ebene, const QList<TEintrag>& eintraege);
    void setzeText(int ebene, int id, const QString& text);
    // An invalid colour gives the entry its normal look.
    void setzeFarbe(int ebene, int id, const QColor& farbe);
    QColor farbe(int ebene, int id) const;
    void setzeSchalter(int ebene, int id, bool an);

    // The message mode: the text in place of the entries; empty ends it.
    void zeigeMeldung(const QString& text);
    bool istMeldung() const { return !m_meldung.isEmpty(); }
    QString meldung() const { return m_meldung; }

    QToolButton* knopf(int ebene, int id) const;

Q_SIGNALS:
    void geklickt(int ebene, int id);

private:
    void zeigeFarbe(QToolButton* knopf, const QColor& farbe);

    QHBoxLayout* m_ebenen[2] = {nullptr, nullptr};
    QWidget* m_eintraege = nullptr;
    QLabel* m_lblMeldung = nullptr;
    QString m_meldung;
    QMap<QPair<int, int>, QToolButton*> m_knoepfe;
    QMap<QPair<int, int>, QColor> m_farben;
};
