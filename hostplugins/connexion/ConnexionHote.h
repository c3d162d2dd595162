#pragma once
// How the plug-ins and connectors of the hosts ask the application for a
// tool: the connection routines (connectors/core/RoutinesConnexionElvorin)
// with each kind of host's parameters, so that no host sets them itself.
// Every kind waits the connectors' 400 ticks; the browser, mail and
// office-suite connectors also open the mail corrector
// ("CorrecteurAutomatiqueCourriel"), which the plug-ins of the page-layout
// and drawing programs do not know (for them it is an unknown name: the
// corrector). The Trash notice goes through the alert service the host's
// process installed. Any thread; nothing throws.

#include <cstdint>

#include "connectors/core/RoutinesConnexionElvorin.h"

namespace ConnexionHote {

enum eSorteHote : int {
    // The page-layout and drawing plug-ins: the tools of the table.
    eHoteOutils = 0,
    // The browser, mail and office-suite connectors: the table and the
    // mail corrector.
    eHoteCourrielEtTexteur = 1,
};

// The parameters of a kind of host; those of eHoteOutils for any other
// value.
RoutinesConnexionElvorin::ParametresConnexion Parametres(int sorte);

// Opens the tool on the host's text: the texteur's name (its text
// server's), or without one the host's process. Always 0.
int LanceOutil(int sorte, const char* titre, std::int32_t version, const char* outil, const char* texteur);

}  // namespace ConnexionHote
