#pragma once
// The reading-selection steps of the checks before parsing, run on every
// token position after the reading loop: each leaves the position's
// readings as they are until its rules are built (the steps before the
// loop are in EtapesSelection.h).

#include <cstdint>

class Analex;

// The rule of the third-person present reading; true when it applied, which
// ends the checks of the position.
bool AppliqueRegleTroisiemePersonnePresent(Analex& analex, int32_t position);
// The selection of the readings of «ça» and of the elided «s’» and «c’»,
// with their diagnostics.
void SelectionneLecturesCaEtElision(Analex& analex, int32_t position);
// The local selection rules that eliminate or weigh readings by their
// neighbours.
void AppliqueReglesSelection(Analex& analex, int32_t position);
// The selection of the readings of «plus», last.
void SelectionneLecturesPlus(Analex& analex, int32_t position);
