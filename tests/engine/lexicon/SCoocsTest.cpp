#include "engine/lexicon/SCoocs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "tests/engine/lexicon/ArbreScripte.h"
#include "tests/engine/lexicon/EcrivainTablesCooc.h"

namespace {

using T = TablesCooc;
using E = EcrivainTablesCooc;

class SCoocsTest : public ::testing::Test {
protected:
    // A dictionary of `nb` entries, each admitting relation 2 (code 2536)
    // besides relation 0.
    CoocDico* Dico(int nb)
    {
        const uint32_t cond = e.ListeSorte4({{2536, 0}});
        e.Remplis(T::kRelations, 40);
        const uint32_t rel = e.ListeRelations({{3, cond}});
        std::vector<E::Record> records;
        for (int i = 0; i < nb; ++i) records.push_back(E::Entree(rel, 6));
        const uint32_t liste = e.ListeRecords(records);
        installees = std::make_unique<TablesCoocInstallees>(e);
        return CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0);
    }
    Tas tas{1 << 16, 1 << 16};
    E e;
    std::unique_ptr<TablesCoocInstallees> installees;
    ArbreScripte arbre;
    NoeudScripte* tete = arbre.Noeud(151);
};

TEST_F(SCoocsTest, NoEntriesGiveEmptyMasksAndNoAttachment)
{
    SCoocs vide(nullptr, &tas);
    EXPECT_EQ(vide.DonnePossibles(), 0u);
    EXPECT_EQ(vide.DonneSatisfaits(), 0u);
    EXPECT_EQ(vide.DonneAttendues(), 0);
    EXPECT_EQ(vide.Rattache(S(arbre.Noeud(405)), S(tete), 2, 0, 0, &tas, false, true, nullptr), nullptr);
    SCoocs sansEntrees(Dico(0), &tas);
    EXPECT_EQ(sansEntrees.DonnePossibles(), 0u);
    EXPECT_EQ(sansEntrees.Rattache(S(arbre.Noeud(405)), S(tete), 2, 0, 0, &tas, false, true, nullptr), nullptr);
}

TEST_F(SCoocsTest, InitialStateAndAttachmentsToCompletion)
{
    SCoocs s(Dico(3), &tas);
    EXPECT_EQ(s.DonnePossibles(), 7u);
    EXPECT_EQ(s.DonneAttendues(), (1u << 0) | (1u << 2));
    EXPECT_EQ(s.DonnePoidsMax(), 128);
    // Relation 13 before 12, and 12 before 6, fail at once.
    EXPECT_EQ(s.Rattache(S(arbre.Noeud(405)), S(tete), 13, 0, 0, &tas, false, true, nullptr), nullptr);
    EXPECT_EQ(s.Rattache(S(arbre.Noeud(405)), S(tete), 12, 0, 0, &tas, false, true, nullptr), nullptr);
    // A dependant that no entry admits.
    EXPECT_EQ(s.Rattache(S(arbre.Noeud(390)), S(tete), 2, 0, 0, &tas, false, true, nullptr), nullptr);

    SCoocs* apres = s.Rattache(S(arbre.Noeud(405)), S(tete), 2, 0, 0, &tas, false, true, nullptr);
    ASSERT_NE(apres, nullptr);
    EXPECT_NE(apres, &s);
    EXPECT_EQ(apres->DonnePossibles(), 7u);
    EXPECT_EQ(apres->DonneRemplies(), 1u << 2);
    EXPECT_EQ(apres->DonneAttendues(), 1u);
    EXPECT_EQ(apres->DonneCode(), 2536);
    EXPECT_EQ(apres->DonneCandidats()[0].mesMarques, 1u << 2);
    EXPECT_EQ(s.DonneRemplies(), 0);  // the source set is unchanged

    // The subject completes every entry.
    SCoocs* complet = apres->Rattache(S(arbre.Noeud(117)), S(tete), 0, 0, 0, &tas, true, true, nullptr);
    ASSERT_EQ(complet, apres);
    EXPECT_EQ(complet->DonneSatisfaits(), 7u);
    EXPECT_EQ(complet->DonnePossibles(), 0u);
    int ratio = 0;
    complet->ChoisisMeilleurs(&ratio, true);
    EXPECT_EQ(ratio, 128);
    EXPECT_EQ(complet->DonneSatisfaits(), 7u);
}

