/*
 * Shows the article of one reference work under a header that carries a disclosure button, and
 * keeps the page, the button and the work in step. afficheToi makes the work current, lays out the
 * views, then gives the web view its document and the header its title. Loading ends later, in
 * webViewDidFinishLoadForFrame, which applies once what a restored history state left pending:
 * arrows, scroll and the jump to an anchor. Text selected in the page goes to the work and stays
 * in maSelectionHTML, from which a double click takes its word. Navigation passes through
 * decidePolicy, which holds back encyclopedia links until the user has agreed.
 */
#include "dictionaries/window/onglets/TabDefinitions.h"

#include <unicode/unistr.h>

#include <utility>

#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/PreferencesAlertes.h"
#include "base/constants/ConstantesEncyclopedie.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/BoutonDevoileur.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "dictionaries/window/onglets/VueDefinitions.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/web/VueWeb.h"

namespace {

using namespace onglets;

// The web preferences the article views of the window share (the window
// sets their fonts from the settings).
constexpr const char* kPreferencesDefinitions = "Elvorin.definitions";

// These two types share the extra handling of this tab: the work supplies the disclosure's tool
// tips, and the history state also records the arrows and the disclosure.
bool EstDefinitionsOuLocutions(int type)
{
    return type == TexoDefs::kDefinitions || type == TexoDefs::kLocutions;
}

// The encyclopedia box under the pointer (the page's hovered elements): from
// the innermost box outwards, the href of the first anchor among the
// children of a box of class exactly "lien_wikipedia"; "-" before it so that
// an empty href differs from no box at all.
constexpr const char* kScriptLienWikipedia =
    "(function(){var d=document.querySelectorAll('div');"
    "for(var i=d.length-1;i>=0;i--){var e=d[i];"
    "if(e.getAttribute('class')!=='lien_wikipedia'||!e.matches(':hover'))continue;"
    "for(var c=e.firstChild;c;c=c.nextSibling)"
    "if(c.nodeType===1&&c.nodeName.toLowerCase()==='a')return '-'+(c.getAttribute('href')||'');}"
    "return '';})()";

}  // namespace

TabDefinitions::TabDefinitions(plat::ui::Rect cadre)
    : TabOuvrages("Definitions", "Définitions", std::make_unique<VueDefinitions>(cadre))
{
    // The base was built with a VueDefinitions, so view() returns that same object and the static
    // cast is exact.
    maVue = static_cast<VueDefinitions*>(view());
    const plat::ui::Rect r = maVue->Limites();
    titreOuvrageView = &maVue->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{0, 0, r.largeur, kHauteurTitre});
    titreOuvrageView->MetsIdentifiant("titreOuvrageView");
    // Laid out beside the header, then moved into it.
    devoileur = &maVue->AjouteNouvelle<BoutonDevoileur>(
        plat::ui::Rect{r.largeur - kCoteDevoileur - 4, 2, kCoteDevoileur, kCoteDevoileur});
    devoileur->MetsIdentifiant("devoileur");
    devoileur->MetsCachee(true);
    // The height is floored at 0, so a tab shorter than its header never gives the web view a
    // negative height.
    monWebView = &maVue->AjouteNouvelle<plat::web::VueWeb>(
        plat::ui::Rect{0, kHauteurTitre, r.largeur, r.hauteur > kHauteurTitre ? r.hauteur - kHauteurTitre : 0});
    monWebView->MetsIdentifiant("monWebView");
    monJetonVue = monWebView->Jeton();
    // Takes references to both views, so it is built after them. awakeFromNib comes last because
    // it uses the header, the button and the web view.
    monImpression = std::make_unique<ImpressionArticle>(*monWebView, *titreOuvrageView);
    awakeFromNib();
}

TabDefinitions::~TabDefinitions()
{
    // The observer and the listener capture this, so they are removed in case the web view
    // outlives the tab. The raw pointer is not reset when the view goes away; the expired token is
    // what tells that it must not be touched.
    if (monWebView != nullptr && !monJetonVue.expired()) {
        monWebView->MetsObservateurSelection(nullptr);
        monWebView->MetsEcouteur(nullptr);
    }
}

