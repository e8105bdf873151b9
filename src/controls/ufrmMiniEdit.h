#pragma once
// The small rich-text editor in which notes, and the templates of dunning
// and serial letters, are written: bold, italic, underline, alignment, font
// and size of the selection, or plain text when "Nur Text" is ticked.
// The caller creates it, sets its caption, gives it the save with
// setzeSpeichern and shows it modally; OK stores before the editor closes
// (uNotizDialoge.h does this for notes).
//
// "Nur Text" is the notes' setting (bNotizPlainText, main ini Allgemein /
// Notiz_ist_PlainText): the editor opens in the mode it gives, and an OK
// after the user switched the box keeps the new mode for every later
// editor. A serial-letter template and a dunning text are letters, rich
// text whatever the notes use: their editor (TEditorArt::RichText) has no
// box and leaves the setting alone.
#include "uFensterAbbau.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

// The HTML help text of the editor's legend link; the windows that edit
// letter templates set it before they open the editor.
extern QString sEditorLegende;

enum class TEditorArt { Notiz, RichText };

class TfrmMiniEdit : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmMiniEdit(QWidget* parent = nullptr, TEditorArt art = TEditorArt::Notiz);

    // The content as it is stored: RTF, or plain text with its line breaks
    // while "Nur Text" is ticked.
    QString text() const;
    // Loads a stored text (RTF or plain text); in plain-text mode the
    // formatting is dropped.
    void setzeText(const QString& text);
    // Whether text() differs from what it gave right after setzeText. The
    // editor writes a stored text in its own form (a plain text as RTF, RTF
    // of another writer anew), so comparing text() with the stored text
    // would count every text shown as changed; OK stores nothing while
    // this is false.
    bool geaendert() const;
    // The legend link below the text (hidden for notes).
    void zeigeLegende(bool zeigen);
    // What OK does with the text before the editor closes (a template saved
    // to its file): false, once the function has told the user why, keeps
    // the editor open with everything typed. OK calls it only for a changed
    // text, unless auchUngeaendert (a new template whose file must be
    // written even as shown).
    void setzeSpeichern(std::function<bool(const QString& text)> speichern, bool auchUngeaendert = false);

    bool istPlainText() const;

private:
    void baueOberflaeche();
    QToolButton* formatKnopf(const char* name, const QString& text, const QString& hinweis);
    void formatiere(const QTextCharFormat& format);
    void zeigeFormat(const QTextCharFormat& format);
    void plainTextGeklickt(bool an);
    void okGeklickt();
    void speichereRtf();
    void ladeRtf();
    void drucke();
    void zeigeLegendeFenster();

    QToolButton* m_btnFett;
    QToolButton* m_btnKursiv;
    QToolButton* m_btnUStrich;
    QToolButton* m_btnLinks;
    QToolButton* m_btnRechts;
    QToolButton* m_btnMitte;
    QComboBox* m_cmbSize;
    QFontComboBox* m_cmbFonts;
    QCheckBox* m_chkPlainText;
    QTextEdit* m_richEdit;
    QLabel* m_legende;
    TEditorArt m_art;
    QString m_gezeigt;
    std::function<bool(const QString&)> m_speichern;
    bool m_auchUngeaendert = false;
};
