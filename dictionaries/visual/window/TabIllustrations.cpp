/*
 * Runs the tab that switches between a page of thumbnails and a page showing one plate, both kept
 * in the same view tree with one hidden. A display request enters by afficheToi, which rebuilds
 * the thumbnails if needed, settles which one is chosen and opens a page. Actions of the person go
 * through the afficher methods, which archive the state before changing the page or the request.
 * The chosen thumbnail and label are held both here and in the current work, and the setters write
 * both. Views are owned by the tree, so the tab's pointers to them hold only while the root view
 * lives.
 */
#include "dictionaries/visual/window/TabIllustrations.h"

#include <algorithm>
#include <utility>

#include "app/shell/DAlerteTranslucide.h"
#include "base/text/UniChaine.h"
#include "controls/ChainesFrancaises.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/QuicklookIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/visual/window/VignetteView.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/RegistreInterfaces.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {

std::string Utf8(const UniChaine& u)
{
    return u.EstVide() ? std::string() : std::string(u.PreteCString(UniChaine::kCodageUTF8));
}

UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// The thumbnails' item file: one thumbnail view.
void EnregistreNibVignette()
{
    // The registry outlives a tab, so later tabs find the name taken and leave it. The name must
    // stay the one awakeFromNib gives the collection.
    if (plat::ui::RegistreInterfaces::Existe("Vignette")) return;
    plat::ui::RegistreInterfaces::Enregistre("Vignette", [] {
        auto f = std::make_unique<plat::ui::Fenetre>(Rect{0, 0, 184, 165});
        f->VueContenu().AjouteNouvelle<VignetteView>();
        return f;
    });
}

}  // namespace

TabIllustrations::TabIllustrations(Rect cadre)
    : TabOuvrages("illustrations", "Illustrations", std::make_unique<QuicklookIllustrations>(cadre))
{
    static_cast<QuicklookIllustrations*>(view())->setTab(this);
    // A weak token tied to the root view: the destructor uses it to learn whether the view
    // pointers kept here still lead anywhere.
    mesVuesVivantes = static_cast<QuicklookIllustrations*>(view())->jeton();
    EnregistreNibVignette();
    plat::ui::Vue& racine = *view();
    const double w = cadre.largeur, h = cadre.hauteur;
    // The thumbnails page: the collection in its scroll view.
    auto& pageVignettes = racine.AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, w, h}, "pageVignettes");
    monDefilement = &pageVignettes.AjouteNouvelle<plat::ui::VueDefilement>(Rect{0, 0, w, h});
    auto collection = std::make_unique<QCCollectionView>(Rect{0, 0, w, h});
    mesVignettes = collection.get();
    monDefilement->MetsVueDocument(std::move(collection));
    // The plate page: the bar of the plate's title and buttons, the tab's
    // title, and the plate view (the promotion panel takes its place
    // beside these two).
    auto& pageEcran = racine.AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, w, h}, "pageEcran");
    auto& barre = pageEcran.AjouteNouvelle<plat::ui::Vue>(Rect{0, 24, w, 36}, "barreEcran");
    monBoutonEcranPrecedent = &barre.AjouteNouvelle<QCBoutonImage>(Rect{10, 6, 24, 24});
    monBoutonEcranPrecedent->setNomImageEtatNormal("EcranPrecedentPanorel");
    monBoutonEcranPrecedent->MetsTitre("Planche précédente");
    monBoutonEcranPrecedent->MetsAction([this](plat::ui::Controle&) { afficherEcranPrecedent(); });
    monBoutonEcranSuivant = &barre.AjouteNouvelle<QCBoutonImage>(Rect{38, 6, 24, 24});
    monBoutonEcranSuivant->setNomImageEtatNormal("EcranSuivantPanorel");
    monBoutonEcranSuivant->MetsTitre("Planche suivante");
    monBoutonEcranSuivant->MetsAction([this](plat::ui::Controle&) { afficherEcranSuivant(); });
    monTitreEcran = &barre.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                              Rect{72, 6, std::max(0.0, w - 420), 24});
    monTitreEcran->MetsTaillePolice(20);
    monBoutonModeAffichage = &barre.AjouteNouvelle<plat::ui::BoutonDeroulant>(Rect{w - 330, 6, 130, 24});
    monBoutonModeAffichage->AjouteElement("Étiquettes", EcranPanorel::kModeEtiquettes);
    monBoutonModeAffichage->AjouteElement("Points", EcranPanorel::kModePoints);
    monBoutonModeAffichage->AjouteElement("Image seule", EcranPanorel::kModeImage);
    monBoutonModeAffichage->SelectionneIndex(0);
    monBoutonModeAffichage->MetsAction([this](plat::ui::Controle&) {
        if (const auto* e = monBoutonModeAffichage->ElementChoisi())
            monEcranPanorel->setModeAffichage(static_cast<std::uint8_t>(e->tag));
    });
    monLogoPanorelEcran =
        &barre.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, Rect{w - 175, 3, 160, 30});
    titreOuvrageView =
        &pageEcran.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette, Rect{10, 2, w - 20, 20});
    monEcranPanorel = &pageEcran.AjouteNouvelle<EcranPanorel>(Rect{0, 60, w, std::max(0.0, h - 60)});
    mesPages[kPageVignettes] = &pageVignettes;
    mesPages[kPageEcran] = &pageEcran;
    // The frames above were made for this size; disposeVues works by difference from it, so it
    // must hold the same w and h.
    maTailleDisposee = {w, h};
    // Last, since it sets up the collection and the plate view and picks one of the two pages.
    awakeFromNib();
}