void TabDefinitions::awakeFromNib()
{
    // Comes before the policy, the listener and the observer below, so that the tab's own settings
    // are the last ones made.
    AttacheVueWeb(*monWebView);
    // The tab decides the encyclopedia links before the base's policy.
    monWebView->MetsPolitiqueAction([this](const plat::web::ActionNavigation& a) { return decidePolicy(a); });
    monWebView->MetsIdentifiantPreferences(kPreferencesDefinitions);
    monWebView->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string&) {
        if (e == plat::web::EvenementChargement::Termine) webViewDidFinishLoadForFrame();
    });
    monWebView->MetsObservateurSelection([this](plat::web::VueWeb&) { webViewAChangeSelection(); });
    // The header sits at the tab's origin and has its width, so the button's frame keeps the same
    // numbers in its new parent. The button stays hidden until it has moved.
    ChangeSuperview(*devoileur, *titreOuvrageView);
    devoileur->MetsCachee(false);
    devoileur->MetsAction([this](plat::ui::Controle&) { basculeDevoileurDepuisBouton(); });
    metsDevoileurOuvert(true);
    maPosAvantRafraichissement = plat::ui::Point{};
}

// The header over the tab's width, the disclosure at its right end, the
// article under it (the tab stack sets the tab's frame when it shows it).
void TabDefinitions::disposeVues()
{
    const plat::ui::Rect r = maVue->Limites();
    titreOuvrageView->MetsCadre(plat::ui::Rect{0, 0, r.largeur, kHauteurTitre});
    devoileur->MetsCadre(plat::ui::Rect{r.largeur - kCoteDevoileur - 4, 2, kCoteDevoileur, kCoteDevoileur});
    monWebView->MetsCadre(
        plat::ui::Rect{0, kHauteurTitre, r.largeur, r.hauteur > kHauteurTitre ? r.hauteur - kHauteurTitre : 0});
}

// ---- The work shown

int TabDefinitions::typeDictionnaire() const
{
    // With no work the answer is kAucunDictionnaire, so callers compare types without testing for
    // null.
    return monOuvrage != nullptr ? monOuvrage->DonneTypeDictionnaire() : TexoDefs::kAucunDictionnaire;
}

// Bit 0 of the stored value is open, bit 1 is enabled: 2 gives {false, true}, a closed but usable
// button. The pointer serves as a key and is not dereferenced. A work has an entry once the tab
// has left it for another; before that the result is empty.
std::optional<std::pair<bool, bool>> TabDefinitions::etatDevoileurDe(const CtrlDictionnaires* ctrl) const
{
    const auto it = mesEtatsDevoileur.find(ctrl);
    if (it == mesEtatsDevoileur.end()) return std::nullopt;
    return std::pair<bool, bool>{(it->second & 1) != 0, (it->second & 2) != 0};
}

bool TabDefinitions::performKeyEquivalent(const plat::ui::EvenementClavier& e)
{
    return maVue != nullptr && maVue->performKeyEquivalent(e);
}

void TabDefinitions::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    // Showing the current work again must stop here: going on would mark it for computing and
    // replay its remembered disclosure over the present one.
    if (ctrl == nullptr || ctrl == monOuvrage) return;
    changeOuvrage(ctrl);
}

// The work left computes again next time and its disclosure is remembered;
// the new one gets its own back (a work never seen opens it and keeps the
// enabled flag), hidden for the citations and the history. Private
// browsing only for the encyclopedia.
void TabDefinitions::changeOuvrage(CtrlDictionnaires* ctrl)
{
    if (monOuvrage != nullptr) {
        monOuvrage->MetsCalculRequis();
        // Read while the button still shows the work being left, hence before monOuvrage changes.
        // Open and disabled gives 1, open and enabled gives 3.
        mesEtatsDevoileur[monOuvrage] = (devoileurOuvert() ? 1 : 0) | (devoileurActif() ? 2 : 0);
    }
    monOuvrage = ctrl;
    // typeDictionnaire reads monOuvrage, so this has to follow the assignment.
    const int type = typeDictionnaire();
    devoileur->MetsCachee(type == TexoDefs::kCitations || type == TexoDefs::kHistorique);
    if (const auto etat = etatDevoileurDe(ctrl)) {
        // Open first, enabled second: whichever way the enabled flag changes, metsDevoileurActif
        // then sets or clears the tool tip for the state just restored.
        metsDevoileurOuvert(etat->first);
        metsDevoileurActif(etat->second);
    } else {
        metsDevoileurOuvert(true);
    }
    monWebView->MetsNavigationPrivee(type == TexoDefs::kWikipedia);
}

