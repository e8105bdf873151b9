// RTF reader and writer over QTextDocument.
//
// Reading: one pass over the bytes with a stack of group states. A group
// keeps the character format (\b \i \ul \f \fs \cf), the paragraph alignment
// (\ql \qr \qc \qj, reset by \pard) and what its text is for: document text,
// the font table, the colour table, or a destination we skip (\*\..., \info,
// \stylesheet, \pict, headers and footers, ...). Text waits in a buffer until
// the format changes or a paragraph ends, so a paragraph of one format is one
// insertText. \uN inserts the character and skips the \ucN replacement
// characters that follow. A paragraph mark after the last paragraph leaves no
// empty paragraph behind, so reading what the writer wrote gives the same
// document.
#include "uRtf.h"

#include "uKodierung.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

// What a group's text is collected for; Ueberspringen drops every character until the group
// closes.
enum class TZiel { Text, Schrifttabelle, Farbtabelle, Ueberspringen };

// Bounds of what a file may ask for: the nesting of groups, and font sizes
// (half points) up to 500 points, as the report templates allow.
constexpr qsizetype kHoechsteTiefe = 256;
constexpr int kHoechsteHalbPunkte = 1000;

// One entry of the group stack; '{' copies the top entry and '}' drops it, so every setting made
// inside a group ends with it.
struct TGruppe {
    TZiel ziel = TZiel::Text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    int schrift = -1;        // index of the font table, -1 none
    int halbPunkte = 24;     // \fs, RTF's default 12 pt
    int farbe = 0;           // index of the colour table, 0 automatic
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int uc = 1;              // replacement characters after \uN
};

// Alignment and uc are left out, so they never split a run of buffered text.
bool gleichesFormat(const TGruppe& a, const TGruppe& b)
{
    return a.fett == b.fett && a.kursiv == b.kursiv && a.unterstrichen == b.unterstrichen
           && a.schrift == b.schrift && a.halbPunkte == b.halbPunkte && a.farbe == b.farbe;
}

// Used only as a temporary in rtfInDokument; it writes through a cursor into the document it was
// given.
class TRtfLeser {
public:
    TRtfLeser(const QByteArray& rtf, QTextDocument& dokument)
        : m_rtf(rtf), m_cursor(&dokument)
    {
    }

    void lies()
    {
        // The bottom entry is never popped (the '}' branch keeps the size above 1), so g() always
        // has a group to return.
        m_stapel.push_back(TGruppe());
        const qsizetype n = m_rtf.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = m_rtf[i];
            if (c == '{') {
                // Groups deeper than any editor writes share their parent's
                // state, so a file of braces cannot fill the memory.
                if (m_stapel.size() < kHoechsteTiefe)
                    m_stapel.push_back(m_stapel.back());
                else
                    ++m_ueberTiefe;
                ++i;
            } else if (c == '}') {
                // Braces beyond the depth limit are balanced first, so their closing does not pop
                // a real group.
                if (m_ueberTiefe > 0)
                    --m_ueberTiefe;
                else if (m_stapel.size() > 1)
                    schliesseGruppe();
                ++i;
            } else if (c == '\\') {
                i = steuerzeichen(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;
            } else {
                // A raw byte is one character converted with cp1252ZuText; line breaks were
                // skipped above because RTF ignores them in text.
                zeichen(cp1252ZuText(QByteArray(1, c)).at(0));
                ++i;
            }
        }
        // Flushes the buffered text without adding a block, as the closing brace would have.
        if (m_stapel.size() > 1) beendeAbsatz(false);  // RTF without its closing brace
        // Runs last, after every paragraph has been written.
        entferneLeerenSchluss();
    }

private:
    TGruppe& g() { return m_stapel.back(); }

    void schliesseGruppe()
    {
        const TGruppe alt = m_stapel.back();
        // A font name without its closing ';' is still saved when the table's group closes.
        if (alt.ziel == TZiel::Schrifttabelle && !m_schriftName.isEmpty()) speichereSchrift();
        // Size 2 means the group closing is the outermost one ({\rtf1 ...}); its end flushes the
        // last paragraph without a new block.
        if (m_stapel.size() == 2) beendeAbsatz(false);  // the document's own group ends
        m_stapel.pop_back();
    }

