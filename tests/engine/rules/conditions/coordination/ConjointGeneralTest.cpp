// The general conjunct decision and the two conditions that end in it, on
// hand-written sentences.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/ConjointGeneral.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Analex.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

class ConjointGeneral : public CoordinationsEssai {
protected:
    // «A k B»: the coordination of leaf a with the coordinating word k (563
    // after a conjunction, 571 after a comma).
    SArbre* Coordination(const std::vector<SArbre*>& f, std::size_t a, std::size_t k)
    {
        return Lie(f[a], f[k], 3, f[k]->DonneCategorie() == 184 ? 571 : 563);
    }
};

TEST_F(ConjointGeneral, CategoriesThatOnlyJoinThemselves)
{
    struct Cas {
        uint16_t s, c;
        bool attendu;
    };
    const Cas cas[] = {{427, 427, true},  {372, 372, true}, {511, 427, false},
                       {427, 372, false}, {410, 410, true}, {410, 35, false}};
    for (const Cas& k : cas) {
        auto f =
            Feuilles({{.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 35}});
        f[0]->MetsCategorie(k.s);
        f[2]->MetsCategorie(k.c);
        SArbre* co = Coordination(f, 0, 1);
        CandidatArbre* c = Candidat(563);
        bool ponderer = true;
        EXPECT_EQ(AccepteConjointGeneral(co, f[2], ponderer), k.attendu) << k.s << " " << k.c;
        EXPECT_EQ(c->facteurPoids, 128);
        EXPECT_TRUE(ponderer);
    }
}

TEST_F(ConjointGeneral, ADeterminerIsAConjunctOnlyAsLexeme1113OfKind4Or8)
{
    struct Cas {
        uint16_t coordonnant, lexieA, lexieB;
        bool attendu;
    };
    const Cas cas[] = {{157, 0, 0, false}, {157, 1113, 1113, true}, {184, 1113, 1113, false}, {157, 1113, 0, false}};
    for (const Cas& k : cas) {
        auto f = Feuilles({{.debut = 0, .categorie = 53, .lexie = k.lexieA},
                           {.debut = 1, .categorie = k.coordonnant},
                           {.debut = 2, .categorie = 53, .lexie = k.lexieB}});
        f[0]->MetsCategorie(511);
        SArbre* co = Coordination(f, 0, 1);
        CandidatArbre* c = Candidat(563);
        bool ponderer = true;
        EXPECT_EQ(AccepteConjointGeneral(co, f[2], ponderer), k.attendu) << k.coordonnant << " " << k.lexieB;
        if (k.attendu) {
            EXPECT_EQ(c->categorie, 53);
        }
    }
}

TEST_F(ConjointGeneral, AGroup370AfterANounGroupNeedsKind4AndADeterminer255)
{
    for (uint16_t categorieDeterminant : {255, 53}) {
        auto f = Feuilles({{.debut = 0, .categorie = 53},
                           {.debut = 1, .categorie = 45},
                           {.debut = 2, .categorie = 157},
                           {.debut = 3, .categorie = 6},
                           {.debut = 4, .categorie = 133}});
        f[0]->MetsCategorie(categorieDeterminant);
        SArbre* groupe = Lie(f[1], f[0], 110, 511);
        SArbre* co = Lie(groupe, f[2], 3, 563);
        SArbre* dependant = Lie(f[4], f[3], 223, 370);
        Candidat(563);
        bool ponderer = true;
        EXPECT_EQ(AccepteConjointGeneral(co, dependant, ponderer), categorieDeterminant == 255);
    }
    // A first conjunct of category 370 takes nothing.
    auto f = Feuilles({{.debut = 0, .categorie = 133}, {.debut = 1, .categorie = 157}, {.debut = 2, .categorie = 133}});
    f[0]->MetsCategorie(370);
    f[2]->MetsCategorie(370);
    SArbre* co = Coordination(f, 0, 1);
    Candidat(563);
    bool ponderer = true;
    EXPECT_FALSE(AccepteConjointGeneral(co, f[2], ponderer));
}

