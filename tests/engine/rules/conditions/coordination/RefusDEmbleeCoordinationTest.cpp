// A coordination's cooccurrence search under a kind that the head's set
// refuses at once: the first conjunct's stop taken without asking the set
// leaves the coordination as the search does, released at its first
// conjunct (head word, set, current conjunct, marks), and the candidate
// as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

struct RefusDEmbleeRetabli {
    ~RefusDEmbleeRetabli() { MetsRefusDEmbleeSansRecherche(true); }
};

// What a reader after the search sees of the coordination and of the
// candidate.
struct Etat {
    Mot* noyau;
    SCoocs* coocs;
    SArbre* courant;
    int16_t indice;
    uint64_t marques, marquesEtat;
    std::vector<uint64_t> marquesCoordonnes;
    std::vector<Mot*> noyauxCoordonnes;
    uint8_t poids;
    bool operator==(const Etat&) const = default;
};

Etat LisEtat(Coordonnant* c)
{
    Etat e{c->DonneNoyau(),
           c->DonneCoocs(),
           c->DonneCoordonneCourant(),
           c->DonneIndiceCoordonne(),
           c->DonneMarques(),
           c->DonneMarquesEtat(),
           {},
           {},
           DonneCandidatCourant()->facteurPoids};
    for (int i = 0; i < c->DonneNbCoordonnes(); ++i) {
        e.marquesCoordonnes.push_back(c->DonneMarquesCoordonne(i));
        e.noyauxCoordonnes.push_back(c->DonneNiemeCoordonne(i + 1)->DonneNoyau());
    }
    return e;
}

class RefusDEmbleeCoordination : public CoordinationsEssai {
protected:
    // «X et Y (et Z) V»: the coordination of `conjoints` nouns, the last one
    // with a set of its own, and the verb after it.
    std::pair<Coordonnant*, SArbre*> Coordination(int conjoints)
    {
        return CoordinationDeNoms(conjoints, [&](int i, SArbre* nom) {
            if (i == conjoints - 1) nom->MetsCoocs(new (&tas) SCoocs(nullptr, &tas));
        });
    }
};

TEST_F(RefusDEmbleeCoordination, TheStopLeavesTheCoordinationAsTheSearchDoes)
{
    RefusDEmbleeRetabli retabli;
    for (int conjoints : {2, 3}) {
        SCOPED_TRACE(conjoints);
        auto [c, verbe] = Coordination(conjoints);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->DonneNbCoordonnes(), conjoints);
        // The head's set: without a dictionary, every kind is refused at
        // once; with one, only a second complement before the first or a
        // third before the second, which the kinds below stand for.
        SCoocs* tete = new (&tas) SCoocs(nullptr, &tas);
        for (uint16_t sorte : {0, 6, 12, 13, 15, 16}) {
            SCOPED_TRACE(sorte);
            ASSERT_TRUE(tete->RefuseRelationDEmblee(sorte));
            // Released at the last conjunct before, with marks in its slot,
            // and a lowered candidate weight.
            const int dernier = conjoints - 1;
            const auto prepare = [&, c = c] {
                c->Focalise(dernier);
                c->MetsMarques(0x30);
                c->Reecrit();
                c->Relache();
                Candidat();
                DonneCandidatCourant()->facteurPoids = 77;
            };
            prepare();
            ASSERT_EQ(c->DonneCoordonneCourant(), c->DonneNiemeCoordonne(conjoints));
            ASSERT_NE(c->DonneCoocs(), nullptr);
            MetsRefusDEmbleeSansRecherche(false);
            EXPECT_EQ(c->ChercheCooccurrenceAvec(verbe, tete, sorte, 151, 1, &tas, 0), nullptr);
            const Etat recherche = LisEtat(c);
            // The search walked to the first conjunct, whose set is none.
            EXPECT_EQ(recherche.courant, c->DonneNiemeCoordonne(1));
            EXPECT_EQ(recherche.coocs, nullptr);
            EXPECT_EQ(recherche.indice, -1);
            EXPECT_EQ(recherche.poids, 77);
            const uint64_t avant = DonneNbRefusDEmbleeSansRecherche();
            prepare();
            MetsRefusDEmbleeSansRecherche(true);
            EXPECT_EQ(c->ChercheCooccurrenceAvec(verbe, tete, sorte, 151, 1, &tas, 0), nullptr);
            EXPECT_EQ(DonneNbRefusDEmbleeSansRecherche(), avant + 1);
            EXPECT_TRUE(LisEtat(c) == recherche);
        }
    }
}

}  // namespace
