/*
 * Drives one web view through two kinds of pages, those of the work taken by prendsOuvrage and
 * local pages for waiting, errors and filtered content. A display runs from afficheToi to
 * chargePageWikipedia, which writes the address into the work, derives the URL from it and starts
 * the load. The view's listeners then bring back the end of the load, the title, the scroll
 * position and the failures. Three fields tie these events to the right page: monUrlPage,
 * monIdPage and monNoPage, which have to be set before the load starts. Deferred tasks hold weak
 * tokens, because the tab or its view may be gone when they run.
 */
#include "dictionaries/window/onglets/TabWikipedia.h"

#include <chrono>
#include <utility>

#include "controls/FonctionsExportees.h"
#include "controls/QCRectangleArrierePlan.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/ProtocolWikipedia.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/net/CacheURL.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/ElementMenu.h"
#include "platform/web/VueWeb.h"

namespace {

using namespace onglets;

// Folds only the ASCII letters, byte by byte: "HTTP" equals "http", while an accented letter in
// UTF-8 must match exactly.
bool EgalSansCasse(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The conversion works on a request, so the bare URL is wrapped in one just for the call.
std::string HttpDe(const std::string& url)
{
    plat::web::RequeteSchema r;
    r.url = url;
    return wikipediaAsHttpRequest(r);
}

}  // namespace

// The web view's token and the printing object need the views made above them, and awakeFromNib
// comes last because it starts a first load. The web view gets what the heading leaves, never less
// than zero: a height of 500 gives 480, a height of 15 gives 0.
TabWikipedia::TabWikipedia(plat::ui::Rect cadre)
    : TabOuvrages("Wikipedia", "Wikipédia", std::make_unique<plat::ui::Vue>(cadre, "vue-wikipedia"))
{
    plat::ui::Vue& vue = *view();
    const plat::ui::Rect r = vue.Limites();
    monOverlay = &vue.AjouteNouvelle<QCRectangleArrierePlan>(plat::ui::Rect{0, 0, r.largeur, r.hauteur});
    monOverlay->MetsIdentifiant("monOverlay");
    titreOuvrageView = &vue.AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{0, 0, r.largeur, kHauteurTitre});
    titreOuvrageView->MetsIdentifiant("titreOuvrageView");
    monWebView = &vue.AjouteNouvelle<plat::web::VueWeb>(
        plat::ui::Rect{0, kHauteurTitre, r.largeur, r.hauteur > kHauteurTitre ? r.hauteur - kHauteurTitre : 0});
    monWebView->MetsIdentifiant("monWebView");
    monJetonVue = monWebView->Jeton();
    monImpression = std::make_unique<ImpressionArticle>(*monWebView, *titreOuvrageView);
    MetsEstEncyclopedie(true);
    awakeFromNib();
}

TabWikipedia::~TabWikipedia()
{
    // Goes first, so that scroll tries and posted page changes still waiting in the loop find
    // their token expired and don't touch the tab.
    monVivant.reset();
    if (monWebView != nullptr && !monJetonVue.expired()) {
        // These listeners capture this, so they are removed before Arrete, whose own events could
        // otherwise come back into a tab being destroyed. None of it is done once the view's token
        // has expired, as the pointer is then dangling.
        monWebView->MetsObservateurSelection(nullptr);
        monWebView->MetsEcouteur(nullptr);
        monWebView->MetsEcouteurRessources({});
        monWebView->MetsPolitiqueNouvelleFenetre(nullptr);
        monWebView->Arrete();
    }
}

