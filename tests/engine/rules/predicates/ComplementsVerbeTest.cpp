// The verb complement tests that read the nodes alone, on fixture nodes:
// the infinitive without subject before its complement, the participle
// with its complement and the non-participial heads.

#include "engine/rules/predicates/ComplementsVerbe.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class ComplementsVerbe : public TetesEssai {};

TEST_F(ComplementsVerbe, AnInfinitiveWithoutSubjectBeforeItsComplement)
{
    auto infinitif = [&](uint16_t modes, int lexie = 0, uint16_t temps = 0) {
        return N({.categorie = 151, .lexie = lexie, .modes = modes, .temps = temps});
    };
    auto b = [&](Tete t) {
        t.debut = 1;
        return N(t);
    };
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        bool attendu;
    };
    const Cas cas[] = {
        {"trait 2525", infinitif(16), b({.traits = {T(2525)}}), true},
        {"mood mask 48", infinitif(48), b({.traits = {T(2525)}}), false},
        {"an indicative", infinitif(1), b({.traits = {T(2525)}}), false},
        {"trait 2526 with tense 16", infinitif(16, 0, 16), b({.traits = {T(2526)}}), true},
        {"trait 2526 with another tense", infinitif(16, 0, 1), b({.traits = {T(2526)}}), false},
        {"lexeme 263", infinitif(16), b({.lexie = 263}), true},
        {"node category 154", infinitif(16), b({.categorieArbre = 154}), true},
        {"none of them", infinitif(16), b({}), false},
        {"lexeme 642 without a coordination", infinitif(16), b({.lexie = 642, .traits = {T(2525)}}), false},
        {"no complement", infinitif(16), nullptr, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstInfinitifSansSujetNiLexie185(c.a, c.b), c.attendu) << c.quoi;
    // A right child of function 11 or 252 refuses.
    for (uint16_t f : {11, 252}) {
        SArbre* a = Reel(infinitif(16), F(45, 1), f);
        EXPECT_FALSE(EstInfinitifSansSujetNiLexie185(a, N({.traits = {T(2525)}, .debut = 2}))) << f;
    }
    // Lexeme 263 with a right child of function 23: refused.
    SArbre* avec23 = Reel(N({.lexie = 263, .debut = 1}), F(35, 2), 23);
    EXPECT_FALSE(EstInfinitifSansSujetNiLexie185(infinitif(16), avec23));
}

TEST_F(ComplementsVerbe, AParticipleWithItsComplementOrANonParticipialHead)
{
    // Heads that refuse, then the infinitive clauses.
    for (uint16_t c : {131, 132, 122}) EXPECT_FALSE(EstNonParticipeAvecComplement(F(c, 0), F(45, 1))) << c;
    EXPECT_FALSE(EstNonParticipeAvecComplement(N({.traits = {T(1233)}}), F(45, 1)));
    EXPECT_TRUE(EstNonParticipeAvecComplement(F(45, 0), F(45, 1)));
    EXPECT_FALSE(EstNonParticipeAvecComplement(N({.categorie = 151, .modes = 16}), F(45, 1)));
    EXPECT_TRUE(EstNonParticipeAvecComplement(N({.categorie = 151, .modes = 1}), F(45, 1)));
    // A participle 208 of trait 2127 whose complement 57 of lexeme 396
    // starts right after it: true even for a refusing head.
    auto participe = [&](SArbre* complement, uint16_t fonction) {
        return Reel(N({.categorie = 208, .traits = {T(2127)}, .debut = 1}), complement, fonction);
    };
    EXPECT_TRUE(
        EstNonParticipeAvecComplement(F(131, 0), participe(N({.categorie = 35, .lexie = 396, .debut = 2}), 57)));
    EXPECT_TRUE(
        EstNonParticipeAvecComplement(F(131, 0), participe(N({.categorie = 35, .lexie = 396, .debut = 2}), 59)));
    EXPECT_FALSE(
        EstNonParticipeAvecComplement(F(131, 0), participe(N({.categorie = 35, .lexie = 396, .debut = 3}), 57)));
    EXPECT_FALSE(EstNonParticipeAvecComplement(F(131, 0), participe(N({.categorie = 35, .debut = 2}), 57)));
    EXPECT_FALSE(EstNonParticipeAvecComplement(nullptr, F(45, 1)));
}

TEST_F(ComplementsVerbe, AVerbBeforeItsInfinitiveWeighsOnlyWithTheFlag)
{
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat = DonneCandidatCourant();
    auto poids = [&](SArbre* a, SArbre* b, bool pondere, bool attendu) {
        candidat->Reinitialise();
        EXPECT_EQ(PondereVerbeInfinitif59(a, b, pondere), attendu);
        return candidat->facteurPoids;
    };
    auto verbe = [&](uint16_t modes, int lexie = 0, std::vector<TraitLexie> traits = {}) {
        return N({.categorie = 151, .lexie = lexie, .traits = traits, .modes = modes});
    };
    auto apres = [&](int lexie, std::vector<TraitLexie> traits = {}) {
        return N({.categorie = 151, .lexie = lexie, .traits = traits, .debut = 1, .modes = 16});
    };
    // A present participle of lexeme 219 before lexeme 278: refused with or
    // without the flag, nothing weighed.
    for (bool pondere : {false, true}) EXPECT_EQ(poids(verbe(32, 219), apres(278), pondere, false), 128) << pondere;
    // Before lexeme 278 otherwise: x 75 % with the flag only.
    EXPECT_EQ(poids(verbe(32), apres(278), true, true), PoidsPondere(128, 75));
    EXPECT_EQ(poids(verbe(32), apres(278), false, true), 128);
    // Other complements: x 75 % for trait 1289, x 90 % otherwise.
    EXPECT_EQ(poids(verbe(32, 0, {T(1289)}), apres(0), true, true), PoidsPondere(128, 75));
    EXPECT_EQ(poids(verbe(32), apres(0), true, true), PoidsPondere(128, 90));
    EXPECT_EQ(poids(verbe(32), apres(0), false, true), 128);
    // An infinitive without a left child 187 is refused after its weights.
    EXPECT_EQ(poids(verbe(16), apres(0), false, false), 128);
    // With a left child 187 an infinitive passes, weighed by 75 % (and 85 %
    // before lexeme 269) with the flag.
    SArbre* nie = Reel(N({.categorie = 151, .debut = 1, .modes = 16}), F(20, 0), 187);
    SArbre* apres269 = N({.categorie = 151, .lexie = 269, .debut = 2, .modes = 16});
    EXPECT_EQ(poids(nie, apres269, true, true), PoidsPondere(PoidsPondere(128, 75), 85));
    EXPECT_EQ(poids(nie, apres269, false, true), 128);
    EXPECT_FALSE(PondereVerbeInfinitif59(nullptr, apres(0), true));
}

}  // namespace
