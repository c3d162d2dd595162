/*
 * Runs a fade as a chain of single timers: each step sets the alpha and schedules the next, so at
 * most one is pending and minuterie_ holds its id. The state moves from Cache to Ferme and never
 * back, so a controller serves once. From the start of the fade-in until Termine it holds a
 * reference to itself, and the caller may let go of it.
 */
#include "platform/ui/ControleurFondu.h"

namespace plat::ui {

std::shared_ptr<ControleurFondu> ControleurFondu::Cree(std::unique_ptr<Fenetre> fenetre, Delegue quandFini,
                                                       std::chrono::steady_clock::duration affichage, bool sortieAuto)
{
    return std::shared_ptr<ControleurFondu>(
        new ControleurFondu(std::move(fenetre), std::move(quandFini), affichage, sortieAuto));
}

ControleurFondu::ControleurFondu(std::unique_ptr<Fenetre> fenetre, Delegue quandFini,
                                 std::chrono::steady_clock::duration affichage, bool sortieAuto)
    : fenetre_(std::move(fenetre)), quandFini_(std::move(quandFini)), affichage_(affichage), sortieAuto_(sortieAuto)
{}

ControleurFondu::~ControleurFondu()
{
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
}

void ControleurFondu::Programme(std::chrono::steady_clock::duration delai, std::function<void()> f)
{
    std::weak_ptr<ControleurFondu> faible = weak_from_this();
    minuterie_ = Minuteur::Installe().Programme(delai, [faible, f = std::move(f)] {
        // The timer holds only a weak reference; the lock keeps the controller alive while f uses
        // its raw this.
        if (auto moi = faible.lock()) {
            // Cleared before f, which may schedule the next step and store a new id here.
            moi->minuterie_ = 0;
            f();
        }
    });
}

void ControleurFondu::CommenceFonduEntrant()
{
    if (etat_ != Etat::Cache) return;
    moiMeme_ = shared_from_this();
    etat_ = Etat::Entrant;
    fenetre_->MetsAlpha(0);
    if (fenetre_->Parent() == nullptr) fenetre_->OrdonneDevant();
    Programme(kIntervalle, [this] { Pas(true, 1); });
}

void ControleurFondu::CommenceFonduSortant()
{
    if (etat_ != Etat::Entrant && etat_ != Etat::Affiche) return;
    // Drops the pending fade-in step or automatic exit, so that two chains never run together.
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
    minuterie_ = 0;
    etat_ = Etat::Sortant;
    Programme(kIntervalle, [this] { Pas(false, 1); });
}

void ControleurFondu::Pas(bool entrant, int n)
{
    // Step 3 of 10 gives 0.3 on the way in and 0.7 on the way out.
    const double a = static_cast<double>(n) / kPas;
    fenetre_->MetsAlpha(entrant ? a : 1 - a);
    if (n < kPas) {
        Programme(kIntervalle, [this, entrant, n] { Pas(entrant, n + 1); });
        return;
    }
    if (!entrant) {
        Termine();
        return;
    }
    etat_ = Etat::Affiche;
    if (sortieAuto_) Programme(affichage_, [this] { CommenceFonduSortant(); });
}

void ControleurFondu::Arrete()
{
    if (etat_ == Etat::Ferme) return;
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
    minuterie_ = 0;
    Termine();
}

void ControleurFondu::Termine()
{
    // Holds the object through the delegate and the reset below, which may drop the last other
    // reference.
    auto garde = shared_from_this();
    // Set before the delegate is called, so an Arrete from inside it returns at once.
    etat_ = Etat::Ferme;
    fenetre_->Cache();
    if (quandFini_) {
        auto f = quandFini_;
        f(*this);
    }
    moiMeme_.reset();
}

}  // namespace plat::ui
