#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CandidatCooc.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/CoocNoeud.h"
#include "engine/lexicon/IterCondCooc.h"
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
    // A relation list naming the relations `nommee` takes among 1 to 15,
    // each with `longueur(r)` random condition codes (some with a sub-list:
    // the feminine only), the dictionary on it (tables installed for the
    // test), the classes of the scripted categories and a furnished head.
    template <typename Nommee, typename Longueur>
    CoocDico* DictionnaireAleatoire(std::mt19937& alea, uint32_t (&listes)[16], Nommee nommee, Longueur longueur)
    {
        static const uint16_t codes[] = {0,    2105, 2383, 2384, 2454, 2456, 2525, 2526, 2533, 2534,
                                         2535, 2537, 2539, 2569, 2604, 2607, 2612, 2613, 2615, 2616,
                                         2618, 2619, 2622, 2626, 2627, 2628, 2629, 2630};
        const uint32_t sousListe = e.ListeSorte5({{2245, 0}});
        for (int r = 1; r <= 15; ++r) {
            if (!nommee(r)) continue;
            listes[r] = e.Position(T::kConditionsRelation);
            const int nb = longueur(r);
            for (int k = 0; k < nb; ++k)
                e.Mot16(T::kConditionsRelation, codes[alea() % std::size(codes)])
                    .Mot32(T::kConditionsRelation, alea() % 3 == 0 ? sousListe : 0);
            e.Mot16(T::kConditionsRelation, 2009);
        }
        const uint32_t table = e.Position(T::kRelations);
        for (int r = 1; r <= 15; ++r)
            if (nommee(r)) e.Octet(T::kRelations, static_cast<uint8_t>(r + 1)).Mot32(T::kRelations, listes[r]);
        e.Octet(T::kRelations, 0);
        records = e.ListeRecords({});
        installees.emplace(e);
        CoocDico* d = Construis(table, records);
        arbre.classes[634] = {45, 405};
        arbre.classes[636] = {137, 390};
        arbre.classes[637] = {19, 45, 433};
        GarnitNoeud(arbre, tete, nullptr);
        return d;
    }
    // The dependants' categories the random dictionaries are asked with.
    static constexpr int kCategories[] = {19,  35,  41,  45,  94,  108, 113, 121, 126, 137, 146, 150, 151,
                                          358, 390, 405, 414, 423, 428, 433, 436, 461, 511, 33,  122, 460};
    Tas tas{4096, 4096};
    E e;
    // The empty record list of the random dictionary, and its tables.
    uint32_t records = 0;
    std::optional<TablesCoocInstallees> installees;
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
    std::mt19937 alea(11);
    uint32_t listes[16] = {};
    CoocDico* d = DictionnaireAleatoire(
        alea, listes, [](int) { return true; },
        [&](int r) { return 1 + static_cast<int>(alea() % (r % 3 == 0 ? 12 : 6)); });
    ASSERT_NE(d, nullptr);
    const auto& categories = kCategories;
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