// A null argument shows the current work again. A side definitions work is ignored, and so is a
// call made before any work was taken. After prendsOuvrage, monOuvrage is the work to show, and
// the remaining steps read it from there.
void TabDefinitions::afficheToi(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr || c->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) return;
    prendsOuvrage(c);
    disposeVues();
    if (EstDefinitionsOuLocutions(typeDictionnaire()))
        if (auto* defs = dynamic_cast<CtrlDefinitionsLocutions*>(monOuvrage))
            prendsChaineBulleAideDevoileurVoile(Utf8(defs->DonneBulleDevoileur(true)),
                                                Utf8(defs->DonneBulleDevoileur(false)));
    afficheDocument(Utf8(monOuvrage->DonneTexteArticle()));
    afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    afficheMotRemplacement();
    // A work with results takes down an alert that an earlier empty one may have left. With none,
    // the work's title for zero results is shown over the parent view, or over the tab's own view
    // while it has no parent.
    if (monOuvrage->DonneNbResultats() != 0) {
        DAlerteTranslucide::AnnuleAlerte();
    } else {
        plat::ui::Vue* sur = maVue->SuperVue() != nullptr ? maVue->SuperVue() : maVue;
        DAlerteTranslucide::AlerteAvecTitre(Utf8(monOuvrage->DonneTitreResultats(0)), "", "", sur, true);
    }
}

void TabDefinitions::afficheDocument(const std::string& xml)
{
    afficheXMLDansWebView(*monWebView, xml);
}

void TabDefinitions::afficheTitre(const std::string& html)
{
    titreOuvrageView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

std::string TabDefinitions::source()
{
    // Serializes the page as it stands now, with what scripts changed in it, rather than the text
    // given to afficheDocument.
    return monWebView->EvalueScript("document.documentElement.outerHTML");
}

void TabDefinitions::setTextSizeMultiplier(float facteur)
{
    monWebView->MetsMultiplicateurTexte(facteur);
}

plat::ui::Vue* TabDefinitions::clientRecherche()
{
    return monWebView;
}

void TabDefinitions::ajusteOptionsDansControleur(CtrlDictionnaires*)
{
    // There is no option to pass on here. Forgetting the last selection lets the same word,
    // selected again, count as a change in webViewAChangeSelection; until then a double click
    // consults nothing.
    maSelectionHTML.clear();
}

// ---- Arrows, scroll and disclosure

std::string TabDefinitions::positionsFleches()
{
    return monWebView->EvalueScript("donne_positions_fleches();");
}

double TabDefinitions::positionDefilement()
{
    return ImpressionArticle::PositionDefilement(*monWebView);
}

void TabDefinitions::defileVers(double y)
{
    ImpressionArticle::DefileVers(*monWebView, y);
}

bool TabDefinitions::devoileurOuvert()
{
    return devoileur->Etat() == plat::ui::EtatControle::Allume;
}

bool TabDefinitions::devoileurActif()
{
    return devoileur->EstActif();
}

void TabDefinitions::metsDevoileurOuvert(bool ouvert)
{
    // Changes the button and its tool tip but not the arrows in the page;
    // basculeDevoileurDepuisBouton is what moves those.
    devoileur->MetsEtat(ouvert ? plat::ui::EtatControle::Allume : plat::ui::EtatControle::Eteint);
    metsBulleAideDevoileur();
}

// Disabled, the button has no tool tip; enabled again, its state is set
// again to itself, which brings the tool tip back.
void TabDefinitions::metsDevoileurActif(bool actif)
{
    if (devoileur->EstActif() == actif) return;
    devoileur->MetsActif(actif);
    if (actif)
        metsDevoileurOuvert(devoileurOuvert());
    else
        devoileur->MetsBulle({});
}

void TabDefinitions::metsBulleAideDevoileur()
{
    // A disabled button keeps its empty tool tip. Texts received meanwhile are stored and appear
    // when metsDevoileurActif enables it.
    if (!devoileur->EstActif()) return;
    devoileur->MetsBulle(devoileurOuvert() ? aideDevoileurOuvert : aideDevoileurVoile);
}

void TabDefinitions::prendsChaineBulleAideDevoileurVoile(const std::string& voile, const std::string& ouvert)
{
    aideDevoileurVoile = voile;
    aideDevoileurOuvert = ouvert;
    metsBulleAideDevoileur();
}

void TabDefinitions::basculeDevoileur()
{
    // For a toggle that does not come from a click: the state is flipped here, then the path of
    // the click is followed.
    metsDevoileurOuvert(!devoileurOuvert());
    basculeDevoileurDepuisBouton();
}

void TabDefinitions::basculeDevoileurDepuisBouton()
{
    // The button's state is taken as already changed, so it is read and not flipped. Open sends
    // "o" to all the arrows of the page, closed sends "f".
    metsBulleAideDevoileur();
    monWebView->EvalueScript(std::string("mets_positions_toutes_fleches(\"") + (devoileurOuvert() ? "o" : "f") +
                             "\");");
}

// ---- History

void TabDefinitions::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (etat == nullptr || c == nullptr) return;
    // The scroll is recorded for all types of work, cut to a whole number: 120.7 becomes 120. It
    // is read from the live page, as are the arrows, so the article must still be displayed when
    // this is called.
    etat->maPositionDefilement = static_cast<std::int32_t>(positionDefilement());
    if (!EstDefinitionsOuLocutions(c->DonneTypeDictionnaire())) return;
    // Both the work's type and the state's class must fit; otherwise the scroll is all that is
    // recorded.
    if (auto* e = dynamic_cast<EtatDefinitionsLocutions*>(etat)) {
        e->mesPositionsFleches = U(positionsFleches());
        e->estDevoileurFerme = !devoileurOuvert();
    }
}