// Clears the shared flag first, so label choices still waiting in the main loop do nothing. If the
// views are still there, the root view, the plate view, the collection and the thumbnails then
// lose their pointers back to the tab.
TabIllustrations::~TabIllustrations()
{
    *monVivant = false;
    // The window may have let the views go first.
    if (mesVuesVivantes.expired()) return;
    static_cast<QuicklookIllustrations*>(view())->setTab(nullptr);
    monEcranPanorel->setDelegate(nullptr);
    mesVignettes->setDelegate(nullptr);
    mesVignettes->setObservateur({});
    for (const auto& o : mesVignettes->donnees())
        if (auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(o)) item->setTab(nullptr);
}

void TabIllustrations::awakeFromNib()
{
    // A position of 0 or more waits to be applied: the first time afficheToi shows the thumbnails
    // it scrolls to the top, then sets this to -1.
    maPositionDefilement = {0, 0};
    setSelectedVignette(-1);
    setSelectedEtiquette(0);
    mesVignettes->setClasseVueItem(QCClasseVueItem::De<VignetteView>("VignetteView"));
    mesVignettes->setNomNib("Vignette");
    mesVignettes->setEspacement({10, 10});
    mesVignettes->setDelegate(this);
    // The tab's selected thumbnail follows the collection's selection (the
    // controller's with it), except while the tab gives the collection new
    // items: the controller's choice outlives them.
    mesVignettes->setObservateur([this](const std::string&, bool avant) {
        // Called before and after a change; only afterwards does selection() give the new index.
        if (avant) return;
        if (!monRemplacementVignettes) setSelectedVignette(mesVignettes->selection());
        MetAJourBoutons();
    });
    monLogoPanorel = "LogoPanorel";
    monEcranPanorel->setDelegate(this);
    // The plate view's menu: the consultation of the replacement word in
    // the definitions (tag 1) and in this work (tag 12), titled as it opens.
    monMenuEcran = std::make_unique<plat::ui::Menu>();
    // menuNeedsUpdate fills the titles for these same two tags; a tag added here alone would keep
    // its empty title.
    for (long tag : {1L, 12L}) {
        plat::ui::ElementMenu& e = monMenuEcran->AjouteElement("", tag);
        e.MetsAction([this](plat::ui::ElementMenu& element) {
            if (ctrlFen != nullptr) ctrlFen->motCliquePourDef(element);
        });
    }
    rafraichirModule();
    ChoisisPage(kPageVignettes);
}