TEST_F(SCoocsTest, BestEntriesFollowTheRunningMaximum)
{
    SCoocs s(Dico(3), &tas);
    CandidatCooc* c = s.DonneCandidats();
    c[0].monPoids = 100;
    c[1].monPoids = 80;
    c[2].monPoids = 120;
    s.RelationRemplie(0x0005);
    ASSERT_EQ(s.DonneSatisfaits(), 7u);
    int ratio = 0;
    s.ChoisisMeilleurs(&ratio, true);
    EXPECT_EQ(s.DonneSatisfaits(), 0b101u);
    EXPECT_EQ(ratio, 120 * 128 / 128);
    EXPECT_EQ(s.DonnePoidsMax(), 120);
}

TEST_F(SCoocsTest, PlacesOfTheThreeComplements)
{
    CandidatCooc c;
    c.MetsCompteur(12, 1);
    EXPECT_EQ(SCoocs::MasqueRelationCandidat(c, 6, 6, nullptr), (1u << 6) | (1u << 13));
    CandidatCooc autre;
    autre.MetsCompteur(13, 2);
    EXPECT_EQ(SCoocs::MasqueRelationCandidat(c, 6, 6, &autre), 1u << 13);
    EXPECT_EQ(SCoocs::MasqueRelationCandidat(c, 2, 2, nullptr), 1u << 2);

    CandidatCooc d;
    d.mesCompteurs = 0xC0;  // bits 6-7 are left alone
    SCoocs::CompteRelation(d, 6, 6, true);
    SCoocs::CompteRelation(d, 6, 12, true);
    EXPECT_EQ(d.Compteur(6), 1);
    EXPECT_EQ(d.Compteur(12), 2);
    SCoocs::CompteRelation(d, 6, 13, false);
    EXPECT_EQ(d.Compteur(6), 2);
    EXPECT_EQ(d.Compteur(12), 3);
    EXPECT_EQ(d.Compteur(13), 1);
    EXPECT_EQ(d.mesCompteurs & 0xC0, 0xC0);
    EXPECT_EQ(SCoocs::DonneRangRelation(d, 12), 3);
    EXPECT_EQ(SCoocs::DonneRangRelation(d, 2), 1);
    SCoocs::CompteRelation(d, 2, 6, false);  // other relations change nothing
    EXPECT_EQ(d.Compteur(6), 2);
}

TEST_F(SCoocsTest, QueriesOverTheSets)
{
    SCoocs s(Dico(2), &tas);
    EXPECT_TRUE(s.ACooccurrence(2, 2536, 0, true, false));
    EXPECT_FALSE(s.ACooccurrence(2, 2538, 0, true, false));
    EXPECT_FALSE(s.ACooccurrence(2, 2536, 2, true, false));
    EXPECT_TRUE(s.TousAdmettent(1u << 2, 0));
    EXPECT_FALSE(s.TousAdmettent(1u << 4, 0));
    s.RetireCandidatsAvec(1u << 2);
    EXPECT_EQ(s.DonnePossibles(), 0u);
    EXPECT_EQ(s.DonneAttendues(), 0);
    SCoocs* copie = s.Duplique(&tas);
    EXPECT_TRUE(SCoocs::SontEgaux(&s, copie));
    SCoocsAccord accord(s, &tas);
    EXPECT_EQ(accord.DonneSCoocsSource(), &s);
    EXPECT_EQ(s.DonneSCoocsSource(), &s);
}

