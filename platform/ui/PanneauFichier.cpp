#include "platform/ui/PanneauFichier.h"

#include <chrono>
#include <memory>

#include "platform/runloop/Boucle.h"

namespace plat::ui {

namespace {

PanneauFichier::Presentateur& Presentateur()
{
    static auto* p = new PanneauFichier::Presentateur();
    return *p;
}

PanneauFichier::Presentateur& Repondeur()
{
    static auto* r = new PanneauFichier::Presentateur();
    return *r;
}

}  // namespace

PanneauFichier::Presentateur PanneauFichier::InstallePresentateur(Presentateur presentateur)
{
    Presentateur ancien = std::move(::plat::ui::Presentateur());
    ::plat::ui::Presentateur() = std::move(presentateur);
    return ancien;
}

PanneauFichier::Presentateur PanneauFichier::MetsRepondeur(Presentateur repondeur)
{
    Presentateur ancien = std::move(Repondeur());
    Repondeur() = std::move(repondeur);
    return ancien;
}

void PanneauFichier::Lance(const Demande& demande, Completion completion)
{
    // Called once whoever answers.
    auto une = std::make_shared<Completion>(std::move(completion));
    Completion fin = [une](std::optional<std::string> chemin) {
        Completion c = std::move(*une);
        *une = nullptr;
        if (c) c(std::move(chemin));
    };
    // Copies: the answer may replace the hooks.
    const Presentateur repondeur = Repondeur();
    if (repondeur) {
        repondeur(demande, fin);
        return;
    }
    const Presentateur presentateur = ::plat::ui::Presentateur();
    if (presentateur) {
        presentateur(demande, fin);
        return;
    }
    fin(std::nullopt);
}

std::optional<std::string> PanneauFichier::LanceModal(const Demande& demande)
{
    auto etat = std::make_shared<std::pair<bool, std::optional<std::string>>>(false, std::nullopt);
    Lance(demande, [etat](std::optional<std::string> chemin) {
        etat->first = true;
        etat->second = std::move(chemin);
    });
    if (!etat->first) Boucle::Courante().TourneJusqua([&etat] { return etat->first; }, std::chrono::hours(24 * 365));
    return etat->second;
}

}  // namespace plat::ui
