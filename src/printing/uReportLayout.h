#pragma once
// Laying out one band at the current values of its components: the text of
// labels, memos and rich texts broken into lines, pictures and shapes placed,
// and the band's height after its stretching components grew.
#include "uReportSeiten.h"

#include <memory>

struct TBandInhalt {
    double hoehe = 0;  // Punkte
    std::vector<TFormElement> formen;
    std::vector<TBildElement> bilder;
    std::vector<TTextLauf> texte;
};

// Texts laid out once and kept for the next band that shows the same text
// in the same component: a run lays out the captions of its headers and
// footers on every page, most of them unchanged, and the lines of its
// records repeat. A text's layout depends on nothing but the component's
// font, colour, alignment, wrapping, name and width and the text itself, so
// a kept layout is the layout. The texts of the last pages stay; older ones
// give way.
class TSatzPuffer;
std::shared_ptr<TSatzPuffer> erzeugeSatzPuffer();

// Positions are relative to the band's top left corner. In label captions
// "{seite}" becomes the page number; "{seiten}" stays for setzeSeitenzahl.
TBandInhalt setzeBand(const TBand& band, int seite = 0, TSatzPuffer* puffer = nullptr);

// Fills the page count into the one-line labels that ask for it ("{seiten}")
// and places them again by their alignment.
void setzeSeitenzahl(std::vector<TSeite>& seiten);

// Cuts a laid-out band at oben (or higher, at the top of a text line that
// crosses it: lines are never cut) and returns the part below the cut,
// moved up to start at 0; the band keeps the part above. Shapes and
// pictures that cross the cut stay above, cut to it.
TBandInhalt teileBand(TBandInhalt& band, double oben);

// The bottom of the band's lowest element (Punkte from its top); 0 for a band
// that prints nothing. What lies below it is the room the template left.
double belegteHoehe(const TBandInhalt& band);

// Adds the band's elements to the page at the given offset.
void legeAufSeite(const TBandInhalt& band, QPointF versatz, TSeite& seite);
