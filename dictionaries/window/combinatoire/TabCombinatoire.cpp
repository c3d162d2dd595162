/*
 * Turns the controller's combinations into a tree of rows and shows the article of the selected
 * one beside it. A result enters through afficheToi, which sets the list's title and has
 * prendsResultats rebuild the tree; selections, segment clicks and words clicked in an article all
 * end in affichePanneauDroite, which picks the article and loads it. The rows hold plain pointers
 * to the combinations and groups of the controller's map, so the tree has to be rebuilt whenever
 * that map is computed again. The views can go before the tab does, which is why a token taken
 * from the outline is tested before the resize and destruction code touches them.
 */
#include "dictionaries/window/combinatoire/TabCombinatoire.h"

#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/UtilitairesImpression.h"
#include "controls/EnTeteTable.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/combinatoire/InterfaceCombinatoire.h"
#include "dictionaries/window/onglets/PoigneeSeparateur.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"

using plat::ui::AttributsTexte;
using plat::ui::Police;
using plat::ui::TexteAttribue;

namespace {

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// The four keys of a combination or variant row; its text and strength
// come when it is first shown.
LigneDOV::Dic DicCombi(const combi2::FicheCombinaison* combi, const combi2::GroupeCombi* groupe)
{
    // The two null values mark the cells as not yet asked for: CombiDataSource calls the
    // controller only when it finds a null there.
    return LigneDOV::Dic{{TabCombinatoire::kCleCombi, static_cast<const void*>(combi)},
                         {TabCombinatoire::kCleGroupe, static_cast<const void*>(groupe)},
                         {LigneDOV::kPremiere, NulDOV{}},
                         {TabCombinatoire::kForce, NulDOV{}}};
}

// The small system font.
const Police kPetite{"system", 11};

AttributsTexte AttributsPetits(bool gras)
{
    AttributsTexte a;
    a.police = Police{kPetite.nom, kPetite.taille, gras};
    a.coupure = plat::ui::ModeCoupure::TronqueFin;
    return a;
}

std::string TexteBulle(int entree)
{
    return Utf8(DonneNomCommande(entree));
}

}  // namespace

// Finds the views by the identifiers Construis gave them, then connects them to the tab. The
// pointers kept here own nothing, as the views belong to the view tree. Apart from the grab
// handle, the views are used without a null test, so an identifier changed in the builder must
// still be found here.
TabCombinatoire::TabCombinatoire(std::unique_ptr<plat::web::MoteurWeb> moteur)
    : TabOuvrages("combinatoire", "Cooccurrences", interface_combinatoire::Construis(std::move(moteur)))
{
    using namespace interface_combinatoire;
    plat::ui::Vue& racine = *view();
    maListeView = dynamic_cast<DOutlineView*>(Trouve(racine, kListe));
    monBoutonSegmente = dynamic_cast<plat::ui::ControleSegmente*>(Trouve(racine, kBoutonSegmente));
    monWV = dynamic_cast<plat::web::VueWeb*>(Trouve(racine, kVueWeb));
    monDevoileur = dynamic_cast<plat::ui::Controle*>(Trouve(racine, kDevoileur));
    monSplit = dynamic_cast<plat::ui::VueScindee*>(Trouve(racine, kSplit));
    maPoignee = Trouve(racine, kPoignee);
    monEnTete = dynamic_cast<plat::ui::VueEnTeteTable*>(Trouve(racine, kEnTeteListe));
    titreDefView = dynamic_cast<plat::ui::Controle*>(Trouve(racine, kTitreDef));
    // The token expires with the outline and stands for the whole view tree, which the tab stack
    // may own and free first.
    mesVuesVivantes = maListeView->Jeton();
    if (maPoignee != nullptr) maPoigneeSeparateur = std::make_unique<PoigneeSeparateur>(*maPoignee);
    monSplit->MetsDelegue(this);

    // Set-up: the columns (the text centred with room for the triangles,
    // the strength as a bar), the segment of the examples, the outline's
    // default font, the actions.
    monDataSource.monTab = this;
    monDelegue.monTab = this;
    monDelegue.awakeFromNib();
    ColonneDOV premiere;
    premiere.table = ColonneTable{LigneDOV::kPremiere, "", 220, 60, 2000};
    premiere.plusDEspacePourTriangle = true;
    ColonneDOV force;
    force.table = ColonneTable{kForce, "Force", 72, 40, 200};
    force.cellule = ColonneDOV::Cellule::Niveau;
    maListeView->ajouteColonne(premiere);
    maListeView->ajouteColonne(force);
    maListeView->setDataSource(&monDataSource);
    maListeView->setDelegate(&monDelegue);
    monEnTete->MetsSource(maListeView);
    monEnTete->MetsDessinFond([](plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool enfoncee) {
        DessineBiseauEnTete(c, r, enfoncee, nullptr);
    });
    monDelegue.prendsFonteDefaut(kPetite);
    monBoutonSegmente->SelectionneSegment(0);
    monBoutonSegmente->MetsAction([this](plat::ui::Controle&) { cliqueBoutonSegmente(); });
    monDevoileur->MetsAction([this](plat::ui::Controle&) { basculeDevoileurDepuisBouton(); });
    AttacheVueWeb(*monWV);
    // The scroll to the first highlight waits for the end of the load, since the anchor has to
    // exist in the page.
    monWV->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
        if (e == plat::web::EvenementChargement::Termine) webViewDidFinishLoadForFrame(*monWV);
    });
    // The views follow the tab's area: laid out again when the window that
    // shows them is resized (any window may be it, the tab moves between
    // them).
    monObservateurTaille = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        plat::ui::Fenetre::kNotificationRedimensionnee, nullptr, [this](const plat::Notification& n) {
            // The null test matters: a tab that is in no window has a null window too, and would
            // match a notification without an object.
            if (mesVuesVivantes.expired() || n.objet == nullptr) return;
            if (n.objet == static_cast<const void*>(view()->FenetreDeVue())) disposeVues();
        });
}