void TabWikipedia::awakeFromNib()
{
    ProtocolWikipedia::registerProtocol();
    plat::net::CacheURL::Partage().Vide();
    AttacheVueWeb(*monWebView);
    monWebView->MetsPolitiqueAction([this](const plat::web::ActionNavigation& a) { return decidePolicy(a); });
    monWebView->MetsPolitiqueNouvelleFenetre([this](const std::string& url) { decidePolicyForNewWindow(url); });
    monWebView->MetsNavigationPrivee(true);
    monWebView->MetsEcouteur([this](plat::web::EvenementChargement e, const std::string& url) {
        if (e == plat::web::EvenementChargement::Commence) return;
        // A page that failed as a whole gives way to ours (the view has
        // just shown its empty page).
        if (e == plat::web::EvenementChargement::Echoue && url == monUrlPage && !monUrlPage.empty()) {
            // Our own pages leave monUrlPage empty, so a failure of one of them is not answered by
            // loading another, which could go on without end.
            const plat::web::ErreurWeb& erreur = monWebView->DerniereErreur();
            if (erreur.domaine == ProtocolWikipedia::kDomaineErreur) {
                const bool adulte = erreur.code == ProtocolWikipedia::kErreurContenuAdulte;
                // A page refused by the filter leaves the work as computed; another error of the
                // protocol makes it compute again at its next display.
                if (!adulte && monOuvrage != nullptr) monOuvrage->MetsCalculRequis();
                chargePagePropre(adulte ? kPageAdulte : kPageErreur);
                return;
            }
        }
        // Reached by our own pages too, and by failures whose domain is not the protocol's.
        webViewDidFinishLoadForFrame();
    });
    plat::web::VueWeb::EcouteurRessources ecoute;
    ecoute.identifiant = [this](std::uint64_t id, const plat::web::RequeteSchema& r) {
        webViewResourceIdentifier(id, r.url);
    };
    ecoute.terminee = [this](std::uint64_t id) { webViewResourceDidFinishLoading(id); };
    ecoute.echouee = [this](std::uint64_t id, const plat::web::ErreurWeb& e) { webViewResourceDidFailLoading(id, e); };
    monWebView->MetsEcouteurRessources(std::move(ecoute));
    monWebView->MetsObservateurSelection([this](plat::web::VueWeb&) { webViewAChangeSelection(); });
    affichePageAttente();
}

void TabWikipedia::disposeVues()
{
    const plat::ui::Rect r = view()->Limites();
    monOverlay->MetsCadre(plat::ui::Rect{0, 0, r.largeur, r.hauteur});
    titreOuvrageView->MetsCadre(plat::ui::Rect{0, 0, r.largeur, kHauteurTitre});
    monWebView->MetsCadre(
        plat::ui::Rect{0, kHauteurTitre, r.largeur, r.hauteur > kHauteurTitre ? r.hauteur - kHauteurTitre : 0});
}

// ---- The work

void TabWikipedia::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    // Taking the same work again must stop here, or it would be marked for a new computation
    // below.
    if (ctrl == nullptr || ctrl == monOuvrage) return;
    auto* w = dynamic_cast<CtrlWikipedia*>(ctrl);
    // Only the encyclopedia's work is shown here.
    if (w == nullptr) return;
    if (monOuvrage != nullptr) monOuvrage->MetsCalculRequis();
    monOuvrage = w;
}

void TabWikipedia::afficheToi(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr || c->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) return;
    // A work of another kind is ignored by prendsOuvrage, so the current work, if there is one, is
    // displayed again.
    prendsOuvrage(c);
    if (monOuvrage == nullptr) return;
    disposeVues();
    chargePageWikipedia(Utf8(monOuvrage->DonneAdresse()));
}

void TabWikipedia::remplisEtat(EtatAbstrait* etat, CtrlDictionnaires*)
{
    // The cast drops the fraction: 812.7 is kept as 812.
    if (etat != nullptr) etat->maPositionDefilement = static_cast<std::int32_t>(positionDefilement());
}

void TabWikipedia::retablisEtat(const EtatAbstrait*, CtrlDictionnaires*) {}
void TabWikipedia::ajusteOptionsDansControleur(CtrlDictionnaires*) {}

bool TabWikipedia::estEnTrainDeCharger()
{
    return monWebView->EstEnChargement();
}

void TabWikipedia::motCliquePourDef(plat::ui::ElementMenu& element)
{
    if (ctrlFen != nullptr) ctrlFen->motCliquePourDef(element);
}

// ---- Loading

std::string TabWikipedia::urlDeLOuvrage() const
{
    if (monOuvrage == nullptr) return {};
    std::string url = Utf8(monOuvrage->DonneAdresse().DonneChaineEchappayPourcent(U("#"), UniChaine()));
    // Only the first four letters are replaced and the rest of the scheme stays: "http:" becomes
    // "wikipedia:" and "https:" becomes "wikipedias:". An address already in "wikipedia:" is left
    // alone.
    if (url.size() >= 4 && EgalSansCasse(url.substr(0, 4), "http")) url = "wikipedia" + url.substr(4);
    return url;
}

