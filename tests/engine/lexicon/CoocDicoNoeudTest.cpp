#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/CoocNoeud.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;
using E = EcrivainTablesCooc;

class CoocDicoNoeudTest : public ::testing::Test {
protected:
    CoocDico* Construis(uint32_t tableRelations, uint32_t records, uint16_t relation = 0, uint32_t conditions = 0)
    {
        return CoocDico::ConstruisCoocDico(nullptr, &tas, tableRelations, records, relation, 0, conditions);
    }
    Tas tas{4096, 4096};
    E e;
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
};

TEST_F(CoocDicoNoeudTest, WithoutRelationListTheDictionaryLevelTestHoldsWithCode2622)
{
    const uint32_t records = e.ListeRecords({});
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(1, records);
    ASSERT_NE(d, nullptr);
    uint16_t code = 0;
    EXPECT_TRUE(d->VerifieRelationDico(2, 2, S(arbre.Noeud(45)), S(tete), &code, false, false));
    EXPECT_EQ(code, 2622);
}

TEST_F(CoocDicoNoeudTest, DictionaryLevelConditionsOfARelation)
{
    const uint32_t conditions = e.ListeSorte4({{2536, 0}});
    const uint32_t table = e.ListeRelations({{3, conditions}});
    const uint32_t records = e.ListeRecords({});
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(table, records);
    NoeudScripte* n = arbre.Noeud(405);
    uint16_t code = 0;
    EXPECT_TRUE(d->VerifieRelationDico(2, 2, S(n), S(tete), &code, false, false));
    EXPECT_EQ(code, 2536);
    n->categorie = 390;
    EXPECT_FALSE(d->VerifieRelationDico(2, 2, S(n), S(tete), &code, false, false));
    // Not listed: another relation fails, relation 0 is the subject test.
    EXPECT_FALSE(d->VerifieRelationDico(4, 4, S(n), S(tete), &code, false, false));
    n->categorie = 117;
    code = 99;
    EXPECT_TRUE(d->VerifieRelationDico(0, 0, S(n), S(tete), &code, false, false));
    EXPECT_EQ(code, 0);
}

