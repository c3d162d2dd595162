/*
 * Shows a work's results as a sortable list beside one or two pages of secondary definitions and
 * locutions. afficheToi takes the work, copies its lists into maListeModele as blocks parted by
 * separator rows, sorts inside each block, reloads the table and selects a row, which tells the
 * work through ChangeSelection; a secondary work given to the same method fills the side panes
 * instead. Two flags steer this: monSansNotification mutes the selection callback during a reload,
 * and monAffichageSansSelection leaves the choice of the row to basculeCase or retablisEtat. The
 * option boxes are read from the preferences and handed to the work before it computes.
 */
#include "dictionaries/window/onglets/TabAnagrammes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/PreferencesAlertes.h"
#include "app/shell/UtilitairesImpression.h"
#include "controls/CouleurFondView.h"
#include "controls/EnTeteTable.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlJokers.h"
#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/EtatAnalogies.h"
#include "dictionaries/window/EtatJokers.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/CaseBulle.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/ImpressionArticle.h"
#include "dictionaries/window/onglets/PoigneeSeparateur.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/strings/Collation.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/web/VueWeb.h"

namespace {

using onglets::U;
using onglets::Utf8;

// Posted by basculeCase, with the box that was clicked, once the new options have reached the
// work.
constexpr const char* kNotificationRafraichir = "TexoDicoRafraichirFenetreNotification";
// The help texts of the boxes in the application's table.
constexpr int kAideOnomastique = 25;
constexpr int kAideAjouter = 26;
constexpr int kAideEnlever = 27;
constexpr int kAidePonctAnagr = 28;
constexpr int kAideAccents = 29;
constexpr int kAideFlexions = 30;
constexpr int kAidePonctuation = 31;
// The moment a side pane waits after its load before it scrolls.
constexpr auto kDelaiDefilement = std::chrono::milliseconds(50);

// "―――" and "――" (U+2015).
constexpr char16_t kTiretsMots[] = u"\u2015\u2015\u2015";
constexpr char16_t kTiretsCategorie[] = u"\u2015\u2015";

// The order of the keys is the order of the columns on screen. A type other than jokers and
// anagrams, kAucunDictionnaire included, gets the word and the category alone. The vectors are
// static, so the returned reference stays valid.
const std::vector<std::string>& ColonnesPour(int type)
{
    static const std::vector<std::string> deux = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie};
    static const std::vector<std::string> trois = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie,
                                                   TabAnagrammes::kCleLongueur};
    static const std::vector<std::string> quatre = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie,
                                                    TabAnagrammes::kCleLongueur, TabAnagrammes::kCleFrequence};
    if (type == TexoDefs::kJokers) return quatre;
    if (type == TexoDefs::kAnagrammes) return trois;
    return deux;
}

// The units are reread in place as UniChar, which therefore has to be as wide as char16_t. The
// length is passed explicitly, so no terminator is relied on.
std::string Utf8De(const std::u16string& s)
{
    return Utf8(UniChaine(reinterpret_cast<const UniChar*>(s.data()), static_cast<int>(s.size())));
}

plat::ui::EtatControle Etat(bool oui)
{
    return oui ? plat::ui::EtatControle::Allume : plat::ui::EtatControle::Eteint;
}

// A view counts as being inside itself, and a null view is inside nothing; clientRecherche relies
// on this when the window has no first responder.
bool EstDans(const plat::ui::Vue* v, const plat::ui::Vue* ancetre)
{
    for (; v != nullptr; v = v->SuperVue())
        if (v == ancetre) return true;
    return false;
}

}  // namespace

// Builds the whole tree of views, then calls awakeFromNib, which reads nearly all of them and so
// has to come last. The order in which panes are added matters: in defsLocsSplit the definitions
// are pane 0 and the locutions pane 1, the numbers ajusteVisibiliteDefs folds and unfolds. Most
// frames start empty because disposeVues places the views later.
TabAnagrammes::TabAnagrammes(plat::ui::Rect cadre)
    : TabOuvrages("Anagrammes", "Anagrammes", std::make_unique<plat::ui::Vue>(cadre, "vueAnagrammes")),
      mesColonnes(ColonnesPour(TexoDefs::kAucunDictionnaire)),
      mesDescripteurs{PrototypeTri(kCleMots)}
{
    plat::ui::Vue* vue = view();
    const plat::ui::Rect r = vue->Limites();
    monSplit = &vue->AjouteNouvelle<plat::ui::VueScindee>(r, true);
    monSplit->MetsIdentifiant("monSplit");
    auto liste = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, r.largeur / 2, r.hauteur});
    // The plain pointer is taken before the move hands the pane to the split view; afterwards the
    // unique_ptr is null. The other panes and the table are kept the same way.
    vueListe = liste.get();
    vueListe->MetsIdentifiant("vueListe");
    monSplit->AjoutePanneau(std::move(liste));
    auto panneaux =
        std::make_unique<plat::ui::VueScindee>(plat::ui::Rect{0, 0, r.largeur - r.largeur / 2, r.hauteur}, false);
    defsLocsSplit = panneaux.get();
    defsLocsSplit->MetsIdentifiant("defsLocsSplit");
    monSplit->AjoutePanneau(std::move(panneaux));
    monSplit->Ajuste();

    titreOuvrageView = &vueListe->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreOuvrageView->MetsIdentifiant("titreOuvrageView");
    dragView = &titreOuvrageView->AjouteNouvelle<plat::ui::Vue>(plat::ui::Rect{}, "poignee");
    dragView->MetsIdentifiant("dragView");
    monEnTete = &vueListe->AjouteNouvelle<plat::ui::VueEnTeteTable>(plat::ui::Rect{});
    monEnTete->MetsIdentifiant("enTeteListe");
    maScrollView = &vueListe->AjouteNouvelle<plat::ui::VueDefilement>(plat::ui::Rect{});
    maScrollView->MetsIdentifiant("maScrollView");
    auto table = std::make_unique<TexoTableView>(plat::ui::Rect{});
    maListeView = table.get();
    maScrollView->MetsVueDocument(std::move(table));
    maListeView->MetsIdentifiant("maListeView");
    maListeView->setDataSource(this);
    monEnTete->MetsSource(maListeView);
    monEnTete->MetsDessinFond([](plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool enfoncee) {
        DessineBiseauEnTete(c, r, enfoncee, nullptr);
    });
    modulateursJokersView = &ajouteBarre("modulateursJokersView");
    caseAccents = &ajouteCase(*modulateursJokersView, "caseAccents", "Accents", 8, 90, kAideAccents);
    caseFlexions = &ajouteCase(*modulateursJokersView, "caseFlexions", "Formes fléchies", 104, 130, kAideFlexions);
    casePonctuation = &ajouteCase(*modulateursJokersView, "casePonctuation", "Ponctuation", 240, 110, kAidePonctuation);
    modulateursAnagrammesView = &ajouteBarre("modulateursAnagrammesView");
    caseAjouter = &ajouteCase(*modulateursAnagrammesView, "caseAjouter", "Ajouter", 8, 90, kAideAjouter);
    caseEnlever = &ajouteCase(*modulateursAnagrammesView, "caseEnlever", "Enlever", 104, 90, kAideEnlever);
    casePonctAnagr =
        &ajouteCase(*modulateursAnagrammesView, "casePonctAnagr", "Ponctuation", 200, 110, kAidePonctAnagr);
    modulateursAnalogiesView = &ajouteBarre("modulateursAnalogiesView");
    caseOnomastique =
        &ajouteCase(*modulateursAnalogiesView, "caseOnomastique", "Noms propres", 8, 130, kAideOnomastique);

    auto defs = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, 0, r.hauteur});
    defsSplit = defs.get();
    defsSplit->MetsIdentifiant("defsSplit");
    defsLocsSplit->AjoutePanneau(std::move(defs));
    auto locs = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, 0, r.hauteur / 2});
    locsSplit = locs.get();
    locsSplit->MetsIdentifiant("locsSplit");
    defsLocsSplit->AjoutePanneau(std::move(locs));
    titreDefView = &defsSplit->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreDefView->MetsIdentifiant("titreDefView");
    monWVDef = &defsSplit->AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{});
    monWVDef->MetsIdentifiant("monWVDef");
    titreLocView = &locsSplit->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreLocView->MetsIdentifiant("titreLocView");
    dragLocsView = &titreLocView->AjouteNouvelle<plat::ui::Vue>(plat::ui::Rect{}, "poignee");
    dragLocsView->MetsIdentifiant("dragLocsView");
    monWVLoc = &locsSplit->AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{});
    monWVLoc->MetsIdentifiant("monWVLoc");
    // The tokens let the destructor find out whether the views still exist without touching them.
    monJetonDef = monWVDef->Jeton();
    monJetonLoc = monWVLoc->Jeton();
    awakeFromNib();
}

