#include "engine/lexicon/CoocDico.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/IterCondCooc.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;
using E = EcrivainTablesCooc;

Dico* const kProprietaire = reinterpret_cast<Dico*>(0x1000);

class CoocDicoTest : public ::testing::Test {
protected:
    CoocDico* Construis(uint32_t records, uint16_t relation = 0, uint16_t trait = 0, uint32_t conditions = 0,
                        uint32_t tableRelations = 1)
    {
        if (!installees) installees = std::make_unique<TablesCoocInstallees>(e);
        return CoocDico::ConstruisCoocDico(kProprietaire, &tas, tableRelations, records, relation, trait, conditions);
    }

    E e;
    Tas tas{4096, 4096};
    std::unique_ptr<TablesCoocInstallees> installees;
};

TEST_F(CoocDicoTest, RecordsGiveEntriesWithWeightsTraitsRelationsAndAlerts)
{
    e.Remplis(T::kCooccurrences, 100);  // record indexes above 26
    e.Remplis(T::kRelations, 300);
    const uint32_t rel3 = e.ListeRelations({{5, 0}});
    const uint32_t records = e.ListeRecords({E::Entree(300, 2, 7, 4444), E::Entree(300, 6)});
    CoocDico* d = Construis(records);

    EXPECT_EQ(d->DonneProprietaire(), kProprietaire);
    ASSERT_EQ(d->DonneNbEntrees(), 2);
    EXPECT_EQ(d->DonnePoidsEntree(0), 32);
    EXPECT_EQ(d->DonneTraitEntree(0), 2577);
    EXPECT_EQ(d->DonneAlertesEntree(0), 4444u);
    EXPECT_EQ(d->DonneListeRelationsEntree(0), rel3);
    EXPECT_EQ(d->DonneRelationsEntree(0), (1u << 0) | (1u << 4));
    EXPECT_EQ(d->DonnePoidsEntree(1), 128);
    // No trait byte: 0, not 2570.
    EXPECT_EQ(d->DonneTraitEntree(1), 0);
    EXPECT_EQ(d->DonneAlertesEntree(1), 0u);
    EXPECT_EQ(d->DonneAlertesRegime(), 0u);
    EXPECT_EQ(d->DonneTableRelations(), 1u);
    // Indexes outside the dictionary answer 0.
    EXPECT_EQ(d->DonnePoidsEntree(2), 0);
    EXPECT_EQ(d->DonneRelationsEntree(-1), 0);
}

TEST_F(CoocDicoTest, RelationNumberAndListedKeysMakeTheMasks)
{
    e.Remplis(T::kRelations, 100);
    const uint32_t rels = e.ListeRelations({{1, 0}, {3, 0}, {16, 0}, {17, 0}, {200, 0}});
    const uint32_t vide = e.ListeRelations({});
    e.Remplis(T::kCooccurrences, 10);
    const uint32_t records = e.ListeRecords({E::Entree(rels, 0), E::Entree(vide, 0)});
    // Relation 5 sets bits 0 and 5 of every mask before the listed keys.
    CoocDico* d = Construis(records, 5);
    ASSERT_EQ(d->DonneNbEntrees(), 2);
    EXPECT_EQ(d->DonneRelationsEntree(0), (1u << 0) | (1u << 5) | (1u << 2) | (1u << 15));
    EXPECT_EQ(d->DonneRelationsEntree(1), (1u << 0) | (1u << 5));
    // Relation 0 and relation -1 (a 16-bit 0xFFFF: the low five bits give
    // 31, outside the 16-bit mask) add only bit 0.
    EXPECT_EQ(Construis(records, 0)->DonneRelationsEntree(1), 1u);
    EXPECT_EQ(Construis(records, 0xFFFF)->DonneRelationsEntree(1), 1u);
}

