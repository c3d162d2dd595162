/*
 * Puts a WebKitWebView behind the synchronous calls of MoteurWeb: loads and scripts start
 * asynchronous work, then Attends runs GLib's main context until a callback sets a flag or the
 * limit passes. Signals go the other way, through static handlers that receive the engine as their
 * data and reach the model by modele_; work that may nest a wait is put off with Differe and
 * guarded by the model's token. Scheme callbacks carry no engine, so process-wide maps lead from
 * scheme to handler and from view to engine. The wiring made by CreeVue must be undone before the
 * engine lets a view go.
 */
#include "platform/web/webkit/MoteurWebKit.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/web/VueWeb.h"

namespace plat::web::webkit {

namespace {

std::map<std::string, MoteurWebKit::GestionnaireSchema>& Schemas()
{
    static std::map<std::string, MoteurWebKit::GestionnaireSchema> s;
    return s;
}

// Serves the synchronous schemes: the handler is looked up at each request, so one replaced
// through EnregistreSchema takes effect at once. An unknown scheme and a handler that returns
// false end alike, with a not-found error.
void RepondsSchema(WebKitURISchemeRequest* requete, gpointer)
{
    const std::string uri = webkit_uri_scheme_request_get_uri(requete);
    const std::string schema = webkit_uri_scheme_request_get_scheme(requete);
    std::string html;
    auto it = Schemas().find(schema);
    if (it == Schemas().end() || !it->second(uri, html)) {
        GError* e = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "page introuvable");
        webkit_uri_scheme_request_finish_error(requete, e);
        g_error_free(e);
        return;
    }
    // The stream gets its own copy of the bytes, freed by g_free with it, because WebKit reads it
    // after this function has returned and `html` is gone.
    GInputStream* flux = g_memory_input_stream_new_from_data(g_strndup(html.data(), html.size()),
                                                             static_cast<gssize>(html.size()), g_free);
    webkit_uri_scheme_request_finish(requete, flux, static_cast<gint64>(html.size()), "text/html");
    g_object_unref(flux);
}

std::map<WebKitWebView*, MoteurWebKit*>& Moteurs()
{
    // Never destroyed at the process's exit: a view still open then leaves
    // it at its own destruction.
    static auto* m = new std::map<WebKitWebView*, MoteurWebKit*>;
    return *m;
}

std::set<std::string>& SchemasAsynchrones()
{
    static std::set<std::string> s;
    return s;
}

// The text of a script's answer: a string as it is, undefined and null as
// nothing, another value as JavaScript writes it.
std::string TexteDe(JSCValue* v)
{
    // Checked before the conversion, which would otherwise write the words "undefined" and "null".
    // So the number 3 gives "3", while null gives the empty string, which a caller cannot tell
    // from an empty answer.
    if (v == nullptr || jsc_value_is_undefined(v) || jsc_value_is_null(v)) return {};
    gchar* t = jsc_value_to_string(v);
    std::string s = t != nullptr ? t : "";
    g_free(t);
    return s;
}

}  // namespace

MoteurWebKit::MoteurWebKit()
{
    // The view must exist before the two last steps, which reach the settings and the content
    // manager through it. Our reference on the manager is dropped once the view holds its own.
    // MetsNavigationPrivee hands the same manager and settings to the next view, so nothing here
    // is done a second time.
    WebKitUserContentManager* contenu = webkit_user_content_manager_new();
    CreeVue(contenu, nullptr, false);
    g_object_unref(contenu);
    webkit_settings_set_zoom_text_only(webkit_web_view_get_settings(vue_.get()), TRUE);
    BrancheInterface();
}

namespace {

constexpr const char* kObjetSelection = "elvorinSelection";

// Keeps the four modifiers the model knows and drops the other bits of the GDK state, such as the
// locks and the pressed mouse buttons.
unsigned ModificateursDe(guint m)
{
    unsigned r = 0;
    if ((m & GDK_SHIFT_MASK) != 0) r |= plat::ui::kModMajuscule;
    if ((m & GDK_CONTROL_MASK) != 0) r |= plat::ui::kModControle;
    if ((m & GDK_ALT_MASK) != 0) r |= plat::ui::kModOption;
    if ((m & GDK_SUPER_MASK) != 0) r |= plat::ui::kModCommande;
    return r;
}

// `element` is a bare pointer into menuCourant_, which keeps the item alive until the next context
// menu replaces the list.
void Lance(GSimpleAction*, GVariant*, gpointer element)
{
    static_cast<plat::ui::ElementMenu*>(element)->Choisis();
}

}  // namespace

