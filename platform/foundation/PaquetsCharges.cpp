/*
 * Keeps two process-wide lists of folders behind one mutex and hands out copies, so a caller can
 * walk its result while other threads add to the lists.
 */
#include "platform/foundation/PaquetsCharges.h"

#include <algorithm>
#include <mutex>

namespace plat {

namespace {

std::mutex gMutexPaquets;
std::vector<std::string> gPaquets;
std::vector<std::string> gFrameworks;

void Ajoute(std::vector<std::string>& liste, const std::string& dossier)
{
    std::lock_guard l(gMutexPaquets);
    // Folders are compared as plain text: "/a" and "/a/" are two entries. An empty folder is
    // ignored.
    if (dossier.empty() || std::find(liste.begin(), liste.end(), dossier) != liste.end()) return;
    liste.push_back(dossier);
}

}  // namespace

void PaquetsCharges::AjoutePaquet(const std::string& dossier)
{
    Ajoute(gPaquets, dossier);
}

void PaquetsCharges::AjouteFramework(const std::string& dossier)
{
    Ajoute(gFrameworks, dossier);
}

std::vector<std::string> PaquetsCharges::Paquets()
{
    std::lock_guard l(gMutexPaquets);
    return gPaquets;
}

std::vector<std::string> PaquetsCharges::Frameworks()
{
    std::lock_guard l(gMutexPaquets);
    return gFrameworks;
}

std::vector<std::string> PaquetsCharges::Tous()
{
    std::lock_guard l(gMutexPaquets);
    // Both lists are copied under a single lock; calling Paquets here would lock the same
    // non-recursive mutex twice.
    std::vector<std::string> tous = gPaquets;
    tous.insert(tous.end(), gFrameworks.begin(), gFrameworks.end());
    return tous;
}

void PaquetsCharges::Oublie()
{
    std::lock_guard l(gMutexPaquets);
    gPaquets.clear();
    gFrameworks.clear();
}

}  // namespace plat