// RefuseRelationSansTest against the list's walk: a relation list naming
// some relations (not 0, 4, 8, 12) with random condition lists, dependants of
// many categories, bare or furnished, asked in turn and again: where it
// answers true, the walk (and VerifieRelationDico) refuses having weighed,
// flagged and marked nothing; it answers true for every relation the list
// does not name, and for some it names.
TEST_F(CoocDicoNoeudTest, RefusalsWithoutATestAreTheWalksRefusalsThatWriteNothing)
{
    std::mt19937 alea(23);
    const auto nommee = [](int r) { return r % 4 != 0; };
    uint32_t listes[16] = {};
    // Short lists too, down to a single code, so that some keep no code.
    CoocDico* d = DictionnaireAleatoire(alea, listes, nommee,
                                        [&](int r) { return 1 + static_cast<int>(alea() % (r % 3 == 0 ? 8 : 2)); });
    ASSERT_NE(d, nullptr);
    const auto& categories = kCategories;
    int sansTest = 0, sansTestNommees = 0, refusAvecTest = 0, tenues = 0;
    for (int tour = 0; tour < 3; ++tour) {
        for (int cat : categories) {
            NoeudScripte* n = arbre.Noeud(cat, arbre.Mot(0, cat));
            if (tour > 0) GarnitNoeud(arbre, n, tour == 1 ? nullptr : &alea);
            n->mot->drapeau4 = alea() % 2 == 0;
            for (int fois = 0; fois < 2; ++fois) {
                for (int r = 0; r <= 15; ++r) {
                    SCOPED_TRACE(testing::Message() << "cat " << cat << " tour " << tour << " rel " << r);
                    const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
                    arbre.ponderations.clear();
                    arbre.drapeauxAnalyseur = 0;
                    arbre.octetCooc = 0;
                    const bool refus = d->RefuseRelationSansTest(r, S(n), cat);
                    // Asking writes nothing.
                    ASSERT_TRUE(arbre.ponderations.empty());
                    ASSERT_EQ(arbre.drapeauxAnalyseur, 0u);
                    ASSERT_EQ(n->drapeaux, marquesN);
                    // The old answer: the walk of the list itself.
                    uint16_t code = 0;
                    const bool tenu = r == 0 || !nommee(r)
                                          ? d->VerifieRelationDico(r, r, S(n), S(tete), &code, false, false)
                                          : ChercheConditionTenue(0, listes[r], false, r, r, 0, S(n), S(tete), &code,
                                                                  nullptr, nullptr);
                    if (refus) {
                        ASSERT_FALSE(tenu);
                        ASSERT_TRUE(arbre.ponderations.empty());
                        ASSERT_EQ(arbre.drapeauxAnalyseur, 0u);
                        ASSERT_EQ(arbre.octetCooc, 0);
                        ASSERT_EQ(n->drapeaux, marquesN);
                        ASSERT_EQ(tete->drapeaux, marquesTete);
                        ++sansTest;
                        if (nommee(r)) ++sansTestNommees;
                    } else {
                        // Unnamed relations but 0 are all refused without a
                        // test.
                        ASSERT_TRUE(r == 0 || nommee(r));
                        ++(tenu ? tenues : refusAvecTest);
                    }
                    n->drapeaux = marquesN;
                    tete->drapeaux = marquesTete;
                    // The dictionary's own test agrees with the walk.
                    if (r != 0 && nommee(r)) {
                        arbre.ponderations.clear();
                        uint16_t codeDico = 0;
                        ASSERT_EQ(d->VerifieRelationDico(r, r, S(n), S(tete), &codeDico, false, false), tenu);
                        n->drapeaux = marquesN;
                        tete->drapeaux = marquesTete;
                    }
                }
            }
        }
    }
    EXPECT_GT(sansTestNommees, 20);
    EXPECT_GT(sansTest, sansTestNommees);
    EXPECT_GT(refusAvecTest, 20);
    EXPECT_GT(tenues, 20);
    // Without a relation list the test always holds: never refused.
    CoocDico* sansListe = Construis(1, records);
    for (int r = 0; r <= 15; ++r) EXPECT_FALSE(sansListe->RefuseRelationSansTest(r, S(arbre.Noeud(113)), 113));
}

