#pragma once
// The web-view model: loads HTML with a base URL or a URL (file URLs and the
// schemes of registered handlers), asks its navigation and new-window
// policies, reports load events, keeps a back-forward list, evaluates
// scripts through its engine, and has a text-size multiplier, a selection, a
// page title and a print operation that draws into the recording context.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Imprimable.h"
#include "platform/ui/Vue.h"
#include "platform/web/DelegueInterfaceWeb.h"
#include "platform/web/ListeRetourAvant.h"
#include "platform/web/MoteurWeb.h"
#include "platform/web/PreferencesWeb.h"
#include "platform/web/SchemaAsynchrone.h"

namespace plat::web {

enum class EvenementChargement { Commence, Termine, Echoue };

class VueWeb;

// The policy delegate's editing commands ("moveLeft:", "moveRight:"...):
// true when it took the command.
class DeleguePolitiqueWeb {
public:
    virtual ~DeleguePolitiqueWeb();
    virtual bool webViewDoCommandBySelector(VueWeb& vue, const std::string& selecteur) = 0;
};

class VueWeb : public plat::ui::Vue, public plat::ui::Imprimable {
public:
    // Answers whether a navigation to the URL may go on in this view.
    using PolitiqueNavigation = std::function<bool(const std::string& url)>;
    // Told of a link that asks for a new window (the view does not load it).
    using PolitiqueNouvelleFenetre = std::function<void(const std::string& url)>;
    using Ecouteur = std::function<void(EvenementChargement, const std::string& url)>;
    // The HTML of a URL of its scheme; false when there is none.
    using GestionnaireSchema = std::function<bool(const std::string& url, std::string& html)>;

    explicit VueWeb(plat::ui::Rect cadre = {}, std::unique_ptr<MoteurWeb> moteur = nullptr);

    MoteurWeb& Moteur() { return *moteur_; }
    void ChargeHTML(const std::string& html, const std::string& urlBase);
    // Loads a URL: "file://" paths, or a scheme of a registered handler; an
    // unreadable one loads an empty page with a failed-load event.
    void ChargeURL(const std::string& url);
    std::string EvalueScript(const std::string& script) { return moteur_->EvalueScript(script); }

