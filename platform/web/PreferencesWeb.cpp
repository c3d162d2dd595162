#include "platform/web/PreferencesWeb.h"

#include <map>
#include <memory>
#include <vector>

namespace plat::web {

namespace {

struct Registre {
    // Each identifier's preferences keep their place for the process (the
    // views hold references to them).
    std::map<std::string, std::unique_ptr<PreferencesWeb>> preferences;
    struct Suivi {
        std::uint64_t id;
        std::string identifiant;
        std::shared_ptr<PreferencesWeb::Observateur> observateur;
    };
    std::vector<Suivi> suivis;
    std::uint64_t prochain = 1;
};

// Main thread only, as the views are.
Registre& LeRegistre()
{
    static Registre r;
    return r;
}

}  // namespace

PreferencesWeb& PreferencesWeb::PourIdentifiant(const std::string& identifiant)
{
    auto& p = LeRegistre().preferences[identifiant];
    if (!p) {
        p = std::make_unique<PreferencesWeb>();
        p->identifiant = identifiant;
    }
    return *p;
}

void PreferencesWeb::Publie(const PreferencesWeb& preferences)
{
    PreferencesWeb& gardees = PourIdentifiant(preferences.identifiant);
    if (&gardees != &preferences) gardees = preferences;
    // An observer may add or remove others: the list is copied first.
    const std::vector<Registre::Suivi> suivis = LeRegistre().suivis;
    for (const auto& s : suivis)
        if (s.identifiant == gardees.identifiant && *s.observateur) (*s.observateur)(gardees);
}

std::uint64_t PreferencesWeb::Observe(const std::string& identifiant, Observateur o)
{
    Registre& r = LeRegistre();
    const std::uint64_t id = r.prochain++;
    r.suivis.push_back({id, identifiant, std::make_shared<Observateur>(std::move(o))});
    return id;
}

void PreferencesWeb::OublieObservateur(std::uint64_t id)
{
    auto& s = LeRegistre().suivis;
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it->id == id) {
            // Called from its own observer: the copy in Publie keeps it.
            s.erase(it);
            return;
        }
}

}  // namespace plat::web
