/*
 * Holds the fixed lists from which the demo generator composes people, addresses, phone numbers,
 * bank data, horses, stables, suppliers, staff, services and articles. Each list is a plain
 * constexpr array, so its length is a compile-time constant: TDemoZufall::wahl takes such an array
 * by reference and picks one entry with bis(N), and the same seed picks the same entries. The
 * texts are UTF-8 literals with umlauts and are read into QString with demo::u8, which decodes
 * UTF-8; spalten decodes Latin-1 and suits only ASCII column lists.
 */
#pragma once
// Word lists of the demo generator: people, places, horses and the
// catalogue of a farrier business in northern Germany.

namespace demo {

// Female and male first names are kept apart, 40 entries each, so a first name can be drawn from
// the list that fits a salutation.
inline constexpr const char* vornamenWeiblich[] = {
    "Anna", "Birgit", "Claudia", "Christina", "Daniela", "Elke", "Franziska", "Gabriele", "Hannah", "Heike",
    "Ines", "Jana", "Julia", "Katharina", "Kerstin", "Laura", "Lea", "Lena", "Maren", "Marie", "Melanie",
    "Nadine", "Nicole", "Petra", "Sabine", "Sandra", "Sarah", "Silke", "Sophie", "Stefanie", "Susanne",
    "Tanja", "Ulrike", "Vanessa", "Wiebke", "Jördis", "Anke", "Frauke", "Imke", "Jessica"};

inline constexpr const char* vornamenMaennlich[] = {
    "Andreas", "Bernd", "Christian", "Daniel", "Dirk", "Frank", "Georg", "Hans-Jürgen", "Heiko", "Jan",
    "Jens", "Jörg", "Jürgen", "Karl", "Klaus", "Lars", "Lukas", "Malte", "Markus", "Martin", "Matthias",
    "Michael", "Niklas", "Olaf", "Peter", "Ralf", "Sebastian", "Stefan", "Sven", "Thomas", "Thorsten",
    "Tim", "Uwe", "Volker", "Wolfgang", "Björn", "Hauke", "Henning", "Ole", "Sönke"};

// Several surnames here also appear in the mitarbeiter rows below, and nothing in this file keeps
// a drawn customer surname apart from a staff surname.
inline constexpr const char* nachnamen[] = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Braun", "Hofmann", "Zimmermann",
    "Hartmann", "Krüger", "Lange", "Werner", "Köhler", "Lehmann", "Meier", "Brandt", "Hinrichs", "Janssen",
    "Bruns", "Gerdes", "Lüdemann", "Heitmann", "Cordes", "Wichmann", "Böttcher", "Ahrens", "Tödter",
    "Rathjen", "Behrens", "Wilkens", "Oetjen", "Kück", "Stelljes", "Mahnken", "Dittmer", "Hashagen",
    "Bischoff", "Voß", "Gröning", "Hüneke", "Precht", "Siemers", "Peper", "Renken", "Windeler"};

// One row keeps postcode, place and landline area code together, so values drawn from the same row
// agree with each other.
struct Ort {
    const char* plz;
    const char* name;
    const char* vorwahl;
};

// The rows are not sorted by postcode, and nothing in this file relies on their order.
inline constexpr Ort orte[] = {
    {"27283", "Verden (Aller)", "04231"},   {"27308", "Kirchlinteln", "04236"},
    {"27313", "Dörverden", "04234"},        {"27321", "Thedinghausen", "04204"},
    {"27324", "Eystrup", "04254"},          {"27336", "Rethem (Aller)", "05165"},
    {"27356", "Rotenburg (Wümme)", "04261"}, {"27374", "Visselhövede", "04262"},
    {"28832", "Achim", "04202"},            {"28865", "Lilienthal", "04298"},
    {"28870", "Ottersberg", "04205"},       {"28876", "Oyten", "04207"},
    {"28879", "Grasberg", "04208"},         {"27211", "Bassum", "04241"},
    {"27232", "Sulingen", "04271"},         {"27239", "Twistringen", "04243"},
    {"27243", "Harpstedt", "04244"},        {"27299", "Langwedel", "04232"},
    {"29614", "Soltau", "05191"},           {"29664", "Walsrode", "05161"},
    {"29683", "Bad Fallingbostel", "05162"}, {"31582", "Nienburg (Weser)", "05021"},
    {"27318", "Hoya", "04251"}};

