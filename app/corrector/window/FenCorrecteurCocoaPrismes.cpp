// The corrector window's prism tree: its outline's data source and
// delegate, the favourites kept in step with the controller's list, drag
// and drop of prisms, and the prism of the details pane.

#include <typeinfo>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/ItemPrismeFavoris.h"
#include "app/corrector/window/PanneauDetails.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/PanneauxDetails.h"
#include "controls/QCAnimationDePanneauGlissant.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Menu.h"

namespace {

// The pasteboard type of a dragged prism: a keyed archive of "idUnique" and
// "prismeFavori".
constexpr const char* kTypePrisme = "texo_correcteur_prisme";
constexpr std::uint16_t kPrismeDetections = 70;
constexpr std::uint16_t kPrismeRegroupements = 71;
constexpr std::uint16_t kPrismeFavoris = 331;

// The payload of a dragged row once decoded. The favori flag tells whether the drag began on a
// favourite, and so whether a drop moves an entry or adds one.
struct Depot {
    std::uint16_t idUnique = 0;
    bool favori = false;
};

// The dragged prism of a pasteboard; none without both keys.
std::optional<Depot> LisDepot(const plat::ui::PressePapiers& pp)
{
    // Each step that fails yields no value, so foreign or damaged pasteboard data ends as a
    // refused drop.
    const std::optional<std::string> d = pp.Donnees(kTypePrisme);
    if (!d) return std::nullopt;
    const std::optional<plat::ArchiveCles> a =
        plat::ArchiveCles::DepuisDonnees(std::vector<std::uint8_t>(d->begin(), d->end()));
    if (!a) return std::nullopt;
    const std::optional<std::int64_t> id = a->LisEntier("idUnique");
    const std::optional<bool> favori = a->LisBooleen("prismeFavori");
    // outlineViewWriteItems stores the identifier as a signed 16-bit number, hence this range.
    // Identifier 40000 is written as -25536, passes the test and is cast back to 40000. A value
    // outside the range would otherwise wrap onto some other prism's identifier.
    if (!id || !favori || *id < -32768 || *id > 32767) return std::nullopt;
    return Depot{static_cast<std::uint16_t>(static_cast<std::int16_t>(*id)), *favori};
}

// A favourite in the folder (not the folder itself).
bool EstFavoriDuDossier(const ItemPrisme* item)
{
    // The folder is an ItemPrismeFavoris too, so the class of the item alone does not tell them
    // apart; a favourite is one whose parent is of that class as well. A null item fails the first
    // cast, and its parent is then not read.
    return dynamic_cast<const ItemPrismeFavoris*>(item) != nullptr &&
           dynamic_cast<const ItemPrismeFavoris*>(item->parent()) != nullptr;
}

// Position of the first child with this identifier, or -1 when the folder is null or holds no such
// child.
int IndexParId(const ItemPrisme* dossier, std::uint16_t idUnique)
{
    if (dossier == nullptr) return -1;
    for (int i = 0; i < dossier->numberOfChildren(); ++i)
        if (dossier->childAtIndex(i)->idUnique() == idUnique) return i;
    return -1;
}

}  // namespace

