/*
 * Builds and walks trees of nodes, one tree per outline view, kept in a map that holds the owning
 * pointer of each root. Searches go down through the children; leaf navigation climbs the parent
 * pointers until a neighbouring sibling exists, then goes down into it. Selection climbs to the
 * root to find its outline, then expands on the way back down. The map and the outline of the last
 * selection are shared state without a lock, so removing an outline has to clear both.
 */
#include "app/corrector/window/ItemPrisme.h"

#include <cstdio>
#include <map>

#include "app/corrector/window/ItemPrismeFavoris.h"
#include "engine/parse/TableInfoPrismes.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/VueArborescente.h"

namespace {

// The roots by outline (the outline not owned); main thread only.
std::map<const plat::ui::VueArborescente*, std::shared_ptr<ItemPrisme>>& Racines()
{
    static std::map<const plat::ui::VueArborescente*, std::shared_ptr<ItemPrisme>> racines;
    return racines;
}

// The outline the last selection went through.
plat::ui::VueArborescente* gArbreSelection = nullptr;

// An empty favourites folder: a favourites node whose parent is none.
bool EstDossierVide(const ItemPrisme& n)
{
    // A favourite is childless too, so the parent's class decides: leaf walks may stop on a
    // favourite but pass over the empty folder.
    return n.numberOfChildren() == 0 && dynamic_cast<const ItemPrismeFavoris*>(&n) != nullptr &&
           dynamic_cast<const ItemPrismeFavoris*>(n.parent()) == nullptr;
}

}  // namespace

ItemPrisme* ItemPrisme::rootItemForObject(plat::ui::VueArborescente* objet)
{
    auto& racines = Racines();
    auto it = racines.find(objet);
    if (it == racines.end()) it = racines.emplace(objet, std::make_shared<ItemPrisme>(std::string())).first;
    return it->second.get();
}

plat::ui::VueArborescente* ItemPrisme::objectForRootItem(const ItemPrisme* racine)
{
    // The map is keyed by outline, so the reverse lookup scans it.
    for (const auto& [objet, r] : Racines())
        if (r.get() == racine) return const_cast<plat::ui::VueArborescente*>(objet);
    return nullptr;
}

void ItemPrisme::removeDataForObject(plat::ui::VueArborescente* objet)
{
    // The outline is not owned, so it is forgotten with its tree rather than left pointing at a
    // view that may be gone.
    if (gArbreSelection == objet) gArbreSelection = nullptr;
    Racines().erase(objet);
}

ItemPrisme* ItemPrisme::initWithString(const std::string& mot, ItemPrisme* parent, int ordre)
{
    return InsereNouveau<ItemPrisme>(mot, parent, ordre);
}

std::shared_ptr<ItemPrisme> ItemPrisme::initWithCoder(const plat::ArchiveCles& archive)
{
    const std::optional<std::int64_t> id = archive.LisEntier("idUnique");
    // The identifier has 16 bits: 65535 is accepted, 65536 and -1 are refused, so the cast below
    // loses nothing.
    if (!id || *id < 0 || *id > 0xFFFF) return nullptr;
    auto n = std::make_shared<ItemPrisme>(std::string());
    n->monIdUnique = static_cast<std::uint16_t>(*id);
    return n;
}

void ItemPrisme::encodeWithCoder(plat::ArchiveCles& archive) const
{
    archive.EcrisEntier("idUnique", monIdUnique);
}

void ItemPrisme::setNoPrisme(std::uint16_t noPrisme, std::uint16_t idUnique, std::uint16_t typePrisme,
                             std::int32_t niveau, bool tjrsOuvert, bool aPanneau, bool peutEtreFavori)
{
    monPrisme = noPrisme;
    monIdUnique = idUnique;
    monTypePrisme = typePrisme;
    monNiveau = niveau;
    jeSuisTjrsOuvert = tjrsOuvert;
    jAiPanneau = aPanneau;
    jePeuxEtreFavori = peutEtreFavori;
}

void ItemPrisme::insertChild(std::shared_ptr<ItemPrisme> enfant, int index)
{
    if (enfant == nullptr) return;
    enfant->monParent = this;
    // With 3 children, index 3 inserts at the end while 4 and -1 append; the test keeps begin() +
    // index inside the vector.
    if (index < 0 || index > numberOfChildren())
        mesEnfants.push_back(std::move(enfant));
    else
        mesEnfants.insert(mesEnfants.begin() + index, std::move(enfant));
}

void ItemPrisme::removeChildAtIndex(int index)
{
    if (index < 0 || index >= numberOfChildren()) return;
    // The node's monParent is left set, which lets a removed favourite still held through
    // partageEnfant navigate from its old folder.
    mesEnfants.erase(mesEnfants.begin() + index);
}

ItemPrisme* ItemPrisme::childAtIndex(int index) const
{
    return index >= 0 && index < numberOfChildren() ? mesEnfants[static_cast<std::size_t>(index)].get() : nullptr;
}

