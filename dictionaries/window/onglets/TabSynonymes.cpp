/*
 * Shows a synonyms or antonyms work as an article on the left, with a side page of definitions on
 * the right. Taking a work remembers the disclosure of the one it replaces, then display pushes
 * article, title, replacement words, alert and tool tips. Scroll and arrow positions restored from
 * the history wait in fields until the article has finished loading, which consumes them. The
 * option boxes are copied into the work before a refresh is requested, so the work computes with
 * what the user sees. Clicks and arrow-key moves in either page end in the same link handler,
 * which picks the controller by the page concerned.
 */
#include "dictionaries/window/onglets/TabSynonymes.h"

#include <unicode/unistr.h>

#include <utility>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/PreferencesAlertes.h"
#include "controls/CouleurFondView.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/CtrlSynonymes.h"
#include "dictionaries/window/CtrlSynonymesAntonymes.h"
#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/BoutonDevoileur.h"
#include "dictionaries/window/onglets/CaseBulle.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/PoigneeSeparateur.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PressePapiers.h"
#include "platform/web/VueWeb.h"

namespace {

using namespace onglets;

// Posted by basculeCase once the options are in the work, with the clicked box as the sender.
constexpr const char* kNotificationRafraichir = "TexoDicoRafraichirFenetreNotification";
// The help texts of the boxes in the application's table.
constexpr int kAideHyponymes = 23;
constexpr int kAideHyperonymes = 24;

std::string Utf8De(const std::u16string& s)
{
    // The false says that the text need not end in a null. ICU reads the caller's characters in
    // place here, so s has to outlive u, which it does within this function.
    const icu::UnicodeString u(false, s.data(), static_cast<int32_t>(s.size()));
    std::string r;
    // ICU appends to r, hence the fresh empty string; an unpaired surrogate comes out as U+FFFD
    // instead of failing.
    u.toUTF8String(r);
    return r;
}

bool EstDans(const plat::ui::Vue* v, const plat::ui::Vue* ancetre)
{
    // Climbs the chain of superviews starting with v itself, so a view counts as lying in itself
    // and a null v answers false.
    for (; v != nullptr; v = v->SuperVue())
        if (v == ancetre) return true;
    return false;
}

plat::ui::EtatControle Etat(bool oui)
{
    return oui ? plat::ui::EtatControle::Allume : plat::ui::EtatControle::Eteint;
}

// The walk from the selection's start to the next visible synonym link
// (the page's own elem_id_est_visible): towards the right the first leaf of
// the next sibling, else the parent; towards the left the last leaf of the
// previous sibling, else the parent; the document's root goes on from its
// own first or last leaf, so that the walk wraps. It answers the link's
// identifier after selecting its text and centring it, or "" (no selection
// inside a span, back at the start, or no node left).
constexpr const char* kScriptLienVoisin =
    "(function(droite){var s=window.getSelection();if(!s||s.rangeCount==0)return '';"
    "var depart=s.getRangeAt(0).startContainer;"
    "if(!depart||!depart.parentNode||depart.parentNode.nodeName!=='SPAN')return '';"
    "function prem(n){while(n.firstChild)n=n.firstChild;return n;}"
    "function dern(n){while(n.lastChild)n=n.lastChild;return n;}"
    "function pas(n){if(droite){if(n.nextSibling)return prem(n.nextSibling);"
    "return n.parentNode?n.parentNode:prem(n);}"
    "if(n.previousSibling)return dern(n.previousSibling);return n.parentNode?n.parentNode:dern(n);}"
    "var n=depart;for(var i=0;i<1000000;i++){var m=pas(n);if(!m||m===n||m===depart)return '';n=m;"
    "var p=n.parentNode;if(n.nodeType!==3||!p||p.nodeName!=='SPAN'||p.getAttribute('class')!=='liensyn')continue;"
    "var id=p.getAttribute('id');if(!id||String(elem_id_est_visible(id))!=='true')continue;"
    "var r=document.createRange();r.selectNodeContents(n);s.removeAllRanges();s.addRange(r);"
    "centre_selection_verticalement();return '-'+id;}return '';})(";

// The value of one hexadecimal digit in either case, 'b' and 'B' both giving 11. Any other
// character gives -1, which callers must test before doing arithmetic with it.
int Hexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The article on the left half above the options bar, the side pane on the
// right half, each under its header, the two halves the panes of a split
// view whose divider the header's handle drags too.
TabSynonymes::TabSynonymes(plat::ui::Rect cadre)
    : TabOuvrages("Synonymes", "Synonymes", std::make_unique<plat::ui::Vue>(cadre, "vueSynonymes"))
{
    // The base class received the view in the initialiser list; maVue is only a shortcut to it.
    maVue = view();
    const plat::ui::Rect r = maVue->Limites();
    monSplit = &maVue->AjouteNouvelle<plat::ui::VueScindee>(r, true);
    monSplit->MetsIdentifiant("monSplit");
    auto gauche = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, r.largeur / 2, r.hauteur});
    // The plain pointer is taken before the pane is moved into the split view, because gauche is
    // null from then on. The right pane is handled the same way.
    vueArticle = gauche.get();
    vueArticle->MetsIdentifiant("vueArticle");
    monSplit->AjoutePanneau(std::move(gauche));
    // Taking the remainder instead of a second half makes the two widths add up to the whole.
    auto droite = std::make_unique<plat::ui::Vue>(plat::ui::Rect{0, 0, r.largeur - r.largeur / 2, r.hauteur});
    vueDef = droite.get();
    vueDef->MetsIdentifiant("vueDef");
    monSplit->AjoutePanneau(std::move(droite));
    monSplit->Ajuste();
    // Views created with an empty frame get their place from disposeVues; only the two boxes have
    // fixed frames, relative to the options bar.
    titreOuvrageView = &vueArticle->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreOuvrageView->MetsIdentifiant("titreOuvrageView");
    devoileur = &vueArticle->AjouteNouvelle<BoutonDevoileur>(plat::ui::Rect{});
    devoileur->MetsIdentifiant("devoileur");
    dragView = &vueArticle->AjouteNouvelle<plat::ui::Vue>(plat::ui::Rect{}, "poignee");
    dragView->MetsIdentifiant("dragView");
    monWebView = &vueArticle->AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{});
    monWebView->MetsIdentifiant("monWebView");
    modulateursView = &vueArticle->AjouteNouvelle<CouleurFondView>(plat::ui::Rect{});
    modulateursView->MetsIdentifiant("modulateursView");
    caseHyponymes = &modulateursView->AjouteNouvelle<CaseBulle>(plat::ui::Rect{8, 4, 120, 18});
    caseHyponymes->MetsIdentifiant("caseHyponymes");
    caseHyponymes->MetsTitre("Hyponymes");
    caseHyperonymes = &modulateursView->AjouteNouvelle<CaseBulle>(plat::ui::Rect{136, 4, 130, 18});
    caseHyperonymes->MetsIdentifiant("caseHyperonymes");
    caseHyperonymes->MetsTitre("Hyperonymes");
    titreDefView = &vueDef->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreDefView->MetsIdentifiant("titreDefView");
    monWVDef = &vueDef->AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{});
    monWVDef->MetsIdentifiant("monWVDef");
    // This token expires with the web view, which lets the destructor find out whether the views
    // still exist.
    monJetonVue = monWebView->Jeton();
    monJetonDef = monWVDef->Jeton();
    // Built after the article and its header because it is given references to both.
    monImpression = std::make_unique<ImpressionArticle>(*monWebView, *titreOuvrageView);
    // By now every outlet is set, as both calls use them without a null test.
    disposeVues();
    awakeFromNib();
}

