#include "engine/diagnostics/ServicesReglesPhrase.h"

#include <atomic>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

std::atomic<ServicesReglesPhrase*> gServices{nullptr};

}  // namespace

void ServicesReglesPhrase::DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre)
{
    if (noeud == nullptr) return;
    genre = noeud->DonneGenreOctet();
    nombre = noeud->DonneNombreOctet();
}

void ServicesReglesPhrase::VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige)
{
    if (!corrige || proposition == nullptr || proposition->DonneNoyau() == nullptr) return;
    if (proposition->DonneModes() == 4) return;
    proposition->ImposeMode(4);
    typContexte contexte;
    ComposeConditionnelRequis(contexte);
    SignaleAvecValeurs(proposition, kConditionnelRequis, contexte);
}

bool ServicesReglesPhrase::EstLienExclu(const typLien* lien, uint16_t /*codeRemarque*/)
{
    if (lien == nullptr || lien->monNoeud == nullptr) return false;
    const uint16_t f = lien->maFonction;
    if (f == 193 || f == 194 || f == 156) return true;
    const Mot* tete = lien->monNoeud->DonneNoyau();
    return f == 1 && tete != nullptr && tete->DonneCategorie() == 174;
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