// Only street names; a house number is not part of these texts.
inline constexpr const char* strassen[] = {
    "Hauptstraße", "Bahnhofstraße", "Dorfstraße", "Lindenweg", "Am Mühlenbach", "Birkenweg", "Eichenallee",
    "Wiesenweg", "Gartenstraße", "Kirchstraße", "Schulstraße", "Feldweg", "Am Reitplatz", "Heideweg",
    "Moorweg", "Lange Straße", "Mühlenstraße", "Zum Gestüt", "Auf dem Kamp", "Hofstraße", "Waldweg",
    "Brunnenstraße", "Am Deich", "Weideweg", "Ringstraße"};

// Mobile prefixes, kept apart from the area codes in orte, which belong to places.
inline constexpr const char* mobilVorwahlen[] = {"0151", "0152", "0160", "0162", "0170", "0171", "0172", "0176"};

// Banks of the demo region (invented names and codes).
struct Bank {
    const char* blz;
    const char* name;
};

// Each row pairs an eight-digit bank code with a bank name, so code and name drawn from one row
// match; liesAnsprechpartnerUndBank groups such a code with formatiereBLZ while BLZAuto is 1.
inline constexpr Bank banken[] = {{"29150000", "Sparkasse Allertal"}, {"29160000", "Volksbank Weserland eG"},
                                  {"29170000", "Raiffeisenbank Heidekreis eG"}};

// Domains reserved for examples, so no generated mail address can reach a real mailbox.
inline constexpr const char* maildomains[] = {"example.com", "example.net", "example.org"};

// Some names contain spaces ("Jolly Jumper", "Sir Henry"), so a name must be taken as one whole
// text, never split at spaces.
inline constexpr const char* pferdenamen[] = {
    "Aramis", "Bella", "Cassiopeia", "Donnerwetter", "Fritzi", "Lucky", "Sternchen", "Max", "Merlin", "Luna",
    "Amigo", "Bonnie", "Carla", "Dakota", "Elfe", "Fabiola", "Gandalf", "Hektor", "Ilvy", "Jasper", "Kiara",
    "Lancelot", "Mia", "Nemo", "Odin", "Paula", "Quintus", "Rocky", "Samba", "Tinka", "Ulysses", "Vento",
    "Whisky", "Xenia", "Yoshi", "Zorro", "Fleur", "Bijou", "Pepe", "Sunny", "Flocke", "Balou", "Charly",
    "Cindy", "Dancer", "Esprit", "Filou", "Goldi", "Hermine", "Indira", "Jolly Jumper", "Karamell",
    "Lakritz", "Mücke", "Nougat", "Orkan", "Picasso", "Rubin", "Smokey", "Toffee", "Wotan", "Feivel",
    "Sir Henry", "Lady Blue", "Don Camillo", "Quick Step", "Fidertanz", "Ramona", "Benji", "Cappuccino"};

inline constexpr const char* fellfarben[] = {"Fuchs", "Dunkelfuchs", "Brauner", "Dunkelbrauner", "Rappe",
                                             "Schimmel", "Falbe", "Isabell", "Schecke", "Tigerschecke"};

inline constexpr const char* stallnamen[] = {
    "Reitstall Lindenhof", "Pensionsstall Am Mühlenbach", "Gestüt Heidekrug", "Reiterhof Wiesengrund",
    "Hof Brandt", "Reitverein Allertal", "Pferdepension Moorblick", "Islandpferdehof Birkenhain",
    "Reitanlage Eichenkamp", "Stall Sonnenwinkel", "Reiterhof Weserblick", "Pferdehof Am Deich"};

