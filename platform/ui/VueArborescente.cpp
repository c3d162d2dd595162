#include "platform/ui/VueArborescente.h"

namespace plat::ui {

namespace {

// Deeper than this, a tree is taken as a loop of the source and not
// followed.
constexpr int kProfondeurAuPlus = 256;

}  // namespace

VueArborescente::VueArborescente(Rect cadre) : VueTable(cadre)
{
    MetsInversee(true);
    MetsSource([this] { return static_cast<long>(lignes_.size()); },
               [this](long ligne, int colonne) {
                   Item item = ItemDeLigne(ligne);
                   return texte_ && ligne >= 0 && ligne < static_cast<long>(lignes_.size()) ? texte_(item, colonne)
                                                                                            : std::string();
               });
}

void VueArborescente::MetsSourceArbre(NbEnfants nb, Enfant enfant, EstDeveloppable developpable, TexteItem texte)
{
    nb_ = std::move(nb);
    enfant_ = std::move(enfant);
    developpable_ = std::move(developpable);
    texte_ = std::move(texte);
    RechargeArbre();
}

void VueArborescente::Ajoute(Item parent, int niveau, int profondeur)
{
    if (!nb_ || !enfant_ || profondeur > kProfondeurAuPlus) return;
    const long n = nb_(parent);
    for (long i = 0; i < n; ++i) {
        Item item = enfant_(parent, i);
        lignes_.push_back(Ligne{item, niveau});
        if (EstDeveloppe(item) && developpable_ && developpable_(item)) Ajoute(item, niveau + 1, profondeur + 1);
    }
}

void VueArborescente::RechargeArbre()
{
    lignes_.clear();
    Ajoute(nullptr, 0, 0);
    Recharge();
}

VueArborescente::Item VueArborescente::ItemDeLigne(long ligne) const
{
    return ligne >= 0 && ligne < static_cast<long>(lignes_.size()) ? lignes_[static_cast<size_t>(ligne)].item : nullptr;
}

int VueArborescente::NiveauDeLigne(long ligne) const
{
    return ligne >= 0 && ligne < static_cast<long>(lignes_.size()) ? lignes_[static_cast<size_t>(ligne)].niveau : -1;
}

long VueArborescente::LigneDItem(Item item) const
{
    for (size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].item == item) return static_cast<long>(i);
    return -1;
}

void VueArborescente::Developpe(Item item)
{
    if (developpes_.insert(item).second) RechargeArbre();
}

void VueArborescente::Replie(Item item)
{
    if (developpes_.erase(item) != 0) RechargeArbre();
}

Rect VueArborescente::RectCelluleDeveloppement(long ligne) const
{
    Item item = ItemDeLigne(ligne);
    if (ligne < 0 || ligne >= NombreLignes() || !developpable_ || !developpable_(item)) return {};
    const Rect r = RectDeLigne(ligne);
    return Rect{NiveauDeLigne(ligne) * kIndentation, r.y, kIndentation, r.hauteur};
}

void VueArborescente::ImageGlisseeTerminee(Point, unsigned) {}

bool VueArborescente::CliqueRelache(Point p, double, unsigned)
{
    return SourisEnfoncee(p);
}

bool VueArborescente::GlisseLignes(const std::vector<long>&, PressePapiers&)
{
    return false;
}

unsigned VueArborescente::ValideDepot(const InfoGlisser&, Item, int)
{
    return kGlisserAucune;
}

bool VueArborescente::AccepteDepot(const InfoGlisser&, Item, int)
{
    return false;
}

bool VueArborescente::ParentDeLigne(long ligne, Item& parent, int& index) const
{
    if (ligne < 0 || ligne >= static_cast<long>(lignes_.size())) return false;
    const int niveau = lignes_[static_cast<size_t>(ligne)].niveau;
    parent = nullptr;
    index = 0;
    for (long l = ligne - 1; l >= 0; --l) {
        const Ligne& x = lignes_[static_cast<size_t>(l)];
        if (x.niveau < niveau) {
            parent = x.item;
            return true;
        }
        if (x.niveau == niveau) ++index;
    }
    return true;
}

bool VueArborescente::SourisEnfoncee(Point p)
{
    const long ligne = LigneEnPoint(p);
    const Rect triangle = RectCelluleDeveloppement(ligne);
    if (!triangle.EstVide() && triangle.Contient(p)) {
        Item item = ItemDeLigne(ligne);
        if (EstDeveloppe(item))
            Replie(item);
        else
            Developpe(item);
        return true;
    }
    return VueTable::SourisEnfoncee(p);
}

void VueArborescente::Dessine(ContexteDessin& c, const Rect&)
{
    const Police police;
    for (long l = 0; l < NombreLignes(); ++l) {
        const Rect r = RectDeLigne(l);
        const Rect t = RectCelluleDeveloppement(l);
        if (!t.EstVide()) {
            Chemin triangle;
            const double m = t.y + t.hauteur / 2;
            if (EstDeveloppe(ItemDeLigne(l)))
                triangle.DeplaceVers({t.x + 4, m - 3}).LigneVers({t.x + 12, m - 3}).LigneVers({t.x + 8, m + 3});
            else
                triangle.DeplaceVers({t.x + 5, m - 4}).LigneVers({t.x + 11, m}).LigneVers({t.x + 5, m + 4});
            c.Remplis(triangle.Ferme(), Couleur{0.4, 0.4, 0.4, 1});
        }
        const double x = (NiveauDeLigne(l) + 1) * kIndentation;
        c.DessineTexte(TexteCellule(l, 0), Rect{x, r.y, r.largeur - x, r.hauteur}, police,
                       LignesChoisies().count(l) ? Couleur::Blanc() : Couleur::Noir());
    }
}

}  // namespace plat::ui