// Joins one window to its tree for as long as it exists: the constructor installs it as delegate
// and data source, the destructor takes it out again. It keeps plain references to both, so the
// window and the tree must outlive it.
struct FenCorrecteurCocoa::EtatArbrePrismes : DelegueArborescenceDesPrismes,
                                              DelegueDSelectionOutline,
                                              SourceDSelectionOutline {
    EtatArbrePrismes(FenCorrecteurCocoa& f, ArborescenceDesPrismes& a) : fen(f), arbre(a)
    {
        arbre.setDelegueArbre(this);
        arbre.setDelegate(this);
        arbre.setDataSource(this);
        // The callback captures this object, so the identifier is kept for the destructor to
        // withdraw it.
        confirmation = plat::CentreNotifications::ParDefaut().AjouteObservateur(
            ArborescenceDesPrismes::kNotificationSelectionConfirmee, &arbre,
            [this](const plat::Notification&) { fen.afficherPanneauDetails(); });
    }
    ~EtatArbrePrismes() override
    {
        // The pane out of the container goes back into the window's views.
        if (vueHorsConteneur != nullptr && conteneur != nullptr) {
            vueHorsConteneur->MetsCachee(true);
            // The container takes ownership back here; without this the view would be destroyed
            // along with this state.
            conteneur->AjouteSousVue(std::move(vueHorsConteneur));
        }
        plat::CentreNotifications::ParDefaut().RetireObservateur(confirmation);
        arbre.setDelegueArbre(nullptr);
        arbre.setDelegate(nullptr);
        arbre.setDataSource(nullptr);
        // Racine looks the root up by the tree's address, so the data filed under that address
        // goes when the state does.
        ItemPrisme::removeDataForObject(&arbre);
    }
    EtatArbrePrismes(const EtatArbrePrismes&) = delete;
    EtatArbrePrismes& operator=(const EtatArbrePrismes&) = delete;

    ItemPrisme* Racine() const { return ItemPrisme::rootItemForObject(&arbre); }

    // ---- The outline's delegate
    bool outlineViewShouldSelectItem(ItemPrisme* item) override { return item != nullptr && !item->premierNiveau(); }
    bool outlineViewShouldCollapseItem(ItemPrisme* item) override { return item == nullptr || !item->tjrsOuvert(); }
    // During a drag only favourites rows may open, so hovering over another group does not unfold
    // it. Outside a drag each row may expand.
    bool outlineViewShouldExpandItem(ItemPrisme* item, bool enGlisse) override
    {
        return !enGlisse || dynamic_cast<ItemPrismeFavoris*>(item) != nullptr;
    }
    void outlineViewItemDidCollapse(ItemPrisme*) override
    {
        // Collapsing a group can take the selected row away with it. The detections prism is then
        // selected so that the tree is not left without a selection.
        if (arbre.LignesChoisies().empty()) fen.selectionneLignePrisme(kPrismeDetections);
    }
    void outlineViewSelectionDidChange() override
    {
        // Selections made in code while jeMetsEnPlace is set stop here, which keeps them from
        // being reported back to the controller. An empty or multiple selection is ignored as
        // well.
        if (jeMetsEnPlace || arbre.LignesChoisies().size() != 1) return;
        ItemPrisme* item = arbre.itemDeLigne(*arbre.LignesChoisies().begin());
        if (item == nullptr) return;
        CtrlCorrecteur* ctrl = fen.controleur();
        // A panel that tells the controller itself which prism it shows.
        PanneauxDetails* panneaux = panneauDetails != nullptr ? panneauDetails->panneauxDetails() : nullptr;
        PanneauDetails* panneau = panneaux != nullptr && item->aPanneau()
                                      ? panneaux->pretePanneauDetailsAvecNoPrisme(item->noPrisme())
                                      : nullptr;
        // Such a panel would otherwise lead to the controller being told twice about one
        // selection, so the pointer is cleared and the block below is skipped.
        if (panneau != nullptr && panneau->panneauAvertitLuiMemeCtrlCorrecteurDuPrismeSelectionneALAffichage())
            ctrl = nullptr;
        if (ctrl != nullptr) {
            const std::uint16_t n = item->noPrisme();
            const unsigned m = arbre.modificateursCourants();
            // A mouse selection is passed on with its modifier keys; one from the keyboard or from
            // code merely asks for the prism to be shown.
            if (arbre.evenementCourant() == ArborescenceDesPrismes::Evenement::Souris)
                ctrl->ClicSurPrisme(n, (m & plat::ui::kModCommande) != 0, (m & plat::ui::kModOption) != 0,
                                    (m & plat::ui::kModMajuscule) != 0, EstFavoriDuDossier(item));
            else
                ctrl->MontrePrisme(n, dynamic_cast<ItemPrismeFavoris*>(item) != nullptr);
        }
        fen.afficherPanneauDetails();
    }
    std::optional<bool> outlineViewKeyDownEvent(DSelectionOutlineView&, const plat::ui::EvenementClavier& e) override
    {
        // Character 0x7f is the ASCII delete code. Other keys return false. The delete key returns
        // true even when the selected row is no favourite and nothing is removed.
        if (e.caracteres.empty() || e.caracteres[0] != '\x7f') return false;
        fen.supprimerPrismeSelectionnay();
        return true;
    }
    void dragSeTermineDansLaCorbeille() override
    {
        // The weak pointer gives null if the favourite was destroyed during the drag. One that was
        // removed but is still held by the details pane does lock, and the index lookup below then
        // returns -1 for it.
        std::shared_ptr<ItemPrisme> item = dernierPrismeDraggay.lock();
        dernierPrismeDraggay.reset();
        ItemPrisme* dossier = fen.pretePrismeFavoris();
        if (item == nullptr || dossier == nullptr) return;
        const int i = dossier->indexOfChild(item.get());
        if (i >= 0) fen.supprimerFavori(item->idUnique(), i);
    }

    // ---- Drag and drop
    bool outlineViewWriteItems(const std::vector<ItemPrisme*>& items, plat::ui::PressePapiers& pp) override
    {
        // A new drag forgets the favourite of the last one, so that a drag
        // of another row to the Trash removes nothing.
        dernierPrismeDraggay.reset();
        // One single row can be dragged, and it must be a leaf below the top level, so groups stay
        // where they are.
        if (items.size() != 1 || items[0] == nullptr || items[0]->numberOfChildren() > 0 || items[0]->premierNiveau())
            return false;
        ItemPrisme* item = items[0];
        const bool favori = dynamic_cast<ItemPrismeFavoris*>(item) != nullptr;
        plat::ArchiveCles a;
        // The signed cast is the counterpart of the range test and casts in LisDepot; the two must
        // change together.
        a.EcrisEntier("idUnique", static_cast<std::int16_t>(item->idUnique()));
        a.EcrisBooleen("prismeFavori", favori);
        const std::vector<std::uint8_t> octets = a.EnDonnees();
        pp.DeclareTypes({kTypePrisme});
        pp.MetsDonnees(kTypePrisme, std::string(octets.begin(), octets.end()));
        if (favori) {
            ItemPrisme* dossier = item->parent();
            // The shared pointer from the folder is stored as a weak one: it serves to recognise
            // the favourite if the drag ends in the Trash, without prolonging its life.
            dernierPrismeDraggay = dossier != nullptr ? dossier->partageEnfant(dossier->indexOfChild(item)) : nullptr;
        }
        return true;
    }
    // A prism already a favourite: the drop goes onto its favourite.
    void Recible(std::uint16_t idUnique)
    {
        ItemPrisme* dossier = fen.pretePrismeFavoris();
        CtrlCorrecteur* ctrl = fen.controleur();
        if (dossier == nullptr || ctrl == nullptr) return;
        // The index in the controller's list is used directly as a child index. This holds because
        // each change to the favourites is made in both places, in the same order.
        const int k = ctrl->IndexPrismeFavori(idUnique);
        ItemPrisme* enfant = arbre.EstDeveloppe(dossier) ? dossier->childAtIndex(k) : nullptr;
        // Index -1 means a drop on the item itself and not between two children. While the folder
        // is collapsed its children have no rows, so the folder is highlighted instead.
        arbre.setDropItem(enfant != nullptr ? enfant : dossier, -1);
    }
    unsigned outlineViewValidateDrop(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index) override
    {
        const std::optional<Depot> d = LisDepot(info.pressePapiers);
        CtrlCorrecteur* ctrl = fen.controleur();
        if (!d || ctrl == nullptr) return plat::ui::kGlisserAucune;
        // Retargeting only moves the highlight. Whether the drop is permitted is still judged
        // below on the item and index received.
        if (!d->favori && ctrl->IndexPrismeFavori(d->idUnique) >= 0) Recible(d->idUnique);
        // A drop between rows is accepted under a favourites item; a drop on the folder itself
        // only for a prism that is not yet a favourite, which is then appended. The null test must
        // stay ahead of typeid, which throws when given a dereferenced null pointer.
        const bool permis = (index >= 0 || (item == fen.pretePrismeFavoris() && !d->favori)) && item != nullptr &&
                            typeid(*item) == typeid(ItemPrismeFavoris);
        if (!permis) return plat::ui::kGlisserAucune;
        // A favourite can be moved within the folder or deleted through the Trash; another prism
        // is copied, since its own row stays in place.
        return d->favori ? plat::ui::kGlisserDeplace | plat::ui::kGlisserSuppression : plat::ui::kGlisserCopie;
    }
    bool outlineViewAcceptDrop(const plat::ui::InfoGlisser& info, ItemPrisme*, int index) override
    {
        const std::optional<Depot> d = LisDepot(info.pressePapiers);
        CtrlCorrecteur* ctrl = fen.controleur();
        if (!d || ctrl == nullptr) return false;
        ItemPrisme* dossier = fen.pretePrismeFavoris();
        if (d->favori) {
            // The pasteboard carries no position, so the favourite is found again by its
            // identifier. The drop fails if it has left the folder meanwhile.
            const int source = IndexParId(dossier, d->idUnique);
            if (source < 0) return false;
            // The index names a gap counted with the dragged row still in place; deplacerFavori
            // corrects for its removal. A negative index becomes the end of the folder.
            return fen.deplacerFavori(source, index < 0 ? dossier->numberOfChildren() : index);
        }
        if (ctrl->IndexPrismeFavori(d->idUnique) < 0) return fen.ajouterFavori(d->idUnique, index);
        // The prism is already a favourite: nothing is added, and the drop still counts as
        // accepted.
        Recible(d->idUnique);
        return true;
    }

    FenCorrecteurCocoa& fen;
    ArborescenceDesPrismes& arbre;
    plat::CentreNotifications::IdObservateur confirmation = 0;
    // The favourite being dragged (not kept alive by the drag).
    std::weak_ptr<ItemPrisme> dernierPrismeDraggay;
    // The details pane's prism (a removed favourite lives on here).
    std::shared_ptr<ItemPrisme> itemPanneau;
    // Called by NotifieFiltres with the name of the value that changed.
    std::vector<std::function<void(const std::string&)>> observateurs;
    // While true, outlineViewSelectionDidChange does nothing. Set during setup and during
    // selections requested by the controller.
    bool jeMetsEnPlace = false;
    // The details pane, its container and the one of the tree pane and the
    // details pane that the container does not show.
    PanneauDetailsView* panneauDetails = nullptr;
    // Stays null, like panneauDetails, when the window does not have both views nested as
    // expected. The tree then works without a sliding pane.
    QCConteneurDePanneauxGlissants* conteneur = nullptr;
    // Owns the view that is off screen: first the details pane, then whichever view the last slide
    // pushed out.
    std::unique_ptr<plat::ui::Vue> vueHorsConteneur;
};