std::shared_ptr<ItemPrisme> ItemPrisme::partageEnfant(int index) const
{
    return index >= 0 && index < numberOfChildren() ? mesEnfants[static_cast<std::size_t>(index)] : nullptr;
}

int ItemPrisme::indexOfChild(const ItemPrisme* enfant) const
{
    for (std::size_t i = 0; i < mesEnfants.size(); ++i)
        if (mesEnfants[i].get() == enfant) return static_cast<int>(i);
    return -1;
}

ItemPrisme* ItemPrisme::trouveNoPrisme(std::uint16_t noPrisme)
{
    // The node tests itself before its children, so one still at its default prism 0 answers a
    // search for 0.
    if (monPrisme == noPrisme) return this;
    for (const auto& e : mesEnfants)
        if (ItemPrisme* n = e->trouveNoPrisme(noPrisme); n != nullptr) return n;
    return nullptr;
}

ItemPrisme* ItemPrisme::trouveIdUnique(std::uint16_t idUnique)
{
    if (monIdUnique == idUnique) return this;
    for (const auto& e : mesEnfants)
        if (ItemPrisme* n = e->trouveIdUnique(idUnique); n != nullptr) return n;
    return nullptr;
}

int ItemPrisme::nombreDeDescendants() const
{
    // A group holding two leaves and a subgroup of three gives 1 + 1 + 3 = 5. An empty favourites
    // folder also counts as 1, although navigation passes over it.
    if (mesEnfants.empty()) return 1;
    int n = 0;
    for (const auto& e : mesEnfants) n += e->nombreDeDescendants();
    return n;
}

ItemPrisme* ItemPrisme::premierEnfant()
{
    if (mesEnfants.empty()) return EstDossierVide(*this) ? nullptr : this;
    // A child that gives null does not end the descent: the next sibling is tried.
    for (const auto& e : mesEnfants)
        if (ItemPrisme* n = e->premierEnfant(); n != nullptr) return n;
    return nullptr;
}

ItemPrisme* ItemPrisme::dernierEnfant()
{
    if (mesEnfants.empty()) return EstDossierVide(*this) ? nullptr : this;
    for (auto it = mesEnfants.rbegin(); it != mesEnfants.rend(); ++it)
        if (ItemPrisme* n = (*it)->dernierEnfant(); n != nullptr) return n;
    return nullptr;
}

ItemPrisme* ItemPrisme::prismePrecedent()
{
    if (monParent == nullptr) return nullptr;
    const int i = monParent->indexOfChild(this);
    // From the first leaf of the second group, i is 0, so the group is asked in turn; its own
    // index is 1 and the answer is the last leaf of the first group. The climb ends with null at
    // the root.
    if (i <= 0) return monParent->prismePrecedent();
    return monParent->childAtIndex(i - 1)->dernierEnfant();
}

ItemPrisme* ItemPrisme::prismeSuivant()
{
    if (monParent == nullptr) return nullptr;
    const int i = monParent->indexOfChild(this);
    if (i < 0 || i + 1 >= monParent->numberOfChildren()) return monParent->prismeSuivant();
    // When the next sibling is the empty favourites folder this is null, and the walk stops there.
    return monParent->childAtIndex(i + 1)->premierEnfant();
}

ItemPrisme* ItemPrisme::ancetreLePlusVieux()
{
    // The loop stops one level below the root; called on the root itself it returns the root.
    ItemPrisme* n = this;
    while (n->monParent != nullptr && n->monParent->monParent != nullptr) n = n->monParent;
    return n;
}

void ItemPrisme::selectionneAuNiveau(int niveaux)
{
    // The argument is the distance from the node asked for: a leaf at 0 calls its group with 1,
    // which calls the root with 2.
    if (monParent != nullptr)
        monParent->selectionneAuNiveau(niveaux + 1);
    else
        gArbreSelection = objectForRootItem(this);
    plat::ui::VueArborescente* arbre = gArbreSelection;
    if (arbre == nullptr) return;
    // The parent's call has returned by now, so each ancestor is expanded after its own parent.
    // Only the node at distance 0 goes on to the row, looked up once the ancestors are open.
    if (niveaux > 0) {
        if (!mesEnfants.empty()) arbre->Developpe(this);
        return;
    }
    const long ligne = arbre->LigneDItem(this);
    if (ligne < 0) return;
    arbre->SelectionneLigne(ligne);
}

const char* ItemPrisme::iconePrismeGrand(bool grand) const
{
    return DonneNomIconeTypePrisme(monTypePrisme, grand);
}

std::string ItemPrisme::description() const
{
    // The buffer takes only fixed text, numbers and pointers; the title is appended to the string
    // between the two formats, so its length cannot cut the result.
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, "ItemPrisme %p {%d \"", static_cast<const void*>(this), monPrisme);
    std::string s = tampon;
    s += monMot;
    std::snprintf(tampon, sizeof tampon, "\" type %d; parent %p; %d children}", monTypePrisme,
                  static_cast<const void*>(monParent), numberOfChildren());
    return s + tampon;
}