TEST_F(ConjointGeneral, AProperNounAfterANounWithoutChildren)
{
    struct Cas {
        bool trait1180, fils;
        bool attendu;
    };
    for (const Cas& k : {Cas{true, false, true}, Cas{false, false, false}, Cas{true, true, false}}) {
        std::vector<TraitLexie> traits;
        if (k.trait1180) traits.push_back(T(1180));
        auto f = Feuilles({{.debut = 0, .categorie = 45, .forme = "Rose", .traits = traits},
                           {.debut = 1, .categorie = 51},
                           {.debut = 2, .categorie = 157},
                           {.debut = 3, .categorie = 68, .forme = "Paul", .lexie = 446}});
        SArbre* premier = k.fils ? Lie(f[0], f[1], 41) : f[0];
        SArbre* co = Lie(premier, f[2], 3, 563);
        CandidatArbre* c = Candidat(563);
        bool ponderer = true;
        EXPECT_EQ(AccepteConjointGeneral(co, f[3], ponderer), k.attendu) << k.trait1180 << k.fils;
        if (k.attendu) {
            EXPECT_EQ(c->categorie, 68);
            // One conjunct without a coordinated complement: 70 %.
            EXPECT_EQ(c->facteurPoids, PoidsPondere(128, 70));
        }
    }
}

TEST_F(ConjointGeneral, ANounGroupAfterANounLosesFourTimes70Percent)
{
    // «chat de A et B, la plupart»: the first conjunct's complement is a
    // coordination (no weighting on the way in); then one conjunct, a
    // comma, a singular noun and a plain determiner.
    auto f = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 45},
                       {.debut = 2, .categorie = 157},
                       {.debut = 3, .categorie = 45},
                       {.debut = 4, .categorie = 184},
                       {.debut = 5, .categorie = 53, .traits = {T(1080)}},
                       {.debut = 6, .categorie = 63, .lexie = 447, .nombre = 1}});
    SArbre* et = Lie(f[1], f[2], 3, 563);
    SArbre* complement = Lie(et, f[3], 2, 511);
    SArbre* chat = Lie(f[0], complement, 85);
    SArbre* co = Lie(chat, f[4], 3, 571);
    SArbre* dependant = Lie(f[6], f[5], 110, 511);
    CandidatArbre* c = Candidat(571);
    bool ponderer = true;
    ASSERT_TRUE(AccepteConjointGeneral(co, dependant, ponderer));
    EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(PoidsPondere(PoidsPondere(128, 70), 70), 70), 70));
    EXPECT_EQ(c->facteurPoids, 29);
}

TEST_F(ConjointGeneral, AComparativeDecidesAloneAndLeavesTheBalanceOut)
{
    // A coordination that has seen kind 32, of one conjunct with a right
    // child 252 and a right child 45 of a noun group, mark 0x100: a noun
    // group is accepted without weighting, an adjective refused.
    struct Cas {
        uint16_t categorie;
        bool attendu;
    };
    for (const Cas& k : {Cas{511, true}, Cas{51, false}}) {
        auto f = Feuilles({{.debut = 0, .categorie = 45},
                           {.debut = 1, .categorie = 35},
                           {.debut = 2, .categorie = 45},
                           {.debut = 3, .categorie = 167},
                           {.debut = 4, .categorie = 45},
                           {.debut = 5, .categorie = 45},
                           {.debut = 6, .categorie = 151}});
        f[0]->MetsCategorie(511);
        f[2]->MetsCategorie(511);
        f[4]->MetsCategorie(k.categorie);
        SArbre* premier = Lie(Lie(f[0], f[1], 252), f[2], 45);
        SArbre* co = Lie(premier, f[3], 3, 563);
        co->MetsMarques(co->DonneMarques() | 0x100);
        CandidatArbre* c = Candidat(563);
        bool ponderer = true;
        EXPECT_EQ(AccepteConjointGeneral(co, f[4], ponderer), k.attendu) << k.categorie;
        EXPECT_EQ(ponderer, !k.attendu);
        c = Candidat(563);
        EXPECT_EQ(Cond2ConjointGeneral(co, f[4]), k.attendu);
        EXPECT_EQ(c->facteurPoids, 128);
        // Without the mark the comparative step is passed over.
        co->MetsMarques(co->DonneMarques() & ~uint64_t{0x100});
        ponderer = true;
        Candidat(563);
        AccepteConjointGeneral(co, f[4], ponderer);
        EXPECT_TRUE(ponderer);
    }
}

