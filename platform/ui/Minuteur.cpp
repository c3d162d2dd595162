#include "platform/ui/Minuteur.h"

#include <mutex>

#include "platform/runloop/Boucle.h"

namespace plat::ui {

namespace {

class MinuteurBoucle final : public Minuteur {
public:
    Id Programme(std::chrono::steady_clock::duration delai, std::function<void()> travail) override
    {
        return Boucle::Courante().ExecuteApres(delai, std::move(travail));
    }
    void Annule(Id id) override { Boucle::Courante().AnnuleMinuterie(id); }
};

std::mutex gMutexMinuteur;
std::shared_ptr<Minuteur> gMinuteur;

}  // namespace

Minuteur::~Minuteur() = default;

Minuteur& Minuteur::Installe()
{
    static MinuteurBoucle boucle;
    std::lock_guard l(gMutexMinuteur);
    return gMinuteur ? *gMinuteur : boucle;
}

std::shared_ptr<Minuteur> Minuteur::Installe(std::shared_ptr<Minuteur> m)
{
    std::lock_guard l(gMutexMinuteur);
    auto ancien = std::move(gMinuteur);
    gMinuteur = std::move(m);
    return ancien;
}

}  // namespace plat::ui
