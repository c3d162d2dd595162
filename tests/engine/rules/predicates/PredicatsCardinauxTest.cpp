/*
 * Runs three predicates on cardinal numbers over one table, so that each row shows where their
 * verdicts part. The fixture builds a node from a category, a written form, a value and a word
 * flag, and the test compares the three answers with those of the row. Null nodes are checked
 * after the table and must be refused by all three.
 */
#include "engine/rules/predicates/PredicatsCardinaux.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class PredicatsCardinaux : public TetesEssai {
protected:
    // A number node of the head word's category, its value and, with
    // `marque`, bit 1 of the word's second marks byte.
    SArbre* Nombre(uint16_t categorie, const char* forme, int64_t valeur, bool marque = false, int lexie = 0)
    {
        SArbre* n = N({.categorie = categorie, .lexie = lexie, .forme = forme, .valeur = valeur});
        // The flag belongs to the head word and not to the node, so it can be set only once the
        // node exists.
        n->DonneNoyau()->MetsExclueDesVerifications(marque);
        return n;
    }
};

TEST_F(PredicatsCardinaux, NumbersInWordsAndInDigits)
{
    struct Cas {
        uint16_t categorie;
        const char* forme;
        int64_t valeur;
        bool marque;
        int lexie;
        bool sans1137, nonUn, horsLexieNonUn;
    };
    // The value 1 fails the second and third predicates, yet «un» passes the first. Category 70
    // passes the third at most.
    const Cas cas[] = {
        {69, "trois", 3, false, 0, true, true, true},
        {71, "3", 3, false, 0, false, false, true},  // digits: only with the word's flag
        {71, "3", 3, true, 0, true, true, true},
        {69, "un", 1, false, 0, true, false, false},
        {70, "1er", 1, false, 0, false, false, false},
        {70, "deux", 2, false, 0, false, false, true},
        {69, "cent", 100, false, 1137, false, false, false},  // known lexeme 1137
        {45, "table", 0, false, 0, false, false, false},      // no cardinal
    };
    for (const Cas& c : cas) {
        SArbre* n = Nombre(c.categorie, c.forme, c.valeur, c.marque, c.lexie);
        EXPECT_EQ(EstCardinalNonChiffreSans1137(n), c.sans1137) << c.forme << " " << c.categorie;
        EXPECT_EQ(EstCardinalNonChiffreNonUn(n), c.nonUn) << c.forme << " " << c.categorie;
        EXPECT_EQ(NoyauEstCardinalHorsLexie1137NonUn(n), c.horsLexieNonUn) << c.forme << " " << c.categorie;
    }
    EXPECT_FALSE(EstCardinalNonChiffreSans1137(nullptr));
    EXPECT_FALSE(EstCardinalNonChiffreNonUn(nullptr));
    EXPECT_FALSE(NoyauEstCardinalHorsLexie1137NonUn(nullptr));
}

}  // namespace
