// The node tests and weightings of the rule conditions on coordinations:
// the tests that act only while a coordination stands for its last
// conjunct, the agreement weighting of a coordination head, the determiner
// weighting through the analyser's conjunct-by-conjunct check, the kind 8
// or 4 search down the children, and the mark test of a node set apart.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class PredicatsCoordination : public TetesEssai {
protected:
    // Two conjuncts joined by a coordinator of that category (its kind:
    // 157 gives 4, 164 gives 8, 155 gives 2).
    Coordonnant* Coord(SArbre* a, SArbre* b, uint16_t coordonnant = 157)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, F(coordonnant, 1), b);
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(PredicatsCoordination, LastConjunctTestsHoldOnlyOnTheLastConjunct)
{
    struct Cas {
        const char* quoi;
        bool (*test)(SArbre*);
        Tete conjoint;
        uint16_t fonctionFils;  // 0: none; else a child under it, really attached
        uint16_t categorieFils;
    };
    const Cas cas[] = {
        {"kind 4 and lexeme 427", &EstDernierCoordonneGenre4Lexie427Ou534, {.lexie = 427}, 0, 0},
        {"a child of category 164", &DernierCoordonneAFils180, {}, 40, 164},
        {"an unmarked subject", &DernierCoordonneASujetNonMarque, {.categorie = 151}, 270, 45},
        {"semantic trait 1783", &DernierCoordonneASemantique1783, {.sens = {S(0, 1783)}}, 0, 0},
    };
    for (const Cas& c : cas) {
        auto conjoint = [&](int debut) {
            Tete t = c.conjoint;
            t.debut = debut + 1;
            SArbre* n = N(t);
            return c.fonctionFils != 0 ? Reel(n, F(c.categorieFils, debut), c.fonctionFils) : n;
        };
        SArbre* seul = conjoint(0);
        Coordonnant* k = Coord(conjoint(0), conjoint(3));
        EXPECT_FALSE(c.test(seul)) << c.quoi << ": a plain node";
        EXPECT_FALSE(c.test(k)) << c.quoi << ": no conjunct in focus";
        k->Focalise(0);
        EXPECT_FALSE(c.test(k)) << c.quoi << ": the first conjunct";
        k->Relache();
        k->Focalise(1);
        EXPECT_TRUE(c.test(k)) << c.quoi << ": the last conjunct";
        k->Relache();
        EXPECT_FALSE(c.test(nullptr));
    }
    // Kind 4 is asked of the coordination: a kind-2 coordination fails.
    Coordonnant* k2 = Coord(N({.lexie = 427}), N({.lexie = 427, .debut = 2}), 155);
    k2->Focalise(1);
    EXPECT_FALSE(EstDernierCoordonneGenre4Lexie427Ou534(k2));
    k2->Relache();
    // A subject kept apart from the span (flag 0x100) is not counted.
    Coordonnant* k = Coord(Avec(F(151), F(45), 270), Avec(F(151, 2), F(45, 2), 270));
    k->Focalise(1);
    EXPECT_FALSE(DernierCoordonneASujetNonMarque(k));
    k->Relache();
}

TEST_F(PredicatsCoordination, AgreementOfACoordinationHeadOnItsLastConjunct)
{
    struct Cas {
        const char* quoi;
        uint16_t genre1, genre2, nombre, genreDependant, nombreDependant;
        uint8_t poids;  // after an earlier weighting x 50 % (64)
    };
    const Cas cas[] = {
        {"plural dependant, singular head", 1, 1, 1, 1, 2, 128},
        {"masculine dependant, feminine head", 2, 2, 1, 1, 1, 128},
        {"both singular masculine", 1, 1, 1, 1, 1, 54},    // x 85 %
        {"plural head and dependant", 1, 1, 2, 1, 2, 64},  // no weighting
        {"feminine pair, a masculine conjunct", 1, 2, 2, 2, 2, 54},
        {"feminine pair, every conjunct feminine", 2, 2, 2, 2, 2, 64},
    };
    for (const Cas& c : cas) {
        Coordonnant* k =
            Coord(N({.genre = c.genre1, .nombre = c.nombre}), N({.debut = 2, .genre = c.genre2, .nombre = c.nombre}));
        SArbre* dependant = N({.categorie = 51, .debut = 3, .genre = c.genreDependant, .nombre = c.nombreDependant});
        CandidatArbre* candidat = Frais();
        PondereCandidat(50, true);
        k->Focalise(1);
        PondereAccordDeCoordination(k, dependant);
        k->Relache();
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
    }
}

