#include "platform/ui/Alerte.h"

#include <mutex>

#include "platform/runloop/Boucle.h"

namespace plat::ui {

namespace {

std::mutex gMutexRepondeur;
Alerte::Repondeur gRepondeur;

constexpr double kLargeur = 420;
constexpr double kHauteurBouton = 24;

}  // namespace

Alerte::Repondeur Alerte::MetsRepondeur(Repondeur r)
{
    std::lock_guard l(gMutexRepondeur);
    auto ancien = std::move(gRepondeur);
    gRepondeur = std::move(r);
    return ancien;
}

Alerte::Alerte() : Fenetre(Rect{0, 0, kLargeur, 140}, "alerte")
{
    auto& contenu = VueContenu();
    message_ = &contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{});
    message_->MetsIdentifiant("message");
    message_->MetsTaillePolice(13);
    information_ = &contenu.AjouteNouvelle<Controle>(GenreControle::Etiquette, Rect{});
    information_->MetsIdentifiant("information");
    information_->MetsTaillePolice(11);
    caseSuppression_ = &contenu.AjouteNouvelle<Controle>(GenreControle::Case, Rect{});
    caseSuppression_->MetsIdentifiant("suppression");
    caseSuppression_->MetsCachee(true);
    Dispose();
}

Alerte::~Alerte() = default;

void Alerte::MetsStyle(StyleAlerte s)
{
    style_ = s;
    MetsPropriete("style", s == StyleAlerte::Critique      ? "critique"
                           : s == StyleAlerte::Information ? "information"
                                                           : "avertissement");
}

void Alerte::MetsMessage(std::string texte)
{
    message_->MetsTitre(std::move(texte));
}

void Alerte::MetsInformation(std::string texte)
{
    information_->MetsTitre(std::move(texte));
}

Controle& Alerte::AjouteBouton(std::string titre)
{
    auto& b = VueContenu().AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{});
    b.MetsIdentifiant("bouton" + std::to_string(boutons_.size() + 1));
    b.MetsTitre(std::move(titre));
    if (boutons_.empty()) b.MetsEquivalentClavier("\r");
    b.MetsAction([this](Controle& c) { Clic(c); });
    boutons_.push_back(&b);
    Dispose();
    return b;
}

int Alerte::PositionDe(const Controle* c) const
{
    for (size_t i = 0; i < boutons_.size(); ++i) {
        if (boutons_[i] == c) return static_cast<int>(i);
    }
    return -1;
}

void Alerte::MontreCaseSuppression(bool oui, std::string titre)
{
    if (!titre.empty()) caseSuppression_->MetsTitre(std::move(titre));
    caseSuppression_->MetsCachee(!oui);
    Dispose();
}

Vue& Alerte::MetsVueAccessoire(std::unique_ptr<Vue> vue)
{
    if (accessoire_ != nullptr) accessoire_->RetireDeSuperVue();
    accessoire_ = &VueContenu().AjouteSousVue(std::move(vue));
    Dispose();
    return *accessoire_;
}

void Alerte::Dispose()
{
    // From the top: message, information, accessory, suppression box, then
    // the row of buttons (right to left) at the bottom.
    double hauteurAccessoire = accessoire_ != nullptr ? accessoire_->Cadre().hauteur + 8 : 0;
    double hauteurCase = caseSuppression_->EstCachee() ? 0 : 26;
    double hauteur = 20 + 20 + 8 + 32 + hauteurAccessoire + hauteurCase + kHauteurBouton + 20;
    Rect c = Cadre();
    if (c.hauteur != hauteur) MetsCadre(Rect{c.x, c.y, kLargeur, hauteur});
    double y = hauteur - 20 - 20;
    message_->MetsCadre(Rect{90, y, kLargeur - 110, 20});
    y -= 8 + 32;
    information_->MetsCadre(Rect{90, y, kLargeur - 110, 32});
    if (accessoire_ != nullptr) {
        y -= hauteurAccessoire;
        Rect a = accessoire_->Cadre();
        accessoire_->MetsCadre(Rect{90, y, a.largeur, a.hauteur});
    }
    if (hauteurCase > 0) {
        y -= hauteurCase;
        caseSuppression_->MetsCadre(Rect{90, y, kLargeur - 110, 18});
    }
    double x = kLargeur - 20;
    for (Controle* b : boutons_) {
        double l = std::max(80.0, 14.0 + 7.0 * static_cast<double>(b->Titre().size()));
        x -= l;
        b->MetsCadre(Rect{x, 20, l, kHauteurBouton});
        x -= 12;
    }
}

bool Alerte::Touche(const std::string& touche)
{
    if (Fenetre::Touche(touche)) return true;
    if (touche == "\x1b" && echappement_ != nullptr && echappement_->EstActif()) {
        echappement_->Clique();
        return true;
    }
    return false;
}

void Alerte::Clic(Controle& bouton)
{
    if (repondue_) return;
    long position = PositionDe(&bouton);
    repondue_ = true;
    if (enFeuille_) {
        enFeuille_ = false;
        TermineFeuille(position);
    } else {
        ArreteModal(position);
    }
}

void Alerte::Repond()
{
    Repondeur r;
    {
        std::lock_guard l(gMutexRepondeur);
        r = gRepondeur;
    }
    if (r) r(*this);
    if (repondue_) return;
    Controle* retour = nullptr;
    for (Controle* b : boutons_) {
        if (b->EquivalentClavier() == "\r") retour = b;
    }
    if (retour == nullptr && !boutons_.empty()) retour = boutons_.front();
    if (retour != nullptr) {
        retour->Clique();
    } else if (enFeuille_) {
        enFeuille_ = false;
        repondue_ = true;
        TermineFeuille(-1);
    } else {
        repondue_ = true;
        ArreteModal(-1);
    }
}

long Alerte::LanceModalAlerte()
{
    repondue_ = false;
    enFeuille_ = false;
    Rect e = CadreEcran();
    Rect c = Cadre();
    MetsCadre(Rect{e.x + (e.largeur - c.largeur) / 2, e.y + (e.hauteur - c.hauteur) * 2 / 3, c.largeur, c.hauteur});
    // The answer comes from inside the nested run, as a click would.
    std::weak_ptr<bool> vivante = vivante_;
    Boucle::Courante().Poste([this, vivante] {
        if (vivante.lock() && !repondue_) Repond();
    });
    return LanceModal();
}

void Alerte::CommenceFeuilleAlerte(Fenetre& parent, std::function<void(long)> completion)
{
    repondue_ = false;
    enFeuille_ = true;
    CommenceFeuille(parent, std::move(completion));
    std::weak_ptr<bool> vivante = vivante_;
    Boucle::Courante().Poste([this, vivante] {
        if (vivante.lock() && !repondue_) Repond();
    });
}

}  // namespace plat::ui
