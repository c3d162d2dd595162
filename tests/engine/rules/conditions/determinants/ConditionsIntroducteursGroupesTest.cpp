// The introducer conditions of functions 223, 224 and 227 on hand-written
// sentences: the category each chooses for the introduced group, its
// weight, and what it refuses.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/ConditionsIntroducteursGroupes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

// Checks which category an introducer gives to the group it introduces. Introduit() writes a short
// sentence, optional words, then the introducer, then the head, and returns nodes for the last
// two, which go to a condition head first. The condition answers yes or no and leaves a category
// and a weight factor in the candidate state, read back through Categorie() and Poids(). Frais()
// has to come before the call whose category or weight is read, so that 0 and 128 mean that
// nothing was written.
class ConditionsIntroducteursGroupes : public NoeudsLecturesEssai {
protected:
    struct Paire {
        SArbre* tete;
        SArbre* introducteur;
    };
    // « [avant] I H »: the words before (from token 0), the introducer, then
    // the head.
    Paire Introduit(std::vector<LectureEcrite> avant, LectureEcrite introducteur, LectureEcrite tete)
    {
        int debut = 0;
        // Starts are numbered here, so a caller leaves them out. With two words before, they take
        // tokens 0 and 1, the introducer 2 and the head 3; with none, the introducer is at 0 and
        // the head at 1. The vector is passed by value, so the caller's table is not altered.
        for (LectureEcrite& l : avant) l.debut = debut++;
        introducteur.debut = debut;
        tete.debut = debut + 1;
        std::vector<LectureEcrite> l = avant;
        l.push_back(introducteur);
        l.push_back(tete);
        const std::vector<MotPhrase*> p = Phrase(l);
        // Counting from the end finds the head and its introducer however many words come before.
        // Those words get no node here: a condition that depends on them has to reach them through
        // the sentence.
        return {Noeud(p.back()), Noeud(p[p.size() - 2])};
    }
    uint16_t Categorie() { return Candidat()->categorie; }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    // Neither lexeme nor trait is given, so what this introducer obtains comes from its category 6
    // alone.
    static LectureEcrite De() { return {.categorie = 6, .forme = "de"}; }
    static LectureEcrite Au() { return {.categorie = 5, .forme = "au"}; }
    static LectureEcrite Nom() { return {.categorie = 45, .forme = "train", .genre = 1, .nombre = 1}; }
};

TEST_F(ConditionsIntroducteursGroupes, TheCategoryOfTheIntroducedGroupByItsIntroducer)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        LectureEcrite introducteur;
        LectureEcrite tete;
        bool attendu;
        uint16_t categorie;
        uint8_t poids;
    };
    const LectureEcrite pronom131 = {.categorie = 131, .forme = "qui"};
    const LectureEcrite lexie1112 = {.categorie = 45, .forme = "autre", .lexie = 1112};
    // Lexeme 1112 needs two things to reach 253: an introducer of category 6 and, before it, a
    // word of category 131 or 144; with either missing it is refused. Category 5 gives 220 both
    // times, but weighs 70 % (89.6, kept as 89) only after a verb. Lexemes 1051 and 665 need a
    // word of category 133 before them, and a comma in between does not hide it.
    const std::vector<Cas> cas = {
        {"after a preposition of category 6", {}, De(), Nom(), true, 403, 128},
        {"lexeme 1112 after 6 after a pronoun of category 131", {pronom131}, De(), lexie1112, true, 253, 128},
        {"after 6 after one of category 144", {{.categorie = 144, .forme = "rien"}}, De(), lexie1112, true, 253, 128},
        {"lexeme 1112 after 6 alone", {}, De(), lexie1112, false, 0, 128},
        {"lexeme 1112 after another introducer", {pronom131}, Au(), lexie1112, false, 0, 128},
        {"a head of sense 1641 after 6", {}, De(), {.categorie = 45, .sens = {{0, 1641}}}, false, 0, 128},
        {"after lexeme 284", {}, {.categorie = 4, .forme = "pour", .lexie = 284}, Nom(), true, 364, 128},
        {"after a preposition of category 5 after a verb",
         {{.categorie = 151, .forme = "pense"}},
         Au(),
         Nom(),
         true,
         220,
         89},
        {"the same after an adjective", {{.categorie = 51, .forme = "prompt"}}, Au(), Nom(), true, 220, 128},
        {"after lexeme 1051 after a word of category 133",
         {{.categorie = 133, .forme = "tous"}},
         {.categorie = 4, .forme = "sauf", .lexie = 1051},
         Nom(),
         true,
         507,
         128},
        {"after lexeme 665 through a comma",
         {{.categorie = 133, .forme = "tous"}, {.categorie = 184, .forme = ","}},
         {.categorie = 4, .forme = "excepté", .lexie = 665},
         Nom(),
         true,
         507,
         128},
        {"after lexeme 1051 alone", {}, {.categorie = 4, .forme = "sauf", .lexie = 1051}, Nom(), false, 0, 128},
        {"after another introducer", {}, {.categorie = 4, .forme = "vers"}, Nom(), false, 0, 128},
    };
    for (const Cas& k : cas) {
        const Paire p = Introduit(k.avant, k.introducteur, k.tete);
        Frais();
        EXPECT_EQ(VerifieIntroducteur(p.tete, p.introducteur), k.attendu) << k.quoi;
        // The category and weight of a refused row are not compared; the 0 and 128 written there
        // only fill the table.
        if (k.attendu) {
            EXPECT_EQ(Categorie(), k.categorie) << k.quoi;
            EXPECT_EQ(Poids(), k.poids) << k.quoi;
        }
    }
}

