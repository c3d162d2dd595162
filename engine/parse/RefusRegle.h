#pragma once
// Why one rule of the installed table does not join a pair of nodes: the
// answer of Analyseur::ExpliquePaire, a query that walks the steps of the
// rule check without building, filing or completing anything.

#include <cstdint>

#include "engine/parse/RegleBinaire.h"

struct RefusRegle {
    // The step of the check that ended the rule's trial.
    enum class Sorte : uint8_t {
        FonctionUnique,        // 1: the head already has a child of this unique function
        Veto,                  // 2-3, 7: an installed veto of the check refused (`nom` names it)
        Coordination,          // 6: the coordination test refused
        Marques,               // 3: the marks of the pair refused
        MarquesRequises,       // 4: the head lacks the rule's required marks
        Condition,             // 7: the rule's condition refused (one not written yet refuses every rule)
        CombinaisonExistante,  // 8: the extra weight check found the pair combined already
        Constructeur,          // 9: every step passed; the function's own builder decides (not run)
        Acceptee,              // every step passed: the rule would build the node
    };

    // The rule's index in the installed table, the rule itself.
    uint16_t numero = 0;
    const RegleBinaire* regle = nullptr;
    Sorte sorte = Sorte::Acceptee;
    // The veto's name (Sorte::Veto), else null.
    const char* nom = nullptr;
};