void TabIllustrations::disposeVues()
{
    const Rect b = view()->Limites();
    const double w = b.largeur, h = b.hauteur;
    // Called at each drawing, so an unchanged size must cost nothing. The views move by the
    // difference with the last size: from 800 to 900 wide, dx is 100, the mode button goes from x
    // 470 to 570 and the plate title widens from 380 to 480.
    if (w == maTailleDisposee.largeur && h == maTailleDisposee.hauteur) return;
    const double dx = w - maTailleDisposee.largeur, dy = h - maTailleDisposee.hauteur;
    maTailleDisposee = {w, h};
    for (plat::ui::Vue* page : mesPages) page->MetsCadre(Rect{0, 0, w, h});
    monDefilement->MetsCadre(Rect{0, 0, w, h});
    const Rect c = mesVignettes->Cadre();
    // At least as tall as the page, yet not cut to it: a longer collection keeps its height and
    // scrolls.
    mesVignettes->MetsCadre(Rect{c.x, c.y, w, std::max(c.hauteur, h)});
    mesVignettes->resizeSubviewsWithOldSize();
    // The bar keeps its left buttons; the mode and the logo follow the
    // right edge; the plate view (with its promotion panel, when shown)
    // takes the rest.
    plat::ui::Vue* barre = monTitreEcran->SuperVue();
    const Rect cb = barre->Cadre();
    barre->MetsCadre(Rect{cb.x, cb.y, w, cb.hauteur});
    for (plat::ui::Vue* v :
         {static_cast<plat::ui::Vue*>(monBoutonModeAffichage), static_cast<plat::ui::Vue*>(monLogoPanorelEcran)}) {
        const Rect r = v->Cadre();
        v->MetsCadre(Rect{r.x + dx, r.y, r.largeur, r.hauteur});
    }
    const Rect t = monTitreEcran->Cadre();
    monTitreEcran->MetsCadre(Rect{t.x, t.y, std::max(0.0, t.largeur + dx), t.hauteur});
    const Rect o = titreOuvrageView->Cadre();
    titreOuvrageView->MetsCadre(Rect{o.x, o.y, std::max(0.0, o.largeur + dx), o.hauteur});
    // The remaining views are told apart by position: one at x 0 widens, one further right keeps
    // its width and moves. With dx 100, a view at 0 of width 600 becomes 700 wide, and one at 600
    // of width 200 moves to 700, so they still meet.
    for (const auto& v : mesPages[kPageEcran]->SousVues()) {
        if (v.get() == barre || v.get() == titreOuvrageView) continue;
        const Rect r = v->Cadre();
        const bool aDroite = r.x > 0;
        v->MetsCadre(Rect{aDroite ? r.x + dx : r.x, r.y, aDroite ? r.largeur : std::max(0.0, r.largeur + dx),
                          std::max(0.0, r.hauteur + dy)});
    }
}

// ---- Menu entries

bool TabIllustrations::EtiquetteAffichable(const TabIllustrations* tab, std::uint32_t etiquette)
{
    // A work decides alone; the fixed list of excluded labels serves only when there is no tab or
    // the tab has no work yet.
    if (tab != nullptr && tab->monOuvrage != nullptr) return tab->monOuvrage->EstEtiquetteAffichable(etiquette);
    for (std::uint32_t exclue : CtrlIllustrations::kEtiquettesExclues)
        if (etiquette == exclue) return false;
    return true;
}

void TabIllustrations::ajouterMenuItemAvecTitre(TabIllustrations* tab, const std::string& titre, int indentation,
                                                std::uint32_t tag, const std::shared_ptr<VignetteCollectionItem>& item,
                                                MenuVignette& menu)
{
    if (!EtiquetteAffichable(tab, tag)) return;
    menu.Ajoute(MenuVignette::Entree{titre, tag, indentation, item});
}

