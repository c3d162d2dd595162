#pragma once
// Inflating the zlib streams of the combinations data.

#include <cstddef>
#include <vector>

namespace combi2 {

// Inflates one whole zlib stream into sortie, starting with a buffer of
// tailleInitiale bytes and doubling it up to tailleMax. False when the data
// is not one whole stream or inflates to more than tailleMax bytes.
bool Decompresse(const unsigned char* donnees, size_t taille, size_t tailleInitiale, size_t tailleMax,
                 std::vector<unsigned char>& sortie);

}  // namespace combi2
