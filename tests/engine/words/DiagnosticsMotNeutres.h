#pragma once
// Diagnostics of a word reading that answer every required operation
// neutrally (no explanation, every detection valid, no message, no count);
// tests derive from it and override the operations they observe.

#include <cstdint>

#include "engine/words/ServicesDiagnosticsMot.h"

class DiagnosticsMotNeutres : public ServicesDiagnosticsMot {
public:
    void ExpliqueNoeud(Mot*, typContexte*, SArbre*, int) override {}
    void ExpliqueFonctionNoeud(Mot*, typContexte*, const void*, int) override {}
    bool DetectionEstValide(Mot*, uint16_t, uint16_t) override { return true; }
    void CalculeDrapeauxDetection(Mot*) override {}
    bool EcrisExplication(Mot*, bdx::TamponMemoire*, const char*, const void*) override { return false; }
    void PrepareMessages(Mot*) override {}
    Liste* DonneMessagesDetections(Mot*, Tas*, bool, const typLien*) override { return nullptr; }
    bool DetectionEstCorrigee(Mot*, uint16_t, int32_t) override { return false; }
    void ExpliqueVariante(Mot*, typContexte*) override {}
    bool ADrapeauDetectionPour(const Mot*, uint16_t) override { return false; }
    int32_t CompteDetections(Mot*, bool) override { return 0; }
};
