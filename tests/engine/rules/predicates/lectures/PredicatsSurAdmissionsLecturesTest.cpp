// The adverb of trait 375 of the rule base's second part before the adverb
// that follows it, on the leaves of a small sentence written reading by
// reading.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class PredicatsSurAdmissionsLectures : public PhrasesEssai {
protected:
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
};

// Trait 375 of weight 128 without children, before a plain adverb; not
// before a noun, nor with a child, nor without the trait. The adverbial
// phrase (38) after it needs the compatibility test of the admissions, not
// installed here: it does not pass.
TEST_F(PredicatsSurAdmissionsLectures, Trait375BeforeAnAdverb)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tard", .traits = {T(375)}},
        {.debut = 1, .categorie = 35, .forme = "hier"},
        {.debut = 2, .categorie = 35, .forme = "tard", .traits = {T(375)}},
        {.debut = 3, .categorie = 45, .forme = "soir"},
        {.debut = 4, .categorie = 35, .forme = "ici"},
        {.debut = 5, .categorie = 38, .forme = "tout"},
    });
    EXPECT_TRUE(EstTrait375NeutreSuivi(Feuille(p[0]), nullptr));
    EXPECT_FALSE(EstTrait375NeutreSuivi(Feuille(p[2]), nullptr));
    EXPECT_FALSE(EstTrait375NeutreSuivi(Feuille(p[1]), nullptr));
    EXPECT_FALSE(EstTrait375NeutreSuivi(Lie(Feuille(p[0]), Feuille(p[1]), 23), nullptr));
    EXPECT_FALSE(EstTrait375NeutreSuivi(Feuille(p[4]), nullptr));
    EXPECT_FALSE(EstTrait375NeutreSuivi(nullptr, nullptr));
}

}  // namespace
