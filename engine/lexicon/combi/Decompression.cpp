/*
 * Wraps zlib's inflate in a loop that enlarges the output only when it is full, and hands back
 * either the whole result or an empty vector.
 */
#include "engine/lexicon/combi/Decompression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace combi2 {

bool Decompresse(const unsigned char* donnees, size_t taille, size_t tailleInitiale, size_t tailleMax,
                 std::vector<unsigned char>& sortie)
{
    sortie.clear();
    if (taille == 0 || taille > UINT_MAX || tailleMax > UINT_MAX) return false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    // At least one byte, so that inflate has somewhere to write, and never above a non-zero
    // tailleMax. From 100 with a limit of 350, the sizes are 100, 200, 350.
    size_t capacite = std::clamp<size_t>(tailleInitiale, 1, std::max<size_t>(tailleMax, 1));
    sortie.resize(capacite);
    z.next_in = const_cast<Bytef*>(donnees);
    z.avail_in = static_cast<uInt>(taille);
    z.next_out = sortie.data();
    z.avail_out = static_cast<uInt>(capacite);
    bool fini = false;
    for (;;) {
        const int r = inflate(&z, Z_NO_FLUSH);
        if (r == Z_STREAM_END) {
            fini = true;
            break;
        }
        if (r != Z_OK && r != Z_BUF_ERROR) break;
        if (z.avail_out != 0) break;  // input exhausted before the end of the stream
        if (capacite >= tailleMax) break;
        const size_t produit = capacite;
        capacite = std::min(capacite * 2, tailleMax);
        sortie.resize(capacite);
        // Resizing may move the buffer, so the output pointer is set again, just after the bytes
        // already written.
        z.next_out = sortie.data() + produit;
        z.avail_out = static_cast<uInt>(capacite - produit);
    }
    const size_t produit = z.total_out;
    inflateEnd(&z);
    if (!fini) {
        sortie.clear();
        return false;
    }
    sortie.resize(produit);
    return true;
}

}  // namespace combi2