// Null until MetsEnPlaceArbrePrismes has found a tree, which is what the callers' null tests are
// for.
ArborescenceDesPrismes* FenCorrecteurCocoa::arbrePrisme() const
{
    return monEtatArbre != nullptr ? &monEtatArbre->arbre : nullptr;
}

ItemPrisme* FenCorrecteurCocoa::racinePrismes() const
{
    return monEtatArbre != nullptr ? monEtatArbre->Racine() : nullptr;
}

// Finds the folder by its type, 4, the section number that RemplisArbrePrismes passes to
// setNoPrisme. Only the root's direct children are searched: the favourites inside the folder keep
// the type of the prism they stand for.
ItemPrisme* FenCorrecteurCocoa::pretePrismeFavoris() const
{
    ItemPrisme* racine = racinePrismes();
    if (racine == nullptr) return nullptr;
    for (int i = 0; i < racine->numberOfChildren(); ++i)
        if (ItemPrisme* e = racine->childAtIndex(i); e->typePrisme() == 4) return e;
    return nullptr;
}

// The order matters here: the state is created first because the root and the folder are reached
// through it, then the panes, the tree's source and its rows. Opening rows, restoring the saved
// ones and selecting come last, as they need rows to exist.
void FenCorrecteurCocoa::MetsEnPlaceArbrePrismes()
{
    auto* arbre = dynamic_cast<ArborescenceDesPrismes*>(monArbrePrisme);
    if (arbre == nullptr) return;
    monEtatArbre = std::make_shared<EtatArbrePrismes>(*this, *arbre);
    // The details pane waits out of the container until it slides in.
    auto* conteneur = dynamic_cast<QCConteneurDePanneauxGlissants*>(monConteneurDePanneauxGlissants);
    auto* details = dynamic_cast<PanneauDetailsView*>(monPanneauDetails);
    // The pane must be a direct child of the container, since it is taken out of it here and
    // exchanged through it later.
    if (conteneur != nullptr && details != nullptr && details->SuperVue() == conteneur) {
        monEtatArbre->conteneur = conteneur;
        monEtatArbre->panneauDetails = details;
        details->setArbrePrisme(arbre);
        details->setPanneauxDetails(std::make_unique<PanneauxDetails>(this));
        // Ownership passes from the container to the state, and the tree pane becomes the one
        // shown.
        monEtatArbre->vueHorsConteneur = details->RetireDeSuperVue();
        conteneur->setPanneauActuel(monPanneauArborescence);
        // The header's buttons: back to the tree, the previous and next
        // panels.
        if (details->monBoutonRetour != nullptr)
            details->monBoutonRetour->MetsAction([this](plat::ui::Controle&) { cacherPanneauDetails(); });
        if (details->monBoutonPrecedent != nullptr)
            details->monBoutonPrecedent->MetsAction(
                [details](plat::ui::Controle&) { details->afficherPanneauDetailsPrecedent(); });
        if (details->monBoutonSuivant != nullptr)
            details->monBoutonSuivant->MetsAction(
                [details](plat::ui::Controle&) { details->afficherPanneauDetailsSuivant(); });
    }
    ItemPrisme* racine = monEtatArbre->Racine();
    // The outline passes a null item for the invisible top of the tree; it is mapped to the root
    // so that the callbacks below need no special case.
    auto noeud = [racine](plat::ui::VueArborescente::Item item) {
        return item != nullptr ? static_cast<const ItemPrisme*>(item) : racine;
    };
    arbre->MetsSourceArbre([noeud](auto item) { return static_cast<long>(noeud(item)->numberOfChildren()); },
                           [noeud](auto item, long i) -> plat::ui::VueArborescente::Item {
                               return noeud(item)->childAtIndex(static_cast<int>(i));
                           },
                           [noeud](auto item) { return noeud(item)->numberOfChildren() > 0; },
                           [this, noeud](auto item, int) { return outlineViewObjectValue("Titre", noeud(item)); });
    RemplisArbrePrismes();
    // Raised before rows are opened and selected, so that the initial selection is not sent to the
    // controller as if the user had made it.
    monEtatArbre->jeMetsEnPlace = true;
    // The rows that are always open, then "Détections".
    for (int i = 0; i < racine->numberOfChildren(); ++i)
        if (ItemPrisme* e = racine->childAtIndex(i); e->tjrsOuvert()) arbre->Developpe(e);
    // The rows the user left open, by unique identifier.
    arbre->MetsObjetsPersistants(
        [this](plat::ui::VueArborescente::Item item) {
            return outlineViewPersistentObjectForItem(static_cast<const ItemPrisme*>(item));
        },
        [this](const std::vector<std::uint8_t>& octets) -> plat::ui::VueArborescente::Item {
            return outlineViewItemForPersistentObject(octets);
        });
    // Restoring needs the two converters set above and a filled tree, because a saved row is found
    // by looking up its identifier among the existing nodes.
    arbre->MetsAutosaveDeveloppes(PreferencesUtilisateur(), kNomAutosaveArbre);
    arbre->MetsTypesGlisses({kTypePrisme});
    selectionneLignePrisme(kPrismeDetections);
    monEtatArbre->jeMetsEnPlace = false;
}