// The last supplier is a car dealer rather than a farrier's supplier, which gives the demo a
// creditor of another kind.
inline constexpr const char* lieferantennamen[] = {
    "Hufbedarf Nord GmbH", "Schmiedebedarf Weber KG", "Equi-Huf Handels GmbH", "Landhandel Cordes",
    "Werkzeug Krämer e. K.", "Autohaus Allertal GmbH"};

// The first and fourth staff rows share a surname, so only kuerzel (JH, SH) tells them apart in a
// short display.
struct Mitarbeiter {
    const char* anrede;
    const char* vorname;
    const char* name;
    const char* kuerzel;
    const char* position;
    int farbe;  // blue-green-red
};

inline constexpr Mitarbeiter mitarbeiter[] = {
    {"Herr", "Jan", "Hinrichs", "JH", "Hufschmiedemeister", 13434828},
    {"Herr", "Malte", "Cordes", "MC", "Hufschmied", 16764057},
    {"Frau", "Lena", "Tödter", "LT", "Hufbearbeiterin", 10079487},
    {"Frau", "Sabine", "Hinrichs", "SH", "Büro", 13421823}};

// A service: number, name, net price of level 1, minutes.
struct Leistung {
    const char* nr;
    const char* bezeichnung;
    double preis;
    int minuten;
};

// Example of the price per minute: "Beschlag rundum" costs 175.00 for 80 minutes, while front and
// hind separately cost 95.00 + 95.00 = 190.00 for 45 + 45 = 90 minutes. The Anfahrt rows take 0
// minutes, so they add a price but no working time.
inline constexpr Leistung leistungen[] = {
    {"L100", "Beschlag vorne", 95.00, 45},          {"L110", "Beschlag hinten", 95.00, 45},
    {"L120", "Beschlag rundum", 175.00, 80},       {"L130", "Barhufbearbeitung", 45.00, 30},
    {"L140", "Barhufbearbeitung Pony", 35.00, 25}, {"L150", "Hufkorrektur Fohlen", 30.00, 20},
    {"L160", "Eisen abnehmen", 20.00, 15},         {"L170", "Klebebeschlag je Huf", 85.00, 40},
    {"L180", "Orthopädischer Beschlag je Huf", 70.00, 40}, {"L190", "Verlorenes Eisen aufnageln", 30.00, 20},
    {"L200", "Anfahrt Zone 1", 12.00, 0},          {"L210", "Anfahrt Zone 2", 22.00, 0},
    {"L900", "Arbeitsstunde", 60.00, 60}};

// An article: number, name, net sales price, purchase price, VAT rate (1 = MwSt, 2 = MwSt2), unit.
struct Artikel {
    const char* nr;
    const char* bezeichnung;
    double preis;
    double ekPreis;
    // Only A180 uses rate 2; every other article uses rate 1.
    int satz;
    // The articles refer to units 1, 3, 4 and 7, and erzeugeBasisSchema creates the einheit table
    // without rows.
    int einheit;  // id of table einheit
};

// Example of a margin: A100 sells at 9.50 and is bought at 4.20, leaving 5.30 per horseshoe before
// VAT.
inline constexpr Artikel artikel[] = {
    {"A100", "Hufeisen Gr. 0", 9.50, 4.20, 1, 1},        {"A101", "Hufeisen Gr. 1", 9.50, 4.30, 1, 1},
    {"A102", "Hufeisen Gr. 2", 10.50, 4.60, 1, 1},       {"A110", "Aluminium-Hufeisen", 24.00, 12.80, 1, 1},
    {"A120", "Hufnägel E4 (Packung)", 18.00, 9.90, 1, 4}, {"A130", "Stollen M10 (Satz)", 16.00, 7.50, 1, 3},
    {"A140", "Hufpolster", 14.00, 6.20, 1, 1},           {"A150", "Hufkitt", 22.00, 11.00, 1, 4},
    {"A160", "Klebeschuh", 38.00, 19.50, 1, 1},          {"A170", "Huföl 1 l", 12.50, 6.00, 1, 7},
    {"A180", "Hufmineral 3 kg", 29.90, 17.40, 2, 4}};

} // namespace demo