void TabCombinatoire::disposeVues()
{
    if (!mesVuesVivantes.expired()) interface_combinatoire::Dispose(*view());
}

// The observer is removed before the test on the views because it captures this tab and would
// otherwise be called after the tab is gone.
TabCombinatoire::~TabCombinatoire()
{
    plat::CentreNotifications::ParDefaut().RetireObservateur(monObservateurTaille);
    // Views gone first: nothing of theirs to detach (the base forgets its
    // web views by their own tokens).
    if (mesVuesVivantes.expired()) return;
    // What follows cuts each link from the views back to this tab. It is needed even when the view
    // was not handed to a stack: the base class then frees it after the data source and the
    // delegate held here are already destroyed.
    monWV->MetsEcouteur(nullptr);
    DetacheVueWeb(*monWV);
    monBoutonSegmente->MetsAction(nullptr);
    monDevoileur->MetsAction(nullptr);
    monEnTete->MetsSource(nullptr);
    monSplit->MetsDelegue(nullptr);
    maListeView->setDelegate(nullptr);
    maListeView->setDataSource(nullptr);
}

// Headings are built without this key, so they give null, and callers use that to tell a heading
// from a combination. The pointer was stored as const by DicCombi; the const is taken off because
// the controller's methods are given a modifiable one.
combi2::FicheCombinaison* TabCombinatoire::CombiDe(const LigneDOV* l)
{
    if (l == nullptr) return nullptr;
    const auto* p = std::get_if<const void*>(&l->objectForKey(kCleCombi));
    return p ? static_cast<combi2::FicheCombinaison*>(const_cast<void*>(*p)) : nullptr;
}

const combi2::GroupeCombi* TabCombinatoire::GroupeDe(const LigneDOV* l)
{
    if (l == nullptr) return nullptr;
    const auto* p = std::get_if<const void*>(&l->objectForKey(kCleGroupe));
    return p ? static_cast<const combi2::GroupeCombi*>(*p) : nullptr;
}

// ---- The list of works' messages

bool TabCombinatoire::prendsOuvrageCombi(CtrlCombinatoire* ctrl)
{
    // A null controller leaves the current work in place but still returns true; false means only
    // that the same work was given again.
    if (ctrl != nullptr && ctrl == monOuvrage) return false;
    if (ctrl != nullptr) monOuvrage = ctrl;
    return true;
}

// A controller of another kind becomes null in the cast, so the tab keeps the work it had.
void TabCombinatoire::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    prendsOuvrageCombi(dynamic_cast<CtrlCombinatoire*>(ctrl));
}

