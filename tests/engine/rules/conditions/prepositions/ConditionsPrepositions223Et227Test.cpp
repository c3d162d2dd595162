// The prepositions that introduce a group (functions 223 and 227) on
// hand-written sentences: the numeral and the preposition of lexeme 642,
// the time node, the quantity group after a preposition of category 43.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/rules/conditions/ConditionsPrepositions223Et227.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

// A quantity analysis that takes every node, with its second flag.
bool ToutGroupe(SArbre* /*noeud*/, bool /*etendu*/, bool /*option*/, bool sorties[5])
{
    for (int i = 0; i < 5; ++i) sorties[i] = i == 1;
    return true;
}

class ConditionsPrepositions : public NoeudsLecturesEssai {
protected:
    void TearDown() override
    {
        InstalleAnalyseGroupeDeQuantite(nullptr);
        NoeudsLecturesEssai::TearDown();
    }
    struct Paire {
        SArbre* tete;
        SArbre* preposition;
    };
    // « [avant] P H »: the words before (from token 0), the preposition,
    // then the head's reading.
    Paire Introduit(std::vector<LectureEcrite> avant, LectureEcrite preposition, LectureEcrite tete,
                    uint16_t categorie = 0)
    {
        int debut = 0;
        for (LectureEcrite& l : avant) l.debut = debut++;
        preposition.debut = debut;
        tete.debut = debut + 1;
        std::vector<LectureEcrite> l = avant;
        l.push_back(preposition);
        l.push_back(tete);
        const std::vector<MotPhrase*> p = Phrase(l);
        return {Noeud(p.back(), categorie), Noeud(p[p.size() - 2])};
    }
    uint16_t Categorie() { return Candidat()->categorie; }
    uint8_t Poids() { return Candidat()->facteurPoids; }
    static LectureEcrite Pour() { return {.categorie = 4, .forme = "pour", .lexie = 284}; }
};

// A numeral head that is no coordination of kind 8 takes no preposition of
// function 223 without a left child 289.
TEST_F(ConditionsPrepositions, ANumeralTakesNoPrepositionWithoutALeftChild289)
{
    for (uint16_t categorie : {69, 71}) {
        const Paire p = Introduit({}, Pour(), {.categorie = categorie, .forme = "deux"});
        Frais();
        EXPECT_FALSE(VerifiePreposition223(p.tete, p.preposition)) << categorie;
        const std::vector<MotPhrase*> l = Phrase({
            {.debut = 0, .categorie = 4, .forme = "pour", .lexie = 284},
            {.debut = 1, .categorie = 35, .forme = "environ"},
            {.debut = 2, .categorie = categorie, .forme = "deux"},
        });
        SArbre* avec289 = Attache(Noeud(l[2]), Noeud(l[1]), 289);
        Frais();
        EXPECT_TRUE(VerifiePreposition223(avec289, Noeud(l[0]))) << categorie;
    }
}

// The preposition of lexeme 642 before a plain singular noun group is
// refused, before a plural one accepted.
TEST_F(ConditionsPrepositions, Lexeme642RefusesAPlainSingularGroup)
{
    const LectureEcrite p642 = {.categorie = 4, .forme = "entre", .lexie = 642};
    struct Cas {
        const char* quoi;
        uint16_t nombre;
        bool attendu;
    };
    const std::vector<Cas> cas = {{"singular", 1, false}, {"plural", 2, true}, {"either", 3, true}};
    for (const Cas& k : cas) {
        const Paire p = Introduit({}, p642, {.categorie = 45, .forme = "amis", .genre = 1, .nombre = k.nombre}, 511);
        Frais();
        EXPECT_EQ(VerifiePreposition223(p.tete, p.preposition), k.attendu) << k.quoi;
        Frais();
        EXPECT_EQ(ConditionIntroducteur223(p.tete, p.preposition), k.attendu) << k.quoi;
    }
}

// A time node after a preposition becomes 384 when the preposition may
// introduce a time; otherwise it is refused.
TEST_F(ConditionsPrepositions, ATimeNodeBecomes384)
{
    Paire p = Introduit({}, {.categorie = 4, .forme = "vers", .traits = {T(375)}}, {.categorie = 71}, 90);
    Frais();
    EXPECT_TRUE(ConditionIntroducteur223(p.tete, p.preposition));
    EXPECT_EQ(Categorie(), 384);
    EXPECT_EQ(Poids(), 128);
    p = Introduit({}, {.categorie = 4, .forme = "sans"}, {.categorie = 71}, 90);
    Frais();
    EXPECT_FALSE(ConditionIntroducteur223(p.tete, p.preposition));
}

