#include "platform/ui/VueTable.h"

#include <algorithm>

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
    if (!choisies_.count(derniere_)) derniere_ = choisies_.empty() ? -1 : *choisies_.rbegin();
    debutsValides_ = false;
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
    derniere_ = ligne;
    SignalePropriete("selection", std::to_string(ligne));
    if (quandSelection_) quandSelection_();
}

std::string VueTable::BulleDeCellule(long ligne, int colonne) const
{
    if (!bulle_ || ligne < 0 || ligne >= nbLignes_) return {};
    return bulle_(ligne, colonne);
}

void VueTable::CliqueLigne(long ligne, int nbClics, unsigned modificateurs)
{
    if (ligne < 0 || ligne >= nbLignes_) return;
    SelectionneLigne(ligne);
    if (quandClic_) quandClic_(ligne, nbClics, modificateurs);
}

bool VueTable::CliqueEnPoint(Point p, int nbClics, unsigned modificateurs)
{
    const long ligne = LigneEnPoint(p);
    if (ligne < 0) return false;
    CliqueLigne(ligne, nbClics, modificateurs);
    return true;
}

void VueTable::DeselectionneTout()
{
    if (choisies_.empty()) return;
    choisies_.clear();
    derniere_ = -1;
    SignalePropriete("selection", "-1");
    if (quandSelection_) quandSelection_();
}

const std::vector<double>& VueTable::Debuts() const
{
    if (!debutsValides_) {
        debuts_.assign(1, 0.0);
        for (long l = 0; l < nbLignes_; ++l) debuts_.push_back(debuts_.back() + std::max(0.0, hauteurDeLigne_(l)));
        debutsValides_ = true;
    }
    return debuts_;
}

Rect VueTable::RectDeLigne(long ligne) const
{
    if (!hauteurDeLigne_) return Rect{Limites().x, ligne * hauteurLigne_, Limites().largeur, hauteurLigne_};
    const auto& d = Debuts();
    if (ligne >= 0 && ligne < nbLignes_)
        return Rect{Limites().x, d[static_cast<size_t>(ligne)], Limites().largeur,
                    d[static_cast<size_t>(ligne) + 1] - d[static_cast<size_t>(ligne)]};
    // Outside the rows: rows of the fixed height before the first or after
    // the last.
    const double y = ligne < 0 ? ligne * hauteurLigne_ : d.back() + (ligne - nbLignes_) * hauteurLigne_;
    return Rect{Limites().x, y, Limites().largeur, hauteurLigne_};
}

long VueTable::LigneEnPoint(Point p) const
{
    if (p.y < 0) return -1;
    if (hauteurDeLigne_) {
        const auto& d = Debuts();
        const auto it = std::upper_bound(d.begin(), d.end(), p.y);
        const long ligne = static_cast<long>(it - d.begin()) - 1;
        return ligne < nbLignes_ ? ligne : -1;
    }
    if (hauteurLigne_ <= 0) return -1;
    long ligne = static_cast<long>(p.y / hauteurLigne_);
    return ligne < nbLignes_ ? ligne : -1;
}

bool VueTable::ToucheEnfoncee(const EvenementClavier& e)
{
    if (!e.EstFlecheHautOuBas() || nbLignes_ == 0) return false;
    long pas = e.caracteres == kToucheHaut ? -1 : 1;
    long ligne = derniere_ < 0 ? (pas < 0 ? nbLignes_ - 1 : 0) : std::clamp(derniere_ + pas, 0L, nbLignes_ - 1);
    SelectionneLigne(ligne, (e.modificateurs & kModMajuscule) != 0);
    return true;
}

bool VueTable::SourisEnfoncee(Point p)
{
    long ligne = LigneEnPoint(p);
    if (ligne < 0) return false;
    SelectionneLigne(ligne);
    return true;
}

void VueTable::Dessine(ContexteDessin& c, const Rect& rect)
{
    Police p;
    for (long l = 0; l < nbLignes_; ++l) {
        const Rect rl = RectDeLigne(l);
        Rect r{rect.x, rect.y + rl.y, rect.largeur, rl.hauteur};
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
