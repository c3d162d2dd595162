#pragma once
// The sentence records of the framework controller's last check, as a test
// holds them between checks: freed with the test.

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"

struct PhrasesEssai {
    PhraseLib** tableau = nullptr;
    std::int32_t nombre = 0;
    PhrasesEssai() = default;
    PhrasesEssai(const PhrasesEssai&) = delete;
    PhrasesEssai& operator=(const PhrasesEssai&) = delete;
    ~PhrasesEssai()
    {
        for (std::int32_t i = 0; i < nombre; ++i) LibCorr::SupprimePhrase(tableau[i]);
        delete[] tableau;
    }
    PhraseLib* operator[](std::int32_t i) const { return tableau[i]; }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> textes;
        for (std::int32_t i = 0; i < nombre; ++i) textes.emplace_back(tableau[i]->texte);
        return textes;
    }
    std::vector<std::int64_t> Debuts() const
    {
        std::vector<std::int64_t> debuts;
        for (std::int32_t i = 0; i < nombre; ++i) debuts.push_back(tableau[i]->debut);
        return debuts;
    }
    // A byte flag of every record, in order.
    std::vector<int> Champ(std::uint8_t PhraseLib::*champ) const
    {
        std::vector<int> v;
        for (std::int32_t i = 0; i < nombre; ++i) v.push_back(tableau[i]->*champ);
        return v;
    }
    std::vector<int> Erreurs() const
    {
        std::vector<int> v;
        for (std::int32_t i = 0; i < nombre; ++i) v.push_back(tableau[i]->erreur);
        return v;
    }
};
