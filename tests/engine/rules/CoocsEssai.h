#pragma once
// Fixture verbs with a cooccurrence set (no dictionary: no candidates of
// their own) for the checks of a verb's expected complements: the masks of
// awaited, seen and retained candidates are set as the case needs.

#include <cstdint>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

// Reaches the compound-form bit of a node, as the analyser sets it.
struct AccesPaquetNoeud : SArbre {
    static void Compose(SArbre* n) { n->*(&AccesPaquetNoeud::monPaquet) |= AccesPaquetNoeud::kComposee; }
};

class CoocsEssai : public PremierParcoursEssai {
protected:
    // The node with a set awaiting `attendues`, having seen `remplies`, with
    // the retained mask `retenues`.
    SArbre* Coocs(SArbre* n, uint16_t attendues, uint16_t remplies = 0, uint64_t retenues = 0)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, retenues, attendues, remplies, 0, nullptr));
        return n;
    }
    // A verb of known lexeme `lexie` heading a node of category `categorie`,
    // weight 128, with its traits, moods, number and persons.
    SArbre* Verbe(int lexie, uint16_t categorie, std::vector<TraitLexie> traits = {}, uint16_t modes = 1,
                  uint16_t nombre = 1, uint16_t personnes = 4, int debut = 0)
    {
        SArbre* n = A({.categorie = 151,
                       .lexie = lexie,
                       .traits = std::move(traits),
                       .debut = debut,
                       .nombre = nombre,
                       .personnes = personnes,
                       .modes = modes,
                       .categorieArbre = categorie,
                       .forme = "verbe"},
                      0, static_cast<uint8_t>(nombre));
        n->MetsPoids(128);
        return n;
    }
    static TraitLexie T(uint16_t code) { return TraitLexie{0, code, 0, 255}; }
    static constexpr uint16_t Bit(int r) { return static_cast<uint16_t>(1u << r); }
};