TEST_F(SCoocsTest, RelationsFilledWithoutNode)
{
    SCoocs s(Dico(2), &tas);
    s.AjouteRelationSansNoeud(2, true);
    EXPECT_EQ(s.DonnePossibles(), 3u);
    EXPECT_EQ(s.DonneAttendues(), 1u);
    s.AjouteRelationSansNoeud(0, false);
    EXPECT_EQ(s.DonneSatisfaits(), 3u);
    EXPECT_EQ(s.DonnePossibles(), 0u);
    SCoocs t(s.DonneDico(), &tas);
    t.ReporteRelations(s);
    EXPECT_EQ(t.DonneSatisfaits(), 3u);
    // Relation 4 is listed by no entry: every possible entry is dropped.
    SCoocs u(s.DonneDico(), &tas);
    u.AjouteRelationSansNoeud(4, false);
    EXPECT_EQ(u.DonnePossibles(), 0u);
}

// The attachment table's predicate of the last attachment test.
struct AppelTable {
    SArbre* tete;
    SArbre* dependant;
    int relation;
};
AppelTable gAppel;
bool gReponseTable = false;

bool PredicatTable(SArbre* tete, SArbre* dependant, int relation)
{
    gAppel = {tete, dependant, relation};
    return gReponseTable;
}

TEST_F(SCoocsTest, AttachmentPredicatesUnlessChecking)
{
    SCoocs s(Dico(2), &tas);
    NoeudScripte* objet = arbre.Noeud(405);
    // The rule base's predicate refuses the dependant.
    arbre.refusRattachement.insert({2, objet});
    EXPECT_EQ(s.Rattache(S(objet), S(tete), 2, 7, 0, &tas, false, false, nullptr), nullptr);
    EXPECT_NE(s.Rattache(S(objet), S(tete), 2, 7, 0, &tas, false, true, nullptr), nullptr);
    arbre.refusRattachement.clear();
    // The table has a predicate for category 7 and choice 1 only.
    arbre.tableRattachement[{7, 1}] = &PredicatTable;
    gReponseTable = false;
    EXPECT_NE(s.Rattache(S(objet), S(tete), 2, 7, 0, &tas, false, false, nullptr), nullptr);
    EXPECT_NE(s.Rattache(S(objet), S(tete), 2, 8, 1, &tas, false, false, nullptr), nullptr);
    EXPECT_EQ(s.Rattache(S(objet), S(tete), 2, 7, 1, &tas, false, false, nullptr), nullptr);
    EXPECT_EQ(gAppel.tete, S(tete));
    EXPECT_EQ(gAppel.dependant, S(objet));
    EXPECT_EQ(gAppel.relation, 2);
    EXPECT_NE(s.Rattache(S(objet), S(tete), 2, 7, 1, &tas, false, true, nullptr), nullptr);  // checking
    gReponseTable = true;
    SCoocs* apres = s.Rattache(S(objet), S(tete), 2, 7, 1, &tas, false, false, nullptr);
    ASSERT_NE(apres, nullptr);
    EXPECT_EQ(apres->DonneRemplies(), 1u << 2);
    EXPECT_EQ(s.DonneRemplies(), 0);
}

// Relation 12 stands only once relation 6 is attached, and reaches the
// attachment table's predicate as 6; without it the predicate is never
// asked.
TEST_F(SCoocsTest, Relation12ReachesTheTableAs6AfterRelation6)
{
    const uint32_t cond = e.ListeSorte4({{2536, 0}});
    e.Remplis(T::kRelations, 40);
    const uint32_t rel = e.ListeRelations({{7, cond}});
    const uint32_t liste = e.ListeRecords({E::Entree(rel, 6), E::Entree(rel, 6)});
    installees = std::make_unique<TablesCoocInstallees>(e);
    SCoocs s(CoocDico::ConstruisCoocDico(nullptr, &tas, 1, liste, 0, 0, 0), &tas);
    NoeudScripte* complement = arbre.Noeud(405);
    arbre.tableRattachement[{7, 1}] = &PredicatTable;
    gReponseTable = true;
    gAppel = {nullptr, nullptr, -1};
    EXPECT_EQ(s.Rattache(S(complement), S(tete), 12, 7, 1, &tas, false, false, nullptr), nullptr);
    EXPECT_EQ(gAppel.relation, -1);
    SCoocs* apres6 = s.Rattache(S(complement), S(tete), 6, 7, 1, &tas, false, false, nullptr);
    ASSERT_NE(apres6, nullptr);
    EXPECT_EQ(gAppel.relation, 6);
    gAppel = {nullptr, nullptr, -1};
    NoeudScripte* second = arbre.Noeud(405);
    apres6->Rattache(S(second), S(tete), 12, 7, 1, &tas, false, false, nullptr);
    EXPECT_EQ(gAppel.relation, 6);
    EXPECT_EQ(gAppel.dependant, S(second));
    // Relation 13 needs relation 12 attached: the predicate is not asked.
    gAppel = {nullptr, nullptr, -1};
    EXPECT_EQ(apres6->Rattache(S(second), S(tete), 13, 7, 1, &tas, false, false, nullptr), nullptr);
    EXPECT_EQ(gAppel.relation, -1);
}

