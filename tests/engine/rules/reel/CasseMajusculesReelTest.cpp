// The feast named by its date on the readings of real sentences (the
// lexicon the build compiled): the month is recognised on the words
// themselves when the cover leaves «le», the number and the month apart.

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class CasseMajusculesReel : public essai_reel::FeuillesReelEssai {};

TEST_F(CasseMajusculesReel, TheFeastsDateOnTheWords)
{
    struct Cas {
        const char* phrase;
        int jeton;
        bool attendu;
    };
    const Cas cas[] = {
        {"Le 14 Juillet est un jour férié."_mr, 2, true},
        {"Le 11 novembre, on se souvient.", 2, true},
        {"Le 24 juin, il part.", 2, true},
        {"Le 15 juillet, il part.", 2, false},
        {"Il viendra en Juillet.", 3, false},
        {"Il part 14 juillet.", 3, false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* n = Feuille(c.jeton, 45);
        ASSERT_NE(n, nullptr) << c.phrase;
        EXPECT_EQ(EstDateDeFete(n), c.attendu) << c.phrase;
    }
}

// A capital after a colon: the climb from the word's link towards the root
// stops at the root's frame (a chain of 40 frames); at the root the capital
// is taken as after a colon; a link of function 1 met on the way answers
// that no report is due.
TEST_F(CasseMajusculesReel, TheClimbAfterAColonStopsAtTheRoot)
{
    Analyse("Il dit : Bonjour.");
    SArbre* mot = Feuille(3, 1);
    if (mot == nullptr) mot = Feuille(3, 45);
    ASSERT_NE(mot, nullptr);
    for (uint16_t milieu : {uint16_t{57}, uint16_t{1}}) {
        std::vector<typLien> chaine(40);
        for (std::size_t i = 0; i < chaine.size(); ++i) {
            chaine[i].monLienParent = i == 0 ? nullptr : &chaine[i - 1];
            chaine[i].monNoeud = mot;
            chaine[i].maFonction = i == 0 ? 0 : (i == 20 ? milieu : 57);
            chaine[i].mesDrapeaux = 0;
        }
        bool apresDeuxPoints = false;
        const bool signale = MajusculeNonRequiseEstASignaler(&chaine.back(), nullptr, &apresDeuxPoints, nullptr);
        EXPECT_EQ(signale, milieu != 1) << milieu;
        EXPECT_EQ(apresDeuxPoints, milieu != 1) << milieu;
    }
}

}  // namespace
