/*
 * Stands in for the rules' services: each required-comma request is appended to the owner's public
 * list, so a test can read the calls in order.
 */
#include "tests/engine/rules/VirgulesEnregistrees.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"

class VirgulesEnregistrees::Enregistreur final : public ServicesReglesPhrase {
public:
    explicit Enregistreur(std::vector<Appel>& appels) : mesAppels(appels) {}
    void SignaleVirgulesRequises(SArbre* noeud, bool avant, bool apres, uint16_t numero, int32_t categorie,
                                 uint8_t codeTexte, uint8_t gravite) override
    {
        // Non-fatal: a request with another number fails the test but is still recorded.
        EXPECT_EQ(numero, 342);
        mesAppels.push_back({noeud, avant, apres, categorie, codeTexte, gravite});
    }

private:
    std::vector<Appel>& mesAppels;
};

// The list is declared before the recorder, so the reference it keeps is already valid.
VirgulesEnregistrees::VirgulesEnregistrees() : monEnregistreur(std::make_unique<Enregistreur>(appels)) {}

VirgulesEnregistrees::~VirgulesEnregistrees() = default;

ServicesReglesPhrase* VirgulesEnregistrees::Services()
{
    return monEnregistreur.get();
}
