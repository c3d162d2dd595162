// The weighted attachment conditions on nominal constructions and modifiers
// on fixture nodes: the accepted and refused shapes, and the weight they
// leave on the candidate of the current analyser.

#include "engine/predicates/ConditionsNominales.h"

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Shared setup for the tests below. They build small trees by hand, call one condition, then read
// both its answer and what it left on the candidate, so a condition is checked for its side
// effects as well as its result.
class ConditionsNominales : public TetesEssai {
protected:
    // The initialiser reads the current candidate, which is right only because candidat is
    // declared last: members are built in declaration order, so analyseur and courant already
    // exist when DonneCandidatCourant() runs.
    ConditionsNominales() : candidat(DonneCandidatCourant())
    {
        InstallePredicats();
        analyseur.Initialise();
        // The analyser receives the address of the fixture's settings, so a test can change a
        // setting later without installing it again. The genreJe test relies on this when it
        // rewrites the value for every row.
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(&reglages);
        candidat->Reinitialise();
    }
    ~ConditionsNominales() override
    {
        // Members die in reverse order of declaration, so reglages goes before analyseur. Taking
        // the pointer back here keeps the analyser from holding the address of settings that no
        // longer exist while it is being destroyed.
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
    }

    // The order of these four members matters: courant takes the address of analyseur, and
    // candidat is fetched once courant is in place. Moving candidat up would fetch it before this
    // analyser is the current one.
    Analyseur analyseur;
    _Reglages reglages;
    // Makes analyseur the current one for the life of the fixture. The last test in the file
    // asserts that no analyser is current, so it counts on this being undone when the fixture is
    // destroyed.
    Analyseur::Courant courant{&analyseur};
    // Borrowed, not owned: the fixture resets the candidate but does not delete it.
    CandidatArbre* candidat;
};

// ---------------------------------------------------------------------------
// A clause whose head is marked 0x10000

