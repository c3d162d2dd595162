// The modifier placed before a number, a pronoun or a quantity (functions 23
// and 182) on hand-written sentences: the modifiers it admits, the head it
// asks for, and the determiner of lexeme 961 that hands the answer to the
// head's trait 993.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
