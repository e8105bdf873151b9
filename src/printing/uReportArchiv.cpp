// Archive files of printed documents (".qrs").
//
// Format: a QDataStream (Qt 6.0 stream version, big endian) of
//   the bytes "TARNISEL-ARCHIV" (15 bytes), quint32 version (1),
//   QString title, quint32 page count, and per page:
//     QSizeF size (Punkte, 1/1200 inch)
//     quint32 n, n shapes:   quint8 kind (0 rectangle, 1 ellipse,
//                            2 horizontal line, 3 vertical line), QRectF,
//                            QColor frame, double frame width, QColor fill
//     quint32 n, n pictures: QRectF, QImage (PNG inside the stream)
//     quint32 n, n texts:    QString text, QString family, double points,
//                            bool bold, bool italic, bool underline,
//                            quint16 stretch, QColor, QRectF, double baseline
// Invalid colours stand for "no frame" and "not filled". The pages are those
// of one document; component names are not kept.
#include "uReportArchiv.h"

#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uReportSchrift.h"
#include "uTranslate.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const QByteArray kKennung = QByteArrayLiteral("TARNISEL-ARCHIV");
constexpr quint32 kVersion = 1;

struct TArchivFarbe {
    QColor& farbe;
};

// What an archived page may hold: what the templates may ask for, so a
// damaged or hostile file cannot make an output draw gigabytes.
const double kHoechstPunkte = mmZuPunkte(kHoechstMassMm);

bool istMass(double wert)
{
    return std::isfinite(wert) && std::abs(wert) <= 4 * kHoechstPunkte;
}

bool istRechteck(const QRectF& r)
{
    return istMass(r.x()) && istMass(r.y()) && istMass(r.width()) && istMass(r.height());
}

bool istSeitenGroesse(const QSizeF& s)
{
    const auto seite = [](double w) { return std::isfinite(w) && w > 0 && w <= kHoechstPunkte; };
    return seite(s.width()) && seite(s.height());
}

bool istSchriftGroesse(double punkte)
{
    return std::isfinite(punkte) && punkte > 0 && punkte <= kHoechsteSchriftPunkte;
}

// A colour as Qt writes it (spec, alpha, red, green, blue, padding). Only
// "invalid" and RGB are ours; Qt's own reader would take any spec byte of a
// damaged file as one of its kinds.
QDataStream& operator>>(QDataStream& s, TArchivFarbe f)
{
    qint8 art = 0;
    quint16 alpha = 0, rot = 0, gruen = 0, blau = 0, rest = 0;
    s >> art >> alpha >> rot >> gruen >> blau >> rest;
    if (art == qint8(QColor::Invalid))
        f.farbe = QColor();
    else if (art == qint8(QColor::Rgb))
        f.farbe = QColor::fromRgba64(rot, gruen, blau, alpha);
    else
        s.setStatus(QDataStream::ReadCorruptData);
    return s;
}

bool istBlosserName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.startsWith(QLatin1Char('.'));
}

}  // namespace

QString freierDateiName(const QString& ordner, const QString& basis, const QString& endung, const QString& zwilling)
{
    const QDir d(ordner);
    const auto belegt = [&](const QString& name) { return d.exists(name) || (!zwilling.isEmpty() && d.exists(name + zwilling)); };
    QString name = basis + endung;
    for (int n = 2; belegt(name); ++n) name = QStringLiteral("%1-%2%3").arg(basis, QString::number(n), endung);
    return d.filePath(name);
}

QString freierArchivName(const QString& ordner, const QString& schluessel)
{
    return freierDateiName(ordner, schluessel, QStringLiteral(".qrs"));
}

QByteArray archivDaten(const TReportDokument& dokument)
{
    QByteArray daten;
    QDataStream s(&daten, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kKennung.constData(), int(kKennung.size()));
    s << kVersion << dokument.titel << quint32(dokument.seiten.size());
    for (const TSeite& seite : dokument.seiten) {
        s << seite.groesse << quint32(seite.formen.size());
        for (const TFormElement& f : seite.formen)
            s << quint8(f.art) << f.rechteck << f.rahmen << f.rahmenBreite << f.fuellung;
        s << quint32(seite.bilder.size());
        for (const TBildElement& b : seite.bilder) s << b.rechteck << b.bild;
        s << quint32(seite.texte.size());
        for (const TTextLauf& t : seite.texte)
            s << t.text << t.schrift.family() << t.schrift.pointSizeF() << t.schrift.bold() << t.schrift.italic()
              << t.schrift.underline() << quint16(t.schrift.stretch()) << t.farbe << t.rechteck << t.grundlinie;
    }
    return daten;
}

