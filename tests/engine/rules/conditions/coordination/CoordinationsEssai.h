#pragma once
// The fixture of the coordination conditions: a sentence of hand-written
// readings (tests/engine/predicates/PhrasesEssai.h), a leaf per reading,
// nodes joined as the analyser joins them, coordinations built by the
// coordination builder, and the candidate state of a current analyser
// that the conditions write.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/containers/IterListe.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesEtapesAnalyseur.h"
#include "tests/engine/predicates/PhrasesEssai.h"

class CoordinationsEssai : public PhrasesEssai {
protected:
    void SetUp() override
    {
        PhrasesEssai::SetUp();
        InstalleServicesEtapesAnalyseur();
        analyseur = std::make_unique<Analyseur>();
        courant.emplace(analyseur.get());
    }
    void TearDown() override
    {
        if (prepare) analyseur->TerminePhrase();
        courant.reset();
        analyseur.reset();
        PhrasesEssai::TearDown();
    }

    // One leaf per reading of a new sentence, in the order given; the
    // analyser and its candidate state know the sentence's token count.
    std::vector<SArbre*> Feuilles(const std::vector<LectureEcrite>& lectures)
    {
        mots = Phrase(lectures);
        int32_t n = 0;
        std::vector<SArbre*> feuilles;
        for (MotPhrase* m : mots) {
            feuilles.push_back(new (&tas) SArbre(m, &tas));
            n = std::max(n, m->DonneFin());
        }
        if (prepare) analyseur->TerminePhrase();
        prepare = analyseur->PreparePhrase(nullptr, nullptr, IterListe(nullptr), n);
        EXPECT_TRUE(prepare);
        return feuilles;
    }
    // The candidate state reset as before a rule, its category `categorie`
    // and its secondary category `secondaire`.
    CandidatArbre* Candidat(uint16_t categorie = 0, uint16_t secondaire = 0)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = categorie;
        c->categorieTete = secondaire;
        return c;
    }
    // The dependant attached under the function by the node builder of the
    // head (a coordinating word under function 3 makes a coordination, a
    // conjunct under function 2 extends one), the new node of category
    // `categorie` (0: the head's).
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t categorie = 0)
    {
        Candidat(categorie != 0 ? categorie : tete->DonneCategorie(), tete->DonneCategorieAnterieure());
        RegleBinaire r{};
        r.fonction = fonction;
        SArbre* n = tete->CombineSelonRegle(dependant, &r, &tas, nullptr, 0, 0);
        EXPECT_NE(n, nullptr);
        if (n != nullptr && categorie != 0) n->MetsCategorie(categorie);
        Candidat();
        return n;
    }

    // «X et Y (et Z) V»: the leaves of `conjoints` nouns with «et» between
    // them and a verb after them, the nouns coordinated; `avant` gives each
    // noun its set (or anything else) before they are joined. The
    // coordination and the verb's leaf.
    template <typename Avant>
    std::pair<Coordonnant*, SArbre*> CoordinationDeNoms(int conjoints, Avant&& avant)
    {
        std::vector<LectureEcrite> l{{.debut = 0, .categorie = 45}};
        for (int i = 1; i < conjoints; ++i) {
            l.push_back({.debut = 2 * i - 1, .categorie = 157});
            l.push_back({.debut = 2 * i, .categorie = 45});
        }
        l.push_back({.debut = 2 * conjoints - 1, .categorie = 151});
        std::vector<SArbre*> f = Feuilles(l);
        for (int i = 0; i < conjoints; ++i) avant(i, f[static_cast<std::size_t>(2 * i)]);
        SArbre* n = f[0];
        for (int i = 1; i < conjoints; ++i) {
            n = Lie(n, f[static_cast<std::size_t>(2 * i - 1)], 3, 563);
            n = Lie(n, f[static_cast<std::size_t>(2 * i)], 2);
        }
        auto* c = dynamic_cast<Coordonnant*>(n);
        EXPECT_NE(c, nullptr);
        return {c, f.back()};
    }

    std::unique_ptr<Analyseur> analyseur;
    std::optional<Analyseur::Courant> courant;
    std::vector<MotPhrase*> mots;
    bool prepare = false;
};