// RefuseRelationDEmblee against the attachment itself, for every relation
// and every state of the filled relations 6 and 12 (with another one
// besides or not), with and without candidates: where it answers true the
// attachment is null and has asked and weighed nothing; where it answers
// false the attachment asks the rule base's predicate.
TEST_F(SCoocsTest, RelationsRefusedAtOnceAskNothing)
{
    SCoocs modele(Dico(2), &tas);
    CandidatCooc candidats[2] = {};
    NoeudScripte* dependant = arbre.Noeud(405);
    int refusees = 0;
    int essayees = 0;
    for (const bool avecCandidats : {true, false}) {
        for (uint16_t remplies = 0; remplies < 8; ++remplies) {
            const uint16_t masque =
                static_cast<uint16_t>(((remplies & 1) != 0 ? 1u << 6 : 0) | ((remplies & 2) != 0 ? 1u << 12 : 0) |
                                      ((remplies & 4) != 0 ? 1u << 3 : 0));
            SCoocs s(modele, 0b11, 0, 0, masque, 0, avecCandidats ? candidats : nullptr);
            for (int relation = -2; relation <= 17; ++relation) {
                SCOPED_TRACE(testing::Message() << "relation " << relation << ", filled " << masque
                                                << (avecCandidats ? "" : ", no candidates"));
                arbre.nbPredicatsRattachement = 0;
                arbre.poidsCandidat = 100;
                arbre.octetCooc = 0;
                const bool dEmblee = s.RefuseRelationDEmblee(relation);
                SCoocs* r = s.Rattache(S(dependant), S(tete), relation, 0, 0, &tas, false, false, nullptr);
                if (dEmblee) {
                    ++refusees;
                    EXPECT_EQ(r, nullptr);
                    EXPECT_EQ(arbre.nbPredicatsRattachement, 0);
                    EXPECT_EQ(arbre.poidsCandidat, 100);
                    EXPECT_EQ(arbre.octetCooc, 0);
                } else {
                    ++essayees;
                    EXPECT_EQ(arbre.nbPredicatsRattachement, 1);
                }
                // Refused at once exactly for the cases the attachment
                // names.
                const bool attendu = !avecCandidats || relation < 0 || relation > 15 ||
                                     (relation == 12 && (masque & (1u << 6)) == 0) ||
                                     (relation == 13 && (masque & (1u << 12)) == 0);
                EXPECT_EQ(dEmblee, attendu);
            }
        }
    }
    EXPECT_GT(refusees, 0);
    EXPECT_GT(essayees, 0);
    // Without a dictionary nothing is attached.
    SCoocs vide(nullptr, &tas);
    for (int relation = 0; relation <= 15; ++relation) EXPECT_TRUE(vide.RefuseRelationDEmblee(relation));
}