TEST_F(ConjointGeneral, AComparativeStepNeedsOneConjunct)
{
    // The comparative's first conjunct (right children 252 and 45, mark
    // 0x100) joined by a second conjunct: the comparative step is passed
    // over for two conjuncts (the balance weighting stays), taken for one.
    auto f = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 35},
                       {.debut = 2, .categorie = 45},
                       {.debut = 3, .categorie = 167},
                       {.debut = 4, .categorie = 45},
                       {.debut = 5, .categorie = 167},
                       {.debut = 6, .categorie = 45}});
    for (std::size_t i : {0u, 2u, 4u, 6u}) f[i]->MetsCategorie(511);
    SArbre* premier = Lie(Lie(f[0], f[1], 252), f[2], 45);
    SArbre* un = Lie(premier, f[3], 3, 563);
    un->MetsMarques(un->DonneMarques() | 0x100);
    SArbre* deux = Lie(Lie(un, f[4], 2), f[5], 3, 563);
    deux->MetsMarques(deux->DonneMarques() | 0x100);
    ASSERT_EQ(outils_noeud::CommeCoordination(deux)->DonneNbCoordonnes(), 2);
    ASSERT_TRUE(deux->ADrapeauCoordination5());
    ASSERT_NE(outils_noeud::FilsDroit(deux, 252), nullptr);
    ASSERT_TRUE(outils_noeud::AMarque(deux, 0x100));
    bool ponderer = true;
    Candidat(563);
    EXPECT_TRUE(AccepteConjointGeneral(un, f[6], ponderer));
    EXPECT_FALSE(ponderer);
    ponderer = true;
    Candidat(563);
    AccepteConjointGeneral(deux, f[6], ponderer);
    EXPECT_TRUE(ponderer);
}

TEST_F(ConjointGeneral, TheConditionRefusesAComplement125AfterAComma)
{
    auto f = Feuilles({{.debut = 0, .categorie = 427},
                       {.debut = 1, .categorie = 35},
                       {.debut = 2, .categorie = 184},
                       {.debut = 3, .categorie = 427}});
    f[0]->MetsCategorie(427);
    f[3]->MetsCategorie(427);
    SArbre* co = Coordination(f, 0, 2);
    Candidat(571);
    EXPECT_TRUE(Cond2ConjointGeneral(co, f[3]));
    SArbre* avec125 = Lie(Lie(f[0], f[1], 125), f[2], 3, 571);
    Candidat(571);
    EXPECT_FALSE(Cond2ConjointApresVirgule(avec125, f[3]));
    EXPECT_FALSE(Cond2ConjointGeneral(nullptr, f[3]));
    EXPECT_FALSE(Cond2ConjointApresVirgule(co, nullptr));
}

// The elided «c’» only leans on its verb («… et c’est tout»): as the second
// conjunct it is refused, whatever else the pair would let through; the
// full «ce» is left to the other steps.
TEST_F(ConjointGeneral, TheElidedPronounCeIsNoConjunct)
{
    const struct {
        const char* forme;
        bool attendu;
    } cas[] = {{"c’", false}, {"c'", false}, {"C’", false}, {"ç’", false}, {"ce", true}, {"cela", true}};
    for (const auto& k : cas) {
        auto f = Feuilles({{.debut = 0, .categorie = 427},
                           {.debut = 1, .categorie = 35},
                           {.debut = 2, .categorie = 184},
                           {.debut = 3, .categorie = 427, .forme = k.forme}});
        f[0]->MetsCategorie(427);
        f[3]->MetsCategorie(427);
        SArbre* co = Coordination(f, 0, 2);
        Candidat(571);
        EXPECT_EQ(Cond2ConjointGeneral(co, f[3]), k.attendu) << k.forme;
    }
}

