#include "platform/ui/Alerte.h"

#include <algorithm>
#include <mutex>

#include "platform/runloop/Boucle.h"

namespace plat::ui {

namespace {

std::mutex gMutexRepondeur;
Alerte::Repondeur gRepondeur;

constexpr double kLargeur = 420;
constexpr double kHauteurBouton = 24;
// The texts' column starts right of the alert's icon.
constexpr double kMargeTexte = 90;

double LargeurBouton(const Controle& b)
{
    return std::max(80.0, b.TailleTitre().largeur + 28);
}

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
    message_->MetsRetourALaLigne(true);
    information_->MetsRetourALaLigne(true);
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
    Dispose();
}

void Alerte::MetsInformation(std::string texte)
{
    information_->MetsTitre(std::move(texte));
    Dispose();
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
    // From the top, as the model lays out: the message, the information
    // below it, the accessory, the suppression box, then the row of buttons
    // at the bottom, right to left from the first added. The texts wrap at
    // the texts' column, and each part is as high as its lines; a button is
    // as wide as its title (at least 80 points), and the panel widens when
    // the row of buttons needs it. Titles change after the buttons are
    // added, so the alert lays itself out again when it is shown.
    const double largeurBoutons = [this] {
        double l = 0;
        for (const Controle* b : boutons_) l += LargeurBouton(*b) + 12;
        return l > 0 ? l - 12 : 0;
    }();
    const double largeur = std::max(kLargeur, kMargeTexte + largeurBoutons + 20);
    const double colonne = largeur - kMargeTexte - 20;
    double y = 20;
    const double hauteurMessage = std::max(20.0, message_->TailleTitre(colonne - 4).hauteur + 4);
    message_->MetsCadre(Rect{kMargeTexte, y, colonne, hauteurMessage});
    y += hauteurMessage + 8;
    if (!information_->Titre().empty()) {
        const double hauteurInformation = information_->TailleTitre(colonne - 4).hauteur + 4;
        information_->MetsCadre(Rect{kMargeTexte, y, colonne, hauteurInformation});
        y += hauteurInformation + 8;
    } else {
        information_->MetsCadre(Rect{kMargeTexte, y, colonne, 0});
    }
    if (accessoire_ != nullptr) {
        const Rect a = accessoire_->Cadre();
        accessoire_->MetsCadre(Rect{kMargeTexte, y, a.largeur, a.hauteur});
        y += a.hauteur + 8;
    }
    if (!caseSuppression_->EstCachee()) {
        caseSuppression_->MetsCadre(Rect{kMargeTexte, y, colonne, 18});
        y += 18 + 8;
    }
    y += 12;
    double x = largeur - 20;
    for (Controle* b : boutons_) {
        const double l = LargeurBouton(*b);
        x -= l;
        b->MetsCadre(Rect{x, y, l, kHauteurBouton});
        x -= 12;
    }
    const double hauteur = y + kHauteurBouton + 20;
    const Rect c = Cadre();
    if (c.largeur != largeur || c.hauteur != hauteur) MetsCadre(Rect{c.x, c.y, largeur, hauteur});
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
    // The responder may press a button whose answer ends the alert's owner
    // and with it the alert: nothing of it is read after that.
    const std::weak_ptr<bool> vivante = vivante_;
    if (r) r(*this);
    if (vivante.expired() || repondue_) return;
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
    Dispose();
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
    Dispose();
    CommenceFeuille(parent, std::move(completion));
    std::weak_ptr<bool> vivante = vivante_;
    Boucle::Courante().Poste([this, vivante] {
        if (vivante.lock() && !repondue_) Repond();
    });
}

}  // namespace plat::ui