// The codes whose test the rule services refuse whatever they are asked
// are left out of the walk kept per relation and category (2533 and 2534,
// whose answer is such a test's; 2619 of category 151, 2628 and 2629 of
// class 637 or category 433, whose every test with an effect is such a
// test here): on random relation lists and dependants, the
// dictionary-level test still gives the answer, code, weights, flags and
// marks of the list's walk, and where the kept walk refuses without a test
// so does the list's walk, having written nothing.
TEST_F(CoocDicoNoeudTest, TheKeptWalkLeavesOutTheCodesWhoseTestTheServicesAlwaysRefuse)
{
    arbre.refusesToujours = {
        TestArbre::TesteFonction21_35_41, TestArbre::TesteClasses635Ou637,  TestArbre::TesteInfinitifA,
        TestArbre::TesteInfinitifB,       TestArbre::TesteInfinitifC,       TestArbre::TesteNoeudAvecPoidsGarde,
        TestArbre::TesteNoeudNominal,     TestArbre::IntroducteurEtFils229, TestArbre::TesteCategorieNominale};
    std::mt19937 alea(31);
    uint32_t listes[16] = {};
    CoocDico* d = DictionnaireAleatoire(
        alea, listes, [](int) { return true; },
        [&](int r) { return 1 + static_cast<int>(alea() % (r % 3 == 0 ? 8 : 2)); });
    ASSERT_NE(d, nullptr);
    const uint64_t laissesAvant = DonneNbCodesRefusesParServices();
    const auto& categories = kCategories;
    int tenues = 0, refusees = 0, sansTest = 0;
    for (int tour = 0; tour < 3; ++tour) {
        for (int cat : categories) {
            NoeudScripte* n = arbre.Noeud(cat, arbre.Mot(0, cat));
            if (tour > 0) GarnitNoeud(arbre, n, tour == 1 ? nullptr : &alea);
            n->mot->drapeau4 = alea() % 2 == 0;
            for (int r = 1; r <= 15; ++r) {
                SCOPED_TRACE(testing::Message() << "cat " << cat << " tour " << tour << " rel " << r);
                const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
                const bool refus = d->RefuseRelationSansTest(r, S(n), cat);
                arbre.ponderations.clear();
                arbre.drapeauxAnalyseur = 0;
                uint16_t codeAvant = 0;
                const bool avant =
                    ChercheConditionTenue(0, listes[r], false, r, r, 0, S(n), S(tete), &codeAvant, nullptr, nullptr);
                const auto ponderationsAvant = arbre.ponderations;
                const uint32_t drapeauxAvant = arbre.drapeauxAnalyseur;
                const uint64_t nAvant = n->drapeaux, teteAvant = tete->drapeaux;
                if (refus) {
                    ASSERT_FALSE(avant);
                    ASSERT_TRUE(ponderationsAvant.empty());
                    ASSERT_EQ(drapeauxAvant, 0u);
                    ASSERT_EQ(nAvant, marquesN);
                    ASSERT_EQ(teteAvant, marquesTete);
                    ++sansTest;
                }
                n->drapeaux = marquesN;
                tete->drapeaux = marquesTete;
                arbre.ponderations.clear();
                arbre.drapeauxAnalyseur = 0;
                uint16_t codeApres = 0;
                const bool apres = d->VerifieRelationDico(r, r, S(n), S(tete), &codeApres, false, false);
                ASSERT_EQ(apres, avant);
                ASSERT_EQ(codeApres, codeAvant);
                ASSERT_EQ(arbre.ponderations, ponderationsAvant);
                ASSERT_EQ(arbre.drapeauxAnalyseur, drapeauxAvant);
                ASSERT_EQ(n->drapeaux, nAvant);
                ASSERT_EQ(tete->drapeaux, teteAvant);
                n->drapeaux = marquesN;
                tete->drapeaux = marquesTete;
                ++(avant ? tenues : refusees);
            }
        }
    }
    EXPECT_GT(DonneNbCodesRefusesParServices(), laissesAvant);
    EXPECT_GT(tenues, 20);
    EXPECT_GT(refusees, 50);
    EXPECT_GT(sansTest, 20);
}

