// The report on the hyphens of a number in letters: its message by the
// spelling setting and its number by the form the numeral walk expected.

#include "engine/rules/TraitsDUnionNombre.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/CasseEssai.h"

namespace {

// Each row sets the spelling choice, reports on a numeral node and reads back the one detection
// left there; choice and flag act independently, so choice 2 with false gives 308 and the text
// shared with choice 0.
class TraitsDUnionNombre : public CasseEssai {};

TEST_F(TraitsDUnionNombre, TheMessageFollowsTheSpellingSetting)
{
    const std::string rectifiee =
        "Les rectifications de l’orthographe recommandent le trait d’union entre toutes les composantes d’un nombre."_mr;
    const std::string incoherente =
        "Les traits d’union sur ce nombre sont incohérents; choisissez entre graphie rectifiée (traits d’union partout) ou traditionnelle (traits d’union entre éléments inférieurs à cent)."_mr;
    struct Cas {
        uint8_t choix;
        bool joint;
        int numero;
        // A reference, not a copy: the two strings must be declared before the table and outlive
        // it.
        const std::string& message;
    };
    const Cas cas[] = {
        {1, true, 307, rectifiee},
        {1, false, 308, rectifiee},
        {0, true, 307, incoherente},
        {2, false, 308, incoherente},
    };
    for (const Cas& k : cas) {
        // Widened to int because a uint8_t would be traced as a character, unreadable for 0 to 2.
        SCOPED_TRACE(int{k.choix});
        reglages.rectification.choixRectificationOrthographe = k.choix;
        // A new node for each row keeps the expected count at one.
        SArbre* n = M({.categorie = 69, .debut = 1, .forme = "vingt"});
        SignaleTraitsDUnionNombre(n, k.joint);
        // Fatal, so that an empty list is never indexed below.
        ASSERT_EQ(Detections(n).size(), 1u);
        EXPECT_EQ(Detections(n)[0].first, k.numero);
        EXPECT_EQ(Detections(n)[0].second, k.message);
        EXPECT_EQ(Premiere(n)->monType, 77);
        EXPECT_EQ(Premiere(n)->maGravite, 2);
        EXPECT_EQ(Premiere(n)->maCategorie, 851);
    }
    // A null node has no detections to read; returning without a crash is the whole check.
    SignaleTraitsDUnionNombre(nullptr, true);
}

}  // namespace
