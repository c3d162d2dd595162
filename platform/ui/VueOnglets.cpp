/*
 * Keeps an ordered list of tabs beside the subviews they show, and makes sure a single one of
 * those views is visible at a time. Changes of choice go through ChoisisOnglet, which hides the
 * old view, fits and shows the new one, signals the property and then calls the observer. choisi_
 * is an index into onglets_, so removing a tab has to correct it; it is -1 only while there are no
 * tabs. RectContenu and RectOnglet derive the layout from the bounds on each call, and Ajuste must
 * be called to apply it after a resize.
 */
#include "platform/ui/VueOnglets.h"

#include <algorithm>

namespace plat::ui {

namespace {

// The accessors return references, so an index out of range needs an object that outlives the
// call.
const std::string kVide;

}  // namespace

VueOnglets::VueOnglets(Rect cadre) : Vue(cadre, "onglets") {}

Vue& VueOnglets::AjouteOnglet(std::string identifiant, std::string libelle, std::unique_ptr<Vue> vue)
{
    Vue& v = AjouteSousVue(std::move(vue));
    v.MetsCadre(RectContenu());
    v.MetsCachee(true);
    onglets_.push_back(Onglet{std::move(identifiant), std::move(libelle), &v});
    SignalePropriete("onglets", std::to_string(onglets_.size()));
    // For the first tab this also runs the observer, before the caller has received the returned
    // view.
    if (choisi_ < 0) ChoisisOnglet(0);
    return v;
}

std::unique_ptr<Vue> VueOnglets::RetireOnglet(int index)
{
    if (index < 0 || index >= NombreOnglets()) return nullptr;
    Vue* v = onglets_[static_cast<size_t>(index)].vue;
    onglets_.erase(onglets_.begin() + index);
    const bool etaitChoisi = index == choisi_;
    // The count is already the reduced one. With three tabs and tab 2 chosen, removing 0 gives 1,
    // and removing 2 itself also gives 1. Removing a chosen tab 1 leaves the index at 1, which now
    // means the tab that followed it.
    if (index < choisi_ || (etaitChoisi && choisi_ == NombreOnglets())) --choisi_;
    if (onglets_.empty()) choisi_ = -1;
    std::unique_ptr<Vue> rendue = v->RetireDeSuperVue();
    // Views of tabs that weren't chosen are hidden, so the view is made visible again before the
    // caller gets it.
    rendue->MetsCachee(false);
    SignalePropriete("onglets", std::to_string(onglets_.size()));
    if (etaitChoisi && choisi_ >= 0) {
        // Another tab shows in its place.
        const int nouveau = choisi_;
        // Without this reset ChoisisOnglet would find the index already chosen and return early,
        // leaving the replacement view hidden.
        choisi_ = -1;
        ChoisisOnglet(nouveau);
    } else {
        SignaleProprieteCalculee("choisi", [&] { return ValeurArbre(); });
    }
    return rendue;
}

const std::string& VueOnglets::IdentifiantOnglet(int index) const
{
    return index >= 0 && index < NombreOnglets() ? onglets_[static_cast<size_t>(index)].identifiant : kVide;
}

const std::string& VueOnglets::LibelleOnglet(int index) const
{
    return index >= 0 && index < NombreOnglets() ? onglets_[static_cast<size_t>(index)].libelle : kVide;
}

void VueOnglets::MetsLibelleOnglet(int index, std::string libelle)
{
    if (index < 0 || index >= NombreOnglets()) return;
    onglets_[static_cast<size_t>(index)].libelle = std::move(libelle);
    SignalePropriete("onglets", std::to_string(onglets_.size()));
    MetsBesoinAffichage();
}

Vue* VueOnglets::VueOnglet(int index) const
{
    return index >= 0 && index < NombreOnglets() ? onglets_[static_cast<size_t>(index)].vue : nullptr;
}

int VueOnglets::IndexDIdentifiant(const std::string& identifiant) const
{
    // When two tabs share an identifier, the first one is found.
    for (int i = 0; i < NombreOnglets(); ++i)
        if (onglets_[static_cast<size_t>(i)].identifiant == identifiant) return i;
    return -1;
}

int VueOnglets::IndexDeVue(const Vue& vue) const
{
    for (int i = 0; i < NombreOnglets(); ++i)
        if (onglets_[static_cast<size_t>(i)].vue == &vue) return i;
    return -1;
}

bool VueOnglets::ChoisisOnglet(int index)
{
    if (index < 0 || index >= NombreOnglets()) return false;
    if (index == choisi_) return true;
    if (Vue* ancienne = VueOnglet(choisi_)) ancienne->MetsCachee(true);
    choisi_ = index;
    Vue& v = *VueOnglet(index);
    // The frame is set while the view is still hidden, so it appears at its final place.
    v.MetsCadre(RectContenu());
    v.MetsCachee(false);
    SignaleProprieteCalculee("choisi", [&] { return ValeurArbre(); });
    MetsBesoinAffichage();
    if (observateur_) {
        auto o = observateur_;  // the observer may replace itself
        o(*this, index);
    }
    return true;
}

void VueOnglets::MetsOngletsVisibles(bool oui)
{
    if (oui == ongletsVisibles_) return;
    ongletsVisibles_ = oui;
    SignalePropriete("ongletsVisibles", oui ? "1" : "0");
    Ajuste();
}

Rect VueOnglets::RectContenu() const
{
    const Rect& l = Limites();
    if (!ongletsVisibles_) return l;
    // Bounds 200 high give a row of 24 and a content area of 176; bounds only 10 high give it all
    // to the row, and the content height is 0 rather than negative.
    const double h = std::min(kHauteurOnglets, l.hauteur);
    return Rect{l.x, l.y + h, l.largeur, l.hauteur - h};
}

Rect VueOnglets::RectOnglet(int index) const
{
    if (!ongletsVisibles_ || index < 0 || index >= NombreOnglets()) return {};
    const Rect& l = Limites();
    const double largeur = l.largeur / NombreOnglets();
    return Rect{l.x + largeur * index, l.y, largeur, std::min(kHauteurOnglets, l.hauteur)};
}

void VueOnglets::Ajuste()
{
    // Hidden views are fitted as well, not just the chosen one.
    for (const Onglet& o : onglets_) o.vue->MetsCadre(RectContenu());
    MetsBesoinAffichage();
}

bool VueOnglets::SourisEnfoncee(Point p)
{
    for (int i = 0; i < NombreOnglets(); ++i)
        if (RectOnglet(i).Contient(p)) return ChoisisOnglet(i);
    return false;
}

void VueOnglets::Dessine(ContexteDessin& c, const Rect&)
{
    if (!ongletsVisibles_) return;
    Police p;
    p.taille = 11;
    for (int i = 0; i < NombreOnglets(); ++i) {
        const Rect r = RectOnglet(i);
        c.Remplis(Chemin::Rectangle(r), i == choisi_ ? Couleur{1, 1, 1, 1} : Couleur{0.88, 0.88, 0.88, 1});
        c.Trace(Chemin::Rectangle(r), Couleur{0.6, 0.6, 0.6, 1});
        c.DessineTexte(LibelleOnglet(i), Rect{r.x + 6, r.y + 5, r.largeur - 12, r.hauteur - 5}, p, Couleur::Noir());
    }
}

std::string VueOnglets::TitreArbre() const
{
    return LibelleOnglet(choisi_);
}

std::string VueOnglets::ValeurArbre() const
{
    // The index counts from zero: "1/3" is the second of three tabs, and "-1/0" means there are
    // none.
    return std::to_string(choisi_) + "/" + std::to_string(NombreOnglets());
}

}  // namespace plat::ui