void MoteurWebKit::BrancheInterface()
{
    // The page tells each change of its selection.
    EnregistreObjet(kObjetSelection, [this](const std::string& texte) {
        // modele_ alone does not prove that the model still exists; the token expires with it and
        // is checked before the pointer is used.
        if (modele_ != nullptr && !modeleVivant_.expired()) modele_->MetsSelection(texte);
    });
    WebKitUserContentManager* c = webkit_web_view_get_user_content_manager(vue_.get());
    // Injected at document start, the listener is there before the page's own scripts run. It goes
    // into the top frame only, so a selection made inside a subframe is not reported by it. The
    // handler name in the text must stay equal to kObjetSelection.
    WebKitUserScript* script = webkit_user_script_new(
        "document.addEventListener('selectionchange', function() {"
        " window.webkit.messageHandlers.elvorinSelection.postMessage(String(window.getSelection())); });",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(c, script);
    webkit_user_script_unref(script);
}

// Asks the delegate which drags it allows and turns each forbidden kind into a user style rule.
// Without a model or delegate everything is allowed. With only the kGlisserImage bit missing, for
// example, the sheet holds the img rule alone.
void MoteurWebKit::AppliqueMasqueGlisser()
{
    const unsigned masque = modele_ != nullptr && modele_->DelegueInterface() != nullptr
                                ? modele_->DelegueInterface()->webViewDragSourceActionMaskForPoint(*modele_, {})
                                : kGlisserTout;
    // masqueApplique_ describes the sheets now in the content manager. It starts at kGlisserTout,
    // which matches a manager without sheets, and stays true when the view is replaced, since the
    // manager moves to the new view.
    if (masque == masqueApplique_) return;
    masqueApplique_ = masque;
    WebKitUserContentManager* c = webkit_web_view_get_user_content_manager(vue_.get());
    // The former sheet goes first, or its rules would go on forbidding what the new mask allows.
    // This removes all sheets of the manager, so one added elsewhere would be lost here too.
    webkit_user_content_manager_remove_all_style_sheets(c);
    std::string regles;
    if ((masque & kGlisserLien) == 0) regles += "a, a * { -webkit-user-drag: none; } ";
    if ((masque & kGlisserImage) == 0) regles += "img { -webkit-user-drag: none; } ";
    if (regles.empty()) return;
    WebKitUserStyleSheet* feuille = webkit_user_style_sheet_new(regles.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                                WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(c, feuille);
    webkit_user_style_sheet_unref(feuille);
}

// Counts presses and reports releases; both return FALSE, so the event goes on to WebKit's own
// handling.
gboolean MoteurWebKit::EvenementBrut(GtkEventControllerLegacy*, GdkEvent* evenement, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    const GdkEventType type = gdk_event_get_event_type(evenement);
    if (m->modele_ == nullptr || (type != GDK_BUTTON_PRESS && type != GDK_BUTTON_RELEASE)) return FALSE;
    const guint bouton = gdk_button_event_get_button(evenement);
    double x = 0, y = 0;
    gdk_event_get_position(evenement, &x, &y);
    if (type == GDK_BUTTON_PRESS) {
        // A press of the same button soon enough and near enough after the
        // last one counts one more click, as the desktop's settings say.
        int delai = 400, distance = 5;
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &delai, "gtk-double-click-distance",
                     &distance, nullptr);
        const guint32 t = gdk_event_get_time(evenement);
        // Each press is compared with the one just before it, not with the first of the series.
        // With a delay of 400 and a distance of 5, a press at 1000 ms on (10, 10) followed by one
        // at 1300 ms on (12, 11) gives 300, 2 and 1, all within bounds, so the count becomes 2.
        // The unsigned subtraction stays right when the 32-bit event time wraps: from 4294967290
        // to 4 it gives 10.
        const bool suite = m->nbPressions_ > 0 && bouton == m->boutonPresse_ &&
                           t - m->tempsPression_ <= static_cast<guint32>(delai) &&
                           std::abs(x - m->xPression_) <= distance && std::abs(y - m->yPression_) <= distance;
        m->nbPressions_ = suite ? m->nbPressions_ + 1 : 1;
        m->boutonPresse_ = bouton;
        m->tempsPression_ = t;
        m->xPression_ = x;
        m->yPression_ = y;
        return FALSE;
    }
    EvenementWeb e;
    e.genre = EvenementWeb::Relachee;
    e.boutonGauche = bouton == GDK_BUTTON_PRIMARY;
    // A release with no press seen before it still counts as one click.
    e.nbClics = m->nbPressions_ > 0 ? m->nbPressions_ : 1;
    e.modificateurs = ModificateursDe(gdk_event_get_modifier_state(evenement));
    // After WebKit's own handling of the release (its selection made).
    VueWeb* vue = m->modele_;
    // The lambda captures the model and its token, not the engine, so it may run after either has
    // gone: an expired token makes it do nothing.
    const std::weak_ptr<bool> vivant = m->modeleVivant_;
    m->Differe([vue, vivant, e, x, y] {
        if (!vivant.expired()) vue->EvenementSourisWeb(e, plat::ui::Point{x, y});
    });
    return FALSE;
}

namespace {

// Gathers what lies under the pointer. The link and image addresses and the label may be null, and
// a std::string must not be built from null, hence the tests; the fields then stay as they were
// made. The selected text comes from the caller, which has the model's copy, so no script has to
// run inside a signal.
ElementWeb ElementDe(WebKitHitTestResult* r, const std::string& selection)
{
    ElementWeb e;
    if (webkit_hit_test_result_context_is_link(r)) {
        if (const gchar* u = webkit_hit_test_result_get_link_uri(r)) e.urlLien = u;
        if (const gchar* t = webkit_hit_test_result_get_link_label(r)) e.texteLien = t;
    }
    if (webkit_hit_test_result_context_is_image(r))
        if (const gchar* u = webkit_hit_test_result_get_image_uri(r)) e.urlImage = u;
    e.texteSelectionne = selection;
    e.estSelectionne = webkit_hit_test_result_context_is_selection(r) != FALSE;
    return e;
}

}  // namespace

void MoteurWebKit::CibleSourisChangee(WebKitWebView*, WebKitHitTestResult* r, guint modificateurs, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (m->modele_ == nullptr || m->modele_->DelegueInterface() == nullptr) return;
    m->modele_->DelegueInterface()->webViewMouseDidMoveOverElement(*m->modele_, ElementDe(r, m->modele_->Selection()),
                                                                   ModificateursDe(modificateurs));
}

gboolean MoteurWebKit::MenuContextuel(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult* r, gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    // Without a model WebKit's own menu is left as it is and shown.
    if (m->modele_ == nullptr) return FALSE;
    // The list is kept in the member because the actions below hold bare pointers to its items,
    // and one may be activated after this handler has returned.
    m->menuCourant_ = m->modele_->MenuContextuel(ElementDe(r, m->modele_->Selection()));
    webkit_context_menu_remove_all(menu);
    for (const auto& element : m->menuCourant_) {
        if (element->Titre() == "-") {
            webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
            continue;
        }
        // The item's address makes the action's name distinct among the items alive together, even
        // when two have the same title.
        const std::string nom = "elvorin-menu-" + std::to_string(reinterpret_cast<std::uintptr_t>(element.get()));
        GSimpleAction* action = g_simple_action_new(nom.c_str(), nullptr);
        g_signal_connect(action, "activate", G_CALLBACK(&Lance), element.get());
        webkit_context_menu_append(
            menu, webkit_context_menu_item_new_from_gaction(G_ACTION(action), element->Titre().c_str(), nullptr));
        g_object_unref(action);
    }
    // An empty menu is not shown.
    return m->menuCourant_.empty() ? TRUE : FALSE;
}

PlageDOM MoteurWebKit::SelectionDOM() const
{
    PlageDOM p;
    // The text is read from the page itself, not from the model's copy; this waits in a nested
    // main loop like any other script. Only `texte` is filled here.
    p.texte = const_cast<MoteurWebKit*>(this)->EvalueScript("String(window.getSelection())");
    return p;
}

void MoteurWebKit::MetsPreferences(const PreferencesWeb& p)
{
    WebKitSettings* r = webkit_web_view_get_settings(vue_.get());
    webkit_settings_set_default_font_family(r, p.policeStandard.c_str());
    webkit_settings_set_serif_font_family(r, p.policeStandard.c_str());
    webkit_settings_set_sans_serif_font_family(r, p.policeSansEmpattement.c_str());
    webkit_settings_set_monospace_font_family(r, p.policeChasseFixe.c_str());
    webkit_settings_set_default_font_size(r, static_cast<guint32>(p.taillePolice));
    webkit_settings_set_default_monospace_font_size(r, static_cast<guint32>(p.taillePoliceFixe));
    webkit_settings_set_minimum_font_size(r, static_cast<guint32>(p.taillePoliceMinimale));
    webkit_settings_set_enable_javascript(r, p.scriptsActifs ? TRUE : FALSE);
    webkit_settings_set_auto_load_images(r, p.imagesChargees ? TRUE : FALSE);
    webkit_settings_set_default_charset(r, p.encodageTexte.c_str());
}

void MoteurWebKit::CreeVue(WebKitUserContentManager* contenu, WebKitSettings* reglages, bool privee)
{
    // The ephemeral session is new and ours, while the default one is only lent: taking a
    // reference on it makes both branches own one, which the single unref below gives back.
    WebKitNetworkSession* session =
        privee ? webkit_network_session_new_ephemeral() : g_object_ref(webkit_network_session_get_default());
    // The content manager and the network session can be given only at construction, so they are
    // passed here and not set afterwards.
    GObject* vue = reglages != nullptr
                       ? G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", contenu, "network-session",
                                               session, "settings", reglages, nullptr))
                       : G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", contenu, "network-session",
                                               session, nullptr));
    g_object_unref(session);
    vue_ = plat::ui::gtk::RefG<WebKitWebView>::Prends(WEBKIT_WEB_VIEW(vue));
    g_signal_connect(vue_.get(), "load-changed", G_CALLBACK(&MoteurWebKit::ChargementChange), this);
    g_signal_connect(vue_.get(), "load-failed", G_CALLBACK(&MoteurWebKit::ChargementEchoue), this);
    g_signal_connect(vue_.get(), "decide-policy", G_CALLBACK(&MoteurWebKit::DecidePolitique), this);
    g_signal_connect(vue_.get(), "mouse-target-changed", G_CALLBACK(&MoteurWebKit::CibleSourisChangee), this);
    g_signal_connect(vue_.get(), "context-menu", G_CALLBACK(&MoteurWebKit::MenuContextuel), this);
    // On a replacement brut_ still points to the old view's controller. It is valid here only
    // because the caller keeps that view alive until CreeVue has returned. Its handler is cut so
    // that late events do not reach this engine.
    if (brut_ != nullptr) g_signal_handlers_disconnect_by_data(brut_, this);
    OublieGestes();
    // The presses and releases are seen raw, before WebKit's own gestures
    // take them (the clicks are counted here).
    GtkEventController* brut = gtk_event_controller_legacy_new();
    gtk_event_controller_set_propagation_phase(brut, GTK_PHASE_CAPTURE);
    g_signal_connect(brut, "event", G_CALLBACK(&MoteurWebKit::EvenementBrut), this);
    gtk_widget_add_controller(GTK_WIDGET(vue_.get()), brut);
    brut_ = brut;
    AjouteGestes();
    Moteurs()[vue_.get()] = this;
}

