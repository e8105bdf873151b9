/*
 * Sets the photo panel's picture label, caption, hint label and background colour for three
 * states: a loaded picture, an unreadable file and no picture. ladeNeuesBild does the loading and
 * keinBild shows the empty state. ladeBild and waehleBild wrap ladeNeuesBild, and bildDateiFehler
 * turns a read result into the reason for refusing a file. zeigeBild checks the name and the file
 * before handing it to the viewer hook.
 */
#include "uFotoPanel.h"

#include "uBild.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFarben.h"
#include "uI.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

TBildAnzeige zeigeBildFenster = [](const QString&) {};

namespace {

constexpr TFarbe clFehlerFarbe = 0x8899F9;
constexpr TFarbe clLeerFarbe = 0xCAFBC6;

void setzeHintergrund(QWidget* panel, TFarbe farbe)
{
    fuelleHintergrund(panel, zuQColor(farbe));
}

void setzeTitel(QGroupBox* gruppe, const QString& titel, TFarbe farbe)
{
    gruppe->setTitle(titel);
    setzeSchriftfarbe(gruppe, zuQColor(farbe));
}

}  // namespace

QString ladeNeuesBild(const QString& datei, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis)
{
    // No name is the plain empty state with the "kein Bild" caption, not the missing one.
    if (datei.isEmpty()) {
        keinBild(false, bild, gruppe, panel, hinweis);
        return {};
    }
    const TBildDatei gelesen = leseBildDatei(datei);
    const QImage& geladen = gelesen.bild;
    // A refused file shows its own sentence in the hint, otherwise a load error naming the file;
    // the returned reason comes from bildDateiFehler.
    if (geladen.isNull()) {
        bild->clear();
        bild->hide();
        hinweis->setText(gelesen.abgelehnt.isEmpty() ? _("Fehler beim Laden von %1").arg(datei) : gelesen.abgelehnt);
        hinweis->show();
        setzeHintergrund(panel, clFehlerFarbe);
        return bildDateiFehler(gelesen);
    }
    bild->setScaledContents(true);
    bild->setPixmap(QPixmap::fromImage(geladen));
    // The translated caption's %dx%d placeholder gets the pixel size: a 640 by 480 picture gives
    // "Bild (640x480)".
    setzeTitel(gruppe,
               _("Bild (%dx%d)")
                   .replace(QLatin1String("%dx%d"), QStringLiteral("%1x%2").arg(geladen.width()).arg(geladen.height())),
               clBlack);
    // Placed by bildRechteck from the picture's and the panel's sizes, and the scaled contents
    // fill that rectangle.
    bild->setGeometry(bildRechteck(geladen.size(), panel->size()));
    // The hint keeps the file name even while hidden.
    hinweis->setText(datei);
    hinweis->hide();
    setzeHintergrund(panel, clBtnFace);
    bild->show();
    return {};
}

bool ladeBild(const QString& datei, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis)
{
    // The reason is dropped: any non-empty name gives true, even a file that failed to load.
    ladeNeuesBild(datei, bild, gruppe, panel, hinweis);
    return !datei.isEmpty();
}

void keinBild(bool fehlt, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis)
{
    hinweis->setText(_("Foto (als jpg, bmp etc.) hier fallen lassen"));
    hinweis->show();
    setzeHintergrund(panel, clLeerFarbe);
    bild->hide();
    if (fehlt)
        setzeTitel(gruppe, _("Bild fehlt!"), clRed);
    else
        setzeTitel(gruppe, _("kein Bild"), clBlack);
}

QString waehleBild(QLabel* bild, QGroupBox* gruppe, QLabel* hinweis, QString& datei, QWidget* panel)
{
    datei.clear();
    const QString gewaehlt = dialoge().dateiOeffnen(_("Bild laden"), QString(), bildDateiFilter());
    // A cancelled dialog gives no reason and leaves datei empty.
    if (gewaehlt.isEmpty())
        return {};
    datei = gewaehlt;
    return ladeNeuesBild(datei, bild, gruppe, panel, hinweis);
}

QString bildDateiFehler(const TBildDatei& gelesen)
{
    // A refusal sentence takes precedence; only when there is none does a failed read give the
    // format message.
    if (!gelesen.abgelehnt.isEmpty()) return gelesen.abgelehnt;
    return gelesen.ok() ? QString() : _("Ungültiges Bildformat oder keine Bilddatei!");
}

void zeigeBild(const QString& datei)
{
    if (datei.isEmpty()) {
        zeigeInfo(_("Laden Sie zuerst ein Bild"));
        return;
    }
    if (!QFileInfo::exists(datei)) {
        zeigeWarnung(_("unbekannte Datei (%s)").replace(QLatin1String("%s"), datei));
        return;
    }
    zeigeBildFenster(datei);
}