// The variant for an entry that comes late: it is placed under the entry tagged sousEtiquette, or
// at the end when there is none.
void TabIllustrations::ajouterMenuItemAvecTitre(TabIllustrations* tab, const std::string& titre, int indentation,
                                                std::uint32_t tag, const std::shared_ptr<VignetteCollectionItem>& item,
                                                MenuVignette& menu, std::uint32_t sousEtiquette)
{
    if (!EtiquetteAffichable(tab, tag)) return;
    menu.InsereSous(sousEtiquette, MenuVignette::Entree{titre, tag, indentation, item});
}

// ---- The list of works

bool TabIllustrations::prendsOuvrageIllus(CtrlDictionnaires* ctrl)
{
    // Null keeps the current work and still answers true, as does a controller of another kind
    // once a work is set. False means the cast result equals what is already held, so true does
    // not prove that the work changed.
    if (ctrl == nullptr) return true;
    auto* c = dynamic_cast<CtrlIllustrations*>(ctrl);
    if (c == monOuvrage) return false;
    if (c != nullptr) monOuvrage = c;
    return true;
}

bool TabIllustrations::performKeyEquivalent(const plat::ui::EvenementClavier& e)
{
    return static_cast<QuicklookIllustrations*>(view())->performKeyEquivalent(e);
}

void TabIllustrations::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    prendsOuvrageIllus(ctrl);
}

bool TabIllustrations::possedeModule() const
{
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    return d != nullptr && d->ModuleEstDisponible();
}

// Callers may pass an index that is -1 or older than the current thumbnails: with 5 items, -1 and
// 5 both give null, as does an object of another class.
std::shared_ptr<VignetteCollectionItem> TabIllustrations::ItemA(std::int32_t index) const
{
    const auto& donnees = mesVignettes->donnees();
    if (index < 0 || static_cast<size_t>(index) >= donnees.size()) return nullptr;
    return std::dynamic_pointer_cast<VignetteCollectionItem>(donnees[static_cast<size_t>(index)]);
}

