// The favourites and the history of the guides window. The favourites
// guide (the last root) mirrors the controller's list: every change goes
// through the controller first, then through the tree, and registers its
// inverse for undo, so that a refused change touches neither. The history
// is the web view's back-forward list of the window's own items; each page
// change first saves the view state (scroll point, disclosure states) into
// the item left, and each item shown gets it back.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/shell/DMenuBouton.h"
#include "guides/TableEntreesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "guides/window/ItemGrammaireFavoris.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/VueDefilement.h"
#include "settings/Prefs.h"

namespace {

// kCleId is shared by the add and remove operations and by the drag record, kCleFavori belongs to
// the drag record alone, and the source and destination keys belong to moves.
constexpr const char* kCleId = "idUnique";
constexpr const char* kCleIndex = "childIndex";
constexpr const char* kCleSource = "indexSource";
constexpr const char* kCleDestination = "indexDestination";
constexpr const char* kCleFavori = "regleFavori";
// The scripts that read and set the scroll point of the article's document.
constexpr const char* kScriptPositionArticle = "window.scrollX+','+window.scrollY";
constexpr const char* kScriptDefileArticle = "window.scrollTo";

// The cast from void* adjusts nothing, so the outline has to be given its items as ItemGrammaire
// pointers, not as pointers to a derived type. Null stays null.
const ItemGrammaire* ItemDe(const void* item)
{
    return static_cast<const ItemGrammaire*>(item);
}

// An identifier as an operation holds it: a number of 0 to 65535.
std::optional<int> LisId(const plat::ArchiveCles& a, const char* cle)
{
    // The range is tested on the 64-bit value before it is narrowed: 65536 cast to 16 bits would
    // become 0 and name another article. deplacerFavori reads list positions through the same
    // test.
    const std::optional<std::int64_t> v = a.LisEntier(cle);
    if (!v || *v < 0 || *v > 0xFFFF) return std::nullopt;
    return static_cast<int>(*v);
}

// The source article of a favourite: the item of its identifier in the
// guides before the favourites guide.
const ItemGrammaire* SourceDe(int idUnique)
{
    // The last root is skipped because its children carry the same identifiers as their sources,
    // so a search there would find a copy. Writing i + 1 < size also keeps an empty list from
    // wrapping around, as size - 1 would.
    const auto& racines = ItemGrammaire::Racines();
    for (size_t i = 0; i + 1 < racines.size(); ++i)
        if (const ItemGrammaire* item = racines[i]->trouveIdUnique(idUnique)) return item;
    return nullptr;
}

// The copy keeps the source's identifier, which is what links a tree node to the controller's
// list. Children are not copied: a favourite is a single article.
std::shared_ptr<ItemGrammaire> CopieFavori(const ItemGrammaire& source)
{
    std::shared_ptr<ItemGrammaire> item = ItemGrammaireFavoris::initWithString(source.mot(), nullptr, -1);
    item->setNoRegle(source.noRegle());
    item->setEstItalique(source.estItalique());
    item->setIdUnique(source.idUnique());
    return item;
}

}  // namespace

// The two lists take different drops: the outline reorders favourites, the guide list adds an
// article. The tree is filled last, from the controller's list.
void FenGuides::ConstruisFavoris()
{
    monUndoManager = std::make_unique<UndoManagerFavoris>(listeGuides_);
    monUndoManager->MetsNiveauxAnnulation(kNbAnnulationsMax);
    outline_->setDataSource(this);
    outline_->MetsTypesGlisses({kTypeGlisser});
    outline_->MetsGlisser(
        [this](const std::vector<long>& l, plat::ui::PressePapiers& pp) { return outlineViewWriteItems(l, pp); });
    outline_->MetsDepot([this](const plat::ui::InfoGlisser& i, const void* item,
                               int index) { return outlineViewValidateDrop(i, item, index); },
                        [this](const plat::ui::InfoGlisser& i, const void* item, int index) {
                            return outlineViewAcceptDrop(i, item, index);
                        });
    // The guide list takes an article dropped on the favourites row.
    listeGuides_->MetsDepotLignes(
        [this](const plat::ui::InfoGlisser& i, long ligne, bool sur) { return listeGuidesValidateDrop(i, ligne, sur); },
        [this](const plat::ui::InfoGlisser& i, long ligne, bool sur) { return listeGuidesAcceptDrop(i, ligne, sur); });
    reconstruisFavoris();
}

