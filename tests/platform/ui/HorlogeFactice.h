#pragma once
// Test clock of the window model: a fake timer set that runs when the test
// moves time on, and a modal driver that moves it by one frame at a time
// until the nested wait's condition holds (a blocking animation ends at
// once, its frames seen by `avantChaquePas`).

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "platform/runloop/PiloteModal.h"
#include "platform/ui/AnimationMinutee.h"
#include "platform/ui/Minuteur.h"

namespace testui {

class MinuteurFactice final : public plat::ui::Minuteur {
public:
    Id Programme(std::chrono::steady_clock::duration delai, std::function<void()> travail) override
    {
        taches_.emplace(++prochain_, Tache{maintenant_ + delai, std::move(travail)});
        return prochain_;
    }
    void Annule(Id id) override { taches_.erase(id); }
    bool Vide() const { return taches_.empty(); }
    void Avance(std::chrono::steady_clock::duration d)
    {
        const auto fin = maintenant_ + d;
        for (;;) {
            auto premiere = taches_.end();
            for (auto it = taches_.begin(); it != taches_.end(); ++it) {
                if (it->second.echeance <= fin &&
                    (premiere == taches_.end() || it->second.echeance < premiere->second.echeance)) {
                    premiere = it;
                }
            }
            if (premiere == taches_.end()) break;
            maintenant_ = premiere->second.echeance;
            auto t = std::move(premiere->second.travail);
            taches_.erase(premiere);
            t();
        }
        // A frame may have moved time on by a nested wait.
        maintenant_ = std::max(maintenant_, fin);
    }
    std::chrono::steady_clock::duration Maintenant() const { return maintenant_; }
    // The number of timers waiting.
    size_t EnAttente() const { return taches_.size(); }

private:
    struct Tache {
        std::chrono::steady_clock::duration echeance;
        std::function<void()> travail;
    };
    std::map<Id, Tache> taches_;
    std::chrono::steady_clock::duration maintenant_{};
    Id prochain_ = 0;
};

class PiloteFactice final : public plat::PiloteModal {
public:
    explicit PiloteFactice(std::shared_ptr<MinuteurFactice> horloge) : horloge_(std::move(horloge)) {}
    bool TourneJusqua(plat::Boucle&, const std::function<bool()>& condition, plat::Horloge::duration max) override
    {
        ++attentes;
        const auto pas = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / plat::ui::AnimationMinutee::kImagesParSeconde));
        std::chrono::steady_clock::duration ecoule{};
        while (!condition()) {
            if (ecoule > max) return false;
            if (avantChaquePas) avantChaquePas();
            horloge_->Avance(pas);
            ecoule += pas;
        }
        return true;
    }
    std::function<void()> avantChaquePas;
    int attentes = 0;

private:
    std::shared_ptr<MinuteurFactice> horloge_;
};

// Installs both for the life of a test.
class HorlogeFactice {
public:
    HorlogeFactice() : horloge(std::make_shared<MinuteurFactice>()), pilote(std::make_shared<PiloteFactice>(horloge))
    {
        ancienMinuteur_ = plat::ui::Minuteur::Installe(horloge);
        ancienPilote_ = plat::PiloteModal::Installe(pilote);
    }
    ~HorlogeFactice()
    {
        plat::PiloteModal::Installe(ancienPilote_);
        plat::ui::Minuteur::Installe(ancienMinuteur_);
    }
    std::shared_ptr<MinuteurFactice> horloge;
    std::shared_ptr<PiloteFactice> pilote;

private:
    std::shared_ptr<plat::ui::Minuteur> ancienMinuteur_;
    std::shared_ptr<plat::PiloteModal> ancienPilote_;
};

}  // namespace testui
