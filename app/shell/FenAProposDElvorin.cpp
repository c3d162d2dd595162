#include "app/shell/FenAProposDElvorin.h"

#include "app/shell/BoutonLien.h"
#include "app/shell/FenTransparente.h"
#include "app/shell/InformationsPaquet.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Journal.h"
#include "platform/sys/Navigateur.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/web/VueWeb.h"

namespace {

using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

constexpr const char* kInterface = "AProposDElvorin";

FenAProposDElvorin*& Partagee()
{
    static FenAProposDElvorin* partagee = nullptr;
    return partagee;
}

// The window of the interface file.
std::unique_ptr<plat::ui::Fenetre> ConstruisFenetre()
{
    auto f = std::make_unique<FenTransparente>(Rect{0, 0, 420, 440});
    f->MetsIdentifiant("aProposDElvorin");
    auto& contenu = f->VueContenu();
    auto& vue = contenu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{90, 180, 240, 24});
    vue.MetsIdentifiant("boutonVue");
    vue.MetsTitre("Site|Coordonnées|Générique");
    auto& site = contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{30, 60, 360, 90});
    site.MetsIdentifiant("infosSite");
    site.MetsTitre("Visitez notre site pour les mises à jour, les nouvelles et les astuces d’Elvorin.");
    auto& lien = contenu.AjouteNouvelle<BoutonLien>(Rect{110, 30, 200, 24});
    lien.MetsIdentifiant("boutonInfosSite");
    lien.MetsTitre("www.quorel.ca");
    auto& coord = contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{30, 30, 360, 120});
    coord.MetsIdentifiant("coordonnees");
    coord.MetsTitre("Quorel inc.\rMontréal (Québec) Canada\rinfo@quorel.ca");
    auto& web = contenu.AjouteNouvelle<plat::web::VueWeb>(Rect{30, 20, 360, 150});
    web.MetsIdentifiant("webViewGenerique");
    auto& version = contenu.AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{160, 260, 100, 20});
    version.MetsIdentifiant("version");
    auto& droits = contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{60, 230, 300, 20});
    droits.MetsIdentifiant("copyright");
    return f;
}

template <class T>
T* Sortie(plat::ui::Vue& contenu, const std::string& identifiant)
{
    for (const auto& v : contenu.SousVues()) {
        if (v->Identifiant() == identifiant) return dynamic_cast<T*>(v.get());
    }
    return nullptr;
}

std::string Info(const char* cle)
{
    return plat::Paquet::Principal().ChaineInfo(cle).value_or(std::string());
}

}  // namespace

FenAProposDElvorin& FenAProposDElvorin::DonneFenPartagee()
{
    if (Partagee() == nullptr) Partagee() = new FenAProposDElvorin();
    return *Partagee();
}

void FenAProposDElvorin::OubliePartagee()
{
    delete Partagee();
    Partagee() = nullptr;
}

FenAProposDElvorin::FenAProposDElvorin()
{
    if (!plat::ui::RegistreInterfaces::Existe(kInterface)) {
        plat::ui::RegistreInterfaces::Enregistre(kInterface, ConstruisFenetre);
    }
    std::unique_ptr<plat::ui::Fenetre> f = plat::ui::RegistreInterfaces::Charge(kInterface);
    if (dynamic_cast<FenTransparente*>(f.get()) == nullptr) {
        plat::Journal("apropos", "fichier d'interface AProposDElvorin introuvable");
        return;
    }
    maFenetre.reset(static_cast<FenTransparente*>(f.release()));
    maFenetre->MetsDelegue(this);
    auto& contenu = maFenetre->VueContenu();
    webViewGenerique = Sortie<plat::web::VueWeb>(contenu, "webViewGenerique");
    coordonnees = Sortie<Controle>(contenu, "coordonnees");
    infosSite = Sortie<Controle>(contenu, "infosSite");
    version = Sortie<Controle>(contenu, "version");
    copyright = Sortie<Controle>(contenu, "copyright");
    boutonInfosSite = Sortie<BoutonLien>(contenu, "boutonInfosSite");
    boutonVue = Sortie<Controle>(contenu, "boutonVue");
    AwakeFromNib();
}

FenAProposDElvorin::~FenAProposDElvorin()
{
    AnnuleMessagesDifferes();
}

void FenAProposDElvorin::AwakeFromNib()
{
    monEtatBoutonVersion = 0;
    if (boutonVue != nullptr) boutonVue->MetsAction([this](Controle&) { CliqueBouton(); });
    if (version != nullptr) version->MetsAction([this](Controle&) { CliqueVersion(); });
    if (boutonInfosSite != nullptr) {
        boutonInfosSite->MetsAction([this](Controle&) { OuvreSite(); });
        boutonInfosSite->ResetCursorRects();
    }
    ChargeFichierHTML("Generique");
    AfficheInfosSite();
    AjusteTitreBoutonVersion();
    if (copyright != nullptr) copyright->MetsTitre(DonneTitulaireDroits().PreteCString(UniChaine::kCodageUTF8));
    if (boutonInfosSite != nullptr) {
        plat::ui::AttributsTexte a;
        a.police = plat::ui::Police{"system", 16, true, false};
        a.premierPlan = plat::ui::Couleur{0.235, 0.263, 0.094, 1};
        a.alignement = plat::ui::AlignementParagraphe::Centre;
        boutonInfosSite->MetsTitreAttribue(plat::ui::TexteAttribue(boutonInfosSite->Titre(), a));
    }
}

