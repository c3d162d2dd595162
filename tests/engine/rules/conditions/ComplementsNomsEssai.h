#pragma once
// The fixture of the tests of the noun and adjective complement conditions:
// the condition fixture (CandidatEssai: fixture nodes, known lexeme n is
// L(n), with a current analyser) and trait weights written as cooccurrence
// condition lists.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

class ComplementsNomsEssai : public CandidatEssai {
protected:
    using CandidatEssai::Frais;
    // The candidate state, fresh as the analyser leaves it before a rule
    // whose result category is `categorie`.
    CandidatArbre* Frais(uint16_t categorie)
    {
        CandidatArbre* c = Frais();
        c->categorie = categorie;
        return c;
    }

    // A trait whose weight byte (Mot::DonnePoidsTrait of the traits 2481 to
    // 2483 and 2488) is `poids`; the lists are installed by InstallePoids.
    TraitLexie TraitPese(uint16_t code, uint8_t poids)
    {
        return TraitLexie{0, code, static_cast<int32_t>(ecrivain.ListeSorte5({{2312, poids}})), 255};
    }
    // A trait whose value (Mot::DonneValeurTrait) is the condition code.
    TraitLexie TraitDeValeur(uint16_t code, uint16_t valeur)
    {
        return TraitLexie{0, code, static_cast<int32_t>(ecrivain.ListeSorte5({{valeur, 0}})), 255};
    }
    void InstallePoids() { ecrivain.Installe(); }

    // A node over the tokens [debut, fin).
    SArbre* Sur(const tetes_essai::Tete& t, int fin)
    {
        SArbre* n = N(t);
        n->MetsEtendue(static_cast<uint32_t>(t.debut), static_cast<uint32_t>(fin));
        return n;
    }

    EcrivainTablesCooc ecrivain;
};