// RefuseApresFiltreSansTest against Rattache: a dictionary whose relation
// list names relation 2 only (code 2536, which holds), entries awaiting
// relations 0, 1, 2 and 6: for every relation, and a subject asked as a
// direct object (flag 0x02), where it answers true the attachment is null
// having asked the filter at most and weighed nothing.
TEST_F(SCoocsTest, RefusalsAfterTheFilterWithoutATest)
{
    const uint32_t cond = e.ListeSorte4({{2536, 0}});
    e.Remplis(T::kRelations, 40);
    const uint32_t table = e.Position(T::kRelations);
    e.Octet(T::kRelations, 3).Mot32(T::kRelations, cond).Octet(T::kRelations, 0);
    const uint32_t rel = e.ListeRelations({{1, 0}, {2, cond}, {3, cond}, {7, 0}});
    const uint32_t liste = e.ListeRecords({E::Entree(rel, 6), E::Entree(rel, 6)});
    installees = std::make_unique<TablesCoocInstallees>(e);
    SCoocs s(CoocDico::ConstruisCoocDico(nullptr, &tas, table, liste, 0, 0, 0), &tas);
    int refusees = 0, attachees = 0;
    for (const bool objet : {false, true}) {
        NoeudScripte* dependant = arbre.Noeud(405);
        if (objet) dependant->drapeaux |= 0x02;
        for (int relation = 0; relation <= 15; ++relation) {
            SCOPED_TRACE(testing::Message() << "relation " << relation << (objet ? ", flag 0x02" : ""));
            arbre.nbPredicatsRattachement = 0;
            arbre.poidsCandidat = 100;
            arbre.octetCooc = 0;
            arbre.drapeauxAnalyseur = 0;
            const bool refus = s.RefuseApresFiltreSansTest(S(dependant), 405, relation);
            EXPECT_EQ(arbre.poidsCandidat, 100);
            // The same answer with the dictionary's relation read by the caller.
            EXPECT_EQ(
                s.RefuseApresFiltreSansTest(S(dependant), 405, relation, s.RelationDicoPour(S(dependant), relation)),
                refus);
            SCoocs* r = s.Rattache(S(dependant), S(tete), relation, 0, 0, &tas, false, false, nullptr);
            if (refus) {
                ++refusees;
                EXPECT_EQ(r, nullptr);
                EXPECT_LE(arbre.nbPredicatsRattachement, 1);
                EXPECT_EQ(arbre.poidsCandidat, 100);
                EXPECT_EQ(arbre.octetCooc, 0);
                EXPECT_EQ(arbre.drapeauxAnalyseur, 0u);
            } else if (r != nullptr) {
                ++attachees;
            }
            // Relation 2 is named and holds; 0 is asked as such, or as 1
            // (not named) under flag 0x02; the others are not named.
            const bool attendu = relation == 0 ? objet : relation != 2;
            EXPECT_EQ(refus, attendu);
        }
    }
    EXPECT_GT(refusees, 10);
    EXPECT_GT(attachees, 0);
}