TEST_F(ConjointGeneral, APairAfterACommaOfGroupsNoTestJoinsIsRefusedWithOrWithoutAComplement125)
{
    // «A, B» with one conjunct: groups of two categories that no test joins
    // are refused, with a complement 125 or without, the candidate left as
    // found; groups a test joins are refused with the complement only.
    struct Cas {
        uint16_t premier;
        uint16_t second;
        bool joints;
    };
    for (const Cas& k : {Cas{405, 405, true}, Cas{427, 427, false}, Cas{427, 511, false}, Cas{511, 427, false},
                         Cas{45, 151, false}, Cas{376, 511, false}}) {
        for (bool avec125 : {false, true}) {
            auto f = Feuilles({{.debut = 0, .categorie = k.premier},
                               {.debut = 1, .categorie = 35},
                               {.debut = 2, .categorie = 184},
                               {.debut = 3, .categorie = k.second}});
            f[0]->MetsCategorie(k.premier);
            f[3]->MetsCategorie(k.second);
            SArbre* co = avec125 ? Lie(Lie(f[0], f[1], 125), f[2], 3, 571) : Coordination(f, 0, 2);
            ASSERT_EQ(co->DonneCategorieAnterieure(), k.premier);
            ASSERT_EQ(outils_noeud::FilsDroit(co, 125) != nullptr, avec125);
            CandidatArbre* c = Candidat(571);
            const bool accepte = Cond2ConjointApresVirgule(co, f[3]);
            if (!k.joints || avec125) {
                EXPECT_FALSE(accepte) << k.premier << " " << k.second << " " << avec125;
                EXPECT_EQ(c->facteurPoids, 128);
                EXPECT_EQ(c->categorie, 571);
            } else {
                EXPECT_TRUE(accepte) << k.premier << " " << k.second;
            }
        }
    }
}

TEST_F(ConjointGeneral, APairAfterACommaWeighs85Or95AtTheEnd)
{
    struct Cas {
        uint16_t categorie;
        bool fin;
        int pourcentage;
    };
    // Categories that join themselves: the general decision leaves the
    // weight; the balance of two one-word conjuncts leaves it too. Two
    // interjections from the sentence's start to its end: 95 %.
    const Cas cas[] = {{469, true, 95}, {469, false, 85}, {405, true, 85}, {1, true, 95}};
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 35}, {.debut = 1, .categorie = 184}, {.debut = 2, .categorie = 35}};
        if (!k.fin) l.push_back({.debut = 3, .categorie = 151});
        auto f = Feuilles(l);
        f[0]->MetsCategorie(k.categorie);
        f[2]->MetsCategorie(k.categorie);
        SArbre* co = Coordination(f, 0, 1);
        CandidatArbre* c = Candidat(571);
        ASSERT_TRUE(Cond2ConjointApresVirgule(co, f[2])) << k.categorie << " " << k.fin;
        EXPECT_EQ(c->facteurPoids, PoidsPondere(128, k.pourcentage)) << k.categorie << " " << k.fin;
    }
}

TEST_F(ConjointGeneral, TwoVerbsAfterACommaAreImperativesOrInfinitives)
{
    struct Cas {
        uint16_t modesA, modesB;
        bool attendu;
    };
    // Two imperatives take mark 0x20; an imperative beside an infinitive
    // is refused.
    for (const Cas& k : {Cas{8, 8, true}, Cas{8, 16, false}}) {
        auto f = Feuilles({{.debut = 0, .categorie = 151, .nombre = 1, .personnes = 2, .modes = k.modesA},
                           {.debut = 1, .categorie = 184},
                           {.debut = 2, .categorie = 151, .nombre = 1, .personnes = 2, .modes = k.modesB}});
        SArbre* co = Coordination(f, 0, 1);
        CandidatArbre* c = Candidat(571);
        EXPECT_EQ(Cond2ConjointApresVirgule(co, f[2]), k.attendu) << k.modesB;
        if (k.attendu) {
            EXPECT_EQ(c->marquesAAjouter & 0x20, 0x20u);
            // 85 % for the pair; 75 % for two imperatives whose forms'
            // numbers (not given here) do not meet.
            EXPECT_EQ(c->facteurPoids, PoidsPondere(PoidsPondere(128, 85), 75));
        }
    }
}