    // Called with the position after a backslash; returns the position of the next unread byte.
    qsizetype steuerzeichen(qsizetype i)
    {
        const qsizetype n = m_rtf.size();
        // A backslash at the very end of the data is ignored.
        if (i >= n) return i;
        const char c = m_rtf[i];
        // A control word: letters, then an optional signed number, then at most one space that
        // belongs to the word and is consumed.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            qsizetype e = i;
            while (e < n && std::isalpha(static_cast<unsigned char>(m_rtf[e]))) ++e;
            const QByteArray wort = m_rtf.mid(i, e - i);
            bool mitZahl = false;
            int zahl = 0;
            qsizetype z = e;
            if (z < n && (m_rtf[z] == '-' || std::isdigit(static_cast<unsigned char>(m_rtf[z])))) {
                qsizetype s = z + 1;
                while (s < n && std::isdigit(static_cast<unsigned char>(m_rtf[s]))) ++s;
                // A number too large for int yields 0, as toInt then fails.
                zahl = m_rtf.mid(z, s - z).toInt();
                mitZahl = true;
                z = s;
            }
            if (z < n && m_rtf[z] == ' ') ++z;
            // \binN: N raw bytes follow (pictures, objects), braces among them.
            if (wort == "bin" && mitZahl) return qMin(n, z + qMax(0, zahl));
            steuerwort(wort, mitZahl, zahl);
            return z;
        }
        // \'xx: two hex digits give one Windows-1252 byte; invalid digits insert nothing.
        if (c == '\'') {
            if (i + 2 < n) {
                bool ok = false;
                const int wert = m_rtf.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) zeichen(cp1252ZuText(QByteArray(1, static_cast<char>(wert))).at(0));
            }
            // The two characters after \' are consumed whether or not they formed a valid byte.
            return i + 3;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': zeichen(QLatin1Char(c)); break;
        case '~': zeichen(QChar(0x00A0)); break;
        case '_': zeichen(QChar(0x2011)); break;
        // The rest of the current group is skipped; the state ends with the group.
        case '*': g().ziel = TZiel::Ueberspringen; break;  // no ignorable destination is ours
        case '\r':
        // A backslash before a line break acts as \par.
        case '\n': steuerwort("par", false, 0); break;
        default: break;  // \- and unknown symbols
        }
        return i + 1;
    }

    // Applies one control word to the current group or to the table being read; words the current
    // target does not know are ignored.
    void steuerwort(const QByteArray& w, bool mitZahl, int zahl)
    {
        static const QHash<QByteArray, char16_t> symbole = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"tab", u'\t'},
            {"line", 0x2028}, {"cell", u'\t'}};
        static const QList<QByteArray> uebersprungen = {
            "info",    "stylesheet", "pict",    "header",  "footer",     "headerl",  "headerr",
            "headerf", "footerl",    "footerr", "footerf", "object",     "listtable", "listoverridetable",
            "rsidtbl", "xmlnstbl",   "themedata", "colorschememapping", "latentstyles",
            "datastore", "filetbl",  "revtbl",  "fldinst", "bkmkstart",  "bkmkend"};
        // A word without a number, or with a nonzero one, switches on; e.g. \b turns bold on and
        // \b0 off.
        const bool an = !mitZahl || zahl != 0;
        TGruppe& s = g();
        // Table and skipped destinations set the current group's target, which lasts until the
        // group closes.
        if (w == "fonttbl") s.ziel = TZiel::Schrifttabelle;
        else if (w == "colortbl") { s.ziel = TZiel::Farbtabelle; m_farbeOffen = false; }
        else if (uebersprungen.contains(w)) s.ziel = TZiel::Ueberspringen;
        else if (s.ziel == TZiel::Schrifttabelle) {
            // \fN starts a new font entry; its name collects until ';' or the close of the group.
            if (w == "f") { m_schriftNummer = zahl; m_schriftName.clear(); }
        } else if (s.ziel == TZiel::Farbtabelle) {
            if (w == "red") { m_rot = zahl; m_farbeOffen = true; }
            else if (w == "green") { m_gruen = zahl; m_farbeOffen = true; }
            else if (w == "blue") { m_blau = zahl; m_farbeOffen = true; }
        } else if (s.ziel == TZiel::Text) {
            if (w == "b") s.fett = an;
            else if (w == "i") s.kursiv = an;
            else if (w == "ul") s.unterstrichen = an;
            else if (w == "ulnone") s.unterstrichen = false;
            else if (w == "plain") { s.fett = s.kursiv = s.unterstrichen = false; s.halbPunkte = 24; s.farbe = 0; s.schrift = -1; }
            else if (w == "f") s.schrift = zahl;
            else if (w == "fs") s.halbPunkte = zahl > 0 ? qMin(zahl, kHoechsteHalbPunkte) : 24;
            else if (w == "cf") s.farbe = zahl;
            else if (w == "pard") s.ausrichtung = Qt::AlignLeft;
            else if (w == "ql") s.ausrichtung = Qt::AlignLeft;
            else if (w == "qr") s.ausrichtung = Qt::AlignRight;
            else if (w == "qc") s.ausrichtung = Qt::AlignHCenter;
            else if (w == "qj") s.ausrichtung = Qt::AlignJustify;
            else if (w == "uc") s.uc = qMax(0, zahl);
            else if (w == "u") {
                zeichen(QChar(static_cast<char16_t>(zahl < 0 ? zahl + 65536 : zahl)));
                // Set after inserting, so the character itself is kept and the next uc characters,
                // hex escapes and raw bytes alike since both pass through zeichen, are dropped.
                m_ersatzZeichen = s.uc;
                return;
            } else if (w == "par" || w == "sect" || w == "page" || w == "row") beendeAbsatz(true);
            else if (auto it = symbole.constFind(w); it != symbole.constEnd()) zeichen(QChar(*it));
        }
    }

    void zeichen(QChar ch)
    {
        // Replacement characters are dropped whatever the target, before the target is looked at.
        if (m_ersatzZeichen > 0) {
            --m_ersatzZeichen;
            return;
        }
        TGruppe& s = g();
        switch (s.ziel) {
        case TZiel::Ueberspringen: return;
        case TZiel::Schrifttabelle:
            // ';' ends the entry of the font number read last.
            if (ch == QLatin1Char(';')) speichereSchrift();
            else m_schriftName.append(ch);
            return;
        case TZiel::Farbtabelle:
            if (ch == QLatin1Char(';')) {
                // An entry without \red, \green or \blue, like the leading one, becomes an invalid
                // QColor, which schreibePuffer ignores.
                m_farben.append(m_farbeOffen ? QColor(m_rot, m_gruen, m_blau) : QColor());
                m_rot = m_gruen = m_blau = 0;
                m_farbeOffen = false;
            }
            return;
        case TZiel::Text: break;
        }
        // The buffered run is written as soon as a character of another format arrives, so each
        // insertText carries one format.
        if (!m_puffer.isEmpty() && !gleichesFormat(m_pufferFormat, s)) schreibePuffer();
        // A fresh buffer takes the format of its first character.
        if (m_puffer.isEmpty()) m_pufferFormat = s;
        m_puffer.append(ch);
    }

    void speichereSchrift()
    {
        // A font number seen twice keeps the later name.
        m_schriften.insert(m_schriftNummer, m_schriftName.trimmed());
        m_schriftName.clear();
    }

    void schreibePuffer()
    {
        if (m_puffer.isEmpty()) return;
        const TGruppe& s = m_pufferFormat;
        QTextCharFormat f;
        f.setFontWeight(s.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.kursiv);
        f.setFontUnderline(s.unterstrichen);
        // Half points to points; e.g. \fs25 gives 12.5 pt.
        f.setFontPointSize(s.halbPunkte / 2.0);
        // An unknown index, -1 included, gives an empty name, and the family stays unset.
        if (const QString name = m_schriften.value(s.schrift); !name.isEmpty())
            f.setFontFamilies(QStringList{name});
        // Index 0, out-of-range indices and invalid entries leave the colour unset.
        if (s.farbe > 0 && s.farbe < m_farben.size() && m_farben[s.farbe].isValid())
            f.setForeground(m_farben[s.farbe]);
        m_cursor.insertText(m_puffer, f);
        m_puffer.clear();
    }

    void beendeAbsatz(bool neuerAbsatz)
    {
        schreibePuffer();
        // Alignment is taken from the current group at the paragraph's end, so the last \ql, \qr,
        // \qc or \qj before \par decides for the whole paragraph.
        QTextBlockFormat b = m_cursor.blockFormat();
        b.setAlignment(g().ausrichtung);
        m_cursor.setBlockFormat(b);
        if (neuerAbsatz) m_cursor.insertBlock();
    }

    void entferneLeerenSchluss()
    {
        QTextDocument* d = m_cursor.document();
        // A length of 1 is the block separator alone, so the last block is empty; deleting the
        // character before the end merges it away.
        if (d->blockCount() > 1 && d->lastBlock().length() <= 1) {
            m_cursor.movePosition(QTextCursor::End);
            m_cursor.deletePreviousChar();
        }
    }

    // A reference: the bytes must outlive the reader.
    const QByteArray& m_rtf;
    QTextCursor m_cursor;
    QVector<TGruppe> m_stapel;
    QHash<int, QString> m_schriften;
    int m_schriftNummer = 0;
    QString m_schriftName;
    QVector<QColor> m_farben;
    // Components of the colour entry being read; reset after each ';'.
    int m_rot = 0, m_gruen = 0, m_blau = 0;
    bool m_farbeOffen = false;
    int m_ersatzZeichen = 0;
    qsizetype m_ueberTiefe = 0;  // braces opened beyond kHoechsteTiefe
    QString m_puffer;
    TGruppe m_pufferFormat;
};

