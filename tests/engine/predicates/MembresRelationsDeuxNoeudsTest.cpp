// The relations of two nodes on fixture nodes: opposed and disjoint
// genders, the singular before another node, two-conjunct coordinations,
// the number of a complement, direct objects of 397, the walk link under a
// name, the category and sense of a complement, and the members that weigh
// the candidate (with and without an analyser on the thread).

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// A case of a relation: the two nodes and the answer expected.
struct CasDeux {
    const char* quoi;
    SArbre* noeud;
    SArbre* autre;
    // The answer expected for the nodes in the order (noeud, autre). The members are not
    // symmetric, so the two cannot be swapped.
    bool attendu;
};

class RelationsDeuxNoeuds : public TetesEssai {
protected:
    // A determiner of category 53 with the traits given, of that number.
    SArbre* Det(std::vector<TraitLexie> traits, uint16_t nombre = 1, int debut = 0)
    {
        // The default number 1 makes this a singular determiner; rows that need a plural pass 2,
        // and 3 allows both.
        return N({.categorie = 53, .traits = std::move(traits), .debut = debut, .nombre = nombre});
    }
    // Two conjuncts joined by a coordinator of the category given, which
    // gives the coordination its kind.
    Coordonnant* Coordination(SArbre* a, uint16_t coordonnant, SArbre* b)
    {
        // The coordinator is placed where `a` ends. The tables give their conjuncts 1 and 3, which
        // leaves 2 for the coordinator.
        Coordonnant* premier = Coordonnant::Construit(a, F(coordonnant, a->DonneFin()), nullptr, &tas);
        return new (&tas)
            Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
    }
    // The dependant attached to the head with the span widened over both,
    // as the analyser attaches it (the edge walks pass over the others).
    // The node takes the candidate's category: a fresh candidate's, whatever
    // an earlier test left in it.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        // Done before the node is built because the constructor takes its category from the
        // candidate. Without it the result would depend on which test ran before.
        DonneCandidatCourant()->Reinitialise();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    // The first category below 574 of the class that is none of `hors`.
    static uint16_t MembreDeClasse(int classe, std::initializer_list<uint16_t> hors = {})
    {
        // Zero is never tried, so it can serve as "none found". Callers assert on it before they
        // build a node, since a node of category 0 would make their rows meaningless.
        for (uint16_t c = 1; c < 574; ++c) {
            bool exclu = false;
            // `hors` lets a caller leave out categories that have a rule of their own, so the
            // class rule is what gets exercised.
            for (uint16_t h : hors) exclu = exclu || c == h;
            if (!exclu && EstCategorieDeClasse(c, classe)) return c;
        }
        return 0;
    }
};

TEST_F(RelationsDeuxNoeuds, OpposedGendersOnlyForOneAgainstTwo)
{
    // A proper noun of 1774 against a node of each gender mask: only the
    // pairs (2 against 1) and (1 against 2) can be opposed; 0 and 3 never
    // are. A masculine other node must be a singular determiner of 1066
    // right before the node.
    for (uint16_t h = 0; h <= 3; ++h) {
        // Goes through the 16 pairs of masks. The other node is a singular determiner of 1066 on
        // token 0 and the node starts on token 1, so a masculine other node meets its extra
        // condition and the genders alone decide.
        for (uint16_t g = 0; g <= 3; ++g) {
            SArbre* noeud = N({.categorie = 68, .sens = {S(0, 1774)}, .debut = 1, .genre = h});
            SArbre* autre = N({.categorie = 53, .traits = {T(1066)}, .debut = 0, .genre = g, .nombre = 1});
            // Mask 3 allows both genders and mask 0 states none, so neither can be opposed to
            // anything. For example, 3 against 1 shares the masculine and is false.
            const bool attendu = (g == 2 && h == 1) || (g == 1 && h == 2);
            EXPECT_EQ(GenresOpposesNonExpliques(noeud, autre), attendu) << "other " << g << ", node " << h;
        }
    }
    struct Cas {
        const char* quoi;
        Tete noeud;
        Tete autre;
        bool attendu;
    };
    // Each row sets gender 1 against gender 2, so the genders are opposed and the refusal comes
    // from the detail named in the row. The heads are kept as descriptions and become nodes in the
    // loop.
    const Cas cas[] = {
        {"a masculine other node that is not right before",
         {.categorie = 68, .sens = {S(0, 1774)}, .debut = 2, .genre = 2},
         {.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1},
         false},
        {"a masculine plural determiner",
         {.categorie = 68, .sens = {S(0, 1774)}, .debut = 1, .genre = 2},
         {.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 2},
         false},
        {"a proper noun without 1774", {.categorie = 68, .debut = 1, .genre = 1}, {.genre = 2}, false},
        {"a proper noun of 1677 without 1774",
         {.categorie = 68, .sens = {S(0, 1677), S(0, 1645)}, .debut = 1, .genre = 1},
         {.genre = 2},
         false},
        {"a plain lower-case noun", {.categorie = 45, .debut = 1, .genre = 1}, {.genre = 2}, false},
        {"a noun of trait 345", {.categorie = 45, .traits = {T(345)}, .debut = 1, .genre = 1}, {.genre = 2}, false},
        {"a proper noun of reading kind 3",
         {.categorie = 68, .sens = {S(0, 1774)}, .debut = 1, .genre = 1, .sorte = 3},
         {.genre = 2},
         false},
    };
    for (const Cas& c : cas) EXPECT_EQ(GenresOpposesNonExpliques(N(c.noeud), N(c.autre)), c.attendu) << c.quoi;
    // In both null calls the remaining node is one that could pass with a suitable partner.
    EXPECT_FALSE(GenresOpposesNonExpliques(nullptr, N({.genre = 2})));
    EXPECT_FALSE(GenresOpposesNonExpliques(N({.categorie = 68, .sens = {S(0, 1774)}, .genre = 1}), nullptr));
}

