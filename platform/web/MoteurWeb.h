#pragma once
// The engine behind a web view: loads pages, answers scripts and reports the
// page's title, links and text. The headless engine (MoteurWebSansTete) is
// the one of tests and of programs without a toolkit.

#include <string>
#include <vector>

namespace plat::web {

// A link of the loaded page.
struct Lien {
    std::string href;   // as written in the page
    std::string cible;  // its target ("_blank" asks for a new window)
    std::string texte;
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
};

}  // namespace plat::web