// After a comma, a verb that is also a noun with an object pronoun before
// it written as a determiner («…, les modules»): the words are a noun
// phrase, no verb joined to the one before the comma, even when the
// lexical stage left no determiner reading to the pronoun. Another pronoun
// («…, lui modules») or a verb without a noun reading keeps the decision.
TEST_F(ConjointGeneral, ANounReadAsAVerbWithAPronounWrittenAsADeterminerIsNoConjunct)
{
    struct Cas {
        const char* pronom;
        bool nom;
        bool attendu;
    };
    for (const Cas& k :
         {Cas{"les", true, false}, Cas{"le", true, false}, Cas{"lui", true, true}, Cas{"les", false, true}}) {
        std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 151, .forme = "charge", .modes = 8},
                                        {.debut = 1, .categorie = 184, .forme = ","},
                                        {.debut = 2, .categorie = 148, .forme = k.pronom},
                                        {.debut = 3, .categorie = 151, .forme = "modules", .modes = 8}};
        if (k.nom) l.push_back({.debut = 3, .categorie = 45, .forme = "modules"});
        auto f = Feuilles(l);
        SArbre* verbe = Lie(f[3], f[2], 74);
        SArbre* co = Coordination(f, 0, 1);
        Candidat(571);
        EXPECT_EQ(Cond2ConjointGeneral(co, verbe), k.attendu) << k.pronom << " " << k.nom;
    }
}

// Two verbs after a comma, every pair of mode sets (one bit each, the
// infinitive and imperative bits together, none): the answer, the weight
// and the marks each pair had when each side's modes were asked at each
// test of them.
TEST_F(ConjointGeneral, TwoVerbsAfterACommaKeepTheAnswerOfEveryPairOfModes)
{
    const uint16_t modes[] = {0, 1, 2, 4, 8, 16, 24, 9};
    // Rows: the first conjunct's modes; columns: the second's. Two
    // imperatives are joined with mark 0x20 at 85 % then 75 %; two
    // infinitives at 85 %; any other pair is refused.
    const char* attendus[] = {
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 0/128/0 1/81/32 1/81/32 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/108/0 0/128/0 0/128/0 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 0/128/0 1/81/32 1/81/32 ",
        "0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 0/128/0 1/81/32 1/81/32 ",
    };
    std::string obtenus;
    for (uint16_t a : modes) {
        std::string ligne;
        for (uint16_t b : modes) {
            auto f = Feuilles({{.debut = 0, .categorie = 151, .nombre = 1, .personnes = 2, .modes = a},
                               {.debut = 1, .categorie = 184},
                               {.debut = 2, .categorie = 151, .nombre = 1, .personnes = 2, .modes = b}});
            SArbre* co = Coordination(f, 0, 1);
            CandidatArbre* c = Candidat(571);
            const bool accepte = Cond2ConjointApresVirgule(co, f[2]);
            ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                     std::to_string(c->marquesAAjouter) + " ";
        }
        obtenus += "\"" + ligne + "\",\n";
    }
    std::string attendu;
    for (const char* l : attendus) attendu += "\"" + std::string(l) + "\",\n";
    EXPECT_EQ(obtenus, attendu);
}