TabSynonymes::~TabSynonymes()
{
    // The views can be gone before the tab. The plain pointers then lead nowhere, so nothing below
    // may run.
    if (monJetonVue.expired()) return;
    // The split view was given a plain pointer to maPoignee and the article's listener captured
    // this tab; both links are cut before the tab's members are destroyed.
    monSplit->MetsDelegue(nullptr);
    monWebView->MetsEcouteur(nullptr);
}

void TabSynonymes::awakeFromNib()
{
    AttacheVueWeb(*monWebView);
    AttacheVueWeb(*monWVDef);
    // Only the article is listened to, so a load in the side page never consumes the pending
    // arrows and scroll position.
    monWebView->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
        if (e == plat::web::EvenementChargement::Termine) webViewDidFinishLoadForFrame();
    });
    // The header starts at the pane's origin, so the frames set here for the disclosure and the
    // handle hold the same coordinates once both are moved into the header.
    disposeVues();
    ChangeSuperview(*devoileur, *titreOuvrageView);
    ChangeSuperview(*dragView, *titreOuvrageView);
    // Kept as a member because the split view receives only a plain pointer to it as its delegate.
    maPoignee = std::make_unique<PoigneeSeparateur>(*dragView);
    monSplit->MetsDelegue(maPoignee.get());
    caseHyponymes->MetsBulle(Utf8(DonneNomCommande(kAideHyponymes)));
    caseHyperonymes->MetsBulle(Utf8(DonneNomCommande(kAideHyperonymes)));
    // A click has already changed the button's state, so the action goes to the variant that does
    // not flip it; basculeDevoileur would undo the click.
    devoileur->MetsAction([this](plat::ui::Controle&) { basculeDevoileurDepuisBouton(); });
    caseHyponymes->MetsAction([this](plat::ui::Controle& c) { basculeCase(c); });
    caseHyperonymes->MetsAction([this](plat::ui::Controle& c) { basculeCase(c); });
    modulateursView->setStyle(2);
    // This height takes effect at the next layout made with the options visible.
    monHauteurModulateurs = kHauteurModulateurs;
    metsDevoileurOuvert(true);
    maPosAvantRafraichissement = plat::ui::Point{};
    lisPreferences();
}

