#pragma once
// A language of origin of a word: its origin code and its language index
// (into the language names of the etymology data), two bytes. The
// etymology data give them for each word; the corrector's statistics count
// the words of a text under each of them.
//
// Origin codes: 1 inherited stock, 2 borrowing, 4 creation.

#include <cstdint>

#include "base/text/EntiersCompacts.h"
#include "base/text/ListeT.h"
#include "base/text/TableHache.h"

namespace diacro {

struct InfoLangueIndex {
    // The origin code.
    std::uint8_t premier = 0;
    // The language index.
    std::uint8_t second = 0;
    bool operator==(const InfoLangueIndex&) const = default;
    std::uint64_t hash() const { return 13u * second + premier; }
};

}  // namespace diacro

namespace bdx {

// The value of a slot of the word-languages table of the etymology data: a
// compact count K, then K pairs of bytes (language index, origin code). A
// count above 65,535 (more pairs than languages and origins make) or a
// stream that ends before the pairs is refused.
template <>
struct ElementFichierTable<ListeT<diacro::InfoLangueIndex>> {
    static bool Lis(FluxEntree& flux, ListeT<diacro::InfoLangueIndex>& valeur)
    {
        uint64_t nombre = 0;
        if (!LisEntierCompact(flux, nombre) || nombre > 0xFFFF) return false;
        valeur = ListeT<diacro::InfoLangueIndex>(nombre == 0 ? 1 : nombre);
        for (uint64_t i = 0; i < nombre; ++i) {
            unsigned char paire[2];
            if (flux.Donne(2, paire) != 2) return false;
            valeur.AjouteFin(diacro::InfoLangueIndex{paire[1], paire[0]});
        }
        return true;
    }
    static void Ecris(FluxSortie& flux, const ListeT<diacro::InfoLangueIndex>& valeur)
    {
        EcrisEntierCompact(flux, valeur.DonneTaille());
        for (unsigned long i = 0; i < valeur.DonneTaille(); ++i) {
            flux.Mets(valeur[i].second);
            flux.Mets(valeur[i].premier);
        }
    }
};

}  // namespace bdx
