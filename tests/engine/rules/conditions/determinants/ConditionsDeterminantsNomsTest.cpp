// The determiner conditions of nouns on hand-written readings: what each
// accepts and refuses, and the weight, category and marks it leaves in the
// candidate state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/conditions/DeterminantsNoms.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/DeterminantsEssai.h"

namespace {

using ConditionsDeterminantsNoms = DeterminantsEssai;

// Runs the noun determiner conditions on pairs of hand-written nodes, the noun's node passed first
// and the determiner's second. A condition answers yes or no and may also write a weight factor
// and a category into the shared candidate state, which stands at 128 and 0 when nothing has been
// written. Where a table compares those values, Frais() comes just before the call, since what one
// row left there would otherwise be read in the next. This first case passes null on either side
// and expects a refusal with no weighing.
TEST_F(ConditionsDeterminantsNoms, ANullNodeIsRefusedByEveryCondition)
{
    const Paire p = Deux(Le(), {Nom()});
    // The braced list compiles only while its members have one common function-pointer type, so a
    // condition with another signature has to be called on a line of its own.
    for (auto* condition :
         {&Cond110DeterminantNomPropre, &Cond110AdjectifIndefiniNom, &Cond110DeterminantNoeud257,
          &Cond110PrepositionDeterminante, &Cond110DeterminantNomPropre255, &Cond110DeterminantPronomPossessif,
          &Cond110DeterminantInterjection, &Cond110DeterminantCodeOuNombre, &Cond121DeterminantNomDeVille}) {
        // One side stays a real node in each call, so a condition that guards only one of its two
        // arguments does not get through both.
        EXPECT_FALSE(condition(nullptr, p.d));
        EXPECT_FALSE(condition(p.h, nullptr));
    }
    EXPECT_FALSE(AccordEpitheteApresComplement85(nullptr, p.d));
    EXPECT_FALSE(AccepteDeterminantCoordination(p.h, nullptr));
    EXPECT_FALSE(SansElementAvantPremierCoordonne(nullptr));
    EXPECT_FALSE(AComplement179IntroduitParPreposition6(nullptr));
    EXPECT_FALSE(EstNomPropreTrait1128(nullptr));
    PondereDeterminantApresComplement197(nullptr, p.d);
    // The outcome of the weighting call is read from the factor. As no Frais() comes in between,
    // 128 also shows that none of the calls above has weighed.
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(ConditionsDeterminantsNoms, TheLastWeightingOfTheIndefiniteAdjectiveFollowsTheSettings)
{
    // "tel porte": the noun is feminine and may be read as a verb in the
    // third person singular.
    struct Cas {
        uint8_t habilete, region;
        bool trait2029;
        uint8_t poids;
    };
    // The factor starts at 128. Skill 2 weighs 75 % (96); skills 1 and 0 weigh 85 % (108.8, kept
    // as 108). Region 3 together with trait 2029 on the noun lifts the weighing whatever the
    // skill. The last two rows prove that both are needed: region 1 with the trait still gives 96,
    // and region 3 without it still gives 108.
    const std::vector<Cas> cas = {
        {2, 0, false, 96}, {1, 0, false, 108}, {0, 0, false, 108}, {0, 3, true, 128},
        {2, 3, true, 128}, {2, 1, true, 96},   {0, 3, false, 108},
    };
    for (const Cas& k : cas) {
        reglages.auteur.habilete = k.habilete;
        reglages.auteur.region = k.region;
        std::vector<TraitLexie> traits;
        if (k.trait2029) traits.push_back(T(2029));
        // The trait goes on the noun reading only, and the verb is a second reading of the same
        // form. The masculine "tel" before a feminine noun is accepted all the same: in these rows
        // the settings move the weight, not the answer.
        const Paire p = Deux({.categorie = 63, .forme = "tel", .genre = 1, .nombre = 1},
                             {{.categorie = 45, .forme = "porte", .traits = traits, .genre = 2, .nombre = 1},
                              {.categorie = 151, .forme = "porte", .nombre = 1, .personnes = 4, .modes = 1}});
        Frais();
        EXPECT_TRUE(Cond110AdjectifIndefiniNom(p.h, p.d));
        // The settings are uint8_t, which a stream prints as characters; the casts make the
        // failure message show numbers.
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << int(k.habilete) << " " << int(k.region) << " " << k.trait2029;
    }
    // Without the verb reading nothing is weighed.
    const Paire p = Deux({.categorie = 63, .forme = "tel", .genre = 1, .nombre = 1}, {Nom(2, 1, "porte")});
    Frais();
    EXPECT_TRUE(Cond110AdjectifIndefiniNom(p.h, p.d));
    // The settings are still those of the last row, skill 0 and region 3, which gave 108 with the
    // verb reading. The 128 is therefore due to the missing verb and not to the settings.
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

TEST_F(ConditionsDeterminantsNoms, TheIndefiniteAdjectiveRefusals)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom;
        bool attendu;
    };
    // The plain noun is the control: the determiner is the same in each row, so the three refusals
    // come from the noun's trait or lexeme alone. Only the answer is compared, hence no Frais() in
    // the loop.
    const std::vector<Cas> cas = {
        {"plain noun", Nom(), true},
        {"trait 1247", {.categorie = 45, .traits = {T(1247)}}, false},
        {"lexeme 658", {.categorie = 45, .lexie = 658}, false},
        {"lexeme 1065", {.categorie = 45, .lexie = 1065}, false},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux({.categorie = 63, .forme = "tel", .genre = 1, .nombre = 1}, {k.nom});
        EXPECT_EQ(Cond110AdjectifIndefiniNom(p.h, p.d), k.attendu) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, ACodeOrNumberHeadBy276MarkAndCategory)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieTete, categorieMot;
        uint64_t marques;
        bool trait1066;
        bool attendu;
        uint8_t poids;
    };
    // Three paths are told apart. An unmarked head of 276 depends on the word's category: 45 is
    // refused even with trait 1066, 44 passes. Heads of 86 and 89 do without the trait at the
    // price of 70 % (89.6, kept as 89). Heads of 87 and 93 without it are refused outright, and a
    // refusal leaves the factor at 128.
    const std::vector<Cas> cas = {
        // Mark 0x200000000 on a head of 276 skips the word-category test.
        {"276 marked", 276, 45, 0x200000000, false, true, 128},
        {"276 unmarked", 276, 45, 0, true, false, 128},
        {"276 unmarked of word category 44", 276, 44, 0, true, true, 128},
        {"86 without trait 1066", 86, 86, 0, false, true, 89},
        {"89 without trait 1066", 89, 89, 0, false, true, 89},
        {"86 with trait 1066", 86, 86, 0, true, true, 128},
        {"87 without trait 1066", 87, 87, 0, false, false, 128},
        {"93 without trait 1066", 93, 93, 0, false, false, 128},
        {"93 with trait 1066", 93, 93, 0, true, true, 128},
    };
    for (const Cas& k : cas) {
        std::vector<TraitLexie> traits;
        if (k.trait1066) traits.push_back(T(1066));
        // Trait 1066 belongs to the determiner. The category of the word and that of the head node
        // are given separately, which lets a node of 276 stand on a word of 45 or 44.
        const Paire p = Deux(Le(1, 1, traits), {{.categorie = k.categorieMot, .forme = "2021"}}, k.categorieTete);
        p.h->MetsMarques(k.marques);
        Frais();
        EXPECT_EQ(Cond110DeterminantCodeOuNombre(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, APrepositionDeterminesANounThroughItsEpithet)
{
    // "de belles maisons": the preposition at 0, the epithet of function
    // 138 at 1, the noun at 2, with or without a reading of lexeme 1019.
    struct Cas {
        const char* quoi;
        bool epithete, marque, lexie1019;
        uint16_t lexieEpithete;
        bool attendu;
    };
    // The mark on the epithet counts only when the noun may also be read as lexeme 1019: unmarked,
    // it is refused with that reading and accepted without it. Lexeme 507 on the epithet refuses
    // even when marked, and a noun with no epithet is refused too.
    const std::vector<Cas> cas = {
        {"marked epithet, reading 1019", true, true, true, 0, true},
        {"unmarked epithet, reading 1019", true, false, true, 0, false},
        {"unmarked epithet", true, false, false, 0, true},
        {"epithet of lexeme 507", true, true, false, 507, false},
        {"no epithet", false, false, false, 0, false},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> lectures = {
            {.debut = 0, .categorie = 6, .forme = "de"},
            {.debut = 1, .categorie = 51, .forme = "belles", .lexie = k.lexieEpithete, .genre = 2, .nombre = 2},
            {.debut = 2, .categorie = 45, .forme = "maisons", .genre = 2, .nombre = 2},
        };
        // Added last, so that l[0] to l[2] keep their meaning. The head is built on the plain
        // reading, and 1019 is a second reading of the same token, which the condition has to find
        // beyond the node's own word.
        if (k.lexie1019) lectures.push_back({.debut = 2, .categorie = 45, .forme = "maisons", .lexie = 1019});
        const std::vector<MotPhrase*> l = Phrase(lectures);
        SArbre* h = Noeud(l[2]);
        // Attache returns the node that carries the child, so h must be replaced by its result.
        if (k.epithete) h = Attache(h, Noeud(l[1]), 138, k.marque);
        Frais();
        EXPECT_EQ(Cond110PrepositionDeterminante(h, Noeud(l[0])), k.attendu) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, AProperNounAfterArticle255)
{
    struct Cas {
        const char* quoi;
        LectureEcrite nom;
        bool attendu;
        uint16_t categorie;
        uint8_t poids;
    };
    // Trait 1213 chooses category 379 and weighs 80 % (102.4, kept as 102); trait 1069 chooses 511
    // without weight. Trait 1247 wins over 1069, as the last row carries both and is refused. A
    // refused row must leave the category at 0.
    const std::vector<Cas> cas = {
        {"trait 1213", {.categorie = 68, .forme = "Paris", .traits = {T(1213)}}, true, 379, 102},
        {"trait 1069", {.categorie = 68, .forme = "Paris", .traits = {T(1069)}}, true, 511, 128},
        {"neither", {.categorie = 68, .forme = "Paris"}, false, 0, 128},
        {"trait 1247", {.categorie = 68, .forme = "Paris", .traits = {T(1247), T(1069)}}, false, 0, 128},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux({.categorie = 255, .forme = "le"}, {k.nom});
        Frais();
        EXPECT_EQ(Cond110DeterminantNomPropre255(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, APossessivePronounAfterItsArticle)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint16_t nombre;
        bool attendu;
        uint16_t categorie;
        uint8_t poids;
    };
    // With trait 1066 the article's number is not held against the plural pronoun: a singular one
    // is accepted. With trait 1064 only the plural passes, at 70 % (89). The pronoun is the same
    // in each row, so the change of answer comes from the article.
    const std::vector<Cas> cas = {
        {"article of trait 1066", {T(1066)}, 1, true, 511, 128},
        {"plural of trait 1064", {T(1064)}, 2, true, 370, 89},
        {"singular of trait 1064", {T(1064)}, 1, false, 0, 128},
        {"no trait", {}, 2, false, 0, 128},
    };
    for (const Cas& k : cas) {
        const Paire p = Deux(Le(3, k.nombre, k.traits), {{.categorie = 123, .forme = "miens", .nombre = 2}});
        Frais();
        EXPECT_EQ(Cond110DeterminantPronomPossessif(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, AnInterjectionDeterminedAndATownName)
{
    // An interjection without trait 1097 is weighed by 75 %; one that may be
    // read as a noun, or a determiner without gender, is refused.
    Paire p = Deux(Le(), {{.categorie = 1, .forme = "ah"}});
    Frais();
    EXPECT_TRUE(Cond110DeterminantInterjection(p.h, p.d));
    EXPECT_EQ(Candidat()->facteurPoids, 96);
    p = Deux(Le(), {{.categorie = 1, .forme = "ah", .traits = {T(1097)}}});
    Frais();
    EXPECT_TRUE(Cond110DeterminantInterjection(p.h, p.d));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // The same form gets a noun as its second reading. The node still stands on the interjection,
    // so the refusal comes from the other reading of the word.
    p = Deux(Le(), {{.categorie = 1, .forme = "ah"}, Nom(1, 1, "ah")});
    EXPECT_FALSE(Cond110DeterminantInterjection(p.h, p.d));
    p = Deux(Le(0), {{.categorie = 1, .forme = "ah"}});
    EXPECT_FALSE(Cond110DeterminantInterjection(p.h, p.d));

    // A town name takes an article of trait 1066 whose gender its traits
    // admit.
    p = Deux(Le(1), {{.categorie = 68, .forme = "Havre", .traits = {T(2138)}}});
    EXPECT_TRUE(Cond121DeterminantNomDeVille(p.h, p.d));
    p = Deux(Le(1), {{.categorie = 68, .forme = "Havre"}});
    EXPECT_FALSE(Cond121DeterminantNomDeVille(p.h, p.d));
    // The noun is the one accepted above with its trait 2138; only the article's trait has
    // changed, to 1064.
    p = Deux(Le(1, 1, {T(1064)}), {{.categorie = 68, .forme = "Havre", .traits = {T(2138)}}});
    EXPECT_FALSE(Cond121DeterminantNomDeVille(p.h, p.d));
}

TEST_F(ConditionsDeterminantsNoms, TheDeterminersOfNode257)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieDeterminant;
        int lexieNom;
        bool attendu;
    };
    // Category 54 is the one whose answer depends on the noun: it passes before lexeme 447 and is
    // refused before a noun without it. Category 56 is refused and 55 accepted before that same
    // plain noun.
    const std::vector<Cas> cas = {
        {"determiner of category 56", 56, 0, false},
        {"determiner of another category", 55, 0, true},
        {"category 54 before lexeme 447", 54, 447, true},
        {"category 54 before another noun", 54, 0, false},
    };
    for (const Cas& k : cas) {
        // The cast is required, because a braced initializer does not allow narrowing from int to
        // uint16_t.
        const Paire p = Deux({.categorie = k.categorieDeterminant, .forme = "quel"},
                             {{.categorie = 45, .lexie = static_cast<uint16_t>(k.lexieNom)}});
        EXPECT_EQ(Cond110DeterminantNoeud257(p.h, p.d), k.attendu) << k.quoi;
    }
}

TEST_F(ConditionsDeterminantsNoms, AProperNounTakesItsArticle)
{
    // The article at 0, the proper noun at 1: most proper nouns are weighed
    // by 70 % (85 % after a singular article of trait 1072 or 1068); those
    // of semantic trait 1692 or 1532 are not.
    struct Cas {
        const char* quoi;
        LectureEcrite article;
        LectureEcrite nom;
        bool attendu;
        uint8_t poids;
    };
    const LectureEcrite le = Le(1, 1);
    // From 128, 70 % gives 89 and 85 % gives 108. The first two rows differ only in the article's
    // trait, and the third differs from the first only in the noun's semantic trait, so each
    // change of weight has a single cause.
    const std::vector<Cas> cas = {
        {"person", le, {.categorie = 68, .forme = "Paul", .genre = 1, .nombre = 1, .sens = {{0, 1783}}}, true, 89},
        {"article of trait 1072",
         Le(1, 1, {T(1072)}),
         {.categorie = 68, .forme = "Paul", .genre = 1, .nombre = 1, .sens = {{0, 1783}}},
         true,
         108},
        {"trait 1692", le, {.categorie = 68, .forme = "Paul", .genre = 1, .nombre = 1, .sens = {{0, 1692}}}, true, 128},
        {"trait 1247",
         le,
         {.categorie = 68, .forme = "Paul", .traits = {T(1247)}, .genre = 1, .nombre = 1},
         false,
         128},
        {"read as a verb", le, {.categorie = 151, .forme = "Paul", .genre = 1, .nombre = 1}, false, 128},
        // The noun's traits admit the gender of the article: refused here,
        // the town-name rule takes it.
        {"trait 2138",
         le,
         {.categorie = 68, .forme = "Havre", .traits = {T(2138)}, .genre = 1, .nombre = 1},
         false,
         128},
    };
    for (const Cas& k : cas) {
        // The node gets category 68 in each row, even where the word is a verb of 151; that row is
        // refused because of the word, not the node.
        const Paire p = Deux(k.article, {k.nom}, 68);
        Frais();
        EXPECT_EQ(Cond110DeterminantNomPropre(p.h, p.d), k.attendu) << k.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.quoi;
    }
    // Indicator 0x400000000: a right child of function 194 accepts without
    // weight.
    const std::vector<MotPhrase*> l = Phrase({
        Le(1, 1),
        {.debut = 1, .categorie = 68, .forme = "Paul", .genre = 1, .nombre = 1, .sens = {{0, 1783}}},
        {.debut = 2, .categorie = 45, .forme = "ami"},
    });
    l[1]->MetsIndicateurs(0x400000000, true);
    SArbre* h = Attache(Noeud(l[1]), Noeud(l[2]), 194);
    Frais();
    EXPECT_TRUE(Cond110DeterminantNomPropre(h, Noeud(l[0])));
    // The same name after the same article weighed 89 in the table, so 128 shows that the
    // indicator and the child of function 194 answer before the weighing.
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

}  // namespace
