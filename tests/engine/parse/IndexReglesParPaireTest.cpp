#include "engine/parse/IndexReglesParPaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/parse/RegleBinaire.h"
#include "engine/words/ClassesCategories.h"

namespace {

using R = RegleBinaire;

RegleBinaire Regle(uint16_t tete, uint16_t dependant, uint16_t fonction, uint8_t gauche = 1, uint8_t facteur = 0)
{
    return RegleBinaire{R::Categories(tete, dependant, 0), fonction, gauche, facteur, 0, 0, nullptr};
}

// The rule numbers of the run of a pair (empty when none).
std::vector<uint16_t> Serie(const IndexReglesParPaire& index, uint16_t gauche, uint16_t droite)
{
    std::vector<uint16_t> r;
    const uint32_t o = index.Cherche(gauche, droite);
    if (o == IndexReglesParPaire::kAucuneSerie) return r;
    const uint16_t* s = index.DonneSeries();
    EXPECT_NE(s[o] & IndexReglesParPaire::kDebutSerie, 0);
    for (uint32_t i = o; i == o || (s[i] & IndexReglesParPaire::kDebutSerie) == 0; ++i)
        r.push_back(s[i] & IndexReglesParPaire::kNumeroRegle);
    return r;
}

bool EstPremier(uint32_t p)
{
    for (uint32_t d = 2; d * d <= p; ++d)
        if (p % d == 0) return false;
    return p > 1;
}

TEST(IndexReglesParPaire, CapaciteEstUnPremierAuDelaDesPas)
{
    for (std::size_t n : {0u, 1u, 2u, 10u, 148u, 149u, 1000u, 5000u}) {
        const uint32_t p = IndexReglesParPaire::CapacitePour(n);
        EXPECT_TRUE(EstPremier(p)) << n;
        EXPECT_GT(p, 191u) << n;
        EXPECT_GE(p, n * 13 / 10) << n;
    }
    EXPECT_EQ(IndexReglesParPaire::CapacitePour(0), 193u);
    EXPECT_EQ(IndexReglesParPaire::CapacitePour(1000), 4001u);
}

// 0, 1, 2 and 10 pairs, with keys chosen to share home slots: every pair is
// found, and an absent pair is answered without looping.
TEST(IndexReglesParPaire, TrouveChaquePaireEtRienDAutre)
{
    for (int nbPaires : {0, 1, 2, 10}) {
        std::vector<RegleBinaire> regles;
        for (int i = 0; i < nbPaires; ++i)
            // Left categories 8 apart take the same probe step; rights 193
            // apart (the capacity) share home slots (no category class
            // among them).
            regles.push_back(Regle(static_cast<uint16_t>(8 * i + 1), static_cast<uint16_t>((193 * i) % 570), 5));
        regles.push_back(RegleBinaire{});
        IndexReglesParPaire index;
        ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
        EXPECT_EQ(index.DonneNbPaires(), static_cast<std::size_t>(nbPaires));
        EXPECT_EQ(index.DonneTailleSeries(), static_cast<std::size_t>(nbPaires) + 1);
        EXPECT_EQ(index.DonneSeries()[nbPaires], IndexReglesParPaire::kDebutSerie);
        for (int i = 0; i < nbPaires; ++i)
            EXPECT_EQ(Serie(index, static_cast<uint16_t>(8 * i + 1), static_cast<uint16_t>((193 * i) % 570)),
                      std::vector<uint16_t>{static_cast<uint16_t>(i)});
        EXPECT_EQ(index.Cherche(2, 3), IndexReglesParPaire::kAucuneSerie);
        EXPECT_EQ(index.Cherche(1023, 1023), IndexReglesParPaire::kAucuneSerie);
    }
}

// Random tables of rules on every 10-bit category (no class among them),
// either side the head: every pair of categories, with a run or not, gets
// the run of its rules and only those, whether its presence bit is set or
// not; a pair's rules are the rules written for it.
TEST(IndexReglesParPaire, ToutesLesPairesCommeLesRegles)
{
    std::mt19937 alea(20261231);
    for (int essai = 0; essai < 4; ++essai) {
        std::vector<RegleBinaire> regles;
        std::set<std::pair<uint16_t, uint16_t>> paires;
        std::vector<std::vector<uint16_t>> attendues(1024 * 1024);
        const int nb = essai == 0 ? 1 : 300 * essai;
        while (static_cast<int>(regles.size()) < nb) {
            // Some rules on the same pairs, so that runs have several rules.
            const uint16_t t = static_cast<uint16_t>(alea() % (essai == 3 ? 40 : 1023));
            const uint16_t d = static_cast<uint16_t>(alea() % 1023);
            if (EstClasseDeCategories(t) || EstClasseDeCategories(d)) continue;
            const uint8_t gauche = static_cast<uint8_t>(alea() % 2);
            const uint16_t g = gauche ? t : d, dr = gauche ? d : t;
            attendues[static_cast<std::size_t>(g) << 10 | dr].push_back(static_cast<uint16_t>(regles.size()));
            paires.insert({g, dr});
            regles.push_back(Regle(t, d, 7, gauche));
        }
        regles.push_back(RegleBinaire{});
        IndexReglesParPaire index;
        ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
        EXPECT_EQ(index.DonneNbPaires(), paires.size());
        for (uint32_t g = 0; g < 1024; ++g)
            for (uint32_t d = 0; d < 1024; ++d) {
                const std::vector<uint16_t>& a = attendues[g << 10 | d];
                if (a.empty()) {
                    ASSERT_EQ(index.Cherche(static_cast<uint16_t>(g), static_cast<uint16_t>(d)),
                              IndexReglesParPaire::kAucuneSerie)
                        << essai << " " << g << " " << d;
                    continue;
                }
                std::vector<uint16_t> serie = Serie(index, static_cast<uint16_t>(g), static_cast<uint16_t>(d));
                std::sort(serie.begin(), serie.end());
                ASSERT_EQ(serie, a) << essai << " " << g << " " << d;
            }
    }
}

// The rules for any category on one side, or on both, among rules of plain
// categories: every pair of categories finds the run the rules give it, the
// any-category look-ups (read from their own tables) as the others.
TEST(IndexReglesParPaire, LesReglesPourToutesCategoriesCommeLesAutres)
{
    std::mt19937 alea(20261232);
    for (int essai = 0; essai < 3; ++essai) {
        std::vector<RegleBinaire> regles;
        std::vector<std::vector<uint16_t>> attendues(1024 * 1024);
        const int nb = 200 * (essai + 1);
        while (static_cast<int>(regles.size()) < nb) {
            uint16_t t = static_cast<uint16_t>(alea() % 1023);
            uint16_t d = static_cast<uint16_t>(alea() % 1023);
            // One rule in three for any head, one in three for any dependant.
            const uint32_t sorte = alea() % 9;
            if (sorte < 3) t = R::kToutesCategories;
            if (sorte >= 2 && sorte < 5) d = R::kToutesCategories;
            if (EstClasseDeCategories(t) || EstClasseDeCategories(d)) continue;
            const uint8_t gauche = static_cast<uint8_t>(alea() % 2);
            const uint16_t g = gauche ? t : d, dr = gauche ? d : t;
            attendues[static_cast<std::size_t>(g) << 10 | dr].push_back(static_cast<uint16_t>(regles.size()));
            regles.push_back(Regle(t, d, 7, gauche));
        }
        regles.push_back(RegleBinaire{});
        IndexReglesParPaire index;
        ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
        int toutes = 0;
        for (uint32_t g = 0; g < 1024; ++g)
            for (uint32_t d = 0; d < 1024; ++d) {
                const std::vector<uint16_t>& a = attendues[g << 10 | d];
                std::vector<uint16_t> serie = Serie(index, static_cast<uint16_t>(g), static_cast<uint16_t>(d));
                std::sort(serie.begin(), serie.end());
                ASSERT_EQ(serie, a) << essai << " " << g << " " << d;
                if (!a.empty() && (g == R::kToutesCategories || d == R::kToutesCategories)) ++toutes;
            }
        EXPECT_GT(toutes, 10) << essai;
    }
    // Emptied, the index answers none for them too.
    IndexReglesParPaire index;
    const std::vector<RegleBinaire> regles = {Regle(R::kToutesCategories, 45, 3), RegleBinaire{}};
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
    EXPECT_NE(index.Cherche(R::kToutesCategories, 45), IndexReglesParPaire::kAucuneSerie);
    index.Vide();
    EXPECT_EQ(index.Cherche(R::kToutesCategories, 45), IndexReglesParPaire::kAucuneSerie);
    EXPECT_EQ(index.Cherche(45, R::kToutesCategories), IndexReglesParPaire::kAucuneSerie);
}

TEST(IndexReglesParPaire, TableVideOuNulle)
{
    IndexReglesParPaire index;
    EXPECT_TRUE(index.Construis(nullptr, 0, nullptr));
    EXPECT_EQ(index.Cherche(45, 53), IndexReglesParPaire::kAucuneSerie);
    EXPECT_EQ(index.DonneTailleSeries(), 1u);
    IndexReglesParPaire vide;
    EXPECT_EQ(vide.Cherche(45, 53), IndexReglesParPaire::kAucuneSerie);
}

// A full table: more pairs than the smallest capacity, all collisions.
TEST(IndexReglesParPaire, GrandeTable)
{
    std::vector<RegleBinaire> regles;
    for (uint16_t g = 0; g < 40; ++g)
        for (uint16_t d = 0; d < 40; ++d) regles.push_back(Regle(g, static_cast<uint16_t>(d * 14), 7));
    regles.push_back(RegleBinaire{});
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
    EXPECT_EQ(index.DonneNbPaires(), 1600u);
    EXPECT_GE(index.DonneCapacite(), 6400u);
    for (uint16_t g = 0; g < 40; ++g)
        for (uint16_t d = 0; d < 40; ++d)
            EXPECT_EQ(Serie(index, g, static_cast<uint16_t>(d * 14)),
                      std::vector<uint16_t>{static_cast<uint16_t>(g * 40 + d)});
}

TEST(IndexReglesParPaire, OrdreDesEssais)
{
    uint16_t drapeaux[300] = {};
    drapeaux[36] = 8;
    const std::vector<RegleBinaire> regles = {
        Regle(151, 45, 9),          // 0
        Regle(151, 45, 13),         // 1
        Regle(151, 45, 57, 1, 0),   // 2
        Regle(151, 45, 58, 1, 96),  // 3
        Regle(151, 45, 54),         // 4
        Regle(151, 45, 36),         // 5: flag bit 3
        Regle(151, 45, 59, 1, 0),   // 6: same class and factor as 2
        Regle(45, 151, 270, 0),     // 7: head on the right -> pair (151, 45)
        RegleBinaire{},
    };
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), drapeaux));
    EXPECT_EQ(Serie(index, 151, 45), (std::vector<uint16_t>{1, 4, 0, 5, 3, 2, 6, 7}));
    EXPECT_TRUE(Serie(index, 45, 151).empty());
}

