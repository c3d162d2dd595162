// The link rules of the final walk on fixture trees: agreement across «ou»
// (the pronoun parent left to the disagreement message, the gender of a
// singular beside a plural, the order singular then plural, a noun of fixed
// gender above both), the gate of a dependant's agreement with its
// governor, and nouns of both genders.

#include "engine/rules/LiensDernierParcours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class LiensDernierParcours : public PremierParcoursEssai {
protected:
    static const typDetection* Premiere(SArbre* n) { return detections_essai::PremiereDetection(n->DonneNoyau(), 1); }
};

// «ou» under a pronoun of category 113: a differing number is the
// disagreement message's (number 27, type 55, category 422), and the node
// takes the pronoun's number; the rule's own messages never come.
TEST_F(LiensDernierParcours, AcrossOuUnderAPronoun)
{
    for (uint16_t nombre : {1, 2}) {
        SCOPED_TRACE(nombre);
        SArbre* il = A({.categorie = 113, .genre = 1, .nombre = 2});
        SArbre* n = A({.categorie = 45, .debut = 2, .genre = 2, .nombre = nombre}, 0, 0, true);
        Avec(il, n, 99, 2);
        const typLien haut{nullptr, il, 0, 0};
        const typLien lien{&haut, n, 99, 0};
        VerifieAccordAvecOu(&lien);
        if (nombre == 2) {
            EXPECT_TRUE(Numeros(n).empty());
            EXPECT_TRUE(Numeros(il).empty());
            continue;
        }
        const typDetection* d = Premiere(n);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monNoDetection, 27);
        EXPECT_EQ(d->monType, 55);
        EXPECT_EQ(d->maCategorie, 422);
        EXPECT_EQ(n->DonneNombre(), 2);
        EXPECT_TRUE(Numeros(il).empty());
    }
}

// «ou» between nouns: a singular of another gender beside a plural takes
// its gender (number 14, type 37, category 381), not beside a parent of
// both genders; a plural after a singular: the order remark on the parent
// (number 84, type 12, gravity 0, category 536); the same number: nothing;
// then a noun of fixed gender above a determiner parent (function 110)
// whose two sides differ in gender: number 16 (type 26, category 381).
TEST_F(LiensDernierParcours, AcrossOuBetweenNouns)
{
    struct Cas {
        const char* quoi;
        uint16_t genreP, nombreP, genreN, nombreN;
        bool grandParentFixe;
        std::vector<int> surN, surP;
        const char* texteN;
    } cas[] = {
        {"singular beside a plural", 2, 2, 1, 1, false, {14}, {}, "\x07\x01 s’accorde ici avec un mot féminin."_mr},
        {"beside a parent of both genders", 3, 2, 1, 1, false, {}, {}, nullptr},
        {"plural after a singular", 1, 1, 1, 2, false, {}, {84}, nullptr},
        {"the same number", 1, 2, 1, 2, false, {}, {}, nullptr},
        {"a fixed-gender noun above",
         1,
         2,
         2,
         2,
         true,
         {16},
         {},
         "\x07\x01, toujours masculin, et \x07\x01 sont "
         "incompatibles en genre."_mr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* g = A({.categorie = 45, .genre = 1, .nombre = 2});
        Accord(g)->genreVariable = false;
        SArbre* p = A({.categorie = 53, .debut = 1, .genre = c.genreP, .nombre = c.nombreP});
        SArbre* n = A({.categorie = 53, .debut = 3, .genre = c.genreN, .nombre = c.nombreN}, 0, 0, true);
        Avec(p, n, 99, 2);
        const typLien racine{nullptr, g, 0, 0};
        const typLien haut{c.grandParentFixe ? &racine : nullptr, p, c.grandParentFixe ? uint16_t{110} : uint16_t{0},
                           0};
        const typLien lien{&haut, n, 99, 0};
        VerifieAccordAvecOu(&lien);
        EXPECT_EQ(Numeros(n), c.surN);
        EXPECT_EQ(Numeros(p), c.surP);
        if (c.texteN != nullptr) {
            EXPECT_EQ(Texte(n), c.texteN);
        }
    }
    const typLien orphelin{nullptr, A({.categorie = 45}), 99, 0};
    VerifieAccordAvecOu(&orphelin);
    VerifieAccordAvecOu(nullptr);
}

// The gate: never for function 260 nor without a governor; a governor of
// lexeme 926 on a light pass is left, not on a full one; a coordinated
// plural dependant whose conjuncts all admit the singular is left by a
// skilled writer (habilete 1 or 2), checked for a beginner; an epithet of
// category 112 only on a full pass.
TEST_F(LiensDernierParcours, WhetherTheAgreementIsChecked)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        int lexieG;
        bool coordination;
        uint8_t habilete;
        uint16_t categorieD;
        bool passe, attendu;
    } cas[] = {
        {"an epithet", 137, 0, false, 0, 51, false, true},
        {"function 260", 260, 0, false, 0, 51, false, false},
        {"lexeme 926, light pass", 137, 926, false, 0, 51, false, false},
        {"lexeme 926, full pass", 137, 926, false, 0, 51, true, true},
        {"coordinated, a beginner", 138, 0, true, 0, 51, false, true},
        {"coordinated, habilete 1", 138, 0, true, 1, 51, false, false},
        {"coordinated, habilete 2", 138, 0, true, 2, 51, false, false},
        {"category 112, light pass", 137, 0, false, 0, 112, false, false},
        {"category 112, full pass", 137, 0, false, 0, 112, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.auteur.habilete = c.habilete;
        SArbre* g = A({.categorie = 45, .lexie = c.lexieG, .genre = 1, .nombre = 2});
        SArbre* d = c.coordination
                        ? noeuds_essai::CoordinationConstruite(tas, A({.categorie = 51, .debut = 1, .nombre = 1}),
                                                               F(157, 2), A({.categorie = 51, .debut = 3, .nombre = 1}))
                        : A({.categorie = c.categorieD, .debut = 1, .genre = 1, .nombre = 2});
        Avec(g, d, c.fonction, 2);
        const typLien haut{nullptr, g, 0, 0};
        const typLien lien{&haut, d, c.fonction, 0};
        EXPECT_EQ(DoitVerifierAccordDuLien(d, &lien, c.passe), c.attendu);
    }
    const typLien seul{nullptr, A({.categorie = 51}), 137, 0};
    EXPECT_FALSE(DoitVerifierAccordDuLien(seul.monNoeud, &seul, false));
}

// Nouns of both genders: nothing for a writer whose French is the first
// language; for the others, nothing without another reading written alike
// of the other gender, nor for a word that is not a common noun. (The
// lexicon gives «livre» one noun reading of both genders: the remark needs
// two readings.)
TEST_F(LiensDernierParcours, NounsOfBothGendersNeedTwoReadings)
{
    for (uint8_t nonFrancophone : {0, 1})
        for (uint16_t categorie : {45, 51}) {
            SCOPED_TRACE(testing::Message() << int(nonFrancophone) << " " << categorie);
            reglages.auteur.nonFrancophone = nonFrancophone;
            SArbre* verbe = A({.categorie = 151, .modes = 1});
            SArbre* n = A({.categorie = categorie, .debut = 1, .genre = 1, .nombre = 1});
            Avec(verbe, n, 74, 2);
            const typLien haut{nullptr, verbe, 0, 0};
            const typLien lien{&haut, n, 74, 0};
            VerifieGenreDesHomonymes(n, &lien);
            EXPECT_TRUE(Numeros(n).empty());
        }
    VerifieGenreDesHomonymes(nullptr, nullptr);
}

}  // namespace
