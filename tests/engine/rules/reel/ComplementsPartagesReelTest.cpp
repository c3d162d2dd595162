// The node test of the shared complement tests and the head test of the
// modifiers before a number on the readings of real sentences (the lexicon
// the build compiled).

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class ComplementsPartagesReel : public essai_reel::FeuillesReelEssai {};

// « pour » (4), « le » (53), « Paris » (68) pass on their own reading, « de »
// (6) through its determiner reading over the same token; « chat » has no
// reading of those categories and none of the traits.
TEST_F(ComplementsPartagesReel, PrepositionDeterminerProperNounOrAnotherSuchReading)
{
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t categorie;
        bool attendu;
    };
    const Cas cas[] = {
        {"Il travaille pour Paul.", 2, 4, true}, {"Il voit le chat.", 2, 53, true},  {"Il habite Paris.", 2, 68, true},
        {"Il mange de la soupe.", 2, 6, true},   {"Il voit le chat.", 3, 45, false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* n = Feuille(c.jeton, c.categorie);
        ASSERT_NE(n, nullptr) << c.phrase << " " << c.jeton;
        EXPECT_EQ(NoyauEstPrepositionDeterminantOuTraitListe(n), c.attendu) << c.phrase << " " << c.jeton;
    }
    // « de » passes through its reading 53, not its own.
    Analyse("Il mange de la soupe.");
    SArbre* de = Feuille(2, 6);
    ASSERT_NE(de, nullptr);
    EXPECT_FALSE(MotEstPrepositionOuNomPropreOuTraitNominal(de->DonneNoyau()));
    EXPECT_NE(Feuille(2, 53), nullptr);
}

// No word of « Il est presque midi. » has trait 993, 1056 or 1033: none is a
// head for a modifier before it.
TEST_F(ComplementsPartagesReel, NoWordOfAPlainSentenceIsAHeadOfTheModifierTraits)
{
    Analyse("Il est presque midi.");
    int vus = 0;
    for (int jeton = 0; jeton < 5; ++jeton)
        for (Mot* m : Lectures(jeton)) {
            if (!m->EstRetenu()) continue;
            SArbre* n = new (&tas) SArbre(m, &tas);
            EXPECT_FALSE(EstComplement156OuNoeud323Trait993_1056_1033(n)) << jeton << " " << m->DonneCategorie();
            ++vus;
        }
    EXPECT_GE(vus, 5);
}

}  // namespace
