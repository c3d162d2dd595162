// A coordination's attachment of a plain dependant by cooccurrence stops its
// walk at a conjunct whose set the head's own attachment would refuse before
// the search (at once, without a test past the filter, or by the
// dictionary's test asked before the filter): the same chart, node for node
// with its weight, and the same complete analyses as when every conjunct
// searches its set; with the dictionary asked after the filter too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class RefusConjointTeteReel : public AnalysesServicesReelEssai {
protected:
    // Coordinated verbs with subjects, objects, attributes, complements and
    // infinitives before and after them, coordinated nouns and adjectives
    // before their own complements, a coordination of three verbs.
    const std::vector<const char*> phrases = {
        "Les enfants lisent ou écrivent des lettres à leurs parents."_mr,
        "Pierre, Paul et Jacques sont venus, ont mangé et sont repartis."_mr,
        "Il a ouvert et fermé la porte de la cuisine avant de partir."_mr,
        "Vous devez installer et configurer le paquet avant de redémarrer le système."_mr,
        "Elle chante, danse et rit souvent avec ses amies."_mr,
        "Le programme lit et écrit les fichiers que vous lui donnez."_mr,
        "Il veut et peut comprendre ce que dit le manuel."_mr,
        "Les utilisateurs et les administrateurs du système reçoivent un courrier."_mr,
        "Cette commande est simple et rapide à utiliser."_mr,
        "On peut copier ou déplacer les fichiers vers un autre répertoire."_mr,
    };
};

TEST_F(RefusConjointTeteReel, TheConjunctsStopBeforeTheSearchGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Off, no walk is stopped so.
    int avecAnalyses = 0;
    const uint64_t refus = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { MetsRefusConjointTeteSansRecherche(oui); },
        [] { return DonneNbRefusConjointTeteSansRecherche(); }, avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' coordinated heads met such searches (1,004 here).
    EXPECT_GT(refus, 600u) << refus;
}

TEST_F(RefusConjointTeteReel, WithTheDictionaryAfterTheFilterTheStopGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // The dictionary's test is then asked after the filter, as the search
    // asks it: only the kinds refused at once or without a test stop the
    // walk before the search.
    const analyses_reel::SansRaccourci<&MetsDicoAvantFiltre> dicoApresFiltre;
    int avecAnalyses = 0;
    const uint64_t refus = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { MetsRefusConjointTeteSansRecherche(oui); },
        [] { return DonneNbRefusConjointTeteSansRecherche(); }, avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // 600 here.
    EXPECT_GT(refus, 300u) << refus;
}

}  // namespace