// Builds the nodes from the controller's flat sequence of prisms, in which a parent comes before
// its children and the level alone tells where a row belongs.
void FenCorrecteurCocoa::RemplisArbrePrismes()
{
    ItemPrisme* racine = racinePrismes();
    if (racine == nullptr || monCtrlCorr == nullptr) return;
    // The parents by level; slot 0 the root.
    std::vector<ItemPrisme*> parents(8, nullptr);
    parents[0] = racine;
    CtrlCorrecteur::InfoPrismeArbre info;
    while (monCtrlCorr->DonnePrismeSuivant(&info)) {
        // Eight slots allow levels 0 to 6. Level 6 with children fills slot 7, the last; level 7
        // would need slot 8 and is skipped.
        if (info.niveau < 0 || static_cast<std::size_t>(info.niveau) + 1 >= parents.size()) continue;
        ItemPrisme* parent = parents[static_cast<std::size_t>(info.niveau)];
        if (parent == nullptr) continue;
        ItemPrisme* n = info.section == 4 ? ItemPrismeFavoris::initWithString(info.libelle, parent)
                                          : ItemPrisme::initWithString(info.libelle, parent);
        // A level 0 row with children goes into slot 1, so the level 1 rows that follow are
        // attached to it until another level 0 parent replaces it. A row whose slot is still empty
        // is skipped.
        if (info.aDesEnfants) parents[static_cast<std::size_t>(info.niveau) + 1] = n;
        n->setNoPrisme(info.prisme, info.idUnique, info.section, info.niveau, info.estCorrection, info.peutEtreChoisi,
                       info.peutEtreFavori);
    }
    // The stored favourites, in their order.
    for (const sPrismeFavori& f : monCtrlCorr->DonnePrismesFavoris())
        InsereFavoriDansArbre(static_cast<std::uint16_t>(f.valeur), -1);
    arbrePrisme()->RechargeArbre();
}