// Brings the tab in line with its work. The thumbnails are refreshed first, because the index
// chosen afterwards is looked up in them. If the work has no chosen thumbnail, one is sought from
// the requested label; then the linked label is selected in that thumbnail's menu, a page is
// opened and the no-result alert is shown or withdrawn. The page methods get false, so this
// display is not archived as a step of the person.
void TabIllustrations::afficheToi(CtrlDictionnaires* ctrl)
{
    if (ctrl != nullptr && ctrl->DonneTypeDictionnaire() == TexoDefs::eTypeDictionnaire(16)) return;
    prendsOuvrageIllus(ctrl);
    if (monOuvrage == nullptr) return;
    rafraichirVignettes();
    const std::int32_t r = monOuvrage->maRequeteEcran, l = monOuvrage->maRequeteLien;
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    if (monOuvrage->maVignetteChoisie < 0 && d != nullptr) {
        // The larger of the two requests, so a negative one does not hide the other: r = -1 with l
        // = 5 looks for 5. The first illustration with the same plate and sub-plate numbers wins;
        // with no match the choice stays negative.
        const std::int32_t m = std::max(r, l);
        if (m > 0) {
            const auto cible = static_cast<std::uint32_t>(m);
            const std::uint32_t ecran = d->DonneNoEcran(cible), sousEcran = d->DonneNoSousEcran(cible);
            const auto& illus = monOuvrage->mesIllustrations;
            for (size_t i = 0; i < illus.size(); ++i) {
                const std::uint32_t b = d->DonneEtiquetteIllustration(illus[i]);
                if (d->DonneNoEcran(b) == ecran && d->DonneNoSousEcran(b) == sousEcran) {
                    monOuvrage->maVignetteChoisie = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
    }
    if (auto item = ItemA(monOuvrage->maVignetteChoisie))
        if (auto menu = item->menu()) {
            // Level 0 is skipped, as it titles the plate. The 64-bit comparison keeps a request of
            // -1 from matching the tag 4294967295.
            const long i = menu->PremierIndex([l](const MenuVignette::Entree& e) {
                return e.indentation > 0 && static_cast<std::int64_t>(e.tag) == l;
            });
            if (i >= 0) item->setSelectedIndex(i);
        }
    const bool module = possedeModule();
    auto montreEcran = [this](std::int32_t q) {
        afficherVueEcran(false);
        monEcranPanorel->afficherEcranPourRequete(static_cast<std::uint32_t>(q), monOuvrage->monEtiquetteChoisie);
        MetAJourBoutons();
    };
    // A link comes first when the module is there, a negative request means the thumbnails, and
    // the rest need the module unless the request is the promotion itself.
    if (l > 0 && module) {
        montreEcran(l);
    } else if (r < 0) {
        afficherVueVignettes(false);
        // Applied once: -1 marks the position as used, so later displays leave the person's
        // scrolling alone.
        if (maPositionDefilement.y >= 0) {
            monDefilement->DefileVers(maPositionDefilement);
            mesVignettes->ajusteContenu();
            maPositionDefilement.y = -1;
        }
    } else if (module || r == kRequeteIncitative) {
        montreEcran(r);
    } else {
        afficherVueVignettes(false);
    }
    afficheMotRemplacement();
    if (monOuvrage->DonneNbResultats() != 0) {
        // Only an alert raised by this tab is cancelled; monAlerteAffichee remembers that across
        // displays.
        if (monAlerteAffichee) DAlerteTranslucide::AnnuleAlerte();
        monAlerteAffichee = false;
    } else {
        DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "", view(), true);
        monAlerteAffichee = true;
    }
}

void TabIllustrations::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    // A given controller of another kind yields null and writes nothing; it does not fall back on
    // the current work.
    auto* c = ctrl != nullptr ? dynamic_cast<CtrlIllustrations*>(ctrl) : monOuvrage;
    if (c == nullptr || etat == nullptr) return;
    etat->monTexte = c->DonneTitreHistorique(U(titrePourHistorique()));
    etat->maPositionDefilement = static_cast<std::int32_t>(positionDefilement());
}

void TabIllustrations::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires*)
{
    const auto* e = dynamic_cast<const EtatIllustrations*>(etat);
    if (e == nullptr) return;
    // A state that followed a link passes -1; afficheToi scrolls only for a position of 0 or more.
    prendsPositionDefilement(e->maRequeteLien > 0 ? -1 : e->maPositionDefilement);
}

std::string TabIllustrations::titrePourHistorique() const
{
    return estModeEcran() ? monTitreEcran->Titre() : std::string();
}

plat::ui::Vue* TabIllustrations::initialFirstResponder()
{
    return estModeEcran() ? static_cast<plat::ui::Vue*>(monEcranPanorel) : static_cast<plat::ui::Vue*>(mesVignettes);
}

bool TabIllustrations::validateMenuItem(const plat::ui::ElementMenu& element)
{
    // An item named by its action (a selector, ending with ':'), or the
    // window's own printing item, which it asks about alone.
    const std::string& action = element.Titre();
    if (action == "exporter:") return estModeEcran() && ExportEstPossible();
    if (action == "print:" || action == "runPageLayout:") return true;
    // An unknown selector is refused: "copy:" gives false, while a plain title or an empty one
    // gives true. The empty test must come first, since back() needs a character.
    return action.empty() || action.back() != ':';
}

bool TabIllustrations::validateToolbarItem(const std::string& identifiant)
{
    // The window's print item is «Impr».
    return identifiant == "print:" || identifiant == "Impr";
}

// ---- The pages

void TabIllustrations::ChoisisPage(int page)
{
    maPage = page;
    mesPages[kPageVignettes]->MetsCachee(page != kPageVignettes);
    mesPages[kPageEcran]->MetsCachee(page != kPageEcran);
    // The root view paints the ground, whose colour depends on the page, so it is redrawn whole.
    view()->MetsBesoinAffichage();
}