// From the group "bibliotheque": a missing group or key leaves its box on.
void TabSynonymes::lisPreferences()
{
    bool hyponymes = true, hyperonymes = true;
    if (const plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees(); prefs != nullptr)
        if (const auto* groupe = prefs->DonneDictionnaire(kGroupePreferences); groupe != nullptr) {
            // A value that is present but not a number is ignored like a missing one, and the box
            // keeps its default.
            if (const auto it = groupe->find(kCleHyponymes); it != groupe->end() && it->second.EstNombre())
                hyponymes = it->second.DonneBooleen();
            if (const auto it = groupe->find(kCleHyperonymes); it != groupe->end() && it->second.EstNombre())
                hyperonymes = it->second.DonneBooleen();
        }
    metsCaseHyponymes(hyponymes);
    metsCaseHyperonymes(hyperonymes);
}

// The group is copied (its other keys kept) and written at once.
void TabSynonymes::sauvegardePreferences()
{
    plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees();
    // Without installed preferences the boxes still work, but their state is not kept.
    if (prefs == nullptr) return;
    plat::ValeurPref::Dictionnaire groupe;
    if (const auto* ancien = prefs->DonneDictionnaire(kGroupePreferences); ancien != nullptr) groupe = *ancien;
    groupe[kCleHyperonymes] = plat::ValeurPref::Booleen(caseHyperonymesCochee());
    groupe[kCleHyponymes] = plat::ValeurPref::Booleen(caseHyponymesCochee());
    prefs->Mets(kGroupePreferences, plat::ValeurPref::DeDictionnaire(std::move(groupe)));
    prefs->Synchronise();
}