// The views may have gone with the window first (the side pages' tokens
// tell: they live in the same tree).
TabAnagrammes::~TabAnagrammes()
{
    if (monJetonDef.expired() || monJetonLoc.expired()) return;
    // The callbacks capture this tab, and the two split-view delegates are its own members, so
    // views that outlive it have to forget them all here.
    monEnTete->MetsSource(nullptr);
    maListeView->setDataSource(nullptr);
    maListeView->setDelegate(nullptr);
    maListeView->MetsQuandSelection(nullptr);
    maListeView->MetsQuandClic(nullptr);
    monSplit->MetsDelegue(nullptr);
    defsLocsSplit->MetsDelegue(nullptr);
    monWVDef->MetsEcouteur(nullptr);
    monWVLoc->MetsEcouteur(nullptr);
}

// The height given here is the one awakeFromNib records as the bar's full height, before any bar
// is shrunk to nothing.
CouleurFondView& TabAnagrammes::ajouteBarre(const char* identifiant)
{
    auto& barre = vueListe->AjouteNouvelle<CouleurFondView>(plat::ui::Rect{0, 0, 0, kHauteurModulateurs});
    barre.MetsIdentifiant(identifiant);
    return barre;
}

// All the boxes share one action. It hands the full set of options to the work again, so it does
// not need to know which box was clicked except to name it in the notification.
CaseBulle& TabAnagrammes::ajouteCase(CouleurFondView& barre, const char* identifiant, const char* titre, double x,
                                     double largeur, int aide)
{
    auto& c = barre.AjouteNouvelle<CaseBulle>(plat::ui::Rect{x, 4, largeur, 18});
    c.MetsIdentifiant(identifiant);
    c.MetsTitre(titre);
    c.MetsBulle(Utf8(DonneNomCommande(aide)));
    c.MetsAction([this](plat::ui::Controle& sender) { basculeCase(sender); });
    return c;
}

// The bars' full heights are kept and the bars laid at the origin of their
// place, none shown until a work is taken; the list starts sorted by the
// word.
void TabAnagrammes::awakeFromNib()
{
    maListeView->setDelegate(this);
    // The flag lets recharge and selectionneSansNotifier change the selection without the work
    // hearing of it.
    maListeView->MetsQuandSelection([this] {
        if (!monSansNotification) tableViewSelectionDidChange();
    });
    maListeView->MetsQuandClic([this](long rangee, int nbClics, unsigned modificateurs) {
        // Exactly two clicks: a third click in the same series does not open the word again.
        if (nbClics == 2) doubleCliqueLigne(rangee, modificateurs);
    });
    // Same formula as setTextSizeMultiplier with a factor of 1; the two have to stay in step or
    // the rows change height when the normal size is set again.
    maListeView->MetsHauteurLigne(std::round(plat::ui::GeometrieTexte::Installee().HauteurLigne(maFonteListe)));
    // The words stand 6 points further apart than the table's cells do.
    const plat::ui::Taille espacement = maListeView->intercellSpacing();
    maListeView->setIntercellSpacing(plat::ui::Taille{espacement.largeur + 6, espacement.hauteur});
    // Letters typed in the list select nothing.
    maListeView->MetsSelectionParFrappe(false);
    maPoigneeListe = std::make_unique<PoigneeSeparateur>(*dragView);
    maPoigneeLocs = std::make_unique<PoigneeSeparateur>(*dragLocsView);
    monSplit->MetsDelegue(maPoigneeListe.get());
    defsLocsSplit->MetsDelegue(maPoigneeLocs.get());
    AttacheVueWeb(*monWVDef);
    AttacheVueWeb(*monWVLoc);
    // Each page's listener captures its own view, so the end of a load scrolls the page that
    // loaded and not the other one.
    for (plat::web::VueWeb* v : {monWVDef, monWVLoc})
        v->MetsEcouteur([this, v](plat::web::EvenementChargement e, const std::string&) {
            if (e == plat::web::EvenementChargement::Termine) webViewDidFinishLoadForFrame(*v);
        });
    // Read now because prendsOuvrageEtDis sets the height of every bar but the work's to 0, after
    // which the frames no longer tell the full height.
    monHauteurModJokers = modulateursJokersView->Cadre().hauteur;
    monHauteurModAnagrammes = modulateursAnagrammesView->Cadre().hauteur;
    monHauteurModAnalogies = modulateursAnalogiesView->Cadre().hauteur;
    for (CouleurFondView* b : {modulateursJokersView, modulateursAnagrammesView, modulateursAnalogiesView}) {
        b->setStyle(2);
        b->MetsCachee(true);
    }
    mesDescripteurs = {PrototypeTri(kCleMots)};
    lisPreferences();
    colonnesDansLaTable();
    ajusteVisibiliteDefs(true, false);
    disposeVues();
}

// "onomastique" and the anagrams' adding and removing off when missing; the
// other boxes on.
void TabAnagrammes::lisPreferences()
{
    // One row for each box: its key, the box and the state used when the key is missing. The
    // default also holds when the whole group is missing or when the stored value is not a number:
    // a text stored under kCleVariablesAccents leaves the accents box on.
    struct Cle {
        const char* cle;
        CaseBulle* c;
        bool defaut;
    };
    const Cle cles[] = {
        {kCleOnomastique, caseOnomastique, false},        {kCleAnagrammesAjouter, caseAjouter, false},
        {kCleAnagrammesEnlever, caseEnlever, false},      {kCleAnagrammesPonctuation, casePonctAnagr, true},
        {kCleVariablesAccents, caseAccents, true},        {kCleVariablesFlexions, caseFlexions, true},
        {kCleVariablesPonctuation, casePonctuation, true}};
    const plat::ValeurPref::Dictionnaire* groupe = nullptr;
    if (plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees(); prefs != nullptr)
        groupe = prefs->DonneDictionnaire(kGroupePreferences);
    for (const Cle& c : cles) {
        bool oui = c.defaut;
        if (groupe != nullptr)
            if (const auto it = groupe->find(c.cle); it != groupe->end() && it->second.EstNombre())
                oui = it->second.DonneBooleen();
        c.c->MetsEtat(Etat(oui));
    }
}

// The group is copied (its other keys kept) and written at once.
void TabAnagrammes::sauvegardePreferences()
{
    plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees();
    if (prefs == nullptr) return;
    // Mets replaces the value of the whole group, so writing only these seven keys would drop
    // whatever else the group holds.
    plat::ValeurPref::Dictionnaire groupe;
    if (const auto* ancien = prefs->DonneDictionnaire(kGroupePreferences); ancien != nullptr) groupe = *ancien;
    groupe[kCleOnomastique] = plat::ValeurPref::Booleen(caseOnomastiqueCochee());
    groupe[kCleAnagrammesAjouter] = plat::ValeurPref::Booleen(caseAjouterCochee());
    groupe[kCleAnagrammesEnlever] = plat::ValeurPref::Booleen(caseEnleverCochee());
    groupe[kCleAnagrammesPonctuation] = plat::ValeurPref::Booleen(casePonctAnagrCochee());
    groupe[kCleVariablesAccents] = plat::ValeurPref::Booleen(caseAccentsCochee());
    groupe[kCleVariablesFlexions] = plat::ValeurPref::Booleen(caseFlexionsCochee());
    groupe[kCleVariablesPonctuation] = plat::ValeurPref::Booleen(casePonctuationCochee());
    prefs->Mets(kGroupePreferences, plat::ValeurPref::DeDictionnaire(std::move(groupe)));
    prefs->Synchronise();
}

