#pragma once
// "Pferd hinzufügen oder löschen": the horses of an order or of a cash
// entry. The left list holds the record's horse lines, the right list the
// horses of its customer; a horse is added by dragging it to the left, by a
// double click or with "<-", a line deleted with "-". Deleting a stored line
// takes effect at once; added lines (marked " - neu") are stored by OK.
// For a cash entry not stored yet the dialog stores nothing: OK hands the
// chosen horses back to the cash entry dialog, which stores them with the
// entry.
#include "auftragPferdU.h"
#include "uFensterAbbau.h"

#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TListenAnsicht;

class TfrmAuftragPferd : public TDialogFenster {
    Q_OBJECT
public:
    enum class TModus { Auftrag, Kassenbuch, KassenbuchNeu };
    // satzId: the order or the stored cash entry; kunde: the customer of a
    // cash entry not stored yet, neuePferde the horses chosen for it so far.
    TfrmAuftragPferd(TModus modus, qint64 satzId, qint64 kunde = 0, const QList<int>& neuePferde = {},
                     QWidget* parent = nullptr);

    QTreeWidget* lstvZiel = nullptr;
    TListenAnsicht* lstvQuelle = nullptr;

    // The horses of the rows added here and not stored, in list order.
    QList<int> neuePferde() const;

    void btnHinzuClick();
    void btnDelPostenClick();
    void btnTerminClick();
    void btnHufprotokollClick();
    void btnPferdNeuClick();
    void btnOkClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuelleZiel();
    void fuelleQuelle();
    void fuegeNeueZeileHinzu(int pferd, const QString& name);
    bool istNeu(const QTreeWidgetItem* zeile) const;
    TPferdSatz satz() const;

    TModus m_modus;
    qint64 m_satzId = 0;
    qint64 m_kunde = 0;
};

// The openers: an order's horses (true when OK was chosen), a stored cash
// entry's, and for a cash entry not stored yet the horses chosen (none when
// cancelled).
bool zeigeAuftragPferde(qint64 auftragId, QWidget* eltern);
bool zeigeKassenPferde(qint64 kasseId, QWidget* eltern);
