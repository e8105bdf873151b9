#include "uIni.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kNeueZeile = QStringLiteral("\r\n");

bool gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[Name]" with blanks around it; the name without brackets, or nothing.
bool istAbschnitt(const QString& zeile, QString* name = nullptr)
{
    const QString t = zeile.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype ende = t.indexOf(QLatin1Char(']'));
    if (ende < 0) return false;
    if (name) *name = t.mid(1, ende - 1).trimmed();
    return true;
}

// "key=value"; comments (";") and lines without "=" are no keys.
bool istSchluessel(const QString& zeile, QString* name = nullptr, QString* wert = nullptr)
{
    const QString t = zeile.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return false;
    const qsizetype gleichZeichen = t.indexOf(QLatin1Char('='));
    if (gleichZeichen <= 0) return false;
    const QString n = t.left(gleichZeichen).trimmed();
    if (n.isEmpty()) return false;
    if (name) *name = n;
    if (wert) {
        QString w = t.mid(gleichZeichen + 1).trimmed();
        // One pair of surrounding quotes is dropped, as Windows does.
        if (w.size() >= 2 && (w.front() == QLatin1Char('"') || w.front() == QLatin1Char('\''))
            && w.back() == w.front())
            w = w.mid(1, w.size() - 2);
        *wert = w;
    }
    return true;
}

using Zeilen = std::vector<TIniDatei::Zeile>;

// Index of the first line of the first section of that name, or -1.
qsizetype findeAbschnitt(const Zeilen& zeilen, const QString& abschnitt)
{
    QString name;
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (istAbschnitt(zeilen[i].inhalt, &name) && gleich(name, abschnitt)) return qsizetype(i);
    return -1;
}

// The line after the last line of the section that starts at kopf.
size_t abschnittsEnde(const Zeilen& zeilen, qsizetype kopf)
{
    size_t i = size_t(kopf) + 1;
    while (i < zeilen.size() && !istAbschnitt(zeilen[i].inhalt)) ++i;
    return i;
}

// Index of the first line of that key in the first section of that name, or -1.
qsizetype findeSchluessel(const Zeilen& zeilen, const QString& abschnitt, const QString& schluessel,
                          QString* wert = nullptr)
{
    const qsizetype kopf = findeAbschnitt(zeilen, abschnitt);
    if (kopf < 0) return -1;
    const size_t ende = abschnittsEnde(zeilen, kopf);
    QString name;
    for (size_t i = size_t(kopf) + 1; i < ende; ++i)
        if (istSchluessel(zeilen[i].inhalt, &name, wert) && gleich(name, schluessel)) return qsizetype(i);
    return -1;
}

Zeilen zerlege(const QString& text)
{
    Zeilen zeilen;
    qsizetype anfang = 0;
    while (anfang < text.size()) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), anfang);
        if (lf < 0) {
            zeilen.push_back({text.mid(anfang), QString()});
            break;
        }
        const bool mitCr = lf > anfang && text.at(lf - 1) == QLatin1Char('\r');
        const qsizetype inhaltEnde = mitCr ? lf - 1 : lf;
        zeilen.push_back({text.mid(anfang, inhaltEnde - anfang),
                          mitCr ? QStringLiteral("\r\n") : QStringLiteral("\n")});
        anfang = lf + 1;
    }
    return zeilen;
}

QString zusammen(const Zeilen& zeilen)
{
    QString text;
    for (const auto& zeile : zeilen) text += zeile.inhalt + zeile.ende;
    return text;
}

// A value is one line: line breaks inside it would become lines of their own.
// They become blanks; escaping them would misread values of earlier files
// such as the path C:\neu.
QString alsEineZeile(QString wert)
{
    wert.replace(QLatin1String("\r\n"), QLatin1String(" "));
    wert.replace(QLatin1Char('\n'), QLatin1Char(' '));
    wert.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return wert;
}