TEST_F(CoocDicoTest, GroupsGiveOneEntryPerElementWithTheReferenceWeight)
{
    e.Remplis(T::kRelations, 100);
    const uint32_t r1 = e.ListeRelations({{2, 0}});
    const uint32_t r2 = e.ListeRelations({{4, 0}});
    e.Groupe(3, {{r1, 9}, {r2}});
    e.Groupe(26, {{r2, 1}});
    e.Remplis(T::kCooccurrences, 200);
    const uint32_t records =
        e.ListeRecords({E::RefGroupe(3, 4), E::RefGroupe(26, 9), E::RefGroupe(3, 200), E::RefGroupe(4, 1)});
    CoocDico* d = Construis(records);
    ASSERT_EQ(d->DonneNbEntrees(), 5);
    EXPECT_EQ(d->DonnePoidsEntree(0), 96);
    EXPECT_EQ(d->DonneTraitEntree(0), 2579);
    EXPECT_EQ(d->DonneRelationsEntree(0), 0b11u);
    EXPECT_EQ(d->DonneListeRelationsEntree(0), r1);
    EXPECT_EQ(d->DonneAlertesEntree(0), 0u);
    EXPECT_EQ(d->DonneTraitEntree(1), 0);
    EXPECT_EQ(d->DonneRelationsEntree(1), 0b1001u);
    // Weight class 9 or more: 128.
    EXPECT_EQ(d->DonnePoidsEntree(2), 128);
    EXPECT_EQ(d->DonneTraitEntree(2), 2571);
    EXPECT_EQ(d->DonnePoidsEntree(3), 128);
    EXPECT_EQ(d->DonnePoidsEntree(4), 128);
    // Group 4 has no list (offset 0): no entry.
}

TEST_F(CoocDicoTest, OwnWeightClassUsesTheLowThreeBitsAndTheDataWeights)
{
    e.Table(T::kPoids)[7] = 45;
    e.Table(T::kPoids)[1] = 13;
    e.Remplis(T::kCooccurrences, 100);
    // Flags 0x3F: class 7, bits 0x08 to 0x20 not read.
    const uint32_t records = e.ListeRecords({E::Entree(500, 0x3F), E::Entree(600, 0x09)});
    CoocDico* d = Construis(records);
    ASSERT_EQ(d->DonneNbEntrees(), 2);
    EXPECT_EQ(d->DonnePoidsEntree(0), 45);
    EXPECT_EQ(d->DonnePoidsEntree(1), 13);
    // The relation lists lie outside the relation table: no listed key.
    EXPECT_EQ(d->DonneRelationsEntree(0), 1u);
}

TEST_F(CoocDicoTest, EndMarkersAndGovernmentAlerts)
{
    e.Remplis(T::kCooccurrences, 100);
    const uint32_t vide = e.ListeRecords({});
    const uint32_t alertes = e.ListeRecords({E::AlertesRegime(9876)});
    const uint32_t apres = e.ListeRecords({E::Entree(500, 1), E::AlertesRegime(5432), E::Entree(600, 1)});
    // Bit 31 of the index word is not part of the index.
    E::Record marque = E::Entree(700, 1);
    marque.bit31 = true;
    E::Record fin = E::Entree(0, 0);
    fin.bit31 = true;
    const uint32_t bit31 = e.ListeRecords({marque, fin, E::Entree(800, 1)}, false);

    CoocDico* d = Construis(vide);
    EXPECT_EQ(d->DonneNbEntrees(), 0);
    EXPECT_EQ(d->DonneEntrees(), nullptr);
    d = Construis(alertes);
    EXPECT_EQ(d->DonneNbEntrees(), 0);
    EXPECT_EQ(d->DonneAlertesRegime(), 9876u);
    d = Construis(apres);
    EXPECT_EQ(d->DonneNbEntrees(), 1);
    EXPECT_EQ(d->DonneAlertesRegime(), 5432u);
    d = Construis(bit31);
    ASSERT_EQ(d->DonneNbEntrees(), 1);
    EXPECT_EQ(d->DonneListeRelationsEntree(0), 700u);
    // Offsets 0 and 1 designate no list.
    EXPECT_EQ(Construis(0)->DonneNbEntrees(), 0);
    EXPECT_EQ(Construis(1)->DonneNbEntrees(), 0);
}

TEST_F(CoocDicoTest, ListsOverSixtyFourEntriesKeepTheFirstSixtyFour)
{
    e.Remplis(T::kCooccurrences, 100);
    std::vector<E::Record> records;
    for (uint32_t i = 0; i < 70; ++i) records.push_back(E::Entree(1000 + i, 1));
    records.push_back(E::AlertesRegime(777));
    CoocDico* d = Construis(e.ListeRecords(records));
    ASSERT_EQ(d->DonneNbEntrees(), 64);
    EXPECT_EQ(d->DonneListeRelationsEntree(63), 1063u);
    EXPECT_EQ(d->DonneAlertesRegime(), 777u);
}