bool MoteurWebKit::NavigationPrivee() const
{
    return webkit_network_session_is_ephemeral(webkit_web_view_get_network_session(vue_.get())) != FALSE;
}

void MoteurWebKit::MetsNavigationPrivee(bool privee)
{
    // Asking for the mode already in force changes nothing: no new view and no reload.
    if (privee == NavigationPrivee()) return;
    // A view keeps its network session for its life: a new one takes its
    // place, with the same content manager (the page's objects of ours), the
    // same settings and zoom, in the same place; the requests of the old
    // one's page are stopped, and the last page given is loaded again.
    plat::ui::gtk::RefG<WebKitWebView> ancienne = vue_;
    // Done while modele_ and the old view are still in place, so that the model can be told to
    // stop each load. Once the view has left Moteurs(), a late request from it finds no engine and
    // is answered with an error.
    AbandonneRequetes();
    Moteurs().erase(ancienne.get());
    g_signal_handlers_disconnect_by_data(ancienne.get(), this);
    webkit_web_view_stop_loading(ancienne.get());
    const double zoom = webkit_web_view_get_zoom_level(ancienne.get());
    CreeVue(webkit_web_view_get_user_content_manager(ancienne.get()), webkit_web_view_get_settings(ancienne.get()),
            privee);
    webkit_web_view_set_zoom_level(vue_.get(), zoom);
    if (modele_ != nullptr) plat::ui::gtk::PairGtk::EnregistreWidgetNatif(*modele_, GTK_WIDGET(vue_.get()));
    ancienne = {};
    if (aUnePage_) {
        // Copied because ChargeHTML takes references and writes these same two members. It also
        // waits, so this call returns only once the page has loaded, failed or run out of time.
        const std::string html = dernierHTML_, base = derniereBase_;
        ChargeHTML(html, base);
    }
}

