/*
 * Keeps four process-wide service pointers and supplies the tree services' own versions of two
 * condition tests, which forward to free functions. Each installer notes the call, then publishes
 * its pointer with a release store; the matching getter's acquire load makes the writes done
 * before the installation visible too. The four pointers are independent, and a getter returns
 * null until its own installer has stored an object.
 */
#include "engine/lexicon/ServicesArbre.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/lexicon/LstCondCooc.h"

namespace {

std::atomic<ServicesArbre*> gArbre{nullptr};
std::atomic<ServicesMots*> gMots{nullptr};
std::atomic<ServicesReglesArbre*> gRegles{nullptr};
std::atomic<ServicesRemarques*> gRemarques{nullptr};

}  // namespace

bool ServicesArbre::EvalueConditions(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule,
                                     uint8_t* arret, int relation, PoidsCond* poids)
{
    return EvalueConditionsNoeud(n, liste, autre, cellule, arret, relation, poids);
}

bool ServicesArbre::TesteCodeCooc(SArbre* n, SArbre* autre, typLien* cellule, uint16_t code, int mode,
                                  uint8_t* sousListe, uint8_t* continuer, SArbre** trouve, PoidsCond* poids)
{
    return TesteCodeCoocNoeud(n, autre, cellule, code, mode, sousListe, continuer, trouve, poids);
}

// The stop byte is left untouched, so a caller that reads it afterwards must have set it
// beforehand.
bool EvalueConditionsNoeud(SArbre* n, const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* /*arret*/,
                           int relation, PoidsCond* poids)
{
    // Evalue takes the address of a code; this one is local and restarts at 0 on each call, so its
    // final value never reaches the caller.
    uint16_t code = 0;
    return liste.Evalue(n, autre, cellule, &code, relation, poids);
}

void InstalleServicesArbre(ServicesArbre* services)
{
    NoteInstallation("InstalleServicesArbre", services != nullptr);
    // Storing null withdraws the service for later loads, but a caller that already holds the old
    // pointer keeps using it.
    gArbre.store(services, std::memory_order_release);
}
ServicesArbre* DonneServicesArbre()
{
    return gArbre.load(std::memory_order_acquire);
}
void InstalleServicesMots(ServicesMots* services)
{
    NoteInstallation("InstalleServicesMots", services != nullptr);
    gMots.store(services, std::memory_order_release);
}
ServicesMots* DonneServicesMots()
{
    return gMots.load(std::memory_order_acquire);
}
void InstalleServicesReglesArbre(ServicesReglesArbre* services)
{
    NoteInstallation("InstalleServicesReglesArbre", services != nullptr);
    gRegles.store(services, std::memory_order_release);
}
ServicesReglesArbre* DonneServicesReglesArbre()
{
    return gRegles.load(std::memory_order_acquire);
}
void InstalleServicesRemarques(ServicesRemarques* services)
{
    NoteInstallation("InstalleServicesRemarques", services != nullptr);
    gRemarques.store(services, std::memory_order_release);
}
ServicesRemarques* DonneServicesRemarques()
{
    return gRemarques.load(std::memory_order_acquire);
}