// A noun read as a verb after a comma, over every variant of its pieces
// (the pronoun's form, category, function and start, a noun reading or
// not, a comma or a word before): the answer, the weight and the readings
// read (the analysis budget's work) are the ones the test gave when it
// asked the verb's noun reading before its pronoun.
TEST_F(ConjointGeneral, ANounReadAsAVerbKeepsItsAnswerAndItsReadingsReadForEveryVariant)
{
    // Rows: the pronoun «les», «le», «lui»; in each, category 148 then 53,
    // function 74 then 75, a noun reading or not, a comma or a word before,
    // the pronoun starting the verb's node or not: the answer, the weight
    // and the readings read. Only «les» and «le» of category 148 under
    // function 74 after a comma, before a verb with a noun reading, refuse.
    const char* attendus[] = {
        "0/128/3 1/96/1 1/96/2 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 ",
        "0/128/3 1/96/1 1/96/2 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 ",
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "
        "1/96/2 1/96/1 1/96/1 1/96/1 1/96/2 1/96/1 1/96/1 1/96/1 "};
    std::vector<std::string> obtenus;
    for (const char* pronom : {"les", "le", "lui"}) {
        std::string ligne;
        for (uint16_t categorie : {148, 53}) {
            for (uint16_t fonctionPronom : {74, 75}) {
                for (bool nom : {true, false}) {
                    for (bool virgule : {true, false}) {
                        for (bool colle : {true, false}) {
                            std::vector<LectureEcrite> l = {
                                {.debut = 0, .categorie = 151, .forme = "charge", .modes = 8},
                                {.debut = 1,
                                 .categorie = static_cast<uint16_t>(virgule ? 184 : 45),
                                 .forme = virgule ? "," : "mot"},
                                {.debut = 2, .categorie = categorie, .forme = pronom},
                                {.debut = 3, .categorie = 151, .forme = "modules", .modes = 8}};
                            if (nom) l.push_back({.debut = 3, .categorie = 45, .forme = "modules"});
                            auto f = Feuilles(l);
                            // A pronoun that starts the verb's node, or one
                            // given as a child without its span.
                            SArbre* verbe = colle ? Lie(f[3], f[2], fonctionPronom)
                                                  : noeuds_essai::Avec(tas, f[3], f[2], fonctionPronom, 1);
                            SArbre* co = Coordination(f, 0, 1);
                            CandidatArbre* c = Candidat(571);
                            const uint64_t avant = Analex::DonneLecturesLues();
                            const bool accepte = Cond2ConjointGeneral(co, verbe);
                            const uint64_t lues = Analex::DonneLecturesLues() - avant;
                            ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                                     std::to_string(lues) + " ";
                        }
                    }
                }
            }
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

// A clause opened by «vous» or «nous» after the comma, over every variant
// of its pieces (the pronoun's form and category, a comma or a word before
// it, a conjugated verb after it or a noun): the answer, the weight and the
// readings read (the analysis budget's work) are the ones the test gave
// when it asked the pronoun's category through MotEstPronomPersonnel113.
TEST_F(ConjointGeneral, APronounOpeningAClauseAfterACommaKeepsItsAnswerAndItsReadingsRead)
{
    // Rows: «vous», «nous», «les», «Vous»; in each, category 113, 109 then
    // 148, a comma or a word before, a verb or a noun after.
    const char* attendus[] = {
        "0/128/3 0/128/3 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 ",
        "0/128/3 0/128/3 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 ",
        "1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 ",
        "1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 1/96/2 0/128/2 1/96/1 0/128/1 "};
    std::vector<std::string> obtenus;
    for (const char* pronom : {"vous", "nous", "les", "Vous"}) {
        std::string ligne;
        for (uint16_t categorie : {113, 109, 148}) {
            for (bool virgule : {true, false}) {
                for (bool verbe : {true, false}) {
                    auto f = Feuilles({{.debut = 0, .categorie = 151, .forme = "charge", .modes = 8},
                                       {.debut = 1,
                                        .categorie = static_cast<uint16_t>(virgule ? 184 : 45),
                                        .forme = virgule ? "," : "mot"},
                                       {.debut = 2, .categorie = categorie, .forme = pronom},
                                       {.debut = 3,
                                        .categorie = static_cast<uint16_t>(verbe ? 151 : 45),
                                        .forme = verbe ? "doit" : "modules",
                                        .modes = static_cast<uint16_t>(verbe ? 8 : 0)}});
                    SArbre* dependant = Lie(f[3], f[2], 74);
                    SArbre* co = Coordination(f, 0, 1);
                    CandidatArbre* c = Candidat(571);
                    const uint64_t avant = Analex::DonneLecturesLues();
                    const bool accepte = Cond2ConjointGeneral(co, dependant);
                    const uint64_t lues = Analex::DonneLecturesLues() - avant;
                    ligne += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                             std::to_string(lues) + " ";
                }
            }
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

}  // namespace

namespace {

bool VerbeAdmisEssai(SArbre*)
{
    return true;
}

bool ImperatifAdmisEssai(SArbre*, SArbre*, bool, bool)
{
    return true;
}

// Two verbs after a comma, the second ending the sentence or followed by a
// noun, the first opening it or after an adverb, with and without an
// installed test of the admitted verb (and of the admitted imperative),
// every pair of four mode sets: the answer, the weight and the marks are
// the ones the condition gave when it searched the sentence's end and
// start before asking for that test; with the test installed, the readings
// read too; without it, no more readings than then.
TEST_F(ConjointGeneral, TwoVerbsAfterACommaSearchTheEndsOnlyWithTheAdmittedVerbTest)
{
    const uint16_t modes[] = {8, 16, 1, 9};
    // Sixteen pairs a row: without the test, then with it; in each, the
    // second verb followed by a noun then ending the sentence, the first
    // after an adverb then opening it.
    const char* attendu =
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/32 0/128/0 0/128/0 1/81/32 0/128/0 1/108/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 0/128/0 1/81/32 "
        "0/128/0 0/128/0 1/81/32 "
        "1/81/0 0/108/0 1/108/0 1/81/0 0/108/0 1/108/0 0/108/0 0/108/0 0/108/0 0/108/0 1/108/0 1/108/0 1/81/0 0/108/0 "
        "1/108/0 1/81/0 ";
    const std::vector<int> luesAvant = {5, 1, 1, 5, 1, 4, 1, 1, 1, 1, 1, 1, 5, 1, 1, 5, 5, 1, 1, 5, 1, 4, 1, 1, 1, 1,
                                        1, 1, 5, 1, 1, 5, 4, 2, 2, 4, 2, 4, 2, 2, 2, 2, 2, 2, 4, 2, 2, 4, 2, 0, 0, 2,
                                        0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 5, 1, 1, 5, 1, 4, 1, 1, 1, 1, 1, 1, 5, 1,
                                        1, 5, 5, 1, 1, 5, 1, 4, 1, 1, 1, 1, 1, 1, 5, 1, 1, 5, 4, 2, 2, 4, 2, 4, 2, 2,
                                        2, 2, 2, 2, 4, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    std::string obtenu;
    std::vector<int> lues;
    AdmissionsEnAttente admissions{};
    admissions.verbeImperatifAdmis = &ImperatifAdmisEssai;
    for (bool installe : {false, true}) {
        InstalleEstVerbeParticipeAdmis(installe ? &VerbeAdmisEssai : nullptr);
        InstalleAdmissionsEnAttente(installe ? &admissions : nullptr);
        for (bool fin : {false, true}) {
            for (bool debut : {false, true}) {
                for (uint16_t a : modes) {
                    for (uint16_t b : modes) {
                        std::vector<LectureEcrite> l;
                        int t = 0;
                        if (!debut) l.push_back({.debut = t++, .categorie = 35});
                        const int iA = static_cast<int>(l.size());
                        l.push_back({.debut = t++, .categorie = 151, .nombre = 1, .personnes = 2, .modes = a});
                        l.push_back({.debut = t++, .categorie = 184, .forme = ","});
                        const int iB = static_cast<int>(l.size());
                        l.push_back({.debut = t++, .categorie = 151, .nombre = 1, .personnes = 2, .modes = b});
                        if (!fin) l.push_back({.debut = t++, .categorie = 45});
                        auto f = Feuilles(l);
                        SArbre* co = Coordination(f, static_cast<std::size_t>(iA), static_cast<std::size_t>(iA + 1));
                        CandidatArbre* c = Candidat(571);
                        const uint64_t avant = Analex::DonneLecturesLues();
                        const bool accepte = Cond2ConjointApresVirgule(co, f[static_cast<std::size_t>(iB)]);
                        lues.push_back(static_cast<int>(Analex::DonneLecturesLues() - avant));
                        obtenu += std::to_string(accepte) + "/" + std::to_string(c->facteurPoids) + "/" +
                                  std::to_string(c->marquesAAjouter) + " ";
                    }
                }
            }
        }
    }
    InstalleEstVerbeParticipeAdmis(nullptr);
    InstalleAdmissionsEnAttente(nullptr);
    EXPECT_EQ(obtenu, attendu);
    ASSERT_EQ(lues.size(), luesAvant.size());
    for (std::size_t i = 0; i < lues.size(); ++i) {
        if (i < lues.size() / 2)
            EXPECT_LE(lues[i], luesAvant[i]) << i;
        else
            EXPECT_EQ(lues[i], luesAvant[i]) << i;
    }
}

}  // namespace
