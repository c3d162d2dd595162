// The kind of an adverb that the descriptions of adverbial complements name:
// by the first trait of its kind, unless a trait of another kind is there
// too.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

class AdverbesDescriptions : public LecturesEssai {
protected:
    AdverbesDescriptions() : LecturesEssai({}) {}
};

TEST_F(AdverbesDescriptions, KindByItsFirstTraitUnlessAnotherKindsTraitIsThere)
{
    const struct {
        std::vector<TraitLexie> traits;
        std::vector<SememeLexie> sem;
        bool temps, maniere, lieu;
    } cas[] = {
        {{}, {S(0, 1862)}, true, false, false},
        {{T(1037)}, {}, false, true, false},
        {{}, {S(0, 1677)}, false, false, true},
        // Two kinds at once: neither.
        {{T(1037)}, {S(0, 1862)}, false, false, false},
        {{}, {S(0, 1677), S(0, 1862)}, false, false, false},
        // An excluding trait of the line.
        {{T(1015)}, {S(0, 1862)}, false, false, false},
        {{T(1022)}, {S(0, 1677)}, false, false, false},
        {{T(1036)}, {}, false, false, false},
        {{}, {}, false, false, false},
    };
    for (const auto& c : cas) {
        auto* n = new (&tas) SArbre(Lecture(35, c.traits, c.sem), &tas);
        EXPECT_EQ(EstAdverbeDeTemps(n), c.temps) << &c - cas;
        EXPECT_EQ(EstAdverbeDeManiere(n), c.maniere) << &c - cas;
        EXPECT_EQ(EstAdverbeDeLieu(n), c.lieu) << &c - cas;
    }
    EXPECT_FALSE(EstAdverbeDeTemps(nullptr));
    EXPECT_FALSE(EstAdverbeDeManiere(nullptr));
    EXPECT_FALSE(EstAdverbeDeLieu(nullptr));
}

}  // namespace
