// The tests on the shape of a noun-like node, on fixture nodes: the bare
// proper and capitalised nouns with the weight they leave on the candidate
// of the current analyser, the bare pronouns and nouns, the quantity nouns
// with their complements, the words of traits 1204, 1367 and 372.

#include "engine/rules/predicates/FormesGroupeNominal.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

// Checks predicates on noun-like nodes, both for the answer they return and, where weighting
// matters, for what they do to the shared candidate's weight. The fixture makes its own analyser
// the current one and keeps a pointer to that analyser's candidate, which the predicates change as
// a side effect. PoidsApres resets the candidate, runs one predicate and reads the weight back, so
// a case never inherits the factor of the one before. Nodes are assembled by hand: token positions
// leave room for children on the left or right, and a refused case usually differs from an
// accepted one in a single detail.
class FormesGroupeNominal : public TetesEssai {
protected:
    FormesGroupeNominal() : candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    // The weight the candidate holds after `test`, started from 128.
    template <class Test>
    uint8_t PoidsApres(Test test)
    {
        // The reset comes before the call because the weight is cumulative state on a shared
        // candidate. Without it a second weighing would start from an already reduced value, for
        // example 96 instead of 128, and the expected numbers would depend on the order of the
        // cases.
        candidat->Reinitialise();
        test();
        return candidat->facteurPoids;
    }

    // A proper noun with the senses given.
    SArbre* NomPropre(std::vector<SememeLexie> sens)
    {
        return N({.categorie = 68, .sens = std::move(sens), .forme = "Gaspard"});
    }

    // The order of these three members matters. Members are built top down, so courant is
    // constructed on analyseur before the initialiser of candidat calls DonneCandidatCourant().
    // Moving candidat above them would ask for the current candidate before this analyser is
    // installed. Destruction runs the other way, so courant goes before the analyser it points to.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat;
};