void TabDefinitions::retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (etat == nullptr || c == nullptr) return;
    // Has to run before the page finishes loading, since webViewDidFinishLoadForFrame is where the
    // pending values are applied.
    prendsPositionDefilement(etat->maPositionDefilement);
    if (!EstDefinitionsOuLocutions(c->DonneTypeDictionnaire())) return;
    if (const auto* e = dynamic_cast<const EtatDefinitionsLocutions*>(etat)) {
        // A state without text leaves the work's selection as it is.
        if (!e->mesTextes[0].EstVide()) c->ChangeSelection(nullptr, e->mesTextes[0]);
        metsPositionsFleches(Utf8(e->mesPositionsFleches));
        allerAuxLocutionsFautives = e->monVoirLocutionsFautives;
        // The state stores closed while the tab works with open, hence the negation. This runs no
        // page script, so it does not disturb the arrows recorded one by one.
        metsDevoileurOuvert(!e->estDevoileurFerme);
    }
}

// ---- The page loaded

// A page script that answers nothing leaves the disclosure as it is; the
// pending arrows, flag and position are used once.
void TabDefinitions::webViewDidFinishLoadForFrame()
{
    const std::string fleches = monWebView->EvalueScript("a_au_moins_une_fleche();");
    // The low byte of the number decides: "0" disables the disclosure, "1" enables it.
    if (!fleches.empty()) metsDevoileurActif((static_cast<long>(NombreDeScript(fleches)) & 0xFF) != 0);
    if (mesPositionsFleches) {
        // Taken out and cleared before the script runs, so a later load does not apply them again.
        // They go in before any scrolling, so that the scroll acts on the page with its arrows
        // already set.
        const std::string positions = std::move(*mesPositionsFleches);
        mesPositionsFleches.reset();
        monWebView->EvalueScript("mets_positions_fleches(\"" + LitteralJS(positions) + "\");");
    }
    const bool locutions = allerAuxLocutionsFautives;
    allerAuxLocutionsFautives = false;
    if (locutions) scrollAuxLocutionsFautives();
    // A position of 0, 0 counts as none. With the flag set and y at 300, the page goes to the
    // anchor and then to 300, so the position wins. With the flag alone it stays at the anchor,
    // and with neither it goes to the first highlight.
    if (maPosAvantRafraichissement.y != 0 || maPosAvantRafraichissement.x != 0) {
        const double y = maPosAvantRafraichissement.y;
        maPosAvantRafraichissement = plat::ui::Point{};
        defileVers(y);
    } else if (!locutions) {
        scrollAuPremierSurlignement();
    }
}

void TabDefinitions::scrollAuxLocutionsFautives()
{
    monWebView->EvalueScript(FonctionJSPourDefilerAAncre("LocutionsFautives"));
}

void TabDefinitions::scrollAuPremierSurlignement()
{
    monWebView->EvalueScript(FonctionJSPourDefilerAAncre("PremierSurlignement"));
}

// ---- Selection and double click

