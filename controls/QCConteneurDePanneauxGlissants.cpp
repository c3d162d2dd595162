#include "controls/QCConteneurDePanneauxGlissants.h"

#include "controls/QCPanneauxGlissants.h"

using plat::ui::Vue;

bool signalePanneauAffiche(Vue& vue)
{
    auto* panneau = dynamic_cast<QCPanneauxGlissants*>(&vue);
    if (panneau == nullptr) return false;
    panneau->panneauEstAffichay();
    return true;
}

QCConteneurDePanneauxGlissants::QCConteneurDePanneauxGlissants(plat::ui::Rect cadre) : Vue(cadre, "conteneur-panneaux")
{}

void QCConteneurDePanneauxGlissants::afficherPanneau(Vue& panneau, QCAnimationDePanneauxGlissants*)
{
    if (&panneau == monPanneauActuel) signalePanneauAffiche(panneau);
}

std::unique_ptr<Vue> QCConteneurDePanneauxGlissants::afficherPanneau(std::unique_ptr<Vue> panneau,
                                                                     QCAnimationDePanneauxGlissants* animation)
{
    if (!panneau) return nullptr;
    Vue* sortant = monPanneauActuel;
    Vue* entrant = panneau.get();
    // The peer is told the way of the slide before the panels change.
    SignalePropriete("glissement", animation != nullptr ? animation->sensGlissement() : "");
    if (animation != nullptr) {
        setPanneauActuel(entrant);
        animation->animerPourRemplacerVue(sortant, std::move(panneau), *this);
    } else {
        panneau->MetsCadre(Limites());
        while (!SousVues().empty()) recueille(SousVues().back()->RetireDeSuperVue());
        AjouteSousVue(std::move(panneau));
        setPanneauActuel(entrant);
        MetsBesoinAffichage();
        signalePanneauAffiche(*entrant);
    }
    std::unique_ptr<Vue> rendu = sortant != nullptr ? reprends(sortant) : nullptr;
    mesVuesRecueillies.clear();
    return rendu;
}

void QCConteneurDePanneauxGlissants::recueille(std::unique_ptr<Vue> vue)
{
    if (vue) mesVuesRecueillies.push_back(std::move(vue));
}

std::unique_ptr<Vue> QCConteneurDePanneauxGlissants::reprends(Vue* vue)
{
    if (vue == nullptr) return nullptr;
    if (vue->SuperVue() != nullptr) return vue->RetireDeSuperVue();
    for (auto it = mesVuesRecueillies.begin(); it != mesVuesRecueillies.end(); ++it) {
        if (it->get() == vue) {
            std::unique_ptr<Vue> v = std::move(*it);
            mesVuesRecueillies.erase(it);
            return v;
        }
    }
    return nullptr;
}
