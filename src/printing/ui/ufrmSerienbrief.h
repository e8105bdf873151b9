#pragma once
// The serial-letters window: letter templates in RTF (written in the note
// editor, or opened in the word processor), the customers to write to picked
// from a filtered list, their e-mail addresses collected, and one letter per
// recipient printed through the print dialog (forms 27 and 28).
//
// Left the customers ("lstvQ", filtered by person type, tag and deactivated
// state, sorted by any column of the customers), in the middle "Auswahl >>"
// and "Alle >>", right the pages "Empfänger" (lstvZ), "Vorlagen"
// (lstvVorlagen with its buttons) and "Email" (memoEmail).
#include "uArbeitsfenster.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class THtmlComboBox;
class TTagViewer;

class TfrmSerienbrief : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterSerienbrief;
    explicit TfrmSerienbrief(QWidget* parent = nullptr);

    // The customers of the filters into the source list.
    void fuelleAdressQuelle();
    // The templates of the RTF folder into their list.
    void ladeBriefVorlagen();
    // The selected (or all) customers of the source list become recipients;
    // with sperren the filters are locked, since the recipients were chosen
    // from what they show.
    void uebernehmeAuswahl(bool sperren);
    void uebernehmeAlle();

    void neueVorlage();
    void aendereVorlage();
    void oeffneInTextverarbeitung();
    void zeigeVerzeichnis();
    void drucke();

    // The customer ids of the recipients list, in its order.
    QList<qint64> empfaengerIds() const;
    // The path of the selected template, empty without one.
    QString gewaehlteVorlage() const;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QWidget* baueQuelle();
    QWidget* baueSeiten();
    void uebernehme(const QList<QTreeWidgetItem*>& eintraege);
    void aktualisiereZaehler();
    // Opens the note editor on the template's text; OK saves it to pfad (a
    // stored template, neu false, only when the user changed the text), and
    // a save refused keeps the editor open. True once confirmed.
    bool bearbeite(const QString& name, const QString& text, const QString& pfad, bool neu);
    bool taste(QKeyEvent* ereignis);

    THtmlComboBox* m_cmbStatus;
    QCheckBox* m_chkDeaktive;
    QComboBox* m_cmbSortier;
    QPushButton* m_btnSort;
    TTagViewer* m_tgvKd;
    QTreeWidget* m_lstvQ;
    QTreeWidget* m_lstvZ;
    QTreeWidget* m_lstvVorlagen;
    QPlainTextEdit* m_memoEmail;
    QPushButton* m_btnAuswahl;
    QPushButton* m_btnAlle;
    QString m_sortFeld;
    int m_sortRichtung = 1;
};

extern QPointer<TfrmSerienbrief> frmSerienbrief;

// The serial-letters window under its tab caption, and the command of the
// customer window's "Einstellvertrag >>" button (its context: the
// customer's id). Called by the main window at start.
void registriereSerienbriefe();