void TabCombinatoire::afficheToi(CtrlDictionnaires* ctrl)
{
    // A side pane's definitions asking for a redisplay: not this tab's.
    if (ctrl != nullptr && ctrl->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) return;
    auto* combi = dynamic_cast<CtrlCombinatoire*>(ctrl);
    prendsOuvrageCombi(combi);
    if (combi == nullptr || monOuvrage == nullptr) return;
    disposeVues();
    afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    // While a state is being restored no default selection is made, as retablisEtat chooses the
    // row afterwards.
    prendsResultats(monOuvrage->DonnePrototypes(), !jeRetablisUnEtat);
    // A result with rows dismisses an alert left by an earlier empty one; an empty result shows
    // its own title as the alert.
    if (monOuvrage->DonneNbResultats() != 0)
        DAlerteTranslucide::AnnuleAlerte();
    else
        DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "", view(), true);
}

void TabCombinatoire::afficheTitre(const std::string& titre)
{
    __afficheTitre("   " + titre, true);
}

void TabCombinatoire::afficheTitreDef(const std::string& titre)
{
    __afficheTitre(titre, false);
}

// The title comes as HTML and only its plain text is kept. The list's title is also remembered in
// monTitreListe, because print needs it for the page of an empty result. The header is a separate
// view reading the column's title, so it has to be told to redraw.
void TabCombinatoire::__afficheTitre(const std::string& titre, bool dansListe)
{
    const std::string texte = AttrStringPourHTMLRapide(titre, 2, 5).Texte();
    if (dansListe) {
        monTitreListe = texte;
        if (!maListeView->tableColumns().empty()) maListeView->tableColumns()[0].table.titre = texte;
        monEnTete->MetsBesoinAffichage();
    } else {
        monTitreDef = texte;
        titreDefView->MetsTitre(texte);
    }
}