// Adds a node to the folder with the label and attributes of the prism's row. It changes the tree
// alone: telling the controller, reloading the outline and notifying are left to the caller.
// Returns null, with nothing inserted, when the folder or the row is missing or the identifier
// leads to the root.
ItemPrisme* FenCorrecteurCocoa::InsereFavoriDansArbre(std::uint16_t idUnique, int index)
{
    ItemPrisme* racine = racinePrismes();
    ItemPrisme* dossier = pretePrismeFavoris();
    ItemPrisme* ligne = racine != nullptr ? racine->trouveIdUnique(idUnique) : nullptr;
    if (dossier == nullptr || ligne == nullptr || ligne == racine) return nullptr;
    ItemPrisme* f = ItemPrismeFavoris::initWithString(ligne->mot(), dossier, index);
    f->setNoPrisme(ligne->noPrisme(), ligne->idUnique(), ligne->typePrisme(), ligne->niveau(), ligne->tjrsOuvert(),
                   ligne->aPanneau(), ligne->peutEtreFavori());
    return f;
}

void FenCorrecteurCocoa::NotifieFiltres(bool nombre)
{
    if (monEtatArbre == nullptr) return;
    // Iterates over a copy, because an observer may call observeFiltres and a growing vector would
    // invalidate the loop.
    const auto observateurs = monEtatArbre->observateurs;
    for (const auto& o : observateurs) {
        // The number of filters is announced only when it may have changed; the current position
        // is announced in both cases.
        if (nombre) o("nombreFiltres");
        o("filtreCourant");
    }
}

void FenCorrecteurCocoa::observeFiltres(std::function<void(const std::string&)> observateur)
{
    // An empty function is dropped, as calling it later would throw. Before the tree is set up
    // there is nowhere to keep an observer, and it is dropped too.
    if (monEtatArbre != nullptr && observateur) monEtatArbre->observateurs.push_back(std::move(observateur));
}

bool FenCorrecteurCocoa::ajouterFavori(std::uint16_t idUnique, int childIndex)
{
    ItemPrisme* dossier = pretePrismeFavoris();
    ItemPrisme* racine = racinePrismes();
    ItemPrisme* ligne = racine != nullptr ? racine->trouveIdUnique(idUnique) : nullptr;
    // A prism without a row of its own, or one that may not be a favourite,
    // is refused before the controller stores it.
    if (monCtrlCorr == nullptr || dossier == nullptr || ligne == nullptr || !ligne->peutEtreFavori()) return false;
    // The controller decides first. If it refuses, the tree has not been touched and the two lists
    // still agree.
    if (!monCtrlCorr->AjoutePrismeFavori(idUnique, childIndex)) return false;
    // Positions outside the folder turn into -1, an append. With three favourites, 3 is kept and 5
    // becomes -1.
    const int index = childIndex < 0 || childIndex > dossier->numberOfChildren() ? -1 : childIndex;
    ItemPrisme* f = InsereFavoriDansArbre(idUnique, index);
    arbrePrisme()->rechargeGardantSelection();
    ItemPrisme* courant = itemPanneauDetails();
    // The pane may still hold the node of a favourite that was removed. When the same prism comes
    // back, the pane takes the new node, and this happens before the notification so that
    // filtreCourant counts from the node's real place.
    if (monPanneauDetailsAffichay && courant != nullptr && f != nullptr && courant->noPrisme() == f->noPrisme() &&
        dynamic_cast<ItemPrismeFavoris*>(courant) != nullptr)
        setItemPanneauDetails(f);
    NotifieFiltres(true);
    return true;
}

