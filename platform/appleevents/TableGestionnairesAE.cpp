/*
 * Keeps one process-wide table of event handlers and turns each incoming event into a reply. The
 * table and its mutex are created on first use, and each access to the table holds the mutex.
 */
#include "platform/appleevents/TableGestionnairesAE.h"

#include <memory>

namespace plat {

std::mutex& TableGestionnairesAE::Verrou()
{
    static std::mutex verrou;
    return verrou;
}

std::map<std::pair<OSType, OSType>, std::shared_ptr<TableGestionnairesAE::Gestionnaire>>& TableGestionnairesAE::Table()
{
    static std::map<std::pair<OSType, OSType>, std::shared_ptr<Gestionnaire>> table;
    return table;
}

void TableGestionnairesAE::Installe(OSType classe, OSType id, Gestionnaire gestionnaire)
{
    std::lock_guard l(Verrou());
    Table()[{classe, id}] = std::make_shared<Gestionnaire>(std::move(gestionnaire));
}

bool TableGestionnairesAE::Retire(OSType classe, OSType id)
{
    std::lock_guard l(Verrou());
    return Table().erase({classe, id}) != 0;
}

DescripteurAE TableGestionnairesAE::Distribue(const DescripteurAE& evenement)
{
    DescripteurAE reponse = DescripteurAE::Evenement(kCoreEventClass, kAEAnswer, DescripteurAE());
    if (const DescripteurAE* idRetour = evenement.Attribut(keyReturnIDAttr)) {
        reponse.MetsAttribut(keyReturnIDAttr, *idRetour);
    }
    std::shared_ptr<Gestionnaire> g;
    {
        // The lock covers the look-up only. The shared pointer keeps the handler alive while it
        // runs, so it may itself install or remove handlers, even its own entry.
        std::lock_guard l(Verrou());
        auto it = Table().find({evenement.ClasseEvenement(), evenement.IdEvenement()});
        if (it != Table().end()) g = it->second;
    }
    OSErr err = errAEEventNotHandled;
    if (g) {
        try {
            err = (*g)(evenement, reponse);
        } catch (OSErr e) {
            // Catching converts no number types: only an exact OSErr lands here, and another
            // integer type ends as errAEEventFailed below.
            err = e;
        } catch (...) {
            err = errAEEventFailed;
        }
    }
    if (err != noErr) reponse.MetsParametre(keyErrorNumber, DescripteurAE::Entier32(err));
    return reponse;
}

}  // namespace plat