TEST_F(PredicatsCoordination, AgreementOfAnotherHeadThroughItsDetachedComplement137)
{
    struct Cas {
        const char* quoi;
        uint8_t sorte137;  // 1 left of the head, 2 right of it
        uint16_t categorie, nombre;
        uint16_t fonctionFils;  // a right child of the dependant (0: none)
        uint8_t poids;
    };
    const Cas cas[] = {
        {"a singular dependant", 1, 45, 1, 0, 83},  // x 65 %
        {"a plural dependant", 1, 45, 2, 0, 128},
        {"a participle with right children", 1, 208, 1, 85, 108},  // x 85 %
        {"a participle without", 1, 208, 1, 0, 83},
        {"a node 286 without determiner", 1, 286, 2, 0, 83},
        {"the complement 137 on the right", 2, 45, 1, 0, 128},
    };
    for (const Cas& c : cas) {
        SArbre* tete = Avec(F(45, 1), F(51, c.sorte137 == 1 ? 0 : 2), 137, c.sorte137);
        SArbre* dependant = N({.categorie = c.categorie, .debut = 5, .nombre = c.nombre});
        if (c.fonctionFils != 0) dependant = Reel(dependant, F(45, 6), c.fonctionFils);
        CandidatArbre* candidat = Frais();
        PondereAccordDeCoordination(tete, dependant);
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
    }
    // A node 286 whose determiner is plural: nothing.
    SArbre* tete = Avec(F(45, 1), F(51, 0), 137, 1);
    CandidatArbre* candidat = Frais();
    PondereAccordDeCoordination(tete, Avec(F(286, 5), N({.categorie = 53, .debut = 5, .nombre = 2}), 110));
    EXPECT_EQ(candidat->facteurPoids, 128);
    // The complement 137 ends where the dependant starts: nothing.
    PondereAccordDeCoordination(Avec(F(45, 1), F(51, 0), 137, 1), F(45, 1));
    EXPECT_EQ(candidat->facteurPoids, 128);
    PondereAccordDeCoordination(F(45), F(45, 3));
    EXPECT_EQ(candidat->facteurPoids, 128);
}

TEST_F(PredicatsCoordination, DeterminerOfTheLastConjunct)
{
    auto avecDeterminant = [&](int debut, Tete determinant) {
        determinant.categorie = 53;
        determinant.debut = debut;
        return Avec(F(45, debut), N(determinant), 110);
    };
    struct Cas {
        const char* quoi;
        Tete determinant;
        bool option;
        bool admis;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"trait 1066", {.traits = {T(1066)}}, false, true, 89},  // x 70 %
        {"trait 1072", {.traits = {T(1072)}}, true, true, 89},
        {"no such trait, without the bool", {}, false, true, 96},  // x 75 %
        {"no such trait, with the bool", {}, true, true, 89},
        {"a plural determiner of 1064 with the bool", {.traits = {T(1064)}, .nombre = 2}, true, false, 128},
    };
    for (const Cas& c : cas) {
        Coordonnant* k = Coord(avecDeterminant(0, c.determinant), avecDeterminant(2, c.determinant));
        CandidatArbre* candidat = Frais();
        k->Focalise(1);
        EXPECT_EQ(PondereSelonDeterminantCoordonne(k, F(51, 4), c.option), c.admis) << c.quoi;
        k->Relache();
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
        // Any other conjunct, a plain node: true, nothing weighed.
        candidat = Frais();
        k->Focalise(0);
        EXPECT_TRUE(PondereSelonDeterminantCoordonne(k, F(51, 4), c.option)) << c.quoi;
        k->Relache();
        EXPECT_TRUE(PondereSelonDeterminantCoordonne(avecDeterminant(0, c.determinant), F(51, 4), c.option));
        EXPECT_EQ(candidat->facteurPoids, 128) << c.quoi;
    }
    // A determiner with a left child of function 115 vetoes.
    SArbre* determinant = Avec(N({.categorie = 53, .traits = {T(1066)}, .debut = 2}), F(35, 2), 115);
    Coordonnant* k = Coord(avecDeterminant(0, {}), Avec(F(45, 2), determinant, 110));
    k->Focalise(1);
    EXPECT_FALSE(PondereSelonDeterminantCoordonne(k, F(51, 4), false));
    k->Relache();
    // Lexeme 237 determined by a cardinal: no weighting.
    k = Coord(Avec(N({.lexie = 237}), F(71), 110), Avec(N({.lexie = 237, .debut = 2}), F(71, 2), 110));
    CandidatArbre* candidat = Frais();
    k->Focalise(1);
    EXPECT_TRUE(PondereSelonDeterminantCoordonne(k, F(51, 4), true));
    k->Relache();
    EXPECT_EQ(candidat->facteurPoids, 128);
}

