#pragma once
// The preferences of the web views that share an identifier: fonts and
// their sizes, scripts, images, the text encoding and the user's style
// sheet. Every view of one identifier reads the same preferences; a change
// reaches each of them (and its engine).

#include <cstdint>
#include <functional>
#include <string>

namespace plat::web {

struct PreferencesWeb {
    std::string identifiant;
    std::string policeStandard = "Times";
    std::string policeSansEmpattement = "Helvetica";
    std::string policeChasseFixe = "Courier";
    int taillePolice = 16;
    int taillePoliceFixe = 13;
    int taillePoliceMinimale = 0;
    bool scriptsActifs = true;
    bool imagesChargees = true;
    bool greffonsActifs = false;
    std::string encodageTexte = "UTF-8";
    std::string feuilleStyleUsager;  // a file URL, empty for none

    bool operator==(const PreferencesWeb&) const = default;

    // The preferences of an identifier, made with the defaults at the first
    // call (an empty identifier names the preferences of views that share
    // none).
    static PreferencesWeb& PourIdentifiant(const std::string& identifiant);
    // Tells the views of the preferences' identifier that they changed.
    static void Publie(const PreferencesWeb& preferences);
    // The views follow a change through an observer of the identifier.
    using Observateur = std::function<void(const PreferencesWeb&)>;
    static std::uint64_t Observe(const std::string& identifiant, Observateur o);
    static void OublieObservateur(std::uint64_t id);
};

}  // namespace plat::web
