#include "platform/web/VueWeb.h"

#include <fstream>
#include <sstream>

#include "platform/ui/NombreSVG.h"
#include "platform/web/MoteurWebSansTete.h"

namespace plat::web {

namespace {

bool LisFichier(const std::string& chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::stringstream s;
    s << f.rdbuf();
    contenu = s.str();
    return !f.bad();
}

}  // namespace

VueWeb::VueWeb(plat::ui::Rect cadre, std::unique_ptr<MoteurWeb> moteur)
    : Vue(cadre, "vueweb"), moteur_(moteur ? std::move(moteur) : MoteurWeb::CreeParDefaut())
{
    moteur_->AttacheAVue(*this);
}

void VueWeb::ChargeHTML(const std::string& html, const std::string& urlBase)
{
    url_ = urlBase;
    if (ecouteur_) ecouteur_(EvenementChargement::Commence, url_);
    bool lu = moteur_->ChargeHTML(html, urlBase);
    SignalePropriete("url", url_);
    MetsBesoinAffichage();
    if (ecouteur_) ecouteur_(lu ? EvenementChargement::Termine : EvenementChargement::Echoue, url_);
}

void VueWeb::Charge(const std::string& url, bool dansHistorique)
{
    std::string html;
    bool lu = false;
    const size_t deuxPoints = url.find(':');
    const std::string schema = deuxPoints == std::string::npos ? std::string() : url.substr(0, deuxPoints);
    if (schema == "file") {
        std::string chemin = url.substr(5);
        if (chemin.rfind("//", 0) == 0) chemin = chemin.substr(2);
        lu = LisFichier(chemin, html);
    } else if (auto it = schemas_.find(schema); it != schemas_.end()) {
        lu = it->second(url, html);
    }
    if (dansHistorique) {
        if (!historique_.empty()) historique_.resize(position_ + 1);
        historique_.push_back(url);
        position_ = historique_.size() - 1;
    }
    url_ = url;
    if (ecouteur_) ecouteur_(EvenementChargement::Commence, url_);
    if (!lu || !moteur_->ChargeHTML(html, url)) {
        moteur_->ChargeHTML({}, url);
        lu = false;
    }
    SignalePropriete("url", url_);
    MetsBesoinAffichage();
    if (ecouteur_) ecouteur_(lu ? EvenementChargement::Termine : EvenementChargement::Echoue, url_);
}

void VueWeb::ChargeURL(const std::string& url)
{
    Charge(url, true);
}

std::string VueWeb::Resous(const std::string& href) const
{
    if (href.find("://") != std::string::npos || href.rfind("mailto:", 0) == 0) return href;
    if (!href.empty() && href.front() == '/') return "file://" + href;
    const size_t barre = url_.rfind('/');
    return barre == std::string::npos ? href : url_.substr(0, barre + 1) + href;
}

void VueWeb::CliqueLien(size_t index)
{
    const auto liens = moteur_->Liens();
    if (index >= liens.size()) return;
    const std::string url = Resous(liens[index].href);
    Navigue(url, liens[index].cible == "_blank");
}

void VueWeb::Navigue(const std::string& url, bool nouvelleFenetre)
{
    if (nouvelleFenetre) {
        if (nouvelleFenetre_) nouvelleFenetre_(url);
        return;
    }
    if (politique_ && !politique_(url)) return;
    Charge(url, true);
}

void VueWeb::Recule()
{
    if (!PeutReculer()) return;
    --position_;
    Charge(historique_[position_], false);
}

void VueWeb::Avance()
{
    if (!PeutAvancer()) return;
    ++position_;
    Charge(historique_[position_], false);
}

void VueWeb::MetsMultiplicateurTexte(double m)
{
    if (m <= 0) return;
    multiplicateur_ = m;
    moteur_->MetsMultiplicateurTexte(m);
    SignalePropriete("multiplicateur", plat::ui::NombreSVG(m));
    MetsBesoinAffichage();
}

void VueWeb::Imprime(plat::ui::ContexteDessin& c) const
{
    plat::ui::Police titre;
    titre.taille = 18 * multiplicateur_;
    titre.gras = true;
    c.DessineTexte(moteur_->Titre(), plat::ui::Rect{0, 0, Limites().largeur, titre.taille + 4}, titre,
                   plat::ui::Couleur::Noir());
    plat::ui::Police corps;
    corps.taille = 12 * multiplicateur_;
    c.DessineTexte(moteur_->Texte(), plat::ui::Rect{0, titre.taille + 8, Limites().largeur, Limites().hauteur}, corps,
                   plat::ui::Couleur::Noir());
}

DeleguePolitiqueWeb::~DeleguePolitiqueWeb() = default;

void VueWeb::SourisCliquee(plat::ui::Point p, int nbClics)
{
    moteur_->Clique(p, nbClics);
    selection_ = moteur_->SelectionDOM().texte;
}

// On screen the engine's widget shows the page over the view: drawing its
// printed form under it would show through a transparent page and spill
// the title past a narrow view.
void VueWeb::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    if (moteur_->DessineLaPage()) return;
    Imprime(c);
}

}  // namespace plat::web