// The article's pane: header (the disclosure, then the handle at its
// right), article, options bar (its height 0 when hidden); the side pane:
// header and page.
void TabSynonymes::disposeVues()
{
    const plat::ui::Rect r = maVue->Limites();
    // The split view is resized and adjusted only when the size really differs, so a layout asked
    // for by the options bar alone does not disturb it.
    if (monSplit->Cadre().largeur != r.largeur || monSplit->Cadre().hauteur != r.hauteur) {
        monSplit->MetsCadre(r);
        monSplit->Ajuste();
    }
    // Read after the adjustment above, which can change the size of both panes.
    const plat::ui::Rect g = vueArticle->Limites(), d = vueDef->Limites();
    const double bas = hauteurModulateurs();
    // The article takes what the header and the bar leave, and never a negative height: a pane of
    // 500 with a header of 20 and a bar of 30 leaves 450, a pane of 40 leaves 0.
    const double corps = g.hauteur > kHauteurTitre + bas ? g.hauteur - kHauteurTitre - bas : 0;
    titreOuvrageView->MetsCadre(plat::ui::Rect{0, 0, g.largeur, kHauteurTitre});
    // The handle sticks to the right edge, or to the left one when the pane is narrower than the
    // handle itself.
    dragView->MetsCadre(plat::ui::Rect{g.largeur > kLargeurPoignee ? g.largeur - kLargeurPoignee : 0, 0,
                                       kLargeurPoignee, kHauteurTitre});
    // Computed from the handle's frame, which must therefore be set first. With the handle at 300
    // and a side of 16, the disclosure starts at 280, which leaves a gap of 4.
    devoileur->MetsCadre(plat::ui::Rect{dragView->Cadre().x - kCoteDevoileur - 4, 2, kCoteDevoileur, kCoteDevoileur});
    monWebView->MetsCadre(plat::ui::Rect{0, kHauteurTitre, g.largeur, corps});
    modulateursView->MetsCadre(plat::ui::Rect{0, kHauteurTitre + corps, g.largeur, bas});
    modulateursView->MetsCachee(bas == 0);
    titreDefView->MetsCadre(plat::ui::Rect{0, 0, d.largeur, kHauteurTitre});
    monWVDef->MetsCadre(
        plat::ui::Rect{0, kHauteurTitre, d.largeur, d.hauteur > kHauteurTitre ? d.hauteur - kHauteurTitre : 0});
}

double TabSynonymes::hauteurModulateurs() const
{
    // The stored height survives while the bar is hidden, so showing it again needs no other
    // value.
    return monOptionsVisibles ? monHauteurModulateurs : 0;
}

// ---- The work shown

std::optional<bool> TabSynonymes::etatDevoileurDe(const CtrlDictionnaires* ctrl) const
{
    // No value means that the work has not yet been left for another, which differs from a
    // disclosure remembered as closed.
    const auto it = mesEtatsDevoileur.find(ctrl);
    if (it == mesEtatsDevoileur.end()) return std::nullopt;
    return it->second;
}

void TabSynonymes::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    // The base class's message has no result, so the answer is dropped here.
    prendsOuvrageEtDis(ctrl);
}

// Null: true and nothing else; the work shown: false.
bool TabSynonymes::prendsOuvrageEtDis(CtrlDictionnaires* ctrl)
{
    if (ctrl == nullptr) return true;
    if (ctrl == monOuvrage) return false;
    if (monOuvrage != nullptr) {
        // The outgoing work is marked for a new computation. Its disclosure must be saved before
        // monOuvrage changes, since a single button serves all works and its state is about to be
        // overwritten.
        monOuvrage->MetsCalculRequis();
        mesEtatsDevoileur[monOuvrage] = devoileurOuvert();
    }
    // A controller of another kind gives null here, and afficheToi then stops. Null is never a key
    // of the remembered states, so the disclosure opens in that case.
    monOuvrage = dynamic_cast<CtrlSynonymesAntonymes*>(ctrl);
    metsDevoileurOuvert(etatDevoileurDe(monOuvrage).value_or(true));
    // Asked of ctrl and not of monOuvrage, which may be null after the cast. The bar appears for
    // synonyms and disappears for antonyms.
    monOptionsVisibles = ctrl->DonneTypeDictionnaire() == TexoDefs::kSynonymes;
    disposeVues();
    // Null stands for the work just taken, which receives the current state of the boxes before
    // its article is requested.
    ajusteOptionsDansControleur(nullptr);
    return true;
}