// There must be at least one root, and the last must be the favourites guide, since the cast is
// not checked. The methods here that change the tree test for empty roots before they call it.
ItemGrammaireFavoris& FenGuides::preteGuideFavoris() const
{
    return static_cast<ItemGrammaireFavoris&>(*ItemGrammaire::Racines().back());
}

// Children are removed from the end, then the list is copied in order. An identifier whose source
// no longer exists gets no child; the tree is then shorter than the list, and deplacerFavori
// refuses to move anything.
void FenGuides::reconstruisFavoris()
{
    if (ItemGrammaire::Racines().empty()) return;
    ItemGrammaireFavoris& guide = preteGuideFavoris();
    while (guide.numberOfChildren() > 0) guide.removeChildAtIndex(guide.numberOfChildren() - 1);
    for (const sRegleFavori id : ctrl_.DonneFavoris())
        if (const ItemGrammaire* source = SourceDe(id)) guide.addChild(CopieFavori(*source));
}

// An index of -1 stands for the end of the list, both for adding and for removing.
plat::ArchiveCles FenGuides::OperationFavori(int idUnique, int index)
{
    plat::ArchiveCles a;
    a.EcrisEntier(kCleId, idUnique);
    a.EcrisEntier(kCleIndex, index);
    return a;
}

plat::ArchiveCles FenGuides::OperationDeplacement(int source, int destination)
{
    plat::ArchiveCles a;
    a.EcrisEntier(kCleSource, source);
    a.EcrisEntier(kCleDestination, destination);
    return a;
}

// To be called once the controller and the tree have both changed, because the outline reloads
// from the tree. The inverse goes through the same public operations, so running it registers its
// own inverse in turn.
void FenGuides::FavorisChanges(plat::GestionnaireAnnulations::Action inverse)
{
    outline_->RechargeArbre();
    monUndoManager->EnregistreAction(this, std::move(inverse));
    rafraichirNombreArticles();
}

bool FenGuides::ajouterFavori(const plat::ArchiveCles& operation)
{
    const std::optional<int> id = LisId(operation, kCleId);
    const std::int64_t index = operation.LisEntier(kCleIndex).value_or(-1);
    if (!id || ItemGrammaire::Racines().empty()) return false;
    const ItemGrammaire* source = SourceDe(*id);
    if (source == nullptr) return false;
    // An index from 0 to 32767 is kept, anything else becomes -1, the end. Without the test, 40000
    // would turn into -25536 in 16 bits. The same position goes to the controller and to the tree,
    // so both keep one order.
    const auto position = static_cast<int16_t>(index >= 0 && index <= 0x7FFF ? index : -1);
    if (!ctrl_.AjouteFavori(static_cast<uint16_t>(*id), position)) return false;
    preteGuideFavoris().insertChild(CopieFavori(*source), position);
    // The same operation describes both directions. When its index is -1, the article was added at
    // the end, and supprimerFavori first looks at the last child.
    FavorisChanges([this, operation](plat::GestionnaireAnnulations&) { supprimerFavori(operation); });
    return true;
}