TEST_F(CoocDicoNoeudTest, TheWalkKeptPerRelationAndCategoryAnswersAsTheListsWalk)
{
    // A relation list naming every relation but 0 with random condition
    // lists (some longer than the codes a kept walk holds), dependants of
    // many categories (places of the memo shared), bare, full or half full,
    // asked in turn and again with other words: the dictionary-level test
    // gives the answer, code, weights, flags and marks of the list's walk.
    const uint16_t codes[] = {0,    2105, 2383, 2384, 2454, 2456, 2525, 2526, 2533, 2534, 2535, 2537, 2539, 2569,
                              2604, 2607, 2612, 2613, 2615, 2616, 2618, 2619, 2622, 2626, 2627, 2628, 2629, 2630};
    std::mt19937 alea(11);
    // Some codes with a sub-list: the feminine only.
    const uint32_t sousListe = e.ListeSorte5({{2245, 0}});
    uint32_t listes[16] = {};
    for (int r = 1; r <= 15; ++r) {
        listes[r] = e.Position(T::kConditionsRelation);
        const int nb = 1 + static_cast<int>(alea() % (r % 3 == 0 ? 12 : 6));
        for (int k = 0; k < nb; ++k)
            e.Mot16(T::kConditionsRelation, codes[alea() % std::size(codes)])
                .Mot32(T::kConditionsRelation, alea() % 3 == 0 ? sousListe : 0);
        e.Mot16(T::kConditionsRelation, 2009);
    }
    const uint32_t table = e.Position(T::kRelations);
    for (int r = 1; r <= 15; ++r) e.Octet(T::kRelations, static_cast<uint8_t>(r + 1)).Mot32(T::kRelations, listes[r]);
    e.Octet(T::kRelations, 0);
    const uint32_t records = e.ListeRecords({});
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(table, records);
    ASSERT_NE(d, nullptr);
    arbre.classes[634] = {45, 405};
    arbre.classes[636] = {137, 390};
    arbre.classes[637] = {19, 45, 433};
    const int categories[] = {19,  35,  41,  45,  94,  108, 113, 121, 126, 137, 146, 150, 151,
                              358, 390, 405, 414, 423, 428, 433, 436, 461, 511, 33,  122, 460};
    GarnitNoeud(arbre, tete, nullptr);
    int tenues = 0, refusees = 0;
    for (int tour = 0; tour < 3; ++tour) {
        for (int cat : categories) {
            NoeudScripte* n = arbre.Noeud(cat, arbre.Mot(0, cat));
            if (tour > 0) GarnitNoeud(arbre, n, tour == 1 ? nullptr : &alea);
            n->mot->drapeau4 = alea() % 2 == 0;
            n->genre = alea() % 2 == 0 ? 4 : 2;
            for (int fois = 0; fois < 2; ++fois) {
                for (int r = 1; r <= 15; ++r) {
                    const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
                    arbre.ponderations.clear();
                    arbre.drapeauxAnalyseur = 0;
                    uint16_t codeAvant = 0;
                    const bool avant = ChercheConditionTenue(0, listes[r], false, r, r, 0, S(n), S(tete), &codeAvant,
                                                             nullptr, nullptr);
                    const auto ponderationsAvant = arbre.ponderations;
                    const uint32_t drapeauxAvant = arbre.drapeauxAnalyseur;
                    const uint64_t nAvant = n->drapeaux, teteAvant = tete->drapeaux;
                    n->drapeaux = marquesN;
                    tete->drapeaux = marquesTete;
                    arbre.ponderations.clear();
                    arbre.drapeauxAnalyseur = 0;
                    uint16_t codeApres = 0;
                    const bool apres = d->VerifieRelationDico(r, r, S(n), S(tete), &codeApres, false, false);
                    ASSERT_EQ(apres, avant) << "cat " << cat << " tour " << tour << " rel " << r;
                    ASSERT_EQ(codeApres, codeAvant) << "cat " << cat << " rel " << r;
                    ASSERT_EQ(arbre.ponderations, ponderationsAvant) << "cat " << cat << " rel " << r;
                    ASSERT_EQ(arbre.drapeauxAnalyseur, drapeauxAvant) << "cat " << cat << " rel " << r;
                    ASSERT_EQ(n->drapeaux, nAvant);
                    ASSERT_EQ(tete->drapeaux, teteAvant);
                    ++(avant ? tenues : refusees);
                }
            }
        }
    }
    EXPECT_GT(tenues, 100);
    EXPECT_GT(refusees, 100);
}

TEST_F(CoocDicoNoeudTest, EntryRelationsAreSearchedAndChecked)
{
    const uint32_t cond2 = e.ListeSorte4({{2536, 0}});
    e.Remplis(T::kRelations, 40);  // a relation-list offset above the group numbers
    const uint32_t relations = e.ListeRelations({{3, cond2}, {5, 0}});  // relations 2 and 4
    const uint32_t records = e.ListeRecords({E::Entree(relations, 6)});
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(1, records);
    ASSERT_EQ(d->DonneNbEntrees(), 1);
    NoeudScripte* n = arbre.Noeud(405);
    int relation = -1;
    uint16_t trouve = 0;
    EXPECT_TRUE(d->ChercheRelationEntree(0, 2, 1u << 2, &relation, 0, S(n), S(tete), &trouve, nullptr));
    EXPECT_EQ(relation, 2);
    EXPECT_EQ(trouve, 2536);
    // Relation 4 without conditions holds unless the code is 2622.
    EXPECT_TRUE(d->ChercheRelationEntree(0, 4, 1u << 4, &relation, 0, S(n), S(tete), &trouve, nullptr));
    EXPECT_EQ(relation, 4);
    EXPECT_FALSE(d->ChercheRelationEntree(0, 4, 1u << 4, &relation, 2622, S(n), S(tete), &trouve, nullptr));
    // A mask without bit 0 and no listed relation that holds: fails.
    EXPECT_FALSE(d->ChercheRelationEntree(0, 7, 1u << 7, &relation, 0, S(n), S(tete), &trouve, nullptr));
    EXPECT_TRUE(d->ChercheRelationEntree(0, 0, 1u, &relation, 0, S(n), S(tete), &trouve, nullptr));
    EXPECT_EQ(relation, 0);

    EXPECT_TRUE(d->VerifieRelationEntree(0, 2, 2536, false, nullptr, nullptr, true, false, false));
    EXPECT_FALSE(d->VerifieRelationEntree(0, 2, 2538, false, nullptr, nullptr, true, false, false));
    EXPECT_FALSE(d->VerifieRelationEntree(0, 7, 2538, false, nullptr, nullptr, true, false, false));
    EXPECT_TRUE(d->VerifieRelationEntree(0, 7, 2538, false, nullptr, nullptr, true, false, true));
    EXPECT_TRUE(d->VerifieRelationEntree(0, 0, 2616, false, nullptr, nullptr, true, false, false));
    // Relation 4 is listed without conditions and the dictionary has none.
    EXPECT_FALSE(d->VerifieRelationEntree(0, 4, 2616, false, nullptr, nullptr, false, false, false));
}

