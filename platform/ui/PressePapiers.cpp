/*
 * Keeps named pasteboards, each with its declared types, their data and a change count. DeNom
 * creates a pasteboard on first use, and the fixed ones are plain names in the same map. A writer
 * declares types, which empties the data, then sets the data; both steps notify the observer.
 */
#include "platform/ui/PressePapiers.h"

#include <algorithm>
#include <memory>

namespace plat::ui {

PressePapiers& PressePapiers::General()
{
    return DeNom("general");
}

PressePapiers& PressePapiers::Recherche()
{
    return DeNom("find");
}

PressePapiers& PressePapiers::Services()
{
    return DeNom("services");
}

PressePapiers& PressePapiers::Glisser()
{
    return DeNom("drag");
}

void PressePapiers::MetsChaine(const std::string& texte)
{
    // The observer runs twice: first with the type declared and no data, then with the text.
    DeclareTypes({kTypeTexte});
    MetsDonnees(kTypeTexte, texte);
}

PressePapiers& PressePapiers::DeNom(const std::string& nom)
{
    static std::mutex mutex;
    // Pasteboards are never removed, so the references handed out stay valid.
    static auto* tous = new std::map<std::string, std::unique_ptr<PressePapiers>>;
    std::lock_guard l(mutex);
    auto& p = (*tous)[nom];
    if (!p) p = std::make_unique<PressePapiers>(nom);
    return *p;
}

long PressePapiers::DeclareTypes(const std::vector<std::string>& types)
{
    long changements = 0;
    {
        std::lock_guard l(mutex_);
        types_ = types;
        donnees_.clear();
        // Only a declaration raises the count; MetsDonnees leaves it alone.
        changements = ++changements_;
    }
    Previens();
    return changements;
}

void PressePapiers::MetsDonnees(const std::string& type, std::string donnees)
{
    {
        std::lock_guard l(mutex_);
        if (std::find(types_.begin(), types_.end(), type) == types_.end()) types_.push_back(type);
        donnees_[type] = std::move(donnees);
    }
    Previens();
}

void PressePapiers::MetsObservateur(Observateur observateur)
{
    std::lock_guard l(mutex_);
    observateur_ = std::move(observateur);
}

void PressePapiers::Previens()
{
    Observateur o;
    {
        std::lock_guard l(mutex_);
        o = observateur_;
    }
    // Called with the lock released, so the observer can read the pasteboard, which locks it
    // again.
    if (o) o(*this);
}

std::optional<std::string> PressePapiers::Donnees(const std::string& type) const
{
    std::lock_guard l(mutex_);
    auto it = donnees_.find(type);
    if (it == donnees_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> PressePapiers::Types() const
{
    std::lock_guard l(mutex_);
    return types_;
}

long PressePapiers::CompteChangements() const
{
    std::lock_guard l(mutex_);
    return changements_;
}

}  // namespace plat::ui