QByteArray rtfText(const QString& text)
{
    QByteArray r;
    r.reserve(text.size() + 8);
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            r.append('\\').append(static_cast<char>(u));
        } else if (u == u'\t') {
            r.append("\\tab ");
        } else if (u == 0x2028 || u == u'\n') {
            r.append("\\line ");
        } else if (u == 0x00A0) {
            r.append("\\~");
        } else if (u >= 0x20 && u < 0x80) {
            r.append(static_cast<char>(u));
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray b = textZuCp1252(QString(ch));
            // Only characters from 0x80 upwards reach here, so "?" can only mean that Windows-1252
            // has no byte for the character.
            if (b != "?")
                r.append("\\'").append(QByteArray::number(static_cast<unsigned char>(b[0]), 16).rightJustified(2, '0'));
            else
                r.append("\\u").append(QByteArray::number(static_cast<qint16>(u))).append('?');
        }
    }
    return r;
}

// Flags other than centre, justify and right give \ql.
QByteArray ausrichtungsWort(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter) return "\\qc";
    if (a & Qt::AlignJustify) return "\\qj";
    if (a & Qt::AlignRight) return "\\qr";
    return "\\ql";
}

}  // namespace

// trimmed lets blanks and line breaks precede the header.
bool istRtf(const QByteArray& bytes)
{
    return bytes.trimmed().startsWith("{\\rtf");
}