TEST_F(CoocDicoTest, DamagedRecordListsEndInsideTheTable)
{
    e.Remplis(T::kCooccurrences, 100);
    e.Remplis(T::kRelations, 100);
    // A group whose list has no closing word, at the end of the table.
    const uint32_t records = e.ListeRecords({E::Entree(100, 1), E::RefGroupe(5, 1)});
    const uint32_t groupe = e.Position(T::kCooccurrences);
    e.MetsGroupe(5, static_cast<uint16_t>(groupe));
    e.Mot32(T::kCooccurrences, 100).Octet(T::kCooccurrences, 0x40);  // trait byte cut
    // A relation list without key 0 at the end of the relation table.
    e.Octet(T::kRelations, 2).Mot32(T::kRelations, 0).Octet(T::kRelations, 3).Mot16(T::kRelations, 0);
    CoocDico* d = Construis(records);
    ASSERT_EQ(d->DonneNbEntrees(), 1);
    EXPECT_EQ(d->DonneRelationsEntree(0), 0b11u);
    // A record cut after its index, and offsets past the table.
    const uint32_t taille = static_cast<uint32_t>(e.Table(T::kCooccurrences).size());
    EXPECT_EQ(Construis(taille - 4)->DonneNbEntrees(), 0);
    EXPECT_EQ(Construis(taille)->DonneNbEntrees(), 0);
    EXPECT_EQ(Construis(0xFFFFFFF0)->DonneNbEntrees(), 0);
}

TEST_F(CoocDicoTest, UnusedEntryRoomGoesBackToThePool)
{
    e.Remplis(T::kCooccurrences, 100);
    const uint32_t records = e.ListeRecords({E::Entree(500, 1), E::Entree(600, 1)});
    const auto debut = reinterpret_cast<uintptr_t>(tas.Alloue(0));
    CoocDico* d = Construis(records);
    const auto fin = reinterpret_cast<uintptr_t>(tas.Alloue(0));
    const auto arrondi = [](uint64_t n) { return (n + Tas::kAlignement - 1) & ~(Tas::kAlignement - 1); };
    // The entries take the room of two, and what follows them (the two
    // entries' relation lists read once) is counted for two as well.
    EXPECT_GE(reinterpret_cast<uintptr_t>(d->DonneEntrees()), debut);
    EXPECT_LE(fin - reinterpret_cast<uintptr_t>(d->DonneEntrees()), arrondi(2 * sizeof(EntreeCooc)) + 2 * 64);
}

TEST_F(CoocDicoTest, PairCodeAndConditionsRoundTrip)
{
    e.Remplis(T::kCooccurrences, 100);
    const uint32_t records = e.ListeRecords({});
    for (uint16_t code : {2419, 2420, 2421, 2422, 2500, 2673}) {
        CoocDico* d = Construis(records, 0, code, 77);
        uint16_t lu = 0;
        EXPECT_EQ(d->DonneCodeEtConditions(lu), 77u);
        EXPECT_EQ(lu, code);
        d->MetsConditionsEtCode(88, code);
        EXPECT_EQ(d->DonneCodeEtConditions(lu), 88u);
        EXPECT_EQ(lu, code);
        EXPECT_EQ(d->DonneConditions(), 88u);
    }
    CoocDico* d = Construis(records, 0, 0, 0);
    uint16_t lu = 1;
    EXPECT_EQ(d->DonneCodeEtConditions(lu), 0u);
    EXPECT_EQ(lu, 0);
}

TEST_F(CoocDicoTest, BuiltForAnAnalyserInItsFirstPool)
{
    struct Analex : ServicesAnalexLexie {
        Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
        void AttacheAPremiereListe(Mot*, Mot*) override {}
        bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
        Dico* DonneDico() override { return kProprietaire; }
        Tas* DonneTas() override { return &premier; }
        Tas* DonneTasMots() override { return &mots; }
        Tas premier{4096, 4096};
        Tas mots{4096, 4096};
    } analex;
    e.Remplis(T::kCooccurrences, 100);
    const uint32_t records = e.ListeRecords({E::Entree(500, 1)});
    installees = std::make_unique<TablesCoocInstallees>(e);
    CoocDico* d = CoocDico::ConstruisCoocDico(&analex, 1, records, 0, 0, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DonneProprietaire(), kProprietaire);
    EXPECT_EQ(d->DonneNbEntrees(), 1);
    // The entry array is in the first pool, the last allocation (its one
    // relation list read once) right after it.
    const uint64_t entrees = (sizeof(EntreeCooc) + Tas::kAlignement - 1) & ~(Tas::kAlignement - 1);
    EXPECT_EQ(analex.premier.DonneDernier(), reinterpret_cast<const char*>(d->DonneEntrees()) + entrees);
    EXPECT_EQ(CoocDico::ConstruisCoocDico(static_cast<ServicesAnalexLexie*>(nullptr), 1, records, 0, 0, 0), nullptr);
}

