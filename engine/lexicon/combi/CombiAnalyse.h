#pragma once
// A word pair that the parser weighs against the combinations: head and
// dependent with their categories, lexemes, the function the dependent takes
// and its linking word; the score found for it.

#include <cstdint>

#include "engine/lexicon/ObjetSysto.h"

class Tas;

namespace combi2 {

// Analysis flags.
inline constexpr int16_t kAnalyseDrapeauCombi = 0x04;       // the record carries record flag bit 2
inline constexpr int16_t kAnalyseCombiAnalyseSeule = 0x20;  // a parser-only record matched
inline constexpr int16_t kAnalyseSansDeterminant = 0x80;    // the dependent has no determiner code

class CombiAnalyse : public ObjetSysto {
public:
    CombiAnalyse() = default;
    // Copies every field into an object of the pool; the linking word is
    // duplicated into the pool (an empty text when the source has none).
    CombiAnalyse(const CombiAnalyse& source, Tas* tas);
    virtual ~CombiAnalyse();

    // Rescales the effective score from the stored one: n = facteur x
    // scoreBrut, taken as 0 below 32 unless the factor is exactly 1; the score
    // takes n when n is above it, or below it with seulementHausse false.
    // Answers whether the score changed.
    bool AjusteScore(float facteur, bool seulementHausse);

    uint32_t identifiant1 = 0;
    uint32_t identifiant2 = 0;
    uint16_t debut1 = 0, fin1 = 0, debut2 = 0, fin2 = 0;
    uint8_t marqueur1 = 0, marqueur2 = 0;
    uint16_t categorie1 = 0, categorie2 = 0;
    uint32_t lexie1 = 0;  // head
    uint32_t lexie2 = 0;  // dependent
    int16_t valeur1 = 0, valeur2 = 0;
    uint16_t fonction = 0;
    const char* preposition = "";  // may be empty, never null once set by the analyser
    float score = 0;
    float scoreBrut = 0;
    int16_t drapeaux = 0;

    CombiAnalyse& operator=(const CombiAnalyse&) = delete;
};

}  // namespace combi2
