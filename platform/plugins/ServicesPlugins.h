#pragma once
// What this process offers the plug-ins it loads, by name: each plug-in that
// exports the liaison entry (kSymboleLiaisonPlugin) gets the lookup right
// after its shared object is loaded. Any thread.

#include <string>

namespace plat {

class ServicesPlugins {
public:
    // Offers (or replaces, or with null withdraws) the service of the name.
    // The caller keeps the service alive while it is offered.
    static void Offre(const std::string& nom, void* service);
    // The service of the name; null when none.
    static void* Cherche(const char* nom);
};

}  // namespace plat