TEST_F(RelationsDeuxNoeuds, DisjointGendersNeedAnotherReading)
{
    // Without another reading over the span (no sentence), no pair passes;
    // genders that share a bit fail before the search.
    SArbre* masculin = N({.genre = 1});
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(masculin, N({.genre = 2})));
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(masculin, N({.genre = 3})));
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(masculin, nullptr));
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(nullptr, masculin));
}

TEST_F(RelationsDeuxNoeuds, TheSingularBeforeAnotherNode)
{
    // Bit 0 of the second marks byte, set by the lexical stage, on a
    // determiner of 1066; the state bit 0 kept by MemoriseEtat is another
    // mark and changes nothing.
    const auto Marque = [&](SArbre* n) {
        // Changes the head word in place and returns the node, so a marked determiner can be
        // written directly inside the table.
        n->DonneNoyau()->MetsMarqueB(1, true);
        return n;
    };
    const auto EtatInitial = [&](SArbre* n) {
        // Sets the bit, saves the state, then clears the bit. Only the saved state keeps it, which
        // separates this mark from the one set by `Marque`.
        n->DonneNoyau()->MetsEtatBit0(true);
        n->DonneNoyau()->MemoriseEtat();
        n->DonneNoyau()->MetsEtatBit0(false);
        return n;
    };
    SArbre* autre = F(45, 1);
    // Has a left child of function 224, the one thing that sets it apart from `autre`. The rows
    // with 1066 depend on that difference.
    SArbre* autre224 = Avec(F(45, 1), F(4, 0), 224);
    // The number must be exactly singular: with trait 1064, mask 3 is refused like mask 2. For
    // 1066 the second mark adds a condition on the other node, which must then exist and have no
    // child of 224; without the mark, the same child does no harm.
    const CasDeux cas[] = {
        {"trait 1064, singular", Det({T(1064)}), autre, true},
        {"trait 1064, plural", Det({T(1064)}, 2), autre, false},
        {"trait 1064, number both", Det({T(1064)}, 3), autre, false},
        {"trait 1068", Det({T(1068)}), autre, true},
        {"known lexeme 510", N({.categorie = 53, .lexie = 510, .nombre = 1}), autre, true},
        {"node category 63", N({.categorie = 53, .nombre = 1, .categorieArbre = 63}), autre, true},
        {"no determiner trait", Det({}), autre, false},
        {"1066 without the second mark", Det({T(1066)}), autre224, true},
        {"1066 with the second mark", Marque(Det({T(1066)})), autre, true},
        {"1066 with the second mark, other with 224", Marque(Det({T(1066)})), autre224, false},
        {"1066 with the second mark, no other node", Marque(Det({T(1066)})), nullptr, false},
        {"1066 with the initial state bit 0 only", EtatInitial(Det({T(1066)})), autre224, true},
        {"no node", nullptr, autre, false},
    };
    for (const CasDeux& c : cas) EXPECT_EQ(SingulierAdmisDevantAutre(c.noeud, c.autre), c.attendu) << c.quoi;
}

TEST_F(RelationsDeuxNoeuds, CoordinationsOfTwoBeforeASingular)
{
    // The same determiner that the previous test accepts as a singular, so the coordination is
    // what varies here.
    SArbre* singulier = Det({T(1064)});
    SArbre* lexie858 = N({.lexie = 858});
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* autre;
        // When true, any coordination is accepted and the other node is not consulted: a null one
        // passes, and so does kind 1. A plain node is still refused.
        bool toute;
        bool attendu;
    };
    // The kind follows from the coordinator's category: 167 gives 32, 184 gives 1, 164 gives 8 and
    // 157 gives 4. Without the bool, kinds 8 and 4 both pass before a singular, but only kind 8
    // passes before lexeme 858.
    const Cas cas[] = {
        // With the bool, any coordination and no other node.
        {"kind 32 with the bool", Coordination(F(45, 1), 167, F(45, 3)), nullptr, true, true},
        {"kind 1 with the bool", Coordination(F(45, 1), 184, F(45, 3)), lexie858, true, true},
        {"a plain node with the bool", F(45, 1), singulier, true, false},
        {"no node with the bool", nullptr, singulier, true, false},
        // Without it: kind 8 or 4 of two conjuncts.
        {"kind 8 before a singular", Coordination(F(45, 1), 164, F(45, 3)), singulier, false, true},
        {"kind 4 before a singular", Coordination(F(45, 1), 157, F(45, 3)), singulier, false, true},
        {"kind 32 before a singular", Coordination(F(45, 1), 167, F(45, 3)), singulier, false, false},
        {"kind 8 before lexeme 858", Coordination(F(45, 1), 164, F(45, 3)), lexie858, false, true},
        {"kind 4 before lexeme 858", Coordination(F(45, 1), 157, F(45, 3)), lexie858, false, false},
        {"kind 8 before a plain noun", Coordination(F(45, 1), 164, F(45, 3)), F(45, 5), false, false},
        {"a plain node", F(45, 1), singulier, false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CoordinationDeuxAdmiseAvecSingulier(c.noeud, c.autre, c.toute), c.attendu) << c.quoi;
}

