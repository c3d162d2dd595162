// The modifier placed before a number, a pronoun or a quantity (functions 23
// and 182) on hand-written sentences: the modifiers it admits, the head it
// asks for, and the determiner of lexeme 961 that hands the answer to the
// head's trait 993.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/rules/conditions/ModifieursAutourDuNoyau.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class ModifieurAvantNoyau : public NoeudsLecturesEssai {
protected:
    // One sentence: the reading at token 0 (category 0: none), the modifier
    // at token 1 (category 511: a quantity whose one child is a determiner
    // at token 1 and whose head is at token 2), the head at token 3, a leaf
    // whose word has the trait (0: none). Sets `tete` and `autre`.
    struct Modifieur {
        uint16_t categorie = 45;
        uint16_t lexie = 841;
        uint16_t nombre = 1;
        uint16_t avant = 0;
        // The determiner of a quantity.
        const char* forme = "le";
        uint16_t lexieDeterminant = 300;
        uint16_t traitDeterminant = 0;
    };
    void Paire(const Modifieur& m, uint16_t traitTete)
    {
        LectureEcrite t{.debut = 3, .categorie = 69};
        if (traitTete != 0) t.traits = {T(traitTete)};
        std::vector<LectureEcrite> l = {t};
        if (m.categorie == 511) {
            LectureEcrite d{.debut = 1, .categorie = 53, .forme = m.forme, .lexie = m.lexieDeterminant};
            if (m.traitDeterminant != 0) d.traits = {T(m.traitDeterminant)};
            l.push_back(d);
            l.push_back({.debut = 2, .categorie = 45, .lexie = m.lexie, .nombre = m.nombre});
        } else {
            l.push_back({.debut = 1, .categorie = m.categorie, .lexie = m.lexie, .nombre = m.nombre});
        }
        if (m.avant != 0) l.push_back({.debut = 0, .categorie = m.avant});
        const std::vector<MotPhrase*> p = Phrase(l, 5);
        tete = Noeud(p[0]);
        autre = m.categorie == 511 ? Attache(Noeud(p[2], 511), Noeud(p[1]), 110) : Noeud(p[1]);
        Frais();
    }
    SArbre* tete = nullptr;
    SArbre* autre = nullptr;
};

TEST_F(ModifieurAvantNoyau, ASingularLexeme841AloneIsAdmittedBeforeAnyHeadOfTheTraits)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie, nombre, avant, trait;
        bool attendu;
    };
    const Cas cas[] = {
        {"alone, head of trait 993", 45, 1, 0, 993, true},
        {"alone, head of trait 1056", 45, 1, 0, 1056, true},
        {"alone, head of trait 1033", 45, 1, 0, 1033, true},
        {"head without the traits", 45, 1, 0, 0, false},
        {"plural", 45, 2, 0, 993, false},
        {"after a determiner", 45, 1, 53, 993, false},
        {"after a preposition 5", 45, 1, 5, 993, false},
        {"after a preposition 4 (only 53 and 5 count)", 45, 1, 4, 993, true},
        {"of another node category", 35, 1, 0, 993, false},
    };
    for (const Cas& c : cas) {
        Paire({.categorie = c.categorie, .nombre = c.nombre, .avant = c.avant}, c.trait);
        EXPECT_EQ(VerifieModifieur23(tete, autre), c.attendu) << c.quoi;
        EXPECT_EQ(Candidat()->facteurPoids, 128) << c.quoi;
    }
}

TEST_F(ModifieurAvantNoyau, ANounOtherThanLexeme841OrAModifierWithDependantsIsRefused)
{
    Paire({.lexie = 600}, 993);
    EXPECT_FALSE(VerifieModifieur23(tete, autre));
    // Lexeme 841 with a dependant.
    const std::vector<MotPhrase*> p = Phrase({{.debut = 1, .categorie = 45, .lexie = 841, .nombre = 1},
                                              {.debut = 2, .categorie = 51},
                                              {.debut = 3, .categorie = 69, .traits = {T(993)}}},
                                             5);
    SArbre* autre = Attache(Noeud(p[0]), Noeud(p[1]), 137);
    EXPECT_FALSE(VerifieModifieur23(Noeud(p[2]), autre));
    EXPECT_FALSE(VerifieModifieur23(nullptr, autre));
    EXPECT_FALSE(VerifieModifieur23(Noeud(p[2]), nullptr));
}

TEST_F(ModifieurAvantNoyau, AQuantityOfLexeme841NeedsASingularDeterminerAndNoPrepositionBefore)
{
    struct Cas {
        const char* quoi;
        uint16_t trait, avant;
        bool attendu;
    };
    const Cas cas[] = {
        {"determiner of trait 1066", 1066, 0, true}, {"determiner of trait 1064", 1064, 0, true},
        {"determiner without them", 0, 0, false},    {"after a preposition 4", 1066, 4, false},
        {"after a preposition 8", 1066, 8, false},   {"after a determiner (not a preposition)", 1066, 53, true},
    };
    for (const Cas& c : cas) {
        // The determiner, not of lexeme 961, accepts whatever the head's
        // trait of the three.
        Paire({.categorie = 511, .avant = c.avant, .traitDeterminant = c.trait}, 1056);
        EXPECT_EQ(VerifieModifieur23(tete, autre), c.attendu) << c.quoi;
    }
}