// The split views fill the tab; in the list's pane the header on top, the
// options bar shown at the bottom and the list between them; in each side
// pane its header on top of its page, the handles at the headers' right.
void TabAnagrammes::disposeVues()
{
    // The outer split view is laid out again only when the tab's size changed; calls made for a
    // bar or a side pane leave it alone. The inner views are placed on each call.
    const plat::ui::Rect r = view()->Limites();
    if (monSplit->Cadre().largeur != r.largeur || monSplit->Cadre().hauteur != r.hauteur) {
        monSplit->MetsCadre(r);
        monSplit->Ajuste();
    }
    const plat::ui::Rect l = vueListe->Limites();
    titreOuvrageView->MetsCadre(plat::ui::Rect{0, 0, l.largeur, kHauteurTitre});
    // The handle takes the last 10 points of the header: x 190 in a pane 200 wide, x 0 in one of
    // 10 or less.
    dragView->MetsCadre(plat::ui::Rect{l.largeur > 10 ? l.largeur - 10 : 0, 0, 10, kHauteurTitre});
    // The bars can share the bottom edge because at most one of them is shown at a time. Each
    // keeps its own height, which has to be set before this runs.
    for (CouleurFondView* b : {modulateursJokersView, modulateursAnagrammesView, modulateursAnalogiesView})
        b->MetsCadre(plat::ui::Rect{0, l.hauteur - b->Cadre().hauteur, l.largeur, b->Cadre().hauteur});
    espaceDisponibleChange(modulateursAffiches());
    defsLocsSplit->Ajuste();
    // When the locutions are alone, their header and their page move up by one point: the header
    // goes to y -1 and the page starts at kHauteurTitre - 1. monLocsSplitDecale is set by
    // ajusteVisibiliteDefs just before it calls this method.
    const double decale = monLocsSplitDecale ? -1 : 0;
    for (auto [panneau, titre, page] :
         {std::tuple{defsSplit, titreDefView, monWVDef}, std::tuple{locsSplit, titreLocView, monWVLoc}}) {
        const plat::ui::Rect p = panneau->Limites();
        const double d = panneau == locsSplit ? decale : 0;
        titre->MetsCadre(plat::ui::Rect{0, d, p.largeur, kHauteurTitre});
        page->MetsCadre(
            plat::ui::Rect{0, kHauteurTitre + d, p.largeur, p.hauteur > kHauteurTitre ? p.hauteur - kHauteurTitre : 0});
    }
    // Uses the width the loop above has just given to the locutions header, so it has to come
    // after it.
    dragLocsView->MetsCadre(plat::ui::Rect{titreLocView->Cadre().largeur > 10 ? titreLocView->Cadre().largeur - 10 : 0,
                                           0, 10, kHauteurTitre});
}

// Null before a work is taken and for a work that has no options; the list then reaches the bottom
// of its pane.
CouleurFondView* TabAnagrammes::modulateursAffiches() const
{
    for (CouleurFondView* b : {modulateursJokersView, modulateursAnagrammesView, modulateursAnalogiesView})
        if (!b->EstCachee()) return b;
    return nullptr;
}

// Stacks the title, the column header and the list, and leaves the bar's height free at the
// bottom. With 50 points of headers and a bar of 26, a pane 400 high leaves 324 for the list; a
// pane too small for the headers and the bar leaves 0, not a negative height.
void TabAnagrammes::espaceDisponibleChange(CouleurFondView* barre)
{
    const plat::ui::Rect l = vueListe->Limites();
    const double bas = barre != nullptr ? barre->Cadre().hauteur : 0;
    const double haut = kHauteurTitre + plat::ui::VueEnTeteTable::kHauteur;
    monEnTete->MetsCadre(plat::ui::Rect{0, kHauteurTitre, l.largeur, plat::ui::VueEnTeteTable::kHauteur});
    const double ancienBas = maScrollView->Cadre().y + maScrollView->Cadre().hauteur;
    maScrollView->MetsCadre(plat::ui::Rect{0, haut, l.largeur, l.hauteur > haut + bas ? l.hauteur - haut - bas : 0});
    const double nouveauBas = maScrollView->Cadre().y + maScrollView->Cadre().hauteur;
    // Only a list that grew downwards uncovers an area to paint again: from a bottom of 300 to one
    // of 330, the strip of 30 points is marked.
    if (nouveauBas > ancienBas)
        vueListe->MetsBesoinAffichage(plat::ui::Rect{0, ancienBas, l.largeur, nouveauBas - ancienBas});
    cadreListe();
}

// The table is as wide as its scroll view at least and as tall as its rows
// (at least as the scroll view): the scroll view shows the part at its
// position, and the toolkit's list follows that position.
void TabAnagrammes::cadreListe()
{
    // The width does not shrink here: a table 500 wide in a scroll view of 300 stays 500, while
    // one of 200 is stretched to 300.
    const plat::ui::Rect c = maListeView->Cadre();
    maListeView->MetsCadre(
        plat::ui::Rect{0, 0, std::max(maScrollView->Cadre().largeur, c.largeur), maScrollView->Cadre().hauteur});
    maListeView->AjusteAuDefilement();
}

// The table's columns follow the work's.
void TabAnagrammes::colonnesDansLaTable()
{
    static const std::map<std::string, std::pair<const char*, double>> kTitres = {{kCleMots, {"Mot", 150}},
                                                                                  {kCleCategorie, {"Catégorie", 110}},
                                                                                  {kCleLongueur, {"Longueur", 70}},
                                                                                  {kCleFrequence, {"Fréquence", 80}}};
    // The four known columns are all taken out first, so that those of the new work come in the
    // order of mesColonnes and not after leftovers. The order of the map itself plays no part in
    // the display.
    for (const auto& [cle, titre] : kTitres) maListeView->retireColonne(cle);
    for (const std::string& cle : mesColonnes) {
        // at throws for an unknown key, so a key added to ColonnesPour needs its title and width
        // in the table above.
        const auto& t = kTitres.at(cle);
        maListeView->ajouteColonne(ColonneTable{cle, t.first, t.second});
    }
    // The columns have just been added again, so their indicators have to be set again too.
    metsIndicateursTri();
}

// The header shows the first sort key's column with its direction.
void TabAnagrammes::metsIndicateursTri()
{
    static const char* const kColonnes[] = {kCleMots, kCleCategorie, kCleLongueur, kCleFrequence};
    int colonne = -1, direction = 0;
    // Without a sort key the column stays -1; testing trie first keeps that number from being used
    // as an index. The array follows the numbering of colonneDeTri, and a sort column that is not
    // displayed leaves each header without an indicator.
    const bool trie = colonneDeTri(colonne, direction);
    for (const std::string& cle : mesColonnes)
        maListeView->setIndicatorImage(trie && cle == kColonnes[colonne] ? (direction == 1 ? 1 : -1) : 0, cle);
    monEnTete->MetsBesoinAffichage();
}

// A click on a column's header sorts by it in its prototype's direction,
// or the other way when the list is sorted by it already.
void TabAnagrammes::tableViewDidClickTableColumn(TexoTableView&, const ColonneTable& colonne)
{
    static const char* const kColonnes[] = {kCleMots, kCleCategorie, kCleLongueur, kCleFrequence};
    int numero = -1;
    for (int i = 0; i < 4; ++i)
        if (colonne.identifiant == kColonnes[i]) numero = i;
    // A column outside the four sortable ones is ignored.
    if (numero < 0) return;
    int actuelle = -1, direction = 0;
    // The frequency's prototype is descending: the first click gives direction 2, a second click
    // gives 1, a third 2 again.
    if (colonneDeTri(actuelle, direction) && actuelle == numero)
        metsColonneDeTri(numero, direction == 1 ? 2 : 1);
    else
        metsColonneDeTri(numero, PrototypeTri(kColonnes[numero]).ascendant ? 1 : 2);
}

void TabAnagrammes::recharge()
{
    // The former value is put back rather than false, so a call made while notifications are
    // already muted does not turn them on again for its caller.
    const bool avant = monSansNotification;
    monSansNotification = true;
    // The old row numbers mean nothing for the new rows. The selection is therefore lost, and a
    // caller that wants to keep a row has to select it again afterwards.
    maListeView->DeselectionneTout();
    maListeView->reloadData();
    cadreListe();
    monSansNotification = avant;
}

void TabAnagrammes::selectionneSansNotifier(long index)
{
    // Moves the selection without telling the work and without scrolling. A negative index, one
    // past the end or the index of a separator clears the selection.
    const bool avant = monSansNotification;
    monSansNotification = true;
    if (index >= 0 && shouldSelectRow(index))
        maListeView->SelectionneLigne(index);
    else
        maListeView->DeselectionneTout();
    monSansNotification = avant;
}

void TabAnagrammes::prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl)
{
    monCtrlDefSecondaire = ctrl;
}

void TabAnagrammes::prendsCtrlLocSecondaire(CtrlDefinitionsLocutions* ctrl)
{
    monCtrlLocSecondaire = ctrl;
}