TEST_F(RelationsDeuxNoeuds, NumberOfTheHeadWordAgainstTheComplement)
{
    // The five excluded categories could be answered by another rule before the class is looked
    // at. With 250, for instance, the row for class 636 would be true for the wrong reason.
    const uint16_t classe636 = MembreDeClasse(636, {405, 250, 404, 69, 467});
    ASSERT_NE(classe636, 0);
    SArbre* nom = N({.debut = 0});
    // Differs from `nom` by trait 1195 alone. Pairs of rows with the same complement show where
    // that trait turns true into false.
    SArbre* nom1195 = N({.traits = {T(1195)}, .debut = 0});
    // In category 405 the sense decides: 1862 passes, 1511 passes unless the head word has 1195 or
    // the complement has a right child, and neither sense means false. In class 636 no sense is
    // needed, trait 1195 refuses, and sense 1862 lifts that refusal.
    const CasDeux cas[] = {
        {"no other node", nom, nullptr, false},
        {"no node", nullptr, N({.debut = 1, .categorieArbre = 250}), false},
        {"node category 250", nom, N({.debut = 1, .categorieArbre = 250}), true},
        {"250 of known lexeme 696", nom, N({.lexie = 696, .debut = 1, .categorieArbre = 250}), false},
        {"a cardinal", nom, N({.categorie = 69, .debut = 1}), false},
        {"405 of 1862 in a sense", nom, N({.sens = {S(0, 1862)}, .debut = 1, .categorieArbre = 405}), true},
        {"405 of 1511, head word without 1195", nom, N({.sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 405}),
         true},
        {"405 of 1511, head word of 1195", nom1195, N({.sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 405}),
         false},
        {"405 of 1511 with a right child", nom,
         Lie(N({.sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 405}), F(45, 2), 85), false},
        {"405 otherwise", nom, N({.debut = 1, .categorieArbre = 405}), false},
        {"class 636", nom, N({.debut = 1, .categorieArbre = classe636}), true},
        {"class 636, head word of 1195", nom1195, N({.debut = 1, .categorieArbre = classe636}), false},
        {"class 636 of 1862, head word of 1195", nom1195,
         N({.sens = {S(0, 1862)}, .debut = 1, .categorieArbre = classe636}), true},
        {"404 of 1133 with children of 227", nom,
         Avec(N({.lexie = 1133, .debut = 1, .categorieArbre = 404}), F(4, 0), 227), true},
        {"404 of 1133 with another child", nom,
         Avec(N({.lexie = 1133, .debut = 1, .categorieArbre = 404}), F(4, 0), 224), false},
        {"another category", nom, N({.debut = 1}), false},
    };
    for (const CasDeux& c : cas) EXPECT_EQ(NoyauEtComplementCompatiblesEnNombre(c.noeud, c.autre), c.attendu) << c.quoi;
}

TEST_F(RelationsDeuxNoeuds, TheDeterminerOfAGroupOfTrait1114)
{
    // A head word of trait 1114 with a left child of 234 and its own
    // determiner.
    const auto Groupe = [&](std::vector<TraitLexie> traits, SArbre* det, int lexie = 0) {
        // The group's head starts at 2, with its child of 234 and its determiner to the left.
        SArbre* n = N({.lexie = lexie, .traits = std::move(traits), .debut = 2});
        // The result is dropped because the child is attached to `n` itself, which is returned
        // below.
        Avec(n, F(45, 1), 234);
        return det != nullptr ? Avec(n, det, 110) : n;
    };
    // Without a second node the node's own determiner is taken.
    EXPECT_TRUE(NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(1114), T(568)}, Det({T(1066)})), nullptr));
    // No determiner from either source: the group has none and no second node is given.
    EXPECT_FALSE(NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(1114), T(568)}, nullptr), nullptr));
    // A second node given replaces it.
    EXPECT_FALSE(
        NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(1114), T(568)}, Det({T(1066)})), Det({T(1066)}, 2)));
    // The group has no determiner of its own, so the second node is used. It is plural, which
    // trait 556 allows, while the same plural was refused just above with trait 568.
    EXPECT_TRUE(NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(1114), T(556)}, nullptr), Det({T(1066)}, 2)));
    // Without 556 the defaults (a French speaker) refuse.
    EXPECT_FALSE(NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(1114)}, nullptr, 338), Det({T(1066)}, 2)));
    // No child of 234, or no trait 1114: false.
    EXPECT_FALSE(NoyauATrait1114AvecComplement234EtDeterminant(
        Avec(N({.traits = {T(1114), T(568)}, .debut = 2}), Det({T(1066)}), 110), nullptr));
    // Has the child of 234, the determiner and trait 568, so the missing trait 1114 is what
    // refuses it.
    EXPECT_FALSE(NoyauATrait1114AvecComplement234EtDeterminant(Groupe({T(568)}, Det({T(1066)})), nullptr));
    EXPECT_FALSE(NoyauATrait1114AvecComplement234EtDeterminant(nullptr, Det({T(1066)})));
}

