#pragma once
// The entry of the usage notes of a word that the word's operations ask of
// the diagnostics: each kind of notes starts a counter at 0 and answers it
// (the notes of senses answer 1). A null word writes nothing.

#include <cstdint>

#include "engine/words/ServicesDiagnosticsMot.h"

uint32_t EcrisNotesUsage(Mot* mot, bdx::TamponMemoire& sortie, ServicesDiagnosticsMot::SorteNotes sorte,
                         const ServicesDiagnosticsMot::DemandeNotes& demande);