void TabSynonymes::afficheToi(CtrlDictionnaires* ctrl)
{
    // Null asks for the current work to be shown again.
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr) return;
    // Side definitions fill the right pane only and leave monOuvrage, the disclosure and the alert
    // as they are.
    if (c->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) {
        afficheDocumentDef(Utf8(c->DonneTexteArticle()));
        afficheTitreDef(Utf8(c->DonneTexteResultat(UniChaine(), true)));
        return;
    }
    prendsOuvrage(c);
    if (monOuvrage == nullptr) return;
    // Needed even after prendsOuvrage, which returns without a layout when the work is already the
    // one shown.
    disposeVues();
    afficheDocument(Utf8(monOuvrage->DonneTexteArticle()));
    afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    monOuvrage->TraiteLien(UniChaine());
    afficheMotRemplacement();
    // Only a count of exactly zero raises the alert; any other value, a negative one included,
    // withdraws the one on screen.
    if (monOuvrage->DonneNbResultats() != 0) {
        DAlerteTranslucide::AnnuleAlerte();
    } else {
        // The alert goes over the parent view when there is one, otherwise over the tab itself.
        plat::ui::Vue* sur = maVue->SuperVue() != nullptr ? maVue->SuperVue() : maVue;
        DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "", sur, true);
    }
    // Asked with true for the closed state's text and with false for the open one, in the order
    // the callee expects.
    prendsChaineBulleAideDevoileurVoile(Utf8(monOuvrage->DonneBulleDevoileur(true)),
                                        Utf8(monOuvrage->DonneBulleDevoileur(false)));
}

void TabSynonymes::ajusteOptionsDansControleur(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    // Antonyms have no such options and are left untouched.
    if (c == nullptr || c->DonneTypeDictionnaire() != TexoDefs::kSynonymes) return;
    auto* syn = dynamic_cast<CtrlSynonymes*>(c);
    if (syn == nullptr) return;
    // Each option is compared before it is written, so a new computation is required only after a
    // real change and calling this repeatedly costs nothing.
    if (syn->monAfficheHyperonymes != caseHyperonymesCochee()) {
        syn->monAfficheHyperonymes = caseHyperonymesCochee();
        syn->MetsCalculRequis();
    }
    if (syn->monAfficheHyponymes != caseHyponymesCochee()) {
        syn->monAfficheHyponymes = caseHyponymesCochee();
        syn->MetsCalculRequis();
    }
}

void TabSynonymes::prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl)
{
    // Only the pointer is kept, so the controller must outlive its use here. With null, clicks in
    // the side page do nothing.
    monCtrlDefSecondaire = ctrl;
}

void TabSynonymes::motCliquePourDef(const std::string& mot)
{
    if (monCtrlDefSecondaire != nullptr) monCtrlDefSecondaire->TraiteLien(U(mot));
}

// The item's word: a UTF-8 or UTF-16 string.
void TabSynonymes::motCliquePourDef(plat::ui::ElementMenu& element)
{
    const std::any& objet = element.ObjetRepresente();
    // The pointer form of any_cast gives null on another type instead of throwing, so an item that
    // holds neither kind of string is ignored.
    if (const auto* s = std::any_cast<std::string>(&objet); s != nullptr)
        motCliquePourDef(*s);
    else if (const auto* s16 = std::any_cast<std::u16string>(&objet); s16 != nullptr)
        motCliquePourDef(Utf8De(*s16));
}

void TabSynonymes::afficheDocument(const std::string& xml)
{
    afficheXMLDansWebView(*monWebView, xml);
}

void TabSynonymes::afficheDocumentDef(const std::string& xml)
{
    afficheXMLDansWebView(*monWVDef, xml);
}

