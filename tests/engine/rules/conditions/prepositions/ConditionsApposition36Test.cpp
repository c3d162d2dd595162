// The noun apposition (function 36) on hand-written sentences: the weights
// of the untyped and typed pairs, the typed flag, and the quantity group
// set in apposition.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/ConditionsApposition36.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class ConditionsApposition36 : public NoeudsLecturesEssai {
protected:
    struct Paire {
        SArbre* tete;
        SArbre* autre;
    };
    // « T A »: the head noun at token 0, the apposed noun at 1, with the
    // further readings given (at token 1 for a reading of the same span).
    Paire Apposition(LectureEcrite tete, LectureEcrite autre, std::vector<LectureEcrite> autres = {})
    {
        tete.debut = 0;
        autre.debut = 1;
        std::vector<LectureEcrite> l = {tete, autre};
        l.insert(l.end(), autres.begin(), autres.end());
        const std::vector<MotPhrase*> p = Phrase(l);
        return {Noeud(p[0]), Noeud(p[1])};
    }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    static LectureEcrite Nom(const char* forme, uint16_t genre = 1)
    {
        return {.categorie = 45, .forme = forme, .genre = genre, .nombre = 1};
    }
};

// An untyped pair of plain nouns is taken at 30 %; the same lexeme on both
// halves the weight first (38, then 19).
TEST_F(ConditionsApposition36, TwoNounsOfTheSameLexemeLoseHalfTheirWeightFirst)
{
    Paire p = Apposition(Nom("livre"), Nom("objet"));
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 38);
    LectureEcrite meme = Nom("livre");
    meme.entree = 0;
    p = Apposition(Nom("livre"), meme);
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 19);
    // Typed (both of trait 372) and of disjoint genders: the half only.
    LectureEcrite titre = {.categorie = 45, .forme = "chef", .traits = {T(372)}, .genre = 1, .nombre = 1};
    LectureEcrite titreMeme = titre;
    titreMeme.genre = 2;
    titreMeme.entree = 0;
    p = Apposition(titre, titreMeme);
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 64);
}

// The typed pairs: the flag is set for them only, and left alone (the
// caller's false) for an admitted untyped pair; a refused pair leaves it
// too.
TEST_F(ConditionsApposition36, TheTypedFlagIsSetForTheTypedPairsOnly)
{
    struct Cas {
        const char* quoi;
        LectureEcrite tete;
        LectureEcrite autre;
        bool attendu;
        bool typee;
    };
    const LectureEcrite t372 = {.categorie = 45, .forme = "chef", .traits = {T(372)}, .genre = 1, .nombre = 1};
    const std::vector<Cas> cas = {
        {"both of trait 372", t372, t372, true, true},
        {"lexeme 404 before a word of trait 372", {.categorie = 45, .lexie = 404}, t372, true, true},
        {"a dependant of trait 1137", t372, {.categorie = 45, .traits = {T(1137)}}, false, false},
        {"a head of sense 1547", {.categorie = 45, .sens = {S(0, 1547)}}, Nom("objet"), true, false},
        {"a plain pair", Nom("livre"), Nom("objet"), false, false},
    };
    for (const Cas& k : cas) {
        const Paire p = Apposition(k.tete, k.autre);
        Frais();
        bool typee = false;
        EXPECT_EQ(VerifieAppositionTypee(p.tete, p.autre, &typee), k.attendu) << k.quoi;
        EXPECT_EQ(typee, k.typee) << k.quoi;
    }
    EXPECT_FALSE(VerifieAppositionTypee(nullptr, nullptr, nullptr));
}

// A typed pair of disjoint genders is taken at the weight reached; with a
// shared gender and another reading of the same form (an adjective), 85 %
// in the untyped reading step, then 30 % for the typed pair: 108, then 32.
TEST_F(ConditionsApposition36, ATypedPairWithASameFormReadingFallsTo30Percent)
{
    LectureEcrite tete = {.categorie = 45, .forme = "chef", .traits = {T(372), T(1205)}, .genre = 1, .nombre = 1};
    LectureEcrite autre = {.categorie = 45, .forme = "adjoint", .traits = {T(372)}, .genre = 1, .nombre = 1};
    LectureEcrite adjectif = {.debut = 1, .categorie = 51, .forme = "adjoint", .genre = 1, .nombre = 1};
    Paire p = Apposition(tete, autre, {adjectif});
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 32);
    autre.genre = 2;
    adjectif.genre = 2;
    p = Apposition(tete, autre, {adjectif});
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 108);
    p = Apposition(tete, autre);
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    EXPECT_EQ(Poids(), 128);
}