// Builds the rows from the controller's map, then swaps them into the outline. With two senses or
// more the levels are sense, pattern, combination, variant; with one sense its heading is left out
// and the patterns stand at the top. With selectionDeDefaut the sort returns to strength,
// everything is opened and the first leaf is selected; without it the user's sort is kept and the
// selection is left to the caller.
void TabCombinatoire::prendsResultats(const combi2::ResultatCombisMot& carte, bool selectionDeDefaut)
{
    // From here until the new root is in place, the data source gives no values and does not sort.
    mesDonneesSontDesuetes = true;
    const size_t nbSens = carte.sens.size();
    LigneDOV::Enfants hauts;
    for (const auto& [sens, groupes] : carte.sens) {
        LigneDOV::Enfants lignesGroupes;
        for (const auto& [groupe, prototypes] : groupes) {
            // The pattern in bold up to its count in parentheses.
            const std::string texte = monOuvrage ? Utf8(monOuvrage->DonneTitreGroupe(groupe)) : std::string();
            TexteAttribue titre(texte, AttributsPetits(false));
            // The last opening parenthesis is the one looked for, so "nom (sujet) (3)" is bold up
            // to "(sujet)". A title without a count stays in normal weight.
            if (const size_t fin = texte.rfind(" ("); fin != std::string::npos)
                titre.MetsAttributs(0, static_cast<long>(fin), AttributsPetits(true));
            // False only for a lone combination: one sense, one pattern and one prototype. With
            // two senses it is true for every pattern, even one holding a single combination.
            const bool t = prototypes.size() > 1 || groupes.size() > 1 || nbSens > 1;
            LigneDOV::Enfants combis;
            for (const combi2::Prototype& p : prototypes) {
                // A combination without variants passes no list at all, which is distinct from
                // passing an empty one.
                std::optional<LigneDOV::Enfants> variantes;
                if (!p.variantes.empty()) {
                    variantes.emplace();
                    for (const combi2::FicheCombinaison* v : p.variantes)
                        variantes->push_back(LigneDOV::ligneDOVAvecDic(DicCombi(v, &groupe)));
                }
                auto ligne = LigneDOV::ligneDOVAvecDic(DicCombi(p.combi, &groupe), std::move(variantes), t);
                // A combination that has variants is a parent row, yet it must stay selectable
                // since it has articles of its own.
                ligne->setPermetSelMemeSiParent(true);
                ligne->setOuvreParDefaut(false);
                combis.push_back(std::move(ligne));
            }
            lignesGroupes.push_back(
                LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, titre}}, std::move(combis), t));
        }
        if (nbSens > 1) {
            TexteAttribue titre =
                AttrStringPourHTMLRapide(monOuvrage ? Utf8(monOuvrage->DonneTitreSens(sens)) : std::string(), 0, 4);
            // The loop runs over a copy of the ranges, because MetsAttributs changes the text's
            // own ranges while they are being visited.
            for (const auto& pl : std::vector<plat::ui::PlageAttributs>(titre.Plages())) {
                AttributsTexte a = pl.Attributs();
                const Police p = a.police.value_or(Police{});
                // With variable row heights a run of size 14 becomes 14 * 1.08 = 15.12; with fixed
                // heights it falls back to the small font so that it fits the row. Bold and italic
                // are kept in both cases.
                a.police = maListeView->permetLignesDeHauteursVariables()
                               ? Police{"system", p.taille * 1.08, p.gras, p.italique}
                               : Police{kPetite.nom, kPetite.taille, p.gras, p.italique};
                a.coupure = plat::ui::ModeCoupure::TronqueFin;
                titre.MetsAttributs(pl.debut, pl.longueur, a);
            }
            // The value 1.0 under kCleCombiEstSens is what CombiDelegate reads to make this row
            // higher.
            auto ligne = LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, titre}, {kCleCombiEstSens, 1.0}},
                                                   std::move(lignesGroupes));
            // The patterns under a sense stay in the order of the map; the sort by text or
            // strength is meant for the combinations.
            ligne->setTrieEnfants(false);
            hauts.push_back(std::move(ligne));
        } else {
            for (auto& g : lignesGroupes) hauts.push_back(std::move(g));
        }
    }

    // With the delegate detached, replacing the tree cannot send a selection change to the tab
    // while its rows are being exchanged.
    maListeView->setDelegate(nullptr);
    std::vector<DescripteurTri> descripteurs = maListeView->sortDescriptors();
    // Strength, strongest first, is the default; it also serves when a state is restored and no
    // sort was set.
    if (selectionDeDefaut || descripteurs.empty()) descripteurs = {DescripteurTri{kForce, false}};
    // The descriptors are cleared here and set again after the reload, so that setting them counts
    // as a change and sorts the new rows.
    maListeView->setSortDescriptors({});
    auto racine = LigneDOV::ligneDOVAvecDic(std::nullopt, std::move(hauts));
    racine->setTrieEnfants(false);
    monDataSource.prendsRacine(std::move(racine));
    // Lowered before the reload and the sort: while it is set, the data source would return empty
    // cells and leave the rows unsorted.
    mesDonneesSontDesuetes = false;
    maListeView->reloadData();
    maListeView->setSortDescriptors(descripteurs);
    if (!selectionDeDefaut) {
        maListeView->setDelegate(&monDelegue);
        return;
    }
    // Only the button and its help text change here; the rows themselves are opened below.
    MetsDevoileur(1);
    // The delegate comes back before the first leaf is selected, so that this selection shows its
    // examples and reaches the controller.
    maListeView->setDelegate(&monDelegue);
    maListeView->ouvreToutesLesLignes(true);
    maListeView->selectionnePremiereFeuille();
    // An empty result has no leaf to select and so sends no selection message; the pane is cleared
    // from here instead.
    if (maListeView->LignesChoisies().empty()) affichePanneauDroite(0);
}

// Sets the button and its help text without opening or closing a row. The help names what a click
// would do next: "hide" while the list is open, "show" while it is closed.
void TabCombinatoire::MetsDevoileur(int etat)
{
    monDevoileur->MetsEtat(etat == 1 ? plat::ui::EtatControle::Allume : plat::ui::EtatControle::Eteint);
    maBulleDevoileur = TexteBulle(etat == 0 ? kAideAfficher : kAideMasquer);
}

// ---- The right pane

void TabCombinatoire::cliqueBoutonSegmente()
{
    affichePanneauDroite(-1);
}