bool FenGuides::supprimerFavori(const plat::ArchiveCles& operation)
{
    const std::optional<int> id = LisId(operation, kCleId);
    const std::int64_t index = operation.LisEntier(kCleIndex).value_or(-1);
    if (!id || ItemGrammaire::Racines().empty()) return false;
    // The controller is asked by identifier, not by index, so a stale index cannot remove another
    // article from the list.
    if (!ctrl_.EnleveFavori(static_cast<uint16_t>(*id))) return false;
    ItemGrammaireFavoris& guide = preteGuideFavoris();
    long k = index < 0 ? guide.numberOfChildren() - 1 : static_cast<long>(index);
    // The child at the index is the favourite's; when an index does not
    // name it, the child of the identifier goes (the tree stays the list).
    const ItemGrammaire* enfant = guide.childAtIndex(k);
    // The index serves as a shortcut and the identifier decides. With index 2 where child 2 has
    // another identifier, the children are scanned; if none matches, k stays -1 and the tree is
    // left alone.
    if (enfant == nullptr || enfant->idUnique() != *id) {
        k = -1;
        for (long i = 0; i < guide.numberOfChildren(); ++i)
            if (guide.childAtIndex(i)->idUnique() == *id) k = i;
    }
    if (k >= 0) guide.removeChildAtIndex(k);
    FavorisChanges([this, operation](plat::GestionnaireAnnulations&) { ajouterFavori(operation); });
    return true;
}

// The destination is a gap counted before the source is taken out, so it may equal the size, which
// means the end. The tree must have as many children as the list, or the indexes would not name
// the same articles.
bool FenGuides::deplacerFavori(const plat::ArchiveCles& operation)
{
    const std::optional<int> s = LisId(operation, kCleSource);
    const std::optional<int> d = LisId(operation, kCleDestination);
    if (!s || !d || ItemGrammaire::Racines().empty()) return false;
    ItemGrammaireFavoris& guide = preteGuideFavoris();
    const int n = static_cast<int>(ctrl_.DonneFavoris().size());
    // Positions outside the list move nothing.
    if (*s >= n || *d > n || guide.numberOfChildren() != n) return false;
    if (!ctrl_.DeplaceFavori(*s, *d)) return false;
    std::shared_ptr<ItemGrammaire> item = CopieFavori(*guide.childAtIndex(*s));
    guide.removeChildAtIndex(*s);
    // Taking out the source shifts what follows by one. In A B C D, source 0 and destination 3 put
    // A at index 2: B C A D.
    guide.insertChild(std::move(item), *s < *d ? *d - 1 : *d);
    // The inverse uses the same gap counting. After 0 to 3 it is source 2, destination 0. After
    // source 3, destination 1 (A D B C) it is source 1, destination 4, since the destination must
    // be counted with the moved item still in place.
    const plat::ArchiveCles inverse = OperationDeplacement(*s < *d ? *d - 1 : *d, *d < *s ? *s + 1 : *s);
    FavorisChanges([this, inverse](plat::GestionnaireAnnulations&) { deplacerFavori(inverse); });
    return true;
}

// A valid clicked row wins over the article on show. Otherwise the current rule is looked up; it
// is 0 while results or an article opened from them are shown, so there is no target then.
const ItemGrammaire* FenGuides::articleCible() const
{
    if (ligneCliquee_ >= 0 && ligneCliquee_ < outline_->NombreLignes())
        return ItemDe(outline_->ItemDeLigne(ligneCliquee_));
    // The lookup takes the guide by pointer, so a local copy is passed and monGuideActif cannot
    // change from this const method.
    int guide = monGuideActif;
    return ctrl_.monNoRegleCourante > 0 ? ItemGrammaire::trouveNoRegle(ctrl_.monNoRegleCourante, &guide) : nullptr;
}

// The test goes by identifier, so it gives the same answer for an article in its own guide and for
// its copy among the favourites.
bool FenGuides::articleActuelEstFavori() const
{
    const ItemGrammaire* cible = articleCible();
    return cible != nullptr && ctrl_.IndexFavori(static_cast<uint16_t>(cible->idUnique())) >= 0;
}

// Nodes with children are groups and are left alone. On removal the real index goes into the
// operation, so that undo puts the article back where it was; an addition goes to the end.
void FenGuides::toggleElementActuelFavori()
{
    const ItemGrammaire* cible = articleCible();
    if (cible == nullptr || cible->numberOfChildren() > 0) return;
    const int id = cible->idUnique();
    const int index = ctrl_.IndexFavori(static_cast<uint16_t>(id));
    if (index >= 0)
        supprimerFavori(OperationFavori(id, index));
    else
        ajouterFavori(OperationFavori(id, -1));
}

