// The agreement checks that read the other readings of a head word and the
// readings around a node, on hand-written sentences whose leaves the tests
// make of their readings. An analyser is current so that the weights the
// checks give are read back.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/predicates/mots/MotsReglesEssai.h"

namespace {

class AccordSujetVerbeLectures : public MotsReglesEssai {
protected:
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 5;
        return c;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(AccordSujetVerbeLectures, NumbersThatDoNotMeetWithAnotherReadingWrittenAlike)
{
    // «les souris»: the singular noun is also read plural over its span.
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "les", .nombre = 2},
        {.debut = 1, .categorie = 45, .forme = "souris", .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "souris", .nombre = 2},
        {.debut = 2, .categorie = 53, .forme = "la", .nombre = 1},
        {.debut = 2, .categorie = 53, .forme = "la", .lexie = 432, .nombre = 1},
    });
    SArbre* singulier = Feuille(p[1]);
    EXPECT_TRUE(NombresIncompatiblesSansExceptions(singulier, Feuille(p[0])));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(singulier, Feuille(p[3])));  // the numbers meet
    // A plural noun of fixed number before lexeme 432 (or 890) singular.
    SArbre* pluriel = Feuille(p[2]);
    EXPECT_TRUE(NombresIncompatiblesSansExceptions(pluriel, Feuille(p[3])));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(pluriel, Feuille(p[4])));
    // Asked for a reading that agrees: the plural reading of «souris» meets
    // «les», the singular one meets «la».
    EXPECT_TRUE(NombresIncompatiblesSansExceptions(singulier, Feuille(p[0]), true));
    EXPECT_TRUE(NombresIncompatiblesSansExceptions(pluriel, Feuille(p[3]), true));
    // «les menu»: the adjective written the same way is singular too, so
    // it cannot carry «les» either.
    const auto q = Phrase({
        {.debut = 0, .categorie = 53, .forme = "les", .nombre = 2},
        {.debut = 1, .categorie = 45, .forme = "menu", .nombre = 1},
        {.debut = 1, .categorie = 51, .forme = "menu", .nombre = 1},
    });
    SArbre* menu = Feuille(q[1]);
    EXPECT_TRUE(NombresIncompatiblesSansExceptions(menu, Feuille(q[0])));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(menu, Feuille(q[0]), true));
}

TEST_F(AccordSujetVerbeLectures, NumbersThatDoNotMeetWithAVerbWrittenAlike)
{
    // «un paramètres»: the other reading is the verb «paramètres», which
    // cannot take the determiner; the group is left to the agreement rules.
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "un", .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "param\x8Ftres", .nombre = 2},
        {.debut = 1, .categorie = 151, .forme = "param\x8Ftres", .nombre = 1, .personnes = 2},
    });
    SArbre* nom = Feuille(p[1]);
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(nom, Feuille(p[0])));
    EXPECT_FALSE(NombresIncompatiblesSansExceptions(nom, Feuille(p[0]), true));
}

TEST_F(AccordSujetVerbeLectures, AnInvertedCoordinationAfterACommaAndAVerbOfSaying)
{
    // «, dit Pierre et Paul»: a comma and trait 1277 before the verb spare
    // the 85 %.
    for (bool virgule : {true, false}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = static_cast<uint16_t>(virgule ? 184 : 35), .forme = virgule ? "," : "alors"},
            {.debut = 1,
             .categorie = 151,
             .forme = "dit",
             .traits = {T(1277)},
             .nombre = 1,
             .personnes = 4,
             .modes = 1,
             .temps = 1},
            {.debut = 2, .categorie = 68, .forme = "Pierre", .nombre = 1, .personnes = 4},
            {.debut = 3, .categorie = 157, .forme = "et"},
            {.debut = 4, .categorie = 68, .forme = "Paul", .nombre = 1, .personnes = 4},
        });
        SArbre* sujet = noeuds_essai::CoordinationConstruite(tas, Feuille(p[2]), Feuille(p[3]), Feuille(p[4]));
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieAccordSujetVerbe(Feuille(p[1]), sujet)) << virgule;
        EXPECT_EQ(c->facteurPoids, virgule ? 128 : 108) << virgule;
    }
}