// Loads the right pane. The value -1 keeps the current segment, while 0 or 1 selects it first. A
// word waiting in maChaineDefDoubleClic takes precedence over the selected row and is used up by
// this call, so the next display goes back to the row's article.
void TabCombinatoire::affichePanneauDroite(int segment)
{
    if (segment != -1 && segment != monBoutonSegmente->SegmentChoisi()) monBoutonSegmente->SelectionneSegment(segment);
    UniChaine xml, titre;
    if (maChaineDefDoubleClic) {
        // A word or link clicked in the pane: its article; none found, the
        // pane keeps its content and the request is dropped (it would be
        // asked again at every display).
        const std::string mot = *maChaineDefDoubleClic;
        maChaineDefDoubleClic.reset();
        if (monOuvrage == nullptr) return;
        monOuvrage->DonneArticleMotClique(U(mot), xml, titre);
        if (xml.EstVide()) return;
        afficheTitreDef(Utf8(titre));
        afficheDocument(Utf8(xml));
        return;
    }
    LigneDOV* ligne = maListeView->donneItemSelectionne();
    combi2::FicheCombinaison* combi = CombiDe(ligne);
    // A selected heading, no selection and no work all end here, with an empty title and an empty
    // page.
    if (combi == nullptr || monOuvrage == nullptr) {
        afficheTitreDef("");
        afficheDocument("");
        return;
    }
    if (monBoutonSegmente->SegmentChoisi() == 1)
        monOuvrage->DonneArticleDefinitionCombi(combi, xml, titre, GroupeDe(ligne));
    else
        monOuvrage->DonneArticleExemplesCombi(combi, xml, titre);
    afficheTitreDef(Utf8(titre));
    afficheDocument(Utf8(xml));
}

void TabCombinatoire::afficheDocument(const std::string& xml)
{
    monDocument = xml;
    afficheXMLDansWebView(*monWV, xml);
    monWV->MetsBesoinAffichage();
}

void TabCombinatoire::webViewDidFinishLoadForFrame(plat::web::VueWeb& vue)
{
    vue.EvalueScript(FonctionJSPourDefilerAAncre(kAncrePremierSurlignement));
}

// The controller gets the new text before the notification is posted, so an observer that reads it
// from there finds the current one. A selected heading is passed on as a null combination.
void TabCombinatoire::selectionAChange()
{
    if (monOuvrage == nullptr) return;
    UniChaine texte;
    monOuvrage->DonneTexteSelection(CombiDe(maListeView->donneItemSelectionne()), texte);
    monOuvrage->ChangeSelection(nullptr, texte);
    afficheMotRemplacement();
}

// The word must be stored before the pane is refreshed, since that call looks for it. Segment 1 is
// selected so that the control agrees with the definition being shown.
void TabCombinatoire::motCliquePourDef(const std::string& mot)
{
    maChaineDefDoubleClic = mot;
    affichePanneauDroite(1);
}

void TabCombinatoire::motCliquePourDef(plat::ui::ElementMenu& element)
{
    // The item may carry its word as UTF-8 or as UTF-16; an object of another type is ignored.
    const std::any& objet = element.ObjetRepresente();
    if (const auto* s = std::any_cast<std::string>(&objet))
        motCliquePourDef(*s);
    else if (const auto* s16 = std::any_cast<std::u16string>(&objet))
        motCliquePourDef(Utf8(UniChaine(reinterpret_cast<const UniChar*>(s16->data()), static_cast<int>(s16->size()))));
}

void TabCombinatoire::webViewLienCliquay(plat::web::VueWeb&, const std::u16string& lien)
{
    motCliquePourDef(Utf8(UniChaine(reinterpret_cast<const UniChar*>(lien.data()), static_cast<int>(lien.size()))));
}

bool TabCombinatoire::webViewDoubleCliquay(plat::web::VueWeb& vue)
{
    // Without selected text the double click is left unhandled, and the caller is told so by
    // false.
    if (vue.Selection().empty()) return false;
    motCliquePourDef(vue.Selection());
    return true;
}

// ---- Double click and context menu

void TabCombinatoire::doubleCliqueLigne()
{
    // The row under the click is used and not the selection; a double click on a heading has no
    // combination and does nothing.
    LigneDOV* ligne = maListeView->itemAtRow(maListeView->clickedRow());
    combi2::FicheCombinaison* combi = CombiDe(ligne);
    if (combi == nullptr || monOuvrage == nullptr || ctrlFen == nullptr) return;
    const CtrlDictionnaires::Fiche* autre = monOuvrage->DonneMotResultatCooccurrent(combi, GroupeDe(ligne));
    if (autre == nullptr) return;
    // This menu is not displayed: it exists to carry an item in the form the window's controller
    // expects, and lasts only for the call. The tag is 1 with the Option key held, 0 otherwise,
    // the same tags as the two consultation items of the context menu.
    plat::ui::Menu menu;
    plat::ui::ElementMenu& element =
        menu.AjouteElement("", (maListeView->modificateursDernierClic() & plat::ui::kModOption) != 0 ? 1 : 0);
    element.MetsObjetRepresente(autre);
    ctrlFen->motCliquePourDef(element);
}

