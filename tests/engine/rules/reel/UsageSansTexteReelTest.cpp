// The examination's test of a usage trait without text asks first whether
// the head word has any trait from 307 to 335 at all: on every node of the
// charts of real sentences (words of every register), the same answer as
// the test that asks each trait in turn. The words of the real lexicon met
// here and in the corpus have none of these traits; the hand-made readings
// of the predicates' tests (UsageSansTexte) have them.

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/AnalysesServicesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class UsageSansTexteReel : public AnalysesServicesReelEssai {};

TEST_F(UsageSansTexteReel, TheRangeFirstGivesTheAnswerOfEachTraitInTurn)
{
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<const char*> phrases = {
        "Le mec a pris sa bagnole pour aller au boulot avec son bouquin."_mr,
        "Jadis, moult chevaliers occisent naguère les gueux du castel."_mr,
        "Le flic a chopé le keuf qui kiffait les fringues du toubib."_mr,
        "Il donne un livre à sa sœur et lui parle de son voyage."_mr,
        "L’ordinateur exécute le programme compilé sous Linux avec le noyau."_mr,
        "Nous avons parlé de ce projet avec le directeur de l’école."_mr,
    };
    int noeuds = 0;
    for (const char* phrase : phrases) {
        SCOPED_TRACE(phrase);
        AnalyseEtLis(phrase, [&](Analyseur& analyseur, int jetons) {
            for (int j = 0; j < jetons; ++j) {
                Liste* debuts = analyseur.DonneDebuts(j);
                for (Cellule* c = debuts != nullptr ? debuts->Debut : nullptr; c != nullptr; c = c->suivant) {
                    auto* n = static_cast<SArbre*>(c->donnee);
                    if (n->DonneNoyau() == nullptr) continue;
                    ++noeuds;
                    EXPECT_EQ(EstUsageSansTexte(n), EstUsageSansTexteUnParUn(n))
                        << n->DonneDebut() << "-" << n->DonneFin();
                }
            }
        });
    }
    EXPECT_GT(noeuds, 200);
}

}  // namespace