// The title is set to the "add" wording before the first refusal, so it is filled on every path.
// For an article not yet a favourite, toggling and adding are allowed; for a favourite, toggling
// and removing are.
bool FenGuides::valideCommandeFavori(CommandeFavori commande, std::string* titre) const
{
    const plat::Paquet& paquet = plat::Paquet::Principal();
    if (titre != nullptr && commande == CommandeFavori::Basculer)
        *titre = paquet.ChaineLocalisee("Ajouter aux favoris", "Ajouter aux favoris");
    if (onglets_->IndexChoisi() == onglets_->IndexDIdentifiant(kOngletRecherche)) return false;
    const ItemGrammaire* cible = articleCible();
    if (cible == nullptr || cible->numberOfChildren() > 0) return false;
    if (!articleActuelEstFavori()) return commande != CommandeFavori::Retirer;
    if (titre != nullptr && commande == CommandeFavori::Basculer)
        *titre = paquet.ChaineLocalisee("Retirer des favoris", "Retirer des favoris");
    return commande != CommandeFavori::Ajouter;
}

void FenGuides::montreLesFavoris()
{
    const auto& racines = ItemGrammaire::Racines();
    if (racines.empty()) return;
    // The flag is up only during the selection, to mark it as made by the program, and must come
    // down again so that the user's next choice is not taken for one.
    monChgtGuideAuto = true;
    listeGuides_->SelectionneLigne(static_cast<long>(racines.size()) - 1);
    monChgtGuideAuto = false;
}

// The selected row must be a favourite and not the guide itself, which has the same class. Its
// position is looked up in the guide's children, and its identifier is read before the removal, as
// the item may be gone afterwards.
void FenGuides::supprimerRegleSelectionnay()
{
    if (outline_->LigneChoisie() < 0 || ItemGrammaire::Racines().empty()) return;
    const ItemGrammaire* item = ItemDe(outline_->ItemDeLigne(outline_->LigneChoisie()));
    ItemGrammaireFavoris& guide = preteGuideFavoris();
    if (dynamic_cast<const ItemGrammaireFavoris*>(item) == nullptr || item == &guide) return;
    const long index = guide.indexOfChild(item);
    if (index < 0) return;
    supprimerFavori(OperationFavori(item->idUnique(), static_cast<int>(index)));
    rafraichirNombreArticles();
}

// ---- Drag and drop

bool FenGuides::outlineViewWriteItems(const std::vector<long>& lignes, plat::ui::PressePapiers& pp)
{
    if (lignes.size() != 1) return false;
    const ItemGrammaire* item = ItemDe(outline_->ItemDeLigne(lignes.front()));
    if (item == nullptr || item->numberOfChildren() > 0) return false;
    const bool favori = dynamic_cast<const ItemGrammaireFavoris*>(item) != nullptr;
    plat::ArchiveCles a;
    a.EcrisEntier(kCleId, item->idUnique());
    a.EcrisBooleen(kCleFavori, favori);
    const std::vector<std::uint8_t> octets = a.EnDonnees();
    pp.DeclareTypes({kTypeGlisser});
    pp.MetsDonnees(kTypeGlisser, std::string(octets.begin(), octets.end()));
    // The identifier is remembered for a drop on the trash. Dragging an ordinary article resets it
    // to -1, so an earlier favourite is not removed by this drag.
    derniereRegleDraggay = favori ? item->idUnique() : -1;
    return true;
}