void TabAnagrammes::afficheTitre(const std::string& html)
{
    titreOuvrageView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

// A pane whose flag is false keeps its former page and title; it is merely hidden by the call at
// the end.
void TabAnagrammes::afficheDefs(bool defs, const std::string& docDefs, const std::string& titreDefs, bool locs,
                                const std::string& docLocs, const std::string& titreLocs)
{
    if (defs) {
        afficheXMLDansWebView(*monWVDef, docDefs);
        titreDefView->MetsTitre(AttrStringPourHTMLRapide(titreDefs, 2, 5));
    }
    if (locs) {
        afficheXMLDansWebView(*monWVLoc, docLocs);
        titreLocView->MetsTitre(AttrStringPourHTMLRapide(titreLocs, 2, 5));
    }
    ajusteVisibiliteDefs(defs, locs);
}

// Definitions alone unfold pane 0 and fold pane 1; locutions alone do the reverse; both unfold the
// two. With neither, pane 0 stays unfolded but its content is hidden, which leaves an empty area.
// Unfolding comes before folding, so the two panes are not folded at the same time.
void TabAnagrammes::ajusteVisibiliteDefs(bool defs, bool locs)
{
    if (defs || !locs) defsLocsSplit->Deplie(0);
    if (locs) defsLocsSplit->Deplie(1);
    if (!locs) defsLocsSplit->Replie(1);
    if (!defs && locs) defsLocsSplit->Replie(0);
    locsSplit->MetsCachee(!locs);
    defsSplit->MetsCachee(!defs);
    // There is a divider to drag only between two open panes. PoigneeSeparateur reads this hidden
    // state to refuse the divider.
    dragLocsView->MetsCachee(!(defs && locs));
    monLocsSplitDecale = locs && !defs;
    if (defs && locs) {
        // Shares the height in halves: 401 points with a divider of 1 give 200 to the locutions
        // and put the divider at 200. The locutions get at least 1 point even in a split view
        // without height.
        const double h = defsLocsSplit->Limites().hauteur;
        const double taille = std::max(1.0, std::floor(h / 2));
        defsLocsSplit->MetsPositionSeparateur(0, h - taille - defsLocsSplit->EpaisseurSeparateur());
    }
    disposeVues();
}

// A side work (type 16) fills a side pane: the analogies show the
// locutions alone when the definitions have no entry and the locutions
// some, else the definitions with the locutions when they have entries;
// the other lists the definitions alone.
void TabAnagrammes::afficheToi(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr) return;
    if (c->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) {
        // The locutions are not displayed on their own arrival: their text is read further down
        // when the definitions arrive, so showing them alone changes nothing.
        if (c == monCtrlLocSecondaire) return;
        bool defs = true, locs = false;
        if (monOuvrage != nullptr && monOuvrage->DonneTypeDictionnaire() == TexoDefs::kAnalogies &&
            monCtrlLocSecondaire != nullptr) {
            // A definitions and locutions controller is counted by the entries it generated,
            // another kind of work by its results.
            auto nbEntrees = [](CtrlDictionnaires* x) {
                auto* d = dynamic_cast<CtrlDefinitionsLocutions*>(x);
                return d != nullptr ? d->DonneNbEntreesGenerees() : x->DonneNbResultats();
            };
            const std::int32_t nbDefs = nbEntrees(c), nbLocs = nbEntrees(monCtrlLocSecondaire);
            // With 0 definitions and 3 locutions the locutions are alone; with 0 and 0 the empty
            // definitions page is shown; with 2 and 3 both are.
            if (nbDefs < 1 && nbLocs != 0) {
                defs = false;
                locs = true;
            } else {
                locs = nbLocs > 0;
            }
        }
        const std::string docLocs = locs ? Utf8(monCtrlLocSecondaire->DonneTexteArticle()) : std::string();
        const std::string titreLocs =
            locs ? Utf8(monCtrlLocSecondaire->DonneTexteResultat(UniChaine(), true)) : std::string();
        afficheDefs(defs, defs ? Utf8(c->DonneTexteArticle()) : std::string(),
                    defs ? Utf8(c->DonneTexteResultat(UniChaine(), true)) : std::string(), locs, docLocs, titreLocs);
        return;
    }
    // For the work already shown this changes nothing. For another it empties the list and sets
    // columns and options, so it has to come before the results are taken.
    prendsOuvrage(c);
    // A work that offers several lists is shown with separators between them, and its single list
    // is then not read.
    if (const auto* listes = c->DonneListesResultats(); listes != nullptr)
        prendsListeDeListes(listes);
    else
        prendsResultats(c->DonneListeResultats());
    afficheTitre(Utf8(c->DonneTexteResultat(UniChaine(), true)));
    // Only an analogies work says whether the proper names box can be used, so the box is left as
    // it is for the others.
    if (auto* analogies = dynamic_cast<CtrlAnalogies*>(c); analogies != nullptr)
        activeOnomastique(analogies->DonneAOnomastique());
}

long TabAnagrammes::numberOfRowsInTableView(TexoTableView&)
{
    return numberOfRowsInTableView();
}

plat::ui::TexteAttribue TabAnagrammes::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee)
{
    return plat::ui::TexteAttribue(Utf8De(objectValue(colonne.identifiant, rangee)));
}

bool TabAnagrammes::tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                                  plat::ui::PressePapiers& pressePapiers)
{
    return writeRowsToPasteboard(std::vector<long>(rangees.begin(), rangees.end()), pressePapiers);
}

void TabAnagrammes::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    prendsOuvrageEtDis(ctrl);
}

// Null: true and nothing else; the work shown: false. The bar of the work
// is shown at its full height, the others get none.
bool TabAnagrammes::prendsOuvrageEtDis(CtrlDictionnaires* ctrl)
{
    if (ctrl == nullptr) return true;
    if (ctrl == monOuvrage) return false;
    // The work that leaves the tab is marked to compute again.
    if (monOuvrage != nullptr) monOuvrage->MetsCalculRequis();
    monOuvrage = ctrl;
    // Emptied before recharge below, so the table shows no row of the former work under the new
    // columns.
    maListeModele.clear();
    const int type = ctrl->DonneTypeDictionnaire();
    CouleurFondView* barre = nullptr;
    double hauteur = 0;
    if (type == TexoDefs::kJokers) {
        barre = modulateursJokersView;
        hauteur = monHauteurModJokers;
    } else if (type == TexoDefs::kAnagrammes) {
        barre = modulateursAnagrammesView;
        hauteur = monHauteurModAnagrammes;
    } else if (type == TexoDefs::kAnalogies) {
        barre = modulateursAnalogiesView;
        hauteur = monHauteurModAnalogies;
    }
    // Exactly the work's bar, if it has one, is left visible. Heights and hidden states are set
    // before ajusteVisibiliteDefs, because the layout it triggers reads both to find the room left
    // for the list.
    for (CouleurFondView* b : {modulateursJokersView, modulateursAnagrammesView, modulateursAnalogiesView}) {
        const plat::ui::Rect c = b->Cadre();
        b->MetsCadre(plat::ui::Rect{c.x, c.y, c.largeur, b == barre ? hauteur : 0});
        b->MetsCachee(b != barre);
    }
    mesColonnes = ColonnesPour(type);
    colonnesDansLaTable();
    recharge();
    ajusteVisibiliteDefs(true, false);
    // Null stands for monOuvrage, already replaced above: the new work receives the state of its
    // boxes.
    ajusteOptionsDansControleur(nullptr);
    return true;
}

void TabAnagrammes::ajusteOptionsDansControleur(CtrlDictionnaires* ctrl)
{
    // Hands the state of the boxes to the work of the matching type; other types have no options
    // here. Each cast is checked, so a controller whose class does not match its type is left
    // alone.
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr) return;
    switch (c->DonneTypeDictionnaire()) {
        case TexoDefs::kAnagrammes:
            if (auto* a = dynamic_cast<CtrlAnagrammes*>(c); a != nullptr)
                a->MetsOptions(caseAjouterCochee(), caseEnleverCochee(), casePonctAnagrCochee(), true);
            break;
        case TexoDefs::kJokers:
            if (auto* j = dynamic_cast<CtrlJokers*>(c); j != nullptr)
                j->MetsOptions(caseAccentsCochee(), caseFlexionsCochee(), casePonctuationCochee());
            break;
        case TexoDefs::kAnalogies:
            // Compared first because the change also requires a new calculation; an unchanged box
            // must not cause one.
            if (auto* a = dynamic_cast<CtrlAnalogies*>(c);
                a != nullptr && a->DonneAvecOnomastique() != caseOnomastiqueCochee()) {
                a->MetsAvecOnomastique(caseOnomastiqueCochee());
                a->MetsCalculRequis();
            }
            break;
        default: break;
    }
}

