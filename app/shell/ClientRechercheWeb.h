#pragma once
// A web view as a client of the find panel: it searches the page's text
// for the searched text with its straight apostrophes made typographic (the
// pages use ’), knows only the contains search, and gives its selection.

#include <cstddef>
#include <optional>
#include <string>

#include "app/shell/DPanneauRecherche.h"

namespace plat::web {
class VueWeb;
}

class ClientRechercheWeb : public ClientRecherche {
public:
    explicit ClientRechercheWeb(plat::web::VueWeb& vue) : maVue(vue) {}

    std::optional<bool> cherche(const std::string& texte, int direction, bool respecterCasse, bool boucle,
                                int typeRecherche) override;
    std::optional<bool> contientSeulement() override { return true; }
    std::optional<std::string> donneSelection() override;
    plat::ui::Vue* VueDuClient() override;

    // Where the last match starts in the page's text (UTF-16 units); npos
    // before any.
    std::size_t DebutCorrespondance() const { return monDebut; }

private:
    plat::web::VueWeb& maVue;
    std::size_t monDebut = std::u16string::npos;
};
