#pragma once
// One silenced word as the settings window lists it: its lexeme number, its
// headword (Mac Roman) and its description "headword category", the headword
// shown in bold; the corrector's messages for the word are computed on
// first request through the lexicon's service.

#include <cstdint>
#include <optional>
#include <string>

#include "settings/ServiceLexiqueProfil.h"

class MotTuFenPref {
public:
    MotTuFenPref(std::int32_t noMot, std::string formeCanonique, const std::string& categorie,
                 ServiceLexiqueProfil* analex);

    std::int32_t noMot() const { return monNoMot; }
    const std::string& formeCanonique() const { return maFormeCanonique; }
    // "headword category" (Mac Roman).
    const std::string& nom() const { return maDescription; }
    // How many bytes at the start of nom() are shown in bold (the headword).
    std::size_t longueurGras() const { return maFormeCanonique.size(); }
    // The corrector's messages for the word alone (marked styled text, Mac
    // Roman); empty when the word cannot be analysed. Computed once.
    const std::string& alerte();

private:
    std::int32_t monNoMot;
    std::string maFormeCanonique;
    std::string maDescription;
    std::optional<std::string> monAlerte;
    ServiceLexiqueProfil* monAnalex;
};
