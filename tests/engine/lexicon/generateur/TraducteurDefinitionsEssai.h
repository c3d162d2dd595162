#pragma once
// The definitions reader's translation of a stream, as an entry's
// definitions are translated (";" read as text): what the encoder's streams
// must give back.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lexicon/HacheDef.h"

class TraducteurDefinitionsEssai : public HacheDef {
public:
    std::string Traduis(const std::string& flux)
    {
        std::vector<char> sortie(static_cast<std::size_t>(kTailleSortie1) + kMarge, 0);
        int longueur = 0;
        estDefinitions = true;
        TraduisDefinitions(reinterpret_cast<const uint8_t*>(flux.data()), static_cast<int>(flux.size()), sortie.data(),
                           kTailleSortie1, longueur, nullptr, 45, true, 15);
        estDefinitions = false;
        if (longueur > 0 && sortie[static_cast<std::size_t>(longueur) - 1] == 0) --longueur;
        return std::string(sortie.data(), static_cast<std::size_t>(longueur));
    }
};