// One request of the page for a scheme of the view's: its answer gathered,
// then handed to WebKit whole (or its error); it goes with its end.
//
// WebKit holds the request until it is finished or cancelled (its page
// navigating away, its view going); we only watch it (a weak reference):
// when WebKit lets it go first, the view's load of it is stopped and tells
// nothing more.
class MoteurWebKit::ClientRequete final : public ClientSchema {
public:
    // The client is in the engine's set from its construction to its destruction, and holds no
    // strong reference on the request. It must be made with `new`, since its ends all go through
    // `delete this`.
    ClientRequete(MoteurWebKit& moteur, WebKitURISchemeRequest* requete) : moteur_(&moteur), requete_(requete)
    {
        g_object_weak_ref(G_OBJECT(requete_), &ClientRequete::Laissee, this);
        moteur_->requetes_.insert(this);
    }
    ~ClientRequete() override
    {
        if (moteur_ != nullptr) moteur_->requetes_.erase(this);
        if (requete_ != nullptr) g_object_weak_unref(G_OBJECT(requete_), &ClientRequete::Laissee, this);
    }
    // Told once the view has started the load of the request (its
    // identifier, 0 when it has none): a request WebKit let go meanwhile has
    // its load stopped now; one without load fails.
    void Nomme(std::uint64_t id)
    {
        enDemarrage_ = false;
        id_ = id;
        // The request went while the view was starting its load. Laissee could not stop a load
        // that had no identifier yet, nor delete a client the view was still using; both are done
        // here.
        if (laissee_) {
            ArreteChargement();
            delete this;
        } else if (id == 0) {
            Echec(ErreurWeb{
                "org.elvorin.web", 1, std::string("no load for ") + webkit_uri_scheme_request_get_uri(requete_), {}});
        }
    }
    std::weak_ptr<bool> Vivant() const { return vivant_; }

