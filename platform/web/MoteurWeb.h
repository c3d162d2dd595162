#pragma once
// The engine behind a web view: loads pages, answers scripts and reports the
// page's title, links and text. The headless engine (MoteurWebSansTete) is
// the one of tests and of programs without a toolkit.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometrie.h"
#include "platform/web/PreferencesWeb.h"

namespace plat::web {

class VueWeb;

// A link of the loaded page.
struct Lien {
    std::string href;   // as written in the page
    std::string cible;  // its target ("_blank" asks for a new window)
    std::string texte;
};

// A node of the page: its name in lower case ("img", "span", "#text"...)
// and its attributes.
struct NoeudDOM {
    std::string nom;
    std::map<std::string, std::string> attributs;
    std::string Attribut(const std::string& cle) const
    {
        auto it = attributs.find(cle);
        return it == attributs.end() ? std::string{} : it->second;
    }
};

// The selected range of the page: its text, and where it starts (the node
// and the offset in it, with the length of that node's text).
struct PlageDOM {
    std::string texte;
    NoeudDOM debut;
    long decalage = 0;
    long longueurTexteDebut = 0;
};

class MoteurWeb {
public:
    virtual ~MoteurWeb();
    // Loads an HTML text whose relative links resolve against `urlBase`;
    // false when the text cannot be read (the page is then empty).
    virtual bool ChargeHTML(const std::string& html, const std::string& urlBase) = 0;
    // The page's title, links and visible text (empty before a load).
    virtual std::string Titre() const = 0;
    virtual std::vector<Lien> Liens() const = 0;
    virtual std::string Texte() const = 0;
    // Evaluates a script; its answer, empty when nothing answers it.
    virtual std::string EvalueScript(const std::string& script) = 0;
    // The node under a point of the page and its ancestors, innermost first
    // (none for an engine without layout).
    virtual std::vector<NoeudDOM> NoeudsEnPoint(plat::ui::Point) const { return {}; }
    // A click at a point with its count: two select the word there.
    virtual void Clique(plat::ui::Point, int) {}
    // The selected range (empty without selection).
    virtual PlageDOM SelectionDOM() const { return {}; }
    // The page's script reaches a named object of ours with a message:
    // `window.webkit.messageHandlers.<nom>.postMessage(x)` calls the
    // handler with x as text (an engine without script ignores it).
    using GestionnaireMessage = std::function<void(const std::string& message)>;
    virtual void EnregistreObjet(const std::string& /*nom*/, GestionnaireMessage /*g*/) {}
    // Told once by the view that holds the engine (an engine on screen
    // places itself at the view's frame and hands the view the navigations
    // its page asks for).
    virtual void AttacheAVue(VueWeb&) {}
    // Whether the engine draws its page itself, in a widget of its own over
    // the view (then the view's drawing leaves the page to it); an engine
    // without display does not, and the view draws the page's text.
    virtual bool DessineLaPage() const { return false; }
    // Told when the view starts or stops browsing privately: an engine that
    // keeps website data (cookies, caches, storage) of its own keeps none
    // while private, nor reads what it kept before; the headless engine keeps
    // none at all, the loads of the view's schemes being told by their
    // requests.
    virtual void MetsNavigationPrivee(bool) {}
    // Told of the preferences the view reads (PreferencesWeb): an engine
    // that lays pages out takes their fonts, sizes and switches; the
    // headless engine has neither fonts nor scripts to set.
    virtual void MetsPreferences(const PreferencesWeb&) {}
    // Told of the view's text-size multiplier (only the text is scaled).
    virtual void MetsMultiplicateurTexte(double) {}
    // Told before the view loads a page of a scheme of its own answered
    // later (SchemaAsynchrone.h): an engine that loads the page's resources
    // itself asks the view for those of that scheme (VueWeb::
    // DemarreRequeteSchema); an engine without resources ignores it.
    virtual void PrepareSchemaAsynchrone(const std::string& /*schema*/) {}
    // Runs work that loads a page, at once here; an engine whose loads wait
    // in nested iterations of a toolkit's loop runs it from that loop, out
    // of any run-loop work under way (so that the run loop keeps serving the
    // page's own requests while the load waits).
    virtual void Differe(std::function<void()> travail) { travail(); }
    // Prints the page through the desktop's print dialogue; false for an
    // engine that cannot (the view's model printing is then used).
    virtual bool Imprime() { return false; }

    // The engine of every web view made later without one (a back end
    // installs its own; null: the headless engine). Returns the previous.
    using Fabrique = std::function<std::unique_ptr<MoteurWeb>()>;
    static Fabrique InstalleFabrique(Fabrique fabrique);
    static std::unique_ptr<MoteurWeb> CreeParDefaut();
};

}  // namespace plat::web