// Moves a favourite in the controller's list and then in the tree. The destination is a gap from 0
// to the number of children, counted before the removal; a value outside that range means the end.
bool FenCorrecteurCocoa::deplacerFavori(int indexSource, int indexDestination)
{
    ItemPrisme* dossier = pretePrismeFavoris();
    if (monCtrlCorr == nullptr || dossier == nullptr || indexSource < 0 || indexSource >= dossier->numberOfChildren())
        return false;
    if (indexDestination < 0 || indexDestination > dossier->numberOfChildren())
        indexDestination = dossier->numberOfChildren();
    // Holds the node while it is out of the folder. Because the same node is put back, the details
    // pane's pointer to it stays good.
    const std::shared_ptr<ItemPrisme> tenu = dossier->partageEnfant(indexSource);
    if (!monCtrlCorr->DeplacePrismeFavori(indexSource, indexDestination)) return false;
    dossier->removeChildAtIndex(indexSource);
    // Removing the source shifts the later gaps down by one. Moving A in A, B, C from 0 to gap 2
    // leaves B, C and inserts at 1, giving B, A, C. A move upwards needs no correction.
    dossier->insertChild(tenu, indexSource < indexDestination ? indexDestination - 1 : indexDestination);
    arbrePrisme()->rechargeGardantSelection();
    // The number of favourites is unchanged, so only the position is announced.
    NotifieFiltres(false);
    return true;
}

// Removes a favourite from the controller's list first, then from the tree. The index is a hint,
// with -1 for the last child; the identifier decides which child goes.
bool FenCorrecteurCocoa::supprimerFavori(std::uint16_t idUnique, int childIndex)
{
    ItemPrisme* dossier = pretePrismeFavoris();
    if (monCtrlCorr == nullptr || dossier == nullptr) return false;
    if (!monCtrlCorr->EnlevePrismeFavori(idUnique)) return false;
    int i = childIndex == -1 ? dossier->numberOfChildren() - 1 : childIndex;
    // The index of another favourite than this one: the child of the
    // identifier goes, so that the tree stays the controller's list.
    if (ItemPrisme* e = dossier->childAtIndex(i); e == nullptr || e->idUnique() != idUnique)
        i = IndexParId(dossier, idUnique);
    const std::shared_ptr<ItemPrisme> tenu = dossier->partageEnfant(i);
    // The former place is noted on the node before it leaves. filtreCourant uses it while the pane
    // still shows the removed favourite, and toggleElementActuelFavori uses it to put the
    // favourite back where it was.
    if (auto* f = dynamic_cast<ItemPrismeFavoris*>(tenu.get()); f != nullptr) f->setOrdreAvantSuppression(i);
    dossier->removeChildAtIndex(i);
    arbrePrisme()->rechargeGardantSelection();
    NotifieFiltres(true);
    return true;
}

// Adds or removes a favourite, for the clicked row if there is one and otherwise for the prism in
// the details pane.
void FenCorrecteurCocoa::toggleElementActuelFavori()
{
    ArborescenceDesPrismes* arbre = arbrePrisme();
    if (arbre == nullptr || monCtrlCorr == nullptr) return;
    ItemPrisme* item = arbre->clickedRow() >= 0 ? arbre->itemDeLigne(arbre->clickedRow()) : itemPanneauDetails();
    // Forgotten once read, so that a later call made from the pane does not act on an old click.
    arbre->oublieLigneCliquee();
    if (item == nullptr) return;
    const int d = monCtrlCorr->IndexPrismeFavori(item->idUnique());
    auto* favori = dynamic_cast<ItemPrismeFavoris*>(item);
    // A favourite node missing from the controller's list is one that was removed while the pane
    // kept it, so it returns to its former position. The folder, prism 331, is of the same class
    // but has no such position.
    if (d == -1 && favori != nullptr && item->noPrisme() != kPrismeFavoris)
        ajouterFavori(item->idUnique(), favori->ordreAvantSuppression());
    else if (d == -1)
        ajouterFavori(item->idUnique(), -1);
    else
        supprimerFavori(item->idUnique(), d);
    ajusteInterfacePanneauDetails();
}

void FenCorrecteurCocoa::supprimerPrismeSelectionnay()
{
    ArborescenceDesPrismes* arbre = arbrePrisme();
    if (arbre == nullptr || arbre->LignesChoisies().size() != 1) return;
    ItemPrisme* item = arbre->itemDeLigne(*arbre->LignesChoisies().begin());
    // Also rejects a null item and the folder itself, which guarantees a parent for the line
    // below.
    if (!EstFavoriDuDossier(item)) return;
    supprimerFavori(item->idUnique(), item->parent()->indexOfChild(item));
}

// Selects the row of a prism and shows or hides the details pane according to whether it has a
// panel. Zero clears the selection and hides the pane; an unknown prism changes nothing.
void FenCorrecteurCocoa::selectionneLignePrisme(std::uint16_t prisme)
{
    ArborescenceDesPrismes* arbre = arbrePrisme();
    if (arbre == nullptr) return;
    if (prisme == 0) {
        arbre->DeselectionneTout();
        setPanneauDetailsVisible(false);
        return;
    }
    ItemPrisme* item = racinePrismes()->trouveNoPrisme(prisme);
    if (item == nullptr || item == racinePrismes()) return;
    item->selectionne();
    setPanneauDetailsVisible(item->aPanneau());
}