void FenAProposDElvorin::ShowWindow()
{
    if (!maFenetre) return;
    maFenetre->OrdonneDevant();
    maFenetre->DevientCle();
}

int FenAProposDElvorin::Etat() const
{
    return boutonVue != nullptr ? static_cast<int>(boutonVue->Valeur()) : kVueInfosSite;
}

void FenAProposDElvorin::CliqueBouton()
{
    switch (Etat()) {
        case kVueInfosSite: AfficheInfosSite(); break;
        case kVueCoordonnees: AfficheCoordonnees(); break;
        case kVueGenerique: AfficheGenerique(); break;
        default: break;
    }
}

void FenAProposDElvorin::CliqueVersion()
{
    monEtatBoutonVersion = (monEtatBoutonVersion + 1) % 3;
    AjusteTitreBoutonVersion();
}

void FenAProposDElvorin::AjusteTitreBoutonVersion()
{
    if (version == nullptr) return;
    std::string titre;
    switch (monEtatBoutonVersion) {
        case 0: titre = DonneVersionAffichee().PreteCString(UniChaine::kCodageUTF8); break;
        case 1: {
            const std::string sortie = Info(kCleVersionDeSortie);
            titre = "#" + (sortie.empty() ? std::string("-") : sortie);
            break;
        }
        default: {
            const std::string interne = Info("CFBundleVersion");
            titre = interne.empty() ? std::string("-") : interne;
            break;
        }
    }
    version->MetsTitre(titre);
}

void FenAProposDElvorin::AfficheInfosSite()
{
    if (infosSite != nullptr) infosSite->MetsCachee(false);
    if (boutonInfosSite != nullptr) boutonInfosSite->MetsCachee(false);
    if (coordonnees != nullptr) coordonnees->MetsCachee(true);
    if (webViewGenerique != nullptr) webViewGenerique->MetsCachee(true);
    AnnuleMessagesDifferes();
}

void FenAProposDElvorin::AfficheCoordonnees()
{
    if (infosSite != nullptr) infosSite->MetsCachee(true);
    if (boutonInfosSite != nullptr) boutonInfosSite->MetsCachee(true);
    if (coordonnees != nullptr) coordonnees->MetsCachee(false);
    if (webViewGenerique != nullptr) webViewGenerique->MetsCachee(true);
}

void FenAProposDElvorin::AfficheGenerique()
{
    if (webViewGenerique == nullptr) return;
    const double h = webViewGenerique->Cadre().hauteur;
    // The text starts two thirds down the view.
    monDefilement = h / 3 - h;
    if (infosSite != nullptr) infosSite->MetsCachee(true);
    if (boutonInfosSite != nullptr) boutonInfosSite->MetsCachee(true);
    if (coordonnees != nullptr) coordonnees->MetsCachee(true);
    webViewGenerique->MetsCachee(false);
    webViewGenerique->MetsBesoinAffichage();
    RelanceGenerique();
}

void FenAProposDElvorin::AnimeGenerique()
{
    monPasGenerique = 0;
    DefileGenerique(kPasGenerique);
    Programme();
}

void FenAProposDElvorin::DefileGenerique(double d)
{
    if (webViewGenerique == nullptr) return;
    const double h = webViewGenerique->Cadre().hauteur;
    const double debut = 0;
    const double fin = debut + maHauteurDocument;
    const double t = monDefilement + d;
    if (t > fin) {
        monDefilement = -h;  // the text has left the top: again from below
    } else if (t < debut - h) {
        monDefilement = fin;  // back past the start: the end
    } else {
        monDefilement = t;
    }
    webViewGenerique->MetsBesoinAffichage();
}

void FenAProposDElvorin::ChargeFichierHTML(const std::string& nom)
{
    if (webViewGenerique == nullptr || nom.empty()) return;
    const std::string chemin = plat::Paquet::Principal().CheminRessource(nom, "html");
    if (chemin.empty()) {
        static bool dit = false;
        if (!dit) plat::Journal("apropos", "page " + nom + ".html introuvable");
        dit = true;
        return;
    }
    webViewGenerique->ChargeURL("file://" + chemin);
}

void FenAProposDElvorin::OuvreSite()
{
    const std::string adresse = Info(kCleSiteProduit);
    plat::OuvreURL(adresse.empty() ? kSiteProduit : adresse);
}

void FenAProposDElvorin::OuvreSiteQuorel()
{
    const std::string adresse = Info(kCleSiteEditeur);
    plat::OuvreURL(adresse.empty() ? kSiteEditeur : adresse);
}

bool FenAProposDElvorin::ValidateMenuItem(const plat::ui::ElementMenu& element) const
{
    return element.Identifiant() != "print:";
}

void FenAProposDElvorin::AnnuleMessagesDifferes()
{
    if (monPasGenerique != 0) plat::ui::Minuteur::Installe().Annule(monPasGenerique);
    monPasGenerique = 0;
}

void FenAProposDElvorin::RelanceGenerique()
{
    AnnuleMessagesDifferes();
    Programme();
}

void FenAProposDElvorin::Programme()
{
    monPasGenerique = plat::ui::Minuteur::Installe().Programme(kIntervalleGenerique, [this] { AnimeGenerique(); });
}