TEST(IndexReglesParPaire, DeveloppeLesSuperCategories)
{
    // 644 stands for 151, 551 and 325; 1023 stays itself.
    const std::vector<RegleBinaire> regles = {Regle(644, 45, 13), Regle(1023, 591, 3), RegleBinaire{}};
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr));
    for (uint16_t c : {151, 551, 325}) EXPECT_EQ(Serie(index, c, 45), std::vector<uint16_t>{0}) << c;
    EXPECT_TRUE(Serie(index, 644, 45).empty());
    const uint16_t* membres = DonneMembresClasse(591);
    ASSERT_NE(membres, nullptr);
    for (; *membres != kFinListeClasse; ++membres) EXPECT_EQ(Serie(index, 1023, *membres), std::vector<uint16_t>{1});
}

TEST(IndexReglesParPaire, RefuseUneTableTropGrande)
{
    std::vector<RegleBinaire> regles(IndexReglesParPaire::kMaxRegles + 1, Regle(1, 2, 5));
    regles.push_back(RegleBinaire{});
    IndexReglesParPaire index;
    EXPECT_FALSE(index.Construis(regles.data(), regles.size(), nullptr));
    EXPECT_EQ(index.Cherche(1, 2), IndexReglesParPaire::kAucuneSerie);
}