std::optional<TReportDokument> liesArchiv(const QByteArray& daten, QString* fehler)
{
    QDataStream s(daten);
    s.setVersion(QDataStream::Qt_6_0);
    QByteArray kennung(kKennung.size(), '\0');
    quint32 version = 0;
    if (s.readRawData(kennung.data(), int(kennung.size())) != kKennung.size() || kennung != kKennung) {
        if (fehler) *fehler = _("Die Datei ist kein Tarnisel-Archiv.");
        return std::nullopt;
    }
    s >> version;
    if (version != kVersion) {
        if (fehler) *fehler = _("Die Archivdatei hat eine unbekannte Version.");
        return std::nullopt;
    }
    TReportDokument d;
    quint32 seiten = 0;
    s >> d.titel >> seiten;
    for (quint32 p = 0; p < seiten && s.status() == QDataStream::Ok; ++p) {
        TSeite seite;
        quint32 n = 0;
        s >> seite.groesse >> n;
        if (!istSeitenGroesse(seite.groesse)) s.setStatus(QDataStream::ReadCorruptData);
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            TFormElement f;
            quint8 art = 0;
            s >> art >> f.rechteck >> TArchivFarbe{f.rahmen} >> f.rahmenBreite >> TArchivFarbe{f.fuellung};
            if (!istRechteck(f.rechteck) || !istMass(f.rahmenBreite) || f.rahmenBreite < 0)
                s.setStatus(QDataStream::ReadCorruptData);
            f.art = static_cast<TFormArt>(qMin<quint8>(art, quint8(TFormArt::LinieSenkrecht)));
            seite.formen.push_back(f);
        }
        s >> n;
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            TBildElement b;
            s >> b.rechteck >> b.bild;
            if (!istRechteck(b.rechteck)) s.setStatus(QDataStream::ReadCorruptData);
            seite.bilder.push_back(b);
        }
        s >> n;
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            TTextLauf t;
            QString familie;
            double punkte = 0;
            bool fett = false, kursiv = false, unterstrichen = false;
            quint16 breite = 0;
            s >> t.text >> familie >> punkte >> fett >> kursiv >> unterstrichen >> breite >> TArchivFarbe{t.farbe}
                >> t.rechteck >> t.grundlinie;
            if (!istSchriftGroesse(punkte) || breite > 4000 || !istRechteck(t.rechteck) || !istMass(t.grundlinie)) {
                s.setStatus(QDataStream::ReadCorruptData);
                break;
            }
            t.schrift = reportSchrift(familie, punkte, fett, kursiv, unterstrichen);
            t.schrift.setStretch(breite);
            seite.texte.push_back(std::move(t));
        }
        d.seiten.push_back(std::move(seite));
    }
    if (s.status() != QDataStream::Ok) {
        if (fehler) *fehler = _("Die Archivdatei ist beschädigt.");
        return std::nullopt;
    }
    return d;
}

std::optional<TReportDokument> ladeArchiv(const QString& pfad, QString* fehler)
{
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Dokument, fehler);
    if (!inhalt) return std::nullopt;
    return liesArchiv(*inhalt, fehler);
}

QString archiviereBeleg(const TReportDokument& dokument, const TBeleg& beleg, const QString& ordner,
                        TAusgabeArt ausgabe, QString* fehler, bool unfertig)
{
    if (ausgabe == TAusgabeArt::Bildschirm || beleg.schluessel.isEmpty()) return {};
    if (!istBlosserName(beleg.schluessel) || beleg.ersteSeite < 0 || beleg.letzteSeite < beleg.ersteSeite
        || beleg.letzteSeite >= int(dokument.seiten.size())) {
        if (fehler) *fehler = _("Ungültiger Beleg \"%1\".").arg(beleg.schluessel);
        return {};
    }
    if (!legeOrdnerAn(ordner, fehler)) return {};
    const QString zwilling = unfertig ? QStringLiteral(".unfertig") : QString();
    const QString pfad = freierDateiName(ordner, beleg.schluessel, QStringLiteral(".qrs"), zwilling);
    // Written beside its name and renamed once whole, so an archived file is
    // complete or absent; not synced to disk one by one, which would make a
    // run of many invoices wait for the disk once per invoice.
    QFile datei(pfad + QStringLiteral(".part"));
    const bool geoeffnet = datei.open(QIODevice::WriteOnly);
    if (geoeffnet) {
        const QByteArray daten = archivDaten(dokument.ausschnitt(beleg.ersteSeite, beleg.letzteSeite));
        const bool geschrieben = datei.write(daten) == daten.size();
        datei.close();
        if (geschrieben && datei.error() == QFileDevice::NoError && datei.rename(pfad + zwilling)) return pfad;
    }
    // The system's reason before the remove, which would overwrite it. A
    // write that found no room is a ResourceError; an open, never.
    const QString systemText = datei.errorString();
    const bool platteVoll = geoeffnet && datei.error() == QFileDevice::ResourceError;
    datei.remove();
    if (fehler)
        *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad),
                                  systemText, platteVoll);
    return {};
}
