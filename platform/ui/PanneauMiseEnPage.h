#pragma once
// The page-layout panel: the person edits the paper and the margins of a
// print information, over a window. A back end installs the desktop's
// panel; without one the request is only counted and answered at once,
// the information left as it was. The information must outlive the
// panel (the shared one does). Main thread only.

#include <functional>

namespace plat::ui {

class Fenetre;
struct InfoImpression;

class PanneauMiseEnPage {
public:
    // Called once the panel closes: true when the person accepted it.
    using Fin = std::function<void(bool accepte)>;
    using Presentateur = std::function<void(InfoImpression& info, const Fenetre* fenetre, Fin fin)>;

    // Installs a back end's panel; gives the previous one back.
    static Presentateur Installe(Presentateur p);
    static void Montre(InfoImpression& info, const Fenetre* fenetre, Fin fin = {});

    // The requests made so far, and the window of the last.
    static int NombreDemandes();
    static const Fenetre* DerniereFenetre();
};

}  // namespace plat::ui
