#include "app/shell/DGlissiere.h"

#include <algorithm>

DGlissiere::DGlissiere(plat::ui::Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre) {}

void DGlissiere::GlisseVers(double valeur)
{
    if (!EstActif()) return;
    MetsValeur(std::clamp(valeur, std::min(monMinimum, monMaximum), std::max(monMinimum, monMaximum)));
    Envoie({Evenement::Glisse, 0});
}

void DGlissiere::Relache(int clics)
{
    if (!EstActif()) return;
    Envoie({Evenement::Relache, clics});
}

void DGlissiere::Envoie(Evenement e)
{
    monEvenement = e;
    Clique();
    monEvenement = {};
}
