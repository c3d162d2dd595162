#pragma once
// The coordination tests' fixture: readings, leaves and coordinations built
// in a pool by the node builders with a rule of a given function.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"

// A leaf whose canonical form is a given text (the readings of the tests
// have no lexeme to give one). Nodes are never destroyed: the text lives in
// the pool too.
class FeuilleTexte : public SArbre {
public:
    FeuilleTexte(Mot* mot, Tas* tas, const char* texte) : SArbre(mot, tas), monTexte(texte) {}
    char* DonneFormeCanonique(char* tampon) override
    {
        std::strcpy(tampon, monTexte);
        return tampon;
    }

private:
    const char* monTexte;
};

class BaseCoordination : public ::testing::Test {
protected:
    BaseCoordination() : tas(65536, 65536) { InstalleCandidatCourant(&candidat); }
    ~BaseCoordination() override
    {
        InstalleCandidatCourant(nullptr);
        InstalleDrapeauxFonctions(nullptr);
    }

    Mot* MotDe(uint16_t categorie, int debut, int fin, uint16_t genre = 0)
    {
        Mot* m = new (&tas) Mot_AvecMorpho();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        m->MetsGenreCourant(genre);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin, uint16_t genre = 0)
    {
        return new (&tas) SArbre(MotDe(categorie, debut, fin, genre), &tas);
    }
    SArbre* Texte(int debut, const std::string& texte)
    {
        auto* copie = static_cast<char*>(tas.Alloue(texte.size() + 1));
        std::memcpy(copie, texte.c_str(), texte.size() + 1);
        return new (&tas) FeuilleTexte(MotDe(45, debut, debut + 1), &tas, copie);
    }
    SArbre* Regle(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = 34;
        RegleBinaire r{};
        r.fonction = fonction;
        return tete->CombineSelonRegle(dependant, &r, &tas, nullptr, 0, 0);
    }
    static Coordonnant* C(SArbre* n) { return dynamic_cast<Coordonnant*>(n); }
    // Conjuncts joined in text order: c0 k0 c1 k1 c2 ... (k: coordinator
    // categories, one fewer than the conjuncts).
    Coordonnant* Coordination(const std::vector<SArbre*>& conjoints, const std::vector<uint16_t>& coordonnants)
    {
        SArbre* n = conjoints[0];
        int position = conjoints[0]->DonneFin();
        for (size_t i = 1; i < conjoints.size(); ++i) {
            n = Regle(n, Feuille(coordonnants[i - 1], position, position + 1), 3);
            n = Regle(n, conjoints[i], 2);
            position = conjoints[i]->DonneFin();
        }
        return C(n);
    }
    static std::vector<uint16_t> Fonctions(SArbre* n)
    {
        std::vector<uint16_t> f;
        for (int i = 0; i < n->DonneNbFils(); ++i) f.push_back(n->DonneEntrees()[i].maFonction);
        return f;
    }

    Tas tas;
    CandidatArbre candidat;
};