std::optional<FenGuides::EnregistrementGlisser> FenGuides::LisEnregistrementGlisser(const plat::ui::PressePapiers& pp)
{
    const std::optional<std::string> octets = pp.Donnees(kTypeGlisser);
    // The size is checked before the bytes are copied and parsed, since the pasteboard's content
    // can be of any length.
    if (!octets || octets->size() > plat::ui::VueArborescente::kOctetsDepotAuPlus) return std::nullopt;
    const std::optional<plat::ArchiveCles> a =
        plat::ArchiveCles::DepuisDonnees(std::vector<std::uint8_t>(octets->begin(), octets->end()));
    if (!a) return std::nullopt;
    const plat::ValeurPref* id = a->LisValeur(kCleId);
    const plat::ValeurPref* favori = a->LisValeur(kCleFavori);
    const plat::ValeurPref& valeur = a->Valeur();
    // The null tests come first because the later ones read through these pointers. The kinds are
    // checked before the values, and the identifier must fit in 16 bits, as the callers cast it to
    // uint16_t.
    if (id == nullptr || favori == nullptr || valeur.DonneSorte() != plat::ValeurPref::Sorte::kDictionnaire ||
        valeur.DonneDictionnaire().size() != 2 || id->DonneSorte() != plat::ValeurPref::Sorte::kEntier ||
        favori->DonneSorte() != plat::ValeurPref::Sorte::kBooleen || id->DonneEntier() < 0 ||
        id->DonneEntier() > 0xFFFF)
        return std::nullopt;
    return EnregistrementGlisser{static_cast<int>(id->DonneEntier()), favori->DonneBooleen()};
}

unsigned FenGuides::outlineViewValidateDrop(const plat::ui::InfoGlisser& info, const void* item, int index)
{
    const auto& racines = ItemGrammaire::Racines();
    // A null item with an index is a place between top-level rows, and the favourites guide must
    // be the active one. Only a favourite still in the list can be dropped there; articles from
    // other guides go through the guide list.
    if (item != nullptr || index < 0 || racines.empty() || monGuideActif != static_cast<int>(racines.size()) - 1)
        return plat::ui::kGlisserAucune;
    const std::optional<EnregistrementGlisser> e = LisEnregistrementGlisser(info.pressePapiers);
    if (!e || !e->regleFavori || ctrl_.IndexFavori(static_cast<uint16_t>(e->idUnique)) < 0)
        return plat::ui::kGlisserAucune;
    // A move is preferred when the source allows several operations; deletion is answered only
    // when a move is not offered.
    if ((info.masqueSource & plat::ui::kGlisserDeplace) != 0) return plat::ui::kGlisserDeplace;
    return (info.masqueSource & plat::ui::kGlisserSuppression) != 0 ? plat::ui::kGlisserSuppression
                                                                    : plat::ui::kGlisserAucune;
}

bool FenGuides::outlineViewAcceptDrop(const plat::ui::InfoGlisser& info, const void* item, int index)
{
    // The drop is validated again, which also ensures that the record read below exists. The index
    // is a gap counted with the dragged row still in place, just as deplacerFavori expects.
    if (outlineViewValidateDrop(info, item, index) == plat::ui::kGlisserAucune) return false;
    const std::optional<EnregistrementGlisser> e = LisEnregistrementGlisser(info.pressePapiers);
    return deplacerFavori(OperationDeplacement(ctrl_.IndexFavori(static_cast<uint16_t>(e->idUnique)), index));
}

unsigned FenGuides::listeGuidesValidateDrop(const plat::ui::InfoGlisser& info, long ligne, bool surLaLigne)
{
    const auto& racines = ItemGrammaire::Racines();
    // The drop must be on the favourites row itself, not between rows, and the row is checked
    // against the list before it is used as an index.
    if (!surLaLigne || ligne < 0 || ligne >= static_cast<long>(racines.size()) ||
        racines[static_cast<size_t>(ligne)]->noRegle() != kRacineFavorisGuides)
        return plat::ui::kGlisserAucune;
    const std::optional<EnregistrementGlisser> e = LisEnregistrementGlisser(info.pressePapiers);
    // The opposite case to the outline's: the record must not be a favourite, its article must not
    // be in the list yet and must have a source, and the drag must allow a copy.
    if (!e || e->regleFavori || ctrl_.IndexFavori(static_cast<uint16_t>(e->idUnique)) >= 0 ||
        SourceDe(e->idUnique) == nullptr || (info.masqueSource & plat::ui::kGlisserCopie) == 0)
        return plat::ui::kGlisserAucune;
    return plat::ui::kGlisserCopie;
}

