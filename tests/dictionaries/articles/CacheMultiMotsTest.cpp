// The cache of the last multi-word articles and the copies of their
// generators.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace {

using article_essai::U;
using article_essai::Utf8;

// The tests reach the cache through static calls, so entries would carry over from one test to the
// next. Emptying it on both sides of each test keeps the counts and positions below independent of
// the order in which tests run.
class CacheMultiMotsEssai : public ::testing::Test {
protected:
    void SetUp() override { CacheMultiMots::Vide(); }
    void TearDown() override { CacheMultiMots::Vide(); }
};

TEST_F(CacheMultiMotsEssai, KeepsTheFiveLastMostRecentFirst)
{
    const char* requetes[] = {"un a", "deux b", "trois c", "quatre d", "cinq e", "six f"};
    // Six additions go into a cache of kTaille entries, so the sixth pushes out the oldest, "un
    // a", and takes index 0.
    for (const char* r : requetes) CacheMultiMots::Ajoute(U(r), 0, XMLGenerateurMultiMots(U(r)));
    EXPECT_EQ(CacheMultiMots::DonneNombre(), CacheMultiMots::kTaille);
    std::unique_ptr<XMLGenerateurMultiMots> g;
    EXPECT_FALSE(CacheMultiMots::Cherche(U("un a"), 0, g));
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(Utf8(CacheMultiMots::DonneTexte(0)), "six f");
    // A hit also reorders: "deux b", until now the oldest entry, moves to index 0 and "six f"
    // slides to 1, with the count unchanged.
    ASSERT_TRUE(CacheMultiMots::Cherche(U("deux b"), 0, g));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Utf8(g->DonneVedette()), "deux b");
    EXPECT_EQ(Utf8(CacheMultiMots::DonneTexte(0)), "deux b");
    EXPECT_EQ(Utf8(CacheMultiMots::DonneTexte(1)), "six f");
    EXPECT_EQ(CacheMultiMots::DonneNombre(), CacheMultiMots::kTaille);
    EXPECT_TRUE(CacheMultiMots::DonneTexte(CacheMultiMots::kTaille).EstVide());
}

TEST_F(CacheMultiMotsEssai, AnotherOptionIsAnotherEntry)
{
    CacheMultiMots::Ajoute(U("pomme terre"), 0, XMLGenerateurMultiMots(U("pomme terre")));
    std::unique_ptr<XMLGenerateurMultiMots> g;
    // Text and option form the key together, and the text must match exactly: option 1 misses
    // here, and so does a second space.
    EXPECT_FALSE(CacheMultiMots::Cherche(U("pomme terre"), 1, g));
    EXPECT_FALSE(CacheMultiMots::Cherche(U("pomme  terre"), 0, g));
    CacheMultiMots::Ajoute(U("pomme terre"), 1, XMLGenerateurMultiMots(U("pomme terre")));
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 2);
    EXPECT_TRUE(CacheMultiMots::Cherche(U("pomme terre"), 1, g));
    EXPECT_TRUE(CacheMultiMots::Cherche(U("pomme terre"), 0, g));
}

TEST_F(CacheMultiMotsEssai, CopiesRenderTheSameAndLiveApart)
{
    // The source lives on the heap so that it can be destroyed before its copies are rendered. A
    // copy still leaning on the source's members would fail there.
    auto source = std::make_unique<XMLGenerateurMultiMots>(U("chat noir"));
    source->monEstVedetteVoisine = true;
    const std::string attendu = Utf8(source->GenereArticle());
    ASSERT_FALSE(attendu.empty());
    CacheMultiMots::Ajoute(U("chat noir"), 0, *source);
    // The caller's generator goes; the cache's copy stays.
    auto copie = std::make_unique<XMLGenerateurMultiMots>(*source);
    source.reset();
    EXPECT_EQ(Utf8(copie->GenereArticle()), attendu);
    std::unique_ptr<XMLGenerateurMultiMots> a;
    std::unique_ptr<XMLGenerateurMultiMots> b;
    ASSERT_TRUE(CacheMultiMots::Cherche(U("chat noir"), 0, a));
    ASSERT_TRUE(CacheMultiMots::Cherche(U("chat noir"), 0, b));
    // Two hits on one entry hand out two generators, each owned by its caller, so releasing a must
    // leave b able to render.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(Utf8(a->GenereArticle()), attendu);
    a.reset();
    EXPECT_EQ(Utf8(b->GenereArticle()), attendu);
    // Assignment copies every member too.
    XMLGenerateurMultiMots autre(U("autre requete"));
    autre = *b;
    b.reset();
    EXPECT_EQ(Utf8(autre.GenereArticle()), attendu);
    EXPECT_TRUE(autre.monEstVedetteVoisine);
}

}  // namespace