    void MetsPolitiqueNavigation(PolitiqueNavigation p) { politique_ = std::move(p); }
    // Answers whether a navigation may go on, from its action (type, URL,
    // new window); asked before the URL policy, for the links of the page,
    // the moves back and forward and the reloads (a program's ChargeURL and
    // ChargeHTML are not navigations).
    using PolitiqueAction = std::function<bool(const ActionNavigation& action)>;
    void MetsPolitiqueAction(PolitiqueAction p) { politiqueAction_ = std::move(p); }
    // Reloads the current URL as a navigation of type Rechargement.
    void Recharge();
    // The user-interface delegate (not owned; null: none).
    void MetsDelegueInterface(DelegueInterfaceWeb* d) { delegueInterface_ = d; }
    DelegueInterfaceWeb* DelegueInterface() const { return delegueInterface_; }
    // The last pointer event the view handled (genre Aucun before any).
    const EvenementWeb& EvenementCourant() const { return evenement_; }
    // A pointer event at a point of the view: it becomes the current event
    // (with a new number); when a delegate or a selection observer watches
    // the view, the engine takes it (a left release of two clicks selects
    // the word there) and the view's selection becomes the engine's; the
    // delegate is told of the element under the point.
    void EvenementSourisWeb(EvenementWeb e, plat::ui::Point p);
    // The engine tells the delegate again of the element under the pointer
    // for the current event (a second notification of the same event).
    void SignaleElementSurvole(plat::ui::Point p);
    // The element under a point (its link, image, selection).
    ElementWeb ElementEnPoint(plat::ui::Point p) const;
    // Told after every change of the selection.
    using ObservateurSelection = std::function<void(VueWeb&)>;
    void MetsObservateurSelection(ObservateurSelection o) { observateurSelection_ = std::move(o); }
    // The context menu at a point: the view's default items (copy when
    // there is a selection, open the link when on one) as the delegate
    // changes them.
    ElementsMenuWeb MenuContextuel(plat::ui::Point p);
    // The same for an element an engine on screen found under the pointer.
    ElementsMenuWeb MenuContextuel(const ElementWeb& e);
    // A drag of an action from a point: false, nothing put, when the
    // delegate's mask forbids it; else the dragged data on the pasteboard
    // (the link's URL and text, the image's URL, or the selected text) and
    // the delegate told before the drag goes.
    bool CommenceGlisser(plat::ui::Point p, unsigned action, plat::ui::PressePapiers& pressePapiers);
    // The heights of a printed page's header and footer (0 without a
    // delegate).
    double HauteurEnTeteImpression();
    double HauteurPiedImpression();
    // The preferences of an identifier (PreferencesWeb): the view reads
    // them and follows their changes; the engine is told.
    void MetsIdentifiantPreferences(const std::string& identifiant);
    const std::string& IdentifiantPreferences() const { return idPreferences_; }
    const PreferencesWeb& Preferences() const { return PreferencesWeb::PourIdentifiant(idPreferences_); }
    // The policy delegate (not owned; null: none).
    void MetsDeleguePolitique(DeleguePolitiqueWeb* d) { deleguePolitique_ = d; }
    DeleguePolitiqueWeb* DeleguePolitique() const { return deleguePolitique_; }
    // A click at a point of the view with its count: the engine handles it
    // and the view's selection becomes the engine's.
    void SourisCliquee(plat::ui::Point p, int nbClics);
    bool SourisEnfoncee(plat::ui::Point p) override
    {
        SourisCliquee(p, 1);
        return true;
    }
    void MetsPolitiqueNouvelleFenetre(PolitiqueNouvelleFenetre p) { nouvelleFenetre_ = std::move(p); }
    void MetsEcouteur(Ecouteur e) { ecouteur_ = std::move(e); }
    void EnregistreSchema(const std::string& schema, GestionnaireSchema g) { schemas_[schema] = std::move(g); }
    // A scheme answered later (SchemaAsynchrone.h): a URL of it loads
    // through a new load of the factory; the page is shown once its end
    // comes (the load event Termine), or an empty page with Echoue and the
    // error kept (DerniereErreur) when it fails.
    void EnregistreSchemaAsynchrone(const std::string& schema, FabriqueChargeurSchema f);
    // This view's or the process's (SchemaAsynchrone.h).
    bool EstSchemaAsynchrone(const std::string& schema) const { return static_cast<bool>(FabriquePour(schema)); }
    // A pointer every later request of the view carries under the name
    // (null: none).
    void MetsProprieteRequetes(const std::string& cle, void* valeur);
    // Private browsing: the later requests of schemes of ours say so
    // (RequeteSchema::navigationPrivee) and the engine keeps nothing of the
    // pages (MoteurWeb::MetsNavigationPrivee).
    void MetsNavigationPrivee(bool privee);
    bool NavigationPrivee() const { return navigationPrivee_; }
    // Stops every load of the view under way (their loads are told to stop
    // and tell nothing more; a page that was loading is not shown).
    void Arrete();
    // A load of the page under way.
    bool EstEnChargement() const { return pageEnCours_ != 0; }
    // The error of the last failed load of a page (empty domain: none).
    const ErreurWeb& DerniereErreur() const { return derniereErreur_; }

    // The resource-load events of the requests of schemes of ours: a
    // request's identifier when it is made, then its end or its failure.
    struct EcouteurRessources {
        std::function<void(std::uint64_t id, const RequeteSchema& requete)> identifiant;
        std::function<void(std::uint64_t id)> terminee;
        std::function<void(std::uint64_t id, const ErreurWeb& erreur)> echouee;
    };
    void MetsEcouteurRessources(EcouteurRessources e) { ecouteurRessources_ = std::move(e); }
    // Starts a request of a scheme of ours answered to `client` (the page's
    // resources, as the engine asks for them); its identifier, or 0 when the
    // URL's scheme is none of ours (the client is then told nothing).
    std::uint64_t DemarreRequeteSchema(const std::string& url, ClientSchema& client);
    // Stops one request (nothing when it is over or unknown).
    void ArreteRequeteSchema(std::uint64_t id);
    // Requests of schemes of ours under way.
    size_t NbRequetesEnCours() const;

    // A click on the link of that index of the page: a new-window link goes
    // to the new-window policy; another is resolved against the page's URL
    // and loaded when the navigation policy allows it.
    void CliqueLien(size_t index);
    // A navigation to a resolved URL, as a link of the page asks it (the
    // engine on screen hands the view those its page asks for): a new
    // window goes to the new-window policy, another is loaded when the
    // navigation policy allows it.
    void Navigue(const std::string& url, bool nouvelleFenetre = false,
                 TypeNavigation type = TypeNavigation::LienClique);