// Callers post this before they change the work or the page, so a listener that reads the tab
// while notified finds the state being left.
void TabIllustrations::ArchiveEtat()
{
    plat::CentreNotifications::ParDefaut().Poste(kNotificationArchive, this);
}

void TabIllustrations::AfficheMotRemplacement(const std::string& mot)
{
    monMotRemplacement = mot;
    plat::CentreNotifications::ParDefaut().Poste(plat::Notification{kNotificationMotsRemplacement, this, mot});
}

void TabIllustrations::MetAJourBoutons()
{
    const bool module = possedeModule();
    monBoutonEcranPrecedent->MetsActif(module && mesVignettes->aUnPrecedent());
    monBoutonEcranSuivant->MetsActif(module && mesVignettes->aUnSuivant());
}

void TabIllustrations::quicklookIllustration()
{
    if (estModeEcran())
        afficherVueVignettes(true);
    else
        afficherEcranAvecVignetteSelectionnee(true);
}

// The archive comes before the move, so it concerns the plate being left. The display at the end
// gets false, or the same step would be archived twice.
void TabIllustrations::afficherEcranPrecedent()
{
    ArchiveEtat();
    mesVignettes->selectionnerPrecedent();
    setSelectedVignette(mesVignettes->selection());
    afficherEcranAvecVignetteSelectionnee(false);
}

void TabIllustrations::afficherEcranSuivant()
{
    ArchiveEtat();
    mesVignettes->selectionnerSuivant();
    setSelectedVignette(mesVignettes->selection());
    afficherEcranAvecVignetteSelectionnee(false);
}

void TabIllustrations::afficherEcranAvecVignetteSelectionnee(bool parLaPersonne)
{
    if (!possedeModule()) {
        _afficherEtiquette(nullptr, parLaPersonne);
        return;
    }
    auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(mesVignettes->selectedObject());
    if (!item || monOuvrage == nullptr) return;
    const auto menu = item->menu();
    const MenuVignette::Entree* premiere = menu ? menu->EntreeA(0) : nullptr;
    // Only a person's choice passes the first entry's tag on; the request made next, with the
    // thumbnail's own label, comes after it and is the last one.
    afficherVueEcran(parLaPersonne, parLaPersonne && premiere != nullptr ? premiere->tag : 0);
    monOuvrage->DemandeEcran(static_cast<std::int32_t>(item->etiquette()));
    monEcranPanorel->afficherEcran(item->idEcran(), 0);
    MetAJourBoutons();
}

void TabIllustrations::afficherEtiquette(const MenuVignette::Entree& entree)
{
    if (monOuvrage != nullptr) AfficheMotRemplacement(entree.titre);
    // After the menu has closed: the tab may be gone by then.
    std::weak_ptr<bool> vivant = monVivant;
    // The entry is captured by value, since the caller's menu may be rebuilt before the block
    // runs. A lock that fails or a false flag means the tab is gone, and its members are then not
    // touched.
    plat::Boucle::Principale().Poste([this, vivant, entree] {
        const std::shared_ptr<bool> v = vivant.lock();
        if (v && *v) _afficherEtiquette(&entree, true);
    });
}

void TabIllustrations::_afficherEtiquette(const MenuVignette::Entree* entree, bool parLaPersonne)
{
    std::uint32_t premiere = 0;
    // Null both without an entry and when the thumbnail has been released since the menu was
    // shown; then no label is requested and, with the module, the page opens without loading a
    // plate.
    std::shared_ptr<VignetteCollectionItem> item = entree != nullptr ? entree->objet.lock() : nullptr;
    if (item)
        if (auto menu = item->menu(); menu && !menu->EstVide()) premiere = menu->EntreeA(0)->tag;
    afficherVueEcran(parLaPersonne, premiere);
    if (!possedeModule()) {
        monEcranPanorel->afficherEcranPourRequete(kRequeteIncitative, 0);
        // Recorded in the work so that afficheToi comes back to this panel even without the
        // module.
        if (monOuvrage != nullptr) monOuvrage->maRequeteEcran = kRequeteIncitative;
        MetAJourBoutons();
        return;
    }
    if (entree == nullptr || !item || monOuvrage == nullptr) return;
    // The plate view's own report of the change would come back here.
    DelegueEcranPanorel* delegue = monEcranPanorel->delegate();
    monEcranPanorel->setDelegate(nullptr);
    monOuvrage->ChoisisEtiquette(entree->tag);
    monEcranPanorel->afficherEcran(item->idEcran(), monOuvrage->monEtiquetteChoisie);
    monEcranPanorel->setDelegate(delegue);
    MetAJourBoutons();
}

