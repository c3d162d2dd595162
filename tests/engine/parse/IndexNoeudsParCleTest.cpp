#include "engine/parse/IndexNoeudsParCle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

// The index is never asked to read a node: numbers stand for them.
SArbre* Noeud(std::uintptr_t i)
{
    return reinterpret_cast<SArbre*>(i * 16 + 16);
}

std::vector<SArbre*> Lus(const IndexNoeudsParCle& index, uint64_t cle, std::size_t arret = SIZE_MAX)
{
    std::vector<SArbre*> lus;
    index.PourChaque(cle, [&](SArbre* n) {
        lus.push_back(n);
        return lus.size() >= arret;
    });
    return lus;
}

// Against a map of vectors: every key's nodes in the order they were filed,
// through growths of the table, emptyings of a small and of a large one
// (which gives its memory back), with keys of every bit and keys of the high
// bits only; a table at most half full still probes past taken slots.
TEST(IndexNoeudsParCle, LesNoeudsDeChaqueCleDansLOrdreOuIlsOntEteRanges)
{
    std::mt19937_64 alea(20261231);
    IndexNoeudsParCle index;
    std::map<uint64_t, std::vector<SArbre*>> attendu;
    std::uintptr_t numero = 0;
    for (int phrase = 0; phrase < 40; ++phrase) {
        // Sentences of a few nodes up to past the size the table keeps.
        const int nb = phrase % 5 == 4 ? 6000 : static_cast<int>(alea() % 400);
        const uint64_t nbCles = 1 + alea() % (nb + 1);
        for (int i = 0; i < nb; ++i) {
            const uint64_t k = alea() % nbCles;
            const uint64_t cle = phrase % 3 == 0 ? k << 40 : k * 0x9E3779B97F4A7C15ULL;
            SArbre* n = Noeud(++numero);
            index.Ajoute(cle, n);
            attendu[cle].push_back(n);
            if (i % 97 == 0) {
                const uint64_t lue = attendu.begin()->first;
                EXPECT_EQ(Lus(index, lue), attendu[lue]);
            }
        }
        EXPECT_EQ(index.DonneTaille(), static_cast<std::size_t>(nb));
        for (const auto& [cle, noeuds] : attendu) {
            EXPECT_EQ(Lus(index, cle), noeuds);
            // The walk stops when the function answers true.
            EXPECT_EQ(Lus(index, cle, 1), std::vector<SArbre*>(1, noeuds.front()));
        }
        EXPECT_TRUE(Lus(index, 0x123456789ULL).empty() || attendu.count(0x123456789ULL) != 0);
        index.Vide();
        EXPECT_EQ(index.DonneTaille(), 0u);
        for (const auto& [cle, noeuds] : attendu) EXPECT_TRUE(Lus(index, cle).empty());
        attendu.clear();
    }
}

// Keys filed and keys never filed side by side, in a table grown to tens of
// thousands of slots and in a small one: the slots a search passes keep a few
// bits of their key (of a hundred-odd values), so that among twenty thousand
// searches of absent keys many pass slots of the same bits as theirs and must
// still find nothing; every filed key keeps its nodes, once the table grew
// past them and once it was emptied and filled again in a new order.
TEST(IndexNoeudsParCle, UneCleAbsenteNeTrouveRienMemeParmiLesCasesDeSesBits)
{
    std::mt19937_64 alea(20270101);
    IndexNoeudsParCle index;
    for (const int nbCles : {20000, 300, 20000}) {
        std::map<uint64_t, std::vector<SArbre*>> attendu;
        std::uintptr_t numero = 0;
        std::vector<uint64_t> cles;
        while (static_cast<int>(cles.size()) < nbCles) {
            const uint64_t cle = alea();
            if (attendu.count(cle) == 0) {
                cles.push_back(cle);
                attendu[cle];
            }
        }
        // One to three nodes a key, the second and third filed after the
        // table grew past the first.
        for (int tour = 0; tour < 3; ++tour)
            for (std::size_t i = 0; i < cles.size(); ++i) {
                if (tour > 0 && (i + static_cast<std::size_t>(tour)) % 3 != 0) continue;
                SArbre* n = Noeud(++numero);
                index.Ajoute(cles[i], n);
                attendu[cles[i]].push_back(n);
            }
        for (const auto& [cle, noeuds] : attendu) ASSERT_EQ(Lus(index, cle), noeuds);
        int absentes = 0;
        while (absentes < 20000) {
            const uint64_t cle = alea();
            if (attendu.count(cle) != 0) continue;
            ++absentes;
            ASSERT_TRUE(Lus(index, cle).empty());
        }
        index.Vide();
        for (const uint64_t cle : cles) ASSERT_TRUE(Lus(index, cle).empty());
    }
}

}  // namespace
