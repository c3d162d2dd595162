#pragma once
// Order of the suffix array: position a comes before position b when the
// bytes from a's offset in its file's text compare below those from b's, C
// fashion (stopping at a NUL byte) over at most kLongueurComparee bytes.
// Suffixes equal over that many bytes keep no defined order.

#include <cstring>
#include <vector>

#include "base/text/ListeT.h"
#include "engine/framework/DonneesFichier.h"
#include "engine/framework/PositionSuffixe.h"

namespace bdx {

class _TriPositionSuffixe {
public:
    static constexpr std::size_t kLongueurComparee = 500;

    // The texts of the corpus files, by file number; read only, and kept
    // while the comparator is used.
    explicit _TriPositionSuffixe(const ListeT<DonneesFichier>& donnees)
    {
        mesTextes.reserve(donnees.DonneTaille());
        for (unsigned long i = 0; i < donnees.DonneTaille(); ++i) mesTextes.push_back(donnees[i].monTexte);
    }

    bool operator()(const PositionSuffixe& a, const PositionSuffixe& b) const
    {
        return std::strncmp(Texte(a), Texte(b), kLongueurComparee) < 0;
    }

private:
    const char* Texte(const PositionSuffixe& p) const { return mesTextes[p.monNoFichier] + p.monDecalage; }

    std::vector<const char*> mesTextes;
};

}  // namespace bdx
