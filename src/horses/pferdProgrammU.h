#pragma once
// pferdProgrammU: the weekly service programme of a horse (which activity,
// which service, when, by whom, where), prepared for the grid of the horses
// window's page "Dienstleistungen". The page is not shown yet; the grid is
// set up all the same (richteProgrammGitterEin in the window library).
#include <QString>
#include <array>

struct TPferdProgramm {
    // Copies the short texts and names of the six activities W, L, R, S, F
    // and V that the settings loader read from settings2.
    TPferdProgramm();

    std::array<QString, 6> kuerzel;          // "W" …
    std::array<QString, 10> zeiten;          // "", "Montag" … "Samstag", "1x täglich" … "3x täglich"
    std::array<QString, 6> namen;            // "Weide/Koppel" …
    std::array<QString, 11> spaltenTitel;    // "Ein", "Typ", "Leistung" … "ID_PLATZ"
    std::array<int, 11> spaltenBreiten;      // -1: a hidden key column
};
