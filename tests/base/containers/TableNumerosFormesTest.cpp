/*
 * Checks a shared registry that gives each distinct text a number, counting up from 1000001 in the
 * order of first requests. DonneInstance answers the same registry until LibereInstance, after
 * which numbering starts again, so each test releases it before and after to stay independent of
 * the others.
 */
#include "base/containers/TableNumerosFormes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

TEST(TableNumerosFormes, NumbersByText)
{
    TableNumerosFormes::LibereInstance();
    TableNumerosFormes* registre = TableNumerosFormes::DonneInstance();
    EXPECT_EQ(registre, TableNumerosFormes::DonneInstance());
    EXPECT_EQ(registre->DonneNumero(U("chanté")), 1000001u);
    EXPECT_EQ(registre->DonneNumero(U("chante")), 1000002u);
    EXPECT_EQ(registre->DonneNumero(U("chanté")), 1000001u);
    TableNumerosFormes::LibereInstance();
    // The new registry has forgotten the earlier texts: chante, 1000002 before, now comes first.
    EXPECT_EQ(TableNumerosFormes::DonneInstance()->DonneNumero(U("chante")), 1000001u);
    TableNumerosFormes::LibereInstance();
}

// Threads asking for the same texts at once share one registry and get one
// number per text.
TEST(TableNumerosFormes, ConcurrentCallers)
{
    TableNumerosFormes::LibereInstance();
    constexpr int kFils = 4, kFormes = 200;
    std::vector<std::vector<uint32_t>> numeros(kFils);
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f) {
        // Each thread appends only to its own vector, and numeros keeps its size meanwhile, so the
        // results need no lock.
        fils.emplace_back([f, &numeros] {
            for (int i = 0; i < kFormes; ++i) {
                const std::string texte = "forme" + std::to_string(i);
                numeros[f].push_back(TableNumerosFormes::DonneInstance()->DonneNumero(U(texte.c_str())));
            }
        });
    }
    for (std::thread& t : fils) t.join();
    for (int f = 1; f < kFils; ++f) EXPECT_EQ(numeros[f], numeros[0]);
    const std::set<uint32_t> distincts(numeros[0].begin(), numeros[0].end());
    EXPECT_EQ(distincts.size(), size_t(kFormes));
    EXPECT_EQ(*distincts.begin(), 1000001u);
    // With 200 distinct values, bounds of 1000001 and 1000200 leave no gap.
    EXPECT_EQ(*distincts.rbegin(), 1000000u + kFormes);
    TableNumerosFormes::LibereInstance();
}

}  // namespace
