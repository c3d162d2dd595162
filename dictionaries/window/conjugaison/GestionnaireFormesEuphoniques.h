#pragma once
// The euphonic labels that go together: a form that has a euphonic variant
// and the variant itself carry the same number, and pointing at either
// label lights every label of that number. The registry holds, for each
// number, the cells that carry it, from one refill of the conjugation
// panels to the next `reset` (which the tab runs before every refill and
// when it goes, so that no cell of a freed panel stays here). Main thread
// only.

#include <map>
#include <string>
#include <vector>

class ConjugueurTextFieldCell;

class GestionnaireFormesEuphoniques {
public:
    // Adds the cell under its number (a cell may be added several times).
    static void ajouterVue(ConjugueurTextFieldCell* cellule, int numero);
    // Lights or dims every label of a number; nothing for an unknown one.
    static void setAfficherBackgroundEtiquettes(bool oui, int numero);
    // Every cell held loses its number (its label disappears), then the
    // registry is emptied.
    static void reset();
    // Forgets a cell that goes away before the next reset (a panel freed
    // while the registry still holds it).
    static void retire(const ConjugueurTextFieldCell* cellule);
    // The cells held under a number (tests and the tree dump).
    static std::vector<ConjugueurTextFieldCell*> cellules(int numero);

private:
    // Key: the number written in decimal.
    static std::map<std::string, std::vector<ConjugueurTextFieldCell*>>& Registre();
};