bool ConditionDeterminantCoordonne(SArbre* tete, const RegleBinaire*, SArbre* dependant)
{
    return PondereSelonDeterminantCoordonne(tete, dependant, false);
}

TEST_F(PredicatsCoordination, TheAnalysersConjunctByConjunctCheckWeighsOnce)
{
    auto avec1066 = [&](int debut) {
        return Avec(F(45, debut), N({.categorie = 53, .traits = {T(1066)}, .debut = debut}), 110);
    };
    Coordonnant* tete = Coord(avec1066(0), avec1066(2));
    RegleBinaire regle{};
    regle.fonction = 137;
    regle.condition = &ConditionDeterminantCoordonne;
    CandidatArbre* candidat = Frais();
    EXPECT_TRUE(tete->VerifieConditionRegle(&regle, F(51, 4)));
    EXPECT_EQ(candidat->facteurPoids, 89);
}

TEST_F(PredicatsCoordination, Kind8Or4DownTheChildren)
{
    CandidatArbre* candidat = Frais();
    // A plain node whose child is a coordination of kind 8.
    SArbre* tete = Avec(F(151, 5), Coord(F(45, 0), F(45, 2), 164), 85, 1);
    EXPECT_TRUE(EstCoordinationDeGenre8Ou4(tete));
    EXPECT_EQ(candidat->facteurPoids, 89);
    // Two levels down.
    candidat = Frais();
    EXPECT_TRUE(EstCoordinationDeGenre8Ou4(Avec(F(151, 6), tete, 40, 1)));
    EXPECT_EQ(candidat->facteurPoids, 89);
    // Under an ignorable entry (function 51) the coordination is not looked
    // at.
    candidat = Frais();
    SArbre* ignore = Reel(F(151, 5), Coord(F(45, 0), F(45, 2), 164), 51);
    ASSERT_TRUE(ignore->DonneEntrees()[0].A(typFils::kIgnorable));
    EXPECT_FALSE(EstCoordinationDeGenre8Ou4(ignore));
    EXPECT_EQ(candidat->facteurPoids, 128);
    // Kind 4: true without weighting; kind 2 or no coordination: false.
    candidat = Frais();
    EXPECT_TRUE(EstCoordinationDeGenre8Ou4(Coord(F(45, 0), F(45, 2), 157)));
    EXPECT_FALSE(EstCoordinationDeGenre8Ou4(Coord(F(45, 0), F(45, 2), 155)));
    EXPECT_FALSE(EstCoordinationDeGenre8Ou4(Avec(F(151, 5), F(45), 85, 1)));
    EXPECT_FALSE(EstCoordinationDeGenre8Ou4(F()));
    EXPECT_FALSE(EstCoordinationDeGenre8Ou4(nullptr));
    EXPECT_EQ(candidat->facteurPoids, 128);
}