void TabDefinitions::webViewAChangeSelection()
{
    std::string texte = monWebView->Selection();
    // Text without a letter or digit counts as no selection, and the last word is kept: after
    // "maison", selecting "," or clicking the selection away leaves "maison" for a double click.
    if (!ALettreOuChiffre(texte)) texte.clear();
    if (texte.empty() || texte == maSelectionHTML) return;
    maSelectionHTML = texte;
    if (monOuvrage != nullptr) monOuvrage->ChangeSelection(nullptr, U(texte));
    afficheMotRemplacement();
}

bool TabDefinitions::webViewDoubleCliquay(plat::web::VueWeb& vue)
{
    // The word comes from the selection observer, not from the view, so that observer must have
    // run first. Without a word or a window controller there is nothing to consult.
    if (maSelectionHTML.empty() || ctrlFen == nullptr) return true;
    plat::ui::ElementMenu element(maSelectionHTML,
                                  (vue.EvenementCourant().modificateurs & plat::ui::kModOption) != 0 ? 1 : 0);
    // The item carries the word twice, in UTF-8 as its title and in UTF-16 as its represented
    // object. It is a local, valid for the length of the call below.
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(maSelectionHTML);
    element.MetsObjetRepresente(std::u16string(u.getBuffer(), u.getBuffer() + u.length()));
    ctrlFen->motCliquePourDef(element);
    return true;
}

void TabDefinitions::webViewLienCliquay(plat::web::VueWeb&, const std::u16string& lien)
{
    if (monOuvrage == nullptr) return;
    // With false as first argument ICU aliases the caller's characters without copying them and
    // expects no terminating null; lien outlives u, so the alias holds.
    const icu::UnicodeString u(false, lien.data(), static_cast<int32_t>(lien.size()));
    std::string s;
    u.toUTF8String(s);
    monOuvrage->TraiteLien(U(s));
}

// ---- Encyclopedia links

bool TabDefinitions::decidePolicy(const plat::web::ActionNavigation& action)
{
    const int type = typeDictionnaire();
    // Returning false stops the navigation in the page; the link goes on from the confirmation, if
    // at all. For other types of work, links of this scheme follow the base's policy.
    if ((type == TexoDefs::kDefinitions || type == TexoDefs::kMotInconnu) && SchemaDe(action.url) == "wikipedia") {
        confirmationOuvertureWikipedia(action);
        return false;
    }
    return decidePolicyForNavigationAction(*monWebView, action);
}

void TabDefinitions::confirmationOuvertureWikipedia(const plat::web::ActionNavigation& action)
{
    const plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees();
    // The presence of the key is tested, not its value: once anything is stored the question is no
    // longer asked. Without installed preferences it is asked at each click.
    if (prefs != nullptr && prefs->Donne(kCleAccesWikipedia) != nullptr) {
        ouvertureWikipedia(action);
        return;
    }
    plat::ui::Fenetre* fenetre = monWebView->FenetreDeVue();
    // A sheet still up keeps its place: the second click waits for it.
    if (monAlerte != nullptr) return;
    // The previous alert's completion has returned by now, so the alert can be destroyed.
    monAlerteFinie.reset();
    monAlerte = std::make_unique<plat::ui::Alerte>();
    monAlerte->MetsStyle(plat::ui::StyleAlerte::Information);
    monAlerte->MetsMessage("Accès à Wikipédia");
    monAlerte->MetsInformation(
        "Wikipédia est une encyclopédie sur l'Internet dont Elvorin ne contrôle pas le contenu.");
    plat::ui::Controle& continuer = monAlerte->AjouteBouton("Continuer");
    continuer.MetsTag(1);
    continuer.MetsEquivalentClavier("\r");
    plat::ui::Controle& annuler = monAlerte->AjouteBouton("Annuler");
    annuler.MetsTag(2);
    annuler.MetsEquivalentClavier("\x1b");
    monAlerte->MetsBoutonEchappement(&annuler);
    monAlerte->MontreCaseSuppression(true);
    // The action is captured by copy because a sheet ends after this method has returned. The
    // answer is a button position, turned into its tag: 0 gives 1 (Continuer), 1 gives 2
    // (Annuler), and a position out of range also gives 2.
    auto termine = [this, action](long position) {
        const auto& boutons = monAlerte->Boutons();
        const long tag = position >= 0 && position < static_cast<long>(boutons.size()) ? boutons[position]->Tag() : 2;
        alertDidEnd(tag, action);
    };
    if (fenetre != nullptr)
        monAlerte->CommenceFeuilleAlerte(*fenetre, termine);
    else
        termine(monAlerte->LanceModalAlerte());
}

