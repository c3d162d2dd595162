// The epithet conditions, the day of the month and the determiner of the
// pronoun 502 on hand-written readings: what each accepts and refuses, and
// the weight, category and marks it leaves in the candidate state. An
// adjective at token 0 before a noun at token 1 (the noun's further
// readings are other readings of the same token).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/DeterminantsEssai.h"

namespace {

class ConditionsEpithetes : public DeterminantsEssai {
protected:
    static LectureEcrite Adjectif(std::vector<TraitLexie> traits, uint16_t genre = 1, const char* forme = "joli")
    {
        return {.categorie = 51, .forme = forme, .traits = std::move(traits), .genre = genre, .nombre = 1};
    }
    uint64_t MarquesSecondaires() { return Candidat()->marquesEtatAAjouter; }
};

TEST_F(ConditionsEpithetes, AnAdjectiveOfFixedGenderWithoutPlacementTraitIsRefused)
{
    // The hand-written readings carry no lexical gender variation: without a
    // placement trait the adjective is refused before the last weighting
    // (the compiled lexicon's «joli» reaches it: EpithetesReelTest).
    const Paire p = Deux(Adjectif({}), {Nom()});
    Frais();
    EXPECT_FALSE(Cond138EpitheteAvantNom(p.h, p.d));
}

TEST_F(ConditionsEpithetes, PlacementTraitsDecide)
{
    struct Cas {
        const char* nom;
        std::vector<TraitLexie> traits;
        bool autreLectureAdjectif;  // a noun reading of the adjective
        bool autreLectureNom;       // a verb reading of the noun
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        // Trait 997 whatever the other traits (1002 refuses otherwise); 75 %
        // only when the noun has a reading that is not a noun.
        {"997", {T(997), T(1002)}, false, false, true, 128},
        {"997 noun read as verb", {T(997), T(1002)}, false, true, true, 96},
        {"997 with a noun reading", {T(997)}, true, false, true, 128},
        // Trait 1003 without 991: accepted as it stands.
        {"1003", {T(1003)}, false, true, true, 128},
        {"1000", {T(1000)}, true, false, true, 128},
        {"1005", {T(1005)}, false, false, true, 128},
        {"2080", {T(2080)}, false, false, true, 128},
        // No placement trait: a noun reading of the adjective refuses it
        // («grand»), so do traits 1002 and 1004.
        {"noun reading", {}, true, false, false, 128},
        {"1002", {T(1002)}, false, false, false, 128},
        {"1004", {T(1004)}, false, false, false, 128},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> noms = {Nom()};
        if (k.autreLectureNom)
            noms.push_back({.categorie = 151, .forme = "chat", .nombre = 1, .personnes = 4, .modes = 1});
        Paire p{};
        if (k.autreLectureAdjectif) {
            const std::vector<MotPhrase*> l =
                Phrase({Adjectif(k.traits, 1, "grand"),
                        {.debut = 0, .categorie = 45, .forme = "grand", .genre = 1, .nombre = 1},
                        {.debut = 1, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1}});
            p = {Noeud(l[0]), Noeud(l[2])};
        } else {
            p = Deux(Adjectif(k.traits), noms);
        }
        Frais();
        EXPECT_EQ(Cond138EpitheteAvantNom(p.h, p.d), k.attendu) << k.nom;
        if (k.attendu) {
            EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.nom;
        }
    }
}

TEST_F(ConditionsEpithetes, AGenderConflictThatAnotherReadingCouldSolveIsMarkedNotRefused)
{
    // «jolie chat»: the noun has a feminine reading of the same form: the
    // new node gets the second-word mark 0x2000000 and the tests go on.
    Paire p = Deux(Adjectif({T(1003)}, 2, "jolie"), {Nom(1), Nom(2)});
    Frais();
    EXPECT_TRUE(Cond138EpitheteAvantNom(p.h, p.d));
    EXPECT_EQ(MarquesSecondaires() & 0x2000000, 0x2000000u);
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // Without the other reading there is no conflict to report: no mark.
    p = Deux(Adjectif({T(1003)}, 2, "jolie"), {Nom(1)});
    Frais();
    EXPECT_TRUE(Cond138EpitheteAvantNom(p.h, p.d));
    EXPECT_EQ(MarquesSecondaires() & 0x2000000, 0u);
}

TEST_F(ConditionsEpithetes, ARefusedRuleLeavesNothingForTheNext)
{
    // The mark is given, then the numbers refuse (a plural adjective before
    // a singular noun); the next rule starts from a fresh state.
    const Paire p =
        Deux({.categorie = 51, .forme = "jolies", .traits = {T(1003)}, .genre = 2, .nombre = 2}, {Nom(1), Nom(2)});
    Frais();
    EXPECT_FALSE(Cond138EpitheteAvantNom(p.h, p.d));
    EXPECT_NE(MarquesSecondaires() & 0x2000000, 0u);
    Frais();
    EXPECT_EQ(MarquesSecondaires(), 0u);
    EXPECT_EQ(Candidat()->categorie, 0);
}

TEST_F(ConditionsEpithetes, TheEpithetOfLexeme515AndTheParticipleEndInTheCentralTest)
{
    // A participle of trait 2080 is an adjective for the central test.
    Paire p = Deux({.categorie = 208, .forme = "connu", .traits = {T(2080)}, .genre = 1, .nombre = 1}, {Nom()});
    Frais();
    EXPECT_TRUE(Cond138ParticipeAvantNom(p.h, p.d));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // A participle without it needs a determiner before it.
    p = Deux({.categorie = 208, .forme = "connu", .genre = 1, .nombre = 1}, {Nom()});
    Frais();
    EXPECT_FALSE(Cond138ParticipeAvantNom(p.h, p.d));
    // Lexeme 515 before a noun of trait 1202: the central test decides.
    p = Deux({.categorie = 51, .forme = "seul", .lexie = 515, .traits = {T(1003)}, .genre = 1, .nombre = 1},
             {{.categorie = 45, .forme = "chat", .traits = {T(1202)}, .genre = 1, .nombre = 1}});
    Frais();
    EXPECT_TRUE(Cond138EpitheteLexie515(p.h, p.d));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // Without one of the noun traits it asks for: refused.
    p = Deux({.categorie = 51, .forme = "seul", .lexie = 515, .traits = {T(1003)}, .genre = 1, .nombre = 1}, {Nom()});
    EXPECT_FALSE(Cond138EpitheteLexie515(p.h, p.d));
}

TEST_F(ConditionsEpithetes, TheDayOfTheMonthSetsItsCategoryBeforeItMayRefuse)
{
    // «le premier mai»: a masculine definite determiner before the day
    // gives 45, none gives 511; a refusal keeps what was written until the
    // next rule's reset.
    struct Cas {
        const char* nom;
        bool determinant;
        bool trait1082;
        bool attendu;
        uint16_t categorie;
    };
    const std::vector<Cas> cas = {
        {"le premier mai", true, true, true, 45},
        {"premier mai", false, true, true, 511},
        {"le second mai, no trait 1082", true, false, false, 45},
        {"second mai, no trait 1082", false, false, false, 511},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> l;
        if (k.determinant) l.push_back({.categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1});
        std::vector<TraitLexie> jour;
        if (k.trait1082) jour.push_back(T(1082));
        const int debut = k.determinant ? 1 : 0;
        l.push_back({.debut = debut, .categorie = 73, .forme = "premier", .traits = jour, .genre = 1, .nombre = 1});
        l.push_back(
            {.debut = debut + 1, .categorie = 45, .forme = "mai", .genre = 1, .nombre = 1, .sens = {{0, 1711}}});
        const std::vector<MotPhrase*> p = Phrase(l);
        SArbre* d = Noeud(p[debut], 638);
        SArbre* h = Noeud(p[debut + 1]);
        Frais();
        EXPECT_EQ(Cond116JourDuMois(h, d), k.attendu) << k.nom;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.nom;
    }
}

TEST_F(ConditionsEpithetes, AParticipleAfterADemonstrativeWithAModifierIsAlwaysAccepted)
{
    // «tout celui connu»: the pronoun has a left child 234; the category is
    // 471 at the sentence end, 236 before a comma, else the rule's own.
    struct Cas {
        const char* nom;
        bool virgule;
        int32_t jetons;
        uint16_t categorie;
    };
    const std::vector<Cas> cas = {
        {"at the end", false, 3, 471},
        {"before a comma", true, 5, 236},
        {"in the middle", false, 5, 0},
    };
    for (const Cas& k : cas) {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 35, .forme = "tout"},
            {.debut = 1, .categorie = 120, .forme = "celui", .genre = 1, .nombre = 1},
            {.debut = 2, .categorie = 208, .forme = "connu", .genre = 1, .nombre = 1},
        };
        l.push_back(
            {.debut = 3, .categorie = static_cast<uint16_t>(k.virgule ? 184 : 45), .forme = k.virgule ? "," : "chat"});
        const std::vector<MotPhrase*> p = Phrase(l);
        SArbre* h = Attache(Noeud(p[1]), Noeud(p[0]), 234);
        SArbre* d = Noeud(p[2]);
        Frais()->nbJetons = k.jetons;
        EXPECT_TRUE(Cond137ParticipeApresPronomDemonstratif(h, d)) << k.nom;
        EXPECT_EQ(Candidat()->categorie, k.categorie) << k.nom;
    }
    // Without the modifier, a word of trait 1035 must come before: 332.
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "comme", .traits = {T(1035)}},
        {.debut = 1, .categorie = 120, .forme = "celui", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 208, .forme = "connu", .genre = 1, .nombre = 1},
    });
    Frais();
    EXPECT_TRUE(Cond137ParticipeApresPronomDemonstratif(Noeud(p[1]), Noeud(p[2])));
    EXPECT_EQ(Candidat()->categorie, 332);
    const std::vector<MotPhrase*> q = Phrase({
        {.debut = 0, .categorie = 35, .forme = "bien"},
        {.debut = 1, .categorie = 120, .forme = "celui", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 208, .forme = "connu", .genre = 1, .nombre = 1},
    });
    Frais();
    EXPECT_FALSE(Cond137ParticipeApresPronomDemonstratif(Noeud(q[1]), Noeud(q[2])));
}

}  // namespace

