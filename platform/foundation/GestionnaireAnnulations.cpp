/*
 * Runs undo and redo from two stacks of action groups through one routine, Execute. New actions
 * gather in monGroupe while a group is open, or in the inverse group that Execute points to while
 * it runs an undone or redone group. monEtat decides where a closed group lands: on the redo stack
 * during an undo, on the undo stack otherwise.
 */
#include "platform/foundation/GestionnaireAnnulations.h"

#include <algorithm>
#include <utility>

namespace plat {

void GestionnaireAnnulations::EnregistreAction(const void* cible, Action action)
{
    // Nothing of a step whose history was dropped while it ran is kept.
    if (!action || jOublieLePas) return;
    // Loose registrations made during an undo or redo share one inverse group, so undoing three
    // actions that each register their opposite gives a single redo step.
    if (monGroupeInverse != nullptr && monNiveau == 0) {
        monGroupeInverse->entrees.push_back(Entree{cible, std::move(action)});
        return;
    }
    if (monEtat == Etat::Normal) mesRetablissements.clear();
    if (monNiveau == 0) {
        // A group of its own.
        CommenceGroupe();
        monGroupe.entrees.push_back(Entree{cible, std::move(action)});
        TermineGroupe();
        return;
    }
    monGroupe.entrees.push_back(Entree{cible, std::move(action)});
}

void GestionnaireAnnulations::CommenceGroupe()
{
    // Only the outermost call starts a fresh group; an inner one just raises the level, so its
    // actions join the same undo step.
    if (monNiveau++ > 0) return;
    monGroupe = Groupe{};
}

void GestionnaireAnnulations::TermineGroupe()
{
    if (monNiveau == 0) return;
    if (--monNiveau > 0) return;
    Ferme();
}

void GestionnaireAnnulations::Ferme()
{
    if (monGroupe.entrees.empty()) return;
    // A redo's registrations go back onto the undo stack, an undo's onto
    // the redo stack.
    std::vector<Groupe>& pile = monEtat == Etat::Annulation ? mesRetablissements : mesAnnulations;
    pile.push_back(std::move(monGroupe));
    monGroupe = Groupe{};
    Borne(pile);
}

void GestionnaireAnnulations::Borne(std::vector<Groupe>& pile) const
{
    // Pushes go to the back, so the oldest groups are at the front: with a bound of 3 and 5
    // groups, the first two are erased.
    if (monNiveauxMax > 0 && pile.size() > monNiveauxMax)
        pile.erase(pile.begin(), pile.begin() + static_cast<std::ptrdiff_t>(pile.size() - monNiveauxMax));
}

void GestionnaireAnnulations::MetsNiveauxAnnulation(std::size_t niveaux)
{
    monNiveauxMax = niveaux;
    Borne(mesAnnulations);
    Borne(mesRetablissements);
}

void GestionnaireAnnulations::MetsNomAction(const std::string& nom)
{
    if (monNiveau > 0) {
        monGroupe.nom = nom;
    } else if (monGroupeInverse != nullptr) {
        monGroupeInverse->nom = nom;
    } else {
        std::vector<Groupe>& pile = monEtat == Etat::Annulation ? mesRetablissements : mesAnnulations;
        if (!pile.empty()) pile.back().nom = nom;
    }
}

bool GestionnaireAnnulations::PeutAnnuler() const
{
    // Actions of a group still open count too, because Annule closes it before taking the last
    // group.
    return !mesAnnulations.empty() || (monNiveau > 0 && !monGroupe.entrees.empty());
}

bool GestionnaireAnnulations::PeutRetablir() const
{
    return !mesRetablissements.empty();
}

bool GestionnaireAnnulations::Annule()
{
    return Execute(mesAnnulations, mesRetablissements, Etat::Annulation);
}

bool GestionnaireAnnulations::Retablit()
{
    return Execute(mesRetablissements, mesAnnulations, Etat::Retablissement);
}

bool GestionnaireAnnulations::Execute(std::vector<Groupe>& depuis, std::vector<Groupe>& vers, Etat etat)
{
    // An action that itself calls Annule or Retablit gets false, as the inverse group is still
    // being filled.
    if (monEtat != Etat::Normal) return false;
    while (monNiveau > 0) TermineGroupe();
    if (depuis.empty()) return false;
    // Taken off its stack before it runs, because the actions may change both stacks and would
    // otherwise pull the group from under the loop.
    Groupe groupe = std::move(depuis.back());
    depuis.pop_back();
    Groupe inverse;
    inverse.nom = groupe.nom;
    monEtat = etat;
    monGroupeInverse = &inverse;
    // The destructor resets the state on every way out, even when an action throws; left in
    // Annulation, the manager would refuse any later undo.
    struct Retour {
        GestionnaireAnnulations& g;
        ~Retour()
        {
            g.monEtat = Etat::Normal;
            g.monGroupeInverse = nullptr;
            g.jOublieLePas = false;
        }
    } retour{*this};
    // Actions registered as A, B run as B, A; their opposites are then registered in that order,
    // and the redo, also last first, replays A before B.
    for (auto it = groupe.entrees.rbegin(); it != groupe.entrees.rend(); ++it) {
        // The action may drop every action (a history forgotten meanwhile).
        Action action = std::move(it->action);
        action(*this);
        // A null pointer means the action called EnleveToutesActions: the remaining actions are
        // not run and no inverse group is pushed.
        if (monGroupeInverse == nullptr) return true;
    }
    if (!inverse.entrees.empty()) vers.push_back(std::move(inverse));
    Borne(vers);
    return true;
}

std::string GestionnaireAnnulations::NomAnnulation() const
{
    return mesAnnulations.empty() ? std::string() : mesAnnulations.back().nom;
}

std::string GestionnaireAnnulations::NomRetablissement() const
{
    return mesRetablissements.empty() ? std::string() : mesRetablissements.back().nom;
}

void GestionnaireAnnulations::EnleveToutesActions()
{
    mesAnnulations.clear();
    mesRetablissements.clear();
    monGroupe.entrees.clear();
    // An undo running now keeps nothing either.
    if (monGroupeInverse != nullptr) {
        monGroupeInverse->entrees.clear();
        monGroupeInverse = nullptr;
    }
    // Makes EnregistreAction ignore what the running action still registers; with the pointer
    // merely cleared, it would form a new group on a stack just emptied.
    if (monEtat != Etat::Normal) jOublieLePas = true;
}

void GestionnaireAnnulations::EnleveActionsDe(const void* cible)
{
    auto enleve = [cible](std::vector<Groupe>& pile) {
        for (Groupe& g : pile) std::erase_if(g.entrees, [cible](const Entree& e) { return e.cible == cible; });
        // A group left without actions would still count as an undo step and make Annule return
        // true for nothing.
        std::erase_if(pile, [](const Groupe& g) { return g.entrees.empty(); });
    };
    enleve(mesAnnulations);
    enleve(mesRetablissements);
    std::erase_if(monGroupe.entrees, [cible](const Entree& e) { return e.cible == cible; });
    if (monGroupeInverse != nullptr)
        std::erase_if(monGroupeInverse->entrees, [cible](const Entree& e) { return e.cible == cible; });
}

}  // namespace plat
