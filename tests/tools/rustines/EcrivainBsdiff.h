#pragma once
// A small writer of BSDIFF40 patches for the tests: the patch of given
// control triples, diff bytes and extra bytes, each block compressed with
// bzip2, and a simple but valid patch from an old file to a new one (the
// common length as diff bytes, the rest of the new file as extra bytes, in
// blocks of a few kilobytes so that the triples are several).

#include <bzlib.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/rustines/Bsdiff40.h"

namespace essai {

using Octets = std::vector<std::uint8_t>;

struct Triple {
    std::int64_t ajout;
    std::int64_t copie;
    std::int64_t saut;
};

inline Octets CompresseBz2(const Octets& brut)
{
    unsigned taille = static_cast<unsigned>(brut.size() + brut.size() / 100 + 600);
    Octets sortie(taille);
    // bzip2 refuses a null source, even of no bytes.
    char vide = 0;
    char* source = brut.empty() ? &vide : const_cast<char*>(reinterpret_cast<const char*>(brut.data()));
    const int r = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(sortie.data()), &taille, source,
                                           static_cast<unsigned>(brut.size()), 9, 0, 0);
    if (r != BZ_OK) throw std::runtime_error("bzip2");
    sortie.resize(taille);
    return sortie;
}

// The patch; `tailleNouveau` is written as given, so that a test can lie.
inline Octets EcrisBsdiff40(const std::vector<Triple>& triples, const Octets& diff, const Octets& extra,
                            std::int64_t tailleNouveau)
{
    Octets ctrl;
    for (const Triple& t : triples) {
        std::array<std::uint8_t, 24> o{};
        outils::EcrisEntierBsdiff(t.ajout, o.data());
        outils::EcrisEntierBsdiff(t.copie, o.data() + 8);
        outils::EcrisEntierBsdiff(t.saut, o.data() + 16);
        ctrl.insert(ctrl.end(), o.begin(), o.end());
    }
    const Octets c = CompresseBz2(ctrl);
    const Octets d = CompresseBz2(diff);
    const Octets e = CompresseBz2(extra);
    Octets rustine = {'B', 'S', 'D', 'I', 'F', 'F', '4', '0'};
    rustine.resize(32);
    outils::EcrisEntierBsdiff(static_cast<std::int64_t>(c.size()), rustine.data() + 8);
    outils::EcrisEntierBsdiff(static_cast<std::int64_t>(d.size()), rustine.data() + 16);
    outils::EcrisEntierBsdiff(tailleNouveau, rustine.data() + 24);
    for (const Octets* bloc : {&c, &d, &e}) rustine.insert(rustine.end(), bloc->begin(), bloc->end());
    return rustine;
}

inline Octets FaisRustine(const Octets& ancien, const Octets& nouveau)
{
    constexpr std::size_t kBloc = 4096;
    std::vector<Triple> triples;
    Octets diff;
    Octets extra;
    const std::size_t commun = std::min(ancien.size(), nouveau.size());
    for (std::size_t p = 0; p < commun; p += kBloc) {
        const std::size_t n = std::min(kBloc, commun - p);
        for (std::size_t i = 0; i < n; ++i) diff.push_back(static_cast<std::uint8_t>(nouveau[p + i] - ancien[p + i]));
        triples.push_back({static_cast<std::int64_t>(n), 0, 0});
    }
    if (nouveau.size() > commun) {
        extra.assign(nouveau.begin() + static_cast<std::ptrdiff_t>(commun), nouveau.end());
        triples.push_back({0, static_cast<std::int64_t>(extra.size()), 0});
    }
    return EcrisBsdiff40(triples, diff, extra, static_cast<std::int64_t>(nouveau.size()));
}

}  // namespace essai
