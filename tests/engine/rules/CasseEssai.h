#pragma once
// The fixture of the capitalisation rules' tests: fixture nodes whose
// capital counts when their form starts with one, the detections filed on
// their head word, whether it is marked as examined and the case set on it.

#include <string>
#include <utility>
#include <vector>

#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace casse_essai {

using Liste = std::vector<std::pair<int, std::string>>;

// A reference to a node in a message: byte 7 and the form code.
inline std::string Ref(char code = 1)
{
    return std::string("\x07") + code;
}

}  // namespace casse_essai

class CasseEssai : public PremierParcoursEssai {
protected:
    SArbre* M(tetes_essai::Tete t)
    {
        SArbre* n = N(t);
        lexies.back().MetsCasse(1);
        return n;
    }
    static casse_essai::Liste Detections(SArbre* n) { return detections_essai::Detections(n->DonneNoyau(), 1); }
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
    static bool Marque(SArbre* n) { return n->DonneNoyau()->AIndicateurs(16); }
    static bool Capitale(SArbre* n) { return n->DonneNoyau()->AMajusculeInitiale(); }
};