void rtfInDokument(const QByteArray& rtf, QTextDocument& dokument)
{
    // Cleared first, so both branches replace the content.
    dokument.clear();
    if (!istRtf(rtf)) {
        dokument.setPlainText(textAusBytes(rtf));
        return;
    }
    TRtfLeser(rtf, dokument).lies();
}

// The body is built first because the font and colour tables are known only after every fragment
// has been seen; the header with both tables is put before it at the end.
QByteArray dokumentZuRtf(const QTextDocument& dokument)
{
    const QString grundSchrift = dokument.defaultFont().family();
    // The default family is font 0, matching \deff0 in the header.
    QStringList schriften{grundSchrift};
    QList<QColor> farben;
    QByteArray koerper;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        // \par only between blocks, so no empty paragraph follows the last one when read back.
        if (block != dokument.begin()) koerper.append("\\par\n");
        // Every paragraph restarts with \pard and writes its alignment even when it is left.
        koerper.append("\\pard").append(ausrichtungsWort(block.blockFormat().alignment())).append(' ');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.isValid()) continue;
            const QTextCharFormat f = teil.charFormat();
            const QStringList familien = f.fontFamilies().toStringList();
            const QString familie = familien.isEmpty() ? grundSchrift : familien.first();
            if (!schriften.contains(familie)) schriften.append(familie);
            // A default font with no point size (pointSizeF not above 0) counts as 12 pt.
            const double grund = dokument.defaultFont().pointSizeF() > 0 ? dokument.defaultFont().pointSizeF() : 12;
            const double punkte = f.fontPointSize() > 0 ? f.fontPointSize() : grund;
            // Each fragment is a group of its own with font and size always written, so nothing
            // leaks into the next one; e.g. 10.5 pt gives \fs21.
            QByteArray w = "{\\f" + QByteArray::number(schriften.indexOf(familie)) + "\\fs"
                           + QByteArray::number(qRound(punkte * 2));
            // Any weight from DemiBold up is written as \b, which reads back as Bold.
            if (f.fontWeight() >= QFont::DemiBold) w.append("\\b");
            if (f.fontItalic()) w.append("\\i");
            if (f.fontUnderline()) w.append("\\ul");
            // Only an explicit foreground gets \cf; the index is one more than its place in the
            // list because entry 0 of the colour table is the empty automatic one.
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                if (!farben.contains(c)) farben.append(c);
                w.append("\\cf").append(QByteArray::number(farben.indexOf(c) + 1));
            }
            koerper.append(w).append(' ').append(rtfText(teil.text())).append('}');
        }
    }
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < schriften.size(); ++i)
        r.append("{\\f").append(QByteArray::number(i)).append(' ').append(rtfText(schriften[i])).append(";}");
    // The ';' right after \colortbl is the empty entry 0.
    r.append("}\n{\\colortbl ;");
    for (const QColor& c : farben)
        r.append("\\red").append(QByteArray::number(c.red())).append("\\green").append(QByteArray::number(c.green()))
            .append("\\blue").append(QByteArray::number(c.blue())).append(';');
    r.append("}\n").append(koerper).append("}\n");
    return r;
}

