#include "platform/ui/Minuteur.h"

#include "platform/runloop/Boucle.h"
#include "platform/sys/Installable.h"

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

Installable<Minuteur> gMinuteur;

}  // namespace

Minuteur::~Minuteur() = default;

Minuteur& Minuteur::Installe()
{
    static MinuteurBoucle boucle;
    // The installed timers stay alive while in use: a test uninstalls its
    // own only after the animations it drives.
    auto installe = gMinuteur.Courant();
    return installe ? *installe : boucle;
}

std::shared_ptr<Minuteur> Minuteur::Installe(std::shared_ptr<Minuteur> m)
{
    return gMinuteur.Installe(std::move(m));
}

}  // namespace plat::ui