bool FenGuides::listeGuidesAcceptDrop(const plat::ui::InfoGlisser& info, long ligne, bool surLaLigne)
{
    if (listeGuidesValidateDrop(info, ligne, surLaLigne) == plat::ui::kGlisserAucune) return false;
    // The record can be read without a test because the validation just succeeded on the same
    // pasteboard. The article goes to the end of the favourites.
    return ajouterFavori(OperationFavori(LisEnregistrementGlisser(info.pressePapiers)->idUnique, -1));
}

void FenGuides::dragSeTermineDansLaCorbeille()
{
    if (derniereRegleDraggay < 0) return;
    const int id = derniereRegleDraggay;
    // The identifier is cleared before the removal, so a second call for the same drag finds -1
    // and stops.
    derniereRegleDraggay = -1;
    const int index = ctrl_.IndexFavori(static_cast<uint16_t>(id));
    if (index >= 0) supprimerFavori(OperationFavori(id, index));
}

// ---- History

plat::ui::Point FenGuides::PositionArticle()
{
    double x = 0, y = 0;
    // The script answers with text such as "0,412.5". Anything but two numbers gives the origin;
    // the finite test is needed because %lf also reads "nan" and "inf". metsEtatsHistorique takes
    // the origin as nothing to scroll.
    if (std::sscanf(web_->EvalueScript(kScriptPositionArticle).c_str(), "%lf,%lf", &x, &y) != 2 || !std::isfinite(x) ||
        !std::isfinite(y))
        return {};
    return {x, y};
}

void FenGuides::DefileArticle(plat::ui::Point p)
{
    // The coordinates are cut to whole numbers, so 412.5 gives the call window.scrollTo(0,412).
    web_->EvalueScript(std::string(kScriptDefileArticle) + "(" + std::to_string(static_cast<long>(p.x)) + "," +
                       std::to_string(static_cast<long>(p.y)) + ")");
}

// To be called before the history list moves, since it writes into the current item. A results
// item keeps the scroll point of the result list, any other item that of the article's page.
void FenGuides::enregistreEtatPourHistorique()
{
    auto* item = dynamic_cast<GuideWebHistoryItem*>(web_->ListeElements().Courant().get());
    if (item == nullptr) return;
    if (dynamic_cast<ResultatsRechercheWebHistoryItem*>(item) != nullptr) {
        const plat::ui::Rect visible = plat::ui::VueDefilement::RectVisibleDe(*listeRecherche_);
        item->metsPosititonScroll({visible.x, visible.y});
    } else {
        item->metsPosititonScroll(PositionArticle());
    }
    std::vector<int> etats;
    for (long l = 0; l < outline_->NombreLignes(); ++l) {
        const void* ligne = outline_->ItemDeLigne(l);
        // One entry per row on show, from top to bottom: 0 without children, 1 for open, 2 for
        // closed. The position in the vector is the row number, so the order must not change.
        etats.push_back(!outline_->ADesEnfants(ligne) ? 0 : outline_->EstDeveloppe(ligne) ? 1 : 2);
    }
    item->metsEtatsTriangleArticle(std::move(etats));
}

