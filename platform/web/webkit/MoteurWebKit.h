#pragma once
// The web engine on screen: a WebKitWebView behind the web-view model's
// engine interface. Pages load from HTML with a base URI, waited for in
// nested GLib iterations as the model's calls are synchronous; scripts are
// evaluated in the page and their answer given as text; the page's
// script-message handlers reach functions of ours by the objects' names;
// URI schemes of ours answer HTML; a link the page follows is decided by the
// model (its navigation policy and history), never navigated by WebKit
// itself, with its navigation type; the load events and failures reach the
// model through its own load; a button released over the page is the
// model's pointer event, the element under the pointer its delegate's, the
// selection follows the page's and the context menu is the model's items;
// the preferences become the view's settings; the zoom scales only the
// text; printing goes to the desktop's dialogue (without the delegate's
// header and footer, which the model's printing draws). Main thread only, after GTK has started.

#include <webkit/webkit.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/gtk/RefG.h"
#include "platform/web/DelegueInterfaceWeb.h"
#include "platform/web/MoteurWeb.h"

namespace plat::web::webkit {

class MoteurWebKit final : public MoteurWeb {
public:
    using GestionnaireSchema = std::function<bool(const std::string& uri, std::string& html)>;

    MoteurWebKit();
    ~MoteurWebKit() override;

    bool ChargeHTML(const std::string& html, const std::string& urlBase) override;
    std::string Titre() const override;
    std::vector<Lien> Liens() const override;
    std::string Texte() const override;
    std::string EvalueScript(const std::string& script) override;
    void AttacheAVue(VueWeb& vue) override;
    // While WebKit's widget is on screen, the page is its drawing.
    bool DessineLaPage() const override;
    void MetsMultiplicateurTexte(double m) override;
    // Private browsing: the WebKit view is one of an ephemeral network
    // session (cookies, caches and storage kept in memory for that view
    // only, forgotten with it); as a view cannot change its session, a new
    // view takes the place of the old one, keeping what was set on it
    // (objects of ours, settings, zoom, place) and loading again the last
    // page given; the old page's requests are stopped.
    void MetsNavigationPrivee(bool privee) override;
    bool NavigationPrivee() const;
    bool Imprime() override;
    // The selected text of the page (the view's selection follows the
    // page's changes of it through a message of the page).
    PlageDOM SelectionDOM() const override;
    // The fonts, sizes and switches of the preferences into the view's
    // settings.
    void MetsPreferences(const PreferencesWeb& p) override;

    // `window.webkit.messageHandlers.<nom>.postMessage(x)` in the page calls
    // the handler with x as text.
    void EnregistreObjet(const std::string& nom, GestionnaireMessage g) override;
    // Pages of a scheme of ours ("nom:..."), for every engine of the process.
    static void EnregistreSchema(const std::string& schema, GestionnaireSchema g);
    // The page's requests of that scheme go to the view's loads of it
    // (VueWeb::DemarreRequeteSchema), answered when they end; the scheme is
    // registered once for the process (not one of EnregistreSchema's).
    void PrepareSchemaAsynchrone(const std::string& schema) override;
    // From GLib's loop when idle: the load's wait then lets the run loop
    // (a source of GLib's) serve the page's requests.
    void Differe(std::function<void()> travail) override;

    WebKitWebView* Vue() const { return vue_.get(); }
    // Installs this engine as every later web view's (after GTK started).
    static void InstallePourToutesLesVues();

