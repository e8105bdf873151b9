#pragma once
// A report template: the page, an ordered list of bands and the named
// components on them. Fillers find components by name while a report runs;
// the names are the contract between the program and the template files.
// Lengths are millimetres, font sizes points, colours Windows colour values
// (0x00BBGGRR, clNone for "none").
#include "uFarben.h"

#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

enum class TBandArt { Seitenkopf, Titel, Spaltenkopf, Detail, Belegende, Zusammenfassung, Seitenfuss };
enum class TKomponentenArt { Label, Memo, RichText, Bild, Form };
enum class TFormArt { Rechteck, Ellipse, LinieWaagrecht, LinieSenkrecht };

struct TSchrift {
    QString familie = QStringLiteral("Arial");
    double groesse = 10;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

struct TKomponente {
    TKomponentenArt art = TKomponentenArt::Label;
    QString name;
    QRectF rechteck;                  // within its band
    bool aktiv = true;                // printed at all (shapes on/off, removed components)
    // Text components
    TSchrift schrift;
    TFarbe farbe = clBlack;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    bool umbruch = false;             // word wrap (memos and rich texts always wrap)
    bool dehnen = false;              // grows downwards with its text
    QString text;                     // label caption
    QStringList zeilen;               // memo lines
    QByteArray rtf;                   // rich text
    // Images
    QImage bild;
    QString bildDatei;                // bare file name beside the template
    // Shapes
    TFormArt form = TFormArt::Rechteck;
    TFarbe rahmenFarbe = clBlack;
    TFarbe fuellFarbe = clNone;
    double rahmenBreite = 0.2;        // mm
};

struct TBand {
    TBandArt art = TBandArt::Detail;
    QString name;
    double hoehe = 10;
    bool dehnen = false;              // grows with its stretching components
    bool neueSeite = false;           // the next band starts a new page
    std::vector<TKomponente> komponenten;
};

struct TVorlage {
    QString titel;
    QSizeF papier{210, 297};          // portrait width and height
    bool quer = false;
    QMarginsF rand{10, 10, 10, 10};
    std::vector<TBand> baender;

    QSizeF seitenGroesse() const { return quer ? papier.transposed() : papier; }
};

// The result of loading a template; without a template, fehler says why.
struct [[nodiscard]] TVorlageErgebnis {
    std::optional<TVorlage> vorlage;
    QString fehler;
    bool dateiAbgelehnt = false;  // fehler is the file reader's refusal, which names the file
    explicit operator bool() const { return vorlage.has_value(); }
};

// The file's first line; a file that starts otherwise is no template of ours.
inline constexpr const char* kVorlagenKennung = "TARNISEL-VORLAGE";
inline constexpr int kVorlagenVersion = 1;
// The bounds of what a template file (and an archived page) may ask for: no
// length, page side or margin above two metres, no font above 500 points. A
// damaged or hostile file is refused with a message instead of making the
// outputs draw pictures of gigabytes.
inline constexpr double kHoechstMassMm = 2000;
inline constexpr double kHoechsteSchriftPunkte = 500;

// Reads a template file; pictures named by file are looked up beside it.
// Never throws: a missing, foreign or broken file gives a result without a
// template and the reason (with the line number) in fehler.
TVorlageErgebnis ladeVorlage(const QString& pfad);
TVorlageErgebnis liesVorlage(const QByteArray& inhalt, const QString& ordner = {});
// The message of a template at pfad that ladeVorlage did not load, for the
// print and the designer alike: for a file the file reader refused, "Das
// Formular kann nicht geladen werden." and the refusal, which names the file;
// for a file read that holds no template of ours, "Kann Formular "<path>"
// nicht laden (QReportDesigner)." and why. Each on a line of its own.
QString vorlageNichtGeladen(const QString& pfad, const TVorlageErgebnis& ergebnis);

// The template in the file format (UTF-8); pictures without a file name are
// written into the file.
QByteArray schreibeVorlage(const TVorlage& vorlage);
// Saves atomically; false with the reason in fehler.
bool speichereVorlage(const TVorlage& vorlage, const QString& pfad, QString* fehler = nullptr);

// All component names of a template, in band order.
QStringList komponentenNamen(const TVorlage& vorlage);

QString bandArtName(TBandArt art);