void FenGuides::metsEtatsHistorique()
{
    auto* item = dynamic_cast<GuideWebHistoryItem*>(web_->ListeElements().Courant().get());
    if (item == nullptr) return;
    const plat::ui::Point p = item->positionScroll();
    if (p.x != 0 || p.y != 0) {
        if (dynamic_cast<ResultatsRechercheWebHistoryItem*>(item) != nullptr) {
            if (auto* defilement = plat::ui::VueDefilement::Englobante(*listeRecherche_)) defilement->DefileVers(p);
        } else {
            DefileArticle(p);
        }
    }
    const std::vector<int>& etats = item->etatsTriangleArticle();
    // Rows are restored from the top, because opening one brings up the rows the next entries
    // describe. With 1, 0, 0, 2, opening row 0 shows its two children as rows 1 and 2, and the 2
    // then closes row 3. The row count is read again at each step, since it changes on the way.
    for (size_t i = 0; i < etats.size() && static_cast<long>(i) < outline_->NombreLignes(); ++i) {
        if (etats[i] <= 0) continue;
        const void* ligne = outline_->ItemDeLigne(static_cast<long>(i));
        if (!outline_->ADesEnfants(ligne)) continue;
        if (etats[i] == 1)
            outline_->Developpe(ligne);
        else
            outline_->Replie(ligne);
    }
    // Opening and closing rows can move the selection out of view, so it is shown at the end.
    outline_->MontreLigne(outline_->LigneChoisie());
}

// The state is saved before the move, while the item being left is still current. After a failed
// move nothing is loaded; with an element, the save has then merely refreshed the item that stays
// current.
void FenGuides::cmdNaviguer(SensNavigation sens, const std::shared_ptr<plat::web::ElementHistoriqueWeb>& element)
{
    auto& liste = web_->ListeElements();
    switch (sens) {
        case SensNavigation::Avancer:
            if (!liste.PeutAvancer()) return;
            enregistreEtatPourHistorique();
            liste.Avance();
            break;
        case SensNavigation::Reculer:
            if (!liste.PeutReculer()) return;
            enregistreEtatPourHistorique();
            liste.Recule();
            break;
        case SensNavigation::Element:
            enregistreEtatPourHistorique();
            if (!element || !liste.VaA(element)) return;
            break;
    }
    chargeWebHistoryItem(liste.Courant());
}

void FenGuides::cmdNaviguerTag(long tag)
{
    if (tag == kTagAvancer) cmdNaviguer(SensNavigation::Avancer);
    if (tag == kTagReculer) cmdNaviguer(SensNavigation::Reculer);
}

// A negative delta goes forward and a positive one back; 0 moves nothing.
void FenGuides::cmdNaviguerDelta(double dx)
{
    if (dx < 0) cmdNaviguer(SensNavigation::Avancer);
    if (dx > 0) cmdNaviguer(SensNavigation::Reculer);
}

void FenGuides::cmdNaviguerTouche(const std::string& touche)
{
    if (touche == plat::ui::kToucheDroite) cmdNaviguer(SensNavigation::Avancer);
    if (touche == plat::ui::kToucheGauche) cmdNaviguer(SensNavigation::Reculer);
}

// The results come back from the item without a new search and without a page load, so the view
// state and the history menus are restored here directly. The rows are reloaded before the state,
// because the scroll point needs them in place.
void FenGuides::MontreResultats(const ResultatsRechercheWebHistoryItem& item)
{
    mesResultatsRecherche = item.resultats();
    mesTrisRecherche = item.tris();
    TrieResultats(mesResultatsRecherche, mesTrisRecherche);
    // The highest relevance is computed anew, as the previous results may have had a higher one.
    // It is 0 when there are no results.
    maPertinenceMaxRecherche = 0;
    for (const auto& r : mesResultatsRecherche)
        maPertinenceMaxRecherche = std::max(maPertinenceMaxRecherche, r->pertinence());
    MetsEnTetesRecherche();
    MetsTexteVedette(item.vedette());
    onglets_->ChoisisOnglet(kOngletRecherche);
    // The flag marks the deselection as made by the program, not by the user, and is lowered right
    // after it.
    monChgtArticleAuto = true;
    outline_->DeselectionneTout();
    monChgtArticleAuto = false;
    listeRecherche_->Recharge();
    metsEtatsHistorique();
    reconstruireMenuHistorique();
    // With no current rule, articleCible finds no target unless a row was clicked.
    ctrl_.monNoRegleCourante = 0;
    if (prefs_ != nullptr) prefs_->estSurRecherche = 1;
}