TEST_F(ConditionsIntroducteursGroupes, AMarkedHeadIsRefusedFirst)
{
    for (uint64_t marque : {0x10000000ull, 0x8000000ull, 0x100000ull}) {
        // A new pair for each mark keeps the marks from adding up. Without a mark this same pair
        // is accepted with category 403, so the refusal is due to the mark.
        const Paire p = Introduit({}, De(), Nom());
        p.tete->MetsMarques(marque);
        Frais();
        EXPECT_FALSE(VerifieIntroducteur(p.tete, p.introducteur)) << marque;
        // A category still at 0 shows that the refusal comes before any category is written.
        EXPECT_EQ(Categorie(), 0) << marque;
        EXPECT_FALSE(IntroduitAdjectifAdmis(p.tete)) << marque;
    }
    EXPECT_FALSE(VerifieIntroducteur(nullptr, nullptr));
}

TEST_F(ConditionsIntroducteursGroupes, TheParticipleAfterItsIntroducerIsNeverRefusedForItsMood)
{
    // Mood mask 32 chooses 353; any other mood refuses.
    for (uint16_t modes : {32, 16, 33}) {
        const Paire p = Introduit({}, {.categorie = 4, .forme = "en", .lexie = 166},
                                  {.categorie = 151, .forme = "voyant", .modes = modes});
        Frais();
        // The mask is compared whole, not tested for a bit: 33 contains 32 (32 + 1) and is refused
        // just as 16 is.
        EXPECT_EQ(VerifieIntroducteurDeParticipe(p.tete, p.introducteur), modes == 32) << modes;
        if (modes == 32) {
            EXPECT_EQ(Categorie(), 353);
        }
    }
    // «étant» (lexeme 185) with its attribute after it: 352 for a noun, for
    // an admitted adjective; 353 for an adjective its traits do not admit
    // (983) or of trait 1290.
    struct Cas {
        LectureEcrite attribut;
        uint16_t categorie;
    };
    // The four attributes are all accepted; only the category tells them apart. Traits 983 and
    // 1290 bring an adjective back to 353, the category a participle has without an attribute.
    const std::vector<Cas> cas = {
        {{.categorie = 45, .forme = "maire"}, 352},
        {{.categorie = 51, .forme = "grand"}, 352},
        {{.categorie = 51, .forme = "seul", .traits = {T(983)}}, 353},
        {{.categorie = 51, .forme = "sot", .traits = {T(1290)}}, 353},
    };
    for (const Cas& k : cas) {
        // The row is const, so the attribute is copied before it is given token 2, right after the
        // participle at 1.
        LectureEcrite attribut = k.attribut;
        attribut.debut = 2;
        const std::vector<MotPhrase*> m =
            Phrase({{.debut = 0, .categorie = 4, .forme = "en", .lexie = 166},
                    {.debut = 1, .categorie = 151, .forme = "étant", .lexie = 185, .modes = 32},
                    attribut});
        // The attribute is a child of the participle under function 45, so the condition finds it
        // through the head and needs no third argument.
        SArbre* tete = Attache(Noeud(m[1]), Noeud(m[2]), 45);
        Frais();
        EXPECT_TRUE(VerifieIntroducteurDeParticipe(tete, Noeud(m[0]))) << k.attribut.forme;
        EXPECT_EQ(Categorie(), k.categorie) << k.attribut.forme;
    }
}