// ---- History

void TabAnagrammes::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    // Stores the selected row, the sort and the scroll position. The row is -1 when nothing is
    // selected, and the record number is set to 0 so that retablisEtat goes by the row. A state
    // that is not of a list keeps the scroll position alone.
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (etat == nullptr || c == nullptr) return;
    if (auto* e = dynamic_cast<EtatOuvrageListe*>(etat); e != nullptr) {
        e->monIndexSelection = static_cast<std::int32_t>(indexSelection());
        e->monNoMotSelection = 0;
        int colonne = 0, direction = 0;
        // The column is 0 to 3 and the direction 1 or 2, so both fit in a byte. Without a sort key
        // the fields of the state are left as they were.
        if (colonneDeTri(colonne, direction)) {
            e->maColonneTri = static_cast<std::uint8_t>(colonne);
            e->monSensTri = static_cast<std::uint8_t>(direction);
        }
    }
    // The fraction is cut: a position of 120.7 is kept as 120.
    etat->maPositionDefilement = static_cast<std::int32_t>(positionDefilement());
}

void TabAnagrammes::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    if (etat == nullptr || ctrl == nullptr) return;
    const auto* e = dynamic_cast<const EtatOuvrageListe*>(etat);
    // The boxes are set before the work is taken, because prendsOuvrage is what passes their state
    // to a new work, and the calculation comes after that.
    if (const auto* a = dynamic_cast<const EtatAnagrammes*>(etat); a != nullptr) {
        metsCaseAjouter(a->mesOptions[EtatAnagrammes::kAjouteLettres]);
        metsCaseEnlever(a->mesOptions[EtatAnagrammes::kEnleveLettres]);
        metsCasePonctAnagr(a->mesOptions[EtatAnagrammes::kPonctuation]);
    } else if (const auto* j = dynamic_cast<const EtatJokers*>(etat); j != nullptr) {
        metsCaseAccents(j->mesOptions[EtatJokers::kAccents]);
        metsCaseFlexions(j->mesOptions[EtatJokers::kFormesFlechies]);
        metsCasePonctuation(j->mesOptions[EtatJokers::kPonctuation]);
    } else if (const auto* o = dynamic_cast<const EtatAnalogies*>(etat); o != nullptr) {
        metsCaseOnomastique(o->mesOptions[EtatAnalogies::kOnomastique]);
    }
    // Keeps postPrendreResultats from selecting the first row when the results arrive; the row of
    // the state is selected further down.
    monAffichageSansSelection = true;
    prendsOuvrage(ctrl);
    ctrl->CalculeResultats();
    // A work that brought no list leaves no reselection pending.
    monAffichageSansSelection = false;
    if (e != nullptr) {
        // The sort comes before the selection because the stored row number counts in the sorted
        // order. A direction other than 1 or 2 means that no sort was stored, and the current one
        // stays.
        if (e->monSensTri == 1 || e->monSensTri == 2) metsColonneDeTri(e->maColonneTri, e->monSensTri);
        // Row 0 with a record number above 0 means that the row is to be found by its record;
        // otherwise the row number is used, and -1 selects nothing.
        if (e->monIndexSelection == 0 && e->monNoMotSelection > 0)
            selectionneLignePourNoMot(e->monNoMotSelection);
        else if (e->monIndexSelection >= 0)
            selectionneIndex(e->monIndexSelection);
    }
    // Last, because selecting a row scrolls the list to it and would undo the restored position.
    restaureDefilementVertical(etat->maPositionDefilement);
}

// ---- The boxes

