/*
 * Keeps one program-wide table from a number to the cells that carry it, so that a change asked
 * for one number reaches all its cells. The table holds bare pointers and owns no cell, so a cell
 * has to leave through `retire` or `reset` before it is freed.
 */
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"

#include <algorithm>

#include "dictionaries/window/conjugaison/ConjugueurTextFieldCell.h"

std::map<std::string, std::vector<ConjugueurTextFieldCell*>>& GestionnaireFormesEuphoniques::Registre()
{
    // Built at the first call and shared by all the static methods.
    static std::map<std::string, std::vector<ConjugueurTextFieldCell*>> registre;
    return registre;
}

void GestionnaireFormesEuphoniques::ajouterVue(ConjugueurTextFieldCell* cellule, int numero)
{
    if (cellule == nullptr) return;
    std::vector<ConjugueurTextFieldCell*>& v = Registre()[std::to_string(numero)];
    if (v.empty()) v.reserve(1);
    v.push_back(cellule);
}

void GestionnaireFormesEuphoniques::setAfficherBackgroundEtiquettes(bool oui, int numero)
{
    auto& registre = Registre();
    const auto it = registre.find(std::to_string(numero));
    if (it == registre.end()) return;
    // A copy: a cell's redraw never changes the registry, but the copy
    // keeps the loop sound whatever a cell does.
    const std::vector<ConjugueurTextFieldCell*> cellules = it->second;
    for (ConjugueurTextFieldCell* c : cellules) c->setAfficherBackgroundEtiquette(oui);
}

void GestionnaireFormesEuphoniques::reset()
{
    // The registry is taken first: a cell losing its number adds nothing.
    auto registre = std::move(Registre());
    // A moved-from map has unspecified content, so it is emptied explicitly before the cells are
    // told.
    Registre().clear();
    for (auto& [cle, cellules] : registre)
        for (ConjugueurTextFieldCell* c : cellules) c->setFormeEuphonique(0);
}

void GestionnaireFormesEuphoniques::retire(const ConjugueurTextFieldCell* cellule)
{
    auto& registre = Registre();
    for (auto it = registre.begin(); it != registre.end();) {
        // Removes every occurrence, since a cell may have been added twice.
        std::erase(it->second, cellule);
        // `erase` returns the next entry; advancing an erased iterator would be undefined.
        it = it->second.empty() ? registre.erase(it) : std::next(it);
    }
}

std::vector<ConjugueurTextFieldCell*> GestionnaireFormesEuphoniques::cellules(int numero)
{
    const auto& registre = Registre();
    const auto it = registre.find(std::to_string(numero));
    // An unknown number gives an empty vector and, unlike `operator[]`, adds no key.
    return it != registre.end() ? it->second : std::vector<ConjugueurTextFieldCell*>{};
}