    // Head and body are only stored; nothing reaches WebKit before Fin. An Echec after some data
    // therefore discards that data.
    void Reponse(const ReponseSchema& r) override { reponse_ = r; }
    void Donnees(const char* o, size_t n) override { donnees_.append(o, n); }
    void Fin() override
    {
        WebKitURISchemeRequest* requete = Detache();
        // Null means that WebKit let the request go during the start of the load. The client must
        // then stay alive, because Nomme is still to be called on it and will delete it.
        if (requete == nullptr) return;
        GInputStream* flux = g_memory_input_stream_new_from_data(g_memdup2(donnees_.data(), donnees_.size()),
                                                                 static_cast<gssize>(donnees_.size()), g_free);
        WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(flux, static_cast<gint64>(donnees_.size()));
        std::string type = reponse_.typeMIME.empty() ? "application/octet-stream" : reponse_.typeMIME;
        webkit_uri_scheme_response_set_content_type(r, type.c_str());
        webkit_uri_scheme_request_finish_with_response(requete, r);
        g_object_unref(r);
        g_object_unref(flux);
        g_object_unref(requete);
        delete this;
    }
    void Echec(const ErreurWeb& e) override
    {
        WebKitURISchemeRequest* requete = Detache();
        if (requete == nullptr) return;
        GError* erreur = g_error_new_literal(
            g_quark_from_string(e.domaine.empty() ? "org.elvorin.web" : e.domaine.c_str()), e.code, e.message.c_str());
        webkit_uri_scheme_request_finish_error(requete, erreur);
        g_error_free(erreur);
        g_object_unref(requete);
        delete this;
    }
    // The engine's page goes (the engine itself, or its view replaced):
    // the view's load is stopped and the request fails now.
    void Abandonne()
    {
        // The order matters: ArreteChargement reaches the model through moteur_, so it comes
        // first. With moteur_ then null, the destructor run by Echec leaves the engine's set
        // alone.
        ArreteChargement();
        moteur_->requetes_.erase(this);
        moteur_ = nullptr;
        Echec(ErreurWeb{"org.elvorin.web", 3, "the view went away", {}});
    }

private:
    // The request, with a reference for its finishing, no longer watched.
    WebKitURISchemeRequest* Detache()
    {
        if (requete_ == nullptr) return nullptr;
        WebKitURISchemeRequest* r = std::exchange(requete_, nullptr);
        // Our own reference comes before the watch is removed, so the request lives until the
        // caller has finished it. With the watch gone, its later end cannot call Laissee on a
        // deleted client.
        g_object_ref(r);
        g_object_weak_unref(G_OBJECT(r), &ClientRequete::Laissee, this);
        return r;
    }
    void ArreteChargement()
    {
        // Zero stands for no load. Resetting the identifier afterwards keeps a second call from
        // stopping the same load twice.
        if (moteur_ != nullptr && moteur_->modele_ != nullptr && id_ != 0) moteur_->modele_->ArreteRequeteSchema(id_);
        id_ = 0;
    }
    // WebKit let the request go before it was finished (while the view
    // starts its load, that load is stopped once it is named).
    static void Laissee(gpointer moi, GObject*)
    {
        auto* c = static_cast<ClientRequete*>(moi);
        // Cleared first: the request is being disposed of, and the destructor must not remove a
        // weak reference that has already been used up.
        c->requete_ = nullptr;
        if (c->enDemarrage_) {
            c->laissee_ = true;
            return;
        }
        c->ArreteChargement();
        delete c;
    }

