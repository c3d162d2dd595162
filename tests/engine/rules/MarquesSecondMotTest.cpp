// The checks of the second mark word on fixture nodes: the weights of a
// verb's subject and attribute under mark 24, the subject set after its
// verb under mark 14, and the shorter tests on functions, children and
// moods.

#include "engine/rules/MarquesSecondMot.h"

#include <gtest/gtest.h>

#include "engine/parse/typFils.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

class MarquesSecondMot : public ValidationArbreEssai {
protected:
    bool Racine(bool (*verification)(const typCadreNoeud*), SArbre* n)
    {
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        return verification(&cadre);
    }
    bool Sous(bool (*verification)(const typCadreNoeud*), SArbre* n, uint16_t fonction)
    {
        const typCadreNoeud haut{nullptr, Verbe(500, 326), 0, 0};
        const typCadreNoeud cadre{&haut, n, fonction, 0};
        return verification(&cadre);
    }
};

TEST_F(MarquesSecondMot, Mark24WeighsTheSubjectAgainstTheAttribute)
{
    struct Cas {
        uint16_t genreSujet, nombreSujet, genreAttribut, nombreAttribut;
        bool sujet;
        int poids;
    };
    for (const Cas& c : {Cas{1, 1, 1, 1, true, 128}, Cas{1, 1, 1, 2, true, 44}, Cas{1, 1, 2, 1, true, 44},
                         Cas{3, 3, 1, 2, true, 128}, Cas{1, 1, 2, 2, true, 64}, Cas{1, 1, 1, 1, false, 64}}) {
        SArbre* v = Avec(Verbe(500, 326, {}, 1, 1, 4, 1), Feuille(51, 2, c.genreAttribut, c.nombreAttribut), 235, 2);
        if (c.sujet) Avec(v, Feuille(45, 0, c.genreSujet, c.nombreSujet), 270, 1);
        EXPECT_TRUE(Racine(VerifieMarqueSecondaire24, v));
        EXPECT_EQ(v->DonnePoids(), c.poids) << c.genreSujet << c.nombreSujet << c.genreAttribut << c.nombreAttribut;
    }
    // A node that is no verb: 50 %.
    SArbre* nom = Avec(Feuille(45, 1, 1, 1), Feuille(51, 2, 1, 1), 235, 2);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire24, nom));
    EXPECT_EQ(nom->DonnePoids(), 64);
}

TEST_F(MarquesSecondMot, Mark14LowersAVerbWhoseSubjectMayFollowAsAnIncise)
{
    // «…, dit-il» shape: a node set off by commas (mark 0x100000) under
    // function 129, left of the verb but not touching it, sharing its number.
    auto arbre = [&](uint16_t fonction, uint16_t nombre, bool sujet) {
        SArbre* incise = Marque(Feuille(45, 0, 1, nombre), 0x100000);
        SArbre* v = Avec(Verbe(500, 326, {}, 1, 1, 4, 3), incise, fonction, 1);
        if (sujet) Avec(v, Feuille(113, 2, 1, 1), 270, 1);
        return v;
    };
    SArbre* v = arbre(129, 1, false);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire14, v));
    EXPECT_EQ(v->DonnePoids(), 76);
    for (SArbre* n : {arbre(74, 1, false), arbre(129, 2, false), arbre(129, 1, true)}) {
        EXPECT_TRUE(Racine(VerifieMarqueSecondaire14, n));
        EXPECT_EQ(n->DonnePoids(), 128);
    }
    SArbre* incise = Marque(Feuille(45, 0, 1, 1), 0x100000);
    EXPECT_TRUE(EstSujetPostposePossible(incise, Verbe(500, 326, {}, 1, 1, 4, 3), 129));
    // Touching the verb, it is no incise before it.
    EXPECT_FALSE(EstSujetPostposePossible(incise, Verbe(500, 326, {}, 1, 1, 4, 1), 129));
}

TEST_F(MarquesSecondMot, TheShortChecksReadTheLinkTheChildrenAndTheMoods)
{
    SArbre* n = Feuille(45, 0);
    EXPECT_TRUE(Sous(VerifieMarqueSecondaire8, n, 143));
    EXPECT_FALSE(Sous(VerifieMarqueSecondaire8, n, 144));
    // A verb before a colon that ends the sentence: at the root, kept.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire8, n));
    EXPECT_TRUE(Sous(VerifieMarqueSecondaire23, n, 54));
    EXPECT_FALSE(Sous(VerifieMarqueSecondaire23, n, 270));
    EXPECT_TRUE(Sous(VerifieMarqueSecondaire28, n, 270));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire28, n));
    EXPECT_FALSE(Racine(RefuseMarqueSecondaire25, n));
    // Mark 29: an infinitive verb at the root.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire29, Verbe(500, 326, {}, 16)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire29, Verbe(500, 326, {}, 1)));
    EXPECT_FALSE(Sous(VerifieMarqueSecondaire29, Verbe(500, 326, {}, 16), 74));
    // Mark 5: first-word mark 17 or 18.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire5, Marque(Feuille(45, 0), Bit(17))));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire5, Marque(Feuille(45, 0), Bit(18))));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire5, Marque(Feuille(45, 0), Bit(16))));
    // Mark 9: a left child of function 69 or 97.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire9, Avec(Feuille(45, 1), Feuille(35, 0), 97, 1)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire9, Avec(Feuille(45, 1), Feuille(35, 2), 97, 2)));
    // Mark 22: a child of function 248, 206, 85 or 87.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire22, Avec(Feuille(45, 0), Feuille(45, 1), 85, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire22, Avec(Feuille(45, 0), Feuille(45, 1), 86, 2)));
    // Mark 10: without the negation marks, true; an imperative with mark
    // 10 and no mark 8 is refused.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire10, Verbe(500, 326, {}, 8)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire10, Marque(Verbe(500, 326, {}, 8), 0, Bit(10))));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire10, Marque(Verbe(500, 326, {}, 1), 0, Bit(10))));
    // Mark 15: a child that is an indefinite pronoun 131 or 133.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire15, Avec(Verbe(500, 326), Feuille(133, 1), 74, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire15, Avec(Verbe(500, 326), Feuille(132, 1), 74, 2)));
}

