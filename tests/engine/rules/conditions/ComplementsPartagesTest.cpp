// The complement tests several conditions share, on fixture words: the
// lexeme list of trait 274, with the lexeme flags and the order of the two
// nodes.

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsPartages.h"
#include "engine/words/TableConstructions.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

// A lexeme record whose flag bytes 0 and 1 the test gives.
class LexieDrapeaux : public LexieEssaiMot {
public:
    using LexieEssaiMot::LexieEssaiMot;
    uint8_t DonneOctetEtat(int indice) const override { return indice == 0 ? drapeau0 : indice == 1 ? drapeau1 : 0; }
    uint8_t drapeau0 = 0, drapeau1 = 0;
};

std::vector<uint8_t> GrandBoutiste(const std::vector<uint32_t>& mots)
{
    std::vector<uint8_t> octets;
    for (uint32_t m : mots)
        for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<uint8_t>(m >> d));
    return octets;
}

class ComplementsPartages : public CandidatEssai {
protected:
    void SetUp() override
    {
        CandidatEssai::SetUp();
        // The list at word 1: lexeme 40, then 77 last.
        table = GrandBoutiste({0, 40, 0, 0x20000000u | 77, 0});
        ASSERT_TRUE(InstalleTableConstructions(table.data(), table.size()));
    }
    void TearDown() override
    {
        OublieTableConstructions();
        CandidatEssai::TearDown();
    }
    // A leaf at the token whose word has the lexeme number, its flags 0
    // and 1, and, with `liste`, trait 274 listing from word 1.
    SArbre* Feuille(int debut, int32_t noLexie, uint8_t drapeau0, uint8_t drapeau1, bool liste)
    {
        std::vector<TraitLexie> traits;
        if (liste) traits.push_back(T(274, 1));
        LexieDrapeaux& l = mesLexies.emplace_back(&tas, 45, traits, std::vector<SememeLexie>{}, noLexie);
        if (liste) l.MetsValeurEntierA(274, 1);
        l.drapeau0 = drapeau0;
        l.drapeau1 = drapeau1;
        auto* m = new (&tas) MotMasques();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &l);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }

    std::vector<uint8_t> table;
    std::list<LexieDrapeaux> mesLexies;
};

TEST_F(ComplementsPartages, TheHeadListsTheOthersLexemeUnderTrait274AndPrecedesIt)
{
    struct Cas {
        const char* quoi;
        int debutTete, debutAutre;
        int32_t lexieAutre;
        uint8_t drapeauTete, drapeauAutre;
        bool liste, attendu;
    };
    const Cas cas[] = {
        {"listed, flags 0 and 1, head first", 0, 1, 77, 1, 1, true, true},
        {"the other lexeme of the list", 0, 1, 40, 1, 1, true, true},
        {"the head after the other", 1, 0, 77, 1, 1, true, false},
        {"a word between them", 0, 2, 77, 1, 1, true, false},
        {"not listed", 0, 1, 41, 1, 1, true, false},
        {"head without flag 0", 0, 1, 77, 0, 1, true, false},
        {"other without flag 1", 0, 1, 77, 1, 0, true, false},
        {"head without trait 274", 0, 1, 77, 1, 1, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* tete = Feuille(c.debutTete, 500, c.drapeauTete, 0, c.liste);
        SArbre* autre = Feuille(c.debutAutre, c.lexieAutre, 0, c.drapeauAutre, false);
        EXPECT_EQ(EstComplementDeLexieTrait274(tete, autre), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(EstComplementDeLexieTrait274(nullptr, Feuille(1, 77, 0, 1, false)));
    EXPECT_FALSE(EstComplementDeLexieTrait274(Feuille(0, 500, 1, 0, true), nullptr));
}

}  // namespace
