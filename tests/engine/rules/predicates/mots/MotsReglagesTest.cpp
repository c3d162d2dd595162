// The word test of the rule conditions that reads the writer's settings of
// the sentence under analysis (the copy its analyser took).

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/rules/predicates/mots/MotsReglesEssai.h"

namespace {

class MotsReglages : public MotsReglesEssai {
protected:
    void SetUp() override
    {
        MotsReglesEssai::SetUp();
        InstallePredicats();
        analyseur.Initialise();
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    void TearDown() override
    {
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
        MotsReglesEssai::TearDown();
    }
    Analyseur analyseur;
    _Reglages reglages;
    Analyseur::Courant courant{&analyseur};
};

// Trait 1451 in one word holds whatever the skill level; trait 1037 without
// 1036 only below level 2.
TEST_F(MotsReglages, AdverbOfTrait1451OrOfTrait1037BelowSkillLevel2)
{
    struct Cas {
        std::vector<TraitLexie> traits;
        uint16_t categorie;
        bool niveau1, niveau2;
    };
    const Cas cas[] = {
        {{T(1451)}, 35, true, true},   {{T(1037)}, 35, true, false}, {{T(1037), T(1036)}, 35, false, false},
        {{T(1451)}, 45, false, false}, {{}, 35, false, false},
    };
    for (const Cas& c : cas) {
        Mot* m = Seul({.categorie = c.categorie, .traits = c.traits});
        reglages.auteur.habilete = 1;
        EXPECT_EQ(MotEstAdverbeTrait1451OuTrait1037Sans1036(m), c.niveau1) << c.traits.size();
        reglages.auteur.habilete = 2;
        EXPECT_EQ(MotEstAdverbeTrait1451OuTrait1037Sans1036(m), c.niveau2) << c.traits.size();
    }
    // An adverb of several words does not pass by trait 1451.
    Mot* locution = AvecLemme(35, "tout a fait", {T(1451)});
    reglages.auteur.habilete = 1;
    EXPECT_FALSE(MotEstAdverbeTrait1451OuTrait1037Sans1036(locution));
    Mot* mot = AvecLemme(35, "toutefois", {T(1451)});
    EXPECT_TRUE(MotEstAdverbeTrait1451OuTrait1037Sans1036(mot));
}

}  // namespace