// The dictionary's test asked before the filter (TestDicoSansEffetHorsCandidat,
// TesteRelationDico) against Rattache alone: a dictionary whose relation
// list names relation 1 (code 2616, which weighs a dependant of category
// 373 whose word is of category 456, and 2619, which raises analyser flag
// 0x800 for category 41), relation 2 (2536, no sub-list either) and
// relation 3 (2536 with a sub-list). For every relation, dependants of four
// categories with and without flag 0x02, and a filter that accepts or
// refuses: where the test may be asked first it writes nothing but the
// candidate's weight and analyser flags and asks no filter; its refusal is
// Rattache's; and once the candidate is put back, Rattache gives the same
// set and leaves the same candidate and nodes as alone.
TEST_F(SCoocsTest, TheDictionarysTestBeforeTheFilter)
{
    e.Remplis(T::kRelations, 40);
    const uint32_t poids = e.ListeSorte4({{2616, 0}, {2619, 0}});
    const uint32_t simple = e.ListeSorte4({{2536, 0}});
    const uint32_t sousListe = e.ListeSorte4({{2536, e.ListeSorte5({{2536, 0}})}});
    const uint32_t table = e.ListeRelations({{2, poids}, {3, simple}, {4, sousListe}});
    const uint32_t rel = e.ListeRelations({{1, 0}, {2, poids}, {3, simple}, {4, simple}});
    const uint32_t liste = e.ListeRecords({E::Entree(rel, 6), E::Entree(rel, 5)});
    installees = std::make_unique<TablesCoocInstallees>(e);
    SCoocs s(CoocDico::ConstruisCoocDico(nullptr, &tas, table, liste, 0, 0, 0), &tas);
    const int nb = s.DonneDico()->DonneNbEntrees();
    ASSERT_EQ(nb, 2);

    struct Etat {
        uint8_t poids;
        uint32_t drapeaux;
        uint8_t octet;
        std::vector<int> ponderations;
        uint64_t drapeauxTete;
        uint64_t drapeauxDependant;
        bool operator==(const Etat&) const = default;
    };
    NoeudScripte* dependant = nullptr;
    const auto lis = [&] {
        return Etat{arbre.poidsCandidat, arbre.drapeauxAnalyseur, arbre.octetCooc,
                    arbre.ponderations,  tete->drapeaux,          dependant->drapeaux};
    };
    const auto remets = [&](const Etat& etat) {
        arbre.poidsCandidat = etat.poids;
        arbre.drapeauxAnalyseur = etat.drapeaux;
        arbre.octetCooc = etat.octet;
        arbre.ponderations = etat.ponderations;
        arbre.nbPredicatsRattachement = 0;
    };
    const auto memes = [&](const SCoocs* a, const SCoocs* b) {
        if (a == nullptr || b == nullptr) return a == b;
        return SCoocs::SontEgaux(a, b) && a->DonnePoidsMax() == b->DonnePoidsMax() &&
               std::memcmp(a->DonneCandidats(), b->DonneCandidats(), nb * sizeof(CandidatCooc)) == 0;
    };
    int avant = 0, refusees = 0, tenues = 0, attachees = 0;
    // Subjects: 117 holds, 469 holds with a weight, 469 as an infinitive
    // that the position test admits may not go first.
    NoeudScripte* infinitif = arbre.Noeud(469);
    infinitif->modes = 16;
    infinitif->position = true;
    std::vector<NoeudScripte*> dependants = {arbre.Noeud(373, arbre.Mot(0, 456)),
                                             arbre.Noeud(41),
                                             arbre.Noeud(405),
                                             arbre.Noeud(390),
                                             arbre.Noeud(117),
                                             arbre.Noeud(469),
                                             infinitif};
    for (NoeudScripte* d : dependants) {
        dependant = d;
        for (const bool objet : {false, true}) {
            d->drapeaux = objet ? 0x02 : 0;
            for (const bool filtreRefuse : {false, true}) {
                for (int relation = 0; relation <= 15; ++relation) {
                    SCOPED_TRACE(testing::Message()
                                 << "category " << d->categorie << ", relation " << relation
                                 << (objet ? ", flag 0x02" : "") << (filtreRefuse ? ", filter refusing" : ""));
                    const int r = relation == 12 || relation == 13 ? 6 : relation;
                    arbre.refusRattachement.clear();
                    if (filtreRefuse) arbre.refusRattachement.insert({r, d});
                    const Etat depart{100, 0, 0, {}, tete->drapeaux, d->drapeaux};
                    remets(depart);
                    SCoocs* seul = s.Rattache(S(d), S(tete), relation, 0, 0, &tas, false, false, nullptr);
                    const Etat apresSeul = lis();
                    remets(depart);
                    const bool possible = s.TestDicoSansEffetHorsCandidat(S(d), relation);
                    EXPECT_EQ(lis(), depart);
                    const int relationDico = s.RelationDicoPour(S(d), relation);
                    EXPECT_EQ(s.TestDicoSansEffetHorsCandidat(S(d), relation, relationDico), possible);
                    EXPECT_EQ(lis(), depart);
                    // Relations 1 and 2 (a subject asked as a direct object
                    // under flag 0x02), the subject but for the infinitive,
                    // not 3 (a sub-list) nor those not named; 12 and 13 are
                    // refused at once.
                    EXPECT_EQ(possible, relation == 1 || relation == 2 || (relation == 0 && (objet || d != infinitif)));
                    if (!possible) continue;
                    ++avant;
                    const bool tient = s.TesteRelationDico(S(d), S(tete), relation);
                    const Etat apresTest = lis();
                    // From the same state, with the dictionary's relation read
                    // by the caller: the same answer and writes.
                    remets(depart);
                    EXPECT_EQ(s.TesteRelationDico(S(d), S(tete), relation, relationDico), tient);
                    EXPECT_EQ(lis(), apresTest);
                    EXPECT_EQ(arbre.nbPredicatsRattachement, 0);
                    EXPECT_EQ(apresTest.octet, depart.octet);
                    EXPECT_EQ(apresTest.drapeauxTete, depart.drapeauxTete);
                    EXPECT_EQ(apresTest.drapeauxDependant, depart.drapeauxDependant);
                    if (!tient) {
                        ++refusees;
                        EXPECT_EQ(seul, nullptr);
                        continue;
                    }
                    ++tenues;
                    remets(depart);
                    SCoocs* ensuite = s.Rattache(S(d), S(tete), relation, 0, 0, &tas, false, false, nullptr);
                    EXPECT_TRUE(memes(ensuite, seul));
                    EXPECT_EQ(lis(), apresSeul);
                    if (seul != nullptr) ++attachees;
                }
            }
        }
    }
    EXPECT_GT(refusees, 10);
    EXPECT_GT(tenues, 10);
    EXPECT_GT(attachees, 4);
    EXPECT_EQ(avant, refusees + tenues);
    // Some test weighed or raised a flag on the way.
    remets(Etat{100, 0, 0, {}, 0, 0});
    dependant = dependants[0];
    dependant->drapeaux = 0;
    EXPECT_TRUE(s.TesteRelationDico(S(dependants[0]), S(tete), 1));
    EXPECT_LT(arbre.poidsCandidat, 100);
    EXPECT_TRUE(s.TesteRelationDico(S(dependants[1]), S(tete), 1));
    EXPECT_EQ(arbre.drapeauxAnalyseur, 0x800u);
    remets(Etat{100, 0, 0, {}, 0, 0});
    dependant = dependants[5];
    dependant->drapeaux = 0;
    EXPECT_TRUE(s.TesteRelationDico(S(dependants[5]), S(tete), 0));
    EXPECT_EQ(arbre.poidsCandidat, 75);
}

