// A coordination's cooccurrence search under a kind that the head's set
// refuses at once stops at its first conjunct without asking the set: the
// same chart, node for node with its weight, and the same complete analyses
// as when the first conjunct asks the set.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class RefusDEmbleeCoordinationReel : public AnalysesServicesReelEssai {};

TEST_F(RefusDEmbleeCoordinationReel, TheFirstConjunctsStopGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Coordinated subjects, objects, complements and verbs, two sentences
    // without a full stop between them, an unknown word in coordinations.
    const std::vector<const char*> phrases = {
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root » Le contexte de son "
        "utilisation devrait permettre de les distinguer."_mr,
        "Le chat et le chien mangent des pommes et des poires dans le jardin."_mr,
        "Il donne un livre et un cahier à sa sœur et à son frère."_mr,
        "Pierre, Paul et Jacques sont venus, ont mangé et sont repartis."_mr,
        "Nous avons parlé de ce projet et de ses difficultés avec le directeur et ses adjoints."_mr,
        "Elle est très précise mais très difficile à comprendre."_mr,
        "Les enfants lisent ou écrivent des lettres à leurs parents."_mr,
    };
    // Off, no search is answered so.
    int avecAnalyses = 0;
    const uint64_t refus = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { MetsRefusDEmbleeSansRecherche(oui); },
        [] { return DonneNbRefusDEmbleeSansRecherche(); }, avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' coordinations met such kinds (over 900 here).
    EXPECT_GT(refus, 500u) << refus;
}

}  // namespace