    // How long a load or a script may take before it counts as failed.
    static constexpr int kAttenteMaxMs = 10000;

private:
    static void ChargementChange(WebKitWebView* v, WebKitLoadEvent e, gpointer moi);
    static gboolean ChargementEchoue(WebKitWebView* v, WebKitLoadEvent e, gchar* uri, GError* err, gpointer moi);
    static gboolean DecidePolitique(WebKitWebView* v, WebKitPolicyDecision* d, WebKitPolicyDecisionType t,
                                    gpointer moi);
    static void MessageRecu(WebKitUserContentManager* m, JSCValue* valeur, gpointer gestionnaire);
    // A button pressed over the page counts its click; released, it is the
    // model's pointer event with that count, once WebKit has taken it (its
    // selection made).
    static gboolean EvenementBrut(GtkEventControllerLegacy* c, GdkEvent* e, gpointer moi);
    static void CibleSourisChangee(WebKitWebView* v, WebKitHitTestResult* r, guint modificateurs, gpointer moi);
    static gboolean MenuContextuel(WebKitWebView* v, WebKitContextMenu* menu, WebKitHitTestResult* r, gpointer moi);
    // The touchpad's gestures, for the model's delegate (MoteurWebKitGestes.cpp):
    // a swipe, a two-finger scroll summed over its phases (a wheel's scroll,
    // which has none, is the page's alone), a pinch. Each controller is
    // named ("elvorin-balayage", "elvorin-defilement", "elvorin-pincement").
    void AjouteGestes();
    void OublieGestes();
    static void Balayage(GtkGestureSwipe* g, double vx, double vy, gpointer moi);
    static void DefilementCommence(GtkEventControllerScroll* c, gpointer moi);
    static gboolean Defilement(GtkEventControllerScroll* c, double dx, double dy, gpointer moi);
    static void DefilementFini(GtkEventControllerScroll* c, gpointer moi);
    static void PincementCommence(GtkGesture* g, GdkEventSequence* s, gpointer moi);
    static void PincementChange(GtkGestureZoom* g, double echelle, gpointer moi);
    // Connects the page's selection messages, the pointer and the menu.
    void BrancheInterface();
    // Links cannot be dragged when the model's delegate forbids it.
    void AppliqueMasqueGlisser();
    // Runs GLib's context until `fini` or the wait's limit; false then.
    static bool Attends(const bool& fini);

    static void RepondsSchemaAsynchrone(WebKitURISchemeRequest* requete, gpointer);
    // Makes vue_ with that content manager and settings (null: its own) in
    // the default or a new ephemeral network session.
    void CreeVue(WebKitUserContentManager* contenu, WebKitSettings* reglages, bool privee);
    // Stops the loads of the page's requests under way and fails them.
    void AbandonneRequetes();

    class ClientRequete;
    friend class ClientRequete;

    plat::ui::gtk::RefG<WebKitWebView> vue_;
    // The requests of the page under way (each deletes itself at its end).
    std::set<ClientRequete*> requetes_;
    VueWeb* modele_ = nullptr;
    bool chargementFini_ = true;
    bool chargementEchoue_ = false;
    // Set while our own load runs: its navigation is WebKit's to make.
    bool chargeLuiMeme_ = false;
    std::map<std::string, GestionnaireMessage> objets_;
    // The last page given, loaded again in a view that takes the place of
    // the old one.
    std::string dernierHTML_;
    std::string derniereBase_;
    bool aUnePage_ = false;
    // The items of the context menu shown (their actions run from it).
    ElementsMenuWeb menuCourant_;
    // The view's raw event controller (its handler is ours) and the presses
    // of the click under way.
    GtkEventController* brut_ = nullptr;
    int nbPressions_ = 0;
    guint boutonPresse_ = 0;
    guint32 tempsPression_ = 0;
    double xPression_ = 0, yPression_ = 0;
    std::weak_ptr<bool> modeleVivant_;
    // The gesture controllers of the view (their handlers are ours), the
    // scroll summed since its gesture began, the pinch's last scale.
    std::vector<GtkEventController*> gestes_;
    bool defilementEnGeste_ = false;
    double defilementX_ = 0, defilementY_ = 0;
    double echellePincement_ = 1;
    unsigned masqueApplique_ = kGlisserTout;
};

}  // namespace plat::web::webkit