TEST_F(ConditionsNominales, AMarkedClauseHeadWeighsByItsDeterminantAndTheWeightIsKeptOnlyWhenAsked)
{
    // A clause of mood 1 with cooccurrence flag 1, its marked child starting
    // where it starts, the child's determiner of trait 1232.
    auto proposition = [&](uint64_t marques, uint16_t modes, bool coocs) {
        // The clause's own word is token 1, while its marked child and that child's determiner
        // both sit at token 0. The child therefore opens the clause although it is not the
        // clause's word.
        SArbre* n = N({.categorie = 151, .debut = 1, .modes = modes, .marques = marques});
        SArbre* c = N({.debut = 0, .marques = 0x10000});
        Avec(c, N({.categorie = 53, .traits = {T(1232)}, .debut = 0}), 110);
        Avec(n, c, 270);
        // The end of a span is exclusive: 0 to 2 covers tokens 0 and 1. Clause and child both
        // begin at 0, which is the shared start this condition looks for.
        n->MetsEtendue(0, 2);
        c->MetsEtendue(0, 1);
        if (coocs) {
            // Built with the placement form of new on tas, with no delete here. When coocs is
            // false no SCoocs is attached at all, so that row tests a clause without the object
            // rather than one whose flag is clear.
            auto* s = new (&tas) SCoocs(nullptr, &tas);
            s->RelationRemplie(1);
            n->MetsCoocs(s);
        }
        return n;
    };
    // 128 is the weight the candidate has after Reinitialise, and the second argument is a
    // percentage. Calling the same helper as the expectation avoids spelling out how 80 percent of
    // 128, which is 102.4, becomes a whole number.
    const uint8_t pondere80 = PoidsPondere(128, 80);
    // The trees are built while this table is initialised, one per row, so no row sees a child
    // attached for another. The first two rows have the same shape and differ only in pondere:
    // same answer, different weight.
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool pondere;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"weighed", proposition(0x10000, 1, true), true, true, pondere80},
        {"not weighed: the weight is put back", proposition(0x10000, 1, true), false, true, 128},
        {"no mark 0x10000", proposition(0, 1, true), true, false, 128},
        {"mark 0x800 too", proposition(0x10000 | 0x800, 1, true), true, false, 128},
        {"an infinitive clause", proposition(0x10000, 16, true), true, false, 128},
        {"without cooccurrence flag 1", proposition(0x10000, 1, false), true, false, 128},
        {"no node", nullptr, true, false, 128},
    };
    for (const Cas& c : cas) {
        // Adds the row's label to the report of a failure inside the loop, which otherwise would
        // not say which row failed.
        SCOPED_TRACE(c.quoi);
        // The weight stays on the candidate between calls. Without this reset the second row would
        // start from the weight lowered by the first and could not come back to 128.
        candidat->Reinitialise();
        EXPECT_EQ(PropositionAvecTeteMarquee10000SelonPoids(c.n, c.pondere), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // The weight found on entry is what comes back, not a fresh 128.
    candidat->Reinitialise();
    candidat->facteurPoids = 100;
    EXPECT_TRUE(PropositionAvecTeteMarquee10000SelonPoids(proposition(0x10000, 1, true), false));
    EXPECT_EQ(candidat->facteurPoids, 100);
}

TEST_F(ConditionsNominales, AMarkedChildOfTrait1232WeighsByLexemeOrOtherReading)
{
    // Same clause as in the test above, except that the mood is 2 and the marked child comes from
    // the row. No determiner is attached, so the weight can depend only on the child itself.
    auto proposition = [&](SArbre* c) {
        SArbre* n = N({.categorie = 151, .debut = 1, .modes = 2, .marques = 0x10000});
        Avec(n, c, 270);
        // The clause is made to begin at token 0. A child with debut 1 then starts after it, and
        // that is the row refused for not starting the clause.
        n->MetsEtendue(0, 2);
        auto* s = new (&tas) SCoocs(nullptr, &tas);
        s->RelationRemplie(1);
        n->MetsCoocs(s);
        return n;
    };
    // Rows hold the description of a child, and the loop turns it into a node. The first two rows
    // differ only by lexeme: 498 is accepted at 40 percent, 12 is accepted at the full 128.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete c;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"lexeme 498", {.lexie = 498, .traits = {T(1232)}, .marques = 0x10000}, true, PoidsPondere(128, 40)},
        {"another lexeme", {.lexie = 12, .traits = {T(1232)}, .marques = 0x10000}, true, 128},
        {"lexeme 301 refused", {.lexie = 301, .marques = 0x10000}, false, 128},
        {"a child that does not start the clause", {.debut = 1, .marques = 0x10000}, false, 128},
        {"no marked child", {.traits = {T(1232)}}, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(PropositionAvecTeteMarquee10000(proposition(N(c.c))), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

// ---------------------------------------------------------------------------
// Plural number words

TEST_F(ConditionsNominales, APluralNumberWordByItsDeterminantAndComplements)
{
    // The defaults give a plural determiner, the value 12 and no other child. A row names just the
    // fields it changes, so an empty {} stands for this default form, which the lenient condition
    // accepts and the strict one refuses.
    struct Forme {
        bool det = true;
        uint16_t nombreDet = 2;
        bool fils234 = false;
        bool fils289 = false;
        int64_t valeur = 12;
        bool droit74 = false;
    };
    // Returns a new tree at every call, so the strict and the lenient condition are tried on
    // separate nodes of the same form.
    auto cardinal = [&](const Forme& f) {
        SArbre* n = N({.categorie = 69, .debut = 2, .valeur = f.valeur});
        // F(45, 3) is a node of category 45 starting at token 3. In Avec the third argument is the
        // function of the child, and a final 2 puts it on the right; left children are attached
        // without it.
        if (f.droit74) Avec(n, F(45, 3), 74, 2);
        if (f.fils234) Avec(n, F(45, 1), 234);
        if (f.det) Avec(n, N({.categorie = 53, .traits = {T(1066)}, .nombre = f.nombreDet}), 110);
        if (f.fils289) Avec(n, F(45, 0), 289);
        return n;
    };
    // Expected only when the value exceeds 10 and the other tests pass: with a child 234, the
    // value 12 is weighed at 25 percent and the value 5 keeps 128. The value 1 is refused
    // outright, even with that child.
    const uint8_t pondere25 = PoidsPondere(128, 25);
    struct Cas {
        const char* quoi;
        Forme f;
        bool strict, attenduStrict, attenduLarge;
        uint8_t poids;
    } cas[] = {
        {"a determiner without a child 234", {}, true, false, true, 128},
        {"a determiner and a child 234, above 10", {.fils234 = true}, true, true, true, pondere25},
        {"a determiner and a child 234, at most 10", {.fils234 = true, .valeur = 5}, true, true, true, 128},
        {"a singular determiner", {.nombreDet = 1}, true, false, false, 128},
        {"no determiner, a child 289", {.det = false, .fils289 = true}, true, true, true, 128},
        {"no determiner, no child 289", {.det = false}, true, false, false, 128},
        {"the value one", {.fils234 = true, .valeur = 1}, true, false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // The strict and lenient answers part in the first row alone: a plural determiner without
        // a child 234 is enough for the lenient condition but not for the strict one.
        EXPECT_EQ(CardinalPlurielDetermineStrict(cardinal(c.f)), c.attenduStrict);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
        // A second reset, so that the lenient call does not begin with a weight the strict call
        // may have lowered. The weight column describes the strict call and is compared before
        // this point.
        candidat->Reinitialise();
        EXPECT_EQ(CardinalPlurielDetermine(cardinal(c.f), false, false), c.attenduLarge);
    }
    // A child of another function fails the shape test, unless skipped.
    SArbre* autre = cardinal({.fils234 = true, .valeur = 5, .droit74 = true});
    EXPECT_FALSE(CardinalPlurielDetermine(autre, false, false));
    // Same node as in the line before; only the last argument changes. It turns off the check on
    // the other children and leaves the tests on determiner and value in place.
    EXPECT_TRUE(CardinalPlurielDetermine(autre, false, true));
}

// ---------------------------------------------------------------------------
// A modifier on a node

TEST_F(ConditionsNominales, TheTrait374ByteWeighsAModifierOnlyWhenAllowed)
{
    // The second argument of T sets the weight byte of the trait. T(374, 2708) gives 96 and lowers
    // the candidate, while T(374) gives a full byte and leaves 128, exactly as if the trait were
    // absent.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        bool pondere;
        uint8_t poids;
    } cas[] = {
        // Cooccurrence weight class 4 gives the byte 96.
        {"a byte of 96", {T(374, 2708)}, true, 96},
        {"a byte of 96, no weighing", {T(374, 2708)}, false, 128},
        {"a full byte", {T(374)}, true, 128},
        {"no trait 374", {}, true, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // The node is at token 1 and the modifier at token 0, so the modifier stands directly
        // before it. The shape is the same in all rows, and only the trait and the permission to
        // weigh vary.
        SArbre* n = N({.debut = 1});
        SArbre* o = N({.categorie = 51, .traits = c.traits, .debut = 0});
        // Accepted in all four rows: here the trait acts on the weight and never on the answer.
        EXPECT_TRUE(NoyauAdmisSurNoyau(n, o, c.pondere));
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // Links the two ways a weight is written in these tables. The byte 96 becomes 96 * 100 / 128 =
    // 75 percent, and 75 percent of 128 is 96 again, so a row expecting PoidsPondere(128, 75)
    // expects 96.
    EXPECT_EQ(PoidsPondere(128, 96 * 100 / 128), 96);
}

TEST_F(ConditionsNominales, AModificationIsRefusedByTheShapeOfTheNode)
{
    // A node over the tokens of its children.
    auto etendu = [](SArbre* n, uint32_t debut, uint32_t fin) {
        // Widens the node to cover its child and returns it, so that the call can sit inside the
        // table. A head at 1 with a right child at 2 becomes the span 1 to 3, end excluded.
        n->MetsEtendue(debut, fin);
        return n;
    };
    // The two rows with trait 991 belong together: the modifier is refused when the node already
    // has a left dependant and accepted when the node is bare. The trait alone is therefore no
    // reason to refuse.
    struct Cas {
        const char* quoi;
        SArbre* n;
        SArbre* o;
        bool attendu;
    } cas[] = {
        {"a plain pair", N({.debut = 1}), F(51, 0), true},
        {"a node with a right dependant", etendu(Avec(N({.debut = 1}), F(45, 2), 74, 2), 1, 3), F(51, 0), false},
        {"a node of category 324", N({.debut = 1, .categorieArbre = 324}), F(51, 0), false},
        {"a modifier of marks 0x10000000", N({.debut = 1}), N({.categorie = 51, .marques = 0x10000000}), false},
        {"lexeme 441 right before 619", N({.lexie = 619, .debut = 1}), N({.categorie = 51, .lexie = 441}), false},
        {"a modifier of trait 991 on a node with a left dependant", etendu(Avec(N({.debut = 2}), F(53, 1), 110), 1, 3),
         N({.categorie = 51, .traits = {T(991)}, .debut = 0}), false},
        {"a modifier of trait 991 on a bare node", N({.debut = 1}), N({.categorie = 51, .traits = {T(991)}}), true},
        {"no node", nullptr, F(51, 0), false},
        {"no modifier", N({.debut = 1}), nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // Null on either side gives a refusal rather than a crash. Only the answer is compared
        // here; the weights of this condition are covered by the test above.
        EXPECT_EQ(NoyauAdmisSurNoyau(c.n, c.o, true), c.attendu);
    }
    // Lexeme 962 raises flag 0x20000 of the candidate.
    candidat->Reinitialise();
    EXPECT_TRUE(NoyauAdmisSurNoyau(N({.debut = 1}), N({.categorie = 51, .lexie = 962}), true));
    // The mask keeps just the bit under test, so other flags raised on the candidate do not
    // matter. The reset before the call makes sure that the bit does not come from an earlier row.
    EXPECT_EQ(candidat->drapeauxAnalyseur & 0x20000, 0x20000u);
}

// ---------------------------------------------------------------------------
// The agreement by the setting genreJe

TEST_F(ConditionsNominales, TheSettingGenreJeChoosesTheWeightsOfTheAgreement)
{
    // Genders are coded 1 for masculine and 2 for feminine. Lexemes 1064 and 1065 are accepted
    // under different settings: 0 takes a 1064 and 2 takes a masculine 1065, both at 75 percent,
    // while 1 and 3 refuse the 1065.
    struct Cas {
        const char* quoi;
        uint8_t genreJe;
        tetes_essai::Tete o;
        // Marks given to the first node, the one of category 151. They are 0 except in the row
        // with 0x100, where the agreement is refused.
        uint64_t marquesN;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"2 and a masculine 1065: accepted at 75",
         2,
         {.lexie = 1065, .debut = 1, .genre = 1},
         0,
         true,
         PoidsPondere(128, 75)},
        {"0 and a 1064: accepted at 75", 0, {.lexie = 1064, .debut = 1, .genre = 1}, 0, true, PoidsPondere(128, 75)},
        {"1 and a 1065: refused", 1, {.lexie = 1065, .debut = 1, .genre = 1}, 0, false, 128},
        {"2 and a feminine 1064: refused", 2, {.lexie = 1064, .debut = 1, .genre = 2}, 0, false, 128},
        {"3 and a masculine 1065: refused", 3, {.lexie = 1065, .debut = 1, .genre = 1}, 0, false, 128},
        {"1 and trait 372: 60", 1, {.traits = {T(372)}, .debut = 1, .genre = 1}, 0, true, PoidsPondere(128, 60)},
        {"1 and semantic 1645: 85", 1, {.sens = {S(0, 1645)}, .debut = 1}, 0, true, PoidsPondere(128, 85)},
        {"2 and a plain masculine noun", 2, {.debut = 1, .genre = 1}, 0, true, 128},
        {"a node of mark 0x100 and a 1065", 0, {.lexie = 1065, .debut = 1, .genre = 1}, 0x100, false, 128},
        {"lexeme 210", 0, {.lexie = 210, .debut = 1}, 0, false, 128},
        {"trait 1114", 0, {.traits = {T(1114)}, .debut = 1}, 0, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // Written straight into the fixture's settings. The analyser was given their address in
        // the constructor, so the next call already works with the new value.
        reglages.pronoms.genreJe = c.genreJe;
        SArbre* n = N({.categorie = 151, .marques = c.marquesN});
        EXPECT_EQ(AccordAdmisSelonGenreJe(n, N(c.o)), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

// ---------------------------------------------------------------------------
// Subjects, determiner phrases and plural others

TEST_F(ConditionsNominales, ASubjectBySemanticsIsWeighedWhenAllowed)
{
    // An acceptance can have three strengths. Semantic 1645 keeps the full weight even when
    // weighing is allowed, trait 1201 lowers it to 75 percent, and a node with neither passes only
    // in lenient mode, at 60 percent.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete x;
        bool strict, pondere, attendu;
        uint8_t poids;
    } cas[] = {
        {"semantic 1645", {.sens = {S(0, 1645)}}, true, true, true, 128},
        {"trait 1201", {.traits = {T(1201)}}, true, true, true, PoidsPondere(128, 75)},
        {"trait 1201, no weighing", {.traits = {T(1201)}}, true, false, true, 128},
        {"nothing, strict", {}, true, true, false, 128},
        {"nothing, lenient", {}, false, true, true, PoidsPondere(128, 60)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // With pondere false, trait 1201 is still accepted but the weight stays at 128: the last
        // argument governs the side effect and not the answer.
        EXPECT_EQ(SujetAdmisSelonSemantique(N(c.x), N({.categorie = 151}), c.strict, c.pondere), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(ConditionsNominales, ADeterminerPhraseByTheOthersTraits)
{
    // Trait 1067 is judged together with number, where 1 is singular and 2 plural: category 57
    // takes the plural and refuses the singular, 56 takes the singular, and 54 refuses the plural.
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        tetes_essai::Tete autre;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"54 before 1066", 54, {.traits = {T(1066)}}, true, 128},
        {"54 before 1072", 54, {.traits = {T(1072)}}, true, PoidsPondere(128, 75)},
        {"54 before a plural 1067", 54, {.traits = {T(1067)}, .nombre = 2}, false, 128},
        {"57 before a plural 1067", 57, {.traits = {T(1067)}, .nombre = 2}, true, 128},
        {"57 before a singular 1067", 57, {.traits = {T(1067)}, .nombre = 1}, false, 128},
        {"56 before a singular 1067", 56, {.traits = {T(1067)}, .nombre = 1}, true, 128},
        {"56 before no trait", 56, {}, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // The category of the row belongs to the first node, the determiner phrase; traits and
        // number belong to the second. Swapping the arguments would test something else.
        EXPECT_EQ(LocutionDeterminanteAdmetDeterminant(F(c.categorie), N(c.autre)), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(ConditionsNominales, TheTrait2532WeightAppliesWithoutABool)
{
    // This condition has no argument to turn weighing off, so the byte of trait 2532 acts whenever
    // the node is accepted. A byte of 96 brings 128 down to 96, and a full byte changes nothing.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t categorie;
        bool droit38;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"a byte of 96", {T(2532, 2708)}, 45, false, true, 96},
        {"a full byte", {T(2532)}, 45, false, true, 128},
        {"a right child 38", {T(2532)}, 45, true, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        SArbre* n = N({.categorie = c.categorie, .traits = c.traits});
        // The trait is present in this row too, so the refusal comes from the right child of
        // function 38, and the weight is left alone.
        if (c.droit38) Avec(n, F(45, 1), 38, 2);
        EXPECT_EQ(NoyauPondereSelonTrait2532EtComplements(n, F(45, 1)), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

// ---------------------------------------------------------------------------
// Modifiers, nouns of trait 974 and lexeme 1093

TEST_F(ConditionsNominales, AModifierIsInadmissibleByItsMarksTraitsAndRightChildren)
{
    // Read this table the other way round from its neighbours: attendu true means that the
    // modifier is refused. A null modifier gives false, which says only that nothing was found
    // against it.
    struct Cas {
        const char* quoi;
        SArbre* x;
        SArbre* y;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"a plain adjective", F(51, 0), F(45, 1), false, 128},
        {"marks 0x10000000", N({.categorie = 51, .marques = 0x10000000}), F(45, 1), true, 128},
        {"lexeme 206", N({.categorie = 51, .lexie = 206}), F(45, 1), true, 128},
        {"trait 1044", N({.categorie = 51, .traits = {T(1044)}}), F(45, 1), true, 128},
        {"a right child 91", Avec(F(51, 0), F(45, 1), 91, 2), F(45, 2), true, 128},
        {"trait 1022 and a left child 215", Avec(N({.categorie = 51, .traits = {T(1022)}, .debut = 1}), F(35, 0), 215),
         F(45, 2), true, 128},
        {"trait 374 right before an adjective", N({.categorie = 35, .traits = {T(374), T(1037)}}), F(51, 1), false,
         PoidsPondere(128, 75)},
        {"trait 374 away from the adjective", N({.categorie = 35, .traits = {T(374), T(1037)}}), F(51, 2), true, 128},
        {"trait 374 without 1037 before an adjective", N({.categorie = 35, .traits = {T(374)}}), F(51, 1), true, 128},
        {"no modifier", nullptr, F(45, 1), false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // Of the three rows with trait 374, only the one with 1037 and the adjective at the very
        // next token, 0 then 1, escapes refusal, and it pays with 75 percent. With the adjective
        // at 2, or without 1037, the modifier is inadmissible.
        EXPECT_EQ(ModifieurInadmissible(c.x, c.y), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // The first element of a node carries the modification.
    EXPECT_TRUE(NoyauAdmisSurPremierElement(N({.debut = 1}), F(51, 0), true));
    // Here true means accepted again, unlike the condition tested in the loop. A null node is
    // refused.
    EXPECT_FALSE(NoyauAdmisSurPremierElement(nullptr, F(51, 0), true));
}

TEST_F(ConditionsNominales, ANounOfTrait974WeighsWhenFeminineAndMarksAwayFromTheStart)
{
    // Trait 974 is required but not sufficient: 2481 beside category 469, or 2532 beside category
    // 424, still leads to a refusal. Among the accepted rows only the feminine one is lowered, to
    // 50 percent.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete n;
        uint16_t categorieAutre;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"feminine", {.traits = {T(974)}, .genre = 2}, 45, true, PoidsPondere(128, 50)},
        {"masculine", {.traits = {T(974)}, .genre = 1}, 45, true, 128},
        {"trait 2481 beside 469", {.traits = {T(974), T(2481)}}, 469, false, 128},
        {"trait 2532 beside 424", {.traits = {T(974), T(2532)}}, 424, false, 128},
        {"no trait 974", {}, 45, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // The category compared is that of the tree, categorieArbre, and not the word category
        // that most other nodes here receive through categorie.
        EXPECT_EQ(NoyauATrait974PondereAuFeminin(N(c.n), N({.debut = 1, .categorieArbre = c.categorieAutre})),
                  c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
    // The other ends the sentence of three tokens.
    candidat->Reinitialise();
    // Set after the reset, so the reset cannot touch it. The other node starts at token 2 and ends
    // at 3, which equals this count, and so it closes the sentence.
    candidat->nbJetons = 3;
    SArbre* fin = F(45, 2);
    EXPECT_TRUE(NoyauATrait974EnFinOuMarque512(N({.traits = {T(974)}, .debut = 0}), fin, false));
    EXPECT_EQ(candidat->marquesEtatAAjouter, 0u);
    // No reset since the call above, whose 0 was checked first, so the 512 can come only from this
    // call. The noun now starts at token 1 instead of 0, and that alone adds the mark.
    EXPECT_TRUE(NoyauATrait974EnFinOuMarque512(N({.traits = {T(974)}, .debut = 1}), fin, false));
    EXPECT_EQ(candidat->marquesEtatAAjouter, 512u);
    // The other node now ends at 2 while the sentence has three tokens, so it no longer closes the
    // sentence and the condition fails.
    EXPECT_FALSE(NoyauATrait974EnFinOuMarque512(N({.traits = {T(974)}, .debut = 0}), F(45, 1), false));
}

TEST_F(ConditionsNominales, Lexeme1093ByItsDirectComplementLowersTheLastLinkedNode)
{
    // A null complement means that no child is attached. Otherwise the complement goes to the
    // right of the verb with function 74.
    auto verbe = [&](SArbre* complement) {
        SArbre* n = N({.categorie = 151, .lexie = 1093, .nombre = 1, .personnes = 1, .modes = 1, .temps = 1});
        if (complement != nullptr) Avec(n, complement, 74, 2);
        return n;
    };
    struct Cas {
        const char* quoi;
        SArbre* complement;
        bool s;
        bool attendu;
        uint8_t poidsRacine;
    } cas[] = {
        {"no complement, s", nullptr, true, true, 128},
        {"no complement, without s", nullptr, false, false, PoidsPondere(128, 50)},
        {"lexeme 170, s", N({.lexie = 170, .debut = 1}), true, false, 128},
        {"lexeme 170 of trait 372, s", N({.lexie = 170, .traits = {T(372)}, .debut = 1}), true, true, 128},
        {"another complement, without s", F(45, 1), false, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* racine = F(151, 0);
        // The weight watched in this test is that of the node racine, not of the candidate. It is
        // set to 128 by hand on a fresh node for each row, which is why the candidate is not
        // reset.
        racine->MetsPoids(128);
        // A frame on the stack holding racine as its linked node. The condition receives its
        // address, so the frame has to live until the call returns.
        const typCadreNoeud liens{nullptr, racine, 0, 0};
        EXPECT_EQ(EstLexie1093AvecComplementDirect170(verbe(c.complement), c.s, &liens), c.attendu);
        // One row alone lowers racine, to 50 percent, and that row is also a refusal. The weight
        // must therefore be checked whatever the answer is.
        EXPECT_EQ(racine->DonnePoids(), c.poidsRacine);
    }
    // Without links nothing is lowered; another verb is refused.
    EXPECT_FALSE(EstLexie1093AvecComplementDirect170(verbe(nullptr), false, nullptr));
    EXPECT_FALSE(EstLexie1093AvecComplementDirect170(F(151, 0), true, nullptr));
}

// ---------------------------------------------------------------------------
// Lexemes 447 and 695, plural others, names and titles

TEST_F(ConditionsNominales, Lexeme447WantsAMasculineSingularDeterminant)
{
    // Builds lexeme 447 at token 1 with its determiner, and on request a right child at token 2
    // that the condition should refuse.
    auto groupe = [&](const tetes_essai::Tete& det, bool autreFils) {
        SArbre* n = N({.lexie = 447, .debut = 1});
        if (autreFils) Avec(n, F(45, 2), 74, 2);
        Avec(n, N(det), 110);
        // The end of the span follows the last word: 2 when the group stops at the head, 3 when
        // the child at token 2 is added.
        n->MetsEtendue(0, autreFils ? 3 : 2);
        return n;
    };
    // Gender 3 is 1 | 2, both genders at once, and it passes because masculine is among them.
    // Gender 2 alone and number 2 are each refused.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete det;
        bool autreFils;
        bool attendu;
    } cas[] = {
        {"a masculine singular of trait 1064",
         {.categorie = 53, .traits = {T(1064)}, .genre = 1, .nombre = 1},
         false,
         true},
        {"of both genders", {.categorie = 53, .traits = {T(1064)}, .genre = 3, .nombre = 1}, false, true},
        {"feminine", {.categorie = 53, .traits = {T(1064)}, .genre = 2, .nombre = 1}, false, false},
        {"plural", {.categorie = 53, .traits = {T(1064)}, .genre = 1, .nombre = 2}, false, false},
        {"without trait 1064 nor mark 2", {.categorie = 53, .genre = 1, .nombre = 1}, false, false},
        {"with a child 74", {.categorie = 53, .traits = {T(1064)}, .genre = 1, .nombre = 1}, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        candidat->nbJetons = 2;
        EXPECT_EQ(NoyauEstLexie447AvecDeterminantSingulierMasculin(groupe(c.det, c.autreFils), true), c.attendu);
        // Checked in every row, refused ones included: none of these groups changes the weight.
        EXPECT_EQ(candidat->facteurPoids, 128);
    }
}

TEST_F(ConditionsNominales, Lexeme695ByItsComplement)
{
    // A refusal can still lower the weight. With category 55 and trait 1081 the answer is false in
    // both numbers, yet the candidate drops to 50 percent for the plural and to 75 for the
    // singular.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete a, b;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"b is 695, a of trait 1419", {.traits = {T(1419)}}, {.lexie = 695, .debut = 1}, true, 128},
        {"b is 695, a plain", {}, {.lexie = 695, .debut = 1}, false, 128},
        {"an adjective before, of semantic 10057",
         {.lexie = 695, .debut = 1},
         {.categorie = 51, .sens = {S(581, 1511)}, .debut = 0},
         true,
         128},
        {"an adjective before, plain", {.lexie = 695, .debut = 1}, {.categorie = 51, .debut = 0}, false, 128},
        {"55 of trait 1075", {.lexie = 695}, {.categorie = 55, .traits = {T(1075)}, .debut = 1}, true, 128},
        {"55 of trait 1081, plural",
         {.lexie = 695},
         {.categorie = 55, .traits = {T(1081)}, .debut = 1, .nombre = 2},
         false,
         PoidsPondere(128, 50)},
        {"55 of trait 1081, singular",
         {.lexie = 695},
         {.categorie = 55, .traits = {T(1081)}, .debut = 1, .nombre = 1},
         false,
         PoidsPondere(128, 75)},
        {"an indefinite adjective", {.lexie = 695}, {.categorie = 63, .debut = 1}, true, 128},
        {"53 of trait 1080", {.lexie = 695}, {.categorie = 53, .traits = {T(1080)}, .debut = 1}, true, 128},
        {"53 plain", {.lexie = 695}, {.categorie = 53, .debut = 1}, false, 128},
        {"a noun", {.lexie = 695}, {.debut = 1}, false, 128},
        {"a is not 695", {}, {.categorie = 63, .debut = 1}, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // Lexeme 695 may be on either side: the first two rows put it in the second argument, and
        // most later ones in the first. The last row has it in neither and is refused.
        EXPECT_EQ(NoyauEstLexie695AvecComplement(N(c.a), N(c.b)), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(ConditionsNominales, APluralOtherAtTheStartOrElseWeighed)
{
    // A singular is normally accepted at the price of 35 percent. Lexeme 110 is the exception: its
    // singular is refused with the weight untouched, and only its plural passes.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete autre;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"trait 2670", {.traits = {T(2670)}, .debut = 1}, true, 128},
        {"plural", {.debut = 1, .nombre = 2}, true, 128},
        {"singular", {.debut = 1, .nombre = 1}, true, PoidsPondere(128, 35)},
        {"lexeme 110, singular", {.lexie = 110, .debut = 1, .nombre = 1}, false, 128},
        {"lexeme 110, plural", {.lexie = 110, .debut = 1, .nombre = 2}, true, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(PlurielPondereHorsDebut(F(45, 0), N(c.autre)), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(ConditionsNominales, ANameOrTitleNeedsSemanticsAndADeterminer)
{
    // Token order is determiner at 0, name at 1, then the first argument of the condition, F(45,
    // 2), right after the name.
    auto autre = [&](const tetes_essai::Tete& t, bool det) {
        SArbre* o = N(t);
        if (det) Avec(o, N({.categorie = 53, .traits = {T(1066)}, .debut = 0}), 110);
        return o;
    };
    // The accepting rows need one of the semantics 1645 or 1466 as well as the determiner.
    // Semantic 1862 cancels the effect of 1645, and word category 76 is refused even with both
    // requirements met.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete t;
        bool det, pondere, attendu;
        uint8_t poids;
    } cas[] = {
        {"semantic 1645 and a determiner", {.sens = {S(0, 1645)}, .debut = 1}, true, true, true, PoidsPondere(128, 25)},
        {"semantic 1466, no weighing", {.sens = {S(0, 1466)}, .debut = 1}, true, false, true, 128},
        {"semantic 1645 and 1862", {.sens = {S(0, 1645), S(0, 1862)}, .debut = 1}, true, true, false, 128},
        {"a noun of category 76", {.categorie = 76, .sens = {S(0, 1645)}, .debut = 1}, true, true, false, 128},
        {"no determiner", {.sens = {S(0, 1645)}, .debut = 1}, false, true, false, 128},
        {"no semantics", {.debut = 1}, true, true, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        EXPECT_EQ(NomOuTitreAdmisOuPondere25(F(45, 2), autre(c.t, c.det), c.pondere), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

TEST_F(ConditionsNominales, TheSemanticsTraitsAndCapitalsOfASubject)
{
    // No weight column and no reset, since only the answer is compared. Semantic 1466 is not
    // enough here, although the name or title condition above accepts it.
    const struct {
        const char* quoi;
        tetes_essai::Tete t;
        bool attendu;
    } cas[] = {
        {"semantic 1645", {.sens = {S(0, 1645)}}, true},
        {"trait 1187", {.traits = {T(1187)}}, true},
        {"trait 1279", {.traits = {T(1279)}}, true},
        {"semantic 1466 alone", {.sens = {S(0, 1466)}}, false},
        {"a plain noun", {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(N(c.t)), c.attendu);
    }
    EXPECT_FALSE(NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(nullptr));
}

TEST_F(ConditionsNominales, Lexeme138WantsItsMarkedDeterminantAndLexeme446)
{
    // The defaults form the one accepted group, and the other rows each change a single field, so
    // a refusal points to that field. The value 4 is 1 << 2, which is how mark 2 is stored; 0
    // leaves the mark out.
    struct Forme {
        bool det = true;
        uint8_t marquesDet = 4;
        int lexie138 = 446;
        bool droit74 = false;
    };
    auto groupe = [&](const Forme& f) {
        SArbre* n = N({.lexie = 138, .debut = 2});
        if (f.droit74) Avec(n, F(45, 3), 74, 2);
        // 138 appears in two roles: it is the lexeme of the head and also the function under which
        // this child is attached. The child's own lexeme has to be 446.
        Avec(n, N({.lexie = f.lexie138, .debut = 1}), 138);
        if (f.det) Avec(n, N({.categorie = 53, .traits = {T(1066)}, .debut = 0, .marquesMot = f.marquesDet}), 110);
        // Head at 2, child 138 at 1 and determiner at 0 give the span 0 to 3. With nbJetons set to
        // 3 in the loop, the accepted group fills the whole sentence; a child at token 3 pushes
        // the end to 4.
        n->MetsEtendue(0, f.droit74 ? 4 : 3);
        return n;
    };
    struct Cas {
        const char* quoi;
        Forme f;
        bool attendu;
    } cas[] = {
        {"the whole group", {}, true},
        {"a determiner without mark 2", {.marquesDet = 0}, false},
        {"no determiner", {.det = false}, false},
        {"a child 138 of another lexeme", {.lexie138 = 12}, false},
        {"a child 74 too", {.droit74 = true}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        candidat->nbJetons = 3;
        EXPECT_EQ(NoyauEstLexie138AvecDeterminantMarque2(groupe(c.f), true), c.attendu);
        // Between the sentence's edges: no weight.
        EXPECT_EQ(candidat->facteurPoids, 128);
    }
}

TEST_F(ConditionsNominales, Trait2532DecidesUnlessTheOtherIsMarked)
{
    // Rows two and three share the trait and the marked other. Tree category 511 on the first node
    // turns the refusal into an acceptance, with the trait's byte of 96 applied as in the first
    // row.
    struct Cas {
        const char* quoi;
        tetes_essai::Tete n;
        uint64_t marquesAutre;
        bool attendu;
        uint8_t poids;
    } cas[] = {
        {"trait 2532 of byte 96", {.traits = {T(2532, 2708)}}, 0, true, 96},
        {"an other of mark 0x10000000", {.traits = {T(2532, 2708)}}, 0x10000000, false, 128},
        {"the same under node category 511", {.traits = {T(2532, 2708)}, .categorieArbre = 511}, 0x10000000, true, 96},
        {"lexeme 617 without its determiner 305", {.lexie = 617, .traits = {T(2532, 2708)}}, 0, false, 128},
        {"no trait 2532", {}, 0, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        candidat->Reinitialise();
        // Refused rows keep 128 although some of them carry the trait with byte 96, so the byte is
        // applied only once the node is accepted.
        EXPECT_EQ(NoyauATrait2532OuAutreCondition(N(c.n), N({.debut = 1, .marques = c.marquesAutre})), c.attendu);
        EXPECT_EQ(candidat->facteurPoids, c.poids);
    }
}

// Without a current analyser nothing is weighed, and the members still
// answer.
TEST(ConditionsNominalesSansAnalyseur, NothingIsWeighed)
{
    // A plain TEST, so no fixture installs an analyser. ASSERT stops the test here if one is still
    // current, because the checks below would then say nothing about the case without an analyser.
    ASSERT_EQ(DonneAnalyseurCourant(), nullptr);
    // The candidate is available even without an analyser. It has to be reset by hand, since no
    // fixture constructor does it here.
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    EXPECT_FALSE(PropositionAvecTeteMarquee10000SelonPoids(nullptr, false));
    EXPECT_FALSE(NoyauAdmisSurNoyau(nullptr, nullptr, true));
    EXPECT_FALSE(AccordAdmisSelonGenreJe(nullptr, nullptr));
    // Still the weight set by the reset: refusing null nodes leaves the candidate as it was.
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
