// The tests on the dependants of a node that ask about the other readings
// of the sentence, on readings filed in a lexical analyser's lists: an
// apposition that may be read as known lexeme 689, a bare leaf at the root
// of a walk, and a head word of trait 1183 also read as a noun.

#include <gtest/gtest.h>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

class DependantsLectures : public FrontieresEssai {
protected:
    // The dependant attached right of the head under the function.
    SArbre* Droit(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        EXPECT_TRUE(tete->AjouteFilsEnTete(dependant, fonction, &tas, 2, 0));
        return tete;
    }
};

TEST_F(DependantsLectures, AnAppositionThatMayBeKnownLexeme689IsNotPlural)
{
    struct Cas {
        const char* quoi;
        uint16_t lexieAutre;
        uint16_t nombre;
        bool attendu;
    };
    const Cas cas[] = {
        {"plural, also read as 689", 689, 2, false},
        {"singular, also read as 689", 689, 1, true},
        {"plural, also read as another lexeme", 690, 2, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        SArbre* tete = Noeud(Lu(45, 0, 1, "roi"));
        auto* r = Lu<MotMasquesLu>(45, 1, 2, "tel");
        r->nombre = c.nombre;
        r->MetsEtatBit4(true);
        Lu(51, 1, 2, "tel")->lexie = c.lexieAutre;
        EXPECT_EQ(AvecApposition36SansComplement134(Droit(tete, Noeud(r), 36), false), c.attendu);
    }
}

TEST_F(DependantsLectures, ABareLeafAtTheRootWithAnotherReading)
{
    SArbre* seule = Noeud(Lu(45, 0, 1, "mot"));
    const MaillonParcours racine{nullptr, seule, 0, 0};
    EXPECT_TRUE(MaillonAccepteFils202_203_110_138(&racine));
    SArbre* double_ = Noeud(Lu(45, 1, 2, "porte"));
    Lu(151, 1, 2, "porte");
    const MaillonParcours autre{nullptr, double_, 0, 0};
    EXPECT_FALSE(MaillonAccepteFils202_203_110_138(&autre));
}

TEST_F(DependantsLectures, AHeadWordOf1183AlsoReadAsANoun)
{
    struct Cas {
        const char* quoi;
        uint16_t lexie;
        bool suivantMarque4;
        bool attendu;
    };
    const Cas cas[] = {
        {"another lexeme", 560, false, false},
        {"known lexeme 561", 561, false, true},
        {"known lexeme 561 before a reading of mark 4", 561, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        MotLexieEssai* mot = Lu(51, 1, 2, "grand", {T(1183)});
        mot->lexie = c.lexie;
        Lu(45, 1, 2, "grand");
        Lu(45, 2, 3, "suite")->MetsEtatBit4(c.suivantMarque4);
        EXPECT_EQ(AccepteEtPondereSelonComplements138Et194(Noeud(mot), false, false), c.attendu);
    }
}

}  // namespace
