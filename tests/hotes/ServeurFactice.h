#pragma once
// What the fake hosts of this folder share to serve their events: a
// handler whose failures are thrown as an OSErr, answered as the event's
// error; and the serving itself (the event port opened, "pret" and a line
// feed written on the standard output, events served until killed).

#include <cstdio>
#include <initializer_list>

#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"

namespace hote_factice {

using TraitementFactice = plat::OSErr (*)(const plat::DescripteurAE& evenement, plat::DescripteurAE& reponse);

// Installs `traite` for the class and each of the IDs, its thrown OSErr
// answered as the error.
inline void Installe(plat::OSType classe, std::initializer_list<const char*> ids, TraitementFactice traite)
{
    for (const char* id : ids)
        plat::TableGestionnairesAE::Installe(classe, plat::CodeQuatreCar(id),
                                             [traite](const plat::DescripteurAE& e, plat::DescripteurAE& r) {
                                                 try {
                                                     return traite(e, r);
                                                 } catch (plat::OSErr erreur) {
                                                     return erreur;
                                                 }
                                             });
}

// Serves until killed; 1 when the event port cannot be opened.
inline int Sers(const char* nom)
{
    if (!plat::PortEvenementsAE::Ouvre(plat::Boucle::Principale())) {
        std::fprintf(stderr, "%s: port d'événements impossible\n", nom);
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    plat::Boucle::Courante().Tourne();
    return 0;
}

}  // namespace hote_factice