TEST_F(CoocDicoNoeudTest, RelationsOfAnEntryAppliedToTheHeadsDependants)
{
    const uint32_t cond2 = e.ListeSorte4({{2536, 0}});
    e.Remplis(T::kRelations, 40);  // a relation-list offset above the group numbers
    const uint32_t relations = e.ListeRelations({{3, cond2}});
    const uint32_t records = e.ListeRecords({E::Entree(relations, 6)});
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(1, records);
    typLien* cellule = arbre.Cellule(tete);
    NoeudScripte* n = arbre.Noeud(405);
    CandidatCooc candidat;
    EXPECT_FALSE(d->AppliqueRelationsEntree(0, cellule, nullptr, 0, &candidat, 1u << 2));
    arbre.dependants[{tete, 2}] = {n};
    EXPECT_TRUE(d->AppliqueRelationsEntree(0, cellule, nullptr, 0, &candidat, 1u << 2));
    EXPECT_TRUE(d->VerifieRelationEntreeNoeud(0, 2, S(n), cellule, nullptr));
    n->categorie = 390;
    EXPECT_FALSE(d->VerifieRelationEntreeNoeud(0, 2, S(n), cellule, nullptr));
    EXPECT_FALSE(d->AppliqueRelationsEntree(0, cellule, nullptr, 0, &candidat, 1u << 2));
    // Mode 1 skips the relations that the candidate already marks.
    candidat.mesMarques = 1u << 2;
    EXPECT_TRUE(d->AppliqueRelationsEntree(0, cellule, nullptr, 1, &candidat, 1u << 2));
    // Relation 0 not listed and no dictionary-level conditions: holds.
    EXPECT_TRUE(d->VerifieRelationEntreeNoeud(0, 0, S(n), cellule, nullptr));
    EXPECT_FALSE(d->VerifieRelationEntreeNoeud(0, 5, S(n), cellule, nullptr));
}

TEST_F(CoocDicoNoeudTest, GatingConditionsInMode2)
{
    const uint32_t conditions = e.ListeSorte5({{2605, 0}});
    const uint32_t records = e.ListeRecords({});
    TablesCoocInstallees installees(e);
    NoeudScripte* n = arbre.Noeud(45);
    n->mot->texte = "paris";
    EXPECT_FALSE(Construis(1, records)->VerifieConditions(S(n), nullptr));
    EXPECT_TRUE(Construis(1, records, 0, conditions)->VerifieConditions(S(n), nullptr));
    ASSERT_EQ(arbre.detections.size(), 1u);
    EXPECT_EQ(arbre.detections[0].texte, "Dans ce contexte, [paris/1] prend une majuscule.");
    EXPECT_EQ(arbre.detections[0].numero, 348);
}

}  // namespace