TEST_F(FormesGroupeNominal, AProperNounOfAnInhabitantSenseNeedsTheWeightingFlag)
{
    // 90 % of 128 is 115.2, kept as 115 in a uint8_t. The assertion pins the rounding and stops
    // the test if the helper gives another number, since the table below reuses p90 as an expected
    // weight.
    const uint8_t p90 = PoidsPondere(128, 90);
    ASSERT_EQ(p90, 115);
    struct Cas {
        const char* quoi;
        std::vector<SememeLexie> sens;
        bool pondere, attendu;
        uint8_t poids;
    };
    // Result and weight are separate expectations, because a node can be accepted without being
    // weighed. With 1524 and 1645 the flag decides both: set, the answer is true at 115; clear, it
    // is false at 128. Adding 1532, or dropping 1645, gives true at 128, so those routes leave the
    // candidate alone.
    const Cas cas[] = {
        {"1524 with a sense 1645, weighed", {S(0, 1524), S(0, 1645)}, true, true, p90},
        {"1524 with a sense 1645, no flag: the noun's test, which a proper noun fails",
         {S(0, 1524), S(0, 1645)},
         false,
         false,
         128},
        {"1532 as well: straight to the children", {S(0, 1524), S(0, 1645), S(0, 1532)}, false, true, 128},
        {"1524 without the sense", {S(0, 1524)}, true, true, 128},
        {"without 1524: the noun's test", {S(0, 1645)}, true, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = NomPropre(c.sens);
        bool resultat = false;
        // The predicate runs once, inside PoidsApres, and hands its answer out through the
        // captured resultat. This line therefore has to come before the check of resultat.
        EXPECT_EQ(PoidsApres([&] { resultat = EstNomPropreOuNomSansDeterminant(n, c.pondere); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
    }
    // A left child of function 293 skips the semantic tests.
    SArbre* n = Avec(NomPropre({S(0, 1645)}), F(45, 0), 293);
    // The same single sense 1645 is refused in the table even with the flag set. Here the flag is
    // clear and the node passes, so the acceptance comes from the child 293 alone.
    EXPECT_TRUE(EstNomPropreOuNomSansDeterminant(n, false));
}

TEST_F(FormesGroupeNominal, ACapitalisedCommonNounPassesWithoutItsExcludingTraits)
{
    // 75 % of 128 is exactly 96. It differs from the 115 of the proper noun, so the weight also
    // tells which of the two routes accepted a node.
    const uint8_t p75 = PoidsPondere(128, 75);
    ASSERT_EQ(p75, 96);
    struct Cas {
        const char* quoi;
        Tete t;
        bool attendu;
    };
    // All but the lower-case and the adjective rows keep the form «Maison» and category, so each
    // trait or sense is shown to refuse by itself. The excluding marks are of two kinds: 996, 1183
    // and 1184 are traits of the word, 1664 and 1711 semantic traits of a sense.
    const Cas cas[] = {
        {"capitalised", {.forme = "Maison"}, true},
        {"trait 996", {.traits = {T(996)}, .forme = "Maison"}, false},
        {"semantic trait 1664", {.sens = {S(0, 1664)}, .forme = "Maison"}, false},
        {"semantic trait 1711", {.sens = {S(0, 1711)}, .forme = "Maison"}, false},
        {"lower case", {.forme = "maison"}, false},
        {"an adjective", {.categorie = 51, .forme = "Grand"}, false},
        {"trait 1183", {.traits = {T(1183)}, .forme = "Maison"}, false},
        {"trait 1184", {.traits = {T(1184)}, .forme = "Maison"}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = N(c.t);
        bool resultat = false;
        // A refused noun has to leave the weight at 128 even with the flag set: the factor may
        // only be applied once the noun is accepted, or a failed attempt would still lower the
        // candidate.
        EXPECT_EQ(PoidsApres([&] { resultat = EstNomPropreOuNomSansDeterminant(n, true); }), c.attendu ? p75 : 128);
        EXPECT_EQ(resultat, c.attendu);
        // The second pass clears the flag on the same node. Unlike the proper noun of senses 1524
        // and 1645, a capitalised common noun gets the same answer either way; the flag only
        // decides whether 128 becomes 96.
        EXPECT_EQ(PoidsApres([&] { resultat = EstNomPropreOuNomSansDeterminant(n, false); }), 128);
        EXPECT_EQ(resultat, c.attendu);
    }
    EXPECT_FALSE(EstNomPropreOuNomSansDeterminant(nullptr, true));
}

TEST_F(FormesGroupeNominal, TheBareNounKeepsOnlyItsAdmittedChildren)
{
    // The head stands at token 1, which leaves token 0 for a left child and token 2 for a right
    // one.
    auto nom = [&] { return N({.debut = 1, .forme = "Maison"}); };
    struct Cas {
        uint16_t fonction;
        uint8_t sorte;
        bool attendu;
    };
    // Sorte 1 is a left child and 2 a right one, and each function is tried on one side only. A
    // noun with a determiner 110 or an epithet 138 on its left is no longer bare, whereas 224, 240
    // and 293 on the left do not count against it.
    const Cas cas[] = {
        {193, 2, true},  {194, 2, true},  {42, 2, true},   {294, 2, true},  // a comma pause is passed over
        {137, 2, false}, {51, 2, false},  {224, 1, true},  {240, 1, true},
        {293, 1, true},  {110, 1, false}, {138, 1, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = Avec(nom(), F(45, c.sorte == 1 ? 0 : 2), c.fonction, c.sorte);
        EXPECT_EQ(EstNomPropreOuNomSansDeterminant(n, false), c.attendu) << c.fonction;
    }
}

TEST_F(FormesGroupeNominal, TheFollowingWordOfTrait1415OrLexeme1011)
{
    SArbre* a = N({.forme = "Maison"});
    // Forces the second node to token 1 whatever the caller gives, so the cases differ only in
    // word and children. The parameter is a copy, so changing it does not touch the caller's
    // value.
    auto b = [&](Tete t) {
        t.debut = 1;
        return N(t);
    };
    EXPECT_TRUE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, b({.categorie = 4, .traits = {T(1415)}}), false));
    EXPECT_TRUE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, b({.categorie = 4, .lexie = 1011}), false));
    // With the flag, lexeme 1011 needs its associated word's traits, which
    // the fixture word does not have.
    EXPECT_FALSE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, b({.categorie = 4, .lexie = 1011}), true));
    // Same category 4 as the accepted words, but with neither the trait nor the lexeme: the
    // category alone is not enough.
    EXPECT_FALSE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, b({.categorie = 4}), false));
    // b's children: 202 passes, 137 does not, a right 51 refuses.
    SArbre* avec202 = Avec(b({.categorie = 4, .traits = {T(1415)}}), F(45, 2), 202, 2);
    EXPECT_TRUE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, avec202, false));
    SArbre* avec137 = Avec(b({.categorie = 4, .traits = {T(1415)}}), F(51, 2), 137, 2);
    EXPECT_FALSE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, avec137, false));
    // a must be a bare noun.
    EXPECT_FALSE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(N({.forme = "maison"}),
                                                                  b({.categorie = 4, .traits = {T(1415)}}), false));
    EXPECT_FALSE(EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(a, nullptr, false));
}

