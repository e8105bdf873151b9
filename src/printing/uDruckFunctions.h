#pragma once
// The small routines with which every filler puts values into the components
// of a running report, the printer check and the table of the template names
// of the 35 forms. A component that the template lacks is skipped: the
// setters then return -1 (and the report notes the name), so each template
// only carries the names it prints.
#include "uReport.h"
#include "uVorlagenVertrag.h"

struct TMandant;

#include <QIODevice>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class TDBase;

// Template name of each form (index 0 is form 1); the file is the name
// followed by ".qr2". Names that begin with "..." are place-holders.
extern const std::array<const char*, 35> aDruckVorlagen;
// The template name of a form 1..35, empty otherwise.
QString vorlagenName(int formular);
// True for the forms whose name is no file (printed without a template).
bool istPlatzhalterVorlage(int formular);

// A printer is usable when it has a name that is not the XPS document writer.
bool istDruckerBrauchbar(const QString& druckerName);

// Caption; colour a Windows colour value (0x00BBGGRR), -1 keeps the colour.
// 1 when set, -1 when the label is missing.
int setzeLabel(TReport& report, const QString& label, const QString& text);
int setzeLabelFarbe(TReport& report, const QString& label, const QString& text, qint64 farbe);
// Bold, italic and underline of a label's font.
int setzeLabelStil(TReport& report, const QString& label, bool fett, bool kursiv, bool unterstrichen);
// Appends the text as one line to the memo; leereMemo clears its lines.
int fuegeMemoZeileHinzu(TReport& report, const QString& memo, const QString& text);
int leereMemo(TReport& report, const QString& memo);
// Loads RTF from the stream into the rich text.
int ladeRichText(TReport& report, const QString& richText, QIODevice& strom);
// A text into the rich text: RTF as it stands, plain text in the
// component's font; letters outside Windows-1252 are kept (\uN).
int setzeRichText(TReport& report, const QString& text, const QString& richText);
// Shapes on or off.
int setzeFormAktiv(TReport& report, const QString& form, bool aktiv);
// Any component printed or left out of the following bands; a left-out
// component takes no room in a stretching band.
int setzeAktiv(TReport& report, const QString& komponente, bool aktiv);
// Position and size (millimetres within the band).
int setzeGeometrie(TReport& report, const QString& komponente, const QRectF& rechteck);

// Loads a picture file into the image and fits it into the rectangle the
// template gave it, keeping its aspect ratio and centred: wider than high
// takes the full width, anything else (square too) the full height. A file
// that cannot be read asks "Mandanten-Einstellung öffnen?" and, on yes,
// calls the handler set below. 1 when loaded, -1 otherwise.
int ladeLogoQR(TReport& report, const QString& bild, const QString& pfad);
// The company settings window, set by the main window.
void setzeMandantenEinstellungOeffner(std::function<void()> oeffner);

// The address of a customer (art 1) or supplier (any other art), one line
// each appended to qrMemo1 and qrMemo5: the customer's letter salutation,
// the name (customers with first name), the addition and the street when
// not blank, and always postcode and town (customers with a country:
// "<land>-<postcode> <town>"). Returns the customer number (customers;
// empty for suppliers) and keeps the bank line in sKundenBankverbindung.
// Without such a row nothing is written.
QString fuelleAdressblock(TDBase& db, TReport& report, qint64 id, int art);
// "<account> <bank> (<bank code>)" of the last address block.
extern QString sKundenBankverbindung;

// The company footer from the company record: qrLabel109 phone, 110 fax,
// 111 mobile, 112 e-mail, 126 web page, 120 tax number, 118 VAT
// identification number; the first bank's code (121), name (122), IBAN
// (123), BIC (124) and account (125); qrLabel113, 116 and 117 the company
// line ("<designation> - <name>", the name alone without designation),
// qrLabel114 "<street>, <postcode and town>"; qrLabel115 and qrLabel119 one
// line for each bank ("<bank> (BLZ <code>) Kto.Nr. <account> IBAN <iban>
// BIC <bic>", the parts it has), the second empty when the company has no
// second bank.
void fuelleFirmenFuss(TReport& report, const TMandant& mandant);
// The return line above a window address: "<company> · <street> · <postcode
// and town>", the parts the company record has.
QString ruecksendeZeile(const TMandant& mandant);
// The line of one bank as the footer prints it.
QString bankZeile(const QString& bank, const QString& blz, const QString& konto, const QString& iban,
                  const QString& bic);

// Owner block of a horse into QRLabel3 … QRLabel7 (name with first name,
// street, postcode, town, phone or mobile phone); emptied without owner.
// Its components with what it writes there.
void fuellePferdBesitzer(TDBase& db, TReport& report, qint64 pferdId);
std::vector<TVertragsName> pferdBesitzerKomponenten();
// Stable block of a horse into QRLabel9 … QRLabel14 (name, contact, street,
// postcode, town, phone or the contact's mobile phone); emptied without stable.
void fuellePferdStall(TDBase& db, TReport& report, qint64 pferdId);
std::vector<TVertragsName> pferdStallKomponenten();
