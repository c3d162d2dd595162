// The verbal-node tests that look at other readings of the sentence, on
// readings filed in a lexical analyser's lists: the reading after or
// before the node, and another reading over the head word's span.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// A reading with masks whose known lexeme and verb-lexeme flag
// (Mot::LexieVerbeAMarque) the test gives.
class MotVerbeLu : public MotMasquesLu {
public:
    bool EstVerbeLexieA() const override { return marque; }
    bool marque = false;
};

class VerbauxLectures : public FrontieresEssai {
protected:
    // A reading over token `debut` of the category, known lexeme and masks,
    // of reading kind `sorte`.
    MotVerbeLu* Lit(uint16_t categorie, int debut, uint16_t lexie, uint16_t modes = 0, uint8_t sorte = 0)
    {
        MotVerbeLu* m = Lu<MotVerbeLu>(categorie, debut, debut + 1, "mot", {}, sorte);
        m->lexie = lexie;
        m->modes = modes;
        return m;
    }
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
};

TEST_F(VerbauxLectures, TheReadingAfterTheNodeAndTheReadingBeforeIt)
{
    // A first person singular present: the masks alone give false.
    MotVerbeLu* verbe = Lit(151, 1, 0, 1);
    verbe->personnes = 1;
    verbe->nombre = 1;
    verbe->temps = 1;
    SArbre* v = Noeud(verbe);
    EXPECT_FALSE(SuiviDeLexie250_252_366_200OuPluriel(v));
    Lit(45, 2, 365);
    EXPECT_FALSE(SuiviDeLexie250_252_366_200OuPluriel(v));
    Lit(108, 2, 366);
    EXPECT_TRUE(SuiviDeLexie250_252_366_200OuPluriel(v));

    // 191 in the conditional after a reading of 200: masculine only.
    SArbre* w = Noeud(Lit(151, 4, 191, 4));
    MotVerbeLu* feminin = Lit(108, 3, 200);
    feminin->genre = 2;
    EXPECT_TRUE(VerbeLexie191SansSujetNiLexie200Avant(w));
    MotVerbeLu* masculin = Lit(108, 3, 200);
    masculin->genre = 1;
    EXPECT_FALSE(VerbeLexie191SansSujetNiLexie200Avant(w));
    EXPECT_TRUE(VerbeLexie191SansPronomNon150(w));
}

TEST_F(VerbauxLectures, AnInfinitiveOfKind1To4ReadAlsoAsAParticiple)
{
    // Marked infinitives of kind 2; at token 0 a participle reading of
    // kind 0 over the same span, at token 2 one of kind 3.
    auto infinitif = [&](int debut, bool marque = true) {
        MotVerbeLu* m = Lit(151, debut, 0, 16, 2);
        m->marque = marque;
        return Noeud(m);
    };
    SArbre* premier = infinitif(0);
    SArbre* nonMarque = infinitif(0, false);
    SArbre* second = infinitif(2);
    SArbre* seul = infinitif(4);
    Lit(208, 0, 0);
    Lit(208, 2, 0, 0, 3);
    EXPECT_TRUE(InfinitifMarqueDeSorte1a4AutreParticipe(premier));
    EXPECT_FALSE(InfinitifMarqueDeSorte1a4AutreParticipe(nonMarque));
    EXPECT_FALSE(InfinitifMarqueDeSorte1a4AutreParticipe(second));
    EXPECT_FALSE(InfinitifMarqueDeSorte1a4AutreParticipe(seul));
}

TEST_F(VerbauxLectures, ASecondPersonPluralRightAfterItsSubject366)
{
    // «vous dites»-like: a marked verb of the second person plural, read
    // also as an infinitive of kind 1, after its subject of 366.
    auto verbe = [&](int debut, bool infinitif) {
        MotVerbeLu* m = Lit(151, debut, 0, 1);
        m->marque = true;
        m->personnes = 2;
        m->nombre = 2;
        if (infinitif) Lit(151, debut, 0, 16, 1);
        return Noeud(m);
    };
    SArbre* adjacent = Avec(verbe(1, true), Noeud(Lit(108, 0, 366)), 270);
    EXPECT_TRUE(VerbeMarque2PlurielAvecSujetLexie366Adjacent(adjacent));
    // The subject two tokens before; no infinitive reading; another subject.
    EXPECT_FALSE(VerbeMarque2PlurielAvecSujetLexie366Adjacent(Avec(verbe(3, true), Noeud(Lit(108, 1, 366)), 270)));
    EXPECT_FALSE(VerbeMarque2PlurielAvecSujetLexie366Adjacent(Avec(verbe(4, false), Noeud(Lit(108, 3, 366)), 270)));
    EXPECT_FALSE(VerbeMarque2PlurielAvecSujetLexie366Adjacent(Avec(verbe(2, true), Noeud(Lit(108, 1, 365)), 270)));
}

}  // namespace
