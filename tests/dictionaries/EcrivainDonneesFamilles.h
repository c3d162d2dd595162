#pragma once
// Writes word-family data files ("Zaduzodu.06.psi"): the family rows (the
// lexemes of each family), then the lexeme rows (the families of each
// lexeme), both as compact counts followed by little-endian values.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/text/EntiersCompacts.h"
#include "base/text/TamponMemoire.h"

struct EcrivainDonneesFamilles {
    using Octets = std::vector<unsigned char>;

    std::vector<std::vector<std::int32_t>> familles;
    std::vector<std::vector<std::uint16_t>> famillesDuMot;

    // The lexeme rows made from the family rows.
    void DeduisFamillesDuMot()
    {
        famillesDuMot.clear();
        for (std::size_t f = 0; f < familles.size(); ++f)
            for (std::int32_t l : familles[f]) {
                if (l < 0) continue;
                if (famillesDuMot.size() <= static_cast<std::size_t>(l)) famillesDuMot.resize(l + 1);
                famillesDuMot[l].push_back(static_cast<std::uint16_t>(f));
            }
    }

    Octets Octets06() const
    {
        bdx::TamponMemoire t(256);
        bdx::EcrisEntierCompact(t, familles.size());
        for (const auto& f : familles) {
            bdx::EcrisEntierCompact(t, f.size());
            for (std::int32_t l : f)
                for (int i = 0; i < 4; ++i)
                    t.Mets(static_cast<unsigned char>(static_cast<std::uint32_t>(l) >> (8 * i)));
        }
        bdx::EcrisEntierCompact(t, famillesDuMot.size());
        for (const auto& m : famillesDuMot) {
            bdx::EcrisEntierCompact(t, m.size());
            for (std::uint16_t f : m) {
                t.Mets(static_cast<unsigned char>(f));
                t.Mets(static_cast<unsigned char>(f >> 8));
            }
        }
        const unsigned char* d = t.DonneDonnees();
        return Octets(d, d + t.DonneTaille());
    }

    void Ecris(const std::filesystem::path& chemin) const
    {
        const Octets o = Octets06();
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }
};
