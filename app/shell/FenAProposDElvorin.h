#pragma once
// The about box: one shared controller and its borderless window (interface
// file "AProposDElvorin"). A three-part segmented control shows the web-site
// information, the maker's contact details or the scrolling credits (the
// resource page "Generique" in a web view, 0.8 point every 0.02 s, starting
// again from below once the text has left the top); the version button
// cycles through the displayed version, the release number and the build
// version.

#include <memory>
#include <string>

#include "platform/ui/Geometrie.h"
#include "platform/ui/Minuteur.h"

class BoutonLien;
class FenTransparente;
namespace plat::ui {
class Controle;
class ElementMenu;
}  // namespace plat::ui
namespace plat::web {
class VueWeb;
}  // namespace plat::web

class FenAProposDElvorin {
public:
    enum Vue { kVueInfosSite = 0, kVueCoordonnees = 1, kVueGenerique = 2 };
    // The information key of the release number.
    static constexpr const char* kCleVersionDeSortie = "ca.quorel.elvorin.version_de_sortie";
    // The information keys of the two web addresses, and their defaults.
    static constexpr const char* kCleSiteProduit = "ca.quorel.elvorin.site_produit";
    static constexpr const char* kCleSiteEditeur = "ca.quorel.elvorin.site_editeur";
    static constexpr const char* kSiteProduit = "https://www.quorel.ca/elvorin";
    static constexpr const char* kSiteEditeur = "https://www.quorel.ca";
    static constexpr double kPasGenerique = 0.8;
    static constexpr std::chrono::milliseconds kIntervalleGenerique{20};

    // The shared controller (made on the first call, kept for the process).
    static FenAProposDElvorin& DonneFenPartagee();
    // Forgets the shared controller (tests).
    static void OubliePartagee();

    FenAProposDElvorin();
    ~FenAProposDElvorin();
    FenAProposDElvorin(const FenAProposDElvorin&) = delete;
    FenAProposDElvorin& operator=(const FenAProposDElvorin&) = delete;

    // The window (loaded with the controller); null when the interface file
    // could not be built.
    FenTransparente* Fenetre() const { return maFenetre.get(); }
    void ShowWindow();

    // The selected segment.
    int Etat() const;
    void CliqueBouton();
    void CliqueVersion();
    void AjusteTitreBoutonVersion();
    void AfficheInfosSite();
    void AfficheCoordonnees();
    void AfficheGenerique();
    void AnimeGenerique();
    void DefileGenerique(double d);
    void ChargeFichierHTML(const std::string& nom);
    void OuvreSite();
    void OuvreSiteQuorel();
    // Print is disabled, every other command enabled.
    bool ValidateMenuItem(const plat::ui::ElementMenu& element) const;

    // Cancels the pending credits step (the credits pause).
    void AnnuleMessagesDifferes();
    // Sends the credits step after 0.02 s, in place of a pending one.
    void RelanceGenerique();
    bool GeneriqueEnCours() const { return monPasGenerique != 0; }

    // The credits' scroll: the top of the visible part in the document
    // (negative: the text starts below the top of the view) and the height
    // of the document (the page's own once loaded; settable by a back end).
    double DefilementGenerique() const { return monDefilement; }
    double HauteurDocumentGenerique() const { return maHauteurDocument; }
    void MetsHauteurDocumentGenerique(double h) { maHauteurDocument = h; }

    plat::ui::Controle* BoutonVue() const { return boutonVue; }
    plat::ui::Controle* BoutonVersion() const { return version; }
    plat::ui::Controle* Copyright() const { return copyright; }
    plat::ui::Controle* InfosSite() const { return infosSite; }
    plat::ui::Controle* Coordonnees() const { return coordonnees; }
    BoutonLien* BoutonInfosSite() const { return boutonInfosSite; }
    plat::web::VueWeb* WebViewGenerique() const { return webViewGenerique; }

private:
    void AwakeFromNib();
    void Programme();

    std::unique_ptr<FenTransparente> maFenetre;
    plat::web::VueWeb* webViewGenerique = nullptr;
    plat::ui::Controle* coordonnees = nullptr;
    plat::ui::Controle* infosSite = nullptr;
    plat::ui::Controle* version = nullptr;
    plat::ui::Controle* copyright = nullptr;
    BoutonLien* boutonInfosSite = nullptr;
    plat::ui::Controle* boutonVue = nullptr;
    int monEtatBoutonVersion = 0;
    double monDefilement = 0;
    double maHauteurDocument = 0;
    plat::ui::Minuteur::Id monPasGenerique = 0;
};