TEST_F(CoocDicoTest, EmptyDictionaryOfAVerbWithoutData)
{
    CoocDico* d = new (&tas) CoocDico(kProprietaire);
    EXPECT_EQ(d->DonneProprietaire(), kProprietaire);
    EXPECT_EQ(d->DonneNbEntrees(), 0);
    EXPECT_EQ(d->DonneEntrees(), nullptr);
    EXPECT_EQ(d->DonneTableRelations(), 0u);
    EXPECT_EQ(d->DonneConditions(), 0u);
    EXPECT_EQ(d->DonneAlertesRegime(), 0u);
    uint16_t code = 1;
    EXPECT_EQ(d->DonneCodeEtConditions(code), 0u);
    EXPECT_EQ(code, 0);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(d->DonneConditionsRelation(r), 0u);
    EXPECT_EQ(d->DonneTraitEntree(0), 0);
}

TEST_F(CoocDicoTest, DictionaryLevelRelationConditions)
{
    e.Remplis(T::kRelations, 50);
    const uint32_t table = e.ListeRelations({{1, 111}, {3, 333}, {6, 0}, {4, 444}});
    CoocDico* d = Construis(0, 0, 0, 0, table);
    EXPECT_EQ(d->DonneConditionsRelation(0), 111u);
    EXPECT_EQ(d->DonneConditionsRelation(1), 0u);
    EXPECT_EQ(d->DonneConditionsRelation(2), 333u);
    EXPECT_EQ(d->DonneConditionsRelation(5), 0u);
    // The scan stops at the first key above the one sought.
    EXPECT_EQ(d->DonneConditionsRelation(3), 0u);
    EXPECT_EQ(d->DonneConditionsRelation(15), 0u);
    EXPECT_EQ(d->DonneConditionsRelation(-1), 0u);
    d->MetsTableRelations(1);
    EXPECT_EQ(d->DonneConditionsRelation(0), 0u);
    d->MetsTableRelations(0xFFFFFF);
    EXPECT_EQ(d->DonneConditionsRelation(0), 0u);
}

// The old answer of the dictionary-level question: a walk of the relation
// list for the first record naming r.
bool RelationListeeParMarche(uint32_t liste, int r, uint32_t& conditions)
{
    IterCondCooc iter(liste, 3);
    typCondCooc record;
    while (iter.Suivant(record)) {
        if (record.monCode == r) {
            conditions = record.maValeur;
            return true;
        }
    }
    return false;
}

TEST_F(CoocDicoTest, RelationIndexAnswersAsTheWalkOfTheList)
{
    // Random lists: keys 1 to 20 in any order, repeated keys, conditions 0
    // or not, the last one running off the table's end without its key 0.
    std::mt19937 alea(73);
    e.Remplis(T::kRelations, 10);
    std::vector<uint32_t> listes = {0, 1, 0xFFFFFF};
    for (int l = 0; l < 200; ++l) {
        const uint32_t debut = e.Position(T::kRelations);
        const int nb = static_cast<int>(alea() % 12);
        for (int k = 0; k < nb; ++k) {
            const auto cle = static_cast<uint8_t>(1 + alea() % 20);
            const uint32_t conditions = alea() % 3 == 0 ? 0 : 2 + alea() % 5000;
            e.Octet(T::kRelations, cle).Mot32(T::kRelations, conditions);
        }
        e.Octet(T::kRelations, 0);
        listes.push_back(debut);
    }
    const uint32_t coupee = e.Position(T::kRelations);
    e.Octet(T::kRelations, 3).Mot32(T::kRelations, 77).Octet(T::kRelations, 5).Mot16(T::kRelations, 1);
    listes.push_back(coupee);
    CoocDico* d = Construis(0, 0, 0, 0, 1);
    int listees = 0;
    for (uint32_t liste : listes) {
        d->MetsTableRelations(liste);
        for (int r = -1; r <= 16; ++r) {
            uint32_t attendu = 0xDEAD, lu = 0xDEAD;
            const bool avant = liste > 1 && r >= 0 && r <= 15 && RelationListeeParMarche(liste, r, attendu);
            const bool apres = d->RelationListeeDico(r, lu);
            ASSERT_EQ(apres, avant) << "list " << liste << " relation " << r;
            if (avant) {
                ++listees;
                EXPECT_EQ(lu, attendu) << "list " << liste << " relation " << r;
            }
        }
    }
    EXPECT_GT(listees, 300);
    // The cut list names relation 2 (its whole record), not relation 4.
    uint32_t c = 0;
    d->MetsTableRelations(coupee);
    EXPECT_TRUE(d->RelationListeeDico(2, c));
    EXPECT_EQ(c, 77u);
    EXPECT_FALSE(d->RelationListeeDico(4, c));
}