    MoteurWebKit* moteur_;
    WebKitURISchemeRequest* requete_;
    std::uint64_t id_ = 0;
    bool enDemarrage_ = true;
    bool laissee_ = false;
    ReponseSchema reponse_;
    std::string donnees_;
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};

void MoteurWebKit::AbandonneRequetes()
{
    // Works on a copy because each Abandonne erases from requetes_. Stopping one load may also end
    // another client, so each pointer is looked up in the live set before it is used.
    const std::set<ClientRequete*> enCours = requetes_;
    for (ClientRequete* c : enCours)
        if (requetes_.count(c) != 0) c->Abandonne();
}

// Runs `travail` once, from a later turn of the main loop. The function lives on the heap and is
// deleted by the source's destroy notification, which comes after the run or if the source is
// removed before it.
void MoteurWebKit::Differe(std::function<void()> travail)
{
    auto* t = new std::function<void()>(std::move(travail));
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer f) {
            (*static_cast<std::function<void()>*>(f))();
            return G_SOURCE_REMOVE;
        },
        t, [](gpointer f) { delete static_cast<std::function<void()>*>(f); });
}

void MoteurWebKit::PrepareSchemaAsynchrone(const std::string& schema)
{
    // The tests run in this order for a reason: the insertion is the last, so a name that is empty
    // or already served synchronously is not recorded. A second call for a scheme finds it in the
    // set and returns without registering it again.
    if (schema.empty() || Schemas().count(schema) != 0 || !SchemasAsynchrones().insert(schema).second) return;
    webkit_web_context_register_uri_scheme(webkit_web_context_get_default(), schema.c_str(),
                                           &MoteurWebKit::RepondsSchemaAsynchrone, nullptr, nullptr);
}

// The registration is for the whole process, so the request's own view tells which engine, and
// through it which model, must answer.
void MoteurWebKit::RepondsSchemaAsynchrone(WebKitURISchemeRequest* requete, gpointer)
{
    WebKitWebView* vue = webkit_uri_scheme_request_get_web_view(requete);
    auto it = Moteurs().find(vue);
    const std::string uri = webkit_uri_scheme_request_get_uri(requete);
    if (it == Moteurs().end() || it->second->modele_ == nullptr) {
        GError* e = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no view for the request");
        webkit_uri_scheme_request_finish_error(requete, e);
        g_error_free(e);
        return;
    }
    auto* client = new ClientRequete(*it->second, requete);
    // The load may answer, and the client go, before the view returns.
    const std::weak_ptr<bool> vivant = client->Vivant();
    const std::uint64_t id = it->second->modele_->DemarreRequeteSchema(uri, *client);
    // If the view answers inside DemarreRequeteSchema, Fin or Echec has already deleted the client
    // and its token has expired; calling Nomme would then touch freed memory.
    if (!vivant.expired()) client->Nomme(id);
}

MoteurWebKit::~MoteurWebKit()
{
    Moteurs().erase(vue_.get());
    // The model goes first and has stopped its loads: it is not told again
    // (its members are gone already).
    VueWeb* modele = std::exchange(modele_, nullptr);
    AbandonneRequetes();
    g_signal_handlers_disconnect_by_data(vue_.get(), this);
    if (brut_ != nullptr) g_signal_handlers_disconnect_by_data(brut_, this);
    OublieGestes();
    // These handlers carry the addresses of entries of objets_, not `this`, so the disconnection
    // above does not cover them. They must be cut before the map goes, as the content manager may
    // outlive the engine.
    if (WebKitUserContentManager* c = webkit_web_view_get_user_content_manager(vue_.get()))
        for (auto& [nom, g] : objets_) g_signal_handlers_disconnect_by_data(c, &g);
    if (modele != nullptr) plat::ui::gtk::PairGtk::RetireWidgetNatif(*modele);
}

void MoteurWebKit::InstallePourToutesLesVues()
{
    MoteurWeb::InstalleFabrique([] { return std::make_unique<MoteurWebKit>(); });
}

void MoteurWebKit::EnregistreSchema(const std::string& schema, GestionnaireSchema g)
{
    // A name already known only has its handler replaced: WebKit is told of a scheme once, and
    // RepondsSchema finds the current handler in the map.
    const bool nouveau = Schemas().find(schema) == Schemas().end();
    Schemas()[schema] = std::move(g);
    if (nouveau)
        webkit_web_context_register_uri_scheme(webkit_web_context_get_default(), schema.c_str(), &RepondsSchema,
                                               nullptr, nullptr);
}

