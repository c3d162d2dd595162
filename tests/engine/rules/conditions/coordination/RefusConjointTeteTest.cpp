// A coordination's attachment of a plain dependant by cooccurrence, its walk
// stopped at a conjunct whose set refuses the search before it is made:
// the same answer, and the coordination (head word, set, current conjunct,
// marks), the candidate and the conjuncts' snapshots left as the walk that
// searches every conjunct's set leaves them, for every kind, both modes
// and conjuncts whose sets refuse at once or only past the filter.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/AnalyseurCoocs.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "tests/engine/rules/conditions/coordination/CoordinationsEssai.h"

namespace {

struct RefusRetabli {
    ~RefusRetabli() { MetsRefusConjointTeteSansRecherche(true); }
};

// The fields of a candidate state, for comparison.
std::vector<uint64_t> Champs(const EtatCandidat& e)
{
    return {e.categorie,           e.categorieTete,       e.octetMarqueEntree,   e.drapeauxEntree,
            e.facteurPoids,        e.sorteAttachement,    e.marquesAAjouter,     e.marquesARetirer,
            e.blocageTransmission, e.marquesEtatAAjouter, e.marquesEtatARetirer, e.blocageTransmissionEtat,
            e.drapeauxAnalyseur,   e.octetAnalyseur,      e.octetCooc,           e.indicateursRegle};
}

// What a reader after the attachment sees of the coordination, of the
// candidate and of its snapshots.
struct Etat {
    bool construit;
    Mot* noyau;
    SCoocs* coocs;
    SArbre* courant;
    int16_t indice;
    uint64_t marques, marquesEtat;
    std::vector<uint64_t> marquesCoordonnes;
    std::vector<uint64_t> candidat;
    std::vector<std::vector<uint64_t>> sauves;
    bool operator==(const Etat&) const = default;
};

Etat LisEtat(Coordonnant* c, bool construit)
{
    CandidatArbre* cand = DonneCandidatCourant();
    Etat e{construit,
           c->DonneNoyau(),
           c->DonneCoocs(),
           c->DonneCoordonneCourant(),
           c->DonneIndiceCoordonne(),
           c->DonneMarques(),
           c->DonneMarquesEtat(),
           {},
           Champs(*cand),
           {}};
    for (int i = 0; i < c->DonneNbCoordonnes(); ++i) e.marquesCoordonnes.push_back(c->DonneMarquesCoordonne(i));
    for (std::size_t i = 0; i < cand->DonneNbCandidatsSauves(); ++i)
        e.sauves.push_back(Champs(*cand->DonneCandidatSauve(i)));
    return e;
}

// The kinds of conjunct sets: none; a set without a dictionary (every kind
// refused at once); a set of a dictionary of two entries without a
// relation list (a second or third complement refused at once, the other
// kinds asked of the search).
enum class Ensemble { Aucun, SansDico, AvecDico };

class RefusConjointTete : public CoordinationsEssai {
protected:
    SCoocs* Cree(Ensemble e)
    {
        if (e == Ensemble::Aucun) return nullptr;
        if (e == Ensemble::SansDico) return new (&tas) SCoocs(nullptr, &tas);
        auto* dico = new (&tas) CoocDico(nullptr);
        auto* entrees = static_cast<EntreeCooc*>(tas.Alloue(2 * sizeof(EntreeCooc)));
        entrees[0] = EntreeCooc{};
        entrees[0].MetsPoids(100);
        entrees[0].MetsRelations(static_cast<uint16_t>(1u | (1u << 6)));
        entrees[1] = EntreeCooc{};
        entrees[1].MetsPoids(80);
        entrees[1].MetsRelations(static_cast<uint16_t>(1u | (1u << 6) | (1u << 12)));
        dico->MetsEntrees(entrees);
        dico->MetsNbEntrees(2);
        return new (&tas) SCoocs(dico, &tas);
    }
    // «X et Y (et Z) V»: nouns with the given sets, coordinated, and the
    // verb after them.
    std::pair<Coordonnant*, SArbre*> Coordination(const std::vector<Ensemble>& ensembles)
    {
        return CoordinationDeNoms(static_cast<int>(ensembles.size()), [&](int i, SArbre* nom) {
            nom->MetsCoocs(Cree(ensembles[static_cast<std::size_t>(i)]));
        });
    }
};

TEST_F(RefusConjointTete, TheStopLeavesTheCoordinationAsTheWalkDoes)
{
    RefusRetabli retabli;
    using E = Ensemble;
    const std::vector<std::vector<Ensemble>> cas = {
        {E::Aucun, E::SansDico},           {E::Aucun, E::AvecDico},           {E::SansDico, E::Aucun},
        {E::AvecDico, E::Aucun},           {E::Aucun, E::SansDico, E::Aucun}, {E::Aucun, E::AvecDico, E::Aucun},
        {E::AvecDico, E::Aucun, E::Aucun}, {E::Aucun, E::Aucun, E::SansDico},
    };
    uint64_t arrets = 0;
    for (const auto& ensembles : cas) {
        auto [c, verbe] = Coordination(ensembles);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->DonneNbCoordonnes(), static_cast<int>(ensembles.size()));
        RegleBinaire regle{};
        regle.fonction = 9;
        regle.teteAGauche = 1;
        for (uint8_t mode : {0, 1}) {
            for (int sorte : {0, 1, 6, 12, 13, 15}) {
                SCOPED_TRACE(testing::Message()
                             << "conjoints " << ensembles.size() << " mode " << int{mode} << " sorte " << sorte);
                // Released at the last conjunct, a lowered weight, marks in
                // the snapshots.
                const int dernier = c->DonneNbCoordonnes() - 1;
                const auto prepare = [&, c = c] {
                    c->Focalise(dernier);
                    c->MetsMarques(0x30);
                    c->Reecrit();
                    c->Relache();
                    CandidatArbre* cand = Candidat(45);
                    cand->facteurPoids = 77;
                    cand->AlloueCandidatsSauves(ensembles.size());
                    for (std::size_t i = 0; i < ensembles.size(); ++i) {
                        cand->DonneCandidatSauve(i)->facteurPoids = static_cast<uint8_t>(90 + i);
                        cand->DonneCandidatSauve(i)->marquesAAjouter = 0x100u << i;
                    }
                };
                prepare();
                MetsRefusConjointTeteSansRecherche(false);
                const uint64_t avantSans = DonneNbRefusConjointTeteSansRecherche();
                const bool sansArret =
                    c->AttacheParCooccurrenceSelonRegle(verbe, sorte, &regle, &tas, 0, mode) != nullptr;
                EXPECT_EQ(DonneNbRefusConjointTeteSansRecherche(), avantSans);
                const Etat recherche = LisEtat(c, sansArret);
                prepare();
                MetsRefusConjointTeteSansRecherche(true);
                const uint64_t avant = DonneNbRefusConjointTeteSansRecherche();
                const bool avecArret =
                    c->AttacheParCooccurrenceSelonRegle(verbe, sorte, &regle, &tas, 0, mode) != nullptr;
                arrets += DonneNbRefusConjointTeteSansRecherche() - avant;
                const Etat arret = LisEtat(c, avecArret);
                EXPECT_FALSE(avecArret);
                EXPECT_EQ(arret.construit, recherche.construit);
                EXPECT_EQ(arret.noyau, recherche.noyau);
                EXPECT_EQ(arret.coocs, recherche.coocs);
                EXPECT_EQ(arret.courant, recherche.courant);
                EXPECT_EQ(arret.indice, recherche.indice);
                EXPECT_EQ(arret.marquesCoordonnes, recherche.marquesCoordonnes);
                EXPECT_EQ(arret.sauves, recherche.sauves);
                EXPECT_TRUE(arret == recherche);
            }
        }
    }
    // The sets without a dictionary and the kinds 12 and 13 stopped walks.
    EXPECT_GT(arrets, 20u) << arrets;
}

}  // namespace
