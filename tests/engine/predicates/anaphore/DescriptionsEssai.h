#pragma once
// Fixture candidates of the anaphora tests: a candidate owning a description
// whose fields the test gives (word number and category, gender, number,
// span, function, attribute bits, word positions, distance, node), on the
// fixture nodes of TetesEssai.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace descriptions_essai {

constexpr uint64_t Bit(int n)
{
    return uint64_t{1} << n;
}

// What a fixture candidate's description holds; `mots` are the word numbers
// of its positions (each at the description's start).
struct Desc {
    uint16_t categorie = 45;
    uint32_t noMot = 1;
    uint8_t genre = 1;
    uint8_t nombre = 1;
    int32_t debut = 0;
    int32_t fin = 1;
    uint16_t fonction = 0;
    uint64_t drapeaux = 0;
    int32_t distance = 0;
    std::vector<int32_t> mots = {};
    uint32_t noMotAssocie = 0;
    int32_t noMotLie = 0;
    SArbre* noeud = nullptr;
    const char* texte = "texte";
};

}  // namespace descriptions_essai

class DescriptionsEssai : public TetesEssai {
protected:
    // A candidate owning its description, deleted with the fixture.
    Anaphore* C(const descriptions_essai::Desc& d)
    {
        auto* a = new Antecedent(d.drapeaux, d.categorie, d.noMot, d.genre, d.nombre, 4, d.texte, d.texte, d.noeud,
                                 nullptr, 0);
        a->debut = d.debut;
        a->fin = d.fin;
        a->fonction = d.fonction;
        a->noMotAssocie = d.noMotAssocie;
        a->noMotLie = d.noMotLie;
        for (int32_t mot : d.mots) a->AjoutePosition(mot, d.debut);
        candidats.push_back(std::make_unique<Anaphore>(a, true, d.distance));
        candidats.back()->noeud = d.noeud;
        return candidats.back().get();
    }

    std::vector<std::unique_ptr<Anaphore>> candidats;
};
