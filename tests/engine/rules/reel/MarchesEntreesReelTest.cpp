// An attachment by cooccurrence keeps the walks of its entries' condition
// lists from one entry to the next (a list walked again under the same
// relation answers as its first walk where that one wrote nothing): on real
// sentences, the same chart, node for node with its weight, and the same
// complete analyses as when every entry walks its lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/SCoocs.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class MarchesEntreesReel : public AnalysesServicesReelEssai {};

TEST_F(MarchesEntreesReel, TheKeptWalksGiveTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Verbs of many entries (être, avoir, faire, donner, mettre, passer)
    // with subjects, objects, attributes and complements, coordinated
    // dependants and heads, infinitives and clauses.
    const std::vector<const char*> phrases = {
        "Le chat mange une souris dans le jardin."_mr,
        "Il donne un livre et un cahier à sa sœur."_mr,
        "Vous devez installer le paquet avant de redémarrer le système."_mr,
        "Cette commande est simple et rapide à utiliser."_mr,
        "Il a fait ses devoirs avant de passer à table."_mr,
        "On peut mettre les fichiers dans un autre répertoire."_mr,
        "Elle pense que le programme lit et écrit les fichiers que vous lui donnez."_mr,
        "Les utilisateurs et les administrateurs du système reçoivent un courrier."_mr,
    };
    int avecAnalyses = 0;
    const uint64_t reprises = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { MetsMarchesEntreesGardees(oui); }, [] { return DonneNbMarchesEntreesReprises(); },
        avecAnalyses);
    EXPECT_GE(avecAnalyses, 3);
    // The sentences' attachments walked lists again.
    EXPECT_GT(reprises, 100u) << reprises;
}

}  // namespace