TEST_F(SCoocsTest, SetFromExplicitMasks)
{
    SCoocs modele(Dico(3), &tas);
    modele.AjouteRelationSansNoeud(2, false);
    CandidatCooc* c = modele.DonneCandidats();
    c[1].monPoids = 90;
    int ratio = 0;
    modele.ChoisisMeilleurs(&ratio, false);
    ASSERT_EQ(modele.DonnePoidsMax(), 128);
    CandidatCooc candidats[3] = {};
    candidats[2].monPoids = 64;
    SCoocs s(modele, 0b110, 0b001, 1u << 0, 1u << 4, 2536, candidats);
    EXPECT_EQ(s.DonneDico(), modele.DonneDico());
    EXPECT_EQ(s.DonnePossibles(), 0b110u);
    EXPECT_EQ(s.DonneSatisfaits(), 0b001u);
    EXPECT_EQ(s.DonneAttendues(), 1u);
    EXPECT_EQ(s.DonneRemplies(), 1u << 4);
    EXPECT_EQ(s.DonneRempliesCumul(), 1u << 2);  // the model's
    EXPECT_EQ(s.DonneCode(), 2536);
    EXPECT_EQ(s.DonnePoidsMax(), 128);
    EXPECT_EQ(s.DonneCandidats(), candidats);
    // Entries beyond the dictionary are never in the masks; without
    // candidates the masks are empty.
    SCoocs large(modele, ~uint64_t{0}, ~uint64_t{0}, 0, 0, 0, candidats);
    EXPECT_EQ(large.DonnePossibles(), 0b111u);
    EXPECT_EQ(large.DonneSatisfaits(), 0b111u);
    SCoocs sans(modele, 0b111, 0b111, 0, 0, 0, nullptr);
    EXPECT_EQ(sans.DonnePossibles(), 0u);
    EXPECT_EQ(sans.DonneSatisfaits(), 0u);
}

}  // namespace