bool TabAnagrammes::caseAccentsCochee() const
{
    return caseAccents->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::caseFlexionsCochee() const
{
    return caseFlexions->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::casePonctuationCochee() const
{
    return casePonctuation->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::caseAjouterCochee() const
{
    return caseAjouter->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::caseEnleverCochee() const
{
    return caseEnlever->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::casePonctAnagrCochee() const
{
    return casePonctAnagr->Etat() == plat::ui::EtatControle::Allume;
}
bool TabAnagrammes::caseOnomastiqueCochee() const
{
    return caseOnomastique->Etat() == plat::ui::EtatControle::Allume;
}
void TabAnagrammes::metsCaseAccents(bool oui)
{
    caseAccents->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCaseFlexions(bool oui)
{
    caseFlexions->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCasePonctuation(bool oui)
{
    casePonctuation->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCaseAjouter(bool oui)
{
    caseAjouter->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCaseEnlever(bool oui)
{
    caseEnlever->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCasePonctAnagr(bool oui)
{
    casePonctAnagr->MetsEtat(Etat(oui));
}
void TabAnagrammes::metsCaseOnomastique(bool oui)
{
    caseOnomastique->MetsEtat(Etat(oui));
}
// Only the enabled state changes here, not the tick, which caseOnomastiqueCochee goes on reading.
// A disabled box shows no tool tip.
void TabAnagrammes::activeOnomastique(bool oui)
{
    caseOnomastique->MetsActif(oui);
}

// Passes the options on, asks for a refresh and then finds the selected word again in the new
// list: the same word and category if possible, else the same word, else the nearest one after it.
// The steps after Poste read the list as already refreshed, so they count on the refresh taking
// place during that call.
void TabAnagrammes::basculeCase(plat::ui::Controle& sender)
{
    ajusteOptionsDansControleur(nullptr);
    // The two texts are copied, since a pointer to the row would not survive the rebuilding of the
    // model.
    std::optional<std::pair<std::u16string, std::u16string>> retenu;
    if (maListeView->LignesChoisies().size() == 1)
        if (const Ligne* l = lignePourIndex(indexSelection(), nullptr); l != nullptr && !l->EstSeparateur())
            retenu = std::make_pair(l->mots, l->categorie);
    // With a word to find again, the refresh must not select the first row and report it to the
    // work in the meantime.
    if (retenu) monAffichageSansSelection = true;
    plat::CentreNotifications::ParDefaut().Poste(kNotificationRafraichir, &sender);
    if (!retenu) return;
    // Cleared by hand as well, because an empty list or a refresh that brought no results leaves
    // it set, and the next list would then open without a selection.
    monAffichageSansSelection = false;
    const long n = numberOfRowsInTableView();
    if (n == 0) {
        afficheMotRemplacement();
        return;
    }
    const std::string mot = Utf8De(retenu->first);
    // After a refresh nothing is selected, so the search starts from the top and stops at the
    // first row with the same word.
    if (cherche(mot, 1, true, true, 2).value_or(false)) {
        // Goes on through the rows with the same word until the category agrees. If the noun
        // "ferme" was selected and the adverb comes first, the second hit is kept. The search does
        // not wrap here: with wrapping, a category that is gone would make this turn for ever.
        // When no further row matches, the last hit stays selected.
        for (;;) {
            const Ligne* l = lignePourIndex(indexSelection(), nullptr);
            if (l == nullptr || l->categorie == retenu->second || !cherche(mot, 1, true, false, 2).value_or(false))
                break;
        }
        return;
    }
    // The word is gone: the first row that does not sort before it is taken, else the last row.
    // For "lune" among "lac", "mer" and "nid" that is row 1; for "zoo" it is row 2.
    long cible = n - 1;
    for (long i = 0; i < n; ++i) {
        const Ligne* l = lignePourIndex(i, nullptr);
        if (l != nullptr && !l->EstSeparateur() && plat::CompareLocaliseSansCasse(l->mots, retenu->first) >= 0) {
            cible = i;
            break;
        }
    }
    if (cible != indexSelection()) selectionneIndex(cible);
}

// ---- Find panel, side panes, text size, printing

plat::ui::Vue* TabAnagrammes::clientRecherche()
{
    // The side page that has the focus is searched; in all other cases, a tab outside a window
    // included, the list is.
    if (plat::ui::Fenetre* f = view()->FenetreDeVue(); f != nullptr) {
        if (EstDans(f->PremierRepondeur(), monWVDef)) return monWVDef;
        if (EstDans(f->PremierRepondeur(), monWVLoc)) return monWVLoc;
    }
    return maListeView;
}

// From the row after (or before) the selected one; with none, from the
// first (or the last) row. The walk stops after one lap.
std::optional<bool> TabAnagrammes::cherche(const std::string& texte, int direction, bool respecterCasse, bool boucle,
                                           int typeRecherche)
{
    const long n = numberOfRowsInTableView();
    if (n == 0 || texte.empty()) return false;
    const bool avant = direction != 0;
    const long choisie = indexSelection();
    long i = 0;
    if (choisie < 0) {
        i = avant ? 0 : n - 1;
    } else {
        // From the last of 10 rows, a forward search goes on at row 0 when it may wrap and fails
        // at once when it may not.
        i = choisie + (avant ? 1 : -1);
        if (i >= n || i < 0) {
            if (!boucle) return false;
            i = avant ? 0 : n - 1;
        }
    }
    const UniChaine cherche = U(texte);
    // The lap ends on returning to this row. When a row is selected it is the last one tested, so
    // a word that occurs only there is found again instead of being reported missing.
    const long depart = i;
    for (;;) {
        const Ligne* l = lignePourIndex(i, nullptr);
        // Separators are passed over, so their dashes cannot be found. A hit is selected through
        // selectionneIndex and so reaches the work; a failed search leaves the selection as it
        // was.
        if (l != nullptr && !l->EstSeparateur() &&
            ChaineCorrespond(
                UniChaine(reinterpret_cast<const UniChar*>(l->mots.data()), static_cast<int>(l->mots.size())), cherche,
                respecterCasse, typeRecherche)) {
            selectionneIndex(i);
            return true;
        }
        i += avant ? 1 : -1;
        if (i >= n || i < 0) {
            if (!boucle) return false;
            i = avant ? 0 : n - 1;
        }
        if (i == depart) return false;
    }
}

std::optional<bool> TabAnagrammes::contientSeulement()
{
    return false;
}

std::optional<std::string> TabAnagrammes::donneSelection()
{
    // An empty text stands for no selection as well as for several rows.
    if (maListeView->LignesChoisies().size() != 1) return std::string();
    const Ligne* l = lignePourIndex(indexSelection(), nullptr);
    return l != nullptr ? Utf8De(l->mots) : std::string();
}

// The side pages get the factor multiplied by their own constant. The row height is rounded to
// whole points: a line of 16 points at 1.2 gives 19.2, hence 19.
void TabAnagrammes::setTextSizeMultiplier(float facteur)
{
    monWVDef->MetsMultiplicateurTexte(facteur * kFacteurTexteDefs);
    monWVLoc->MetsMultiplicateurTexte(facteur * kFacteurTexteDefs);
    // Set before the reload because tableViewWillDisplayCell takes the font size from it.
    monFacteurTexte = facteur;
    maListeView->MetsHauteurLigne(
        std::round(plat::ui::GeometrieTexte::Installee().HauteurLigne(maFonteListe) * facteur));
    maListeView->reloadData();
    // Taller rows make a taller table, so its frame has to follow.
    cadreListe();
}

void TabAnagrammes::print()
{
    plat::ui::Fenetre* fenetre = view()->FenetreDeVue();
    if (fenetre == nullptr || monOuvrage == nullptr) return;
    // A work without results prints its title on a page of its own, as an article tab does;
    // otherwise the table itself is printed.
    if (monOuvrage->DonneNbResultats() != 0)
        UtilitairesImpression::imprimeLeTableView(*maListeView, *fenetre);
    else
        UtilitairesImpression::imprimeFenetreSansContenu(*fenetre, titreOuvrageView->Titre(), true);
}

bool TabAnagrammes::validateMenuItem(const plat::ui::ElementMenu&)
{
    // Same rule as for the article tabs, so a word without results or a note is enough to enable
    // the command.
    return ImpressionArticle::peutImprimer(*view(), monOuvrage, ctrlFen);
}

bool TabAnagrammes::validateToolbarItem(const std::string& identifiant)
{
    // The menu item is built only to suit the signature: validateMenuItem does not read it. Other
    // toolbar items are refused.
    return identifiant == ImpressionArticle::kOutilImpression && validateMenuItem(plat::ui::ElementMenu(identifiant));
}

// The word goes to the secondary definitions controller, not to the work of the list; without such
// a controller the click has no effect.
void TabAnagrammes::motCliquePourDef(const std::string& mot)
{
    if (monCtrlDefSecondaire != nullptr) monCtrlDefSecondaire->TraiteLien(U(mot));
}

void TabAnagrammes::motCliquePourDef(plat::ui::ElementMenu& element)
{
    // Takes the word in either string type and ignores other objects. The items made by
    // menuPourLigne carry a record instead and call the window controller directly.
    const std::any& objet = element.ObjetRepresente();
    if (const auto* s = std::any_cast<std::string>(&objet); s != nullptr)
        motCliquePourDef(*s);
    else if (const auto* s16 = std::any_cast<std::u16string>(&objet); s16 != nullptr)
        motCliquePourDef(Utf8De(*s16));
}

void TabAnagrammes::webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien)
{
    // The page that was clicked decides which controller follows the link; a page that is neither
    // of the two has none.
    CtrlDictionnaires* c = &vue == monWVDef ? monCtrlDefSecondaire : &vue == monWVLoc ? monCtrlLocSecondaire : nullptr;
    if (c != nullptr) c->TraiteLien(U(Utf8De(lien)));
}

void TabAnagrammes::webViewDidFinishLoadForFrame(plat::web::VueWeb& vue)
{
    // The tab or the page may be gone when the delay has passed. The task holds only weak tokens
    // and the bare view pointer, which it uses after both tokens were found alive.
    std::weak_ptr<bool> vivant = monVivant, jeton = vue.Jeton();
    plat::web::VueWeb* v = &vue;
    plat::Boucle::Courante().ExecuteApres(kDelaiDefilement, [vivant, jeton, v] {
        if (!vivant.expired() && !jeton.expired()) v->EvalueScript(FonctionJSPourDefilerAAncre("PremierSurlignement"));
    });
}

// ---- The model

TabAnagrammes::Ligne TabAnagrammes::LigneSeparatrice()
{
    // The record stays null, which is what marks a separator. The row is alone in its block, so
    // sorting cannot move it.
    Ligne l;
    l.mots = kTiretsMots;
    l.categorie = kTiretsCategorie;
    l.categorieTri = kTiretsCategorie;
    return l;
}

// A null list is a separator block; a line without record is left out (a
// row without record would read as a separator).
void TabAnagrammes::prendsListe(const CtrlDictionnaires::ListeResultats* liste)
{
    Bloc bloc;
    if (liste == nullptr) {
        bloc.push_back(LigneSeparatrice());
    } else {
        bloc.reserve(liste->size());
        for (const CtrlDictionnaires::MotResultat* m : *liste) {
            if (m == nullptr || m->monMotResultat == nullptr) continue;
            Ligne l;
            // The texts are copied into the row but the record is kept by pointer, so the records
            // have to live as long as the row is in the model.
            l.mots = std::u16string(m->monTexte.Vue());
            // Counts UTF-16 units: "mot" gives 3, and a character outside the basic plane counts
            // for 2.
            l.longueur = static_cast<std::int32_t>(l.mots.size());
            l.frequence = m->maFrequence;
            l.categorie = std::u16string(m->maCategorie.Vue());
            l.categorieTri = std::u16string(m->maCategoriePourTri.Vue());
            l.masqueFormat = m->monMasque;
            l.objetMot = m->monMotResultat;
            bloc.push_back(std::move(l));
        }
    }
    // An empty list still adds its empty block; the index methods pass over it because its size is
    // 0.
    maListeModele.push_back(std::move(bloc));
}

void TabAnagrammes::prendsResultats(const CtrlDictionnaires::ListeResultats* liste)
{
    maListeModele.clear();
    // Tested here because prendsListe would turn a null list into a separator row, whereas no list
    // must give an empty table.
    if (liste != nullptr) prendsListe(liste);
    postPrendreResultats();
}

void TabAnagrammes::prendsListeDeListes(const std::vector<CtrlDictionnaires::ListeResultats*>* listes)
{
    maListeModele.clear();
    if (listes != nullptr)
        for (size_t i = 0; i < listes->size(); ++i) {
            // The separator goes before each list but the first: lists of 4 and 2 words give
            // blocks of 4, 1 and 2 rows, with the separator at row 4.
            if (i > 0) prendsListe(nullptr);
            prendsListe((*listes)[i]);
        }
    postPrendreResultats();
}

// Sorted and shown with nothing selected; then the first row (the
// no-result alert for an empty list) unless the caller selects a row of
// its own.
void TabAnagrammes::postPrendreResultats()
{
    // trie reloads the table itself but may select a row again; the second reload clears that, so
    // the choice below starts from an empty selection.
    trie();
    recharge();
    const long n = numberOfRowsInTableView();
    // An empty list goes through selectionneIndex(-1) whatever the flag says, so the alert is
    // still shown. The flag is then left for the caller that set it to clear.
    if (!monAffichageSansSelection || n == 0)
        selectionneIndex(n > 0 ? 0 : -1);
    else
        monAffichageSansSelection = false;
}

// ---- Sorting

TabAnagrammes::DescripteurTri TabAnagrammes::PrototypeTri(const std::string& colonne)
{
    // The first direction of each column: frequency and category start descending, length and word
    // ascending. The category column sorts by kCleCategorieTri and not by the text it displays. An
    // unknown key falls back on the word.
    if (colonne == kCleLongueur) return {kCleLongueur, true};
    if (colonne == kCleFrequence) return {kCleFrequence, false};
    if (colonne == kCleCategorie || colonne == kCleCategorieTri) return {kCleCategorieTri, false};
    return {kCleMots, true};
}

// The descriptors in turn, their keys read once before the sort (not at
// each comparison); the word by the localised comparison ignoring case, the
// numbers and the category key as they are.
std::vector<TabAnagrammes::CleResolue> TabAnagrammes::clesDeTri() const
{
    std::vector<CleResolue> cles;
    cles.reserve(mesDescripteurs.size());
    for (const DescripteurTri& d : mesDescripteurs) {
        const CleTri cle = d.cle == kCleLongueur       ? CleTri::Longueur
                           : d.cle == kCleFrequence    ? CleTri::Frequence
                           : d.cle == kCleCategorieTri ? CleTri::CategorieTri
                                                       : CleTri::Mots;
        cles.push_back({cle, d.ascendant});
    }
    return cles;
}

// Returns false for rows equal on all keys, as stable_sort requires of its comparison. For a
// descending frequency, 7 against 3 gives c = 1 and the answer true, so 7 comes first.
bool TabAnagrammes::avant(const std::vector<CleResolue>& cles, const Ligne& a, const Ligne& b)
{
    for (const CleResolue& d : cles) {
        int c = 0;
        switch (d.cle) {
            // The difference of two tests gives -1, 0 or 1 without a subtraction that could
            // overflow.
            case CleTri::Longueur: c = (a.longueur > b.longueur) - (a.longueur < b.longueur); break;
            case CleTri::Frequence: c = (a.frequence > b.frequence) - (a.frequence < b.frequence); break;
            case CleTri::CategorieTri:
                c = a.categorieTri.compare(b.categorieTri) < 0 ? -1 : (a.categorieTri == b.categorieTri ? 0 : 1);
                break;
            case CleTri::Mots: c = plat::CompareLocaliseSansCasse(a.mots, b.mots); break;
        }
        if (c != 0) return d.ascendant ? c < 0 : c > 0;
    }
    return false;
}

// The row selected alone is found again by its record, without telling
// the work (its selection has not changed).
void TabAnagrammes::trie()
{
    // The block number and the record are read before the sort. Afterwards the pointer to the row
    // may show another word, while the block number still holds because rows do not leave their
    // block.
    long bloc = -1;
    const Ligne* choisie =
        maListeView->LignesChoisies().size() == 1 ? lignePourIndex(indexSelection(), &bloc) : nullptr;
    const CtrlDictionnaires::Fiche* objet = choisie != nullptr ? choisie->objetMot : nullptr;
    const std::vector<CleResolue> cles = clesDeTri();
    // The sort is stable: with a single key, equal rows keep their previous order. Sorting by word
    // and then by category leaves the words in order within each category.
    for (Bloc& b : maListeModele)
        std::stable_sort(b.begin(), b.end(), [&cles](const Ligne& x, const Ligne& y) { return avant(cles, x, y); });
    metsIndicateursTri();
    recharge();
    // With no row or several rows selected before the sort, the selection stays cleared by the
    // reload.
    if (objet == nullptr) return;
    const Bloc& b = maListeModele[static_cast<size_t>(bloc)];
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].objetMot == objet) {
            selectionneSansNotifier(indexPourLigne(static_cast<long>(i), bloc));
            return;
        }
}

// Reports the first key only: column 0 is the word, 1 the category, 2 the length, 3 the frequency;
// direction 1 is ascending, 2 descending. With no key both arguments are left untouched.
bool TabAnagrammes::colonneDeTri(int& colonne, int& direction) const
{
    if (mesDescripteurs.empty()) return false;
    const DescripteurTri& d = mesDescripteurs.front();
    colonne = d.cle == kCleMots ? 0 : d.cle == kCleLongueur ? 2 : d.cle == kCleFrequence ? 3 : 1;
    direction = d.ascendant ? 1 : 2;
    return true;
}

// Replaces all the sort keys by this one and sorts at once. Direction 1 is ascending and any other
// value descending; a column outside 0 to 3 is ignored, which matters for numbers read from a
// stored state.
void TabAnagrammes::metsColonneDeTri(int colonne, int direction)
{
    static const char* const kColonnes[] = {kCleMots, kCleCategorie, kCleLongueur, kCleFrequence};
    if (colonne < 0 || colonne > 3) return;
    DescripteurTri d = PrototypeTri(kColonnes[colonne]);
    if (d.ascendant != (direction == 1)) d.ascendant = !d.ascendant;
    mesDescripteurs = {d};
    trie();
}

// ---- Selection and indexes

long TabAnagrammes::indexSelection() const
{
    // The -1 is stored as such in the history, and cherche takes it as a start from one end of the
    // list.
    return maListeView->LignesChoisies().empty() ? -1 : maListeView->LigneChoisie();
}

void TabAnagrammes::selectionneIndex(long index)
{
    if (index >= 0) {
        // A separator or an index past the end clears the selection instead of choosing a
        // neighbouring row.
        if (!shouldSelectRow(index)) {
            maListeView->DeselectionneTout();
            return;
        }
        // Not muted: the table's selection callback is what passes the word on to the work.
        maListeView->SelectionneLigne(index);
        maListeView->scrollRowToVisible(index);
        // Takes away the alert that an earlier empty list may have left on screen.
        DAlerteTranslucide::AnnuleAlerte();
        return;
    }
    // A negative index stands for a list without results. The table is cleared silently because
    // the work is told explicitly two steps further down, with no record and an empty word.
    selectionneSansNotifier(-1);
    if (monOuvrage == nullptr) return;
    monOuvrage->ChangeSelection(nullptr, UniChaine());
    afficheMotRemplacement();
    // The alert is laid over the parent view, or over the tab's own view when it has no parent.
    plat::ui::Vue* sur = view()->SuperVue() != nullptr ? view()->SuperVue() : view();
    DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "", sur, true);
}

double TabAnagrammes::positionDefilement() const
{
    return maScrollView->Position().y;
}

void TabAnagrammes::restaureDefilementVertical(double y)
{
    // The horizontal position is kept as it is.
    maScrollView->DefileVers(plat::ui::Point{maScrollView->Position().x, y});
}

bool TabAnagrammes::selectionneLignePourNoMot(std::int32_t noMot)
{
    long i = 0;
    for (const Bloc& b : maListeModele)
        for (const Ligne& l : b) {
            // Separators have no record and cannot match, but they are counted below, since i has
            // to be the row number in the table. The first match wins; without one the selection
            // does not change.
            if (l.objetMot != nullptr && l.objetMot->noMot == noMot) {
                selectionneIndex(i);
                return true;
            }
            ++i;
        }
    return false;
}

const TabAnagrammes::Ligne* TabAnagrammes::lignePourIndex(long index, long* bloc) const
{
    if (index < 0) return nullptr;
    long reste = index;
    for (size_t b = 0; b < maListeModele.size(); ++b) {
        const long n = static_cast<long>(maListeModele[b].size());
        if (reste < n) {
            if (bloc != nullptr) *bloc = static_cast<long>(b);
            return &maListeModele[b][static_cast<size_t>(reste)];
        }
        reste -= n;
    }
    return nullptr;
}

long TabAnagrammes::indexPourLigne(long ligne, long bloc) const
{
    if (bloc < 0 || bloc >= static_cast<long>(maListeModele.size()) || ligne < 0 ||
        ligne >= static_cast<long>(maListeModele[static_cast<size_t>(bloc)].size()))
        return -1;
    long index = ligne;
    for (long b = 0; b < bloc; ++b) index += static_cast<long>(maListeModele[static_cast<size_t>(b)].size());
    return index;
}

// ---- The table

long TabAnagrammes::numberOfRowsInTableView() const
{
    long n = 0;
    for (const Bloc& b : maListeModele) n += static_cast<long>(b.size());
    return n;
}

std::u16string TabAnagrammes::objectValue(const std::string& colonne, long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    if (l == nullptr) return {};
    auto nombre = [](std::int32_t n) {
        const std::string s = std::to_string(n);
        // The digits and the minus sign are plain ASCII, so widening them one by one is enough.
        return std::u16string(s.begin(), s.end());
    };
    if (colonne == kCleMots) return l->mots;
    if (colonne == kCleCategorie) return l->categorie;
    if (colonne == kCleCategorieTri) return l->categorieTri;
    if (colonne == kCleLongueur) return nombre(l->longueur);
    // A negative frequency shows an empty cell, while 0 is shown as a number.
    if (colonne == kCleFrequence) return l->frequence < 0 ? std::u16string() : nombre(l->frequence);
    if (colonne == kCleMasqueFormat) return nombre(static_cast<std::int32_t>(l->masqueFormat));
    return {};
}

bool TabAnagrammes::shouldSelectRow(long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    return l != nullptr && !l->EstSeparateur();
}

bool TabAnagrammes::estGras(long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    return l != nullptr && (l->masqueFormat & kMasqueGras) != 0;
}

bool TabAnagrammes::writeRowsToPasteboard(const std::vector<long>& lignes, plat::ui::PressePapiers& pressePapiers) const
{
    std::u16string texte;
    const Ligne* seule = nullptr;
    int nb = 0;
    for (long i : lignes) {
        const Ligne* l = lignePourIndex(i, nullptr);
        if (l == nullptr || l->EstSeparateur()) continue;
        // The return goes before each word but the first, so the text does not end with one.
        // Separators are skipped and not counted.
        if (nb++ > 0) texte += u'\r';
        texte += l->mots;
        seule = l;
    }
    // Comes before the types are declared, so a selection of separators alone leaves the
    // pasteboard as it was.
    if (nb == 0) return false;
    pressePapiers.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pressePapiers.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, Utf8De(texte));
    // The archived record goes along only with a single word; seule is then that word's row.
    if (nb == 1 && seule->objetMot != nullptr)
        pressePapiers.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers,
                                  InterfaceAnalexMotResultatObjC(*seule->objetMot).Archive());
    return true;
}

// ---- The table's delegate

std::optional<bool> TabAnagrammes::tableViewShouldSelectRow(TexoTableView&, long rangee)
{
    return shouldSelectRow(rangee);
}

void TabAnagrammes::tableViewWillDisplayCell(TexoTableView&, CelluleTable& cellule, const ColonneTable&, long rangee)
{
    const Ligne* l = lignePourIndex(rangee, nullptr);
    if (l == nullptr) return;
    plat::ui::AttributsTexte a;
    // The size is worked out from the base font each time, so successive factors do not add up.
    // The weight comes from the row's mask.
    a.police = plat::ui::Police{maFonteListe.nom, maFonteListe.taille * monFacteurTexte, estGras(rangee)};
    if (l->EstSeparateur()) a.premierPlan = plat::ui::Couleur{0.5, 0.5, 0.5, 1};
    cellule.valeur.MetsAttributs(0, cellule.valeur.Longueur(), a);
}

std::unique_ptr<plat::ui::Menu> TabAnagrammes::menuPourLigne(long rangee)
{
    // A separator gets no menu at all. Outside the rows, the menu holds just the copies of the
    // list's own items.
    auto menu = std::make_unique<plat::ui::Menu>();
    const Ligne* l = numberOfRowsInTableView() > 0 ? lignePourIndex(rangee, nullptr) : nullptr;
    if (l != nullptr) {
        if (l->EstSeparateur()) return nullptr;
        const int type = monOuvrage != nullptr ? monOuvrage->DonneTypeDictionnaire() : TexoDefs::kAucunDictionnaire;
        // Family lists offer 1 then 0, analogies 0 then 1. The other types give 1 twice; the
        // second title is then the same as the first and is left out below.
        const int premier = type == TexoDefs::kAnalogies ? 0 : 1;
        const int second = type == TexoDefs::kFamille ? 0 : 1;
        auto ajoute = [&](int travail, const std::string& titre) {
            plat::ui::ElementMenu& e = menu->AjouteElement(titre, travail);
            e.MetsObjetRepresente(l->objetMot);
            e.MetsAction([this](plat::ui::ElementMenu& element) {
                // The window controller is tested again because the action runs later, when the
                // item is chosen.
                if (ctrlFen != nullptr) ctrlFen->motCliquePourDef(element);
            });
        };
        if (ctrlFen != nullptr) {
            const std::string titre = ctrlFen->titrePourTypeDictionnaire(premier, l->mots).Texte();
            ajoute(premier, titre);
            if (const std::string autre = ctrlFen->titrePourTypeDictionnaire(second, l->mots).Texte(); autre != titre)
                ajoute(second, autre);
        }
    }
    if (!menu->Elements().empty()) menu->AjouteElement("-");
    // The list's items are copied into new ones, so its own menu stays whole for the next click.
    if (plat::ui::Menu* propre = maListeView->menu(); propre != nullptr)
        for (const auto& e : propre->Elements()) CopieElementMenu(*e, menu->AjouteElement(e->Titre(), e->Tag()));
    return menu;
}

std::optional<plat::ui::Menu*> TabAnagrammes::tableViewMenuForTableColumn(TexoTableView&, const ColonneTable*,
                                                                          long rangee)
{
    // The tab keeps the menu because the caller receives a bare pointer, which holds until the
    // next request replaces it. A separator gives a filled optional with a null menu.
    monMenuLigne = menuPourLigne(rangee);
    return monMenuLigne.get();
}

std::optional<std::vector<const ColonneTable*>> TabAnagrammes::tableViewDonneColonnesDrag(TexoTableView& table)
{
    // Only the word column takes part in the drag; without that column the answer is an empty
    // list.
    for (const ColonneTable& c : table.colonnes())
        if (c.identifiant == kCleMots) return std::vector<const ColonneTable*>{&c};
    return std::vector<const ColonneTable*>{};
}

std::optional<std::shared_ptr<plat::ui::ImageDessinee>> TabAnagrammes::tableViewTronqueImageDrag(
    TexoTableView& table, const std::shared_ptr<plat::ui::ImageDessinee>& image)
{
    if (image == nullptr) return image;
    // The new image is as wide as the word column and keeps the height: 410 points over a column
    // of 150 become 150. Without that column the image keeps its own width.
    double largeur = image->Taille().largeur;
    for (const ColonneTable& c : table.colonnes())
        if (c.identifiant == kCleMots) largeur = c.largeur;
    auto tronquee = std::make_shared<plat::ui::ImageDessinee>(plat::ui::Taille{largeur, image->Taille().hauteur});
    tronquee->Contexte() = image->Contexte();
    tronquee->MetsNom(image->Nom());
    return tronquee;
}

void TabAnagrammes::tableViewSelectionDidChange()
{
    if (monOuvrage == nullptr) return;
    const std::set<long>& choisies = maListeView->LignesChoisies();
    const long n = numberOfRowsInTableView();
    // Rows without a selection are a passing state, as when a separator was refused: the work
    // keeps the word it had.
    if (choisies.empty() && n > 0) return;
    const CtrlDictionnaires::Fiche* fiche = nullptr;
    // The work gets a record only for a single selected row. Several rows or an empty list give it
    // none, with an empty word.
    if (choisies.size() == 1 && n > 0)
        if (const Ligne* l = lignePourIndex(*choisies.begin(), nullptr); l != nullptr) fiche = l->objetMot;
    monOuvrage->ChangeSelection(fiche,
                                fiche != nullptr ? UniChaine(fiche->mot, UniChaine::kCodageMacRoman) : UniChaine());
    afficheMotRemplacement();
}

void TabAnagrammes::doubleCliqueLigne(long rangee, unsigned modificateurs)
{
    const Ligne* l = lignePourIndex(rangee, nullptr);
    if (l == nullptr || l->EstSeparateur() || ctrlFen == nullptr) return;
    const bool option = (modificateurs & plat::ui::kModOption) != 0;
    const bool famille = monOuvrage != nullptr && monOuvrage->DonneTypeDictionnaire() == TexoDefs::kFamille;
    // The option key reverses the choice. An ordinary work gives 0, or 1 with the key; a family
    // gives 1, or 0 with the key. The element lives only for the length of the call below.
    plat::ui::ElementMenu element("", famille != option ? 1 : 0);
    element.MetsObjetRepresente(l->objetMot);
    ctrlFen->motCliquePourDef(element);
}