TEST_F(FormesGroupeNominal, Lexeme1158AfterABareNounWeighsEvenWithItsFlagClear)
{
    auto de = [&](const char* forme) { return N({.categorie = 4, .lexie = 1158, .debut = 1, .forme = forme}); };
    SArbre* nom = N({.forme = "Maison"});
    // Both values of the flag must give 96. For the same «Maison»,
    // EstNomPropreOuNomSansDeterminant leaves 128 when its own flag is clear, so here the noun is
    // weighed whatever the caller passes.
    for (bool pondere : {false, true}) {
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = EstLexie1158SansFilsApresNomSansDeterminant(nom, de("De"), pondere); }),
                  PoidsPondere(128, 75))
            << pondere;
        EXPECT_TRUE(resultat);
    }
    // The proper noun's 90 % applies as well.
    SArbre* propre = NomPropre({S(0, 1524), S(0, 1645)});
    // With a clear flag the noun's own predicate refuses this proper noun, yet here the pair is
    // accepted at 115. The noun is thus examined with weighting on. A single factor applies: 90 %
    // and then 75 % would have given about 86.
    EXPECT_EQ(PoidsApres([&] { EXPECT_TRUE(EstLexie1158SansFilsApresNomSansDeterminant(propre, de("De"), false)); }),
              PoidsPondere(128, 90));
    // Lower case, another lexeme or a child entry: false.
    EXPECT_FALSE(EstLexie1158SansFilsApresNomSansDeterminant(nom, de("de"), true));
    EXPECT_FALSE(EstLexie1158SansFilsApresNomSansDeterminant(nom, N({.categorie = 4, .forme = "De"}), true));
    EXPECT_FALSE(EstLexie1158SansFilsApresNomSansDeterminant(nom, Avec(de("De"), F(45, 2), 193, 2), true));
    EXPECT_FALSE(EstLexie1158SansFilsApresNomSansDeterminant(N({.forme = "maison"}), de("De"), true));
}

TEST_F(FormesGroupeNominal, BarePronounsAndNouns)
{
    // Half of 128 is 64. In the table below only the personal pronoun and the verb leave this
    // weight; the other accepted nodes pass at 128.
    const uint8_t p50 = PoidsPondere(128, 50);
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool attendu;
        uint8_t poids;
    };
    // Category 69 at token 1 with a determiner 110 at token 0. It is the counterpart of the bare
    // F(69) in the table, which is refused: for this category the determiner is what makes the
    // node acceptable, the opposite of the rule for capitalised nouns above.
    SArbre* determine = Reel(N({.categorie = 69, .debut = 1}), F(53, 0), 110);
    const Cas cas[] = {
        {"a personal pronoun", F(110), true, p50},
        {"a verb", F(151), true, p50},
        {"an indefinite pronoun of lexeme 765", N({.categorie = 129, .lexie = 765}), true, 128},
        {"another indefinite pronoun", N({.categorie = 129}), false, 128},
        {"lexeme 765 with a child", Reel(N({.categorie = 129, .lexie = 765}), F(45, 1), 85), false, 128},
        {"lexeme 122 not set apart", N({.categorie = 129, .lexie = 122}), false, 128},
        {"secondary category 69 not determined", F(69), false, 128},
        {"secondary category 69 determined", determine, true, 128},
        {"a plain noun", F(45), true, 128},
        {"a noun with mark 0x800", N({.marques = 0x800}), false, 128},
        {"node category 303 without a child 138", N({.categorieArbre = 303}), false, 128},
        {"node category 303 with a child 138 of trait 2023",
         Avec(N({.debut = 1, .categorieArbre = 303}), N({.categorie = 51, .traits = {T(2023)}}), 138), true, 128},
        {"no node", nullptr, false, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        bool resultat = false;
        EXPECT_EQ(PoidsApres([&] { resultat = EstPronom129OuNomSansDeterminant(c.n, nullptr); }), c.poids);
        EXPECT_EQ(resultat, c.attendu);
    }
}

