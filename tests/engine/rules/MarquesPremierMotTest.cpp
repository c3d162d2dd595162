// The checks of the first mark word on fixture verbs: the pronoun child
// that mark 2 marks even when the tree is refused afterwards, the verb of
// mark 16 beside marks 12 and 14, the subject tests of marks 3 and 4, and
// the readings of mark 39.

#include "engine/rules/MarquesPremierMot.h"

#include <gtest/gtest.h>

#include "engine/parse/PassesPhrase.h"
#include "engine/rules/PredicatsValidation.h"
#include "engine/rules/ReglesPhrase.h"
#include "tests/engine/rules/ValidationArbreEssai.h"

namespace {

class MarquesPremierMot : public ValidationArbreEssai {
protected:
    MarquesPremierMot() { InitialiseReglesPhrase(); }
    bool Racine(bool (*verification)(const typCadreNoeud*), SArbre* n)
    {
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        return verification(&cadre);
    }
};

TEST_F(MarquesPremierMot, Mark2MarksThePronounChildEvenWhenALaterCheckRefusesTheTree)
{
    SArbre* pronom = Feuille(108, 0, 1, 1, 0, 4);
    SArbre* v = Marque(Avec(Verbe(500, 326, {}, 1, 1, 4, 1), pronom, 76, 1), Bit(2) | Bit(19));
    EXPECT_FALSE(ValidePhrase(v, true));
    EXPECT_EQ(pronom->DonneMarques() & 0x4, 0x4u);
    // Without a pronoun child of category 108 the verb is refused.
    SArbre* seul = Avec(Verbe(500, 326), Feuille(45, 1), 74, 2);
    EXPECT_FALSE(Racine(VerifieMarque2, seul));
    // An auxiliary or a past participle needs none.
    EXPECT_TRUE(Racine(VerifieMarque2, Avec(Feuille(206, 0), Feuille(45, 1), 74, 2)));
    EXPECT_TRUE(Racine(VerifieMarque2, Avec(Feuille(208, 0), Feuille(45, 1), 74, 2)));
}

TEST_F(MarquesPremierMot, Mark16RefusesAVerbCarryingMark12Or14)
{
    struct Cas {
        uint64_t marques;
        bool verbe;
        bool attendu;
    };
    for (const Cas& c :
         {Cas{0, true, true}, Cas{Bit(12), true, false}, Cas{Bit(14), true, false}, Cas{Bit(12) | Bit(14), true, false},
          Cas{Bit(13) | Bit(15), true, true}, Cas{Bit(12), false, true}}) {
        SArbre* n = Marque(c.verbe ? Verbe(500, 326) : Feuille(45, 0), c.marques);
        EXPECT_EQ(Racine(VerifieMarque16, n), c.attendu) << c.marques << " " << c.verbe;
    }
}

TEST_F(MarquesPremierMot, ThePersonalPronounChildOfAVerbTakesMark3)
{
    SArbre* pronom = Feuille(108, 0, 1, 1, 0, 4);
    SArbre* v = Avec(Verbe(500, 326, {}, 1, 1, 4, 1), pronom, 76, 1);
    const typCadreNoeud cadre{nullptr, v, 0, 0};
    EXPECT_TRUE(VerifieSujetPronomPersonnel(&cadre, false));
    EXPECT_EQ(pronom->DonneMarques() & 0x8, 0x8u);
    // Without such a child: true, nothing marked.
    SArbre* seul = Verbe(500, 326);
    EXPECT_TRUE(Racine(VerifieMarque3, seul));
}

TEST_F(MarquesPremierMot, Mark4RefusesAVerbWithAChildOf139Or285AndMarksItsSubject)
{
    SArbre* sujet = Feuille(45, 0, 1, 1);
    SArbre* v = Avec(Verbe(500, 326, {}, 1, 1, 4, 1), sujet, 270, 1);
    EXPECT_TRUE(Racine(VerifieMarque4, v));
    EXPECT_TRUE(VerifieSujetVerbe(nullptr, v));
    for (uint16_t fonction : {139, 285})
        EXPECT_FALSE(Racine(VerifieMarque4, Avec(Verbe(500, 326), Feuille(45, 1), fonction, 2))) << fonction;
    // A participle node (205) that is no verb is lowered to 60 %.
    SArbre* p = Feuille(45, 0);
    p->MetsCategorie(205);
    const typCadreNoeud cadre{nullptr, p, 0, 0};
    EXPECT_TRUE(VerifieSujetVerbe(&cadre, p));
    EXPECT_EQ(p->DonnePoids(), 76);
    // Another node that is no verb: a subject (function 270) of its parent.
    SArbre* nom = Feuille(45, 0);
    SArbre* haut = Verbe(500, 326);
    const typCadreNoeud racine{nullptr, haut, 0, 0};
    const typCadreNoeud sousSujet{&racine, nom, 270, 0};
    const typCadreNoeud sousObjet{&racine, nom, 74, 0};
    EXPECT_TRUE(VerifieMarque4(&sousSujet));
    EXPECT_FALSE(VerifieMarque4(&sousObjet));
}

TEST_F(MarquesPremierMot, Mark4AdmitsASubjectByItsFormAndTheVerbsMood)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int lexie;
        uint16_t genre;
        uint16_t modes;
        bool attendu;
    };
    const Cas cas[] = {
        {"a noun", 45, 0, 1, 1, true},
        {"«il»", 113, 200, 1, 1, true},
        {"«il» before an imperative reading", 113, 200, 1, 8, true},
        {"«elle»", 113, 200, 2, 1, true},
        {"the tonic «lui»", 109, 0, 1, 1, true},
        {"«le», an object pronoun", 148, 0, 1, 1, false},
        {"«me», an object pronoun", 108, 0, 0, 1, false},
        {"«en»", 146, 0, 0, 1, false},
        {"«y»", 150, 0, 0, 1, false},
        {"a noun before an imperative", 45, 0, 1, 8, false},
        {"a noun before a verb of two moods", 45, 0, 1, 8 | 1, true},
    };
    for (const Cas& c : cas) {
        SArbre* sujet = Feuille(c.categorie, 0, c.genre, 1, c.lexie, 4);
        SArbre* v = Avec(Verbe(500, 326, {}, c.modes, 1, 4, 1), sujet, 270, 1);
        EXPECT_EQ(EstSujetAdmis(sujet, v), c.attendu) << c.quoi;
        EXPECT_EQ(VerifieSujetVerbe(nullptr, v), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(EstSujetAdmis(nullptr, Verbe(500, 326)));
    EXPECT_FALSE(EstSujetAdmis(Feuille(45, 0), nullptr));
}

TEST_F(MarquesPremierMot, ThePronounQueIsNoSubject)
{
    // «Que dit tes amis ?»: «que» is the object, the subject follows the
    // verb; «Qui voit tes amis ?» keeps «qui» as its subject, and the
    // conjunction «que» (170) is not this pronoun.
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        const char* forme;
        bool attendu;
    };
    const Cas cas[] = {
        {"the interrogative «que»", 114, "que", false}, {"the relative «que»", 126, "que", false},
        {"the elided «qu'»", 126, "qu'", false},        {"the elided «qu’»", 114, "qu’", false},
        {"the interrogative «qui»", 114, "qui", true},  {"the relative «lequel»", 126, "lequel", true},
        {"the conjunction «que»", 170, "que", true},
    };
    for (const Cas& c : cas) {
        SArbre* sujet = A({.categorie = c.categorie, .debut = 0, .forme = c.forme});
        SArbre* v = Avec(Verbe(500, 326, {}, 1, 1, 4, 1), sujet, 270, 1);
        EXPECT_EQ(EstSujetAdmis(sujet, v), c.attendu) << c.quoi;
        EXPECT_EQ(VerifieSujetVerbe(nullptr, v), c.attendu) << c.quoi;
    }
}