void TabIllustrations::afficherVueEcran(bool parLaPersonne, std::uint32_t etiquetteMenu)
{
    if (parLaPersonne) {
        ArchiveEtat();
        if (etiquetteMenu != 0 && monOuvrage != nullptr)
            monOuvrage->DemandeEcran(static_cast<std::int32_t>(etiquetteMenu));
    }
    if (possedeModule()) {
        if (monOuvrage != nullptr) afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    } else {
        afficheTitre("Le Panorel intégré");
    }
    ajusteInterface();
    ChoisisPage(kPageEcran);
}

void TabIllustrations::afficherVueVignettes(bool parLaPersonne)
{
    if (parLaPersonne) {
        ArchiveEtat();
        if (monOuvrage != nullptr) {
            // Carried over Reinitialise, because ajusteInterface selects the thumbnail from this
            // index and the person is to find the one just left.
            const std::int32_t v = monOuvrage->maVignetteChoisie;
            monOuvrage->Reinitialise();
            monOuvrage->maVignetteChoisie = v;
        }
    }
    if (monOuvrage != nullptr) afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    ajusteInterface();
    ChoisisPage(kPageVignettes);
}

void TabIllustrations::ajusteInterface()
{
    if (monOuvrage == nullptr) return;
    // Held in a local, as changing the collection's selection can run the observer, which writes
    // the work's index. With 5 thumbnails, 7 clears the collection's selection, then
    // setSelectedVignette puts 7 back in the work.
    const std::int32_t choisie = monOuvrage->maVignetteChoisie;
    const bool valide = choisie >= 0 && static_cast<size_t>(choisie) < mesVignettes->donnees().size();
    mesVignettes->setSelection(valide ? choisie : -1);
    setSelectedVignette(choisie);
    setSelectedEtiquette(monOuvrage->monEtiquetteChoisie);
    MetAJourBoutons();
    const bool module = possedeModule();
    if (module && valide) {
        if (auto item = ItemA(choisie))
            if (auto menu = item->menu(); menu && !menu->EstVide()) setTitreEcran(menu->EntreeA(0)->titre);
        return;
    }
    const std::int32_t r = monOuvrage->maRequeteEcran;
    // When no thumbnail gives the title, it is the term of the requested label, or of the
    // promotion's when there is no positive request or no module.
    const std::uint32_t n = r > 0 && module ? static_cast<std::uint32_t>(r) : kRequeteIncitative;
    panorel::DonneesPanorelFormatElvorin* d = DonneDonneesPanorel();
    const panorel::TexteP terme = d != nullptr ? d->DonneTerme(n) : nullptr;
    setTitreEcran(terme ? Utf8(*terme) : std::string());
}

void TabIllustrations::rafraichirVignettes()
{
    mesVignettes->MetsBesoinAffichage(Rect{0, 0, mesVignettes->Cadre().largeur, kHauteurEntete});
    if (monOuvrage == nullptr) return;
    const auto& illus = monOuvrage->mesIllustrations;
    const auto& donnees = mesVignettes->donnees();
    // The same numbers in the same order keep the items, and with them their chosen menu entries:
    // 4, 7, 9 against 4, 9, 7 differs at the second and rebuilds all.
    bool pareil = donnees.size() == illus.size();
    for (size_t i = 0; pareil && i < illus.size(); ++i) {
        auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(donnees[i]);
        pareil = item && item->typIllus() == illus[i];
    }
    if (pareil) return;
    QCCollectionView::Donnees nouvelles;
    for (std::uint32_t n : illus) nouvelles.push_back(VignetteCollectionItem::initAvecTypIllustration(n, this));
    // While this is set, the observer leaves the chosen index alone; otherwise a selection change
    // caused by the new items would overwrite the one the work asked for.
    monRemplacementVignettes = true;
    mesVignettes->setDonnees(std::move(nouvelles));
    mesVignettes->resizeSubviewsWithOldSize();
    monRemplacementVignettes = false;
}