// Puts the consultation items for the row's other word ahead of copies of the outline's own items.
// A null item or a heading gives no combination, and the menu then holds the outline's items
// alone.
std::unique_ptr<plat::ui::Menu> TabCombinatoire::menuPourItem(LigneDOV* item)
{
    auto menu = std::make_unique<plat::ui::Menu>("");
    combi2::FicheCombinaison* combi = CombiDe(item);
    const CtrlDictionnaires::Fiche* autre =
        combi && monOuvrage ? monOuvrage->DonneMotResultatCooccurrent(combi, GroupeDe(item)) : nullptr;
    if (autre != nullptr) {
        const UniChaine w = monOuvrage->DonneTexteMotCooccurrent(combi, GroupeDe(item));
        const std::u16string mot(w.Vue());
        IFenDictionnaires* fen = ctrlFen;
        // The action captures the window's controller and not the tab, so running it does not read
        // the tab.
        auto consulte = [fen](plat::ui::ElementMenu& e) {
            if (fen) fen->motCliquePourDef(e);
        };
        const std::string titreOuvrage = fen ? fen->titrePourTypeDictionnaire(0, mot).Texte() : Utf8(w);
        plat::ui::ElementMenu& premier = menu->AjouteElement(titreOuvrage, 0);
        premier.MetsObjetRepresente(autre);
        premier.MetsAction(consulte);
        const std::string titreDefs = fen ? fen->titrePourTypeDictionnaire(1, mot).Texte() : std::string();
        // The second item is dropped when both titles are the same, which would offer the same
        // consultation twice. Without a window controller its title is empty and it is dropped as
        // well.
        if (!titreDefs.empty() && titreDefs != titreOuvrage) {
            plat::ui::ElementMenu& second = menu->AjouteElement(titreDefs, 1);
            second.MetsObjetRepresente(autre);
            second.MetsAction(consulte);
        }
    }
    // A separator line, then the outline's own items.
    if (!menu->Elements().empty()) menu->AjouteElement("-", -1);
    for (const auto& e : maListeView->menu().Elements()) {
        // The items are copied because the outline's menu keeps its own; each copy takes over the
        // title, tag, action and object.
        plat::ui::ElementMenu& copie = menu->AjouteElement(e->Titre(), e->Tag());
        copie.MetsAction(e->DonneAction());
        copie.MetsObjetRepresente(e->ObjetRepresente());
    }
    return menu;
}

// ---- Disclosure

bool TabCombinatoire::devoileurOuvert()
{
    return monDevoileur->Etat() == plat::ui::EtatControle::Allume;
}

bool TabCombinatoire::devoileurActif()
{
    return monDevoileur->EstActif();
}

// The state is switched first, because basculeDevoileurDepuisBouton reads it as the state already
// wanted, as after a real click on the button.
void TabCombinatoire::basculeDevoileur()
{
    monDevoileur->MetsEtat(devoileurOuvert() ? plat::ui::EtatControle::Eteint : plat::ui::EtatControle::Allume);
    basculeDevoileurDepuisBouton();
}

void TabCombinatoire::basculeDevoileurDepuisBouton()
{
    if (devoileurOuvert()) {
        maListeView->ouvreToutesLesLignes(false);
        // Opening the list keeps an existing selection and picks the first leaf only when there is
        // none.
        if (maListeView->LignesChoisies().empty()) maListeView->selectionnePremiereFeuille();
        maBulleDevoileur = TexteBulle(kAideMasquer);
    } else {
        maListeView->fermeToutesLesLignes();
        maBulleDevoileur = TexteBulle(kAideAfficher);
    }
}

// ---- The split view

// The handle of the list's header and the list pane's right edge drag the
// divider (the dictionaries tabs' shared delegate).
int TabCombinatoire::SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p, const plat::ui::Vue& panneau,
                                       int propose)
{
    // Without a handle object the tab claims no divider at that point, whatever the split view
    // proposed.
    return maPoigneeSeparateur != nullptr ? maPoigneeSeparateur->SeparateurAuPoint(vue, p, panneau, propose)
                                          : plat::ui::VueScindee::kAucunSeparateur;
}