void MoteurWebKit::EnregistreObjet(const std::string& nom, GestionnaireMessage g)
{
    WebKitUserContentManager* c = webkit_web_view_get_user_content_manager(vue_.get());
    auto [it, nouveau] = objets_.try_emplace(nom);
    it->second = std::move(g);
    // For a known name, the assignment above is enough, because the connected signal already
    // points at this entry. Connecting again would call the handler twice for one message.
    if (!nouveau) return;
    webkit_user_content_manager_register_script_message_handler(c, nom.c_str(), nullptr);
    // The entry of the map stays where it is: it is the signal's data.
    g_signal_connect(c, ("script-message-received::" + nom).c_str(), G_CALLBACK(&MoteurWebKit::MessageRecu),
                     &it->second);
}

void MoteurWebKit::MessageRecu(WebKitUserContentManager*, JSCValue* valeur, gpointer gestionnaire)
{
    auto* g = static_cast<GestionnaireMessage*>(gestionnaire);
    // An object registered with an empty function is accepted, and its messages are ignored.
    if (*g) (*g)(TexteDe(valeur));
}

// `fini` is a reference to a flag that callbacks set while the loop runs here. If it is already
// true, no iteration takes place. Any other source may be served meanwhile, so callers must expect
// signals, deferred work and even nested waits before this returns.
bool MoteurWebKit::Attends(const bool& fini)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAttenteMaxMs);
    while (!fini) {
        if (std::chrono::steady_clock::now() >= limite) return false;
        // The iteration blocks until some source is ready; without this timer a silent loop would
        // never come back to the limit. It wakes at least every 50 ms, so a wait started at 9990
        // ms ends near 10040 ms unless a callback takes long.
        GSource* reveil = g_timeout_source_new(50);
        g_source_set_callback(
            reveil, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(reveil, nullptr);
        g_main_context_iteration(nullptr, TRUE);
        g_source_destroy(reveil);
        g_source_unref(reveil);
    }
    return true;
}

bool MoteurWebKit::ChargeHTML(const std::string& html, const std::string& urlBase)
{
    dernierHTML_ = html;
    derniereBase_ = urlBase;
    aUnePage_ = true;
    // Before the load, so that the new page starts with the drag rules the delegate wants now.
    AppliqueMasqueGlisser();
    // Both flags are reset before WebKit is asked, or the result of the previous load would end
    // the wait at once.
    chargementFini_ = false;
    chargementEchoue_ = false;
    chargeLuiMeme_ = true;
    webkit_web_view_load_html(vue_.get(), html.c_str(), urlBase.empty() ? nullptr : urlBase.c_str());
    const bool attendu = Attends(chargementFini_);
    chargeLuiMeme_ = false;
    // True needs both an end within the limit and no failure: WebKit sends the finished event
    // after a failed load too, so chargementFini_ alone does not mean success.
    return attendu && !chargementEchoue_;
}

void MoteurWebKit::ChargementChange(WebKitWebView*, WebKitLoadEvent e, gpointer moi)
{
    if (e == WEBKIT_LOAD_FINISHED) static_cast<MoteurWebKit*>(moi)->chargementFini_ = true;
}

gboolean MoteurWebKit::ChargementEchoue(WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer moi)
{
    static_cast<MoteurWebKit*>(moi)->chargementEchoue_ = true;
    return FALSE;
}

// Other decisions, such as those on responses, return FALSE and keep WebKit's default. A
// navigation or new window is settled here: our own load is let through, the rest is refused to
// WebKit and handed to the model.
gboolean MoteurWebKit::DecidePolitique(WebKitWebView*, WebKitPolicyDecision* d, WebKitPolicyDecisionType t,
                                       gpointer moi)
{
    auto* m = static_cast<MoteurWebKit*>(moi);
    if (t != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && t != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(d));
    WebKitURIRequest* requete = webkit_navigation_action_get_request(action);
    const std::string uri = webkit_uri_request_get_uri(requete);
    // Our own load goes on; a navigation the page asks for is the model's.
    if (m->chargeLuiMeme_ && t == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
        webkit_policy_decision_use(d);
        return TRUE;
    }
    webkit_policy_decision_ignore(d);
    if (m->modele_ != nullptr) {
        VueWeb* vue = m->modele_;
        const bool nouvelle = t == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
        // WebKit's navigation types have the model's values.
        const auto type = static_cast<TypeNavigation>(webkit_navigation_action_get_navigation_type(action));
        // After the signal: the model's load nests a wait of its own.
        const std::weak_ptr<bool> vivant = m->modeleVivant_;
        // `uri` is captured as a copy, since the request it was read from belongs to the decision
        // and may be gone when this runs.
        m->Differe([vue, vivant, uri, nouvelle, type] {
            if (!vivant.expired()) vue->Navigue(uri, nouvelle, type);
        });
    }
    return TRUE;
}