// The alert is kept until the next one (it is still running its completion
// here).
void TabDefinitions::alertDidEnd(long codeRetour, const plat::web::ActionNavigation& action)
{
    // Read before the alert is moved away. The move also leaves monAlerte null, which lets the
    // next click open a new alert.
    const bool supprime = monAlerte != nullptr && monAlerte->CaseSuppression().Etat() == plat::ui::EtatControle::Allume;
    monAlerteFinie = std::move(monAlerte);
    // Cancelling stores nothing, even with the suppression box ticked; otherwise the refusal would
    // count as consent next time.
    if (codeRetour == 2) return;
    if (supprime)
        if (plat::PreferencesUtilisateur* prefs = PreferencesAlertes::Installees(); prefs != nullptr)
            prefs->Mets(kCleAccesWikipedia, plat::ValeurPref::Entier(codeRetour));
    ouvertureWikipedia(action);
}

void TabDefinitions::ouvertureWikipedia(const plat::web::ActionNavigation& action)
{
    plat::web::ActionNavigation lien = action;
    lien.type = plat::web::TypeNavigation::LienClique;
    // Calls the base's policy directly; going through decidePolicy would bring the confirmation up
    // again.
    decidePolicyForNavigationAction(*monWebView, lien);
}

// ---- Context menu

std::optional<std::string> TabDefinitions::lienWikipediaSousPointeur()
{
    // The script gives "" when no box is hovered, "-" for a box whose link is empty and
    // "-wikipedia:Chat" for an ordinary one. The first becomes no value, the second an empty
    // string, the third "wikipedia:Chat".
    const std::string r = monWebView->EvalueScript(kScriptLienWikipedia);
    if (r.empty() || r.front() != '-') return std::nullopt;
    return r.substr(1);
}

// Over an encyclopedia box, one item opening its article in the browser:
// the encyclopedia's article base and the box's link after its scheme
// ("wikipedia:" and the "//" that may follow). Elsewhere the consultation
// items of the selection.
std::optional<plat::web::ElementsMenuWeb> TabDefinitions::webViewMenuContextuel(const plat::web::ElementWeb&)
{
    const std::optional<std::string> href = lienWikipediaSousPointeur();
    if (!href) return std::nullopt;
    std::string reste = *href;
    if (SchemaDe(reste) == "wikipedia") reste = reste.substr(reste.find(':') + 1);
    if (reste.rfind("//", 0) == 0) reste = reste.substr(2);
    plat::web::ElementsMenuWeb elements;
    auto& item =
        *elements.emplace_back(std::make_unique<plat::ui::ElementMenu>("Ouvrir Wikipédia dans votre fureteur"));
    // Stored as a std::string, the exact type wikipediaNavigateurExterne asks for; the action
    // captures nothing, so the item alone carries the address.
    item.MetsObjetRepresente(Utf8(kBaseArticleWikipedia) + reste);
    item.MetsAction([](plat::ui::ElementMenu& e) { wikipediaNavigateurExterne(e); });
    return elements;
}

void TabDefinitions::wikipediaNavigateurExterne(const plat::ui::ElementMenu& element)
{
    // The pointer form of any_cast gives null for another type, such as the UTF-16 word of a
    // consultation item, and then nothing is opened.
    if (const auto* url = std::any_cast<std::string>(&element.ObjetRepresente()); url != nullptr && !url->empty())
        plat::OuvreURL(*url);
}

// ---- Printing

void TabDefinitions::print()
{
    monImpression->imprime(*maVue, monOuvrage);
}

bool TabDefinitions::validateMenuItem(const plat::ui::ElementMenu&)
{
    // The item is not looked at: the answer is whether the article can be printed, whichever item
    // asks.
    return ImpressionArticle::peutImprimer(*maVue, monOuvrage, ctrlFen);
}

bool TabDefinitions::validateToolbarItem(const std::string& identifiant)
{
    // The temporary item just satisfies the signature, since validateMenuItem ignores it. Tools
    // other than printing are refused.
    return identifiant == ImpressionArticle::kOutilImpression && validateMenuItem(plat::ui::ElementMenu(identifiant));
}
