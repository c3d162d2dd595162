#include "engine/diagnostics/ServicesReglesPhrase.h"

#include <atomic>

#include "engine/parse/SArbre.h"

namespace {

std::atomic<ServicesReglesPhrase*> gServices{nullptr};

}  // namespace

void ServicesReglesPhrase::DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre)
{
    if (noeud == nullptr) return;
    genre = noeud->DonneGenreOctet();
    nombre = noeud->DonneNombreOctet();
}

void InstalleServicesReglesPhrase(ServicesReglesPhrase* services)
{
    gServices.store(services, std::memory_order_release);
}

ServicesReglesPhrase& DonneServicesReglesPhrase()
{
    static ServicesReglesPhrase neutres;
    ServicesReglesPhrase* installes = gServices.load(std::memory_order_acquire);
    return installes != nullptr ? *installes : neutres;
}