bool Refuse(SArbre*, const RegleBinaire*, SArbre*)
{
    return false;
}

bool RefuseAussi(SArbre*, const RegleBinaire*, SArbre*)
{
    return false;
}

bool Accepte(SArbre*, const RegleBinaire*, SArbre*)
{
    return true;
}

// The rules whose check can end only on their condition's refusal: those of
// a condition of the list, but of functions 2 and 9; none without a list, and
// none read for another table than the index's.
TEST(IndexReglesParPaire, ReglesRefuseesParLeurCondition)
{
    struct Cas {
        uint16_t fonction;
        ConditionRegle condition;
        uint8_t refusee;
    };
    const std::vector<Cas> cas = {
        {5, &Refuse, 1}, {5, &Accepte, 0}, {5, nullptr, 0},       {2, &Refuse, 0},   {9, &Refuse, 0},
        {3, &Refuse, 1}, {11, &Refuse, 1}, {85, &RefuseAussi, 1}, {85, &Accepte, 0}, {13, &RefuseAussi, 1},
    };
    std::vector<RegleBinaire> regles;
    for (const Cas& k : cas) {
        RegleBinaire r = Regle(45, 511, k.fonction);
        r.condition = k.condition;
        regles.push_back(r);
    }
    regles.push_back(RegleBinaire{});
    const ConditionRegle refusantTout[] = {&Refuse, &RefuseAussi, nullptr};
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr, refusantTout));
    const uint8_t* refusees = index.DonneReglesRefusees(regles.data());
    ASSERT_NE(refusees, nullptr);
    std::size_t nb = 0;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        EXPECT_EQ(refusees[i], cas[i].refusee) << i;
        nb += cas[i].refusee;
    }
    EXPECT_EQ(index.DonneNbReglesRefusees(), nb);
    // The runs carry the mark with the rule's number.
    EXPECT_EQ(index.DonneMasqueRefusees(regles.data()), IndexReglesParPaire::kRegleRefusee);
    const uint32_t o = index.Cherche(45, 511);
    ASSERT_NE(o, IndexReglesParPaire::kAucuneSerie);
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const uint16_t v = index.DonneSeries()[o + i];
        EXPECT_EQ((v & IndexReglesParPaire::kRegleRefusee) != 0, refusees[v & IndexReglesParPaire::kNumeroRegle] != 0)
            << i;
    }
    // The runs are those built without the list.
    IndexReglesParPaire sansListe;
    ASSERT_TRUE(sansListe.Construis(regles.data(), regles.size(), nullptr));
    EXPECT_EQ(sansListe.DonneReglesRefusees(regles.data()), nullptr);
    EXPECT_EQ(sansListe.DonneNbReglesRefusees(), 0u);
    EXPECT_EQ(Serie(index, 45, 511), Serie(sansListe, 45, 511));
    EXPECT_EQ(Serie(index, 45, 511).size(), cas.size());
    // Another table at the same size is not read through this index.
    const std::vector<RegleBinaire> autre = regles;
    EXPECT_EQ(index.DonneReglesRefusees(autre.data()), nullptr);
    EXPECT_EQ(index.DonneMasqueRefusees(autre.data()), 0u);
    // A list without a condition of the table marks none.
    const ConditionRegle aucune[] = {nullptr};
    ASSERT_TRUE(index.Construis(regles.data(), regles.size(), nullptr, aucune));
    EXPECT_EQ(index.DonneReglesRefusees(regles.data()), nullptr);
}

}  // namespace
