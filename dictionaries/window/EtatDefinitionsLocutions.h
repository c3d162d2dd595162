#pragma once
// The state of the definitions and locutions works: the elements of the
// article the highlighting is restricted to, the words whose forms are
// highlighted, and whether the faulty locutions are to be shown.

#include <cstdint>
#include <set>
#include <vector>

#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatDefinitionsLocutions : public EtatOuvrageHTML {
public:
    EtatDefinitionsLocutions() = default;
    ~EtatDefinitionsLocutions() override = default;

    // Copied into the generator when the state is restored.
    std::set<ElementCible> maSelectionGenerateur;
    // Word numbers (noMot) whose forms the restored article highlights.
    std::vector<std::int32_t> mesMotsSurlignes;
    // Made by a link to the faulty locutions: the view shows their section.
    bool monVoirLocutionsFautives = false;
};
