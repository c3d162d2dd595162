#include "tools/rustines/Bsdiff40.h"

#include <bzlib.h>

#include <algorithm>
#include <cstring>

namespace outils {

namespace {

constexpr std::size_t kTailleEntete = 32;
constexpr char kMagie[] = "BSDIFF40";
const std::string kCorrompue = "Corrupt patch\n";

// One bzip2 stream of the patch, read in order into buffers of known size.
class FluxBz2 {
public:
    FluxBz2(const std::uint8_t* debut, std::size_t taille)
    {
        std::memset(&monFlux, 0, sizeof monFlux);
        monErreur = BZ2_bzDecompressInit(&monFlux, 0, 0);
        monOuvert = monErreur == BZ_OK;
        monFlux.next_in = const_cast<char*>(reinterpret_cast<const char*>(debut));
        monFlux.avail_in = static_cast<unsigned>(std::min<std::size_t>(taille, 0xffffffffu));
        monReste = taille - monFlux.avail_in;
    }
    ~FluxBz2()
    {
        if (monOuvert) BZ2_bzDecompressEnd(&monFlux);
    }
    FluxBz2(const FluxBz2&) = delete;
    FluxBz2& operator=(const FluxBz2&) = delete;

    int Erreur() const { return monErreur; }
    bool Ouvert() const { return monOuvert; }

    // Exactly `n` bytes into `dest`; false when the stream ends first or is
    // corrupt.
    bool Lis(std::uint8_t* dest, std::size_t n)
    {
        while (n > 0) {
            if (monFini) return false;
            const unsigned part = static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30));
            monFlux.next_out = reinterpret_cast<char*>(dest);
            monFlux.avail_out = part;
            if (monFlux.avail_in == 0 && monReste > 0) {
                const unsigned encore = static_cast<unsigned>(std::min<std::size_t>(monReste, 0xffffffffu));
                monFlux.avail_in = encore;
                monReste -= encore;
            }
            const int r = BZ2_bzDecompress(&monFlux);
            const std::size_t faits = part - monFlux.avail_out;
            dest += faits;
            n -= faits;
            if (r == BZ_STREAM_END) {
                monFini = true;
            } else if (r != BZ_OK) {
                return false;
            } else if (faits == 0 && monFlux.avail_in == 0 && monReste == 0) {
                // Input exhausted before the stream's end: cut short.
                return false;
            }
        }
        return true;
    }

    // True when the stream ends here, whole: a stream cut short (even of its
    // end marker and check sum only) or holding more bytes than the patch
    // reads is refused.
    bool Termine()
    {
        std::uint8_t octet = 0;
        while (!monFini) {
            monFlux.next_out = reinterpret_cast<char*>(&octet);
            monFlux.avail_out = 1;
            if (monFlux.avail_in == 0 && monReste > 0) {
                const unsigned encore = static_cast<unsigned>(std::min<std::size_t>(monReste, 0xffffffffu));
                monFlux.avail_in = encore;
                monReste -= encore;
            }
            const bool restait = monFlux.avail_in > 0;
            const int r = BZ2_bzDecompress(&monFlux);
            if (monFlux.avail_out == 0) return false;
            if (r == BZ_STREAM_END) {
                monFini = true;
            } else if (r != BZ_OK || !restait) {
                return false;
            }
        }
        return true;
    }

private:
    bz_stream monFlux;
    std::size_t monReste = 0;
    int monErreur = BZ_OK;
    bool monOuvert = false;
    bool monFini = false;
};

}  // namespace

std::int64_t LisEntierBsdiff(const std::uint8_t* p)
{
    std::uint64_t y = p[7] & 0x7f;
    for (int i = 6; i >= 0; --i) y = (y << 8) | p[i];
    const auto v = static_cast<std::int64_t>(y);
    return (p[7] & 0x80) != 0 ? -v : v;
}

void EcrisEntierBsdiff(std::int64_t valeur, std::uint8_t* p)
{
    std::uint64_t y = valeur < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(valeur)
                                 : static_cast<std::uint64_t>(valeur);
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<std::uint8_t>(y & 0xff);
        y >>= 8;
    }
    p[7] &= 0x7f;
    if (valeur < 0) p[7] |= 0x80;
}

