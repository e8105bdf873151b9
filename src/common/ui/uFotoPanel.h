#pragma once
// The photo panel of the record windows: a group box holding a panel, the
// picture inside the panel (a label showing the scaled picture) and a hint
// label. These routines fill it, show its empty or missing state, let the
// user pick a picture and open the picture viewer.
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QWidget;
struct TBildDatei;

// The picture viewer window (shown modally, its caption the file). It belongs
// to the windows that use it, which install it here; until then showing a
// picture does nothing.
using TBildAnzeige = std::function<void(const QString& datei)>;
extern TBildAnzeige zeigeBildFenster;

// Loads the picture into `bild`, fitted into `panel` keeping its aspect
// ratio, with its size in the group box caption. An empty name shows the
// empty state and gives false. A file that cannot be read is reported in the
// hint label on the error colour; that still gives true.
bool ladeBild(const QString& datei, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis);
// The same for a picture file picked or dropped for a record, which is read
// once for showing and checking: gives why the file is not taken
// (bildDateiFehler), empty for a picture and for no file at all.
QString ladeNeuesBild(const QString& datei, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis);
// The empty state: the drop hint on green, the picture hidden; the caption
// "Bild fehlt!" in red when the record's file is gone, else "kein Bild".
void keinBild(bool fehlt, QLabel* bild, QGroupBox* gruppe, QWidget* panel, QLabel* hinweis);
// Asks for a picture file through the dialog service and shows it by
// ladeNeuesBild, giving its answer; `datei` is emptied first and holds the
// chosen file afterwards.
QString waehleBild(QLabel* bild, QGroupBox* gruppe, QLabel* hinweis, QString& datei, QWidget* panel);
// Why a picture file read by leseBildDatei is not taken for a record: the
// sentence of a refused file (leseDatei), or that it holds no picture; empty
// for a picture.
QString bildDateiFehler(const TBildDatei& gelesen);
// Opens the viewer on an existing file; tells the user when there is none.
void zeigeBild(const QString& datei);