void TabWikipedia::chargePageWikipedia(const std::string& adresse)
{
    // Four characters hold no more than a bare "http", so there is no page to load.
    if (adresse.size() <= 4 || monOuvrage == nullptr) return;
    // The work keeps the address without escapes because urlDeLOuvrage adds them again. Kept as it
    // came, "%20" could be escaped a second time into "%2520".
    monOuvrage->ChangeAdresse(U(adresse).DonneChaineDesechappeePourcent(UniChaine()));
    const std::string url = urlDeLOuvrage();
    if (url.empty()) return;
    monWebView->MetsProprieteRequetes(ProtocolWikipedia::ctrlWikipediaKey(), monOuvrage);
    // Reloading a page already on screen would lose its state, so only the scroll is applied. If
    // the same URL is still loading, the load is started afresh.
    if (monWebView->URLCourante() == url && !monWebView->EstEnChargement()) {
        if (monOuvrage->DonnePositionARetablir() > 0) {
            prendsPositionDefilement(monOuvrage->DonnePositionARetablir());
            // The position serves once; left in place, it would move the page again at the next
            // display.
            monOuvrage->MetsPositionARetablir(0);
        }
        return;
    }
    annulerChargement();
    // This may load the waiting page, and chargePagePropre then clears monUrlPage and monIdPage
    // and raises monNoPage. The fields of the new page must therefore be set after it. From 7, the
    // count goes to 8 for the waiting page and 9 for the work's.
    debuterChargement();
    ++monNoPage;
    monIdPage = 0;
    // Set before ChargeURL, since the resource listener recognises the page's request by comparing
    // with it.
    monUrlPage = url;
    monWebView->ChargeURL(url);
}

std::string TabWikipedia::urlPage(const char* nom)
{
    return urlBaseAffichage() + nom + ".html";
}

void TabWikipedia::chargePagePropre(const char* nom)
{
    ++monNoPage;
    // An empty URL tells the listeners that the page shown is not the work's.
    monUrlPage.clear();
    monIdPage = 0;
    monWebView->ChargeURL(urlPage(nom));
}

void TabWikipedia::affichePageAttente()
{
    chargePagePropre(kPageAttente);
}

void TabWikipedia::debuterChargement()
{
    // The page is recognised by its script: an empty answer to getVersion() is taken to mean that
    // another page is shown.
    if (!monWebView->EvalueScript("getVersion();").empty())
        monWebView->EvalueScript("loadPage();");
    else
        affichePageAttente();
}

void TabWikipedia::annulerChargement()
{
    monWebView->Arrete();
}

// ---- Scroll positions

double TabWikipedia::positionDefilement()
{
    return ImpressionArticle::PositionDefilement(*monWebView);
}

void TabWikipedia::prendsPositionDefilement(double y)
{
    // Binds the position to the page shown now, so a later try can't scroll a different one.
    prendsPositionDefilement(y, monWebView->URLCourante());
}

// The page's height is what its document says; a try left for later stops
// when the tab goes or another page is shown.
void TabWikipedia::prendsPositionDefilement(double y, const std::string& adresse)
{
    if (!EgalSansCasse(adresse, monWebView->URLCourante())) return;
    // With y at 1200 and a document 900 high, nothing scrolls yet and a new try is set for 500 ms
    // later.
    if (NombreDeScript(monWebView->EvalueScript("document.documentElement.scrollHeight")) >= y) {
        ImpressionArticle::DefileVers(*monWebView, y);
        return;
    }
    std::weak_ptr<bool> vivant = monVivant, vue = monJetonVue;
    const std::uint64_t page = monNoPage;
    plat::Boucle::Courante().ExecuteApres(std::chrono::milliseconds(kDelaiEssaiMs),
                                          [this, vivant, vue, page, y, adresse] {
                                              // The order matters: monNoPage is a member and may
                                              // be read only once the tab is known to be alive.
                                              if (vivant.expired() || vue.expired() || page != monNoPage) return;
                                              prendsPositionDefilement(y, adresse);
                                          });
}

// ---- What the tab shows

