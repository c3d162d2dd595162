// The agreement tests of a subject and the node it governs, that the rule
// base installs: an agreeing pair stands as it is, a disagreeing one is
// admitted at half its weight so that the agreement rules can report it.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "engine/rules/admissions/AccordSujetAttribut.h"
#include "engine/rules/admissions/TestsDeLaBase.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class AccordSujetAttribut : public TetesEssai {
protected:
    void TearDown() override
    {
        InstalleTestsBaseRegles(nullptr);
        TetesEssai::TearDown();
    }
    // The weight byte the test leaves on a fresh candidate, 0 when it
    // refuses.
    int Poids(bool (*test)(SArbre*, SArbre*), SArbre* sujet, SArbre* noeud)
    {
        Analyseur::Courant courant(&analyseur);
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return test(sujet, noeud) ? c->facteurPoids : 0;
    }
    // A subject pronoun, and a verbal node of «être» with its gender and
    // number (those of its attribute).
    SArbre* Pronom(int lexie, const char* forme, uint16_t genre, uint16_t nombre)
    {
        return N({.categorie = 113, .lexie = lexie, .genre = genre, .nombre = nombre, .forme = forme});
    }
    SArbre* Verbe(uint16_t genre, uint16_t nombre)
    {
        return N({.categorie = 151, .lexie = 185, .debut = 1, .genre = genre, .nombre = nombre, .modes = 1});
    }
    Analyseur analyseur;
};

TEST_F(AccordSujetAttribut, ASubjectPronounWeighsTheNodeItDisagreesWith)
{
    struct Cas {
        const char* phrase;
        SArbre* sujet;
        SArbre* noeud;
        int poids;
    };
    const Cas cas[] = {
        {"Elle est partie.", Pronom(0, "elle", 2, 1), Verbe(2, 1), 128},
        {"Ils sont partis.", Pronom(200, "ils", 1, 2), Verbe(1, 2), 128},
        {"Je suis prête. (je: either gender)", Pronom(202, "je", 3, 1), Verbe(2, 1), 128},
        {"Il est venu. (the node's gender not known)", Pronom(200, "il", 1, 1), Verbe(0, 1), 128},
        {"On est partis. (on: any number)", Pronom(252, "on", 1, 1), Verbe(1, 2), 128},
        {"Vous êtes prêt. (vous: either number)", Pronom(366, "vous", 3, 2), Verbe(1, 1), 128},
        {"Elle est parti.", Pronom(0, "elle", 2, 1), Verbe(1, 1), 64},
        {"Nous sommes allé.", Pronom(250, "nous", 3, 2), Verbe(1, 1), 64},
        {"Vous êtes partie. (vous: not any gender)", Pronom(366, "vous", 1, 2), Verbe(2, 2), 64},
    };
    for (const Cas& k : cas) EXPECT_EQ(Poids(&PronomSujetAccordeAuNoeud, k.sujet, k.noeud), k.poids) << k.phrase;
    EXPECT_EQ(Poids(&PronomSujetAccordeAuNoeud, nullptr, Verbe(1, 1)), 128);
}

TEST_F(AccordSujetAttribut, AnotherSubjectWeighsTheNodeItDisagreesWith)
{
    SArbre* lettres = N({.categorie = 45, .genre = 2, .nombre = 2, .forme = "lettres"});
    EXPECT_EQ(Poids(&SujetAccordeAuNoeud, lettres, Verbe(2, 2)), 128) << "Les lettres sont arrivées.";
    EXPECT_EQ(Poids(&SujetAccordeAuNoeud, lettres, Verbe(1, 2)), 64) << "Les lettres sont arrivés.";
    EXPECT_EQ(Poids(&SujetAccordeAuNoeud, lettres, Verbe(2, 1)), 64) << "Les lettres est arrivée.";
    SArbre* souris = N({.categorie = 45, .genre = 2, .nombre = 3, .forme = "souris"});
    EXPECT_EQ(Poids(&SujetAccordeAuNoeud, souris, Verbe(2, 1)), 128) << "La souris est partie.";
    EXPECT_EQ(Poids(&SujetAccordeAuNoeud, souris, nullptr), 128);
}

TEST_F(AccordSujetAttribut, TheRuleBaseInstallsBothTests)
{
    const TestsBaseRegles* tests = DonneTestsDeLaBase();
    ASSERT_NE(tests, nullptr);
    EXPECT_EQ(tests->accordSujetAttribut, &PronomSujetAccordeAuNoeud);
    EXPECT_EQ(tests->sujetAttribut, &SujetAccordeAuNoeud);
    InstalleTestsBaseRegles(tests);
    // Through the rule base's condition: «Elle est parti.» stands, weighed.
    EXPECT_EQ(Poids(&SujetAccepteAttribut, Pronom(0, "elle", 2, 1), Verbe(1, 1)), 64);
    EXPECT_EQ(Poids(&SujetAccepteAttribut, Pronom(0, "elle", 2, 1), Verbe(2, 1)), 128);
}

}  // namespace