// The item's class decides how it is shown: a result list, an article opened from a result, or
// else an article file. When the content cannot be obtained, the method returns before it touches
// the tab, the current rule or the load count.
void FenGuides::chargeWebHistoryItem(const std::shared_ptr<plat::web::ElementHistoriqueWeb>& element)
{
    if (!element) return;
    if (auto* resultats = dynamic_cast<ResultatsRechercheWebHistoryItem*>(element.get())) {
        MontreResultats(*resultats);
        return;
    }
    if (auto* recherche = dynamic_cast<RegleRechercheWebHistoryItem*>(element.get())) {
        const auto& ligne = recherche->resultat();
        if (!ligne || ligne->resultat() == nullptr) return;
        onglets_->ChoisisOnglet(kOngletAfficheur);
        ctrl_.monNoRegleCourante = 0;
        ++nbChargements_;
        chargeHTML(ctrl_.DonneArticleSurligne(*ligne->resultat()), ligne->fichier());
        return;
    }
    const std::string fichier = NomDeURL(element->URL());
    // The rule is looked up by the file name without its last extension: "a.b.html" gives "a.b". A
    // name without a dot is used whole, since rfind then returns npos.
    const int regle = ctrl_.DonneRegleDeFichier(fichier.substr(0, fichier.rfind('.')));
    std::string html;
    auto* article = dynamic_cast<ArticleGuideWebHistoryItem*>(element.get());
    if (article != nullptr && !article->chaineASurligner().empty())
        html = HTMLSurligne(regle, article->chaineASurligner());
    // The file is read when there is nothing to highlight or the highlighted text came out empty,
    // so the article still opens without its marks.
    if (html.empty() && !LisFichierArticle(fichier, html)) return;
    onglets_->ChoisisOnglet(kOngletAfficheur);
    ctrl_.monNoRegleCourante = regle;
    monNoRegleCliquay = regle;
    ++nbChargements_;
    chargeHTML(html, fichier);
}

void FenGuides::reconstruireMenuHistorique()
{
    const auto remplis = [this](plat::ui::Menu& menu, const std::vector<plat::web::ListeRetourAvant::Element>& items,
                                const char* touche) {
        while (!menu.Elements().empty()) menu.RetireElement(menu.Elements().size() - 1);
        for (const auto& item : items) {
            plat::ui::ElementMenu& e = menu.AjouteElement(item->Titre());
            e.MetsObjetRepresente(item);
            // The action holds its own shared pointer to the history item, so the entry can still
            // name it if the list drops it; cmdNaviguer then stops when VaA refuses.
            e.MetsAction([this, item](plat::ui::ElementMenu&) { cmdNaviguer(SensNavigation::Element, item); });
            // Only the first entry gets Option and the arrow, since one key can choose only one
            // entry.
            if (menu.Elements().size() == 1) {
                e.MetsEquivalentClavier(touche);
                e.MetsModificateursEquivalent(plat::ui::kModOption);
            }
        }
    };
    auto& liste = web_->ListeElements();
    remplis(menuRetour(), liste.ListeRetour(kNbMenuHistoriqueMax), plat::ui::kToucheGauche);
    remplis(menuAvant(), liste.ListeAvant(kNbMenuHistoriqueMax), plat::ui::kToucheDroite);
    // The arrows follow the list itself and not the menus, whose length is capped by
    // kNbMenuHistoriqueMax.
    flecheGauche_->MetsActif(liste.PeutReculer());
    flecheDroite_->MetsActif(liste.PeutAvancer());
}

// The arrow and its menu must exist, so ConstruisBarreEtMenus has to run before the history menus
// are rebuilt.
plat::ui::Menu& FenGuides::menuRetour()
{
    return *flecheGauche_->MenuBouton();
}

plat::ui::Menu& FenGuides::menuAvant()
{
    return *flecheDroite_->MenuBouton();
}

bool FenGuides::boutonRetourActif() const
{
    return flecheGauche_->EstActif();
}

bool FenGuides::boutonAvantActif() const
{
    return flecheDroite_->EstActif();
}