TEST_F(ConditionsIntroducteursGroupes, OnlyEnIntroducesAPresentParticiple)
{
    // «en gardant»: the gerund, category 353; «via gardant», «voilà
    // gardant» (a finite «gardent» read as the participle) and a
    // participle without its introducer: refused.
    struct Cas {
        const char* quoi;
        LectureEcrite introducteur;
        bool attendu;
    };
    // Category 4 is the same in the four rows, so it is the lexeme that decides. Lexeme 284 gives
    // category 364 before a noun in VerifieIntroducteur, yet is refused here before a participle.
    const std::vector<Cas> cas = {
        {"«en» (lexeme 166)", {.categorie = 4, .forme = "en", .lexie = 166}, true},
        {"«via» (lexeme 1155)", {.categorie = 4, .forme = "via", .lexie = 1155}, false},
        {"«voilà», a preposition of another lexeme", {.categorie = 4, .forme = "voilà"}, false},
        {"«pour» (lexeme 284)", {.categorie = 4, .forme = "pour", .lexie = 284}, false},
    };
    for (const Cas& k : cas) {
        const Paire p = Introduit({}, k.introducteur, {.categorie = 151, .forme = "gardant", .modes = 32});
        Frais();
        EXPECT_EQ(VerifieIntroducteurDeParticipe(p.tete, p.introducteur), k.attendu) << k.quoi;
        if (k.attendu) {
            EXPECT_EQ(Categorie(), 353) << k.quoi;
        }
    }
    const Paire p = Introduit({}, {.categorie = 4, .forme = "en", .lexie = 166},
                              {.categorie = 151, .forme = "gardant", .modes = 32});
    // The head is the one accepted above after lexeme 166, so the null introducer is the only
    // reason left for the refusal.
    EXPECT_FALSE(VerifieIntroducteurDeParticipe(p.tete, nullptr));
}

TEST_F(ConditionsIntroducteursGroupes, TheIntroducedNodeOfAnAdjectiveIsAdmittedByItsTraits)
{
    struct Cas {
        const char* quoi;
        LectureEcrite tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"a noun", Nom(), true},
        {"a noun of trait 1290", {.categorie = 45, .traits = {T(1290)}}, false},
        {"lexeme 1112", {.categorie = 45, .lexie = 1112}, false},
        {"lexeme 532", {.categorie = 45, .lexie = 532}, false},
    };
    for (const Cas& k : cas) {
        const Paire p = Introduit({}, De(), k.tete);
        Frais();
        EXPECT_EQ(IntroduitAdjectifAdmis(p.tete), k.attendu) << k.quoi;
        // Both functions must give the same answer on the same head. The introducer does not
        // change from row to row, so a difference between rows can only come from the head's trait
        // or lexeme.
        EXPECT_EQ(VerifieIntroducteur223(p.tete, p.introducteur), k.attendu) << k.quoi;
    }
    EXPECT_FALSE(IntroduitAdjectifAdmis(nullptr));
}

TEST_F(ConditionsIntroducteursGroupes, TheIntroducerOfTrait1061ChoosesTheCategoryByThePreposition)
{
    const LectureEcrite introducteur = {.categorie = 6, .forme = "de", .traits = {T(1061)}};
    const Paire p = Introduit({}, introducteur, Nom());
    // The node's category is changed to 286 while its word keeps 45; this is the pair expected to
    // give 412. The pairs below keep the node as built, and their category is not compared.
    p.tete->MetsCategorie(286);
    Frais();
    EXPECT_TRUE(VerifieIntroducteurTrait1061(p.tete, p.introducteur));
    EXPECT_EQ(Categorie(), 412);
    EXPECT_EQ(Poids(), 128);
    // Lexeme 265 weighs 60 %; an introducer without trait 1061, or of trait
    // 1247, is refused.
    const Paire q = Introduit({}, {.categorie = 6, .forme = "de", .lexie = 265, .traits = {T(1061)}}, Nom());
    Frais();
    EXPECT_TRUE(VerifieIntroducteurTrait1061(q.tete, q.introducteur));
    // 60 % of 128 is 76.8, kept as 76. Apart from the head's category, only lexeme 265 separates
    // this pair from the one that stayed at 128.
    EXPECT_EQ(Poids(), 76);
    // The second element has to name its type, since bare braces would give the list nothing to
    // deduce from. It carries 1061 as well as 1247, which shows that 1247 refuses even when the
    // required trait is there.
    for (const LectureEcrite& autre :
         {De(), LectureEcrite{.categorie = 6, .forme = "de", .traits = {T(1061), T(1247)}}}) {
        const Paire r = Introduit({}, autre, Nom());
        Frais();
        EXPECT_FALSE(VerifieIntroducteurTrait1061(r.tete, r.introducteur));
    }
}

}  // namespace