// The value as written after "=": the reader drops blanks at both ends and
// one pair of surrounding quotes, so a value that begins or ends with a
// blank, or with the same quote at both ends, is put in double quotes, which
// the reader drops again. Every other value stands as it is, as earlier
// versions wrote it.
QString alsWert(const QString& text)
{
    const QString wert = alsEineZeile(text);
    if (wert.isEmpty()) return wert;
    const QChar vorn = wert.front();
    const bool inAnfz = wert.size() >= 2 && (vorn == QLatin1Char('"') || vorn == QLatin1Char('\'')) && wert.back() == vorn;
    if (!vorn.isSpace() && !wert.back().isSpace() && !inAnfz) return wert;
    return QLatin1Char('"') + wert + QLatin1Char('"');
}

struct Gelesen {
    bool vorhanden = false;
    bool mitBom = false;
    Zeilen zeilen;
    QString abgelehnt;  // why a file that is there was not read
};

Gelesen liesDatei(const QString& pfad)
{
    Gelesen ergebnis;
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return ergebnis;
    std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Einstellungen, &ergebnis.abgelehnt);
    if (!inhalt) return ergebnis;
    ergebnis.vorhanden = true;
    // Read as it always was: a UTF-16 file is no ini file of ours.
    TBytemarke marke = TBytemarke::Keine;
    const QByteArrayView bytes = ohneUtf8Bytemarke(*inhalt, &marke);
    ergebnis.mitBom = marke == TBytemarke::Utf8;
    ergebnis.zeilen = zerlege(gespeicherterText(bytes.data(), bytes.size()));
    return ergebnis;
}

// The files whose failed save was told, until one of their saves succeeds.
QSet<QString> g_gemeldet;
bool g_insProtokoll = false;

QString gemeldetSchluessel(const QString& pfad)
{
    return QFileInfo(pfad).absoluteFilePath();
}

void meldeUngelesenenFehler(const QString& pfad, const TSchreibFehler& fehler)
{
    const QString schluessel = gemeldetSchluessel(pfad);
    if (g_gemeldet.contains(schluessel)) return;
    g_gemeldet.insert(schluessel);
    const QString text = dateiFehlerText(
        _("Die Einstellungen können nicht in der Datei %1 gespeichert werden; was Sie zuletzt eingestellt haben, "
          "fehlt beim nächsten Start.")
            .arg(QDir::toNativeSeparators(pfad)),
        fehler);
    // It is told from a destructor: nothing may escape from here.
    try {
        if (g_insProtokoll)
            dialoge().protokolliere(text);
        else
            dialoge().meldung(TMeldungsArt::Warnung, text, QString());
    } catch (...) {
    }
}

}  // namespace

void setzeIniFehlerInsProtokoll(bool an)
{
    g_insProtokoll = an;
}

TIniSpeicherung::TIniSpeicherung(const QString& pfad, bool gespeichert, const TSchreibFehler& fehler)
    : m_pfad(pfad), m_gespeichert(gespeichert), m_fehler(fehler)
{
}

TIniSpeicherung::operator bool() const
{
    m_gelesen = true;
    // The caller tells (or keeps silent on purpose): the saves of this file
    // that fail after it, the destructor's among them, are not told again.
    if (!m_gespeichert && !m_pfad.isEmpty()) g_gemeldet.insert(gemeldetSchluessel(m_pfad));
    return m_gespeichert;
}

TIniSpeicherung::~TIniSpeicherung()
{
    // An object without a file (a run without a data folder) has no file
    // that could keep a setting: nothing to tell.
    if (!m_gespeichert && !m_gelesen && !m_pfad.isEmpty()) meldeUngelesenenFehler(m_pfad, m_fehler);
}

TIniDatei::TIniDatei(const QString& pfad)
{
    oeffne(pfad);
}

TIniDatei::~TIniDatei()
{
    if (geaendert()) speichere();
}

bool TIniDatei::oeffne(const QString& pfad)
{
    m_pfad = pfad;
    m_aenderungen.clear();
    Gelesen gelesen = liesDatei(pfad);
    m_vorhanden = gelesen.vorhanden;
    m_leseFehler = gelesen.abgelehnt;
    m_zeilen = std::move(gelesen.zeilen);
    return m_vorhanden;
}

