#pragma once
// The rules' services of a sentence with the required commas they are asked
// for recorded (number 342 expected), for the tests of the comma rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/diagnostics/ServicesReglesPhrase.h"

class SArbre;

class VirgulesEnregistrees final : public ServicesReglesPhrase {
public:
    struct Appel {
        SArbre* noeud;
        bool avant, apres;
        int32_t categorie;
        int raison, gravite;
    };
    void SignaleVirgulesRequises(SArbre* noeud, bool avant, bool apres, uint16_t numero, int32_t categorie,
                                 uint8_t codeTexte, uint8_t gravite) override
    {
        EXPECT_EQ(numero, 342);
        appels.push_back({noeud, avant, apres, categorie, codeTexte, gravite});
    }
    std::vector<Appel> appels;
};
