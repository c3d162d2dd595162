/*
 * Drives a web view over a MoteurWeb: it finds the HTML of a URL, gives it to the engine and tells
 * the listener Commence, then Termine or Echoue. The HTML comes from a file, a scheme's function,
 * a kept data URL or a load answered later, whose answers pass through a Relais that ends each
 * request once. Navigue, Recule, Avance, VaAElement and Recharge ask Permet before they load.
 * Listeners may destroy the view, so the request code tests a weak copy of vivant_ after calling
 * them. Mouse, menu, drag and print code consults the delegate when there is one.
 */
#include "platform/web/VueWeb.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/runloop/Boucle.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/NombreSVG.h"
#include "platform/ui/OperationImpression.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/URLDonneesUnique.h"

namespace plat::web {

namespace {

// Reads the whole file as bytes. An empty file counts as read: inserting an empty buffer sets the
// fail bit of s, not an error of f.
bool LisFichier(const std::string& chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::stringstream s;
    s << f.rdbuf();
    contenu = s.str();
    return !f.bad();
}

}  // namespace

VueWeb::VueWeb(plat::ui::Rect cadre, std::unique_ptr<MoteurWeb> moteur)
    : Vue(cadre, "vueweb"), moteur_(moteur ? std::move(moteur) : MoteurWeb::CreeParDefaut())
{
    // CreeParDefaut returns an engine in each case, so moteur_ is set here even when the caller
    // gave none.
    moteur_->AttacheAVue(*this);
}

// Shows HTML the caller already has: urlBase becomes the view's URL, and the history is left as it
// is.
void VueWeb::ChargeHTML(const std::string& html, const std::string& urlBase)
{
    url_ = urlBase;
    ancre_.clear();
    if (ecouteur_) ecouteur_(EvenementChargement::Commence, url_);
    bool lu = moteur_->ChargeHTML(html, urlBase);
    SignalePropriete("url", url_);
    MetsBesoinAffichage();
    if (ecouteur_) ecouteur_(lu ? EvenementChargement::Termine : EvenementChargement::Echoue, url_);
}

// The order of the tests decides who serves a scheme: "file" first, then the view's immediate
// schemes, the kept data URLs, and last the schemes answered later. A URL that none of them serves
// still becomes the current one, with an empty page and Echoue.
void VueWeb::Charge(const std::string& url, bool dansHistorique)
{
    std::string html;
    bool lu = false;
    const size_t deuxPoints = url.find(':');
    const std::string schema = deuxPoints == std::string::npos ? std::string() : url.substr(0, deuxPoints);
    if (schema == "file") {
        std::string chemin = url.substr(5);
        if (chemin.rfind("//", 0) == 0) chemin = chemin.substr(2);
        lu = LisFichier(chemin, html);
    } else if (auto it = schemas_.find(schema); it != schemas_.end()) {
        lu = it->second(url, html);
    } else if (schema == URLDonneesUnique::kSchema) {
        lu = URLDonneesUnique::HTMLPour(url, html);
    } else if (FabriquePour(schema)) {
        ChargePageAsynchrone(url, dansHistorique);
        // ChargePageAsynchrone does the history and the events itself; going on would record the
        // URL twice and report a failure.
        return;
    }
    if (dansHistorique) {
        // A new page drops the entries ahead of the current one: at position 1 of four, entries 0
        // and 1 stay and the new URL becomes entry 2.
        if (!historique_.empty()) historique_.resize(position_ + 1);
        historique_.push_back(url);
        position_ = historique_.size() - 1;
    }
    url_ = url;
    ancre_.clear();
    if (ecouteur_) ecouteur_(EvenementChargement::Commence, url_);
    if (!lu || !moteur_->ChargeHTML(html, url)) {
        // Empties the engine so that the previous page does not stay under the new URL.
        moteur_->ChargeHTML({}, url);
        lu = false;
    }
    SignalePropriete("url", url_);
    MetsBesoinAffichage();
    if (ecouteur_) ecouteur_(lu ? EvenementChargement::Termine : EvenementChargement::Echoue, url_);
}

// ---- Schemes answered later

ClientSchema::~ClientSchema() = default;
ChargeurSchema::~ChargeurSchema() = default;

namespace {

std::mutex& VerrouSchemasProcessus()
{
    // Local statics here and below exist from their first use, so a scheme can be registered
    // during static initialisation.
    static std::mutex m;
    return m;
}

std::map<std::string, FabriqueChargeurSchema>& SchemasProcessus()
{
    static std::map<std::string, FabriqueChargeurSchema> s;
    return s;
}

}  // namespace

void EnregistreSchemaAsynchroneProcessus(const std::string& schema, FabriqueChargeurSchema f)
{
    std::lock_guard<std::mutex> g(VerrouSchemasProcessus());
    if (f)
        SchemasProcessus()[schema] = std::move(f);
    else
        SchemasProcessus().erase(schema);
}

// Returns a copy made under the lock, so the factory itself runs with the lock released and may
// register schemes in its turn.
FabriqueChargeurSchema SchemaAsynchroneProcessus(const std::string& schema)
{
    std::lock_guard<std::mutex> g(VerrouSchemasProcessus());
    auto it = SchemasProcessus().find(schema);
    return it == SchemasProcessus().end() ? FabriqueChargeurSchema() : it->second;
}

FabriqueChargeurSchema VueWeb::FabriquePour(const std::string& schema) const
{
    auto it = schemasAsync_.find(schema);
    return it != schemasAsync_.end() ? it->second : SchemaAsynchroneProcessus(schema);
}

// Stands between a load and the client it answers: forwards until the end,
// the failure or a stop, and tells the view's resource-load events.
class VueWeb::Relais final : public ClientSchema {
public:
    Relais(VueWeb& vue, std::uint64_t id, ClientSchema& client) : vue_(vue), id_(id), client_(client) {}
    void Reponse(const ReponseSchema& r) override
    {
        if (!fini_) client_.Reponse(r);
    }
    void Donnees(const char* o, size_t n) override
    {
        if (!fini_) client_.Donnees(o, n);
    }
    void Fin() override
    {
        if (fini_) return;
        // Set before anyone is told, so a second end, or a stop asked for by the listener, finds
        // the request over.
        fini_ = true;
        // The listener or the client may destroy the view, and this relay with it. The weak flag
        // is a local, so it can still be tested then; after it has expired no member may be
        // touched.
        std::weak_ptr<bool> vivant = vue_.vivant_;
        if (vue_.ecouteurRessources_.terminee) vue_.ecouteurRessources_.terminee(id_);
        if (vivant.expired()) return;
        client_.Fin();
        if (!vivant.expired()) vue_.RequeteFinie(id_);
    }
    void Echec(const ErreurWeb& e) override
    {
        if (fini_) return;
        fini_ = true;
        std::weak_ptr<bool> vivant = vue_.vivant_;
        if (vue_.ecouteurRessources_.echouee) vue_.ecouteurRessources_.echouee(id_, e);
        if (vivant.expired()) return;
        client_.Echec(e);
        if (!vivant.expired()) vue_.RequeteFinie(id_);
    }
    // True once the request has ended, failed or been stopped. The entry may stay in requetes_ for
    // a while after that, so the other methods test this flag and not mere presence in the map.
    bool fini_ = false;

private:
    VueWeb& vue_;
    const std::uint64_t id_;
    ClientSchema& client_;
};

// The page of a load: its bytes, shown at the end.
class VueWeb::ClientPage final : public ClientSchema {
public:
    ClientPage(VueWeb& vue, std::uint64_t id) : vue_(vue), id_(id) {}
    void Reponse(const ReponseSchema&) override {}
    void Donnees(const char* o, size_t n) override { html_.append(o, n); }
    // PageChargee may hand the page to work run later, which is why it takes its own copy of
    // html_.
    void Fin() override { vue_.PageChargee(id_, true, html_, {}); }
    void Echec(const ErreurWeb& e) override { vue_.PageChargee(id_, false, {}, e); }

private:
    VueWeb& vue_;
    const std::uint64_t id_;
    std::string html_;
};

// The member order matters: the load is destroyed before the relay, to which its factory was given
// a reference.
struct VueWeb::RequeteEnCours {
    std::unique_ptr<Relais> relais;
    std::unique_ptr<ChargeurSchema> chargeur;
};

VueWeb::~VueWeb()
{
    if (observateurPreferences_ != 0) PreferencesWeb::OublieObservateur(observateurPreferences_);
    // From here the weak copies held by posted tasks, deferred pages and observers have expired,
    // and those do nothing when they run.
    vivant_.reset();
    for (auto& [id, r] : requetes_)
        if (!r->relais->fini_) {
            // Marked first, so that a load which answers while being stopped reaches no client
            // during the destruction.
            r->relais->fini_ = true;
            if (r->chargeur) r->chargeur->Arrete();
        }
    requetes_.clear();
}

void VueWeb::EnregistreSchemaAsynchrone(const std::string& schema, FabriqueChargeurSchema f)
{
    if (f)
        schemasAsync_[schema] = std::move(f);
    else
        schemasAsync_.erase(schema);
}

void VueWeb::MetsNavigationPrivee(bool privee)
{
    if (privee == navigationPrivee_) return;
    // Requests take this value when they start; those already under way keep the one they were
    // given.
    navigationPrivee_ = privee;
    moteur_->MetsNavigationPrivee(privee);
}

// A null value removes the key. The pointers are copied into requests started later, so what they
// point to must outlive those requests.
void VueWeb::MetsProprieteRequetes(const std::string& cle, void* valeur)
{
    if (valeur == nullptr)
        proprietes_.erase(cle);
    else
        proprietes_[cle] = valeur;
}

// Returns the request's number, or 0 when the URL has no scheme or nobody serves it; the client is
// then told nothing. The client must live until the request ends or is stopped, since the relay
// holds a reference to it.
std::uint64_t VueWeb::DemarreRequeteSchema(const std::string& url, ClientSchema& client)
{
    const size_t deuxPoints = url.find(':');
    if (deuxPoints == std::string::npos) return 0;
    const FabriqueChargeurSchema fabrique = FabriquePour(url.substr(0, deuxPoints));
    if (!fabrique) return 0;
    RequeteSchema requete;
    requete.identifiant = prochaineRequete_++;
    requete.url = url;
    requete.proprietes = proprietes_;
    requete.navigationPrivee = navigationPrivee_;
    const std::uint64_t id = requete.identifiant;
    auto enCours = std::make_unique<RequeteEnCours>();
    enCours->relais = std::make_unique<Relais>(*this, id, client);
    Relais& relais = *enCours->relais;
    enCours->chargeur = fabrique(requete, relais);
    // Entered in the map before the listener and the load run, so that either can already stop the
    // request by its number. r refers to the heap object, which other insertions do not move.
    RequeteEnCours& r = *requetes_.emplace(id, std::move(enCours)).first->second;
    std::weak_ptr<bool> vivant = vivant_;
    if (ecouteurRessources_.identifiant) ecouteurRessources_.identifiant(id, requete);
    if (vivant.expired()) return id;
    if (!r.chargeur) {
        // A factory that gives no load becomes an ordinary failure: the resource listener and the
        // client both hear of it, and the number is still returned.
        relais.Echec(ErreurWeb{"org.elvorin.web", 1, "no load for " + url, {}});
        return id;
    }
    r.chargeur->Commence();
    return id;
}

// A stop is silent: neither the client nor the resource listener hears of an end or a failure.
// Unknown and finished numbers are ignored, so stopping twice does no more than stopping once.
void VueWeb::ArreteRequeteSchema(std::uint64_t id)
{
    auto it = requetes_.find(id);
    if (it == requetes_.end() || it->second->relais->fini_) return;
    it->second->relais->fini_ = true;
    if (it->second->chargeur) it->second->chargeur->Arrete();
    if (id == pageEnCours_) pageEnCours_ = 0;
    RequeteFinie(id);
}

size_t VueWeb::NbRequetesEnCours() const
{
    // Counts without the finished requests that still wait for their posted removal.
    size_t n = 0;
    for (const auto& [id, r] : requetes_)
        if (!r->relais->fini_) ++n;
    return n;
}

void VueWeb::RequeteFinie(std::uint64_t id)
{
    // A load may be the caller: it goes once its call is over.
    std::weak_ptr<bool> vivant = vivant_;
    plat::Boucle::Courante().Poste([this, vivant, id] {
        if (!vivant.expired()) requetes_.erase(id);
    });
}

void VueWeb::Arrete()
{
    // The numbers are copied first because stopping runs the load's code, which may start requests
    // and so change the map.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, r] : requetes_) ids.push_back(id);
    for (std::uint64_t id : ids) ArreteRequeteSchema(id);
    // Also cancels a page fully received but still waiting in Differe: its request is finished, so
    // the loop skipped it, and AffichePage is reached only while the numbers match.
    pageEnCours_ = 0;
}

void VueWeb::ChargePageAsynchrone(const std::string& url, bool dansHistorique)
{
    // One page load at a time: the earlier one is stopped before its client is replaced below.
    if (pageEnCours_ != 0) ArreteRequeteSchema(pageEnCours_);
    if (dansHistorique) {
        if (!historique_.empty()) historique_.resize(position_ + 1);
        historique_.push_back(url);
        position_ = historique_.size() - 1;
    }
    url_ = url;
    // Cleared at the start, so that a page that loads well does not leave the error of an earlier
    // one.
    derniereErreur_ = {};
    if (ecouteur_) ecouteur_(EvenementChargement::Commence, url_);
    moteur_->PrepareSchemaAsynchrone(url.substr(0, url.find(':')));
    // Reads the number DemarreRequeteSchema is about to give. The page must be known under it
    // beforehand, because a load may answer from within Commence and PageChargee drops any other
    // number.
    const std::uint64_t id = prochaineRequete_;
    pageEnCours_ = id;
    auto ancien = std::move(clientPage_);
    clientPage_ = std::make_unique<ClientPage>(*this, id);
    if (ancien) {
        // Its relay is stopped; it goes after the current call.
        std::shared_ptr<ClientPage> garde(std::move(ancien));
        // The task has no work of its own: the old client is freed when the loop lets go of the
        // capture.
        plat::Boucle::Courante().Poste([garde] {});
    }
    DemarreRequeteSchema(url, *clientPage_);
}

// Receives the end of a page load, good or bad. A number other than the current page's belongs to
// a load since replaced or stopped, and is dropped.
void VueWeb::PageChargee(std::uint64_t id, bool reussie, const std::string& html, const ErreurWeb& erreur)
{
    if (id != pageEnCours_) return;
    std::weak_ptr<bool> vivant = vivant_;
    // The engine may run this later, so html and erreur are captured by value and both conditions
    // are tested again: by then the view may be gone or another page under way.
    moteur_->Differe([this, vivant, id, reussie, html, erreur] {
        if (!vivant.expired() && id == pageEnCours_) AffichePage(reussie, html, erreur);
    });
}

void VueWeb::AffichePage(bool reussie, const std::string& html, const ErreurWeb& erreur)
{
    // Cleared before the engine and the listener run: a page load begun by either sets its own
    // number, which clearing later would wipe out.
    pageEnCours_ = 0;
    bool lu = reussie && moteur_->ChargeHTML(html, url_);
    if (!lu) {
        moteur_->ChargeHTML({}, url_);
        // Tells the two failures apart: bytes that arrived but could not be read give code 2 (an
        // empty answer does with the headless engine), while a failed load keeps its own error.
        derniereErreur_ = reussie ? ErreurWeb{"org.elvorin.web", 2, "unreadable page", {}} : erreur;
    }
    SignalePropriete("url", url_);
    MetsBesoinAffichage();
    if (ecouteur_) ecouteur_(lu ? EvenementChargement::Termine : EvenementChargement::Echoue, url_);
}

// Adds to the history and asks no policy, where Navigue goes through Permet first.
void VueWeb::ChargeURL(const std::string& url)
{
    Charge(url, true);
}

namespace {

// Whether the text starts with a scheme and its colon ("texodico:x",
// "https://..."): such a reference is absolute.
bool ASchema(const std::string& href)
{
    if (href.empty() || !std::isalpha(static_cast<unsigned char>(href[0]))) return false;
    for (size_t i = 1; i < href.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(href[i]);
        if (c == ':') return true;
        // "notes/a:b" stops at the slash and stays relative, although it holds a colon further on.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::string SansFragment(const std::string& url)
{
    // Without a '#', find gives npos and the whole URL is returned.
    return url.substr(0, url.find('#'));
}

}  // namespace

std::string VueWeb::Resous(const std::string& href) const
{
    if (ASchema(href)) return href;
    if (!href.empty() && href.front() == '#') return SansFragment(url_) + href;
    if (!href.empty() && href.front() == '/') return "file://" + href;
    const size_t barre = url_.rfind('/');
    return barre == std::string::npos ? href : url_.substr(0, barre + 1) + href;
}

// The index counts the links in the order the engine lists them; one past the end does nothing.
void VueWeb::CliqueLien(size_t index)
{
    const auto liens = moteur_->Liens();
    if (index >= liens.size()) return;
    const std::string url = Resous(liens[index].href);
    Navigue(url, liens[index].cible == "_blank");
}

// Both policies must agree, and one that is not set agrees. The second, which sees just the URL,
// is not asked about new windows.
bool VueWeb::Permet(const ActionNavigation& action)
{
    if (politiqueAction_ && !politiqueAction_(action)) return false;
    return action.nouvelleFenetre || !politique_ || politique_(action.url);
}

void VueWeb::Navigue(const std::string& url, bool nouvelleFenetre, TypeNavigation type)
{
    ActionNavigation action;
    action.type = type;
    action.url = url;
    action.nouvelleFenetre = nouvelleFenetre;
    // These are the modifiers of the last mouse event the view recorded.
    action.modificateurs = evenement_.modificateurs;
    if (!Permet(action)) return;
    if (nouvelleFenetre) {
        // Without a handler for new windows the request ends here; the page shown does not change.
        if (nouvelleFenetre_) nouvelleFenetre_(url);
        return;
    }
    // A fragment of the page shown scrolls it and loads nothing.
    const size_t diese = url.find('#');
    if (diese != std::string::npos && !url_.empty() && SansFragment(url) == SansFragment(url_)) {
        ancre_ = url.substr(diese + 1);
        std::string nom;
        // The name goes between single quotes in the script, so quotes and backslashes are left
        // out of it: "l'an" is looked up as "lan". ancre_ keeps the text unchanged.
        for (char c : ancre_)
            if (c != '\'' && c != '\\') nom += c;
        moteur_->EvalueScript("(function(){var e=document.getElementById('" + nom + "')||document.anchors['" + nom +
                              "'];if(e)e.scrollIntoView();})()");
        SignalePropriete("ancre", ancre_);
        return;
    }
    Charge(url, true);
}

void VueWeb::Recule()
{
    if (!PeutReculer()) return;
    // Asked with the target URL before position_ moves, so a refusal leaves the view where it was.
    // The load then passes false: adding an entry would cut off the pages ahead.
    if (!Permet(ActionNavigation{TypeNavigation::RetourAvant, historique_[position_ - 1], false, {}, 0})) return;
    --position_;
    Charge(historique_[position_], false);
}

void VueWeb::Avance()
{
    if (!PeutAvancer()) return;
    if (!Permet(ActionNavigation{TypeNavigation::RetourAvant, historique_[position_ + 1], false, {}, 0})) return;
    ++position_;
    Charge(historique_[position_], false);
}

// Works on the item list, apart from the URL history that Recule and Avance use. Membership is
// tested before the policy is asked, and the current item changes after it agrees.
bool VueWeb::VaAElement(const ListeRetourAvant::Element& element)
{
    const auto& elements = listeElements_.Elements();
    if (!element || std::find(elements.begin(), elements.end(), element) == elements.end()) return false;
    if (!Permet(ActionNavigation{TypeNavigation::RetourAvant, element->URL(), false, {}, 0})) return false;
    listeElements_.VaA(element);
    Charge(element->URL(), false);
    return true;
}

void VueWeb::Recharge()
{
    if (url_.empty()) return;
    if (!Permet(ActionNavigation{TypeNavigation::Rechargement, url_, false, {}, 0})) return;
    // Loads the current URL again without a new history entry.
    Charge(url_, false);
}

// ---- The user interface of the page

DelegueInterfaceWeb::~DelegueInterfaceWeb() = default;

void DelegueInterfaceWeb::webViewMouseDidMoveOverElement(VueWeb&, const ElementWeb&, unsigned) {}

bool DelegueInterfaceWeb::webViewSwipe(VueWeb&, double, double)
{
    return false;
}

bool DelegueInterfaceWeb::webViewMagnify(VueWeb&, double)
{
    return false;
}

ElementsMenuWeb DelegueInterfaceWeb::webViewContextMenuItemsForElement(VueWeb&, const ElementWeb&,
                                                                       ElementsMenuWeb defauts)
{
    return defauts;
}

unsigned DelegueInterfaceWeb::webViewDragSourceActionMaskForPoint(VueWeb&, plat::ui::Point)
{
    return kGlisserTout;
}

void DelegueInterfaceWeb::webViewWillPerformDragSourceAction(VueWeb&, unsigned, plat::ui::Point,
                                                             plat::ui::PressePapiers&)
{}

// Without a delegate that sets them, pages have neither header nor footer.
double DelegueInterfaceWeb::webViewHeaderHeight(VueWeb&)
{
    return 0;
}

double DelegueInterfaceWeb::webViewFooterHeight(VueWeb&)
{
    return 0;
}

void DelegueInterfaceWeb::webViewDrawHeaderInRect(VueWeb&, plat::ui::ContexteDessin&, const plat::ui::Rect&) {}

void DelegueInterfaceWeb::webViewDrawFooterInRect(VueWeb&, plat::ui::ContexteDessin&, const plat::ui::Rect&) {}

void VueWeb::MetsSelection(std::string s)
{
    // The same text again, even selected elsewhere in the page, signals nothing.
    if (s == selection_) return;
    selection_ = std::move(s);
    SignalePropriete("selection", selection_);
    if (observateurSelection_) observateurSelection_(*this);
}

// Describes what lies under a point. The nodes come innermost first and a field already filled is
// not replaced, so the nearest link and the nearest image win. An engine without layout gives no
// nodes, and just the selection fields are set.
ElementWeb VueWeb::ElementEnPoint(plat::ui::Point p) const
{
    ElementWeb e;
    e.texteSelectionne = selection_;
    e.estSelectionne = !selection_.empty();
    const std::vector<NoeudDOM> noeuds = moteur_->NoeudsEnPoint(p);
    for (const NoeudDOM& n : noeuds) {
        if (n.nom == "a" && e.urlLien.empty() && !n.Attribut("href").empty()) {
            e.urlLien = Resous(n.Attribut("href"));
            // Compared with the href as written in the page, before Resous, because Lien holds it
            // in that form.
            for (const Lien& l : moteur_->Liens())
                if (l.href == n.Attribut("href")) {
                    e.texteLien = l.texte;
                    break;
                }
        } else if (n.nom == "img" && e.urlImage.empty() && !n.Attribut("src").empty()) {
            e.urlImage = Resous(n.Attribut("src"));
        }
    }
    return e;
}

void VueWeb::EvenementSourisWeb(EvenementWeb e, plat::ui::Point p)
{
    // Numbered for the process: the delegates of several views compare them.
    static std::uint64_t prochain = 1;
    e.numero = prochain++;
    // Kept before the engine and the delegate are called, so that a navigation they start carries
    // this event's modifiers.
    evenement_ = e;
    // The engine's selection is read only for a view that someone watches
    // (an engine on screen answers it by a script, waited for).
    const bool suivie = delegueInterface_ != nullptr || observateurSelection_;
    // A double click reaches the engine as: press 1 gives a click of count 1, release 1 the same,
    // press 2 nothing, release 2 a count of 2, which selects the word.
    if (suivie && e.boutonGauche && (e.genre == EvenementWeb::Enfoncee || e.genre == EvenementWeb::Relachee) &&
        (e.genre == EvenementWeb::Relachee || e.nbClics == 1)) {
        moteur_->Clique(p, e.genre == EvenementWeb::Relachee ? e.nbClics : 1);
        MetsSelection(moteur_->SelectionDOM().texte);
    }
    SignaleElementSurvole(p);
}

void VueWeb::SignaleElementSurvole(plat::ui::Point p)
{
    if (delegueInterface_ != nullptr)
        delegueInterface_->webViewMouseDidMoveOverElement(*this, ElementEnPoint(p), evenement_.modificateurs);
}

ElementsMenuWeb VueWeb::MenuContextuel(plat::ui::Point p)
{
    return MenuContextuel(ElementEnPoint(p));
}

// Builds the default items from what is under the point, then lets the delegate return the final
// menu, taking ownership of the defaults.
ElementsMenuWeb VueWeb::MenuContextuel(const ElementWeb& e)
{
    ElementsMenuWeb defauts;
    if (!e.urlLien.empty()) {
        auto& lien = *defauts.emplace_back(std::make_unique<plat::ui::ElementMenu>("Ouvrir le lien", 1));
        // Copied for the action, which runs when the item is chosen and e may be gone. The action
        // also holds this, so the menu must not be used after the view.
        const std::string url = e.urlLien;
        lien.MetsAction([this, url](plat::ui::ElementMenu&) { Navigue(url, false, TypeNavigation::LienClique); });
    }
    if (e.estSelectionne) defauts.emplace_back(std::make_unique<plat::ui::ElementMenu>("Copier", 8));
    if (delegueInterface_ == nullptr) return defauts;
    return delegueInterface_->webViewContextMenuItemsForElement(*this, e, std::move(defauts));
}

// Fills the pasteboard for a drag, or returns false and leaves it alone when the delegate's mask
// excludes the action or there is nothing of that kind under the point. An action that is neither
// link nor image drags the selection.
bool VueWeb::CommenceGlisser(plat::ui::Point p, unsigned action, plat::ui::PressePapiers& pressePapiers)
{
    if (delegueInterface_ != nullptr &&
        (delegueInterface_->webViewDragSourceActionMaskForPoint(*this, p) & action) == 0)
        return false;
    const ElementWeb e = ElementEnPoint(p);
    if (action == kGlisserLien) {
        if (e.urlLien.empty()) return false;
        pressePapiers.MetsChaine(e.urlLien);
    } else if (action == kGlisserImage) {
        if (e.urlImage.empty()) return false;
        pressePapiers.MetsChaine(e.urlImage);
    } else {
        if (selection_.empty()) return false;
        pressePapiers.MetsChaine(selection_);
    }
    // Called once the pasteboard is filled, so the delegate can add to its contents or replace
    // them.
    if (delegueInterface_ != nullptr)
        delegueInterface_->webViewWillPerformDragSourceAction(*this, action, p, pressePapiers);
    return true;
}

double VueWeb::HauteurEnTeteImpression()
{
    return delegueInterface_ != nullptr ? delegueInterface_->webViewHeaderHeight(*this) : 0;
}

double VueWeb::HauteurPiedImpression()
{
    return delegueInterface_ != nullptr ? delegueInterface_->webViewFooterHeight(*this) : 0;
}

// Places header, page and footer in one rectangle. For a page at y 0 of height 800 with a header
// of 30 and a footer of 20, the content starts at 30 and the footer at 780.
void VueWeb::ImprimePage(plat::ui::ContexteDessin& c, const plat::ui::Rect& page)
{
    const double haut = HauteurEnTeteImpression(), bas = HauteurPiedImpression();
    if (haut > 0 && delegueInterface_ != nullptr)
        delegueInterface_->webViewDrawHeaderInRect(*this, c, plat::ui::Rect{page.x, page.y, page.largeur, haut});
    c.Sauve();
    c.Translate(page.x, page.y + haut);
    Imprime(c);
    c.Restaure();
    if (bas > 0 && delegueInterface_ != nullptr)
        delegueInterface_->webViewDrawFooterInRect(
            *this, c, plat::ui::Rect{page.x, page.y + page.hauteur - bas, page.largeur, bas});
}

// Draws header and footer in the margins of a printed sheet, taking the running operation's
// settings or, without one, the shared ones.
void VueWeb::DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille)
{
    if (delegueInterface_ == nullptr) return;
    const plat::ui::OperationImpression* op = plat::ui::OperationImpression::Courante();
    const plat::ui::InfoImpression& info = op != nullptr ? op->Info() : plat::ui::InfoImpression::Partagee();
    // A scale that is zero, negative or not finite counts as 1, as the positions below are divided
    // by it.
    const double f = info.echelle > 0 && std::isfinite(info.echelle) ? info.echelle : 1;
    const double haut = HauteurEnTeteImpression(), bas = HauteurPiedImpression();
    const double largeur = std::max(0.0, taille.largeur - info.margeGauche - info.margeDroite);
    c.Sauve();
    // The context is scaled, so paper positions are divided by f. With f 0.5, a top margin of 50
    // and a header of 20, y is (50 - 10) / 0.5 = 80: on paper the header runs from 40 to 50 and
    // ends at the margin. One taller than the margin starts at the sheet's top.
    c.Echelle(f, f);
    if (haut > 0)
        delegueInterface_->webViewDrawHeaderInRect(
            *this, c,
            plat::ui::Rect{info.margeGauche / f, std::max(0.0, info.margeHaut - haut * f) / f, largeur / f, haut});
    if (bas > 0)
        delegueInterface_->webViewDrawFooterInRect(
            *this, c, plat::ui::Rect{info.margeGauche / f, (taille.hauteur - info.margeBas) / f, largeur / f, bas});
    c.Restaure();
}

std::optional<std::string> VueWeb::TitreTravail() const
{
    const std::string titre = TitrePage();
    // An empty title means no job title, which the caller can tell from a title.
    if (titre.empty()) return std::nullopt;
    return titre;
}

std::string VueWeb::ValeurArbre() const
{
    return idPreferences_.empty() ? url_ : url_ + " [" + idPreferences_ + "]";
}

void VueWeb::MetsIdentifiantPreferences(const std::string& identifiant)
{
    // Dropped before the new one is registered, so that the view follows one identifier at a time.
    if (observateurPreferences_ != 0) PreferencesWeb::OublieObservateur(observateurPreferences_);
    idPreferences_ = identifiant;
    // Publie calls observers from a copy of its list, so this one may still be called after the
    // destructor has removed it; the flag stops it before it touches the view.
    std::weak_ptr<bool> vivant = vivant_;
    observateurPreferences_ = PreferencesWeb::Observe(identifiant, [this, vivant](const PreferencesWeb& p) {
        if (vivant.expired()) return;
        moteur_->MetsPreferences(p);
        SignalePropriete("preferences", idPreferences_);
    });
    // Observe reports later changes only, so the current preferences are handed over here.
    moteur_->MetsPreferences(Preferences());
    SignalePropriete("preferences", idPreferences_);
}

void VueWeb::MetsMultiplicateurTexte(double m)
{
    // Zero and negative factors are ignored and the previous one stays.
    if (m <= 0) return;
    multiplicateur_ = m;
    moteur_->MetsMultiplicateurTexte(m);
    SignalePropriete("multiplicateur", plat::ui::NombreSVG(m));
    MetsBesoinAffichage();
}

// Draws the title in bold with the page's text below. At a multiplier of 1 the title's box is 22
// high and the text starts at 26; at 2 they are 40 and 44.
void VueWeb::Imprime(plat::ui::ContexteDessin& c) const
{
    plat::ui::Police titre;
    titre.taille = 18 * multiplicateur_;
    titre.gras = true;
    c.DessineTexte(moteur_->Titre(), plat::ui::Rect{0, 0, Limites().largeur, titre.taille + 4}, titre,
                   plat::ui::Couleur::Noir());
    plat::ui::Police corps;
    corps.taille = 12 * multiplicateur_;
    c.DessineTexte(moteur_->Texte(), plat::ui::Rect{0, titre.taille + 8, Limites().largeur, Limites().hauteur}, corps,
                   plat::ui::Couleur::Noir());
}

DeleguePolitiqueWeb::~DeleguePolitiqueWeb() = default;

// Reads the selection after each click, whether or not someone watches it, unlike
// EvenementSourisWeb.
void VueWeb::SourisCliquee(plat::ui::Point p, int nbClics)
{
    moteur_->Clique(p, nbClics);
    MetsSelection(moteur_->SelectionDOM().texte);
}

// On screen the engine's widget shows the page over the view: drawing its
// printed form under it would show through a transparent page and spill
// the title past a narrow view.
void VueWeb::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    if (moteur_->DessineLaPage()) return;
    Imprime(c);
}

}  // namespace plat::web