// A group of category 511 whose word has trait 1137 and whose only child is
// a cardinal determiner passes; without the trait it needs a head of
// lexeme 407.
TEST_F(ConditionsApposition36, AQuantityGroupNeedsTrait1137OrAHeadOfLexeme407)
{
    const std::vector<MotPhrase*> p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "page", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 71, .forme = "deux"},
        {.debut = 2, .categorie = 45, .forme = "unités", .traits = {T(1137)}, .genre = 2, .nombre = 2},
        {.debut = 2, .categorie = 45, .forme = "pages", .genre = 2, .nombre = 2},
    });
    SArbre* tete = Noeud(p[0]);
    SArbre* avecTrait = Attache(Noeud(p[2], 511), Noeud(p[1]), 110);
    SArbre* sansTrait = Attache(Noeud(p[3], 511), Noeud(p[1]), 110);
    Frais();
    EXPECT_TRUE(ConditionApposition36(tete, avecTrait));
    Frais();
    EXPECT_FALSE(ConditionApposition36(tete, sansTrait));
}

// The first refusals: trait 1178 outside category 276, lexeme 926, a head
// of trait 1108; a missing node.
TEST_F(ConditionsApposition36, TheFirstRefusals)
{
    struct Cas {
        const char* quoi;
        LectureEcrite tete;
        LectureEcrite autre;
    };
    const std::vector<Cas> cas = {
        {"a dependant of trait 1178", Nom("livre"), {.categorie = 45, .traits = {T(1178)}}},
        {"a dependant of lexeme 926", Nom("livre"), {.categorie = 45, .lexie = 926}},
        {"a head of trait 1108", {.categorie = 45, .traits = {T(1108)}}, Nom("objet")},
    };
    for (const Cas& k : cas) {
        const Paire p = Apposition(k.tete, k.autre);
        Frais();
        EXPECT_FALSE(ConditionApposition36(p.tete, p.autre)) << k.quoi;
    }
    const Paire p = Apposition(Nom("livre"), Nom("objet"));
    EXPECT_FALSE(ConditionApposition36(nullptr, p.autre));
    EXPECT_FALSE(ConditionApposition36(p.tete, nullptr));
}

// A capitalised name without a determiner after a title (both of trait
// 372): «le docteur Martin» is an apposed name; a stressed pronoun by its
// traits (1177 with 1127, «le docteur Lui-même») is refused.
TEST_F(ConditionsApposition36, ACapitalisedStressedPronounIsNoApposedName)
{
    const LectureEcrite docteur = {.categorie = 45, .forme = "docteur", .traits = {T(372)}, .genre = 1, .nombre = 1};
    Paire p = Apposition(docteur, {.categorie = 45, .forme = "Martin", .traits = {T(372)}, .genre = 1, .nombre = 1});
    Frais();
    EXPECT_TRUE(ConditionApposition36(p.tete, p.autre));
    p = Apposition(docteur,
                   {.categorie = 45, .forme = "Lui", .traits = {T(372), T(1177), T(1127)}, .genre = 1, .nombre = 1});
    Frais();
    EXPECT_FALSE(ConditionApposition36(p.tete, p.autre));
}

// A typed pair (both of trait 372): «Le docteur Martin viendra.» is taken;
// «Pour le docteur, Martin viendra.» is refused, the comma opening a name
// that nothing closes; «J'ai vu le docteur, Martin, hier.» is taken, the
// name set apart by two commas.
TEST_F(ConditionsApposition36, ATypedPairOpenedByACommaNeedsItsClosingComma)
{
    const LectureEcrite docteur = {.categorie = 45, .forme = "docteur", .traits = {T(372)}, .genre = 1, .nombre = 1};
    const LectureEcrite martin = {.categorie = 45, .forme = "martin", .traits = {T(372)}, .genre = 1, .nombre = 1};
    const LectureEcrite virgule = {.categorie = 184, .forme = ","};
    const LectureEcrite verbe = {.categorie = 151, .forme = "viendra", .personnes = 4, .modes = 1};
    const auto phrase = [&](std::vector<LectureEcrite> l) {
        for (std::size_t i = 0; i < l.size(); ++i) l[i].debut = static_cast<int32_t>(i);
        return Phrase(l);
    };
    std::vector<MotPhrase*> m = phrase({docteur, martin, verbe});
    Frais();
    EXPECT_TRUE(ConditionApposition36(Noeud(m[0]), Noeud(m[1])));
    m = phrase({docteur, virgule, martin, verbe});
    Frais();
    EXPECT_FALSE(ConditionApposition36(Noeud(m[0]), Noeud(m[2])));
    m = phrase({docteur, virgule, martin, virgule, verbe});
    Frais();
    EXPECT_TRUE(ConditionApposition36(Noeud(m[0]), Noeud(m[2])));
}

}  // namespace