// Selection requested by the controller: with the flag raised, the change is not reported back to
// it.
void FenCorrecteurCocoa::selectionneLignePrismeDuControleur(std::uint16_t prisme)
{
    if (monEtatArbre == nullptr) return;
    // The earlier value is restored, not simply cleared, so a call made during setup does not end
    // the silence too soon.
    const bool avant = monEtatArbre->jeMetsEnPlace;
    monEtatArbre->jeMetsEnPlace = true;
    selectionneLignePrisme(prisme);
    monEtatArbre->jeMetsEnPlace = avant;
}

void FenCorrecteurCocoa::selectionneLignePrismeFavori(std::int16_t index)
{
    ItemPrisme* dossier = pretePrismeFavoris();
    if (ItemPrisme* f = dossier != nullptr ? dossier->childAtIndex(index) : nullptr; f != nullptr) f->selectionne();
}

void FenCorrecteurCocoa::affichePrismeRepartition(std::uint16_t /*classe*/)
{
    // The class is the grouping panel's to show once it exists.
    selectionneLignePrisme(kPrismeRegroupements);
}

std::uint32_t FenCorrecteurCocoa::nombreFiltres() const
{
    ItemPrisme* item = itemPanneauDetails();
    return item != nullptr ? static_cast<std::uint32_t>(item->ancetreLePlusVieux()->nombreDeDescendants()) : 0;
}

// One-based position of the pane's prism among those under its top-level ancestor, or 0 when the
// pane has none. At each level up to that ancestor, the descendant counts of the earlier siblings
// are added. With two earlier siblings that count 1 each, the result is 1 + 1 + 1 = 3.
std::uint32_t FenCorrecteurCocoa::filtreCourant() const
{
    ItemPrisme* item = itemPanneauDetails();
    if (item == nullptr) return 0;
    std::uint32_t position = 1;
    for (ItemPrisme* n = item; n->parent() != nullptr && n->parent()->parent() != nullptr; n = n->parent()) {
        ItemPrisme* p = n->parent();
        int index = p->indexOfChild(n);
        // A removed favourite still knows its parent but is no longer among its children, so the
        // place noted by supprimerFavori stands in for the index.
        if (index < 0)
            if (auto* f = dynamic_cast<ItemPrismeFavoris*>(n); f != nullptr) index = f->ordreAvantSuppression();
        // The second bound matters for that noted place, which can exceed the number of favourites
        // left since.
        for (int j = 0; j < index && j < p->numberOfChildren(); ++j)
            position += static_cast<std::uint32_t>(p->childAtIndex(j)->nombreDeDescendants());
    }
    return position;
}

void FenCorrecteurCocoa::ajusteInterfacePanneauDetails()
{
    NotifieFiltres(true);
    if (PanneauDetailsView* details = panneauDetailsView(); details != nullptr) details->ajustePrecedentSuivant();
}

PanneauDetailsView* FenCorrecteurCocoa::panneauDetailsView() const
{
    return monEtatArbre != nullptr ? monEtatArbre->panneauDetails : nullptr;
}

void FenCorrecteurCocoa::rafraichisPanneauDetails()
{
    if (PanneauDetailsView* details = panneauDetailsView(); details != nullptr) details->rafraichirAffichage();
}

plat::ui::Menu& FenCorrecteurCocoa::menuPanneauDetails()
{
    // Built on the first call and shared by all later ones. The menu is allocated and not deleted,
    // so callers may keep the reference.
    static plat::ui::Menu* menu = [] {
        auto* m = new plat::ui::Menu();
        const plat::Paquet& paquet = plat::Paquet::Principal();
        const std::pair<std::string, const char*> elements[] = {
            {paquet.ChaineLocalisee("Retour", ""), "cacherPanneauDetails:"},
            {paquet.ChaineLocalisee("Panneau precedent", "Panneau précédent"), "afficherPanneauDetailsPrecedent:"},
            {paquet.ChaineLocalisee("Panneau suivant", ""), "afficherPanneauDetailsSuivant:"},
            {std::string(), "toggleElementActuelFavori:"},
        };
        // Each element carries the name of its action as a string; no handler is attached here.
        for (const auto& [titre, action] : elements) m->AjouteElement(titre).MetsObjetRepresente(std::string(action));
        return m;
    }();
    return *menu;
}

void FenCorrecteurCocoa::afficherPanneauDetails()
{
    setPanneauDetailsVisible(true);
}