// Hand-made lists: a relation whose codes are all such codes is refused
// without a test once the services refuse their tests whatever they are
// asked, and asked of its test otherwise; a relation with another code
// keeps that code alone. Each dictionary answers as the list's walk under
// its services.
TEST_F(CoocDicoNoeudTest, ARelationOfCodesTheServicesAlwaysRefuseIsRefusedWithoutATest)
{
    const auto liste = [&](std::initializer_list<uint16_t> codes) {
        const uint32_t debut = e.Position(T::kConditionsRelation);
        for (uint16_t c : codes) e.Mot16(T::kConditionsRelation, c).Mot32(T::kConditionsRelation, 0);
        e.Mot16(T::kConditionsRelation, 2009);
        return debut;
    };
    const uint32_t l1 = liste({2534});
    const uint32_t l2 = liste({2533, 2534});
    const uint32_t l3 = liste({2534, 2629});
    const uint32_t table = e.Position(T::kRelations);
    e.Octet(T::kRelations, 2).Mot32(T::kRelations, l1);
    e.Octet(T::kRelations, 3).Mot32(T::kRelations, l2);
    e.Octet(T::kRelations, 4).Mot32(T::kRelations, l3);
    e.Octet(T::kRelations, 0);
    records = e.ListeRecords({});
    installees.emplace(e);
    arbre.classes[637] = {19, 45, 433};
    GarnitNoeud(arbre, tete, nullptr);
    // A dependant of category 433 that every test of the services passes.
    NoeudScripte* n = arbre.Noeud(433, arbre.Mot(0, 433));
    GarnitNoeud(arbre, n, nullptr);
    for (bool toujours : {false, true}) {
        SCOPED_TRACE(toujours ? "refused always" : "asked");
        arbre.refusesToujours.clear();
        if (toujours) arbre.refusesToujours = {TestArbre::TesteFonction21_35_41, TestArbre::TesteClasses635Ou637};
        // A new dictionary: its kept walks are read under these services.
        CoocDico* d = Construis(table, records);
        ASSERT_NE(d, nullptr);
        const uint64_t laissesAvant = DonneNbCodesRefusesParServices();
        for (int r : {1, 2, 3}) {
            SCOPED_TRACE(r);
            const bool refus = d->RefuseRelationSansTest(r, S(n), 433);
            EXPECT_EQ(refus, toujours && r != 3);
            const uint32_t l = r == 1 ? l1 : r == 2 ? l2 : l3;
            uint16_t codeListe = 0, codeDico = 0;
            const bool tenu = ChercheConditionTenue(0, l, false, r, r, 0, S(n), S(tete), &codeListe, nullptr, nullptr);
            EXPECT_EQ(d->VerifieRelationDico(r, r, S(n), S(tete), &codeDico, false, false), tenu);
            EXPECT_EQ(codeDico, codeListe);
            // Asked, the tests hold on the dependant: the first code answers.
            if (!toujours) {
                EXPECT_TRUE(tenu);
                EXPECT_EQ(codeListe, r == 2 ? 2533 : 2534);
            } else {
                EXPECT_EQ(tenu, r == 3);
                if (r == 3) {
                    EXPECT_EQ(codeListe, 2629);
                }
            }
        }
        EXPECT_EQ(DonneNbCodesRefusesParServices() > laissesAvant, toujours);
    }
}

// The search of an entry's relations as it read the entry's relation list
// from the tables on every call.
bool ChercheRelationEntreeDansLaListe(CoocDico* d, int i, uint16_t masque, int* relation, uint16_t code, SArbre* n,
                                      SArbre* o, uint16_t* codeTrouve)
{
    IterCondCooc iter(d->DonneListeRelationsEntree(i), 3);
    typCondCooc record;
    bool echec = false;
    while (iter.Suivant(record)) {
        if (record.monCode > 15 || (masque & (1u << record.monCode)) == 0) continue;
        bool tient = false;
        if (record.maValeur != 0) {
            uint16_t trouve = 0;
            tient = ChercheConditionTenue(0, record.maValeur, code != 2622, record.monCode, record.monCode, code, n, o,
                                          &trouve, nullptr, nullptr);
            if (tient) *codeTrouve = trouve;
        } else {
            tient = code != 2622;
        }
        if (tient) {
            *relation = record.monCode;
            return true;
        }
        echec = true;
    }
    if (echec || (masque & 1u) == 0) return false;
    *relation = 0;
    ServicesArbre* a = DonneServicesArbre();
    ServicesMots* m = DonneServicesMots();
    if ((code == 0 || code == 2622) && a->ADrapeau(n, 0x10) && m->EstLexie(a->DonneNoyau(n), 200)) return false;
    if (code != 2622) return true;
    uint8_t arret = 0;
    const uint16_t test = (d->DonneRelationsEntree(i) & 0x100) != 0 ? 2626 : 0;
    return TesteCodeSurNoeud(0, 0, test, n, o, &arret);
}

