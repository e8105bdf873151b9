#pragma once
// The keys of the work windows, each named once. A work window registers
// under its German tab caption (its class's sTabWort is one of these), and
// every opener names it by the same constant: the registry's calls
// (oeffneArbeitsfenster, zeigeDatensatzIn, zeigeKontextIn, legeNeuAnIn …),
// the main menu's table, links and tests. So a misspelt key no longer
// compiles into a window that never opens. The key stays German in every
// language; the tab shows it translated (_()).

inline constexpr const char* kFensterAdressen = "Adressen";
inline constexpr const char* kFensterLieferanten = "Lieferanten";
inline constexpr const char* kFensterMitarbeiter = "Mitarbeiter";
inline constexpr const char* kFensterTelefonbuch = "Telefonbuch";
inline constexpr const char* kFensterPferde = "Pferde";
inline constexpr const char* kFensterStaelle = "Ställe";
inline constexpr const char* kFensterPferdEditor = "Editor";
inline constexpr const char* kFensterTerminplaner = "Terminplaner";
inline constexpr const char* kFensterMitarbeiterZeiten = "Mit.zeiten";
inline constexpr const char* kFensterVorgaenge = "Vorgänge";
inline constexpr const char* kFensterOffenePosten = "Offene Posten";
inline constexpr const char* kFensterLeistungen = "Leistungen";
inline constexpr const char* kFensterArtikel = "Artikel";
inline constexpr const char* kFensterLeistgruppen = "L+A-Gruppen";
inline constexpr const char* kFensterProfilNeu = "Profil-Bestätigen-Abrechnen";
inline constexpr const char* kFensterKasse = "Kasse";
inline constexpr const char* kFensterFiBu = "FiBu";
inline constexpr const char* kFensterHBCI = "HBCI";
inline constexpr const char* kFensterStatistik = "Statistik";
inline constexpr const char* kFensterSerienbrief = "Serienbrief";
inline constexpr const char* kFensterAktuell = "Aktuell";
inline constexpr const char* kFensterNotizen = "Notizen";
