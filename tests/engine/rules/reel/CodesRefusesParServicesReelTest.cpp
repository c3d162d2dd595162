// The walk of a cooccurrence dictionary's relation conditions kept per
// relation and category leaves out the codes whose test the rule services
// refuse whatever they are asked: on real sentences, the same chart, node
// for node with its weight, and the same complete analyses as when the
// services let every such test be asked.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// The library's tests, none of them said to refuse whatever it is asked:
// every code's test is asked, as the walk asked them all before.
class ReglesSansRefusToujours : public ReglesArbrePredicats {
public:
    bool RefuseToujours(TestArbre /*test*/) const override { return false; }
};

class CodesRefusesParServicesReel : public AnalysesServicesReelEssai {};

TEST_F(CodesRefusesParServicesReel, LeavingTheCodesOutGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Verbs with subjects, objects, attributes, complements introduced or
    // not, infinitives and clauses, before and after them.
    const std::vector<const char*> phrases = {
        "Le chat mange une souris dans le jardin."_mr,
        "Il donne un livre à sa sœur."_mr,
        "Vous devez installer le paquet avant de redémarrer le système."_mr,
        "Cette commande est simple à utiliser."_mr,
        "Les utilisateurs reçoivent un courrier quand le serveur redémarre."_mr,
        "On peut copier les fichiers vers un autre répertoire."_mr,
        "Elle pense que le programme lit les fichiers que vous lui donnez."_mr,
        "Nous avons parlé de ce projet avec le directeur."_mr,
    };
    ReglesSansRefusToujours sansRefus;
    struct Retablies {
        ~Retablies() { InstalleServicesReglesArbre(&DonneReglesArbrePredicats()); }
    } retablies;
    int avecAnalyses = 0;
    const uint64_t laisses = MemesAnalysesSansEtAvec(
        phrases,
        [&](bool oui) {
            InstalleServicesReglesArbre(oui ? static_cast<ServicesReglesArbre*>(&DonneReglesArbrePredicats())
                                            : &sansRefus);
        },
        [] { return DonneNbCodesRefusesParServices(); }, avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' dictionaries left such codes out of their walks.
    EXPECT_GT(laisses, 10u) << laisses;
}

}  // namespace