// Writes the work as well, so that its index and the tab's agree after each call; -1 means none.
void TabIllustrations::setSelectedVignette(std::int32_t index)
{
    maSelectedVignette = index;
    if (monOuvrage != nullptr) monOuvrage->maVignetteChoisie = index;
}

void TabIllustrations::setSelectedEtiquette(std::uint32_t etiquette)
{
    maSelectedEtiquette = etiquette;
    if (monOuvrage != nullptr) monOuvrage->ChoisisEtiquette(etiquette);
}

double TabIllustrations::positionDefilement() const
{
    return monDefilement->Position().y;
}

// ---- Delegates

void TabIllustrations::ecranPanorelDidChangeSelection(EcranPanorel& ecran)
{
    setSelectedEtiquette(ecran.etiquetteSelectionnee());
    afficheMotRemplacement();
}

void TabIllustrations::ecranPanorelDidChangeSelection(const std::string& mot)
{
    if (monOuvrage != nullptr)
        AfficheMotRemplacement(mot);
    else
        afficheMotRemplacement();
}

void TabIllustrations::collectionViewSelectionDidChange(QCCollectionView& c)
{
    setSelectedVignette(c.selection());
    // The word is the chosen menu entry's title. The search result replaces it only when nothing
    // is selected: a thumbnail without a menu gives an empty word.
    std::string mot;
    if (auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(c.selectedObject())) {
        if (auto menu = item->menu())
            if (const MenuVignette::Entree* e = menu->EntreeA(item->selectedIndex())) mot = e->titre;
    } else if (monOuvrage != nullptr && monOuvrage->DonneMotResultat().EstRempli()) {
        const auto& fiche = monOuvrage->DonneMotResultat();
        // The record's canonical form when it has a word and that form is not empty, read as Mac
        // Roman; otherwise the form with affixes.
        mot = fiche.leMot != nullptr && fiche.fCanon[0] != '\0'
                  ? Utf8(UniChaine(fiche.fCanon, UniChaine::kCodageMacRoman))
                  : Utf8(fiche.FormeAvecAffixes());
    }
    if (monOuvrage != nullptr)
        AfficheMotRemplacement(mot);
    else
        afficheMotRemplacement();
}

void TabIllustrations::collectionViewDoubleCliqueSurObjet(QCCollectionView&, const std::shared_ptr<QCObjetCollection>&)
{
    afficherEcranAvecVignetteSelectionnee(true);
}

std::optional<double> TabIllustrations::collectionViewTailleEntete(QCCollectionView&)
{
    return kHauteurEntete;
}

std::optional<double> TabIllustrations::collectionViewTaillePiedDePage(QCCollectionView& c)
{
    return c.donnees().empty() ? 0.0 : kHauteurPiedDePage;
}

void TabIllustrations::menuNeedsUpdate(plat::ui::Menu& menu)
{
    // One shortened word serves both the titles and the represented objects, so what the menu
    // shows and what it carries agree. Without a window the titles are emptied but the word is
    // still attached.
    const std::u16string mot = stringEnTronquantApresXEspaces(U(monMotRemplacement).Vue(), 5);
    for (const auto& e : menu.Elements()) {
        if (e->Tag() != 1 && e->Tag() != 12) continue;
        e->MetsTitre(ctrlFen != nullptr ? ctrlFen->titrePourTypeDictionnaire(static_cast<int>(e->Tag()), mot).Texte()
                                        : std::string());
        e->MetsObjetRepresente(mot);
    }
}
