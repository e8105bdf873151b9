// tarnisel_karte draws the overview map of Germany "deutschlandkarte.bmp"
// from the country outlines kept in data/karte_umriss.tsv (Natural Earth,
// see umriss_aus_npm.js): the sea, the neighbouring countries in grey,
// Germany in green and its larger cities with their names.
//   tarnisel_karte <outline file> <picture file>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The window of the map in degrees; x is stretched by the cosine of the
// middle latitude so that the country keeps its shape.
constexpr double kWest = 5.2, kOst = 15.8, kSued = 47.0, kNord = 55.3;
constexpr int kBreite = 520;
const double kStreckung = std::cos((kSued + kNord) / 2 * M_PI / 180);
const int kHoehe = int(std::lround(kBreite * (kNord - kSued) / ((kOst - kWest) * kStreckung)));

QPointF bildpunkt(double lon, double lat)
{
    return {(lon - kWest) / (kOst - kWest) * kBreite, (kNord - lat) / (kNord - kSued) * kHoehe};
}

struct TStadt {
    const char* name;
    double lon, lat;
    bool links;  // the name stands left of the dot
};

const TStadt kStaedte[] = {
    {"Kiel", 10.123, 54.323, false},       {"Rostock", 12.100, 54.092, false},    {"Hamburg", 9.993, 53.551, false},
    {"Bremen", 8.801, 53.079, true},       {"Berlin", 13.405, 52.520, false},     {"Hannover", 9.732, 52.375, false},
    {"Magdeburg", 11.629, 52.120, false},  {"Düsseldorf", 6.773, 51.228, false},  {"Leipzig", 12.374, 51.340, false},
    {"Dresden", 13.738, 51.050, false},    {"Köln", 6.960, 50.938, false},        {"Erfurt", 11.029, 50.978, false},
    {"Frankfurt", 8.682, 50.111, false},   {"Nürnberg", 11.077, 49.452, false},   {"Saarbrücken", 6.997, 49.240, false},
    {"Stuttgart", 9.183, 48.776, false},   {"München", 11.576, 48.137, false},    {"Freiburg", 7.842, 47.999, false},
};

// Every country's rings joined into one path (odd-even: a ring inside
// another is a hole), keyed by its ISO code.
std::map<QString, QPainterPath> leseUmrisse(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "tarnisel_karte: cannot read %s\n", qPrintable(datei));
        std::exit(1);
    }
    std::map<QString, QPainterPath> laender;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QStringList felder = ein.readLine().split(QLatin1Char('\t'));
        if (felder.size() != 3) continue;
        QPainterPath& pfad = laender[felder[0]];
        pfad.setFillRule(Qt::OddEvenFill);
        QPolygonF ring;
        for (const QString& paar : felder[2].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList lonLat = paar.split(QLatin1Char(','));
            if (lonLat.size() == 2) ring << bildpunkt(lonLat[0].toDouble(), lonLat[1].toDouble());
        }
        if (ring.size() > 2) pfad.addPolygon(ring);
    }
    return laender;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarnisel_karte <outline file> <picture file>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::map<QString, QPainterPath> laender = leseUmrisse(QString::fromLocal8Bit(argv[1]));
    const auto deutschland = laender.find(QStringLiteral("276"));
    if (deutschland == laender.end()) {
        std::fprintf(stderr, "tarnisel_karte: no outline of Germany (276) in %s\n", argv[1]);
        return 1;
    }

    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    bild.fill(QColor(198, 222, 241));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.setBrush(QColor(232, 230, 224));
    for (const auto& [code, pfad] : laender)
        if (code != deutschland->first) p.drawPath(pfad);
    p.setPen(QPen(QColor(40, 110, 40), 1.6));
    p.setBrush(QColor(204, 232, 190));
    p.drawPath(deutschland->second);

    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(12);
    p.setFont(schrift);
    for (const TStadt& stadt : kStaedte) {
        const QPointF punkt = bildpunkt(stadt.lon, stadt.lat);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 30, 30));
        p.drawEllipse(punkt, 3.5, 3.5);
        const QString name = QString::fromUtf8(stadt.name);
        const qreal breite = p.fontMetrics().horizontalAdvance(name);
        p.setPen(QColor(30, 30, 30));
        p.drawText(punkt + QPointF(stadt.links ? -breite - 6 : 6, 4), name);
    }
    p.setPen(QColor(90, 90, 90));
    schrift.setPixelSize(9);
    p.setFont(schrift);
    p.drawText(QRectF(0, kHoehe - 16, kBreite - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Umrisse: Natural Earth"));
    p.end();
    // The format follows the file name (".bmp" for the program).
    if (!bild.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "tarnisel_karte: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
