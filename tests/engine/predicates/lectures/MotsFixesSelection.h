#pragma once
// The fixed words of the selection rules' tests: the process's table as the
// sentence fixture builds it, with the fixed words a test adds for its scope
// (the fixture's table back after), and the readings that a rule put at a
// token besides the ones the test wrote.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace essai_selection {

using AjoutMotsFixes = std::function<void(TableMotsEternels&)>;

// The fixture's fixed words, and the added ones when given.
inline void ConstruisTable(const AjoutMotsFixes& ajout)
{
    TableMotsEternels::Construis([&ajout](TableMotsEternels& table) {
        table.Mets(3, essai_mots::Prototype(table, "le", 53, 30));
        table.Mets(27, essai_mots::Prototype(table, "objet", 71, 27));
        table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251));
        if (ajout) ajout(table);
    });
}

// The added fixed words in the table for the scope.
class AvecMotsFixes {
public:
    explicit AvecMotsFixes(const AjoutMotsFixes& ajout)
    {
        TableMotsEternels::Libere();
        ConstruisTable(ajout);
    }
    ~AvecMotsFixes()
    {
        TableMotsEternels::Libere();
        ConstruisTable(nullptr);
    }
    AvecMotsFixes(const AvecMotsFixes&) = delete;
    AvecMotsFixes& operator=(const AvecMotsFixes&) = delete;
};

// The readings of the token that the test did not write.
template <class M>
std::vector<Mot*> Ajoutees(const Analex& analex, int32_t jeton, const std::vector<M*>& ecrites)
{
    std::vector<Mot*> v;
    Liste* l = analex.DonneMotsParDebut(jeton);
    for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        bool ecrite = false;
        for (const Mot* e : ecrites) ecrite = ecrite || e == m;
        if (!ecrite) v.push_back(m);
    }
    return v;
}

}  // namespace essai_selection
