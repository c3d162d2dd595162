/*
 * Moves counted UTF-8 texts to and from a stream: LisChaineUTF8 decodes what LisOctetsUTF8 reads,
 * and EcrisChaineUTF8 writes the same layout.
 */
#include "base/io/ChaineUTF8.h"

#include "base/text/EntiersCompacts.h"
#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"

namespace bdx {

bool LisOctetsUTF8(FluxEntree& flux, std::string& octets, std::uint64_t nbMax)
{
    octets.clear();
    std::uint64_t nb = 0;
    // A failed or refused count leaves octets empty.
    if (!LisEntierCompact(flux, nb) || nb > nbMax) return false;
    octets.resize(static_cast<std::size_t>(nb));
    const unsigned long lus =
        nb == 0 ? 0 : flux.Donne(static_cast<unsigned long>(nb), reinterpret_cast<unsigned char*>(octets.data()));
    // A short read keeps only the bytes received, dropping the zeros that resize added.
    if (lus != nb) {
        octets.resize(lus);
        return false;
    }
    return true;
}

bool LisChaineUTF8(FluxEntree& flux, UniChaine& chaine, std::uint64_t nbMax)
{
    std::string octets;
    const bool lu = LisOctetsUTF8(flux, octets, nbMax);
    // Decoded even after a failure: chaine then holds the partial text, or nothing if the count
    // was refused.
    chaine.Mets(octets, UniChaine::kCodageUTF8);
    return lu;
}

void EcrisChaineUTF8(FluxSortie& flux, const std::string& octets)
{
    EcrisEntierCompact(flux, octets.size());
    if (!octets.empty())
        flux.Mets(reinterpret_cast<const unsigned char*>(octets.data()), static_cast<unsigned long>(octets.size()));
}

}  // namespace bdx
