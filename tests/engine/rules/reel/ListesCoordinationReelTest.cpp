// The agenda's choice of the partners of a completed clause filed again for
// a coordination (and of the coordinations tried with such a cell) answered
// from the coordination lists read so far: the same chart, node for node
// with its weight, and the same complete analyses as when each list is
// walked to its end for every partner.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class ListesCoordinationReel : public AnalysesServicesReelEssai {};

TEST_F(ListesCoordinationReel, TheListsReadGiveTheSameChartAsTheirWalks)
{
    base_regles_essai::BaseReglesInstallee base;
    // Clauses completed for coordinations of verbs, of clauses after a
    // comma, «soit … soit» and «ou», two sentences without a full stop
    // between them.
    const std::vector<const char*> phrases = {
        "Si vous avez utilisé pendant un certain temps des systèmes ressemblant à UNIX avec des outils en ligne de "
        "commande, vous connaissez sans doute tout ce que j’explique ici."_mr,
        // The same clause without the compound noun («ligne de commande»
        // reads whole): its free words keep the work of the lists.
        "Si vous avez utilisé pendant un certain temps des systèmes ressemblant à UNIX avec des outils en ligne de la "
        "commande, vous connaissez sans doute tout ce que j’explique ici."_mr,
        "Le mot « root » signifie soit « utilisateur root », soit « répertoire root » Le contexte de son "
        "utilisation devrait permettre de les distinguer."_mr,
        "Le chat mange et le chien boit pendant que les enfants jouent et chantent."_mr,
        "Pierre, Paul et Jacques sont venus, ont mangé et sont repartis."_mr,
        "Les enfants lisent ou écrivent des lettres à leurs parents."_mr,
        "Le chat et le chien mangent des pommes et des poires dans le jardin."_mr,
        "Les utilisateurs et les administrateurs du système reçoivent un courrier."_mr,
        "Cette commande est simple et rapide à utiliser."_mr,
    };
    // Off, no answer is read from a list read.
    int avecAnalyses = 0;
    const uint64_t lues = MemesAnalysesSansEtAvec(
        phrases, [](bool oui) { Analyseur::MetsListesCoordinationLues(oui); },
        [] { return Analyseur::DonneNbListesCoordinationLues(); }, avecAnalyses);
    EXPECT_GE(avecAnalyses, 2);
    // The sentences filed clauses again and tried their cells (61,578
    // answers here).
    EXPECT_GT(lues, 30000u) << lues;
}

}  // namespace
