#pragma once
// The headless engine: reads a page with libxml2's HTML parser (title,
// links, text) and answers a script "name(argument)" (or "name") through
// the function registered under that name; an object's method is named
// "object.method".

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/web/MoteurWeb.h"

namespace plat::web {

class MoteurWebSansTete final : public MoteurWeb {
public:
    using Fonction = std::function<std::string(const std::string& argument)>;

    bool ChargeHTML(const std::string& html, const std::string& urlBase) override;
    std::string Titre() const override { return titre_; }
    std::vector<Lien> Liens() const override { return liens_; }
    std::string Texte() const override { return texte_; }
    std::string EvalueScript(const std::string& script) override;

    void EnregistreFonction(const std::string& nom, Fonction f) { fonctions_[nom] = std::move(f); }
    // The objects of ours the page may send messages to, and a message sent
    // as the page's script would: false when no object has that name.
    void EnregistreObjet(const std::string& nom, GestionnaireMessage g) override { objets_[nom] = std::move(g); }
    bool PosteMessage(const std::string& nom, const std::string& message);

private:
    std::string titre_;
    std::string texte_;
    std::vector<Lien> liens_;
    std::map<std::string, Fonction> fonctions_;
    std::map<std::string, GestionnaireMessage> objets_;
};

}  // namespace plat::web
