#include "engine/words/TableMotsEternels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"
#include "engine/words/SourcesMotsEternels.h"

namespace {

// A lexeme record of the table's pool, with nothing on the heap.
class LexieEternelle : public Lexie {
public:
    LexieEternelle(Tas* tas, uint16_t categorie, int32_t noLexie)
    {
        monTas = tas;
        maCategorie = categorie;
        monNoLexie = noLexie;
    }
};

Mot* Prototype(TableMotsEternels& table, const char* forme, uint16_t categorie, int32_t noLexie)
{
    Tas* tas = table.DonneTas();
    Lexie* lexie = new (tas) LexieEternelle(tas, categorie, noLexie);
    Mot* mot = new (tas) Mot();
    mot->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0, lexie);
    return mot;
}

TEST(TableMotsEternels, BuiltOnceAndClonedIntoThePool)
{
    EXPECT_EQ(TableMotsEternels::Donne(), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CreeMotEternel(3, nullptr, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mot eternel 3 introuvable\n");

    ASSERT_TRUE(TableMotsEternels::Construis([](TableMotsEternels& table) {
        table.Mets(3, Prototype(table, "le", 53, 30));
        table.Mets(251, Prototype(table, "objet", 45, 251));
        table.Mets(0, Prototype(table, "rien", 45, 1));
        table.Mets(512, Prototype(table, "rien", 45, 1));
    }));
    EXPECT_FALSE(TableMotsEternels::Construis([](TableMotsEternels&) { FAIL() << "built twice"; }));
    ASSERT_NE(TableMotsEternels::Donne(), nullptr);
    EXPECT_EQ(TableMotsEternels::Donne()->DonnePrototype(0), nullptr);
    EXPECT_EQ(TableMotsEternels::Donne()->DonnePrototype(512), nullptr);

    Tas phrase(8192, 8192);
    Mot* le = CreeMotEternel(3, &phrase, nullptr);
    ASSERT_NE(le, nullptr);
    EXPECT_NE(le, TableMotsEternels::Donne()->DonnePrototype(3));
    EXPECT_STREQ(le->DonneForme(), "le");
    EXPECT_EQ(le->DonneCategorie(), 53);
    EXPECT_EQ(le->DonneNoLexie(), 30);
    // The clone and its record live in the sentence's pool.
    EXPECT_EQ(le->DonneTasMot(), &phrase);

    // A number outside 1 to 511 gives the fallback reading.
    for (int numero : {0, 512, -1}) {
        Mot* repli = CreeMotEternel(numero, &phrase, nullptr);
        ASSERT_NE(repli, nullptr) << numero;
        EXPECT_STREQ(repli->DonneForme(), "objet") << numero;
    }
    // A number 1 to 369 without a prototype gives none (it never stands in
    // as «objet»); each missing number that has a source (369 «zéro») is
    // logged once, one without a source (5, 17: left out by design and named
    // by the lexicon compiler's report) is not.
    ASSERT_NE(DonneSourceMotEternel(369), nullptr);
    ASSERT_EQ(DonneSourceMotEternel(5), nullptr);
    ASSERT_EQ(DonneSourceMotEternel(17), nullptr);
    testing::internal::CaptureStderr();
    for (int numero : {5, 369, 5, 369, 17}) EXPECT_EQ(CreeMotEternel(numero, &phrase, nullptr), nullptr) << numero;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Mot eternel 369 sans entree\n");
    EXPECT_EQ(TableMotsEternels::Donne()->DonneModele(5), nullptr);
    EXPECT_EQ(TableMotsEternels::Donne()->DonneModele(512), TableMotsEternels::Donne()->DonnePrototype(251));
}

// The numbers of the table run to 511 (the homophone table's own readings
// from 370): 370 is a reading of its own, given when it is there and never
// replaced by «objet» when it is not; only a number outside 1 to 511 takes
// the fallback.
TEST(TableMotsEternels, NumbersFrom370AreReadingsOfTheirOwn)
{
    TableMotsEternels::Libere();
    ASSERT_TRUE(TableMotsEternels::Construis([](TableMotsEternels& table) {
        table.Mets(251, Prototype(table, "objet", 45, 251));
        table.Mets(370, Prototype(table, "ou", 16, 370));
    }));
    Tas phrase(8192, 8192);
    Mot* ou = CreeMotEternel(370, &phrase, nullptr);
    ASSERT_NE(ou, nullptr);
    EXPECT_STREQ(ou->DonneForme(), "ou");
    EXPECT_EQ(TableMotsEternels::Donne()->DonneModele(371), nullptr);
    EXPECT_EQ(CreeMotEternel(371, &phrase, nullptr), nullptr);
    for (int numero : {0, 512}) {
        Mot* repli = CreeMotEternel(numero, &phrase, nullptr);
        ASSERT_NE(repli, nullptr) << numero;
        EXPECT_STREQ(repli->DonneForme(), "objet") << numero;
    }
    TableMotsEternels::Libere();
}

// Two analysis workers that prepare their structures together build one
// table: one build runs, the other caller waits for it and finds it made.
TEST(TableMotsEternels, TwoWorkersStartingTogetherBuildOneTable)
{
    TableMotsEternels::Libere();
    std::atomic<int> constructions{0};
    std::atomic<int> premieres{0};
    std::atomic<bool> depart{false};
    const auto travailleur = [&] {
        while (!depart.load()) std::this_thread::yield();
        const bool construite = TableMotsEternels::Construis([&](TableMotsEternels& table) {
            ++constructions;
            // Long enough for the other worker to arrive meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
        if (construite) ++premieres;
        EXPECT_NE(TableMotsEternels::Donne(), nullptr);
        EXPECT_NE(TableMotsEternels::Donne()->DonnePrototype(251), nullptr);
    };
    std::thread a(travailleur);
    std::thread b(travailleur);
    depart = true;
    a.join();
    b.join();
    EXPECT_EQ(constructions.load(), 1);
    EXPECT_EQ(premieres.load(), 1);
    TableMotsEternels::Libere();
}

}  // namespace
