#pragma once
// Fixture of the candidate tests: nodes whose head words carry gender and
// number (TetesEssai's masks), pronouns on readings with their own
// morphology (their masks written as the agreement step writes them),
// candidate antecedents described by the test, path links, and the
// agreement checks of the rules installed for the test's life.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "tests/engine/predicates/TetesEssai.h"

// A head word that carries gender and number for agreement.
class MotPorteur : public MotMasques {
public:
    bool PorteGenre() const override { return true; }
    bool PorteNombre() const override { return true; }
};

// What a candidate's description holds; the rest of the description is 0.
struct Candidat {
    uint64_t drapeaux = 0;
    uint8_t genre = 1, nombre = 1, personne = 4;
    uint16_t fonction = 0;
    SArbre* arbre = nullptr;
    int32_t distance = 0;
    uint32_t noMot = 0;
};

// The checks of the agreement rules as the test scripts them; installed
// while the object lives.
class ReglesEssai {
public:
    ReglesEssai()
    {
        mesServices.determinantUnitaire = [](SArbre* d) { return Courant()->unitaire && Courant()->unitaire(d); };
        mesServices.accordSujetVerbeFautif = [](SArbre* s, SArbre* v) {
            return Courant()->sujetVerbe && Courant()->sujetVerbe(s, v);
        };
        mesServices.accordParticipeFautif = [](SArbre* a, SArbre* p, SArbre* n, SArbre* c) {
            return Courant()->participe && Courant()->participe(a, p, n, c);
        };
        ourCourant = this;
        InstalleServicesReglesAccord(&mesServices);
    }
    ~ReglesEssai()
    {
        InstalleServicesReglesAccord(nullptr);
        ourCourant = nullptr;
    }
    ReglesEssai(const ReglesEssai&) = delete;
    ReglesEssai& operator=(const ReglesEssai&) = delete;

    std::function<bool(SArbre*)> unitaire;
    std::function<bool(SArbre*, SArbre*)> sujetVerbe;
    std::function<bool(SArbre*, SArbre*, SArbre*, SArbre*)> participe;

private:
    static ReglesEssai* Courant() { return ourCourant; }
    static inline ReglesEssai* ourCourant = nullptr;
    ServicesReglesAccord mesServices;
};

class CandidatsEssai : public TetesEssai {
protected:
    // A node whose head word carries gender and number.
    SArbre* P(const tetes_essai::Tete& t) { return N<MotPorteur>(t); }

    // A node on a reading with its own morphology (category, gender and
    // number masks, persons), whose gender and number are variable.
    SArbre* Morpho(uint16_t categorie, uint8_t genre, uint8_t nombre, uint16_t personnes, int debut = 0, int lexie = 0)
    {
        auto* mot = new (&tas) Mot_AvecMorpho();
        mot->InitialiseAvecMorpho(debut, debut + 1, "il", "il", 2, 0,
                                  &Lexie(categorie, {}, {}, lexie != 0 ? tetes_essai::L(lexie) : 7), genre, nombre);
        mot->MetsPersonnesCourantes(personnes);
        mot->ImposeGenreOctet(genre);
        mot->ImposeNombreOctet(nombre);
        mot->MetsPoids(128);
        return new (&tas) SArbre(mot, &tas);
    }

    // A candidate that owns its description, deleted with the fixture.
    Anaphore* C(const Candidat& c)
    {
        mesCandidats.push_back(std::make_unique<Anaphore>(c.drapeaux, 45, c.noMot, c.genre, c.nombre, c.personne,
                                                          nullptr, "referent", c.arbre, nullptr, 0));
        Anaphore* a = mesCandidats.back().get();
        a->antecedent->fonction = c.fonction;
        a->distance = c.distance;
        return a;
    }

    static MaillonParcours Lien(const MaillonParcours* parent, SArbre* noeud, uint16_t fonction)
    {
        return MaillonParcours{parent, noeud, fonction, 0};
    }

private:
    std::vector<std::unique_ptr<Anaphore>> mesCandidats;
};