TEST_F(AccordSujetVerbeLectures, ASecondPersonPluralOfAMarkedVerbOfDegree1To5)
{
    // Such a verb takes only the subjects 365, 366, 1167, 1168, or a
    // coordination with a conjunct of 366, 1168, 1123 or 1124.
    const struct {
        uint16_t lexie;
        uint8_t sorte;
        bool attendu;
    } cas[] = {
        {0, 2, false}, {366, 2, true}, {1167, 2, true}, {0, 0, true},  // of no degree: the shared masks agree
    };
    for (const auto& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 108, .forme = "vous", .lexie = c.lexie, .nombre = 2, .personnes = 2},
            {.debut = 1,
             .categorie = 151,
             .forme = "etes",
             .nombre = 2,
             .personnes = 2,
             .modes = 1,
             .temps = 1,
             .sorte = c.sorte,
             .verbeMarque = true},
        });
        Frais();
        EXPECT_EQ(VerifieAccordSujetVerbe(Feuille(p[1]), Feuille(p[0])), c.attendu) << c.lexie << " " << +c.sorte;
    }
    const auto p = Phrase({
        {.debut = 0, .categorie = 68, .forme = "Paul", .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 157, .forme = "et"},
        {.debut = 2, .categorie = 108, .forme = "vous", .lexie = 1123, .nombre = 2, .personnes = 2},
        {.debut = 3, .categorie = 68, .forme = "Paul", .nombre = 1, .personnes = 4},
        {.debut = 4,
         .categorie = 151,
         .forme = "etes",
         .nombre = 2,
         .personnes = 2,
         .modes = 1,
         .temps = 1,
         .sorte = 2,
         .verbeMarque = true},
    });
    SArbre* avec1123 = noeuds_essai::CoordinationConstruite(tas, Feuille(p[0]), Feuille(p[1]), Feuille(p[2]));
    EXPECT_TRUE(VerifieAccordSujetVerbe(Feuille(p[4]), avec1123));
    SArbre* sans = noeuds_essai::CoordinationConstruite(tas, Feuille(p[0]), Feuille(p[1]), Feuille(p[3]));
    EXPECT_FALSE(VerifieAccordSujetVerbe(Feuille(p[4]), sans));
}

TEST_F(AccordSujetVerbeLectures, ANeutralInvertedPronounBeforeAVerbReading)
{
    // «est ce ...» where «ce» may also be read as a personal pronoun: 50 %
    // when a verb reading follows the subject.
    for (bool verbeApres : {true, false}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "est", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
            {.debut = 1, .categorie = 109, .forme = "ce", .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 108, .forme = "ce"},
            {.debut = 2, .categorie = static_cast<uint16_t>(verbeApres ? 151 : 45), .forme = "fut"},
        });
        CandidatArbre* c = Frais();
        EXPECT_TRUE(VerifieSujetInverse(Feuille(p[0]), Feuille(p[1]), false)) << verbeApres;
        EXPECT_EQ(c->facteurPoids, verbeApres ? 64 : 128) << verbeApres;
    }
}

TEST_F(AccordSujetVerbeLectures, AMarkedInfinitiveOpeningItsClauseBeforeANeutralPronoun)
{
    // An infinitive of a marked verb lexeme at the start, right before «ce»
    // also read as a personal pronoun: 50 %; a pronoun without that
    // reading: 85 %.
    for (bool autreLecture : {true, false}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "voir", .modes = 16, .verbeMarque = true},
            {.debut = 1, .categorie = 109, .forme = "ce", .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = static_cast<uint16_t>(autreLecture ? 149 : 45), .forme = "ce"},
        });
        CandidatArbre* c = Frais();
        EXPECT_TRUE(AccordVerbeAvecSujetOuComplement(Feuille(p[0]), Feuille(p[1]), true)) << autreLecture;
        EXPECT_EQ(c->facteurPoids, autreLecture ? 64 : 108) << autreLecture;
    }
}

TEST_F(AccordSujetVerbeLectures, PronounsReadAfterTheVerb)
{
    // «suis-je»: the first person singular after the verb must be lexeme
    // 202; «sommes-nous» by 250 or 252; «es-tu» by 79.
    const struct {
        uint16_t personnes, nombre, lexie;
        bool attendu;
    } cas[] = {
        {1, 1, 202, true},
        {1, 1, 201, false},
        {1, 2, 252, true},
        {2, 1, 79, true},
    };
    for (const auto& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "suis", .nombre = 1, .personnes = 1, .modes = 1},
            {.debut = 1,
             .categorie = 108,
             .forme = "je",
             .lexie = c.lexie,
             .nombre = c.nombre,
             .personnes = c.personnes},
        });
        Frais();
        EXPECT_EQ(AccordPersonnesAvecPronom(Feuille(p[0]), Feuille(p[1]), true), c.attendu) << c.lexie;
    }
}

TEST_F(AccordSujetVerbeLectures, ASubjectPronounAlsoReadAsAnotherPronoun)
{
    // A pronoun with another reading of category 113, 149 or 108: refused
    // alone, weighed by 70 % with a child.
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "dit", .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 1, .categorie = 112, .forme = "il", .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 149, .forme = "il"},
        {.debut = 2, .categorie = 35, .forme = "donc"},
    });
    CandidatArbre* c = Frais();
    EXPECT_FALSE(VerifieAccordAvecPronomSujet(Feuille(p[0]), Feuille(p[1]), true));
    SArbre* avecFils = Lie(Feuille(p[1]), Feuille(p[3]), 57);
    c = Frais();
    VerifieAccordAvecPronomSujet(Feuille(p[0]), avecFils, true);
    EXPECT_EQ(c->facteurPoids, 89);
}

}  // namespace
