#pragma once
// The framework's data folder, «Integration/Donnees» of the installed data
// folder, where the build lays out what the scripts copy or open: the
// connectors' packages and the browsers' native-messaging manifests.
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace integ {

class IAGestionRessources {
public:
    static IAGestionRessources& Partagee();

    // The data folder's path (read when asked, so that a changed installed
    // data folder is followed).
    std::string Chemin() const;
    std::string CheminPourRessource(const std::string& nom) const;
    // The variables every application's own start from: «D», the data
    // folder, alone.
    plat::ValeurPref Variables() const;
    // Whether the resource and the file both exist and hold the same bytes
    // (what an installation asks before copying a package again). A missing
    // one, or one that cannot be read, answers false.
    bool RessourceEstEquivalent(const std::string& nom, const std::string& chemin) const;

private:
    IAGestionRessources() = default;
};

}  // namespace integ