TEST_F(MarquesSecondMot, Mark4ClimbsTransparentLinksToAnAncestorOfFirstWordMark17)
{
    SArbre* racine = Marque(Verbe(500, 326), Bit(17));
    SArbre* objet = Feuille(45, 1);
    SArbre* n = Feuille(51, 2);
    const typCadreNoeud haut{nullptr, racine, 0, 0};
    const typCadreNoeud milieu{&haut, objet, 74, 0};
    const typCadreNoeud transparent{&milieu, n, 76, 0};
    const typCadreNoeud opaque{&milieu, n, 85, 0};
    EXPECT_TRUE(VerifieMarqueSecondaire4(&transparent));
    EXPECT_FALSE(VerifieMarqueSecondaire4(&opaque));
    // A node that carries mark 17 itself is refused.
    const typCadreNoeud marque{&milieu, Marque(Feuille(51, 2), Bit(17)), 76, 0};
    EXPECT_FALSE(VerifieMarqueSecondaire4(&marque));
}

}  // namespace

namespace {

// The first node category of the class (0 when it has none).
uint16_t PremierDeClasse(int classe)
{
    for (uint16_t c = 1; c < 1000; ++c)
        if (EstCategorieDeClasse(c, classe)) return c;
    return 0;
}

TEST_F(MarquesSecondMot, TheChecksOfAVerbsPronounsAndComplementsAskForTheirChild)
{
    // Mark 0: a personal pronoun 148 or 149, or 108 on a link other than
    // 263; with a child of function 255, the object must be a pronoun 148.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire0, Avec(Verbe(500, 326), Feuille(149, 1), 77, 2)));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire0, Avec(Verbe(500, 326), Feuille(108, 1), 74, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire0, Avec(Verbe(500, 326), Feuille(108, 1), 263, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire0, Avec(Verbe(500, 326), Feuille(45, 1), 74, 2)));
    SArbre* avec255 = Avec(Avec(Verbe(500, 326), Feuille(148, 2), 74, 2), Feuille(35, 1), 255, 2);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire0, avec255));
    SArbre* sans148 = Avec(Avec(Verbe(500, 326), Feuille(149, 2), 74, 2), Feuille(35, 1), 255, 2);
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire0, sans148));
    // Mark 1: an auxiliary, or a left child of function 96.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire1, Feuille(206, 0)));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire1, Avec(Verbe(500, 326, {}, 1, 1, 4, 1), Feuille(35, 0), 96, 1)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire1, Verbe(500, 326)));
    // Mark 2: a pronoun 146 among the children, or among the parent's when
    // the link is 74 or 76 and the parent's word has trait 2672.
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire2, Avec(Verbe(500, 326), Feuille(146, 1), 76, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire2, Verbe(500, 326)));
    SArbre* parent = Avec(Verbe(500, 326, {T(2672)}, 1, 1, 4, 1), Feuille(146, 0), 76, 1);
    const typCadreNoeud haut{nullptr, parent, 0, 0};
    const typCadreNoeud sous74{&haut, Feuille(51, 2), 74, 0};
    const typCadreNoeud sous85{&haut, Feuille(51, 2), 85, 0};
    EXPECT_TRUE(VerifieMarqueSecondaire2(&sous74));
    EXPECT_FALSE(VerifieMarqueSecondaire2(&sous85));
    // Mark 19: a right child of function 156 of node category 170.
    SArbre* sub = Feuille(170, 1);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire19, Avec(Verbe(500, 326), sub, 156, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire19, Avec(Verbe(500, 326), Feuille(171, 1), 156, 2)));
    // Mark 21: a child of function 57 whose frame meets its lexical
    // conditions (none recorded: met), else one of function 268 or 59.
    SArbre* c57 = Feuille(45, 1);
    SArbre* r57 = Reel(Verbe(500, 326), c57, 57);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire21, r57));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire21, Avec(Verbe(500, 326), Feuille(35, 1), 59, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire21, Avec(Verbe(500, 326), Feuille(35, 1), 60, 2)));
}

TEST_F(MarquesSecondMot, TheClassChecksReadTheChildsNodeCategory)
{
    const uint16_t de633 = PremierDeClasse(633);
    const uint16_t de636 = PremierDeClasse(636);
    ASSERT_NE(de633, 0);
    ASSERT_NE(de636, 0);
    // Mark 18: the right child of function 74 in class 633.
    SArbre* objet = Feuille(45, 1);
    objet->MetsCategorie(de633);
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire18, Avec(Verbe(500, 326), objet, 74, 2)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire18, Avec(Verbe(500, 326), Feuille(45, 1), 74, 2)));
    // Mark 3: the right child of function 78 in class 636, its entry marked
    // (flag 0x001 or 0x020).
    auto avec78 = [&](uint16_t drapeaux) {
        SArbre* c = Feuille(45, 1);
        c->MetsCategorie(de636);
        SArbre* v = Avec(Verbe(500, 326), c, 78, 2);
        const_cast<typFils*>(v->DonneEntrees())[0].mesDrapeaux |= drapeaux;
        return v;
    };
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire3, avec78(0x001)));
    EXPECT_TRUE(Racine(VerifieMarqueSecondaire3, avec78(0x020)));
    EXPECT_FALSE(Racine(VerifieMarqueSecondaire3, avec78(0)));
}

}  // namespace