TEST_F(MarquesPremierMot, Mark19RefusesAndMark39AsksForIndicator40)
{
    EXPECT_FALSE(Racine(RefuseMarque19, Feuille(45, 0)));
    EXPECT_FALSE(Racine(VerifieMarque39, Feuille(45, 0)));
}

TEST_F(MarquesPremierMot, Mark1AsksLexeme995ForASubjectOfLexeme200AndMark12ForASubjectAfterTheVerb)
{
    EXPECT_TRUE(Racine(VerifieMarque1, Verbe(500, 326)));
    EXPECT_FALSE(Racine(VerifieMarque1, Verbe(995, 326)));
    // Mark 12: a subject after the verb, a personal (113) or demonstrative
    // (122) pronoun.
    for (uint16_t categorie : {113, 122})
        EXPECT_TRUE(Racine(VerifieMarque12, Avec(Verbe(500, 326), Feuille(categorie, 1), 270, 2))) << categorie;
    EXPECT_FALSE(Racine(VerifieMarque12, Avec(Verbe(500, 326), Feuille(45, 1), 270, 2)));
    EXPECT_FALSE(Racine(VerifieMarque12, Verbe(500, 326)));
}

TEST_F(MarquesPremierMot, TheReflexivePronounOfAPronominalVerbIsOfItsSubjectsPerson)
{
    // «Je me souviens», «Nous nous souvenons», «Il se souvient» agree;
    // «Je te souviens» does not. A noun subject, the impersonal «il» («il
    // me souvient de ce jour») and no subject at all (an imperative, an
    // infinitive) leave it to the agreement checks.
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int lexie;
        uint16_t personnesSujet;
        uint16_t personnesPronom;
        bool attendu;
    };
    const Cas cas[] = {
        {"«je me»", 113, 0, 1, 1, true},        {"«nous nous»", 113, 0, 1, 1, true},
        {"«tu te»", 113, 0, 2, 2, true},        {"«elle se»", 113, 0, 4, 4, true},
        {"«je te»", 113, 0, 1, 2, false},       {"«tu me»", 113, 0, 2, 1, false},
        {"«je se»", 113, 0, 1, 4, false},       {"the impersonal «il me»", 113, 200, 4, 1, true},
        {"a noun and «me»", 45, 0, 4, 1, true}, {"a subject of no known person", 113, 0, 0, 1, true},
    };
    for (const Cas& c : cas) {
        SArbre* sujet = Feuille(c.categorie, 0, 1, 1, c.lexie, c.personnesSujet);
        SArbre* pronom = Feuille(108, 1, 0, 1, 0, c.personnesPronom);
        SArbre* v = Avec(Avec(Verbe(500, 326, {}, 1, 1, 7, 2), pronom, 263, 1), sujet, 270, 1);
        EXPECT_EQ(VerifieAccordPronom108(sujet, v, pronom), c.attendu) << c.quoi;
        // Mark 2 refuses the verb whose reflexive pronoun disagrees.
        EXPECT_EQ(Racine(VerifieMarque2, Marque(v, Bit(2))), c.attendu) << c.quoi;
    }
    SArbre* pronom = Feuille(108, 1, 0, 1, 0, 2);
    SArbre* v = Verbe(500, 326, {}, 8, 1, 2, 0);
    EXPECT_TRUE(VerifieAccordPronom108(nullptr, v, pronom));
    EXPECT_FALSE(VerifieAccordPronom108(nullptr, nullptr, pronom));
}