TEST_F(CoocDicoTest, ContainsRelationConditionWithoutNode)
{
    const uint32_t bloque = e.ListeSorte5({{439, 1}, {2366, 0}});
    const uint32_t bloque2312 = e.ListeSorte5({{2312, 59}});
    const uint32_t passe2312 = e.ListeSorte5({{2312, 60}});
    const uint32_t contient = e.ListeSorte5({{2616, 5}});
    e.Remplis(T::kConditionsRelation, 10);
    const uint32_t conditions0 = e.ListeSorte4({{2616, bloque}, {2627, 0}});
    const uint32_t conditions2 = e.ListeSorte4({{2452, bloque2312}, {2454, passe2312}});
    const uint32_t conditions3 = e.ListeSorte4({{2105, contient}});
    e.Remplis(T::kRelations, 10);
    const uint32_t table = e.ListeRelations({{1, conditions0}, {3, conditions2}, {4, conditions3}});
    CoocDico* d = Construis(0, 0, 0, 0, table);

    // Relation 0: 2616 is listed, but its own conditions block it; 2627
    // holds without conditions.
    EXPECT_TRUE(d->ContientConditionRelation(0, 2616, false));
    EXPECT_FALSE(d->ContientConditionRelation(0, 2616, true));
    EXPECT_TRUE(d->ContientConditionRelation(0, 2627, true));
    // The listed 2616 answers a request for 2626 under relation 0 (count 0).
    EXPECT_TRUE(d->ContientConditionRelation(0, 2626, false));
    EXPECT_FALSE(d->ContientConditionRelation(0, 2105, false));
    // Relation 2: a value byte of 59 blocks, 60 does not.
    EXPECT_FALSE(d->ContientConditionRelation(2, 2452, true));
    EXPECT_TRUE(d->ContientConditionRelation(2, 2454, true));
    EXPECT_TRUE(d->ContientConditionRelation(2, 2452, false));
    // Relation 3's list holds 2105 only.
    EXPECT_TRUE(d->ContientConditionRelation(3, 2105, true));
    EXPECT_FALSE(d->ContientConditionRelation(3, 2616, true));
    // Without conditions of its own: relation 0 with 2616 or a compatible
    // code (under relation 0, 2626 and 2627 only: the codes of the list
    // answer under relations 2, 8 and 14).
    CoocDico* sans = Construis(0);
    EXPECT_TRUE(sans->ContientConditionRelation(0, 2616, true));
    EXPECT_TRUE(sans->ContientConditionRelation(0, 2626, true));
    EXPECT_FALSE(sans->ContientConditionRelation(0, 2374, true));
    EXPECT_FALSE(sans->ContientConditionRelation(0, 2105, true));
    EXPECT_FALSE(sans->ContientConditionRelation(1, 2616, true));
    EXPECT_FALSE(d->ContientConditionRelation(1, 2616, true));
}

TEST_F(CoocDicoTest, ListMatchWithoutNodeOptions)
{
    const uint32_t contient = e.ListeSorte5({{439, 0}, {2538, 1}});
    e.Remplis(T::kConditionsRelation, 10);
    const uint32_t liste = e.ListeSorte4({{2105, contient}, {2616, 0}});
    installees = std::make_unique<TablesCoocInstallees>(e);
    auto cherche = [&](int rel, uint16_t code, bool sousVerif, bool exact, bool sousRecherche, bool tout) {
        IterCondCooc iter(liste, 4);
        return ListeContientCodeSansNoeud(iter, rel, code, sousVerif, exact, sousRecherche, tout);
    };
    EXPECT_TRUE(cherche(0, 2105, false, true, false, false));
    // The record's 2616 is compatible with 2626 under relation 0 (count 0),
    // not under relation 2 (count 2) nor with the exact flag.
    EXPECT_TRUE(cherche(0, 2626, false, false, false, false));
    EXPECT_FALSE(cherche(2, 2626, false, false, false, false));
    EXPECT_FALSE(cherche(0, 2626, false, true, false, false));
    // Sub-search: a sub-list holding the code.
    EXPECT_FALSE(cherche(0, 2538, false, true, false, false));
    EXPECT_TRUE(cherche(0, 2538, false, true, true, false));
    // Any record matches.
    EXPECT_TRUE(cherche(0, 1, false, true, false, true));
}

}  // namespace