TEST_F(FormesGroupeNominal, IntroducedByCategory301OrBareWithoutTrait1218)
{
    // Right children all of function 193, the first of category 301.
    SArbre* introduit = Reel(F(45, 0), N({.debut = 1, .categorieArbre = 301}), 193);
    // The flag is set and no introducer 227 is present, yet the node passes. When the right
    // children are all of function 193, the category of the first one decides, and 302 in place of
    // 301 refuses even with the flag clear.
    EXPECT_TRUE(EstIntroduitParCategorie301OuSans1218(introduit, true));
    EXPECT_FALSE(
        EstIntroduitParCategorie301OuSans1218(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 302}), 193), false));
    // Otherwise the node ends at its head, semantic trait 1726 admits it
    // without the flag; with the flag it needs an introducer 227 right
    // before it.
    SArbre* nom1726 = N({.sens = {S(0, 1726)}, .debut = 1});
    EXPECT_TRUE(EstIntroduitParCategorie301OuSans1218(nom1726, false));
    EXPECT_FALSE(EstIntroduitParCategorie301OuSans1218(nom1726, true));
    // The introducer is at token 0 and the head at token 1, so the one ends exactly where the
    // other begins. That adjacency is what the set flag asks for.
    SArbre* apresIntroducteur = Reel(N({.sens = {S(0, 1726)}, .debut = 1}), F(4, 0), 227);
    EXPECT_TRUE(EstIntroduitParCategorie301OuSans1218(apresIntroducteur, true));
    EXPECT_FALSE(EstIntroduitParCategorie301OuSans1218(F(45, 1), false));
    // A proper noun of trait 1218, or a right complement, refuses.
    EXPECT_FALSE(
        EstIntroduitParCategorie301OuSans1218(N({.categorie = 68, .traits = {T(1218)}, .sens = {S(0, 1726)}}), false));
    // The head would pass on its semantic trait 1726 if it stood alone. The complement 137 at
    // token 1 makes the node run past its head, which is enough to refuse it.
    EXPECT_FALSE(EstIntroduitParCategorie301OuSans1218(Reel(N({.sens = {S(0, 1726)}}), F(51, 1), 137), false));
    EXPECT_FALSE(EstIntroduitParCategorie301OuSans1218(nullptr, false));
}

TEST_F(FormesGroupeNominal, QuantityNounsWithTheComplementsTheyAdmit)
{
    // Without children: false whatever the word.
    for (Tete t : {Tete{.traits = {T(1185)}}, Tete{.lexie = 1086}, Tete{.lexie = 1087}, Tete{.categorie = 193}})
        EXPECT_FALSE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(N(t)));
    EXPECT_FALSE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(F(45, 0), F(45, 1), 85)));  // no trait
    // Lexemes 1086 and 1087: a complement 36 that is capitalised.
    SArbre* capital = N({.categorie = 68, .debut = 1, .forme = "Paris"});
    // The complement's capital is what counts: «Paris» as a 36 is accepted for 1086, while the
    // uncapitalised F(45, 1) in the same function is refused for 1087 on the next line.
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.lexie = 1086}), capital, 36)));
    EXPECT_FALSE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.lexie = 1087}), F(45, 1), 36)));
    // ... or only complements 193 (the last test).
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.lexie = 1087}), F(45, 1), 193)));
    // Trait 1125: complements 41 or 36, a 41 admits.
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185), T(1125)}}), F(45, 1), 41)));
    // A 36 is tolerated beside trait 1125 but does not admit the node by itself; at least one 41
    // is needed. An 85 is refused for another reason, being outside the two functions allowed.
    EXPECT_FALSE(
        EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185), T(1125)}}), F(45, 1), 36)));
    EXPECT_FALSE(
        EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185), T(1125)}}), F(45, 1), 85)));
    // Trait 1186: complements 41.
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185), T(1186)}}), F(45, 1), 41)));
    EXPECT_FALSE(
        EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185), T(1186)}}), F(45, 1), 36)));
    // Trait 1185 alone admits any complement, but lexeme 1127 wants a 137 of trait 996.
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.traits = {T(1185)}}), F(45, 1), 36)));
    // Lexeme 1127 narrows what trait 1185 alone would let through. The plain 51 in function 137
    // fails for want of trait 996, and the following case adds just that trait and passes.
    EXPECT_FALSE(
        EstTrait1185OuLexie1086_1087AvecComplementAdmis(Reel(N({.lexie = 1127, .traits = {T(1185)}}), F(51, 1), 137)));
    EXPECT_TRUE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(
        Reel(N({.lexie = 1127, .traits = {T(1185)}}), N({.categorie = 51, .traits = {T(996)}, .debut = 1}), 137)));
    EXPECT_FALSE(EstTrait1185OuLexie1086_1087AvecComplementAdmis(nullptr));
}

