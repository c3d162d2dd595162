// In the pair step, an attempt of a cooccurrence attachment that the head's
// dictionary refuses is refused before the rule base's filter is asked
// (where the dictionary's test writes nothing but the candidate): the same
// chart, node for node with its weight, and the same complete analyses as
// when every attempt asks the filter first.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class DicoAvantFiltreReel : public AnalysesServicesReelEssai {};

TEST_F(DicoAvantFiltreReel, DictionaryBeforeTheFilterGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Verbs with subjects, objects, attributes and complements, before and
    // after them, pronouns, infinitives, relatives and coordinations.
    const std::vector<const char*> phrases = {
        "Le système Linux est une plateforme informatique très performante pour un ordinateur connecté au réseau."_mr,
        "Cependant, apprendre à utiliser toutes ses possibilités n’est pas si facile."_mr,
        "Elle est très précise mais très difficile à comprendre."_mr,
        "Il existe une carte très détaillée appelée « CODE SOURCE »."_mr,
        "Il donne un livre à sa sœur et lui parle de son voyage."_mr,
        "Les enfants que nous avons vus hier mangeaient des pommes dans le jardin."_mr,
        "Je pense qu’il viendra demain avec ses amis."_mr,
        "On lui a demandé de fermer la porte."_mr,
        "Le chat de ma voisine dort sur le canapé du salon."_mr,
        "Nous avons parlé de ce projet avec le directeur de l’école."_mr,
    };
    // Off, no attempt is refused so.
    int avecAnalyses = 0;
    const uint64_t refus = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { MetsDicoAvantFiltre(oui); }, [] { return DonneNbRefusDicoAvantFiltre(); },
        avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' pairs met such refusals.
    EXPECT_GT(refus, 300u) << refus;
}

}  // namespace
