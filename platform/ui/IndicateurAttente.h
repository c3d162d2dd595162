#pragma once
// An indeterminate progress indicator (a spinner): twelve spokes, the
// brightest one turning a step every twelfth of a second on the installed
// timers while it runs. Started twice it runs once; stopped, it shows its
// spokes still or, when set so, nothing (hidden).

#include <string>

#include "platform/ui/Minuteur.h"
#include "platform/ui/Vue.h"

namespace plat::ui {

class IndicateurAttente : public Vue {
public:
    static constexpr int kRayons = 12;

    explicit IndicateurAttente(Rect cadre = {});
    ~IndicateurAttente() override;

    void Demarre();
    void Arrete();
    bool EstEnCours() const { return enCours_; }
    // Whether the stopped indicator shows (on by default); off, it is
    // hidden while stopped and shown while it runs.
    bool AfficheQuandArrete() const { return afficheArrete_; }
    void MetsAfficheQuandArrete(bool oui);
    // The brightest spoke, 0 to kRayons - 1.
    int Phase() const { return phase_; }

    void Dessine(ContexteDessin& c, const Rect& rect) override;
    // "en cours" while it runs, else "arrete".
    std::string ValeurArbre() const override;

private:
    void Programme();

    bool enCours_ = false;
    bool afficheArrete_ = true;
    int phase_ = 0;
    Minuteur::Id minuterie_ = 0;
};

}  // namespace plat::ui
