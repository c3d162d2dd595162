#include "platform/ui/VueTable.h"

namespace plat::ui {

VueTable::VueTable(Rect cadre) : Vue(cadre, "table") {}

void VueTable::MetsSource(NbLignes nb, Cellule cellule)
{
    nb_ = std::move(nb);
    cellule_ = std::move(cellule);
}

void VueTable::Recharge()
{
    nbLignes_ = nb_ ? std::max(0L, nb_()) : 0;
    std::erase_if(choisies_, [&](long l) { return l >= nbLignes_; });
    Signale(EvenementPair{GenreEvenement::RechargementTable});
}

std::string VueTable::TexteCellule(long ligne, int colonne) const
{
    if (!cellule_ || ligne < 0 || ligne >= nbLignes_) return {};
    return cellule_(ligne, colonne);
}

void VueTable::SelectionneLigne(long ligne, bool etendre)
{
    if (ligne < 0 || ligne >= nbLignes_) return;
    if (!etendre) choisies_.clear();
    choisies_.insert(ligne);
    SignalePropriete("selection", std::to_string(ligne));
    if (quandSelection_) quandSelection_();
}

bool VueTable::SourisEnfoncee(Point p)
{
    long ligne = static_cast<long>((p.y - Limites().y) / hauteurLigne_);
    if (ligne < 0 || ligne >= nbLignes_) return false;
    SelectionneLigne(ligne);
    return true;
}

void VueTable::Dessine(ContexteDessin& c, const Rect& rect)
{
    Police p;
    for (long l = 0; l < nbLignes_; ++l) {
        Rect r{rect.x, rect.y + l * hauteurLigne_, rect.largeur, hauteurLigne_};
        if (choisies_.count(l)) c.Remplis(Chemin::Rectangle(r), Couleur{0.2, 0.4, 0.8, 1});
        c.DessineTexte(TexteCellule(l, 0), r, p, choisies_.count(l) ? Couleur::Blanc() : Couleur::Noir());
    }
}

std::string VueTable::ValeurArbre() const
{
    std::string s = std::to_string(nbLignes_) + " lignes";
    for (long l : choisies_) s += " *" + std::to_string(l);
    return s;
}

}  // namespace plat::ui
