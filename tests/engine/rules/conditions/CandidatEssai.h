#pragma once
// The fixture of the rule-condition tests: fixture nodes described by their
// head word (TetesEssai), an analyser current on the thread for the whole
// test, so that the conditions write its candidate state, and the calls that
// clear that state, set the sentence flags and the pair's cooccurrence kinds
// the conditions read, and tell what a condition left; for the tests that
// parse, leaves of a given reading and the search of the chart.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/TableReglesBinaires.h"
#include "tests/engine/predicates/TetesEssai.h"

class CandidatEssai : public TetesEssai {
protected:
    // The candidate state cleared, as the analyser clears it before each
    // rule; the pair's cooccurrence kinds are kept (they live for the pair).
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    CandidatArbre* Candidat() { return DonneCandidatCourant(); }
    uint8_t Poids() { return DonneCandidatCourant()->facteurPoids; }

    // Two conjuncts of the category at `debut` and `debut` + 2 joined by a
    // conjunction at `debut` + 1.
    SArbre* Coordination(uint16_t categorie, int debut)
    {
        auto* premier = new (&tas) Coordonnant(F(categorie, debut), F(155, debut + 1), &tas);
        return new (&tas) Coordonnant(premier, F(categorie, debut + 2), Coordonnant::kFonctionConjoint, 2, false, false,
                                      false, false, 2, &tas);
    }
    // A condition's first test asked alone on a fresh candidate answers
    // `refuse` and leaves the candidate as it was; where it refuses, the
    // condition refuses too, the candidate still as it was.
    void VerifiePremierTest(RefusDEmbleeRegle test, bool (*condition)(SArbre*, SArbre*), SArbre* tete,
                            SArbre* dependant, bool refuse)
    {
        CandidatArbre* c = Frais();
        EXPECT_EQ(test(tete, dependant), refuse);
        EXPECT_EQ(Poids(), 128);
        EXPECT_EQ(c->categorie, 0);
        if (!refuse) return;
        EXPECT_FALSE(condition(tete, dependant));
        EXPECT_EQ(Poids(), 128);
        EXPECT_EQ(c->categorie, 0);
        EXPECT_EQ(c->marquesAAjouter, 0u);
    }
    // A pair of a condition's first test: what it is, the test and the
    // condition, the pair, and whether the test refuses it.
    struct CasPremierTest {
        const char* quoi;
        RefusDEmbleeRegle test;
        bool (*condition)(SArbre*, SArbre*);
        SArbre* tete;
        SArbre* dependant;
        bool refuse;
    };
    void VerifiePremierTest(const CasPremierTest& k)
    {
        SCOPED_TRACE(k.quoi);
        VerifiePremierTest(k.test, k.condition, k.tete, k.dependant, k.refuse);
    }

    // The sentence's token count, by which a node tells that it ends the
    // sentence.
    void Phrase(int32_t nbJetons) { DonneCandidatCourant()->nbJetons = nbJetons; }
    // The sentence's flag byte (bits 1 and 2: comparative and correlative
    // words met by the pre-parse checks).
    void DrapeauxPhrase(uint8_t drapeaux) { analyseur.MetsMarquePhrase(drapeaux, 0); }
    // The flags of the lexical stage's local checks: 1 a comparative word
    // in the sentence, 2 a correlative one.
    void DrapeauxAdverbes(uint8_t drapeaux) { analyseur.MetsDrapeauLocal(drapeaux); }
    // The kinds of cooccurrence nodes built for the pair.
    void CooccurrencesPaire(uint16_t sortes)
    {
        analyseur.VideSortesSatisfaites();
        analyseur.AjouteSortesSatisfaites(sortes, false);
    }

    // A reading over [debut, fin) of the category, with the number value,
    // in the analyser's pool.
    Mot* Lu(uint16_t categorie, int debut, int fin, const char* forme, int64_t valeur = 0)
    {
        auto* m = new (analyseur.DonneTas()) MotMasques();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &Lexie(categorie));
        m->MetsPoids(128);
        m->valeur = valeur;
        return m;
    }
    // The node of the chart starting at `jeton` with a child of the
    // function, or null.
    SArbre* NoeudAvecFonction(int jeton, uint16_t fonction)
    {
        if (Liste* l = analyseur.DonneDebuts(jeton))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                for (int i = 0; i < n->DonneNbFils(); ++i)
                    if (n->DonneEntrees()[i].maFonction == fonction) return n;
            }
        return nullptr;
    }

    Analyseur analyseur;

private:
    Analyseur::Courant monCourant{&analyseur};
};
