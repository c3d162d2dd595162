/*
 * Runs the windows of the model: a global list of the shown ones, and in each window its frame,
 * content view, children, sheet, modal state and mouse tracking. Setters store the new state
 * before they signal it; resizing and changes of the key or main window are also posted as
 * notifications. Mouse events arrive in window coordinates, are hit-tested in the content and
 * passed on in the view's own; keys try the controls' equivalents, then the first responder.
 * Windows point at each other without owning, so a link has to be undone on both sides.
 */
#include "platform/ui/Fenetre.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Controle.h"
#include "platform/ui/NombreSVG.h"

namespace plat::ui {

namespace {

// The screen: windows on it, front first. A window belongs to the thread
// that made it (the main thread but for alerts shown on another thread), so
// the shared list has a lock.
std::vector<Fenetre*>& Ecran()
{
    static std::vector<Fenetre*> ecran;
    return ecran;
}
// Recursive because OrdonneDevant and Cache hold it while they call EnleveDeLEcran, and
// OrdonneDevant calls itself for the children.
std::recursive_mutex gMutexEcran;

Rect gCadreEcran{0, 0, 1440, 900};
std::atomic<int> gProchainNumero{1};

std::string TexteRect(const Rect& r)
{
    return NombreSVG(r.x) + "," + NombreSVG(r.y) + "," + NombreSVG(r.largeur) + "," + NombreSVG(r.hauteur);
}

// Visits the controls depth first, each before its subviews. A true answer from f only skips the
// subviews of that control; its siblings are still visited.
template <class F>
void ParcoursControles(Vue& v, F&& f)
{
    if (auto* c = dynamic_cast<Controle*>(&v)) {
        if (f(*c)) return;
    }
    for (const auto& s : v.SousVues()) ParcoursControles(*s, f);
}

}  // namespace

DelegueFenetre::~DelegueFenetre() = default;

Fenetre::Fenetre(Rect cadre, std::string role)
    : ObjetUI(std::move(role)), cadre_(cadre), contenu_(std::make_unique<Vue>(Rect{0, 0, cadre.largeur, cadre.hauteur}))
{
    contenu_->AttacheAFenetre(this);
}

Fenetre::~Fenetre()
{
    // Posted first, while the observers can still read the window and its links.
    plat::CentreNotifications::ParDefaut().Poste(kNotificationFenetreDetruite, this);
    EnleveDeLEcran();
    // Clears the children's pointers directly: RetireEnfant would erase from the list being
    // walked.
    for (Fenetre* e : enfants_) e->parent_ = nullptr;
    if (parent_ != nullptr) parent_->RetireEnfant(*this);
    if (parentFeuille_ != nullptr) parentFeuille_->feuille_ = nullptr;
    if (feuille_ != nullptr) feuille_->parentFeuille_ = nullptr;
}

void Fenetre::MetsTitre(std::string titre)
{
    if (titre == titre_) return;
    titre_ = std::move(titre);
    SignalePropriete("titre", titre_);
}

void Fenetre::MetsCadre(const Rect& r)
{
    if (r == cadre_) return;
    // Taken before cadre_ is overwritten. Children move by the same step and keep their size: a
    // parent going from (100, 100) to (130, 90) takes a child from (200, 150) to (230, 140).
    double dx = r.x - cadre_.x, dy = r.y - cadre_.y;
    const bool redimensionnee = r.largeur != cadre_.largeur || r.hauteur != cadre_.hauteur;
    cadre_ = r;
    contenu_->MetsCadre(Rect{0, 0, r.largeur, r.hauteur});
    SignaleProprieteCalculee("cadre", [&] { return TexteRect(r); });
    for (Fenetre* e : enfants_) {
        Rect c = e->cadre_;
        e->MetsCadre(Rect{c.x + dx, c.y + dy, c.largeur, c.hauteur});
    }
    // Posted last, once the content and the children have their new frames.
    if (redimensionnee) plat::CentreNotifications::ParDefaut().Poste(kNotificationRedimensionnee, this);
}

void Fenetre::MetsNiveau(int niveau)
{
    if (niveau == niveau_) return;
    niveau_ = niveau;
    SignaleProprieteCalculee("niveau", [&] { return std::to_string(niveau); });
    // The list is sorted by level, so a shown window has to be inserted again at its new place.
    if (visible_) OrdonneDevant();
}

void Fenetre::MetsAlpha(double a)
{
    // Clamped before the comparison, so 1.5 on an opaque window changes and signals nothing.
    a = std::clamp(a, 0.0, 1.0);
    if (a == alpha_) return;
    alpha_ = a;
    SignaleProprieteCalculee("alpha", [&] { return NombreSVG(a); });
}

void Fenetre::MetsIgnoreSouris(bool oui)
{
    ignoreSouris_ = oui;
    SignalePropriete("ignoreSouris", oui ? "1" : "0");
}

void Fenetre::MetsCollante(bool oui)
{
    collante_ = oui;
    SignalePropriete("collante", oui ? "1" : "0");
}

void Fenetre::MetsPropriete(const std::string& cle, const std::string& valeur)
{
    proprietes_[cle] = valeur;
    SignalePropriete(cle.c_str(), valeur);
}

std::string Fenetre::Propriete(const std::string& cle) const
{
    auto it = proprietes_.find(cle);
    return it == proprietes_.end() ? std::string() : it->second;
}

void Fenetre::MetsVueContenu(std::unique_ptr<Vue> vue)
{
    // These three may point into the old content, which is destroyed below. The new view must not
    // be null.
    premierRepondeur_ = nullptr;
    vueEnfoncee_ = nullptr;
    vueSurvolee_ = nullptr;
    contenu_->AttacheAFenetre(nullptr);
    contenu_ = std::move(vue);
    contenu_->MetsCadre(Rect{0, 0, cadre_.largeur, cadre_.hauteur});
    contenu_->AttacheAFenetre(this);
    Signale(EvenementPair{GenreEvenement::SousObjet, "contenu", contenu_->Identifiant()});
}

void Fenetre::EnleveDeLEcran()
{
    std::lock_guard verrou(gMutexEcran);
    auto& e = Ecran();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void Fenetre::OrdonneDevant()
{
    std::lock_guard verrou(gMutexEcran);
    auto& e = Ecran();
    // Removed before the search, since erasing would invalidate the position found. With levels 8,
    // 3, 3, 0 on the screen, a window of level 3 goes in at index 1.
    EnleveDeLEcran();
    // In front of every window of its level or below.
    auto it = std::find_if(e.begin(), e.end(), [&](Fenetre* f) { return f->niveau_ <= niveau_; });
    e.insert(it, this);
    if (!visible_) {
        visible_ = true;
        // A window takes a new number each time it goes from hidden to visible, not when it is
        // merely brought forward.
        numero_ = gProchainNumero++;
        SignalePropriete("visible", "1");
    }
    // Placed after their parent, children of the same level land in front of it; hidden ones stay
    // hidden.
    for (Fenetre* enfant : enfants_) {
        if (enfant->visible_) enfant->OrdonneDevant();
    }
}

void Fenetre::Cache()
{
    std::lock_guard verrou(gMutexEcran);
    if (!visible_) return;
    EnleveDeLEcran();
    visible_ = false;
    // A hidden window is neither key nor main; no other window takes over here.
    cle_ = principale_ = false;
    SignalePropriete("visible", "0");
}

void Fenetre::Ferme()
{
    // Children are hidden, not closed, so their own closing functions do not run. The copy lets
    // the list change meanwhile.
    for (Fenetre* e : std::vector<Fenetre*>(enfants_)) e->Cache();
    if (parent_ != nullptr) parent_->RetireEnfant(*this);
    Cache();
    // Passes the current code back, so closing ends the modal loop without losing a code already
    // given.
    if (enModal_) ArreteModal(codeModal_);
    if (quandFerme_) {
        // Runs last and from a local copy: the function may replace itself or destroy the window,
        // as no member is used afterwards.
        auto f = quandFerme_;
        f();
    }
}

void Fenetre::DemandeFermeture()
{
    // Only this path asks; a direct call of Ferme cannot be refused.
    if (peutFermer_ && !peutFermer_()) return;
    Ferme();
}

// Gives this window the flag, key or main by the member pointer, and takes it from the others on
// the screen. Those that lose it are notified before the one that gains it; a window that already
// has it is not notified again.
void Fenetre::DevientSeule(bool Fenetre::*drapeau, const char* cle)
{
    // The notifications go out once the screen is unlocked: an observer may
    // look at the windows.
    std::vector<Fenetre*> quittent;
    bool devient = false;
    {
        std::lock_guard verrou(gMutexEcran);
        for (Fenetre* f : Ecran()) {
            if (f != this && f->*drapeau) {
                f->*drapeau = false;
                f->SignalePropriete(cle, "0");
                quittent.push_back(f);
            }
        }
        if (!(this->*drapeau)) {
            this->*drapeau = true;
            SignalePropriete(cle, "1");
            devient = true;
        }
    }
    const bool estCle = drapeau == &Fenetre::cle_;
    auto& centre = plat::CentreNotifications::ParDefaut();
    for (Fenetre* f : quittent) centre.Poste(estCle ? kNotificationQuitteCle : kNotificationQuittePrincipale, f);
    if (devient) centre.Poste(estCle ? kNotificationDevientCle : kNotificationDevientPrincipale, this);
}

void Fenetre::DevientCle()
{
    DevientSeule(&Fenetre::cle_, "cle");
}

void Fenetre::DevientPrincipale()
{
    DevientSeule(&Fenetre::principale_, "principale");
}

void Fenetre::PrendsPremierRepondeur(Vue* v)
{
    premierRepondeur_ = v;
    SignalePropriete("premierRepondeur", v != nullptr ? v->Identifiant() : std::string());
}

void Fenetre::AjouteEnfant(Fenetre& enfant)
{
    if (enfant.parent_ == this) return;
    // A window has one parent at most, so it leaves the former one first.
    if (enfant.parent_ != nullptr) enfant.parent_->RetireEnfant(enfant);
    enfant.parent_ = this;
    enfants_.push_back(&enfant);
    Signale(EvenementPair{GenreEvenement::SousObjet, "enfant", enfant.Identifiant()});
    // Joining a visible parent shows the child, even one hidden until now.
    if (visible_) enfant.OrdonneDevant();
}

void Fenetre::RetireEnfant(Fenetre& enfant)
{
    auto it = std::find(enfants_.begin(), enfants_.end(), &enfant);
    if (it == enfants_.end()) return;
    enfants_.erase(it);
    enfant.parent_ = nullptr;
    Signale(EvenementPair{GenreEvenement::SousObjet, "retire", enfant.Identifiant()});
}

long Fenetre::LanceModal()
{
    int niveauAvant = niveau_;
    enModal_ = true;
    // Reset so that the stop of an earlier session does not end this one at once.
    finModal_ = false;
    MetsNiveau(std::max(niveau_, static_cast<int>(kNiveauModal)));
    OrdonneDevant();
    DevientCle();
    auto& boucle = Boucle::Courante();
    // Events are handled in this nested loop until ArreteModal sets the flag; the year is just a
    // limit far enough away.
    boucle.TourneJusqua([&] { return finModal_; }, std::chrono::hours(24 * 365));
    enModal_ = false;
    Cache();
    // Follows Cache, so that restoring the level does not put the window back on the screen.
    MetsNiveau(niveauAvant);
    return codeModal_;
}

void Fenetre::ArreteModal(long code)
{
    codeModal_ = code;
    finModal_ = true;
}

void Fenetre::CommenceFeuille(Fenetre& parent, std::function<void(long)> completion)
{
    parentFeuille_ = &parent;
    parent.feuille_ = this;
    completionFeuille_ = std::move(completion);
    Rect p = parent.Cadre();
    // Centres the sheet and lines up the upper y edges. For a parent at (100, 100) of 800 by 600
    // and a sheet of 400 by 200, x = 100 + 400 / 2 = 300 and y = 100 + 600 - 200 = 500.
    MetsCadre(
        Rect{p.x + (p.largeur - cadre_.largeur) / 2, p.y + p.hauteur - cadre_.hauteur, cadre_.largeur, cadre_.hauteur});
    MetsPropriete("feuille", parent.Identifiant());
    parent.AjouteEnfant(*this);
    OrdonneDevant();
}

void Fenetre::TermineFeuille(long code)
{
    // Makes a second call harmless: the completion runs once per sheet.
    if (parentFeuille_ == nullptr) return;
    Fenetre* parent = parentFeuille_;
    parentFeuille_ = nullptr;
    parent->feuille_ = nullptr;
    parent->RetireEnfant(*this);
    Cache();
    // Moved out after the links are undone, so the completion can begin a new sheet without having
    // its function cleared.
    auto completion = std::move(completionFeuille_);
    completionFeuille_ = nullptr;
    if (completion) completion(code);
}

bool Fenetre::Clique(Point p)
{
    bool pris = SourisEnfoncee(p);
    // The release stands first in the test, so it is sent whatever the press answered.
    return SourisRelachee(p) || pris;
}

namespace {

// The event a window hands to a view, kept while the view handles it (a
// nested dispatch keeps the outer one when it ends).
class EvenementEnCours {
public:
    EvenementEnCours(Fenetre::EvenementClic& courant, bool& enCours, Fenetre::EvenementClic e)
        : courant_(courant), enCours_(enCours), avant_(courant), etaitEnCours_(enCours)
    {
        courant_ = e;
        enCours_ = true;
    }
    ~EvenementEnCours()
    {
        // Puts back what the constructor saved: a click sent from within a handler leaves the
        // outer event current again.
        courant_ = avant_;
        enCours_ = etaitEnCours_;
    }
    EvenementEnCours(const EvenementEnCours&) = delete;
    EvenementEnCours& operator=(const EvenementEnCours&) = delete;

private:
    Fenetre::EvenementClic& courant_;
    bool& enCours_;
    Fenetre::EvenementClic avant_;
    bool etaitEnCours_;
};

}  // namespace

bool Fenetre::SourisEnfoncee(Point p, int nbClics, unsigned modificateurs)
{
    // Remembered so that the release goes to the view that took the press, wherever the pointer is
    // by then.
    vueEnfoncee_ = contenu_->TestePoint(p);
    if (vueEnfoncee_ == nullptr) return false;
    EvenementEnCours garde(evenementCourant_, evenementEnCours_, EvenementClic{true, p, nbClics, modificateurs});
    // An empty rectangle converts to the view's origin in the window: with the origin at (20, 30),
    // a press at (50, 45) reaches the view as (30, 15).
    Rect r = vueEnfoncee_->VersFenetre(Rect{});
    return vueEnfoncee_->SourisEnfoncee(Point{p.x - r.x, p.y - r.y});
}

namespace {

// Compares addresses only and never reads through v, so v may point to a view already destroyed.
bool EstDans(const Vue& racine, const Vue* v)
{
    if (&racine == v) return true;
    for (const auto& s : racine.SousVues())
        if (EstDans(*s, v)) return true;
    return false;
}

}  // namespace

void Fenetre::SourisSortie()
{
    Vue* quittee = vueSurvolee_;
    // Cleared before the call, so that a nested call does not send the exit twice.
    vueSurvolee_ = nullptr;
    if (quittee != nullptr && EstDans(*contenu_, quittee)) quittee->SourisSortie();
}

void Fenetre::SourisDeplacee(Point p)
{
    Vue* sous = contenu_->TestePoint(p);
    if (sous != vueSurvolee_) SourisSortie();
    vueSurvolee_ = sous;
    if (sous != nullptr) {
        const Rect r = sous->VersFenetre(Rect{});
        sous->SourisDeplacee(Point{p.x - r.x, p.y - r.y});
    }
    std::string curseur;
    // Tests the point again, because the handler above may have changed the views. The cursor
    // comes from the innermost view that names one, going up through its parents.
    for (Vue* v = contenu_->TestePoint(p); v != nullptr && curseur.empty(); v = v->SuperVue()) {
        const Rect r = v->VersFenetre(Rect{});
        curseur = v->Curseur(Point{p.x - r.x, p.y - r.y});
    }
    if (curseur.empty()) curseur = Vue::kCurseurFleche;
    if (curseur == curseur_) return;
    curseur_ = std::move(curseur);
    SignalePropriete("curseur", curseur_);
}

bool Fenetre::SourisRelachee(Point p, int nbClics, unsigned modificateurs)
{
    Vue* v = vueEnfoncee_;
    // Cleared before the view is told, so a press begun inside its handler is kept.
    vueEnfoncee_ = nullptr;
    if (v == nullptr) return false;
    EvenementEnCours garde(evenementCourant_, evenementEnCours_, EvenementClic{false, p, nbClics, modificateurs});
    Rect r = v->VersFenetre(Rect{});
    return v->SourisRelachee(Point{p.x - r.x, p.y - r.y});
}

bool Fenetre::Touche(const std::string& touche)
{
    Controle* cible = nullptr;
    ParcoursControles(*contenu_, [&](Controle& c) {
        if (!c.EquivalentClavier().empty() && c.EquivalentClavier() == touche && c.EstActif() && !c.EstCachee()) {
            cible = &c;
            return true;
        }
        return false;
    });
    if (cible != nullptr) {
        // Clicked after the walk, as the action may change the views being walked.
        cible->Clique();
        return true;
    }
    return premierRepondeur_ != nullptr && premierRepondeur_->Touche(touche);
}

bool Fenetre::ToucheEvenement(const EvenementClavier& e)
{
    // The filter sees the whole event, modifiers included; what follows gets the characters alone.
    if (filtreTouches_ && filtreTouches_(e)) return true;
    return Touche(e.caracteres);
}

Controle* Fenetre::ControleDeTag(long tag)
{
    Controle* trouve = nullptr;
    ParcoursControles(*contenu_, [&](Controle& c) {
        // The walk goes on after a match, so the null test is what keeps the first one.
        if (trouve == nullptr && c.Tag() == tag) trouve = &c;
        return false;
    });
    return trouve;
}

Controle* Fenetre::ControleDeTitre(const std::string& titre)
{
    Controle* trouve = nullptr;
    ParcoursControles(*contenu_, [&](Controle& c) {
        if (trouve == nullptr && c.Titre() == titre) trouve = &c;
        return false;
    });
    return trouve;
}

void Fenetre::MetsMotifFond(std::string nomImage)
{
    motifFond_ = std::move(nomImage);
    SignalePropriete("motifFond", motifFond_);
}

void Fenetre::Dessine(ContexteDessin& c)
{
    // A width of zero would never advance the loop. Tiles of 100 in a frame of 250 start at 0, 100
    // and 200, the last passing the edge.
    if (!motifFond_.empty() && largeurMotifFond_ > 0)
        for (double x = 0; x < cadre_.largeur; x += largeurMotifFond_)
            c.DessineImage(motifFond_, Rect{x, 0, largeurMotifFond_, cadre_.hauteur});
    contenu_->DessineTout(c);
}

std::vector<Fenetre*> Fenetre::FenetresVisibles()
{
    std::lock_guard verrou(gMutexEcran);
    return Ecran();
}

Fenetre* Fenetre::CliqueEcran(Point p)
{
    // Walks a copy of the list, front first, so the click may show or hide windows. The first one
    // under the point gets it, whether or not a view takes it.
    for (Fenetre* f : FenetresVisibles()) {
        if (f->ignoreSouris_ || !f->cadre_.Contient(p)) continue;
        f->Clique(Point{p.x - f->cadre_.x, p.y - f->cadre_.y});
        return f;
    }
    return nullptr;
}

Rect Fenetre::CadreEcran()
{
    std::lock_guard verrou(gMutexEcran);
    return gCadreEcran;
}

void Fenetre::MetsCadreEcran(const Rect& r)
{
    std::lock_guard verrou(gMutexEcran);
    gCadreEcran = r;
}

}  // namespace plat::ui