// Shows or hides the details pane, first updating its prism and panel from the selection. It may
// be called when the pane is already in the wanted state: the content is then refreshed and no
// slide takes place.
void FenCorrecteurCocoa::setPanneauDetailsVisible(bool visible)
{
    ArborescenceDesPrismes* arbre = arbrePrisme();
    if (arbre == nullptr) return;
    EtatArbrePrismes& etat = *monEtatArbre;
    if (visible) {
        ItemPrisme* item =
            arbre->LignesChoisies().size() == 1 ? arbre->itemDeLigne(*arbre->LignesChoisies().begin()) : nullptr;
        // A prism without a panel leaves the pane as it is.
        if (item == nullptr || !item->aPanneau()) return;
        PanneauDetails* panneau = nullptr;
        if (etat.panneauDetails != nullptr) {
            panneau = etat.panneauDetails->panneauxDetails()->pretePanneauDetailsAvecNoPrisme(item->noPrisme());
            // Leaves before anything is changed, so the pane's prism and its panel do not come
            // apart.
            if (panneau == nullptr) return;
        }
        setItemPanneauDetails(item);
        if (panneau != nullptr) etat.panneauDetails->setPanneau(panneau, item->mot(), item);
    }
    ajusteInterfacePanneauDetails();
    // The view waiting outside is the details pane while the tree is shown, and the tree pane
    // while the details are shown. Testing the current state ensures that the right one slides in.
    if (visible && !monPanneauDetailsAffichay && etat.conteneur != nullptr && etat.vueHorsConteneur != nullptr) {
        auto animation = QCAnimationDePanneauGlissantVersLaGauche::animationPanneau();
        etat.vueHorsConteneur->MetsCachee(false);
        // The container takes the incoming view and hands back the outgoing one, which becomes the
        // waiting view for the next slide.
        etat.vueHorsConteneur = etat.conteneur->afficherPanneau(std::move(etat.vueHorsConteneur), animation.get());
    } else if (!visible && monPanneauDetailsAffichay && etat.conteneur != nullptr && etat.vueHorsConteneur != nullptr) {
        auto animation = QCAnimationDePanneauGlissantVersLaDroite::animationPanneau();
        etat.vueHorsConteneur->MetsCachee(false);
        etat.vueHorsConteneur = etat.conteneur->afficherPanneau(std::move(etat.vueHorsConteneur), animation.get());
    }
    // Updated before the selection below, whose nested call to this method must see the pane as
    // already hidden.
    monPanneauDetailsAffichay = visible;
    if (visible) return;
    // Back on the tree, a correction prism other than the detections gives
    // way to them.
    ItemPrisme* item =
        arbre->LignesChoisies().size() == 1 ? arbre->itemDeLigne(*arbre->LignesChoisies().begin()) : nullptr;
    // Numbers 69 to 163 except 70 are affected: 71 gives way to the detections, while 68, 164 and
    // the favourites folder, 331, keep their selection.
    if (item != nullptr && item->noPrisme() > 68 && item->noPrisme() <= 163 && item->noPrisme() != kPrismeDetections)
        selectionneLignePrisme(kPrismeDetections);
}

ItemPrisme* FenCorrecteurCocoa::itemPanneauDetails() const
{
    return monEtatArbre != nullptr ? monEtatArbre->itemPanneau.get() : nullptr;
}

// Turns a plain pointer into shared ownership by asking the parent for its child, so the pane's
// prism survives its removal from the tree. Null empties the pane. The root, or a node its parent
// no longer holds, leaves the previous prism in place.
void FenCorrecteurCocoa::setItemPanneauDetails(ItemPrisme* item)
{
    if (monEtatArbre == nullptr) return;
    if (item == nullptr) {
        monEtatArbre->itemPanneau.reset();
        return;
    }
    if (item == monEtatArbre->itemPanneau.get()) return;
    ItemPrisme* parent = item->parent();
    std::shared_ptr<ItemPrisme> tenu = parent != nullptr ? parent->partageEnfant(parent->indexOfChild(item)) : nullptr;
    // Only the tree's own nodes are shown.
    if (tenu != nullptr) monEtatArbre->itemPanneau = std::move(tenu);
}

std::vector<std::uint8_t> FenCorrecteurCocoa::outlineViewPersistentObjectForItem(const ItemPrisme* item) const
{
    if (item == nullptr) return {};
    plat::ArchiveCles a;
    item->encodeWithCoder(a);
    return a.EnDonnees();
}

// The decoded node serves only for its identifier; what is returned is the tree's own node with
// the same one. Unreadable data, or a prism that no longer exists, gives null.
ItemPrisme* FenCorrecteurCocoa::outlineViewItemForPersistentObject(const std::vector<std::uint8_t>& donnees) const
{
    const std::optional<plat::ArchiveCles> a = plat::ArchiveCles::DepuisDonnees(donnees);
    if (!a) return nullptr;
    const std::shared_ptr<ItemPrisme> n = ItemPrisme::initWithCoder(*a);
    ItemPrisme* racine = racinePrismes();
    ItemPrisme* trouve = n != nullptr && racine != nullptr ? racine->trouveIdUnique(n->idUnique()) : nullptr;
    // The root is no row of the outline.
    return trouve != racine ? trouve : nullptr;
}

std::string FenCorrecteurCocoa::outlineViewObjectValue(const std::string& colonne, const ItemPrisme* item) const
{
    if (item == nullptr) return {};
    if (colonne == "Titre") return item->mot();
    // The icon name can be null, and a std::string must not be built from a null pointer.
    if (colonne == "Icone") return item->iconeDetails() != nullptr ? item->iconeDetails() : "";
    return {};
}

std::string FenCorrecteurCocoa::outlineViewToolTip(const ItemPrisme* item) const
{
    if (item == nullptr || monCtrlCorr == nullptr) return {};
    UniChaine aide = monCtrlCorr->DonneAidePrisme(item->noPrisme());
    return aide.PreteCString(UniChaine::kCodageUTF8);
}
