#pragma once
// The handlers of the agent's events that reach the module inside its host
// ('TePa'): loading the module ('Load'), running a tool command without a
// menu ('Ctxt') and the application's question about a services request
// ('SSrv'); the identifiers of older systems (with «x») are accepted too.
// The host also answers the agent's request to load its additions
// ('ascr'/'gdut') with success.
//
// Only a host that installs these handlers answers the events: nothing is
// ever loaded into a program that did not ask for it. The module is linked
// into its host here; loading it runs its class's load (which installs the
// context-menu hook), once per process, and only when both the addition's
// bundle (the host's main bundle) and the module's bundle pass the local
// policy: they lie in one of the application's installed folders, and they
// and everything in them are owned by the user or by root and writable by
// neither group nor others.

#include <string>
#include <vector>

#include "platform/appleevents/DescripteurAE.h"

class AdditionMC {
public:
    // Installs the handlers of the three events (both identifiers of each)
    // and of the request to load additions.
    static void InstalleGestionnaires();
    // The installed folders the bundles must lie in (none given: the
    // folder holding the host's main bundle).
    static void MetsDossiersInstalles(std::vector<std::string> dossiers);

    // 0 loaded; -1 nothing to load; -2 a bundle fails the policy; -3 the
    // module did not load.
    static plat::OSErr DInjecteModule(const plat::DescripteurAE& evenement, plat::DescripteurAE& reponse);
    // The module's status for the command; 0 when it is not loaded.
    static plat::OSErr DCommandePourMC(const plat::DescripteurAE& evenement, plat::DescripteurAE& reponse);
    // 0, -1 when the module is not loaded, or the module's error; fills the
    // reply.
    static plat::OSErr DInfoServicesSysteme(const plat::DescripteurAE& evenement, plat::DescripteurAE& reponse);

    // The policy's check of one bundle; its log lines name `quoi` ("OSAX",
    // "MC") and the failing check.
    static bool VerifieBundle(const std::string& chemin, const char* quoi);
    // The path of a file URL's bytes ("file://" and an absolute path,
    // percent escapes decoded); empty when it is not one.
    static std::string CheminDeURL(const std::string& octets);
};