// Returns the script's value as text. A script error, an undefined value and a wait that ran out
// all give the empty string.
std::string MoteurWebKit::EvalueScript(const std::string& script)
{
    struct Attente {
        bool fini = false;
        std::string reponse;
    };
    auto attente = std::make_shared<Attente>();
    // The callback may come after the wait gave up: it holds the answer's
    // place alive by itself.
    auto* tenue = new std::shared_ptr<Attente>(attente);
    webkit_web_view_evaluate_javascript(
        vue_.get(), script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* resultat, gpointer donnees) {
            auto* a = static_cast<std::shared_ptr<Attente>*>(donnees);
            GError* erreur = nullptr;
            JSCValue* v = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), resultat, &erreur);
            if (v != nullptr) {
                (*a)->reponse = TexteDe(v);
                g_object_unref(v);
            }
            g_clear_error(&erreur);
            (*a)->fini = true;
            delete a;
        },
        tenue);
    Attends(attente->fini);
    return attente->reponse;
}

// The view's title property follows the page a moment after its load has
// finished: until it does, the page's own title is read from its document.
std::string MoteurWebKit::Titre() const
{
    const gchar* t = webkit_web_view_get_title(vue_.get());
    if (t != nullptr && *t != 0) return t;
    // Although const, this runs a script and so a nested main loop; signals may be handled before
    // the title comes back.
    return const_cast<MoteurWebKit*>(this)->EvalueScript("document.title");
}

std::vector<Lien> MoteurWebKit::Liens() const
{
    // One link a line: href, target and text, separated by tabs (each
    // field's tabs and line ends made spaces).
    const std::string texte = const_cast<MoteurWebKit*>(this)->EvalueScript(
        "Array.from(document.links).map(a => [a.getAttribute('href') || '', a.getAttribute('target') || '', "
        "a.textContent].map(s => s.replace(/[\\t\\n\\r]/g, ' ')).join('\\t')).join('\\n')");
    std::vector<Lien> liens;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        const size_t t1 = ligne.find('\t');
        const size_t t2 = t1 == std::string::npos ? std::string::npos : ligne.find('\t', t1 + 1);
        // A line with fewer than two tabs is skipped. For "a.html", an empty target and "Home", t1
        // is 6 and t2 is 7, so the target is a substring of length 0 and the text starts at 8. The
        // href is the attribute as written in the page, not resolved against the base.
        if (t2 != std::string::npos)
            liens.push_back(Lien{ligne.substr(0, t1), ligne.substr(t1 + 1, t2 - t1 - 1), ligne.substr(t2 + 1)});
        // The last line has no line end: `fin` is then the size of the text, and one more ends the
        // loop.
        debut = fin + 1;
    }
    return liens;
}

std::string MoteurWebKit::Texte() const
{
    return const_cast<MoteurWebKit*>(this)->EvalueScript("document.body ? document.body.innerText : ''");
}

// Until this call modele_ is null: pointer events and menus are not passed on, and a navigation
// the page asks for is refused without going anywhere. The token is taken together with the
// pointer, because deferred work checks the one before using the other.
void MoteurWebKit::AttacheAVue(VueWeb& vue)
{
    modele_ = &vue;
    modeleVivant_ = vue.Jeton();
    plat::ui::gtk::PairGtk::EnregistreWidgetNatif(vue, GTK_WIDGET(vue_.get()));
}

bool MoteurWebKit::DessineLaPage() const
{
    return vue_ && gtk_widget_get_mapped(GTK_WIDGET(vue_.get()));
}

void MoteurWebKit::MetsMultiplicateurTexte(double m)
{
    // Scales only the text because the constructor turned on zoom-text-only; 1.5 makes letters
    // half as large again and leaves images as they are.
    webkit_web_view_set_zoom_level(vue_.get(), m);
}

bool MoteurWebKit::Imprime()
{
    WebKitPrintOperation* op = webkit_print_operation_new(vue_.get());
    GtkWidget* haut = gtk_widget_get_ancestor(GTK_WIDGET(vue_.get()), GTK_TYPE_WINDOW);
    // The dialogue's result is not used, so the answer is true even when the user cancels. A view
    // that is in no window gives a dialogue without a parent.
    webkit_print_operation_run_dialog(op, haut != nullptr ? GTK_WINDOW(haut) : nullptr);
    g_object_unref(op);
    return true;
}

}  // namespace plat::web::webkit
