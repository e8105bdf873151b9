#pragma once
// TAuftragZeilen, the lines part of the orders window's detail: one page of
// lines per horse of the order, the buttons below them, and the catalogue
// beside them (groups, services, articles), from which lines are added by
// drag and drop or double click. It adds, deletes and edits lines through
// the line services; what it needs of the order shown it asks the window
// for (auftrag), and it tells the window when the lines changed
// (postenGeaendert), so that the amounts and the list follow.
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QSplitter;
class QTabWidget;
class TIniDatei;
class TListenAnsicht;

class TAuftragZeilen : public QWidget {
    Q_OBJECT
public:
    // What the lines need of the order the detail shows.
    struct TAuftrag {
        qint64 id = 0;                    // 0 or below: none
        qint64 kunde = 0;                 // customer, or supplier of a supplier order
        bool lieferant = false;           // a supplier order: its supplier's articles stand out
        bool euro = true;                 // the currency a manual line is entered in
        std::optional<double> festeMwSt;  // the header VAT rate of an older order
    };

    // bilder: the pictures of the orders window (TAuftragsBild).
    TAuftragZeilen(const QList<QIcon>& bilder, std::function<TAuftrag()> auftrag, QWidget* parent = nullptr);

    // The line list of the active horse page, and of page n (1 …).
    TListenAnsicht* aktivePostenliste() const;
    TListenAnsicht* postenliste(int nummer) const;
    // The horse link of a line list (-1 none).
    qint64 pferdVerbindung(const TListenAnsicht* liste) const;
    // A further horse page with its line list (lstvAuftragN on TSheetN).
    TListenAnsicht* erzeugePostenliste(const QString& titel, int nummer, qint64 verbindung);
    // Only the first page left.
    void entferneWeiterePferdeSeiten();

    // The lines of the order on their pages; a page "< kein Pferd >" is
    // added for lines that no page's horse link holds.
    void fuellePosten(qint64 auftragId);
    // The catalogue lists anew.
    void fuelleKatalog();

    // Adds one unit of a catalogue row (typ 0 group, 1 service, 2 article) to
    // the line list's horse page; "[!]" rows are refused with a message.
    void fuegePostenHinzu(int typ, int katalogId, TListenAnsicht* ziel);
    // Deletes the selected line of the active page after asking.
    void loescheGewaehltenPosten();
    // The manual-line dialog: a new line on the active page, or the selected
    // line changed.
    void btnNeuPostenClick();
    void btnEditPostenClick();
    // A double click in a catalogue list: with the setting Doppelklick the
    // row goes into the order, else its catalogue window opens on it.
    void katalogDoppelklick(int typ);
    // "anzeigen": the catalogue window of the list (0 groups, 1 services,
    // 2 articles) on its selected row.
    void zeigeKatalogEintrag(int typ);

    // ---- The pages -------------------------------------------------------------------
    // One horse page as the order shows it: its caption and the horse link
    // its lines belong to (-1 none).
    struct TPferdSeite {
        QString titel;
        qint64 verbindung = -1;
    };
    // Only the first page, empty, "< kein Pferd >" and without horse link.
    // Further pages stay until entferneWeiterePferdeSeiten.
    void leere();
    // The pages of an order on the first page that entferneWeiterePferdeSeiten
    // left: the first one reused, the others added; the first one chosen.
    // Their lines come with fuellePosten.
    void zeigePferdSeiten(const std::vector<TPferdSeite>& seiten);
    // The horse link of a line list, and a new one for it.
    void setzePferdVerbindung(TListenAnsicht* liste, qint64 verbindung);

    // ---- The order's state ----------------------------------------------------------
    // The line lists and the buttons below them refuse changes (a billed or
    // posted order).
    void sperre(bool sperren);
    // "Lieferung" can be chosen (a supplier order).
    void erlaubeLieferung(bool erlaubt);

    // ---- What the window keeps in its ini ---------------------------------------------
    // The width of the lines beside the catalogue (the splitter's left side),
    // under key "Splitter" of the orders window's section.
    void schreibeSplitterBreite(TIniDatei& ini) const;
    // The lists whose column widths the window keeps: the first line list
    // and the three catalogue lists.
    std::vector<TListenAnsicht*> spaltenListen() const;

Q_SIGNALS:
    // Lines were added, changed or deleted in the order.
    void postenGeaendert();
    // The buttons below the lines that open other windows: "Pferd(e)",
    // "Hufprotokoll", "Lieferung" and "Termin".
    void pferdeOeffnen();
    void hufprotokollOeffnen();
    void lieferungOeffnen();
    void terminAendern();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* baueZeilenSeiten();
    QWidget* baueKatalog();
    void richtePostenlisteEin(TListenAnsicht* liste);
    void nachPostenAenderung(qint64 auftragId);
    void merkeVerbindungDerZeile(TListenAnsicht* liste, qint64 zeilenId);
    bool nimmKatalogDrop(TListenAnsicht* ziel, QEvent* ereignis);
    TListenAnsicht* katalog(int typ) const;

    // The controls, objectName as the field name.
    QSplitter* Splitter1 = nullptr;      // the lines left, the catalogue right
    QTabWidget* PageControl2 = nullptr;  // one page per horse of the order
    TListenAnsicht* lstvAuftrag1 = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnNeuPosten = nullptr;
    QPushButton* btnEditPosten = nullptr;
    QPushButton* btnDelPosten = nullptr;
    QPushButton* btnPferd = nullptr;
    QPushButton* btnTermin = nullptr;
    QPushButton* btnProtokoll2 = nullptr;
    QPushButton* btnLieferung = nullptr;
    QTabWidget* PageControl1 = nullptr;  // the catalogue
    TListenAnsicht* lstvLeistGruppe = nullptr;
    TListenAnsicht* lstvLeist = nullptr;
    TListenAnsicht* lstvArtikel = nullptr;

    QList<QIcon> m_bilder;
    std::function<TAuftrag()> m_auftrag;
};