std::int64_t TailleAnnoncee(std::span<const std::uint8_t> rustine)
{
    if (rustine.size() < kTailleEntete || std::memcmp(rustine.data(), kMagie, 8) != 0) return -1;
    const std::int64_t ctrl = LisEntierBsdiff(rustine.data() + 8);
    const std::int64_t diff = LisEntierBsdiff(rustine.data() + 16);
    const std::int64_t taille = LisEntierBsdiff(rustine.data() + 24);
    if (ctrl < 0 || diff < 0 || taille < 0) return -1;
    return taille;
}

bool AppliqueBsdiff40(std::span<const std::uint8_t> ancien, std::span<const std::uint8_t> rustine,
                      std::vector<std::uint8_t>& nouveau, std::string& cause, std::int64_t limite)
{
    nouveau.clear();
    const auto corrompue = [&] {
        nouveau.clear();
        nouveau.shrink_to_fit();
        cause = kCorrompue;
        return false;
    };
    const std::int64_t taille = TailleAnnoncee(rustine);
    if (taille < 0 || taille > std::min(limite, kTailleMaxNouveau)) return corrompue();
    const std::int64_t lgCtrl = LisEntierBsdiff(rustine.data() + 8);
    const std::int64_t lgDiff = LisEntierBsdiff(rustine.data() + 16);
    const std::uint64_t corps = rustine.size() - kTailleEntete;
    if (static_cast<std::uint64_t>(lgCtrl) > corps || static_cast<std::uint64_t>(lgDiff) > corps - lgCtrl)
        return corrompue();
    const std::uint8_t* base = rustine.data() + kTailleEntete;
    FluxBz2 fluxCtrl(base, static_cast<std::size_t>(lgCtrl));
    FluxBz2 fluxDiff(base + lgCtrl, static_cast<std::size_t>(lgDiff));
    FluxBz2 fluxExtra(base + lgCtrl + lgDiff, static_cast<std::size_t>(corps - lgCtrl - lgDiff));
    for (const FluxBz2* f : {&fluxCtrl, &fluxDiff, &fluxExtra}) {
        if (!f->Ouvert()) {
            cause = "BZ2_bzReadOpen, bz2err = " + std::to_string(f->Erreur());
            return false;
        }
    }

    nouveau.assign(static_cast<std::size_t>(taille), 0);
    const auto tailleAncien = static_cast<std::int64_t>(ancien.size());
    std::int64_t posAncien = 0;
    std::int64_t posNouveau = 0;
    while (posNouveau < taille) {
        std::uint8_t octets[24];
        if (!fluxCtrl.Lis(octets, sizeof octets)) return corrompue();
        const std::int64_t ajout = LisEntierBsdiff(octets);
        const std::int64_t copie = LisEntierBsdiff(octets + 8);
        const std::int64_t saut = LisEntierBsdiff(octets + 16);
        if (ajout < 0 || ajout > taille - posNouveau) return corrompue();
        if (!fluxDiff.Lis(nouveau.data() + posNouveau, static_cast<std::size_t>(ajout))) return corrompue();
        // The old bytes under the diff bytes, where the old file has them.
        const std::int64_t debut = std::clamp<std::int64_t>(posAncien, 0, tailleAncien);
        const std::int64_t fin =
            posAncien > tailleAncien - ajout ? tailleAncien : std::max<std::int64_t>(posAncien + ajout, 0);
        for (std::int64_t i = debut; i < fin; ++i)
            nouveau[static_cast<std::size_t>(posNouveau + (i - posAncien))] += ancien[static_cast<std::size_t>(i)];
        posNouveau += ajout;
        if (__builtin_add_overflow(posAncien, ajout, &posAncien)) return corrompue();
        if (copie < 0 || copie > taille - posNouveau) return corrompue();
        if (!fluxExtra.Lis(nouveau.data() + posNouveau, static_cast<std::size_t>(copie))) return corrompue();
        posNouveau += copie;
        if (__builtin_add_overflow(posAncien, saut, &posAncien)) return corrompue();
    }
    if (!fluxCtrl.Termine() || !fluxDiff.Termine() || !fluxExtra.Termine()) return corrompue();
    return true;
}

}  // namespace outils
