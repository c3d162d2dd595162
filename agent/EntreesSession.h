#pragma once
// The agent's two desktop entries, through which the session starts it and
// the launcher offers its tools:
// - the autostart entry "$XDG_CONFIG_HOME/autostart/elvorin-agent.desktop",
//   which keeps the agent among the programs started at login;
// - the launcher entry "$XDG_DATA_HOME/applications/elvorin-agent.desktop",
//   whose actions are the tools: the corrector, the last dictionary, the
//   last guide and one action per item of the tools-menu description, each
//   running "elvorin-agent --commande N" with the item's command number.
//
// Both are read back whole (plat::EntreeBureau: the user's keys kept) and
// written whole under a temporary name and renamed; the program's path in
// «Exec» is quoted as the desktop entry format asks.
#include <string>

#include "settings/InfoMenuElvorin.h"

namespace agent {

inline constexpr const char* kNomEntree = "elvorin-agent.desktop";
inline constexpr const char* kNomProgramme = "elvorin-agent";

// The two entries' paths under a configuration and a data folder.
std::string CheminEntreeDemarrage(const std::string& dossierConfiguration);
std::string CheminEntreeLanceur(const std::string& dossierDonnees);

// Keeps the agent at `programme` in the autostart entry: an entry whose
// program is an elvorin-agent at another path has its «Exec» replaced (its
// other keys kept); one at `programme` is left as it is (nothing written);
// a missing or unreadable entry is written anew. True when it wrote.
bool InscritElementOuverture(const std::string& programme, const std::string& dossierConfiguration);

// The launcher entry for the agent at `programme` with the actions of the
// tools-menu description; rewritten only when its text differs. False
// when it could not be written.
bool EcrisEntreeLanceur(const std::string& programme, const std::string& dossierDonnees, const InfoMenuElvorin& menu);

}  // namespace agent
