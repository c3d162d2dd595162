#pragma once
// Fixture verbs with a cooccurrence set for the checks of a verb's expected
// complements: a dictionary of 8 entries without relation lists, each
// requiring every relation awaited or seen, and the masks of awaited, seen
// and retained candidates set as the case needs.

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

// Reaches the compound-form bit of a node, as the analyser sets it.
struct AccesPaquetNoeud : SArbre {
    static void Compose(SArbre* n) { n->*(&AccesPaquetNoeud::monPaquet) |= AccesPaquetNoeud::kComposee; }
};

// A verb whose infinitive is the fixture's, as the dictionary gives a
// verb's.
class MotInfinitifEssai : public MotAccordEssai {
public:
    char* DonneInfinitif(char* tampon) const override
    {
        std::strcpy(tampon, infinitif);
        return tampon;
    }
    const char* infinitif = "";
};

class CoocsEssai : public PremierParcoursEssai {
protected:
    // The node with a set awaiting `attendues`, having seen `remplies`, with
    // the retained mask `retenues`.
    SArbre* Coocs(SArbre* n, uint16_t attendues, uint16_t remplies = 0, uint64_t retenues = 0)
    {
        EntreeCooc* entrees = mesEntrees.emplace_back().data();
        for (int i = 0; i < 8; ++i) {
            entrees[i].MetsRelations(static_cast<uint16_t>(attendues | remplies));
            entrees[i].MetsPoids(128);
        }
        auto* dico = new (&tas) CoocDico(nullptr);
        dico->MetsEntrees(entrees);
        dico->MetsNbEntrees(8);
        auto* modele = new (&tas) SCoocs(dico, &tas);
        const uint64_t possibles = attendues != 0 ? 0xFF & ~retenues : 0;
        n->MetsCoocs(new (&tas) SCoocs(*modele, possibles, retenues, attendues, remplies, 0, modele->DonneCandidats()));
        return n;
    }
    // The child in front of n's entries as an attachment through n's set.
    static SArbre* ParCooccurrence(SArbre* n)
    {
        const_cast<typFils*>(n->DonneEntrees())[0].mesDrapeaux |= typFils::kParCooccurrence;
        return n;
    }
    // n as the parse leaves a verb whose set took part in its tree: an
    // adverbial (function 14) attached through the set, and the sentence's
    // final point (function 219).
    SArbre* Construit(SArbre* n)
    {
        ParCooccurrence(Avec(n, A({.categorie = 35, .debut = 8, .forme = "ici"}), 14, 2));
        return Avec(n, A({.categorie = 190, .debut = 9, .forme = "."}), 219, 2);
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
                      0, static_cast<uint8_t>(nombre), true);
        n->MetsPoids(128);
        return n;
    }
    // The verb of that infinitive, third person singular present indicative
    // unless told, with the subject «il» (masculine singular, lexeme 200) or
    // another of that gender and number, and the pronoun children of those
    // lexemes.
    SArbre* VerbeDe(const char* infinitif, bool avecIl = true, std::vector<int> pronoms = {}, uint16_t modes = 1,
                    uint16_t genreSujet = 1, uint16_t nombreSujet = 1)
    {
        SArbre* n = N<MotInfinitifEssai>({.categorie = 151,
                                          .debut = 1,
                                          .nombre = 1,
                                          .personnes = 4,
                                          .modes = modes,
                                          .temps = 1,
                                          .categorieArbre = 326,
                                          .forme = infinitif});
        static_cast<MotInfinitifEssai*>(n->DonneNoyau())->infinitif = infinitif;
        n->MetsPoids(128);
        for (int l : pronoms) Avec(n, A({.categorie = 108, .lexie = l, .debut = 0}), 76, 1);
        if (avecIl)
            Avec(n, A({.categorie = 113, .lexie = 200, .debut = 0, .genre = genreSujet, .nombre = nombreSujet}), 270,
                 1);
        return n;
    }
    std::deque<std::array<EntreeCooc, 8>> mesEntrees;
    static TraitLexie T(uint16_t code) { return TraitLexie{0, code, 0, 255}; }
    static constexpr uint16_t Bit(int r) { return static_cast<uint16_t>(1u << r); }
};
