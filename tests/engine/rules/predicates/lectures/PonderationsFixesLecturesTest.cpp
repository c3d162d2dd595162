// The weighting by the other readings of the head word and by its object,
// on the leaves of a small sentence written reading by reading.

#include <gtest/gtest.h>

#include <deque>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class PonderationsFixesLectures : public PhrasesEssai {
protected:
    // A reading at the token filed in the lists, of a record with the
    // lemma given.
    MotPhrase* AvecLemme(uint16_t categorie, int debut, const char* lemme, uint16_t lexie = 0)
    {
        LexieTextesEssai& l = lemmes.emplace_back(&tas, categorie);
        l.MetsLemme(lemme);
        l.MetsAnalex(&analex);
        auto* m = new (&tas) MotPhrase();
        m->Initialise(debut, debut + 1, lemme, lemme, static_cast<int32_t>(std::strlen(lemme)), 0, &l);
        m->lexie = lexie;
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    uint8_t Poids(SArbre* n)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        PondereSelonLecturesEtObjet74(n);
        const uint8_t p = c->facteurPoids;
        c->Reinitialise();
        return p;
    }
    std::deque<LexieTextesEssai> lemmes;
    Analyseur analyseur;
};

TEST_F(PonderationsFixesLectures, EveryStepThatAppliesWeighs)
{
    Analyseur::Courant courant(&analyseur);
    // Token 0: the head word (lexeme 154), an adjective of the same lemma,
    // a reading of lexeme 936 masculine singular and one of category 17;
    // token 1: the object, of category 469.
    const auto p = Phrase({
        {.debut = 0, .categorie = 17, .forme = "ferme"},
        {.debut = 0, .categorie = 45, .forme = "ferme", .lexie = 936, .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 151, .forme = "dort"},
    });
    MotPhrase* tete = AvecLemme(45, 0, "ferme", 154);
    AvecLemme(51, 0, "ferme");
    // The object keeps its span: the node still has no significant child.
    // The second step wants an object of class 633, the fourth one of
    // category 469: one object meets three steps at most.
    auto avecObjet = [&](uint16_t categorie) {
        SArbre* objet = Feuille(p[2]);
        objet->MetsCategorie(categorie);
        SArbre* n = Feuille(tete);
        EXPECT_TRUE(n->AjouteFilsEnTete(objet, 74, &tas, 2, 0));
        return n;
    };
    EXPECT_EQ(Poids(avecObjet(511)), 11);  // 128 -> 32 -> 22 -> 11
    EXPECT_EQ(Poids(avecObjet(469)), 4);   // 128 -> 32 -> 16 -> 4
    // Without the object: steps 1 and 3 only.
    EXPECT_EQ(Poids(Feuille(tete)), 16);
    // The adjective reading alone does not weigh a node with children.
    SArbre* avecFils = Lie(Feuille(tete), Feuille(p[2]), 137);
    EXPECT_EQ(Poids(avecFils), 64);  // step 3 only
}

TEST_F(PonderationsFixesLectures, NoOtherReadingNoWeight)
{
    Analyseur::Courant courant(&analyseur);
    const auto p = Phrase({{.debut = 0, .categorie = 45, .forme = "chat"}, {.debut = 1, .categorie = 151}});
    EXPECT_EQ(Poids(Feuille(p[0])), 128);
    PondereSelonLecturesEtObjet74(nullptr);
}

}  // namespace