void TabSynonymes::afficheTitre(const std::string& html)
{
    titreOuvrageView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

void TabSynonymes::afficheTitreDef(const std::string& html)
{
    titreDefView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

// The side pane when the window's keyboard focus lies in it.
plat::ui::Vue* TabSynonymes::clientRecherche()
{
    // The focus may be on a view nested in the side page, hence the climb through its ancestors.
    // Without a window, the article is the one searched.
    if (plat::ui::Fenetre* f = maVue->FenetreDeVue(); f != nullptr && EstDans(f->PremierRepondeur(), monWVDef))
        return monWVDef;
    return monWebView;
}

double TabSynonymes::positionDefilement()
{
    return ImpressionArticle::PositionDefilement(*monWebView);
}

void TabSynonymes::defileVers(double y)
{
    ImpressionArticle::DefileVers(*monWebView, y);
}

void TabSynonymes::setTextSizeMultiplier(float facteur)
{
    monWebView->MetsMultiplicateurTexte(facteur);
    // The side page keeps a constant ratio to the article at every text size.
    monWVDef->MetsMultiplicateurTexte(facteur * kFacteurTexteDef);
}

// ---- Disclosure and arrows

bool TabSynonymes::devoileurOuvert()
{
    // The button itself holds the state; there is no second copy to keep in step.
    return devoileur->Etat() == plat::ui::EtatControle::Allume;
}

bool TabSynonymes::devoileurActif()
{
    return devoileur->EstActif();
}

// The tool tip follows every change of state.
void TabSynonymes::metsDevoileurOuvert(bool ouvert)
{
    // Changes the button and its tip but not the page's arrows, so it suits a state that comes
    // from the page or the history.
    devoileur->MetsEtat(Etat(ouvert));
    metsBulleAideDevoileur();
}

void TabSynonymes::metsBulleAideDevoileur()
{
    devoileur->MetsBulle(devoileurOuvert() ? aideDevoileurOuvert : aideDevoileurVoile);
}

void TabSynonymes::prendsChaineBulleAideDevoileurVoile(const std::string& voile, const std::string& ouvert)
{
    aideDevoileurVoile = voile;
    aideDevoileurOuvert = ouvert;
    metsBulleAideDevoileur();
}

void TabSynonymes::basculeDevoileur()
{
    // The state is flipped first because the next call reads it to decide what to send to the
    // page.
    metsDevoileurOuvert(!devoileurOuvert());
    basculeDevoileurDepuisBouton();
}

void TabSynonymes::basculeDevoileurDepuisBouton()
{
    // After a direct click the tip still describes the former state. The page then receives "o" to
    // open all its arrows or "f" to close them.
    metsBulleAideDevoileur();
    monWebView->EvalueScript(std::string("mets_positions_toutes_fleches(\"") + (devoileurOuvert() ? "o" : "f") +
                             "\");");
}

std::string TabSynonymes::positionsFleches()
{
    return monWebView->EvalueScript("donne_positions_fleches();");
}

// ---- The boxes

bool TabSynonymes::caseHyperonymesCochee() const
{
    return caseHyperonymes->Etat() == plat::ui::EtatControle::Allume;
}

bool TabSynonymes::caseHyponymesCochee() const
{
    return caseHyponymes->Etat() == plat::ui::EtatControle::Allume;
}

void TabSynonymes::metsCaseHyperonymes(bool oui)
{
    // Sets the box alone; the work learns of it at the next ajusteOptionsDansControleur.
    caseHyperonymes->MetsEtat(Etat(oui));
}

void TabSynonymes::metsCaseHyponymes(bool oui)
{
    caseHyponymes->MetsEtat(Etat(oui));
}

void TabSynonymes::activeHyperonymes(bool oui)
{
    // Decides whether the box can be clicked and leaves its check mark alone.
    caseHyperonymes->MetsActif(oui);
}

void TabSynonymes::activeHyponymes(bool oui)
{
    caseHyponymes->MetsActif(oui);
}

void TabSynonymes::basculeCase(plat::ui::Controle& sender)
{
    // The work must have the new options before the notification goes out, or a refresh that it
    // triggers would compute with the old ones.
    ajusteOptionsDansControleur(nullptr);
    plat::CentreNotifications::ParDefaut().Poste(kNotificationRafraichir, &sender);
}

// ---- History

void TabSynonymes::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (etat == nullptr || c == nullptr) return;
    // The history stores whole numbers, so the fraction is cut off: 812.7 is kept as 812.
    etat->maPositionDefilement = static_cast<std::int32_t>(positionDefilement());
    const int type = c->DonneTypeDictionnaire();
    if (type == TexoDefs::kSynonymes) {
        // A state object that does not match the work's type receives the scroll position only.
        if (auto* e = dynamic_cast<EtatSynonymes*>(etat)) {
            e->mesPositionsFleches = U(positionsFleches());
            // The history records "closed" where the button says "open", hence the negation here
            // and again in retablisEtat.
            e->estDevoileurFerme = !devoileurOuvert();
        }
    } else if (type == TexoDefs::kAntonymes) {
        if (auto* e = dynamic_cast<EtatAntonymes*>(etat)) {
            e->mesPositionsFlechesAntonymes = U(positionsFleches());
            e->estDevoileurFermeAntonymes = !devoileurOuvert();
        }
    }
}

void TabSynonymes::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (etat == nullptr || c == nullptr) return;
    // Only put aside: the article it applies to has still to load, and
    // webViewDidFinishLoadForFrame uses it then.
    prendsPositionDefilement(etat->maPositionDefilement);
    const int type = c->DonneTypeDictionnaire();
    if (type == TexoDefs::kSynonymes) {
        if (const auto* e = dynamic_cast<const EtatSynonymes*>(etat)) {
            metsCaseHyperonymes(e->mesOptions[EtatSynonymes::kHyperonymes]);
            metsCaseHyponymes(e->mesOptions[EtatSynonymes::kHyponymes]);
            // The arrows wait for the load while the disclosure changes at once. If these
            // positions contain no 'f', the end of the load opens the disclosure whatever was set
            // here.
            metsPositionsFleches(Utf8(e->mesPositionsFleches));
            metsDevoileurOuvert(!e->estDevoileurFerme);
        }
    } else if (type == TexoDefs::kAntonymes) {
        if (const auto* e = dynamic_cast<const EtatAntonymes*>(etat)) {
            metsPositionsFleches(Utf8(e->mesPositionsFlechesAntonymes));
            metsDevoileurOuvert(!e->estDevoileurFermeAntonymes);
        }
    }
}

