#pragma once
// The headless engine with a layout of its own, for the tests of what a web
// view tells its delegates: a link ("suite.html") over the left 100 points,
// an image below y = 100 on the right, and a double click that selects
// `selection`.

#include <string>
#include <vector>

#include "platform/web/MoteurWebSansTete.h"

namespace essai_web {

class MoteurWebDispose final : public plat::web::MoteurWeb {
public:
    bool ChargeHTML(const std::string& html, const std::string& base) override { return base_.ChargeHTML(html, base); }
    std::string Titre() const override { return base_.Titre(); }
    std::vector<plat::web::Lien> Liens() const override { return base_.Liens(); }
    std::string Texte() const override { return base_.Texte(); }
    std::string EvalueScript(const std::string& s) override { return base_.EvalueScript(s); }
    std::vector<plat::web::NoeudDOM> NoeudsEnPoint(plat::ui::Point p) const override
    {
        if (p.x < 100) return {{"#text", {}}, {"a", {{"href", "suite.html"}}}, {"body", {}}};
        if (p.y > 100) return {{"img", {{"src", "images/chat.png"}}}};
        return {{"#text", {}}};
    }
    void Clique(plat::ui::Point, int n) override { choisi_ = n == 2 ? selection : ""; }
    plat::web::PlageDOM SelectionDOM() const override { return {choisi_, {}, 0, 0}; }
    void MetsPreferences(const plat::web::PreferencesWeb& p) override { tailles.push_back(p.taillePolice); }

    std::string selection = "chat";
    // The font sizes of the preferences it was given.
    std::vector<int> tailles;

private:
    plat::web::MoteurWebSansTete base_;
    std::string choisi_;
};

}  // namespace essai_web