QString TIniDatei::liesText(const QString& abschnitt, const QString& schluessel,
                            const QString& vorgabe) const
{
    QString wert;
    if (findeSchluessel(m_zeilen, abschnitt, schluessel, &wert) < 0) return vorgabe;
    return wert;
}

int TIniDatei::liesInt(const QString& abschnitt, const QString& schluessel, int vorgabe) const
{
    bool ok = false;
    const int wert = liesText(abschnitt, schluessel).toInt(&ok, 10);
    return ok ? wert : vorgabe;
}

bool TIniDatei::liesBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const
{
    return liesInt(abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

double TIniDatei::liesFloat(const QString& abschnitt, const QString& schluessel, double vorgabe) const
{
    const QString text = liesText(abschnitt, schluessel);
    if (text.isEmpty()) return vorgabe;
    try {
        return textZuZahl(text);
    } catch (const EConvertError&) {
    }
    // Files written under another locale may hold a point.
    try {
        return textZuZahl(text, QLatin1Char('.'));
    } catch (const EConvertError&) {
        return vorgabe;
    }
}

bool TIniDatei::hatAbschnitt(const QString& abschnitt) const
{
    return findeAbschnitt(m_zeilen, abschnitt) >= 0;
}

bool TIniDatei::hatSchluessel(const QString& abschnitt, const QString& schluessel) const
{
    return findeSchluessel(m_zeilen, abschnitt, schluessel) >= 0;
}

QStringList TIniDatei::abschnitte() const
{
    QStringList namen;
    QString name;
    for (const auto& zeile : m_zeilen)
        if (istAbschnitt(zeile.inhalt, &name) && !namen.contains(name, Qt::CaseInsensitive))
            namen << name;
    return namen;
}

QStringList TIniDatei::schluessel(const QString& abschnitt) const
{
    QStringList namen;
    const qsizetype kopf = findeAbschnitt(m_zeilen, abschnitt);
    if (kopf < 0) return namen;
    const size_t ende = abschnittsEnde(m_zeilen, kopf);
    QString name;
    for (size_t i = size_t(kopf) + 1; i < ende; ++i)
        if (istSchluessel(m_zeilen[i].inhalt, &name) && !namen.contains(name, Qt::CaseInsensitive))
            namen << name;
    return namen;
}

void TIniDatei::schreibeText(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    aendere({Aenderung::Schreiben, abschnitt, schluessel, alsWert(wert)});
}

void TIniDatei::schreibeInt(const QString& abschnitt, const QString& schluessel, int wert)
{
    schreibeText(abschnitt, schluessel, QString::number(wert));
}

void TIniDatei::schreibeBool(const QString& abschnitt, const QString& schluessel, bool wert)
{
    schreibeText(abschnitt, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniDatei::schreibeFloat(const QString& abschnitt, const QString& schluessel, double wert)
{
    schreibeText(abschnitt, schluessel, zahlZuText(wert));
}

void TIniDatei::schluesselLoeschen(const QString& abschnitt, const QString& schluessel)
{
    aendere({Aenderung::SchluesselLoeschen, abschnitt, schluessel, QString()});
}

void TIniDatei::abschnittLoeschen(const QString& abschnitt)
{
    aendere({Aenderung::AbschnittLoeschen, abschnitt, QString(), QString()});
}

void TIniDatei::aendere(Aenderung aenderung)
{
    wendeAn(m_zeilen, aenderung);
    m_aenderungen.push_back(std::move(aenderung));
}

void TIniDatei::wendeAn(std::vector<Zeile>& zeilen, const Aenderung& aenderung) const
{
    switch (aenderung.art) {
    case Aenderung::Schreiben: {
        QString name;
        const qsizetype vorhanden = findeSchluessel(zeilen, aenderung.abschnitt, aenderung.schluessel);
        if (vorhanden >= 0) {
            istSchluessel(zeilen[size_t(vorhanden)].inhalt, &name);
            zeilen[size_t(vorhanden)].inhalt = name + QLatin1Char('=') + aenderung.wert;
            return;
        }
        const Zeile neu{aenderung.schluessel + QLatin1Char('=') + aenderung.wert, kNeueZeile};
        const qsizetype kopf = findeAbschnitt(zeilen, aenderung.abschnitt);
        if (kopf >= 0) {
            // After the section's last line that is not blank, so blank lines
            // between sections stay where they are.
            size_t ziel = abschnittsEnde(zeilen, kopf);
            while (ziel > size_t(kopf) + 1 && zeilen[ziel - 1].inhalt.trimmed().isEmpty()) --ziel;
            if (zeilen[ziel - 1].ende.isEmpty()) zeilen[ziel - 1].ende = kNeueZeile;
            zeilen.insert(zeilen.begin() + qsizetype(ziel), neu);
            return;
        }
        if (!zeilen.empty() && zeilen.back().ende.isEmpty()) zeilen.back().ende = kNeueZeile;
        zeilen.push_back({QLatin1Char('[') + aenderung.abschnitt + QLatin1Char(']'), kNeueZeile});
        zeilen.push_back(neu);
        return;
    }
    case Aenderung::SchluesselLoeschen: {
        const qsizetype zeile = findeSchluessel(zeilen, aenderung.abschnitt, aenderung.schluessel);
        if (zeile >= 0) zeilen.erase(zeilen.begin() + zeile);
        return;
    }
    case Aenderung::AbschnittLoeschen: {
        // Every section of that name goes, so no later copy comes to light.
        for (qsizetype kopf; (kopf = findeAbschnitt(zeilen, aenderung.abschnitt)) >= 0;)
            zeilen.erase(zeilen.begin() + kopf, zeilen.begin() + qsizetype(abschnittsEnde(zeilen, kopf)));
        return;
    }
    }
}

QString TIniDatei::speicherFehlerText() const
{
    return dateiFehlerText(dateiNichtGeschrieben(m_pfad),
                           m_speicherFehler, m_platteVoll);
}

QString TIniDatei::text() const
{
    return zusammen(m_zeilen);
}

TIniSpeicherung TIniDatei::speichere()
{
    if (!geaendert()) return TIniSpeicherung(m_pfad, true);
    if (m_pfad.isEmpty()) return TIniSpeicherung(m_pfad, false);

    // Keys another object wrote meanwhile stay: this object's changes are
    // applied to the file as it is now.
    Gelesen aktuell = liesDatei(m_pfad);
    if (!aktuell.abgelehnt.isEmpty()) {
        // What stands there is no ini that could be read: it stays as it is.
        // A folder or a pipe is said without the name, which the message
        // names already.
        m_speicherFehler = schreibZielGrund(m_pfad);
        if (m_speicherFehler.isEmpty()) m_speicherFehler = aktuell.abgelehnt;
        m_platteVoll = false;
        return TIniSpeicherung(m_pfad, false, {m_speicherFehler, false});
    }
    for (const auto& aenderung : m_aenderungen) wendeAn(aktuell.zeilen, aenderung);

    QByteArray bytes = aktuell.mitBom ? kUtf8Bytemarke.toByteArray() : QByteArray();
    bytes += zusammen(aktuell.zeilen).toUtf8();
    // A folder that cannot be made is the reason, not the write that follows.
    TSchreibFehler fehler;
    const QString ordner = QFileInfo(m_pfad).absolutePath();
    if (!QDir().mkpath(ordner)) fehler = ordnerFehlerGrund(ordner);
    if (!fehler.systemText.isEmpty() || !schreibeDateiAtomar(m_pfad, bytes, &fehler)) {
        m_speicherFehler = fehler.systemText;
        m_platteVoll = fehler.platteVoll;
        return TIniSpeicherung(m_pfad, false, fehler);
    }
    m_speicherFehler.clear();
    m_platteVoll = false;
    g_gemeldet.remove(gemeldetSchluessel(m_pfad));

    m_zeilen = std::move(aktuell.zeilen);
    m_vorhanden = true;
    m_aenderungen.clear();
    return TIniSpeicherung(m_pfad, true);
}