void TabCombinatoire::RectsCurseur(const plat::ui::VueScindee& vue, int separateur, std::vector<plat::ui::Rect>& rects)
{
    if (maPoigneeSeparateur != nullptr) maPoigneeSeparateur->RectsCurseur(vue, separateur, rects);
}

// ---- States

void TabCombinatoire::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires*)
{
    auto* e = dynamic_cast<EtatCombinatoire*>(etat);
    if (e == nullptr) return;
    // The list's state is released from its smart pointer, as the history state takes it over.
    e->MetsEtatListe(maListeView->donneEtat().release());
    e->monEtatDevoileur = devoileurOuvert() ? 1 : 0;
}

namespace {
bool EstLaCombi(LigneDOV& ligne, void* contexte)
{
    // The context points to the number sought. Variant rows carry a combination too, so they can
    // match as well as main rows; headings cannot.
    const combi2::FicheCombinaison* c = TabCombinatoire::CombiDe(&ligne);
    return c != nullptr && c->monNoCombi == *static_cast<const std::int32_t*>(contexte);
}
}  // namespace

// Brings the tab back to a recorded state. The tree is rebuilt first if the map changed, then
// either the recorded combination is selected by its number or, when that number is 0, the button
// and the list's own state are restored.
void TabCombinatoire::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    const auto* e = dynamic_cast<const EtatCombinatoire*>(etat);
    auto* c = dynamic_cast<CtrlCombinatoire*>(ctrl);
    if (e != nullptr && c != nullptr) {
        // Read by afficheToi, which then has prendsResultats keep the current sort and skip the
        // default selection; it covers that rebuild only.
        jeRetablisUnEtat = true;
        // A new map: the tree is rebuilt on it (the window may have done so
        // already; the rows of the old map must not outlive it).
        if (c->CalculeResultats()) afficheToi(c);
        jeRetablisUnEtat = false;
        if (e->monNoCombiSelectionnee != 0) {
            // Clearing the selection first means that a number no longer in the list leaves
            // nothing selected, and the last test below then empties the pane.
            maListeView->deselectAll();
            std::int32_t no = e->monNoCombiSelectionnee;
            maListeView->chercheParFonction(EstLaCombi, &no);
        } else {
            MetsDevoileur(e->monEtatDevoileur == 0 ? 0 : 1);
            if (const EtatDOutlineView* liste = e->DonneEtatListe<EtatDOutlineView>())
                maListeView->retablisEtat(*liste);
        }
    }
    // Without a selected row no selection message arrives, so the pane is refreshed here and does
    // not keep the article of the previous state.
    if (maListeView->LignesChoisies().empty()) affichePanneauDroite(0);
}

// ---- The window's other messages

void TabCombinatoire::setTextSizeMultiplier(float facteur)
{
    // The article's text is scaled a little less than the list: a factor of 1.2 gives 1.1 for the
    // web view, while the outline takes the full 1.2.
    monWV->MetsMultiplicateurTexte(facteur * (11.0f / 12.0f));
    monDelegue.outlineViewSetTextSizeMultiplier(*maListeView, facteur);
}

plat::ui::Vue* TabCombinatoire::clientRecherche()
{
    // Climbs from the view that has the keyboard focus: if the web view is met on the way, the
    // search is in the article. In all other cases, including a tab in no window, it is in the
    // list.
    plat::ui::Fenetre* f = view() ? view()->FenetreDeVue() : nullptr;
    for (plat::ui::Vue* v = f ? f->PremierRepondeur() : nullptr; v != nullptr; v = v->SuperVue())
        if (v == monWV) return monWV;
    return maListeView;
}

void TabCombinatoire::print()
{
    plat::ui::Fenetre* f = view() ? view()->FenetreDeVue() : nullptr;
    if (f == nullptr) return;
    // The list is printed when it has results; an empty result, or no work, prints a page with the
    // list's title alone.
    if (monOuvrage != nullptr && monOuvrage->DonneNbResultats() != 0)
        UtilitairesImpression::imprimeLeTableView(*maListeView, *f);
    else
        UtilitairesImpression::imprimeFenetreSansContenu(*f, TexteAttribue(monTitreListe), true);
}

bool TabCombinatoire::validateMenuItem(const plat::ui::ElementMenu&)
{
    // Printing needs a result (an empty one prints its empty page).
    return monOuvrage != nullptr;
}

bool TabCombinatoire::validateToolbarItem(const std::string&)
{
    return monOuvrage != nullptr;
}
