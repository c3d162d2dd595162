#pragma once
// An undo manager: groups of actions on an undo stack and a redo stack.
// Undoing a group runs its actions last first; what they register meanwhile
// makes the group of the redo stack (and the other way round), so that an
// action that registers itself again alternates between undo and redo.
// A registration outside an undo or a redo empties the redo stack.
//
// Groups: CommenceGroupe/TermineGroupe nest; only the outermost end closes
// the group. An action registered while no group is open makes a group of
// its own. Empty groups are dropped. The action name is the name of the
// group being built (or of the undone group for its redo). Main thread
// only.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class GestionnaireAnnulations {
public:
    using Action = std::function<void(GestionnaireAnnulations&)>;

    GestionnaireAnnulations() = default;
    GestionnaireAnnulations(const GestionnaireAnnulations&) = delete;
    GestionnaireAnnulations& operator=(const GestionnaireAnnulations&) = delete;

    // Registers the action of `cible` (a key for EnleveActionsDe, may be
    // null) on the stack the manager fills now.
    void EnregistreAction(const void* cible, Action action);
    void CommenceGroupe();
    // Closes the group opened last; nothing when none is open.
    void TermineGroupe();
    std::size_t NiveauGroupe() const { return monNiveau; }
    // Names the group being built (the last closed one when none is open).
    void MetsNomAction(const std::string& nom);

    bool PeutAnnuler() const;
    bool PeutRetablir() const;
    // Closes the open groups, then undoes (redoes) the last group; false
    // when there is none.
    bool Annule();
    bool Retablit();
    bool EstEnAnnulation() const { return monEtat == Etat::Annulation; }
    bool EstEnRetablissement() const { return monEtat == Etat::Retablissement; }
    // The names of the groups Annule and Retablit would run ("" for none).
    std::string NomAnnulation() const;
    std::string NomRetablissement() const;
    std::size_t NbAnnulations() const { return mesAnnulations.size(); }
    std::size_t NbRetablissements() const { return mesRetablissements.size(); }

    // The most groups the undo stack keeps (0: no bound); the oldest go
    // first.
    void MetsNiveauxAnnulation(std::size_t niveaux);
    std::size_t NiveauxAnnulation() const { return monNiveauxMax; }

    // Drops every action of both stacks and any open group.
    void EnleveToutesActions();
    // Drops the actions of one target; groups left empty go.
    void EnleveActionsDe(const void* cible);

private:
    struct Entree {
        const void* cible = nullptr;
        Action action;
    };
    struct Groupe {
        std::string nom;
        std::vector<Entree> entrees;
    };
    enum class Etat { Normal, Annulation, Retablissement };

    bool Execute(std::vector<Groupe>& depuis, std::vector<Groupe>& vers, Etat etat);
    void Ferme();
    void Borne(std::vector<Groupe>& pile) const;

    std::vector<Groupe> mesAnnulations;
    std::vector<Groupe> mesRetablissements;
    Groupe monGroupe;
    std::size_t monNiveau = 0;
    Etat monEtat = Etat::Normal;
    std::size_t monNiveauxMax = 0;
    // The group being filled by an undo or a redo.
    Groupe* monGroupeInverse = nullptr;
    // Every action was dropped during the undo or redo running.
    bool jOublieLePas = false;
};

}  // namespace plat
