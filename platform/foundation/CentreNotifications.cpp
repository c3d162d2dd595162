/*
 * Keeps observers in a list guarded by a mutex and calls the matching ones on the posting thread.
 * Poste collects the matches under the lock but calls them with it released, so a callback can
 * add, remove or post without deadlock.
 */
#include "platform/foundation/CentreNotifications.h"

#include <algorithm>
#include <memory>

namespace plat {

CentreNotifications& CentreNotifications::ParDefaut()
{
    // Never deleted, so destructors of static objects can still use the centre at exit.
    static CentreNotifications* const centre = new CentreNotifications();
    return *centre;
}

CentreNotifications::IdObservateur CentreNotifications::AjouteObservateur(const std::string& nom, const void* objet,
                                                                          Rappel rappel)
{
    std::lock_guard l(m_);
    IdObservateur id = prochain_++;
    observateurs_.push_back({id, nom, objet, std::make_shared<Rappel>(std::move(rappel))});
    return id;
}

void CentreNotifications::RetireObservateur(IdObservateur id)
{
    std::lock_guard l(m_);
    std::erase_if(observateurs_, [id](const Observateur& o) { return o.id == id; });
}

void CentreNotifications::Poste(const Notification& n)
{
    std::vector<std::pair<IdObservateur, std::shared_ptr<Rappel>>> appeles;
    {
        std::lock_guard l(m_);
        for (const auto& o : observateurs_) {
            if ((o.nom.empty() || o.nom == n.nom) && (o.objet == nullptr || o.objet == n.objet)) {
                appeles.emplace_back(o.id, o.rappel);
            }
        }
    }
    // Each observer is looked up again just before its call: one removed by an earlier callback is
    // skipped, and one added meanwhile waits for the next post.
    for (const auto& [id, rappel] : appeles) {
        bool encore;
        {
            std::lock_guard l(m_);
            encore = std::any_of(observateurs_.begin(), observateurs_.end(),
                                 [id = id](const Observateur& o) { return o.id == id; });
        }
        if (encore) (*rappel)(n);
    }
}

}  // namespace plat