TEST_F(PredicatsCoordination, Mark0x10OfANodeWhoseOtherIsSetApart)
{
    // Set apart: marks 0x100000 and 0x200000 (SArbre::EstDetacheOuEnDebut).
    SArbre* aPart = N({.debut = 2, .marques = 0x300000});
    SArbre* ordinaire = F(45, 2);
    ASSERT_TRUE(aPart->EstDetacheOuEnDebut());
    ASSERT_FALSE(ordinaire->EstDetacheOuEnDebut());
    EXPECT_TRUE(VerifieMarque0x10SiConjoint(F(151), ordinaire));
    EXPECT_TRUE(VerifieMarque0x10SiConjoint(N({.categorie = 151, .marques = 0x10}), aPart));
    EXPECT_FALSE(VerifieMarque0x10SiConjoint(F(151), aPart));
    // A node of category 269 on the right edge (below the other node)
    // counts as set apart.
    EXPECT_FALSE(VerifieMarque0x10SiConjoint(F(151), Reel(F(45, 2), N({.debut = 3, .categorieArbre = 269}), 40)));
    EXPECT_TRUE(VerifieMarque0x10SiConjoint(F(151), Reel(F(45, 2), N({.debut = 3, .categorieArbre = 268}), 40)));
    // A left child of function 97, or a right child outside function 160
    // (ADependant10OuParticipeCoordonne536 fails): true.
    EXPECT_TRUE(VerifieMarque0x10SiConjoint(Avec(F(151, 1), F(45, 0), 97, 1), aPart));
    EXPECT_TRUE(VerifieMarque0x10SiConjoint(Avec(F(151, 0), F(45, 1), 40, 2), aPart));
    EXPECT_FALSE(VerifieMarque0x10SiConjoint(nullptr, aPart));
}

TEST_F(PredicatsCoordination, KindsMarksAndConjunctCounts)
{
    Coordonnant* virgules = Coord(F(45, 0), F(45, 2), 184);
    Coordonnant* et = Coord(F(45, 0), F(45, 2), 157);
    EXPECT_TRUE(EstCoordinationGenre1OuMarque24(virgules));
    EXPECT_FALSE(EstCoordinationGenre1OuMarque24(et));
    EXPECT_TRUE(EstCoordinationGenre1OuMarque24(N({.marques = 0x1000000})));
    EXPECT_FALSE(EstCoordinationGenre1OuMarque24(F()));
    // A coordination marked with one of 0x18F00000; the complement 85 so
    // marked with an introducer 227.
    auto marquee = [&] {
        SArbre* m = Coord(F(45, 2), F(45, 4));
        m->MetsMarques(0x100000);
        return m;
    };
    EXPECT_TRUE(EstCoordinationMarquee(marquee()));
    EXPECT_FALSE(EstCoordinationMarquee(et));
    EXPECT_FALSE(EstCoordinationMarquee(N({.marques = 0x100000})));
    SArbre* introduite = Avec(marquee(), F(170, 2), 227, 1);
    EXPECT_TRUE(AComplementDroit85CoordonneIntroduit(Avec(F(45, 0), introduite, 85, 2)));
    EXPECT_FALSE(AComplementDroit85CoordonneIntroduit(Avec(F(45, 0), marquee(), 85, 2)));
    EXPECT_FALSE(AComplementDroit85CoordonneIntroduit(Avec(F(45, 0), introduite, 86, 2)));
    // Conjunct counts: a coordination of one conjunct, of two; a plain node.
    EXPECT_FALSE(CoordinationPasAUnSeulCoordonne(new (&tas) Coordonnant(F(45, 0), F(157, 1), &tas)));
    EXPECT_TRUE(CoordinationPasAUnSeulCoordonne(et));
    EXPECT_FALSE(CoordinationPasAUnSeulCoordonne(F()));
    // The feminine bit; the marked right complement 137.
    EXPECT_TRUE(EstGenreFemininPossible(N({.genre = 3})));
    EXPECT_FALSE(EstGenreFemininPossible(N({.genre = 1})));
    EXPECT_FALSE(AFilsDroit137Marque(Avec(F(45, 0), F(51, 1), 137, 2)));
    // The entry gets the mark bit when the candidate's entry-mark byte is 1.
    Frais()->octetMarqueEntree = 1;
    SArbre* marque137 = Avec(F(45, 0), F(51, 1), 137, 2);
    SArbre* marque138 = Avec(F(45, 0), F(51, 1), 138, 2);
    Frais();
    EXPECT_TRUE(AFilsDroit137Marque(marque137));
    EXPECT_FALSE(AFilsDroit137Marque(marque138));
    EXPECT_FALSE(AFilsDroit137Marque(F()));
}

}  // namespace
