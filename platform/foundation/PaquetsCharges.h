#pragma once
// The bundles the process has loaded: application bundles (plug-ins) and
// frameworks, each list in loading order. A library loaded at start-up adds
// its own bundle here; the lookups that search "any bundle" go through these
// lists after the main bundle.

#include <string>
#include <vector>

namespace plat {

class PaquetsCharges {
public:
    // Adds the folder of a loaded bundle (a folder already listed is not
    // added twice).
    static void AjoutePaquet(const std::string& dossier);
    static void AjouteFramework(const std::string& dossier);
    // The folders, in loading order.
    static std::vector<std::string> Paquets();
    static std::vector<std::string> Frameworks();
    // The bundles then the frameworks.
    static std::vector<std::string> Tous();
    // Forgets both lists (tests).
    static void Oublie();
};

}  // namespace plat