TEST_F(MarquesPremierMot, ASubjectTakenUpAfterItsVerbIsOfItsGenderAndNumber)
{
    // «Pierre vient-il ?»: the subject opens the sentence and «il» takes it
    // up, of its gender and number; mark 12 then asks the question mark
    // (NoyauEstPoint180Trait1233 on the tree's last node).
    struct Cas {
        const char* quoi;
        int debutSujet;
        uint16_t genre;
        uint16_t nombre;
        uint16_t categorieReprise;
        bool compatibles;
    };
    const Cas cas[] = {
        {"«Pierre vient-il»", 0, 1, 1, 113, true},
        {"«Pierre vient-elle»", 0, 2, 1, 113, false},
        {"«Pierre vient-ils»", 0, 1, 2, 113, false},
        {"a taking-up word that is no subject pronoun", 0, 1, 1, 45, false},
        {"a subject after the sentence's first words", 3, 1, 1, 113, false},
    };
    for (const Cas& c : cas) {
        SArbre* sujet = Feuille(68, c.debutSujet, 1, 1, 0, 4);
        SArbre* reprise = Feuille(c.categorieReprise, c.debutSujet + 2, c.genre, c.nombre, 0, 4);
        SArbre* v = Verbe(500, 326, {}, 1, 1, 4, c.debutSujet + 1);
        EXPECT_EQ(SujetEtComplementCompatibles(sujet, v, reprise), c.compatibles) << c.quoi;
    }
    EXPECT_FALSE(SujetEtComplementCompatibles(nullptr, Verbe(500, 326), Feuille(113, 2, 1, 1, 0, 4)));
}

}  // namespace
