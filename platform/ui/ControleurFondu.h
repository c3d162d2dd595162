#pragma once
// The fading window controller: fades a window in by alpha steps, keeps it
// shown for a display time, fades it out (on its own when asked), then
// closes it and calls its delegate back. It keeps itself alive while it
// runs. Timers are those of Minuteur.

#include <chrono>
#include <functional>
#include <memory>

#include "platform/ui/Fenetre.h"
#include "platform/ui/Minuteur.h"

namespace plat::ui {

class ControleurFondu : public std::enable_shared_from_this<ControleurFondu> {
public:
    enum class Etat { Cache, Entrant, Affiche, Sortant, Ferme };
    using Delegue = std::function<void(ControleurFondu&)>;

    // Ten steps each way, 20 ms apart.
    static constexpr int kPas = 10;
    static constexpr std::chrono::milliseconds kIntervalle{20};

    static std::shared_ptr<ControleurFondu> Cree(std::unique_ptr<Fenetre> fenetre, Delegue quandFini,
                                                 std::chrono::steady_clock::duration affichage, bool sortieAuto);
    ~ControleurFondu();

    // Shows the window at alpha 0 and fades it in.
    void CommenceFonduEntrant();
    void CommenceFonduSortant();
    // Ends at once: the timers stop, the window closes, the delegate is
    // called.
    void Arrete();

    Etat EtatCourant() const { return etat_; }
    Fenetre& FenetreFondue() { return *fenetre_; }

private:
    ControleurFondu(std::unique_ptr<Fenetre> fenetre, Delegue quandFini, std::chrono::steady_clock::duration affichage,
                    bool sortieAuto);
    void Pas(bool entrant, int n);
    void Programme(std::chrono::steady_clock::duration delai, std::function<void()> f);
    void Termine();

    std::unique_ptr<Fenetre> fenetre_;
    Delegue quandFini_;
    std::chrono::steady_clock::duration affichage_;
    bool sortieAuto_;
    Etat etat_ = Etat::Cache;
    Minuteur::Id minuterie_ = 0;
    std::shared_ptr<ControleurFondu> moiMeme_;  // alive while it runs
};

}  // namespace plat::ui