void TabWikipedia::afficheTitre(const std::string& html)
{
    titreOuvrageView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

void TabWikipedia::afficheDocument(const std::string& xml)
{
    afficheXMLDansWebView(*monWebView, xml);
}

plat::ui::Vue* TabWikipedia::clientRecherche()
{
    return monWebView;
}

void TabWikipedia::setTextSizeMultiplier(float facteur)
{
    monWebView->MetsMultiplicateurTexte(facteur);
}

std::string TabWikipedia::source()
{
    // This is the document as it stands now, changes by scripts included, not the text received.
    return monWebView->EvalueScript("document.documentElement.outerHTML");
}

// ---- The web view's events

bool TabWikipedia::decidePolicy(const plat::web::ActionNavigation& action)
{
    using plat::web::TypeNavigation;
    // A new window is the new-window policy's (the browser).
    if (action.nouvelleFenetre) return true;
    const std::string u = HttpDe(action.url);
    switch (action.type) {
        case TypeNavigation::LienClique: {
            // Without a work there is no address to update, so the click is dropped.
            if (monOuvrage == nullptr) return false;
            const UniChaine adresse = U(u);
            if (!CtrlWikipedia::EstAdresseArticle(adresse) && !CtrlWikipedia::EstAdresseFichier(adresse) &&
                !CtrlWikipedia::EstAdresseInterne(adresse)) {
                if (!CtrlWikipedia::EstAdresseAncre(adresse)) {
                    plat::OuvreURL(u);
                    return false;
                }
                const std::string sans = Utf8(adresse.DonneChaineDesechappeePourcent(UniChaine()));
                const std::string courante = Utf8(monOuvrage->DonneAdresse());
                // The work's address is kept without escapes, hence the comparison with the
                // unescaped link. A link to "Lune#Orbite" from the page "Lune" begins with the
                // current address and is left to the view, which scrolls. An anchor in another
                // article goes on below and is loaded in the tab.
                if (!courante.empty() && sans.rfind(courante, 0) == 0) return true;
            }
            // Posted before the load because chargePageWikipedia overwrites the work's address,
            // which the archived state would otherwise lose.
            plat::CentreNotifications::ParDefaut().Poste(kNotificationArchive, this);
            chargePageWikipedia(u);
            return false;
        }
        case TypeNavigation::FormulaireSoumis:
        case TypeNavigation::FormulaireResoumis: plat::OuvreURL(u); return false;
        default: return true;
    }
}

void TabWikipedia::decidePolicyForNewWindow(const std::string& url)
{
    plat::OuvreURL(HttpDe(url));
}

void TabWikipedia::webViewDidFinishLoadForFrame()
{
    plat::CentreNotifications::ParDefaut().Poste(kNotificationRecherche, this);
}

void TabWikipedia::webViewResourceIdentifier(std::uint64_t id, const std::string& url)
{
    // Zero means not identified yet. The first request for the page's URL gives its identifier,
    // and later ones for the same URL don't replace it.
    if (monIdPage == 0 && url == monUrlPage) monIdPage = id;
}

// Runs for each resource that ends, not just the page, so the heading is refreshed several times
// during a load. The first end that finds a position to restore takes it and sets it to zero; the
// wait for a page tall enough is left to prendsPositionDefilement.
void TabWikipedia::webViewResourceDidFinishLoading(std::uint64_t)
{
    if (monOuvrage == nullptr) return;
    afficheTitre(Utf8(monOuvrage->DonneTexteResultat(UniChaine(), true)));
    if (monOuvrage->DonnePositionARetablir() > 0) {
        prendsPositionDefilement(monOuvrage->DonnePositionARetablir());
        monOuvrage->MetsPositionARetablir(0);
    }
}

// The page itself: the view's end of its load puts ours in its place (its
// listener above). A resource of the page refused by the filter: the
// filtered page, once the resource's call is over.
void TabWikipedia::webViewResourceDidFailLoading(std::uint64_t id, const plat::web::ErreurWeb& erreur)
{
    if (erreur.domaine != ProtocolWikipedia::kDomaineErreur) return;
    // The test against zero keeps an unidentified page, whose monIdPage is still 0, from matching.
    if (id == monIdPage && id != 0) return;
    // A picture that fails for another reason leaves the page as it is.
    if (erreur.code != ProtocolWikipedia::kErreurContenuAdulte) return;
    std::weak_ptr<bool> vivant = monVivant, vue = monJetonVue;
    plat::Boucle::Courante().Poste([this, vivant, vue] {
        if (!vivant.expired() && !vue.expired()) chargePagePropre(kPageAdulte);
    });
}

void TabWikipedia::webViewAChangeSelection()
{
    std::string texte = monWebView->Selection();
    // A selection of only spaces or punctuation counts as none. Going from "..." to "-" gives an
    // empty text both times, so the next test stops there and the work is not told again.
    if (!ALettreOuChiffre(texte)) texte.clear();
    if (texte == maSelectionHTML) return;
    maSelectionHTML = texte;
    if (monOuvrage != nullptr) monOuvrage->ChangeSelection(nullptr, U(texte));
    afficheMotRemplacement();
}

// ---- Printing and validation

void TabWikipedia::print()
{
    if (plat::ui::Fenetre* fenetre = view()->FenetreDeVue(); fenetre != nullptr)
        monImpression->imprimeArticle(*fenetre);
}

// Only print and page layout reach a tab's validation: a page of the work
// (an address) in a window.
bool TabWikipedia::validateMenuItem(const plat::ui::ElementMenu&)
{
    return monOuvrage != nullptr && !monOuvrage->DonneAdresse().EstVide() && view()->FenetreDeVue() != nullptr;
}

bool TabWikipedia::validateToolbarItem(const std::string& identifiant)
{
    // Goes through the menu's validation so that the button and the command are enabled under the
    // same conditions; the element built here only fills the parameter, which is not read.
    return identifiant == ImpressionArticle::kOutilImpression && validateMenuItem(plat::ui::ElementMenu(identifiant));
}