    bool PeutReculer() const { return position_ > 0; }
    bool PeutAvancer() const { return position_ + 1 < historique_.size(); }
    void Recule();
    void Avance();
    const std::vector<std::string>& Historique() const { return historique_; }
    // The back-forward list of history items, the view's own: a window
    // adds the items of the pages it loads and moves through them with
    // VaAElement (the engine's own list is never used).
    ListeRetourAvant& ListeElements() { return listeElements_; }
    const ListeRetourAvant& ListeElements() const { return listeElements_; }
    // Makes an item of the list current and loads its URL (a unique data
    // URL serves its kept HTML); false, nothing loaded, for an item not in
    // the list or a move the action policy refuses.
    bool VaAElement(const ListeRetourAvant::Element& element);
    const std::string& URLCourante() const { return url_; }
    std::string TitrePage() const { return moteur_->Titre(); }

    double MultiplicateurTexte() const { return multiplicateur_; }
    void MetsMultiplicateurTexte(double m);
    const std::string& Selection() const { return selection_; }
    // Sets the selected text; the selection observer is told when it changed.
    void MetsSelection(std::string s);

    // Draws the page's title and text into a context (what a print or
    // screen back end replays).
    void Imprime(plat::ui::ContexteDessin& c) const;
    // Draws one printed page of the given size: the delegate's header at
    // the top, the page's title and text between, the footer at the bottom.
    void ImprimePage(plat::ui::ContexteDessin& c, const plat::ui::Rect& page);
    // A print of the view by the model's operation: the delegate's header
    // in the page's top margin and its footer in the bottom one, at the
    // print's scale (the heights the delegate gives are in the scaled
    // page, as for ImprimePage); the job title is the page's title.
    void DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille) override;
    std::optional<std::string> TitreTravail() const override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string TitreArbre() const override { return TitrePage(); }
    // The URL, then the identifier of the preferences read, when one is set.
    std::string ValeurArbre() const override;

    ~VueWeb() override;
    // Expires when the view goes (for an object that may outlive it).
    std::weak_ptr<bool> Jeton() const { return vivant_; }
    // The fragment the page was last scrolled to by a link of its own
    // ("#..." of the same document; empty for none).
    const std::string& AncreCourante() const { return ancre_; }

    class Relais;
    class ClientPage;

private:
    friend class Relais;
    friend class ClientPage;
    void RequeteFinie(std::uint64_t id);
    FabriqueChargeurSchema FabriquePour(const std::string& schema) const;
    void ChargePageAsynchrone(const std::string& url, bool dansHistorique);
    void PageChargee(std::uint64_t id, bool reussie, const std::string& html, const ErreurWeb& erreur);
    void AffichePage(bool reussie, const std::string& html, const ErreurWeb& erreur);

    DeleguePolitiqueWeb* deleguePolitique_ = nullptr;
    void Charge(const std::string& url, bool dansHistorique);
    std::string Resous(const std::string& href) const;

    std::unique_ptr<MoteurWeb> moteur_;
    PolitiqueNavigation politique_;
    PolitiqueNouvelleFenetre nouvelleFenetre_;
    Ecouteur ecouteur_;
    std::map<std::string, GestionnaireSchema> schemas_;
    std::map<std::string, FabriqueChargeurSchema> schemasAsync_;
    std::map<std::string, void*> proprietes_;
    bool navigationPrivee_ = false;
    struct RequeteEnCours;
    std::map<std::uint64_t, std::unique_ptr<RequeteEnCours>> requetes_;
    std::uint64_t prochaineRequete_ = 1;
    std::uint64_t pageEnCours_ = 0;
    std::unique_ptr<ClientPage> clientPage_;
    ErreurWeb derniereErreur_;
    EcouteurRessources ecouteurRessources_;
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
    std::vector<std::string> historique_;
    ListeRetourAvant listeElements_;
    size_t position_ = 0;
    std::string url_;
    double multiplicateur_ = 1;
    std::string selection_;
    PolitiqueAction politiqueAction_;
    DelegueInterfaceWeb* delegueInterface_ = nullptr;
    EvenementWeb evenement_;
    std::string ancre_;
    ObservateurSelection observateurSelection_;
    std::string idPreferences_;
    std::uint64_t observateurPreferences_ = 0;
    bool Permet(const ActionNavigation& action);
};

}  // namespace plat::web
