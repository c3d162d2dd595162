// The node test of the shared complement tests and the head test of the
// modifiers before a number on the readings of real sentences (the lexicon
// the build compiled).

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/ComplementsPartages.h"
#include "engine/rules/conditions/EpithetesApresNom.h"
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

// An adjective right after its noun in plain sentences is neither excluded
// nor refused as its epithet.
TEST_F(ComplementsPartagesReel, APlainEpithetAfterItsNounIsKept)
{
    struct Cas {
        const char* phrase;
        int nom, epithete;
    };
    const Cas cas[] = {
        {"Il a une voiture rouge.", 3, 4},
        {"Elle lit un livre ancien.", 3, 4},
        {"Nous voyons des maisons blanches.", 3, 4},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* n = Feuille(c.nom, 45);
        SArbre* e = Feuille(c.epithete, 51);
        ASSERT_NE(n, nullptr) << c.phrase;
        ASSERT_NE(e, nullptr) << c.phrase;
        EXPECT_FALSE(EpitheteEstExclue(n, e, false)) << c.phrase;
        EXPECT_TRUE(VerifieEpitheteApresNom(n, e)) << c.phrase;
    }
}

// An adjective after « être » passes the epithet-or-attribute test under
// either caller's flag, with and without its weights.
TEST_F(ComplementsPartagesReel, AnAttributeAfterTheVerbPasses)
{
    struct Cas {
        const char* phrase;
        int verbe, attribut;
        uint16_t categorie;
    };
    const Cas cas[] = {
        {"Il est grand.", 1, 2, 51},
        {"Elle semble heureuse.", 1, 2, 51},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* v = Feuille(c.verbe, 151);
        SArbre* a = Feuille(c.attribut, c.categorie);
        ASSERT_NE(v, nullptr) << c.phrase;
        ASSERT_NE(a, nullptr) << c.phrase;
        for (bool drapeau : {true, false}) {
            EXPECT_TRUE(VerifieEpitheteOuAttribut(v, a, drapeau, false)) << c.phrase << " " << drapeau;
            EXPECT_TRUE(VerifieEpitheteOuAttribut(v, a, drapeau, true)) << c.phrase << " " << drapeau;
        }
    }
}

}  // namespace