TEST_F(FormesGroupeNominal, WordsOfTrait1204Or1367WithTheirComplements)
{
    // The start position is chosen by the children to come: 1 leaves a token for one left child, 2
    // leaves room for an epithet with its own modifier, and 0 puts everything on the right.
    auto tete = [&](int debut = 1) { return N({.traits = {T(1204)}, .debut = debut}); };
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(tete(), false));
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(N({.traits = {T(1367)}}), false));
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(F(45), false));
    // An epithet 138 of the four lexemes, childless.
    for (int lexie : {946, 1143, 1064, 446})
        EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(
            Avec(tete(), N({.categorie = 51, .lexie = lexie}), 138), false))
            << lexie;
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(), F(51, 0), 138), false));
    SArbre* avecFils = Reel(N({.categorie = 51, .lexie = 1143, .debut = 1}), F(35, 0), 30);
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(2), avecFils, 138), false));
    // Same shape as the refused epithet of 1143, with a child 30 in front, but 946 is accepted.
    // The demand for a childless epithet therefore does not bind lexeme 946 for a child of this
    // function.
    SArbre* l946 = Reel(N({.categorie = 51, .lexie = 946, .debut = 1}), F(35, 0), 30);
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(2), l946, 138), false));
    // A right 137 must be a childless lexeme 740.
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(
        Avec(tete(0), N({.categorie = 51, .lexie = 740, .debut = 1}), 137, 2), false));
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(0), F(51, 1), 137, 2), false));
    // A comma pause only with the flag; another function never.
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(0), F(184, 1), 294, 2), false));
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(0), F(184, 1), 294, 2), true));
    // The flag opens the way for the comma pause only; a child 85 stays refused with it set.
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(0), F(45, 1), 85, 2), true));
    // A determiner must be a singular one of trait 1066 or 1064.
    SArbre* pluriel = N({.categorie = 53, .traits = {T(1066)}, .nombre = 2});
    EXPECT_FALSE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(), pluriel, 110), false));
    SArbre* singulier = N({.categorie = 53, .traits = {T(1066)}, .nombre = 1});
    EXPECT_TRUE(EstTrait1204Ou1367AvecComplements138_137_110(Avec(tete(), singulier, 110), false));
}

TEST_F(FormesGroupeNominal, Trait372AdmittedUnlessItsExclusions)
{
    // Adds trait 372 to whatever traits the case brings, so an exclusion is always tested on a
    // node that would otherwise pass. Token 1 leaves room on both sides.
    auto tete = [&](Tete t) {
        t.traits.push_back(T(372));
        t.debut = 1;
        return N(t);
    };
    EXPECT_TRUE(EstTrait372Admis(tete({}), nullptr));
    EXPECT_FALSE(EstTrait372Admis(F(45, 1), nullptr));
    EXPECT_FALSE(EstTrait372Admis(tete({.traits = {T(1128)}}), nullptr));
    EXPECT_FALSE(EstTrait372Admis(tete({.traits = {T(1177), T(1247)}}), nullptr));
    EXPECT_FALSE(EstTrait372Admis(Avec(tete({}), F(45, 0), 290), nullptr));
    // A right child 87 excludes the node through its own tree category: 406 refuses, while 407 in
    // the same place and function is accepted on the next line.
    EXPECT_FALSE(EstTrait372Admis(Avec(tete({}), N({.debut = 2, .categorieArbre = 406}), 87, 2), nullptr));
    EXPECT_TRUE(EstTrait372Admis(Avec(tete({}), N({.debut = 2, .categorieArbre = 407}), 87, 2), nullptr));
    // Lexeme 268 after the other node: no word of lexeme 189 before the other
    // node (none in a fixture without a sentence).
    EXPECT_TRUE(EstTrait372Admis(tete({.lexie = 268}), F(45, 0)));
    EXPECT_FALSE(EstTrait372Admis(nullptr, nullptr));
}

}  // namespace