TEST_F(RelationsDeuxNoeuds, DirectObjectsOfLexeme397)
{
    // A node whose right object (74) is lexeme 397 over token 2 with a
    // singular determiner of 1066 at token 1.
    const auto Verbe = [&](SArbre* det) {
        // The object's head word covers token 2 and so ends at 3. The three nodes below are placed
        // around that point.
        SArbre* objet = N({.lexie = 397, .debut = 2});
        // Attached to the object and not to the verb: the determiner that counts is the one of
        // lexeme 397.
        if (det != nullptr) Avec(objet, det, 110);
        return Avec(N({.categorie = 151, .lexie = 110, .debut = 0}), objet, 74, 2);
    };
    // Starts where the object ends. `loin` leaves a gap after it, and `avant` comes before the
    // object's head word.
    SArbre* contigu = F(45, 3);
    SArbre* loin = F(45, 5);
    SArbre* avant = F(45, 1);
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        SArbre* autre;
        // When true, the second node must follow the object with no gap. `loin` at 5 passes
        // without it and fails with it, while `contigu` at 3 passes.
        bool contigu;
        bool attendu;
    };
    const Cas cas[] = {
        {"after, not contiguous", Verbe(Det({T(1066)}, 1, 1)), loin, false, true},
        {"after, contiguous asked", Verbe(Det({T(1066)}, 1, 1)), loin, true, false},
        {"right after, contiguous asked", Verbe(Det({T(1066)}, 1, 1)), contigu, true, true},
        {"before the object's head", Verbe(Det({T(1066)}, 1, 1)), avant, false, false},
        {"a plural determiner", Verbe(Det({T(1066)}, 2, 1)), contigu, true, false},
        {"no determiner", Verbe(nullptr), contigu, true, false},
        {"no second node", Verbe(Det({T(1066)}, 1, 1)), nullptr, false, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComplementDirect397DetermineAvant(c.noeud, c.autre, c.contigu), c.attendu) << c.quoi;
    // There is no bool in this member, and the gap is refused, so it asks for contiguity itself.
    // The governor must also be lexeme 110, which is the one `Verbe` builds.
    EXPECT_TRUE(NoyauEstLexie110AvecComplementDirect397(Verbe(Det({T(1066)}, 1, 1)), contigu));
    EXPECT_FALSE(NoyauEstLexie110AvecComplementDirect397(Verbe(Det({T(1066)}, 1, 1)), loin));
}