// The walks of the entries' condition lists kept from one entry to the
// next (CoocDico::MarchesEntrees), as an attachment asks its entries in
// turn: entries sharing a few condition lists (some records with a
// sub-list), dependants of several categories, bare or full, masks and
// codes wanted or none; every entry gives the answer, relation and code it
// gives when each walks its lists, and the whole turn the same weights,
// analyser flags and marks, in the same order.
TEST_F(CoocDicoNoeudTest, TheEntriesWalksKeptFromOneEntryToTheNextAnswerAsTheirWalks)
{
    const uint16_t codes[] = {2105, 2534, 2535, 2536, 2537, 2539, 2569, 2612, 2613, 2616, 2619, 2626, 2628, 2629};
    std::mt19937 alea(41);
    const uint32_t sousListe = e.ListeSorte5({{2245, 0}});
    std::vector<uint32_t> conditions;
    for (int l = 0; l < 6; ++l) {
        const uint32_t debut = e.Position(T::kConditionsRelation);
        const int nb = 1 + static_cast<int>(alea() % 4);
        for (int k = 0; k < nb; ++k)
            e.Mot16(T::kConditionsRelation, codes[alea() % std::size(codes)])
                .Mot32(T::kConditionsRelation, alea() % 4 == 0 ? sousListe : 0);
        e.Mot16(T::kConditionsRelation, 2009);
        conditions.push_back(debut);
    }
    e.Remplis(T::kRelations, 40);
    std::vector<uint32_t> listes;
    for (int l = 0; l < 24; ++l) {
        const uint32_t debut = e.Position(T::kRelations);
        const int nb = 1 + static_cast<int>(alea() % 4);
        uint8_t cle = 0;
        for (int k = 0; k < nb; ++k) {
            cle = static_cast<uint8_t>(cle + 1 + alea() % 4);
            e.Octet(T::kRelations, cle).Mot32(T::kRelations, alea() % 5 == 0 ? 0 : conditions[alea() % 6]);
        }
        e.Octet(T::kRelations, 0);
        listes.push_back(debut);
    }
    std::vector<E::Record> entrees;
    for (uint32_t l : listes) entrees.push_back(E::Entree(l, 6));
    const uint32_t records = e.ListeRecords(entrees);
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(1, records);
    ASSERT_EQ(d->DonneNbEntrees(), static_cast<int>(listes.size()));
    arbre.classes[637] = {19, 45, 433};
    GarnitNoeud(arbre, tete, nullptr);
    std::vector<NoeudScripte*> noeuds;
    for (int cat : {45, 51, 108, 137, 151, 390, 405, 433, 511}) {
        noeuds.push_back(arbre.Noeud(cat, arbre.Mot(0, cat)));
        NoeudScripte* plein = arbre.Noeud(cat, arbre.Mot(0, cat));
        GarnitNoeud(arbre, plein, &alea);
        noeuds.push_back(plein);
    }
    struct Reponse {
        bool tenu = false;
        int relation = -1;
        uint16_t code = 0;
        bool operator==(const Reponse&) const = default;
    };
    const uint64_t reprisesAvant = DonneNbMarchesEntreesReprises();
    int tenues = 0;
    for (NoeudScripte* n : noeuds) {
        for (int essai = 0; essai < 8; ++essai) {
            SCOPED_TRACE(testing::Message() << "cat " << n->categorie << " essai " << essai);
            const uint16_t masque = essai % 2 == 0 ? static_cast<uint16_t>(alea()) : uint16_t{0xFFFF};
            const uint16_t voulu = essai < 3 ? 0 : (essai < 5 ? 2622 : codes[alea() % std::size(codes)]);
            const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
            // The turn of the entries, kept walks or not.
            const auto tour = [&](bool gardees) {
                n->drapeaux = marquesN;
                tete->drapeaux = marquesTete;
                arbre.ponderations.clear();
                arbre.drapeauxAnalyseur = 0;
                CoocDico::MarchesEntrees marches(voulu, S(n), S(tete));
                std::vector<Reponse> reponses;
                for (int i = 0; i < d->DonneNbEntrees(); ++i) {
                    Reponse r;
                    r.tenu = d->ChercheRelationEntree(i, 0, masque, &r.relation, voulu, S(n), S(tete), &r.code, nullptr,
                                                      gardees ? &marches : nullptr);
                    reponses.push_back(r);
                }
                return std::make_tuple(reponses, arbre.ponderations, arbre.drapeauxAnalyseur, n->drapeaux,
                                       tete->drapeaux);
            };
            const auto sans = tour(false);
            const auto avec = tour(true);
            ASSERT_TRUE(std::get<0>(avec) == std::get<0>(sans));
            ASSERT_EQ(std::get<1>(avec), std::get<1>(sans));
            ASSERT_EQ(std::get<2>(avec), std::get<2>(sans));
            ASSERT_EQ(std::get<3>(avec), std::get<3>(sans));
            ASSERT_EQ(std::get<4>(avec), std::get<4>(sans));
            for (const Reponse& r : std::get<0>(sans)) tenues += r.tenu ? 1 : 0;
            n->drapeaux = marquesN;
            tete->drapeaux = marquesTete;
        }
    }
    EXPECT_GT(tenues, 100);
    // Lists walked again answered from the kept walks.
    EXPECT_GT(DonneNbMarchesEntreesReprises(), reprisesAvant + 100);
    // Kept walks made for other nodes or another code are not asked.
    CoocDico::MarchesEntrees autres(2105, S(noeuds[0]), S(tete));
    int relation = -1;
    uint16_t code = 0;
    const uint64_t avantAutres = DonneNbMarchesEntreesReprises();
    for (int fois = 0; fois < 2; ++fois)
        d->ChercheRelationEntree(0, 0, 0xFFFF, &relation, 2616, S(noeuds[1]), S(tete), &code, nullptr, &autres);
    EXPECT_EQ(DonneNbMarchesEntreesReprises(), avantAutres);
}

