// A plain head's attachment of a coordinated dependant by cooccurrence is
// refused without the dependant's search where that search would stop at
// the dependant's first conjunct on a test asked before it (a kind the set
// refuses at once, a relation the dictionary refuses without a test past
// the filter, or by its own test asked before the filter): the same chart,
// node for node with its weight, and the same complete analyses as when the
// search is made; with the dictionary asked after the filter too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class RefusPremierConjointDependantReel : public AnalysesServicesReelEssai {
protected:
    // Coordinated subjects, objects, attributes and complements of plain
    // verbs, before and after them, of two and three conjuncts, coordinated
    // infinitives and clauses, a coordination inside a complement.
    const std::vector<const char*> phrases = {
        "Le chat et le chien mangent des pommes et des poires dans le jardin."_mr,
        "Il donne un livre et un cahier à sa sœur et à son frère."_mr,
        "Nous avons parlé de ce projet et de ses difficultés avec le directeur et ses adjoints."_mr,
        "Les utilisateurs et les administrateurs du système reçoivent un courrier."_mr,
        "Vous pouvez lire, copier ou modifier les fichiers et les répertoires."_mr,
        "Elle veut partir et revenir demain."_mr,
        "Il dit qu’il viendra et qu’il apportera le vin."_mr,
        "Cette commande est simple et rapide."_mr,
        "Pierre, Paul et Jacques sont venus avec leurs amis et leurs parents."_mr,
        "Installez le paquet et ses dépendances avant de redémarrer le système ou le réseau."_mr,
    };

    // The sentences' charts with the dependant's refusal off and on
    // (MemesAnalysesSansEtAvec); the refusals made while it is on.
    uint64_t CompareRefus(int& avecAnalyses)
    {
        return MemesAnalysesSansEtAvec(
            phrases, [](bool oui) { MetsRefusPremierConjointDependant(oui); },
            [] { return DonneNbRefusPremierConjointDependant(); }, avecAnalyses);
    }
};

TEST_F(RefusPremierConjointDependantReel, TheFirstConjunctsRefusalGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Off, no attachment is refused so.
    int avecAnalyses = 0;
    const uint64_t refus = CompareRefus(avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' coordinated dependants met such searches.
    EXPECT_GT(refus, 100u) << refus;
}

TEST_F(RefusPremierConjointDependantReel, WithTheDictionaryAfterTheFilterTheRefusalGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // The dictionary's test is then asked after the filter, as the search
    // asks it: only the kinds refused at once or without a test are refused
    // before the search.
    const analyses_reel::SansRaccourci<&MetsDicoAvantFiltre> dicoApresFiltre;
    int avecAnalyses = 0;
    const uint64_t refus = CompareRefus(avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    EXPECT_GT(refus, 20u) << refus;
}

TEST_F(RefusPremierConjointDependantReel, BothRefusalsBeforeTheSearchTogetherGiveTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // The dependant's refusal with and without the refusal of a
    // coordinated head's conjuncts (the two meet in no attachment: a
    // coordinated head's walk asks only plain dependants).
    const analyses_reel::SansRaccourci<&MetsRefusConjointTeteSansRecherche> teteSansRefus;
    int avecAnalyses = 0;
    const uint64_t refus = CompareRefus(avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    EXPECT_GT(refus, 100u) << refus;
}

}  // namespace