TEST_F(RelationsDeuxNoeuds, TheWalkLinkUnderItsComplements)
{
    SArbre* gouverneur = N({.categorie = 151, .debut = 0});
    SArbre* nom1183 = N({.categorie = 45, .traits = {T(1183)}, .debut = 0});
    // Two roots that differ by their node: one of category 151, the other a noun of trait 1183.
    // The links of the cases hang from one or the other.
    const MaillonParcours racine{nullptr, gouverneur, 0, 0};
    const MaillonParcours racine1183{nullptr, nom1183, 0, 0};
    SArbre* seul = F(45, 1);
    // A complement of 85 of node category 407 right after the head word.
    SArbre* avec85 = Avec(F(45, 1), N({.debut = 2, .categorieArbre = 407}), 85, 2);
    // The complement moves to token 3 to make room for a determiner on token 2. That determiner is
    // enough to have it refused even with the bool.
    SArbre* avec85Det = Avec(F(45, 1), Avec(N({.debut = 3, .categorieArbre = 407}), Det({T(1066)}, 1, 2), 110), 85, 2);
    struct Cas {
        const char* quoi;
        const MaillonParcours* parent;
        SArbre* noeud;
        uint16_t fonction;
        // Matters for the complement of category 407: the same tree passes with it and fails
        // without it. It does not make a lone node acceptable.
        bool admis;
        bool attendu;
    };
    // Function 194 counts both on the link itself and on a right child of its node. Function 193
    // depends on the parent: it passes under category 151 and at the root, but not under a noun of
    // 1183.
    const Cas cas[] = {
        {"function 194", &racine, seul, 194, false, true},
        {"function 193 under a verb", &racine, seul, 193, false, true},
        {"function 193 at the root", nullptr, seul, 193, false, true},
        {"function 193 under a noun of 1183", &racine1183, seul, 193, false, false},
        {"a right child of 194", &racine, Avec(F(45, 1), F(45, 2), 194, 2), 74, false, true},
        {"a complement 407 with the bool", &racine, avec85, 74, true, true},
        {"a complement 407 without it", &racine, avec85, 74, false, false},
        {"a determined complement 407 with the bool", &racine, avec85Det, 74, true, false},
        {"a lone node", &racine, seul, 74, true, false},
    };
    for (const Cas& c : cas) {
        // The link is built anew for each case on the stack, with no flags. A null parent makes it
        // a root, as in the third row.
        const MaillonParcours lien{c.parent, c.noeud, c.fonction, 0};
        EXPECT_EQ(MaillonAdmisSelonComplements(&lien, c.admis), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MaillonAdmisSelonComplements(nullptr, true));
    // Has function 194, which passes in the table, but no node. The node has to be checked before
    // the function can decide.
    const MaillonParcours vide{&racine, nullptr, 194, 0};
    EXPECT_FALSE(MaillonAdmisSelonComplements(&vide, true));
}

TEST_F(RelationsDeuxNoeuds, TheComplementByItsCategoryAndSenses)
{
    SArbre* s = F(45, 0);
    // No exclusions are needed here: the rows pass the category as a separate argument, and 999
    // keeps the rules for named categories out of play.
    const uint16_t classe634 = MembreDeClasse(634);
    ASSERT_NE(classe634, 0);
    struct Cas {
        const char* quoi;
        SArbre* s;
        SArbre* n;
        // Passed separately from the node, and it need not match the node's own category: the same
        // plain noun is accepted with 33 and refused with 999.
        uint16_t categorie;
        bool attendu;
    };
    // In class 634, sense 1511 passes alone but not together with 1862. Sense 1645 with trait 372
    // depends on the node before it: the same determined complement passes after lexeme 104 and
    // fails after a plain noun.
    const Cas cas[] = {
        {"category 33", s, F(45, 1), 33, true},
        {"category 454", s, F(45, 1), 454, true},
        {"category 35 of 1677", s, N({.sens = {S(0, 1677)}, .debut = 1}), 35, true},
        {"category 35 otherwise", s, F(45, 1), 35, false},
        {"category 453 not opening on a preposition 6", s, F(45, 1), 453, true},
        {"another category", s, F(45, 1), 999, false},
        {"class 634 of 1677 in a sense", s, N({.sens = {S(0, 1677)}, .debut = 1, .categorieArbre = classe634}), 999,
         true},
        {"class 634 of 1511 and 1862", s,
         N({.sens = {S(0, 1511), S(0, 1862)}, .debut = 1, .categorieArbre = classe634}), 999, false},
        {"class 634 of 1511", s, N({.sens = {S(0, 1511)}, .debut = 1, .categorieArbre = classe634}), 999, true},
        {"class 634 of 1645 and 372 after 104", N({.lexie = 104}),
         Avec(N({.traits = {T(372)}, .sens = {S(0, 1645)}, .debut = 2, .categorieArbre = classe634}),
              Det({T(1066)}, 1, 1), 110),
         999, true},
        {"class 634 of 1645 and 372 after another word", s,
         Avec(N({.traits = {T(372)}, .sens = {S(0, 1645)}, .debut = 2, .categorieArbre = classe634}),
              Det({T(1066)}, 1, 1), 110),
         999, false},
        {"no complement", s, nullptr, 33, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComplementAdmisSelonCategorieEtSemantique(c.s, c.n, c.categorie), c.attendu) << c.quoi;
}

TEST_F(RelationsDeuxNoeuds, SingularDeterminersBeforeAComplement)
{
    SArbre* nom = F(45, 2);
    SArbre* lexie407 = N({.lexie = 407, .debut = 2});
    // A complement that meets the conditions in the name of the second member, so that in the loop
    // below the determiner decides the answer.
    SArbre* complement = Avec(N({.lexie = 338, .debut = 3, .categorieArbre = 405}), F(4, 2), 227);
    // Lexeme 961 passes before a plain noun and fails before lexeme 407, whereas the determiner of
    // 1064 passes even before 407. The restriction on 407 therefore does not apply to every
    // accepted determiner.
    const CasDeux cas[] = {
        {"a singular determiner of 1064", Det({T(1064)}), lexie407, true},
        {"known lexeme 961", N({.categorie = 53, .lexie = 961}), nom, true},
        {"known lexeme 961 before 407", N({.categorie = 53, .lexie = 961}), lexie407, false},
        {"node category 526", N({.categorie = 53, .categorieArbre = 526}), nom, true},
        {"another determiner", Det({T(1066)}), nom, false},
        {"no other node", N({.categorie = 53, .lexie = 307}), nullptr, false},
    };
    for (const CasDeux& c : cas) {
        EXPECT_EQ(DeterminantSingulierOuCardinalAvantNonLexie407(c.noeud, c.autre), c.attendu) << c.quoi;
        // The arguments change order: this member takes the noun first and the determiner second.
        // With a suitable complement, both members must give the same answer for each row.
        EXPECT_EQ(DeterminantSingulierAvecComplement405Lexie338(c.autre, c.noeud, complement), c.attendu) << c.quoi;
    }
    // The determiner is one that the table accepts, so these two refusals come from the
    // complement, first a plain one and then none.
    EXPECT_FALSE(DeterminantSingulierAvecComplement405Lexie338(nom, Det({T(1064)}), F(45, 3)));
    EXPECT_FALSE(DeterminantSingulierAvecComplement405Lexie338(nom, Det({T(1064)}), nullptr));
}

TEST_F(RelationsDeuxNoeuds, GovernorsOfComplementsOf407And632)
{
    // Lexeme 685 with a complement of node category 407 determined by a
    // determiner of 1066: singular for 303, plural for 304.
    const auto Groupe = [&](int trait, uint16_t nombre) {
        // The trait belongs to the complement and the number to its determiner, so the two can be
        // crossed: 303 with a singular passes and 303 with a plural does not.
        return Avec(N({.traits = {T(static_cast<uint16_t>(trait))}, .debut = 2, .categorieArbre = 407}),
                    Det({T(1066)}, nombre, 1), 110);
    };
    SArbre* lexie685 = N({.lexie = 685});
    EXPECT_TRUE(NoyauEstLexie685Ou757AvecArbre407Determine(lexie685, Groupe(303, 1)));
    EXPECT_FALSE(NoyauEstLexie685Ou757AvecArbre407Determine(lexie685, Groupe(303, 2)));
    EXPECT_TRUE(NoyauEstLexie685Ou757AvecArbre407Determine(lexie685, Groupe(304, 2)));
    // The complement is the one accepted on the line above, so the refusal comes from the head
    // word, which is not lexeme 685.
    EXPECT_FALSE(NoyauEstLexie685Ou757AvecArbre407Determine(F(), Groupe(304, 2)));
    EXPECT_FALSE(NoyauEstLexie685Ou757AvecArbre407Determine(lexie685, nullptr));

    // The right edge of a node against a complement 407: a noun of 1336.
    SArbre* complement = N({.debut = 3, .categorieArbre = 407});
    // Lie is used and not Avec because the right edge is found through the span, which has to
    // cover the dependant. The noun of 1336 on that edge is what admits the complement.
    EXPECT_TRUE(ComplementAdmisParArbre407(Lie(F(45, 0), N({.traits = {T(1336)}, .debut = 1}), 85), complement));
    EXPECT_FALSE(ComplementAdmisParArbre407(Lie(F(45, 0), F(45, 1), 85), complement));
    EXPECT_FALSE(ComplementAdmisParArbre407(F(45, 0), complement));
    // The edge is right this time and the complement is not: it lacks node category 407.
    EXPECT_FALSE(ComplementAdmisParArbre407(Lie(F(45, 0), N({.traits = {T(1336)}, .debut = 1}), 85), F(45, 3)));

    // Trait 1110 right before a lone node of 1641, of class 632.
    const uint16_t classe632 = MembreDeClasse(632);
    ASSERT_NE(classe632, 0);
    // Ends at token 1, exactly where `s1641` begins. Both members accept the pair in this order.
    SArbre* t1110 = N({.traits = {T(1110)}, .debut = 0});
    SArbre* s1641 = N({.sens = {S(0, 1641)}, .debut = 1, .categorieArbre = classe632});
    EXPECT_TRUE(NoyauATrait1110AvantSemantique1641(t1110, s1641));
    EXPECT_TRUE(PrecedeComplementDeClasse632(t1110, s1641));
    // Starting at 2 leaves token 1 between the two nodes, and the relation needs them to touch.
    EXPECT_FALSE(NoyauATrait1110AvantSemantique1641(t1110, N({.sens = {S(0, 1641)}, .debut = 2})));
    EXPECT_FALSE(PrecedeComplementDeClasse632(s1641, t1110));
    EXPECT_FALSE(PrecedeComplementDeClasse632(t1110, nullptr));
}

TEST_F(RelationsDeuxNoeuds, InterjectionsAndCapitals)
{
    // Without a sentence no final comma follows: an interjection other node
    // is enough.
    EXPECT_TRUE(AttacheApresInterjection(F(45, 1), F(1, 0)));
    // Token positions are the same as above, so the category of the other node makes the
    // difference: 1 is an interjection, 45 a noun.
    EXPECT_FALSE(AttacheApresInterjection(F(45, 1), F(45, 0)));
    EXPECT_FALSE(AttacheApresInterjection(F(45, 1), nullptr));
    EXPECT_FALSE(AttacheApresInterjection(nullptr, F(1, 0)));

    // A lone node under function 137 with a capital: the other node's head
    // word decides.
    SArbre* majuscule = N({.categorie = 45, .debut = 1, .forme = "Paris"});
    struct Cas {
        const char* quoi;
        SArbre* autre;
        uint16_t code;
        bool attendu;
    };
    // The first three rows are accepted for the other node's head word: a proper noun, trait 1187,
    // or 1183 together with 1181. Trait 1183 alone is not enough. The row with function 85 keeps
    // the proper noun and fails on the code.
    const Cas cas[] = {
        {"a proper noun", F(68, 0), 137, true},
        {"trait 1187", N({.traits = {T(1187)}}), 137, true},
        {"traits 1183 and 1181", N({.traits = {T(1183), T(1181)}}), 137, true},
        {"trait 1183 alone", N({.traits = {T(1183)}}), 137, false},
        {"a plain noun", F(45, 0), 137, false},
        {"another function", F(68, 0), 85, false},
        {"no other node", nullptr, 137, false},
    };
    // Whether the capital counts is asked of the node itself, and the expected answers are
    // combined with it. If it did not count, each row would expect false and none would check an
    // acceptance.
    const bool capitale = majuscule->AMajusculeSignificative(false);
    for (const Cas& c : cas)
        EXPECT_EQ(SansFilsEnMajusculeSousFonction137(majuscule, c.autre, c.code), c.attendu && capitale) << c.quoi;
    // The other node and the function are those of an accepted row; this node was given no
    // capitalised form, so it is refused.
    EXPECT_FALSE(SansFilsEnMajusculeSousFonction137(F(45, 1), F(68, 0), 137));
}

TEST_F(RelationsDeuxNoeuds, ComplementsAfterAHeadWordOf1016)
{
    SArbre* groupe = N({.debut = 1, .categorieArbre = 511});
    SArbre* cardinal = F(69, 1);
    // Built with Lie so that the span covers the child too. It differs from `avec85` by the
    // function of that child, 14 against 85, which separates several pairs of rows.
    SArbre* avec14 = Lie(F(45, 1), F(45, 2), 14);
    SArbre* avec85 = Lie(F(45, 1), F(45, 2), 85);
    SArbre* t1016 = N({.traits = {T(1016)}, .debut = 0});
    // Has trait 1016 like `t1016`, but its lexeme 1066 changes what may follow directly: a
    // cardinal passes, and right children of 14, accepted after `t1016`, do not.
    SArbre* lexie1066 = N({.lexie = 1066, .traits = {T(1016)}, .debut = 0});
    // Identical to `t1016`; the distance comes from the other node, which starts at 3 in the rows
    // that use it.
    SArbre* loin = N({.traits = {T(1016)}, .debut = 0});
    // For trait 1016 the rule depends on contact. Right before the node, children of 14 are
    // accepted; with a gap, a node of category 511 passes and children of 14 no longer help. A
    // head word that has a child of its own is refused even before a group.
    const CasDeux cas[] = {
        {"node category 331 before 511", N({.debut = 0, .categorieArbre = 331}), groupe, true},
        {"node category 331 before right children of 14", N({.debut = 0, .categorieArbre = 331}), avec14, true},
        {"node category 331 before a right child of 85", N({.debut = 0, .categorieArbre = 331}), avec85, false},
        {"1016 right before right children of 14", t1016, avec14, true},
        {"1016 right before a right child of 85", t1016, avec85, false},
        {"lexeme 1066 right before a cardinal", lexie1066, cardinal, true},
        {"lexeme 1066 right before a plain node", lexie1066, avec14, false},
        {"1016 apart from a group 511", loin, N({.debut = 3, .categorieArbre = 511}), true},
        {"1016 apart from a plain node", loin, Lie(F(45, 3), F(45, 4), 14), false},
        {"1016 with a child", Lie(N({.traits = {T(1016)}, .debut = 0}), F(35, 1), 23), groupe, false},
        {"no other node", t1016, nullptr, false},
    };
    for (const CasDeux& c : cas) EXPECT_EQ(ComplementAdmisApresTrait1016(c.noeud, c.autre), c.attendu) << c.quoi;
}

TEST_F(RelationsDeuxNoeuds, NamesAndHeadWordsAgainstTheOtherNode)
{
    // A feminine proper noun of node category 379 beside a masculine node of
    // category 255 or trait 1081.
    const auto Nom379 = [&](uint16_t genre, uint16_t categorieArbre = 379) {
        // The node category can be overridden, so one row keeps the same feminine proper noun and
        // changes 379 to 407.
        return N({.categorie = 68, .debut = 1, .genre = genre, .categorieArbre = categorieArbre});
    };
    // Both genders must be unambiguous: mask 3 on either side is refused, although it contains the
    // gender wanted.
    const CasDeux cas379[] = {
        {"255, masculine", Nom379(2), N({.genre = 1, .categorieArbre = 255}), true},
        {"trait 1081, masculine", Nom379(2), N({.traits = {T(1081)}, .genre = 1}), true},
        {"255, both genders", Nom379(2), N({.genre = 3, .categorieArbre = 255}), false},
        {"the node of both genders", Nom379(3), N({.genre = 1, .categorieArbre = 255}), false},
        {"another node category", Nom379(2, 407), N({.genre = 1, .categorieArbre = 255}), false},
        {"a plain other node", Nom379(2), N({.genre = 1}), false},
    };
    for (const CasDeux& c : cas379)
        EXPECT_EQ(NomPropreArbre379FemininAvecMasculin(c.noeud, c.autre), c.attendu) << c.quoi;

    // A head word of 1703 with a left complement of 197, before an adjective
    // of 1001 or a masculine singular determiner with an epithet of 1001.
    const auto Nom1703 = [&](SArbre* epithete) {
        // The head word starts at 3, which leaves room on its left for the child of 197 and an
        // epithet on token 2.
        SArbre* n = N({.sens = {S(0, 1703)}, .debut = 3});
        if (epithete != nullptr) Avec(n, epithete, 138);
        return Avec(n, F(45, 1), 197);
    };
    SArbre* adjectif = N({.categorie = 51, .traits = {T(1001)}});
    // Masculine and singular with no trait. It needs an epithet of 1001 on the complement, and the
    // last determiner row shows that trait 1066 spoils it even then.
    SArbre* det = N({.categorie = 53, .genre = 1, .nombre = 1});
    // Trait 1001 may come from two places: from the adjective before the complement, in which case
    // no epithet is needed, or from the epithet of function 138 when a determiner comes before.
    const CasDeux cas1703[] = {
        {"an adjective of 1001", Nom1703(nullptr), adjectif, true},
        {"a plain adjective", Nom1703(nullptr), F(51, 0), false},
        {"a determiner, an epithet of 1001", Nom1703(N({.traits = {T(1001)}, .debut = 2})), det, true},
        {"a determiner, no epithet", Nom1703(nullptr), det, false},
        {"a determiner of 1066", Nom1703(N({.traits = {T(1001)}, .debut = 2})),
         N({.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1}), false},
        {"no complement of 197", N({.sens = {S(0, 1703)}, .debut = 3}), adjectif, false},
    };
    for (const CasDeux& c : cas1703)
        EXPECT_EQ(ComplementSemantique1703Ou1717AdmisDevant(c.noeud, c.autre), c.attendu) << c.quoi;

    // Trait 2553 with its complement of 85, else of 87, introduced by 642.
    const auto Introduit = [&](int lexie) { return Avec(N({.debut = 2}), N({.lexie = lexie, .debut = 1}), 223); };
    // Either child may be null, which leaves that function out. This gives the three situations
    // checked below: one child, both, or neither.
    const auto Avec2553 = [&](SArbre* c85, SArbre* c87) {
        SArbre* n = N({.traits = {T(2553)}, .debut = 0});
        if (c87 != nullptr) Avec(n, c87, 87, 2);
        if (c85 != nullptr) Avec(n, c85, 85, 2);
        return n;
    };
    EXPECT_TRUE(NoyauATrait2553AvecIntroducteurLexie642(Avec2553(Introduit(642), nullptr)));
    EXPECT_TRUE(NoyauATrait2553AvecIntroducteurLexie642(Avec2553(nullptr, Introduit(642))));
    // The child of 87 has the right introducer, 642, but the child of 85 is present with 641 and
    // is the one examined. The child of 87 counts only when there is none of 85.
    EXPECT_FALSE(NoyauATrait2553AvecIntroducteurLexie642(Avec2553(Introduit(641), Introduit(642))));
    EXPECT_FALSE(NoyauATrait2553AvecIntroducteurLexie642(Avec2553(nullptr, nullptr)));
}

// Owns an analyser but does not make it current. Each test does that with Analyseur::Courant, so
// the same fixture can also check the behaviour without one.
class RelationsDeuxNoeudsPonderees : public RelationsDeuxNoeuds {
protected:
    void SetUp() override
    {
        // The base is set up first, then the analyser, which must be initialised before a test
        // makes it current.
        RelationsDeuxNoeuds::SetUp();
        analyseur.Initialise();
    }
    Analyseur analyseur;
};

TEST_F(RelationsDeuxNoeudsPonderees, NamesAndTitlesWeighTheCandidate)
{
    // A head word of 1645 with a plural determiner of 1066 and no right
    // child: a cardinal (69) is accepted at 25 %, another word as it is.
    const auto Titre = [&](uint16_t categorie, uint16_t nombre, int lexie = 0, SArbre* c234 = nullptr) {
        SArbre* n = N({.categorie = categorie, .lexie = lexie, .sens = {S(0, 1645)}, .debut = 1});
        // Attached on the right here, whereas the group of trait 1114 above has its child of 234
        // on the left.
        if (c234 != nullptr) Avec(n, c234, 234, 2);
        return Avec(n, Det({T(1066)}, nombre, 0), 110);
    };
    SArbre* verbe = F(151, 3);
    // Without an analyser the tests hold without weighing.
    EXPECT_TRUE(NomOuTitreAdmisAupresDe(Titre(69, 2), verbe));
    {
        // The block bounds the life of this object, so the check before it runs with no current
        // analyser and the weighing is confined to the block.
        Analyseur::Courant courant(&analyseur);
        CandidatArbre* candidat = DonneCandidatCourant();
        // The pointer is used in each case below, so the test stops here if there is no candidate.
        ASSERT_NE(candidat, nullptr);
        struct Cas {
            const char* quoi;
            SArbre* n;
            SArbre* o;
            bool attendu;
            // The factor expected after the call, where 128 means unchanged. The 25 % of a plural
            // cardinal gives 128 x 25 / 100 = 32.
            uint8_t poids;
        };
        // For lexeme 844 in the singular, the child of 234 changes the weight and not the answer:
        // 108 without it, 128 with it. A refusal leaves the factor at 128, so a rejected pair
        // costs the candidate nothing.
        const Cas cas[] = {
            {"a plural cardinal", Titre(69, 2), verbe, true, 32},
            {"a plural noun", Titre(45, 2), verbe, true, 128},
            {"844, singular, without 234", Titre(45, 1, 844), verbe, true, 108},
            {"844, singular, with 234", Titre(45, 1, 844, F(45, 2)), verbe, true, 128},
            {"a singular noun beside an interjection", Titre(45, 1), F(1, 3), true, 128},
            {"a singular noun beside a verb", Titre(45, 1), verbe, false, 128},
            {"no node", nullptr, verbe, false, 128},
        };
        for (const Cas& c : cas) {
            // Brings the factor back to 128 before each case. Without it the 32 of the first row
            // would still be there when the second is compared with 128.
            candidat->Reinitialise();
            EXPECT_EQ(NomOuTitreAdmisAupresDe(c.n, c.o), c.attendu) << c.quoi;
            EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
        }
        // Through EstArbre512OuComplement138Ou515Admis, beside a verbal
        // node only.
        candidat->Reinitialise();
        EXPECT_TRUE(EstArbre512OuComplement138Ou515Admis(Titre(69, 2), verbe));
        // The same pair gives the same factor as in the table, so the outer member passes the
        // weighing through and does not apply it twice.
        EXPECT_EQ(candidat->facteurPoids, 32);
        EXPECT_FALSE(EstArbre512OuComplement138Ou515Admis(Titre(69, 2), F(45, 3)));
    }
}

TEST_F(RelationsDeuxNoeudsPonderees, ProperNamesBeforeLexeme693Or1117)
{
    // y at the sentence start (no boundary penalty), x a proper noun.
    const auto Y = [&](int lexie, uint8_t sorte) { return N({.lexie = lexie, .debut = 0, .sorte = sorte}); };
    // Starts at token 1, right after the node built by `Y`, which covers the start of the
    // sentence.
    SArbre* nomPropre = F(68, 1);
    // Current for the whole test, and declared before the candidate is asked for.
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* candidat = DonneCandidatCourant();
    ASSERT_NE(candidat, nullptr);
    struct Cas {
        const char* quoi;
        SArbre* x;
        SArbre* y;
        // Governs the weight alone. The first two rows have the same nodes and the same answer,
        // but the factor is 108 when weighing is allowed and 128 when it is not.
        bool peutPonderer;
        bool attendu;
        uint8_t poids;
    };
    // Only lexeme 693 of reading kind 1 is weighed down; kind 0 keeps 128 in the rows that use it.
    // Instead of a proper noun, `x` may also be a node of category 511 with a determiner of 1066.
    const Cas cas[] = {
        {"693 of reading kind 1, may weigh", nomPropre, Y(693, 1), true, true, 108},
        {"693 of reading kind 1, may not weigh", nomPropre, Y(693, 1), false, true, 128},
        {"1117 of another kind", nomPropre, Y(1117, 0), true, true, 128},
        {"another lexeme", nomPropre, Y(692, 1), true, false, 128},
        {"x a plain noun", F(45, 1), Y(693, 1), true, false, 128},
        {"x of node category 511 with a determiner of 1066",
         Avec(N({.debut = 2, .categorieArbre = 511}), Det({T(1066)}, 1, 1), 110), Y(693, 0), true, true, 128},
        {"no x", nullptr, Y(693, 1), true, false, 128},
    };
    for (const Cas& c : cas) {
        // The factor must start from 128 for each row, because the 108 of the first would
        // otherwise be carried into the second, which expects no change.
        candidat->Reinitialise();
        EXPECT_EQ(NoyauNomPropreAdmisAvecLexie693Ou1117(c.x, c.y, c.peutPonderer, false), c.attendu) << c.quoi;
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.quoi;
    }
    // A participle (208) without left children, strict: no penalty here.
    candidat->Reinitialise();
    EXPECT_TRUE(ParticipeSansFilsGaucheAdmisPar(N({.categorie = 208, .lexie = 693, .debut = 0}), nomPropre));
    // The same head word in category 45 is refused, so being lexeme 693 is not enough; the
    // category 208 is needed.
    EXPECT_FALSE(ParticipeSansFilsGaucheAdmisPar(N({.categorie = 45, .lexie = 693, .debut = 0}), nomPropre));
    // Read after both calls, so it covers the accepted and the refused case together: neither one
    // touches the factor.
    EXPECT_EQ(candidat->facteurPoids, 128);
}

}  // namespace