QByteArray rtfBytes(const QString& rtf)
{
    QByteArray r;
    r.reserve(rtf.size());
    for (QChar ch : rtf) {
        if (ch.unicode() < 0x80) {
            r.append(static_cast<char>(ch.unicode()));
            continue;
        }
        const QByteArray b = textZuCp1252(QString(ch));
        if (b != "?")
            r.append(b);
        else  // a group of its own, so its replacement count is 1 whatever the text set
            r.append("{\\uc1\\u").append(QByteArray::number(static_cast<qint16>(ch.unicode()))).append("?}");
    }
    return r;
}

void rtfTextInDokument(const QString& rtf, QTextDocument& dokument)
{
    // The same header test as istRtf, on text; plain text has "\r\n" replaced before lone '\r', so
    // a Windows line end gives one break and not two.
    if (rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        rtfInDokument(rtfBytes(rtf), dokument);
    else
        dokument.setPlainText(QString(rtf).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

QString rtfZuText(const QString& rtf, const QString& trenner)
{
    QTextDocument dokument;
    rtfTextInDokument(rtf, dokument);
    // toRawText keeps the paragraph and line separators, which are then replaced by trenner.
    QString text = dokument.toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), trenner);
    text.replace(QChar(QChar::LineSeparator), trenner);
    // Trimming also drops a trenner of blanks left at either end.
    return text.trimmed();
}
