// The second chain of the word-tied selection rules on sentences of the
// lexicon the build compiled, run by the checks of every position: «été»
// after a form of «avoir» keeps only its past participles, without a
// detection. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class SecondeChaineLexiesReel : public essai_reel::VerificationReelEssai {
protected:
    // The readings of the token: category, known lexeme 185, elimination
    // code.
    std::vector<std::tuple<uint16_t, bool, int>> Etats(int jeton) const
    {
        std::vector<std::tuple<uint16_t, bool, int>> v;
        for (const Mot* m : Lectures(jeton))
            v.emplace_back(m->DonneCategorie(), m->EstLexie(185), m->DonneEtatElimination());
        return v;
    }
    int DetectionsDuJeton(int jeton) const
    {
        int n = 0;
        for (const Mot* m : Lectures(jeton)) n += static_cast<int>(detections_essai::Detections(m).size());
        return n;
    }
};

// «Il a été malade.»: "a" is a verb of known lexeme 110 before "été", whose
// readings in this lexicon are the past participle of known lexeme 185, its
// auxiliary reading (207, which the lexical stage adds) and a noun (no verb
// reading of category 151): the participles stay, the noun is set aside
// with code 2, nothing is reported; at "a" the auxiliary reading (206)
// stays. Without the checks every reading stays.
TEST_F(SecondeChaineLexiesReel, EteAfterAvoirKeepsItsParticiple)
{
    using Etat = std::tuple<uint16_t, bool, int>;
    static essai_reel::SansVerification sans;
    ServicesEtapesAnalex* avec = DonneServicesEtapesAnalex();
    InstalleServicesEtapesAnalex(&sans);
    Analyse("Il a été malade."_mr);
    EXPECT_EQ(Etats(2), (std::vector<Etat>{{207, true, 0}, {205, true, 0}, {45, false, 0}}));
    InstalleServicesEtapesAnalex(avec);
    Analyse("Il a été malade."_mr);
    EXPECT_EQ(Etats(2), (std::vector<Etat>{{207, true, 0}, {205, true, 0}, {45, false, 2}}));
    bool verbe110 = false;
    for (const Mot* m : Lectures(1))
        verbe110 = verbe110 || (m->EstRetenu() && m->DonneCategorie() == 206 && m->EstLexie(110));
    EXPECT_TRUE(verbe110);
    EXPECT_EQ(DetectionsDuJeton(2), 0);
}

// Sentences where the chain's rules run (determiners, «la», «et», «été»):
// no token is left without a retained reading.
TEST_F(SecondeChaineLexiesReel, EveryTokenKeepsARetainedReading)
{
    for (const char* texte :
         {"Il a été malade."_mr, "Le chat et le chien dorment.", "La porte est fermée."_mr, "Il la voit et il part."}) {
        Analyse(texte);
        for (int t = 0; t < cellule->monNbJetons; ++t) {
            const std::vector<Mot*> l = Lectures(t);
            if (l.empty()) continue;
            bool retenue = false;
            for (const Mot* m : l) retenue = retenue || m->EstRetenu();
            EXPECT_TRUE(retenue) << texte << " " << t;
        }
    }
}

}  // namespace