// A quantity group of category 511 after a preposition of category 43 with
// trait 1267 becomes 516: 108 at the sentence start or after a comma, 96
// elsewhere; without the trait the result follows the preposition.
TEST_F(ConditionsPrepositions, AQuantityGroupAfterALocutionBecomes516)
{
    InstalleAnalyseGroupeDeQuantite(&ToutGroupe);
    const LectureEcrite locution = {.categorie = 43, .forme = "près de", .traits = {T(1267)}};
    const LectureEcrite groupe = {.categorie = 45, .forme = "cent", .genre = 1, .nombre = 2};
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"at the sentence start", {}, 108},
        {"after a comma", {{.categorie = 45, .forme = "gens"}, {.categorie = 184, .forme = ","}}, 108},
        {"elsewhere", {{.categorie = 151, .forme = "compte"}}, 96},
    };
    for (const Cas& k : cas) {
        const Paire p = Introduit(k.avant, locution, groupe, 511);
        Frais();
        EXPECT_TRUE(ConditionIntroducteur223Locution(p.tete, p.preposition)) << k.quoi;
        EXPECT_EQ(Categorie(), 516) << k.quoi;
        EXPECT_EQ(Poids(), k.poids) << k.quoi;
    }
    const Paire p = Introduit({}, {.categorie = 43, .forme = "près de"}, groupe, 511);
    Frais();
    EXPECT_TRUE(ConditionIntroducteur223Locution(p.tete, p.preposition));
    EXPECT_NE(Categorie(), 516);
}

// The quantity record (rule 1913) takes a group that the quantity analysis
// takes and whose head word agrees with the preposition's («pour trois
// euros»); a gender or a number the two words do not share refuses, and so
// does a group that is no quantity, where the plain record takes it.
TEST_F(ConditionsPrepositions, TheQuantityRecordAsksAQuantityThatAgreesWithItsPreposition)
{
    const LectureEcrite euros = {.categorie = 45, .forme = "euros", .genre = 1, .nombre = 2};
    struct Cas {
        const char* quoi;
        LectureEcrite preposition;
        LectureEcrite tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"an invariable preposition", Pour(), euros, true},
        {"a preposition of the same gender and number",
         {.categorie = 4, .forme = "passés", .genre = 1, .nombre = 2},
         euros,
         true},
        {"a preposition of the other gender",
         {.categorie = 4, .forme = "passées", .genre = 2, .nombre = 2},
         euros,
         false},
        {"a preposition of the other number",
         {.categorie = 4, .forme = "passé", .genre = 1, .nombre = 1},
         euros,
         false},
    };
    InstalleAnalyseGroupeDeQuantite(&ToutGroupe);
    for (const Cas& k : cas) {
        const Paire p = Introduit({}, k.preposition, k.tete, 511);
        Frais();
        EXPECT_EQ(ConditionIntroducteur223Quantite(p.tete, p.preposition), k.attendu) << k.quoi;
    }
    InstalleAnalyseGroupeDeQuantite(nullptr);
    const Paire p = Introduit({}, Pour(), {.categorie = 45, .forme = "amis", .genre = 1, .nombre = 2}, 511);
    Frais();
    EXPECT_FALSE(ConditionIntroducteur223Quantite(p.tete, p.preposition));
    Frais();
    EXPECT_TRUE(ConditionIntroducteur223(p.tete, p.preposition));
    EXPECT_FALSE(ConditionIntroducteur223(nullptr, p.preposition));
    EXPECT_FALSE(ConditionIntroducteur223Quantite(nullptr, p.preposition));
    EXPECT_FALSE(ConditionIntroducteur227(p.tete, nullptr));
}

// Function 227: a pronoun 132 needs trait 2212; a head with another reading
// of category 36 and no determiner is refused.
TEST_F(ConditionsPrepositions, TheRefusalsOfFunction227)
{
    const LectureEcrite de = {.categorie = 6, .forme = "de"};
    struct Cas {
        const char* quoi;
        LectureEcrite tete;
        std::vector<LectureEcrite> autres;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"a pronoun 132", {.categorie = 132, .forme = "celui"}, {}, false},
        {"a pronoun 132 of trait 2212", {.categorie = 132, .forme = "celui", .traits = {T(2212)}}, {}, true},
        {"another reading 36",
         {.categorie = 45, .forme = "mieux"},
         {{.debut = 1, .categorie = 36, .forme = "mieux"}},
         false},
        {"a plain noun", {.categorie = 45, .forme = "marché"}, {}, true},
    };
    for (const Cas& k : cas) {
        LectureEcrite p = de;
        LectureEcrite t = k.tete;
        p.debut = 0;
        t.debut = 1;
        std::vector<LectureEcrite> l = {p, t};
        l.insert(l.end(), k.autres.begin(), k.autres.end());
        const std::vector<MotPhrase*> m = Phrase(l);
        Frais();
        EXPECT_EQ(ConditionIntroducteur227(Noeud(m[1]), Noeud(m[0])), k.attendu) << k.quoi;
    }
}

// Function 227: the preposition «de» before a head whose determiner is the
// word «de» («de de vue», a word written twice) is refused; before the
// article «la» it is taken.
TEST_F(ConditionsPrepositions, ThePrepositionDeRefusesTheDeterminerDe)
{
    struct Cas {
        const char* determinant;
        bool attendu;
    };
    for (const Cas& k : {Cas{"de", false}, Cas{"la", true}}) {
        const std::vector<MotPhrase*> m = Phrase({{.debut = 0, .categorie = 6, .forme = "de", .lexie = lexie::de},
                                                  {.debut = 1, .categorie = 53, .forme = k.determinant},
                                                  {.debut = 2, .categorie = 45, .forme = "vue"}});
        SArbre* tete = Attache(Noeud(m[2]), Noeud(m[1]), fonction::determinant);
        EXPECT_EQ(ConditionIntroducteur227(tete, Noeud(m[0])), k.attendu) << k.determinant;
    }
}

}  // namespace
