// The words that take up an object pronoun of their verb, on fixture trees:
// the direct and indirect object pronouns that count, what is settled
// between them and the word, the messages naming the object, the
// politeness «vous», the indirect object's rule and «tout» before the verb.

#include "engine/rules/ReprisesDeComplement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/ReprisesEssai.h"

namespace {

using V = std::vector<int>;

class ReprisesDeComplement : public ReprisesEssai {
protected:
    // The verb with its object pronouns (null: none).
    SArbre* Verbe(SArbre* objet, SArbre* indirect)
    {
        SArbre* v = N({.categorie = 151, .debut = 2});
        if (indirect != nullptr) Avec(v, indirect, 77, 1);
        if (objet != nullptr) Avec(v, objet, 74, 1);
        return v;
    }
};

// The direct object pronoun alone: the word takes its fixed number (70
// naming it); of open number it takes the word's, silently; the politeness
// «vous» taken up in the singular gives 36 (gravity 0) instead.
TEST_F(ReprisesDeComplement, TheDirectObjectPronounAlone)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreObjet;
        int lexieObjet;
        uint16_t nombreD;
        V attendus;
    } cas[] = {
        {"a plural pronoun", 2, 0, 1, V{70}},
        {"an open pronoun", 3, 0, 2, V{}},
        {"the politeness «vous»", 2, 366, 1, V{36}},
        {"agreeing", 2, 0, 2, V{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* o = Mot(148, 1, 1, c.nombreObjet, c.lexieObjet, false);
        SArbre* v = Verbe(o, nullptr);
        SArbre* d = Mot(63, 3, 1, c.nombreD);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, d, 284, 0};
        VerifieReprisePronomComplement(&cadre, v, d, 1);
        EXPECT_EQ(Numeros(d), c.attendus);
        if (c.attendus == V{70}) {
            EXPECT_EQ(Texte(d), "\x07\x01 et \x07\x01 doivent être du même genre et du même nombre."_mr);
            EXPECT_EQ(Premiere(d)->maCategorie, 494);
            EXPECT_EQ(Reference(d, 1), o);
            EXPECT_EQ(Accord(d)->nombre, 2);
        }
        if (c.attendus == V{36}) {
            EXPECT_EQ(Premiere(d)->maGravite, 0);
            EXPECT_EQ(Texte(d),
                      "\x07\x01 peut être au singulier si \x07\x01 est un \x07\x01 de politesse; dans le cas "
                      "contraire, \x07\x01 devrait être au pluriel."_mr);
        }
        if (c.nombreObjet == 3) {
            EXPECT_EQ(Accord(o)->nombreAccord, 2);
            EXPECT_EQ(Accord(d)->nombre, 2);
        }
    }
}

// Both pronouns count and disagree with each other: the direct object's
// mismatch is told naming it, whatever changed; the indirect object alone
// gives its number to the word, named in the message.
TEST_F(ReprisesDeComplement, BothPronounsOrTheIndirectOneAlone)
{
    {
        SArbre* o = Mot(148, 0, 1, 1, 0, false);
        SArbre* i = Mot(148, 1, 1, 2, 0, false);
        SArbre* v = Verbe(o, i);
        SArbre* d = Mot(63, 3, 2, 2);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, d, 284, 0};
        VerifieAccordRepriseComplement(&cadre, v);
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Reference(d, 1), o);
        EXPECT_EQ(Texte(d), "\x07\x01 et \x07\x01 doivent être du même genre et du même nombre."_mr);
    }
    {
        SArbre* i = Mot(149, 1, 3, 2, 0, false);
        SArbre* v = Verbe(nullptr, i);
        SArbre* d = Mot(63, 3, 1, 1);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, d, 284, 0};
        VerifieAccordRepriseComplement(&cadre, v);
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Reference(d, 1), i);
        EXPECT_EQ(Accord(d)->nombre, 2);
        EXPECT_EQ(Accord(i)->genreAccord, 1);
    }
    {
        // «tous et toutes»: nothing.
        SArbre* o = Mot(148, 0, 1, 2, 0, false);
        SArbre* v = Verbe(o, nullptr);
        SArbre* et = noeuds_essai::CoordinationConstruite(tas, Mot(63, 3, 1, 1), F(157, 4), Mot(63, 5, 2, 1));
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, et, 284, 0};
        VerifieAccordRepriseComplement(&cadre, v);
        EXPECT_TRUE(Numeros(et).empty());
    }
}

// The indirect object's rule: nothing for a dependant of another node
// category; a pronoun of node category 391 agrees with the indirect object
// (70, category 403).
TEST_F(ReprisesDeComplement, TheIndirectObjectsRule)
{
    for (const uint16_t categorie : {391, 45}) {
        SCOPED_TRACE(categorie);
        SArbre* i = A({.categorie = 148, .debut = 1, .genre = 2, .nombre = 2}, 2, 2, false);
        SArbre* v = Verbe(nullptr, i);
        SArbre* d = A({.categorie = 109, .debut = 3, .genre = 1, .nombre = 1, .categorieArbre = categorie}, 1, 1, true);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, d, 256, 0};
        VerifieAccordRepriseCOI(&cadre, v, d, 1);
        if (categorie == 45) {
            EXPECT_TRUE(Numeros(d).empty());
            continue;
        }
        ASSERT_EQ(Numeros(d), V{70});
        EXPECT_EQ(Premiere(d)->maCategorie, 403);
        EXPECT_EQ(Texte(d), "\x07\x01 s’accorde avec le complément d’objet indirect \x07\x01."_mr);
    }
}

// «tout» before a verb with a direct object is a familiar use (166, gravity
// 1), even when it agrees; without a direct object nothing.
TEST_F(ReprisesDeComplement, ToutBeforeTheVerb)
{
    for (const bool objet : {true, false}) {
        SCOPED_TRACE(objet);
        SArbre* o = Mot(148, 1, 1, 2, 0, false);
        SArbre* v = Verbe(objet ? o : nullptr, nullptr);
        SArbre* tous = Mot(63, 0, 1, 2, 0, false);
        const typCadreNoeud racine{nullptr, v, 0, 0};
        const typCadreNoeud cadre{&racine, tous, 255, 0};
        VerifieRepriseToutCOD(&cadre, v, tous, 1);
        EXPECT_EQ(Numeros(tous), objet ? V{166} : V{});
        if (objet) {
            EXPECT_EQ(Premiere(tous)->maGravite, 1);
            EXPECT_EQ(Premiere(tous)->monType, 34);
            EXPECT_EQ(Premiere(tous)->maCategorie, 646);
        }
    }
}

}  // namespace
