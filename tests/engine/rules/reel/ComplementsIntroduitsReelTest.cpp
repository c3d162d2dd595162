// The introduced complements of adjectives and the determiner records of
// the noun on the readings of real sentences (the lexicon the build
// compiled): no adjective of that lexicon carries a construction trait
// (2466-2570) and no word trait 1081 or 1189, so these conditions stay
// silent, whatever the complement's category, and the determiner attaches
// through the other records.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

using ComplementsIntroduitsReel = essai_reel::FeuillesReelEssai;

// « Il est fier de son fils. »: « de son fils » after « fier », under every
// category of the complement records of functions 82 and 84.
TEST_F(ComplementsIntroduitsReel, FierDeSonFilsIsNotGovernedWithoutConstructionTraits)
{
    InitialiseClassesCategories();
    Analyse("Il est fier de son fils.");
    ASSERT_GE(NbJetons(), 6);
    SArbre* fier = Feuille(2, 51);
    SArbre* de = Feuille(3, 6);
    SArbre* son = Feuille(4, 53);
    SArbre* fils = Feuille(5, 45);
    ASSERT_NE(fier, nullptr);
    ASSERT_NE(de, nullptr);
    ASSERT_NE(son, nullptr);
    ASSERT_NE(fils, nullptr);
    SArbre* complement = Attache(Attache(fils, son, 110), de, 227);
    ASSERT_EQ(complement->DonneIntroducteur(), de);
    int essais = 0;
    for (uint16_t categorie = 209; categorie < 576; ++categorie) {
        const bool d82ou84 = categorie == 432 || categorie == 404 || categorie == 346 || categorie == 417 ||
                             categorie == 418 || categorie == 137 || categorie == 405 || categorie == 429 ||
                             categorie == 345 || categorie == 401 || categorie == 402 || categorie == 139 ||
                             categorie == 390 || categorie == 347 || (categorie >= 447 && categorie <= 449) ||
                             categorie == 424 || categorie == 431 || categorie == 420 || categorie == 452 ||
                             categorie == 451 || categorie == 436 || categorie == 434 ||
                             EstCategorieDeClasse(categorie, 634) || EstCategorieDeClasse(categorie, 636) ||
                             EstCategorieDeClasse(categorie, 637);
        if (!d82ou84) continue;
        ++essais;
        complement->MetsCategorie(categorie);
        DonneCandidatCourant()->Reinitialise();
        EXPECT_FALSE(ConditionComplementIntroduit(fier, complement)) << categorie;
        EXPECT_FALSE(AdjectifAccepteComplementIntroduit(fier, complement)) << categorie;
        EXPECT_FALSE(DescendantDroitAccepteAutre(fier, complement)) << categorie;
    }
    EXPECT_GE(essais, 30);
    DonneCandidatCourant()->Reinitialise();
}

// « Le chat dort. »: the determiner « le » (53) of « chat » is refused by
// rule 1825's condition.
TEST_F(ComplementsIntroduitsReel, LeChatIsNotTakenByTheRecordsOfTrait1189)
{
    Analyse("Le chat dort.");
    ASSERT_GE(NbJetons(), 3);
    SArbre* le = Feuille(0, 53);
    SArbre* chat = Feuille(1, 45);
    ASSERT_NE(le, nullptr);
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(le->DonneNoyau()->ATrait(1081));
    EXPECT_FALSE(chat->DonneNoyau()->ATrait(1189));
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(ConditionDeterminant110(chat, le));
    DonneCandidatCourant()->Reinitialise();
}

}  // namespace