TEST_F(ModifieurAvantNoyau, TheDeterminerOfLexeme961HandsTheAnswerToTheHeadsTrait993)
{
    // A quantity of lexeme 696 with the determiner « x » passes the numeral
    // test; its determiner's lexeme then decides.
    struct Cas {
        uint16_t lexieDeterminant, traitTete;
        bool attendu;
    };
    const Cas cas[] = {{961, 993, true}, {961, 1056, false}, {961, 1033, false}, {300, 1056, true}, {300, 0, false}};
    for (const Cas& c : cas) {
        Paire({.categorie = 511, .lexie = 696, .forme = "x", .lexieDeterminant = c.lexieDeterminant}, c.traitTete);
        EXPECT_EQ(VerifieModifieur23(tete, autre), c.attendu) << c.lexieDeterminant << " " << c.traitTete;
    }
    // Without the numeral determiner, lexeme 696 is no lexeme 841: refused.
    Paire({.categorie = 511, .lexie = 696, .lexieDeterminant = 961, .traitDeterminant = 1066}, 993);
    EXPECT_FALSE(VerifieModifieur23(tete, autre));
}

}  // namespace

namespace {

// The modifier after a number head (node category 71) at token `debutTete`
// of a sentence of `jetons` tokens, the word before it (category `avant`,
// 0: none) at token debutTete - 1, the modifier right after the head (or
// one token later with `ecart`). The candidate starts with the rule's
// category 34.
class ModifieurApresNoyau : public NoeudsLecturesEssai {
protected:
    struct Paire {
        uint16_t categorie = 35;
        uint16_t trait = 0;
        uint64_t marques = 0;
        int32_t debutTete = 0;
        uint16_t avant = 0;
        int32_t jetons = 5;
        bool ecart = false;
    };
    void Construit(const Paire& q)
    {
        const int32_t d = q.debutTete + (q.ecart ? 2 : 1);
        LectureEcrite m{.debut = d, .categorie = q.categorie == 511 ? uint16_t{45} : q.categorie};
        if (q.trait != 0) m.traits = {T(q.trait)};
        std::vector<LectureEcrite> l = {{.debut = q.debutTete, .categorie = 71, .forme = "trois"}, m};
        if (q.avant != 0) l.push_back({.debut = q.debutTete - 1, .categorie = q.avant, .forme = ","});
        const std::vector<MotPhrase*> p = Phrase(l, q.jetons);
        tete = Noeud(p[0], 71);
        autre = Noeud(p[1], q.categorie);
        if (q.marques != 0) autre->MetsMarques(q.marques);
        CandidatArbre* c = Frais();
        c->categorie = 34;
        c->nbJetons = q.jetons;
    }
    SArbre* tete = nullptr;
    SArbre* autre = nullptr;
};

TEST_F(ModifieurApresNoyau, AcceptanceWritesCategory291AndEveryRefusalLeavesTheRulesCategory)
{
    struct Cas {
        const char* quoi;
        Paire paire;
        bool attendu;
    };
    const Cas cas[] = {
        {"an adverb after a head that starts the sentence", {}, true},
        {"the head after a comma", {.debutTete = 1, .avant = 184}, true},
        {"the head after a conjunction 157", {.debutTete = 1, .avant = 157}, true},
        {"the head after a noun", {.debutTete = 1, .avant = 45}, false},
        {"a modifier with a mark of 0x18F00000", {.marques = 0x100000}, false},
        {"another mark of 0x18F00000, on a category that would pass", {.categorie = 280, .marques = 0x800000}, false},
        {"an adverb of trait 1044", {.trait = 1044}, false},
        {"the head starts the sentence and the modifier ends it", {.jetons = 2}, false},
        {"a quantity group right after a number head", {.categorie = 511}, false},
        {"a quantity group one token further", {.categorie = 511, .ecart = true}, true},
        {"a node category of no listed class but 280", {.categorie = 280}, true},
        {"a node category of no listed class", {.categorie = 27}, false},
    };
    for (const Cas& c : cas) {
        Construit(c.paire);
        EXPECT_EQ(VerifieModifieur174(tete, autre), c.attendu) << c.quoi;
        EXPECT_EQ(Candidat()->categorie, c.attendu ? 291 : 34) << c.quoi;
    }
    EXPECT_FALSE(VerifieModifieur174(nullptr, autre));
    EXPECT_FALSE(VerifieModifieur174(tete, nullptr));
}

TEST_F(ModifieurApresNoyau, AQuantityGroupThatIsNoQuantityAnalysisWeighs60)
{
    // Without an installed quantity analysis no node is a quantity group.
    Construit({.categorie = 511, .ecart = true});
    ASSERT_TRUE(VerifieModifieur174(tete, autre));
    EXPECT_EQ(Candidat()->facteurPoids, PoidsPondere(128, 60));
    // An adverb applies no weight.
    Construit({});
    ASSERT_TRUE(VerifieModifieur174(tete, autre));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
}

}  // namespace