// ---- The web views

void TabSynonymes::webViewDidFinishLoadForFrame()
{
    const std::string positions = mesPositionsFleches.value_or(std::string());
    // Cleared as soon as it is copied, so that a later load does not apply the same arrows again.
    mesPositionsFleches.reset();
    // No closed arrow, or no positions at all, means an open disclosure. With "ofo" the state set
    // earlier stays.
    if (positions.find('f') == std::string::npos) metsDevoileurOuvert(true);
    if (!positions.empty()) monWebView->EvalueScript("mets_positions_fleches(\"" + LitteralJS(positions) + "\");");
    // Done after the arrows, so the scroll applies to the page as it was left. The position is
    // cleared first and serves once; an origin of 0 needs no scrolling.
    if (maPosAvantRafraichissement.y != 0 || maPosAvantRafraichissement.x != 0) {
        const double y = maPosAvantRafraichissement.y;
        maPosAvantRafraichissement = plat::ui::Point{};
        defileVers(y);
    }
}

void TabSynonymes::webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb& element,
                                                  unsigned modificateurs)
{
    // The callback also comes when the button is released; a left release over the article is the
    // moment when a click may have turned an arrow.
    if (&vue == monWebView && vue.EvenementCourant().genre == plat::web::EvenementWeb::Relachee &&
        vue.EvenementCourant().boutonGauche)
        suisFlechesApresClic();
    TabOuvrages::webViewMouseDidMoveOverElement(vue, element, modificateurs);
}

void TabSynonymes::suisFlechesApresClic()
{
    // The disclosure follows the arrows only when they agree: "ooo" or no arrows opens it, "fff"
    // closes it, and a mixture such as "oof" leaves it unchanged.
    const std::string positions = positionsFleches();
    if (positions.empty() || positions.find('f') == std::string::npos)
        metsDevoileurOuvert(true);
    else if (positions.find('o') == std::string::npos)
        metsDevoileurOuvert(false);
}

// A link of the side pane goes to the side definitions; one of the article
// to the work, whose answer may change the replacement words.
void TabSynonymes::webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien)
{
    const UniChaine l = U(Utf8De(lien));
    if (&vue == monWVDef) {
        // The side page's links stop here in every case, so they never reach the main work.
        if (monCtrlDefSecondaire != nullptr) monCtrlDefSecondaire->TraiteLien(l);
        return;
    }
    if (monOuvrage == nullptr) return;
    monOuvrage->TraiteLien(l);
    afficheMotRemplacement();
}