TEST_F(CoocDicoNoeudTest, EntryRelationListsReadOnceAnswerAsTheirWalk)
{
    // Entries whose relation lists have 1 to 12 records (more than the
    // lists read once hold), keys ascending with repeats and past relation
    // 15, conditions or none; dependants of several categories, bare or
    // full; masks of one relation, of the places of relation 6, or random;
    // codes wanted, none, or 2622: the answer, relation, code and effects
    // of the walk of the list. Then each entry given another list: its new
    // list answers.
    const uint16_t codes[] = {2105, 2534, 2535, 2536, 2537, 2539, 2569, 2612, 2616, 2619, 2622, 2626, 2628};
    std::mt19937 alea(5);
    std::vector<uint32_t> conditions;
    for (int l = 0; l < 8; ++l) {
        const uint32_t debut = e.Position(T::kConditionsRelation);
        const int nb = 1 + static_cast<int>(alea() % 5);
        for (int k = 0; k < nb; ++k)
            e.Mot16(T::kConditionsRelation, codes[alea() % std::size(codes)]).Mot32(T::kConditionsRelation, 0);
        e.Mot16(T::kConditionsRelation, 2009);
        conditions.push_back(debut);
    }
    e.Remplis(T::kRelations, 40);  // relation-list offsets above the group numbers
    std::vector<uint32_t> listes;
    for (int l = 0; l < 30; ++l) {
        const uint32_t debut = e.Position(T::kRelations);
        const int nb = 1 + static_cast<int>(alea() % 12);
        uint8_t cle = 0;
        for (int k = 0; k < nb; ++k) {
            cle = static_cast<uint8_t>(cle + alea() % 3);
            if (cle == 0) cle = 1;
            e.Octet(T::kRelations, cle).Mot32(T::kRelations, alea() % 3 == 0 ? 0 : conditions[alea() % 8]);
        }
        e.Octet(T::kRelations, 0);
        listes.push_back(debut);
    }
    std::vector<E::Record> entrees;
    for (uint32_t l : listes) entrees.push_back(E::Entree(l, 6));
    const uint32_t records = e.ListeRecords(entrees);
    TablesCoocInstallees installees(e);
    CoocDico* d = Construis(1, records);
    ASSERT_EQ(d->DonneNbEntrees(), static_cast<int>(listes.size()));
    std::vector<NoeudScripte*> noeuds;
    for (int cat : {45, 51, 108, 137, 151, 390, 405, 511}) {
        noeuds.push_back(arbre.Noeud(cat, arbre.Mot(0, cat)));
        NoeudScripte* plein = arbre.Noeud(cat, arbre.Mot(0, cat));
        GarnitNoeud(arbre, plein, &alea);
        noeuds.push_back(plein);
    }
    GarnitNoeud(arbre, tete, nullptr);
    int tenues = 0, refusees = 0;
    const auto compare = [&](int i) {
        for (NoeudScripte* n : noeuds) {
            for (int essai = 0; essai < 6; ++essai) {
                uint16_t masque = 0;
                switch (essai % 3) {
                    case 0: masque = static_cast<uint16_t>(1u << (alea() % 16)); break;
                    case 1: masque = (1u << 6) | (1u << 12) | (1u << 13); break;
                    default: masque = static_cast<uint16_t>(alea()); break;
                }
                const uint16_t voulu = essai < 2 ? 0 : (essai < 4 ? 2622 : codes[alea() % std::size(codes)]);
                const uint64_t marquesN = n->drapeaux, marquesTete = tete->drapeaux;
                arbre.ponderations.clear();
                arbre.drapeauxAnalyseur = 0;
                int relationAvant = -1;
                uint16_t codeAvant = 0;
                const bool avant =
                    ChercheRelationEntreeDansLaListe(d, i, masque, &relationAvant, voulu, S(n), S(tete), &codeAvant);
                const auto ponderationsAvant = arbre.ponderations;
                const uint32_t drapeauxAvant = arbre.drapeauxAnalyseur;
                const uint64_t nAvant = n->drapeaux, teteAvant = tete->drapeaux;
                n->drapeaux = marquesN;
                tete->drapeaux = marquesTete;
                arbre.ponderations.clear();
                arbre.drapeauxAnalyseur = 0;
                int relationApres = -1;
                uint16_t codeApres = 0;
                const bool apres =
                    d->ChercheRelationEntree(i, 0, masque, &relationApres, voulu, S(n), S(tete), &codeApres, nullptr);
                ASSERT_EQ(apres, avant) << "entry " << i << " mask " << masque << " code " << voulu;
                ASSERT_EQ(relationApres, relationAvant) << "entry " << i;
                ASSERT_EQ(codeApres, codeAvant) << "entry " << i;
                ASSERT_EQ(arbre.ponderations, ponderationsAvant) << "entry " << i;
                ASSERT_EQ(arbre.drapeauxAnalyseur, drapeauxAvant) << "entry " << i;
                ASSERT_EQ(n->drapeaux, nAvant);
                ASSERT_EQ(tete->drapeaux, teteAvant);
                ++(avant ? tenues : refusees);
            }
        }
    };
    for (int i = 0; i < d->DonneNbEntrees(); ++i) compare(i);
    auto* modifiables = const_cast<EntreeCooc*>(d->DonneEntrees());
    for (int i = 0; i < d->DonneNbEntrees(); ++i) {
        modifiables[i].MetsListeRelations(listes[(i + 7) % listes.size()]);
        compare(i);
    }
    EXPECT_GT(tenues, 500);
    EXPECT_GT(refusees, 500);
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
