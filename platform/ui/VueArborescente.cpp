/*
 * Flattens a tree read through callbacks into the list of rows that the base table shows. The set
 * of open items decides which branches are walked, and a change to it through Developpe or Replie
 * rebuilds the rows and then writes the open items to the preference store, if one is set. Clicks
 * and drawing share the same triangle rectangle. Drops from another program are put on a temporary
 * pasteboard and go through the same two virtual methods as other drops.
 */
#include "platform/ui/VueArborescente.h"

#include <algorithm>

#include "platform/defaults/PreferencesUtilisateur.h"

namespace plat::ui {

namespace {

// Deeper than this, a tree is taken as a loop of the source and not
// followed.
constexpr int kProfondeurAuPlus = 256;

// A saved list read back is bounded: so many items, so many bytes each.
constexpr std::size_t kPersistantsAuPlus = 4096;
constexpr std::size_t kOctetsPersistantAuPlus = 4096;

}  // namespace

VueArborescente::VueArborescente(Rect cadre) : VueTable(cadre)
{
    MetsInversee(true);
    MetsSource([this] { return static_cast<long>(lignes_.size()); },
               [this](long ligne, int colonne) {
                   Item item = ItemDeLigne(ligne);
                   // The range is tested apart from the item, because ItemDeLigne answers null out
                   // of range and null also stands for the root.
                   return texte_ && ligne >= 0 && ligne < static_cast<long>(lignes_.size()) ? texte_(item, colonne)
                                                                                            : std::string();
               });
}

void VueArborescente::MetsSourceArbre(NbEnfants nb, Enfant enfant, EstDeveloppable developpable, TexteItem texte)
{
    // The set of open items is kept when the source changes. If the new source has other objects
    // as items, OublieDeveloppes clears the old pointers.
    nb_ = std::move(nb);
    enfant_ = std::move(enfant);
    developpable_ = std::move(developpable);
    texte_ = std::move(texte);
    RechargeArbre();
}

// Adds the children of an item in depth-first order, each parent just before its visible
// descendants. With A open over A1 and A2, then B, the rows are A, A1, A2, B at levels 0, 1, 1, 0.
// ParentDeLigne relies on this order.
void VueArborescente::Ajoute(Item parent, int niveau, int profondeur)
{
    if (!nb_ || !enfant_ || profondeur > kProfondeurAuPlus) return;
    const long n = nb_(parent);
    for (long i = 0; i < n; ++i) {
        Item item = enfant_(parent, i);
        lignes_.push_back(Ligne{item, niveau});
        // An item may be in the open set without being expandable now; it then stays in the set
        // but its children are not walked.
        if (EstDeveloppe(item) && developpable_ && developpable_(item)) Ajoute(item, niveau + 1, profondeur + 1);
    }
}

void VueArborescente::RechargeArbre()
{
    lignes_.clear();
    Ajoute(nullptr, 0, 0);
    // The rows must be complete before the table reloads, as its source callbacks read lignes_.
    Recharge();
    AjusteAuDefilement();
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
    // An item already open causes neither a reload nor a write. One under a closed parent is
    // recorded all the same and shows open once the parent is opened.
    if (!developpes_.insert(item).second) return;
    RechargeArbre();
    EnregistreDeveloppes();
}

void VueArborescente::Replie(Item item)
{
    // Only this item leaves the set: open descendants stay in it, so opening the item again shows
    // them as they were.
    if (developpes_.erase(item) == 0) return;
    RechargeArbre();
    EnregistreDeveloppes();
}

void VueArborescente::OublieDeveloppes()
{
    // Nothing is written here, so the saved list stays until the next opening or closing replaces
    // it.
    developpes_.clear();
    RechargeArbre();
}

std::string VueArborescente::CleAutosave(const std::string& nom)
{
    return "VueArborescente Developpes " + nom;
}

void VueArborescente::MetsObjetsPersistants(VersPersistant vers, DepuisPersistant depuis)
{
    versPersistant_ = std::move(vers);
    depuisPersistant_ = std::move(depuis);
}

void VueArborescente::MetsAutosaveDeveloppes(PreferencesUtilisateur* magasin, std::string nom)
{
    magasin_ = magasin;
    nomAutosave_ = std::move(nom);
    // MetsObjetsPersistants has to be called first: without its reading function the saved items
    // are not restored. The store is held by a plain pointer and must outlive its use here.
    if (magasin_ == nullptr || nomAutosave_.empty() || !depuisPersistant_) return;
    const ValeurPref::Tableau* sauves = magasin_->DonneTableau(CleAutosave(nomAutosave_));
    if (sauves == nullptr) return;
    bool change = false;
    std::size_t lus = 0;
    for (const ValeurPref& v : *sauves) {
        // Skipped entries count too, so the limit bounds the entries examined and not only the
        // items opened.
        if (++lus > kPersistantsAuPlus) break;
        if (!v.EstDonnees() || v.DonneDonnees().empty() || v.DonneDonnees().size() > kOctetsPersistantAuPlus) continue;
        Item item = depuisPersistant_(v.DonneDonnees());
        if (item == nullptr || !ADesEnfants(item)) continue;
        change |= developpes_.insert(item).second;
    }
    // One reload serves the whole list. The store is not rewritten, so entries that found no item
    // remain there until the next opening or closing.
    if (change) RechargeArbre();
}

// Unlike Ajoute, this also walks closed branches, so that an open item hidden under a closed
// parent is saved as well. The caller has checked that versPersistant_ is set.
void VueArborescente::Persistants(Item parent, int profondeur, std::vector<std::vector<std::uint8_t>>& sortie) const
{
    if (profondeur > kProfondeurAuPlus) return;
    const long n = NombreEnfants(parent);
    for (long i = 0; i < n; ++i) {
        Item item = EnfantDe(parent, i);
        if (item == nullptr || !ADesEnfants(item)) continue;
        if (EstDeveloppe(item))
            if (std::vector<std::uint8_t> octets = versPersistant_(item); !octets.empty())
                sortie.push_back(std::move(octets));
        Persistants(item, profondeur + 1, sortie);
    }
}

void VueArborescente::EnregistreDeveloppes() const
{
    if (magasin_ == nullptr || nomAutosave_.empty() || !versPersistant_) return;
    // Walked from the source, so that only items the tree still has are
    // asked for their bytes.
    std::vector<std::vector<std::uint8_t>> octets;
    Persistants(nullptr, 0, octets);
    ValeurPref::Tableau t;
    t.reserve(octets.size());
    for (auto& o : octets) t.push_back(ValeurPref::Donnees(std::move(o)));
    magasin_->Mets(CleAutosave(nomAutosave_), ValeurPref::DeTableau(std::move(t)));
}

Rect VueArborescente::RectCelluleDeveloppement(long ligne) const
{
    Item item = ItemDeLigne(ligne);
    if (ligne < 0 || ligne >= NombreLignes() || !developpable_ || !developpable_(item)) return {};
    const Rect r = RectDeLigne(ligne);
    // At level 2 the triangle spans x from 32 to 48, and Dessine starts the text at 48.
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

bool VueArborescente::DepotExternePermis(const std::string& type, const std::string& octets) const
{
    // The size limit is inclusive: 65536 bytes pass, 65537 do not.
    return !octets.empty() && octets.size() <= kOctetsDepotAuPlus &&
           std::find(typesGlisses_.begin(), typesGlisses_.end(), type) != typesGlisses_.end();
}

unsigned VueArborescente::DepotExterne(const std::string& type, const std::string& octets, unsigned masque, Item item,
                                       int index, bool depose)
{
    if (!DepotExternePermis(type, octets)) return kGlisserAucune;
    PressePapiers pp("elvorin.depot-externe");
    pp.DeclareTypes({type});
    pp.MetsDonnees(type, octets);
    InfoGlisser info{pp, masque};
    // A real drop is validated here again, whatever an earlier ValideDepotExterne answered, and
    // AccepteDepot runs only if an operation comes back.
    const unsigned operation = ValideDepot(info, item, index);
    if (!depose || operation == kGlisserAucune) return operation;
    return AccepteDepot(info, item, index) ? operation : kGlisserAucune;
}

unsigned VueArborescente::ValideDepotExterne(const std::string& type, const std::string& octets, unsigned masque,
                                             Item item, int index)
{
    return DepotExterne(type, octets, masque, item, index, false);
}

bool VueArborescente::DeposeExterne(const std::string& type, const std::string& octets, unsigned masque, Item item,
                                    int index)
{
    return DepotExterne(type, octets, masque, item, index, true) != kGlisserAucune;
}

bool VueArborescente::ParentDeLigne(long ligne, Item& parent, int& index) const
{
    if (ligne < 0 || ligne >= static_cast<long>(lignes_.size())) return false;
    const int niveau = lignes_[static_cast<size_t>(ligne)].niveau;
    parent = nullptr;
    index = 0;
    // Going up, the first row of a smaller level is the parent, and rows of the same level met
    // before it are earlier siblings. For levels 0, 1, 2, 1, the last row skips the 2, counts one
    // sibling and stops at the first row: index 1.
    for (long l = ligne - 1; l >= 0; --l) {
        const Ligne& x = lignes_[static_cast<size_t>(l)];
        if (x.niveau < niveau) {
            parent = x.item;
            return true;
        }
        if (x.niveau == niveau) ++index;
    }
    // No shallower row was found, so the parent is the root, left as null.
    return true;
}

bool VueArborescente::SourisEnfoncee(Point p)
{
    const long ligne = LigneEnPoint(p);
    const Rect triangle = RectCelluleDeveloppement(ligne);
    // A click on the triangle is used up here and does not reach the table's own handling. A point
    // on no row gives an empty rectangle and goes to the table.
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
            // Pointing down when open, to the right when closed.
            if (EstDeveloppe(ItemDeLigne(l)))
                triangle.DeplaceVers({t.x + 4, m - 3}).LigneVers({t.x + 12, m - 3}).LigneVers({t.x + 8, m + 3});
            else
                triangle.DeplaceVers({t.x + 5, m - 4}).LigneVers({t.x + 11, m}).LigneVers({t.x + 5, m + 4});
            c.Remplis(triangle.Ferme(), Couleur{0.4, 0.4, 0.4, 1});
        }
        // One extra step is left on rows without a triangle too, so that siblings' texts line up.
        const double x = (NiveauDeLigne(l) + 1) * kIndentation;
        c.DessineTexte(TexteCellule(l, 0), Rect{x, r.y, r.largeur - x, r.hauteur}, police,
                       LignesChoisies().count(l) ? Couleur::Blanc() : Couleur::Noir());
    }
}

}  // namespace plat::ui