namespace {

// A detached epithet after its noun is set apart by punctuation: «Une
// voiture, garée devant l’école, …» (the participle marked detached, a comma
// before it inside the sentence) is admitted; «une voiture garée» (right
// after its noun) is the plain epithet and refused.
TEST_F(ConditionsEpithetes, ADetachedEpithetIsSetApartFromItsNoun)
{
    const std::vector<MotPhrase*> p =
        Phrase({{.debut = 0, .categorie = 45, .forme = "voiture", .genre = 2, .nombre = 1},
                {.debut = 1, .categorie = 208, .forme = "garée", .genre = 2, .nombre = 1}});
    SArbre* nom = Noeud(p[0], 511);
    SArbre* participe = Noeud(p[1]);
    Frais();
    EXPECT_FALSE(VerifieEpitheteDetacheeDeNom(nom, participe));
    participe->MetsMarques(0x100000 | 0x2000000);
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeNom(nom, participe));
    // «voiture , garée»: a comma ends where the participle starts.
    const std::vector<MotPhrase*> q =
        Phrase({{.debut = 0, .categorie = 45, .forme = "voiture", .genre = 2, .nombre = 1},
                {.debut = 1, .categorie = 184, .forme = ","},
                {.debut = 2, .categorie = 208, .forme = "garée", .genre = 2, .nombre = 1}});
    Frais();
    EXPECT_TRUE(VerifieEpitheteDetacheeDeNom(Noeud(q[0], 511), Noeud(q[2])));
}

}  // namespace