// In the article, the selected result word: its definitions with Alt, its
// synonyms otherwise.
bool TabSynonymes::webViewDoubleCliquay(plat::web::VueWeb& vue)
{
    if (&vue != monWebView || monOuvrage == nullptr || ctrlFen == nullptr) return false;
    const CtrlDictionnaires::Fiche* fiche = monOuvrage->DonneMotResultatSelectionne();
    if (fiche == nullptr) return false;
    // The tag carries the choice to the window's controller: 1 with Alt, 2 without.
    plat::ui::ElementMenu element("", (vue.EvenementCourant().modificateurs & plat::ui::kModOption) != 0 ? 1 : 2);
    // The item lives only for this call and holds a plain pointer to the work's record.
    element.MetsObjetRepresente(fiche);
    ctrlFen->motCliquePourDef(element);
    return true;
}

bool TabSynonymes::webViewDoCommandBySelector(plat::web::VueWeb& vue, const std::string& commande)
{
    // These are the system's command names for the left and right arrow keys. False is the answer
    // for any other command, and also when no neighbouring link was found.
    if (commande == "moveLeft:") return selectionneMotDansView(vue, false);
    if (commande == "moveRight:") return selectionneMotDansView(vue, true);
    return false;
}

// The page answers "-" and the link's identifier (nothing when no link).
bool TabSynonymes::selectionneMotDansView(plat::web::VueWeb& vue, bool aDroite)
{
    // The script constant ends with an open parenthesis; the argument and the closing added here
    // turn it into a call.
    const std::string r = vue.EvalueScript(std::string(kScriptLienVoisin) + (aDroite ? "true" : "false") + ");");
    // An answer of "-" alone carries no identifier and is refused too.
    if (r.size() < 2 || r.front() != '-') return false;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(r.substr(1));
    // The identifier, "-s12" giving "s12", is handled like a clicked link, so moving by keyboard
    // updates the work and the replacement words just as the mouse does.
    webViewLienCliquay(vue, std::u16string(u.getBuffer(), u.getBuffer() + u.length()));
    return true;
}

void TabSynonymes::webViewWillPerformDragSourceAction(plat::web::VueWeb& vue, unsigned action, plat::ui::Point point,
                                                      plat::ui::PressePapiers& pressePapiers)
{
    // The inherited treatment comes first; the selected result word is then added under its own
    // type, for drags from the article only.
    TabOuvrages::webViewWillPerformDragSourceAction(vue, action, point, pressePapiers);
    if (&vue != monWebView || monOuvrage == nullptr) return;
    const CtrlDictionnaires::Fiche* fiche = monOuvrage->DonneMotResultatSelectionne();
    if (fiche == nullptr) return;
    pressePapiers.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers,
                              InterfaceAnalexMotResultatObjC(*fiche).Archive());
}

std::string TabSynonymes::resourceSpecifierSansPercentEscapes(const std::string& url)
{
    // Drops everything up to the first colon, or nothing when there is none, then decodes the
    // rest: "x:caf%C3%A9" gives "café" in UTF-8.
    const size_t deuxPoints = url.find(':');
    const std::string reste = deuxPoints == std::string::npos ? url : url.substr(deuxPoints + 1);
    std::string r;
    for (size_t i = 0; i < reste.size(); ++i) {
        // A percent sign without two hexadecimal digits after it is copied as it is, so "50%" and
        // "%4" come through unchanged.
        if (reste[i] == '%' && i + 2 < reste.size() && Hexa(reste[i + 1]) >= 0 && Hexa(reste[i + 2]) >= 0) {
            // Each escape yields one byte: for "%C3", 12 * 16 + 3 = 195. A letter of several bytes
            // is rebuilt by successive escapes.
            r += static_cast<char>(Hexa(reste[i + 1]) * 16 + Hexa(reste[i + 2]));
            i += 2;
        } else {
            r += reste[i];
        }
    }
    return r;
}

// ---- Printing

void TabSynonymes::print()
{
    monImpression->imprime(*maVue, monOuvrage);
}

bool TabSynonymes::validateMenuItem(const plat::ui::ElementMenu&)
{
    // The item is not looked at, so every menu item that asks gets the answer for printing.
    return ImpressionArticle::peutImprimer(*maVue, monOuvrage, ctrlFen);
}

bool TabSynonymes::validateToolbarItem(const std::string& identifiant)
{
    // Any other toolbar identifier is refused before the printing conditions are examined.
    return identifiant == ImpressionArticle::kOutilImpression && validateMenuItem(plat::ui::ElementMenu(identifiant));
}
