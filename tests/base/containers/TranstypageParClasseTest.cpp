#include "base/containers/TranstypageParClasse.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace {

struct Source {
    virtual ~Source() = default;
    int s = 1;
};
struct Autre {
    virtual ~Autre() = default;
    int a = 2;
};
struct Cible {
    virtual ~Cible() = default;
    int c = 3;
};
// The target beside the source, after another base: a sideways cast.
struct Double : Autre, Source, Cible {};
// The target before the source: another offset.
struct Inverse : Cible, Source {};
// No target.
struct Seule : Source {};
// Two sources in one object (one per branch), the target once.
struct Branche1 : Source {
    int b1 = 4;
};
struct Branche2 : Source {
    int b2 = 5;
};
struct Repetee : Branche1, Branche2, Cible {};

TEST(TranstypageParClasse, DonneLeTranstypageDynamique)
{
    Double d1, d2;
    Inverse i1;
    Seule s1;
    Repetee r1;
    Source* par1 = static_cast<Branche1*>(&r1);
    Source* par2 = static_cast<Branche2*>(&r1);
    // Asked in every order, and twice over: always the cast's answer.
    Source* sources[] = {&d1, &d2, &d1, &i1, &s1, &i1, par1, par2, par1, &d2, nullptr, &s1, &d1};
    for (int tour = 0; tour < 2; ++tour)
        for (Source* s : sources) {
            EXPECT_EQ(TranstypageParClasse<Cible>(s), s != nullptr ? dynamic_cast<Cible*>(s) : nullptr);
            const Source* constante = s;
            EXPECT_EQ(TranstypageParClasse<const Cible>(constante),
                      s != nullptr ? dynamic_cast<const Cible*>(constante) : nullptr);
        }
    EXPECT_EQ(TranstypageParClasse<Cible>(static_cast<Source*>(&d1))->c, 3);
    EXPECT_EQ(TranstypageParClasse<Cible>(static_cast<Source*>(&s1)), nullptr);
}

// Virtual bases: the offsets of the target and of the source differ from
// one most-derived class to another that shares the same source's table
// layout for the source's own class.
struct Virtuelle1 : virtual Source {
    int v1 = 6;
};
struct Virtuelle2 : virtual Source, Cible {
    int v2 = 7;
};
struct Losange : Virtuelle1, Virtuelle2 {};
struct LosangeDecale : Autre, Virtuelle2, Virtuelle1 {
    int d = 8;
};
struct CibleVirtuelle : virtual Cible, Source {};

// Random runs of objects of every class, each asked through every place of
// the source in it, with the source const or not, against the cast itself.
TEST(TranstypageParClasse, CommeLeTranstypageSurDesSuitesAuHasard)
{
    Double d[2];
    Inverse i[2];
    Seule s[2];
    Repetee r[2];
    Virtuelle1 v1[2];
    Virtuelle2 v2[2];
    Losange l[2];
    LosangeDecale ld[2];
    CibleVirtuelle cv[2];
    std::vector<Source*> sources;
    for (int k = 0; k < 2; ++k) {
        sources.push_back(&d[k]);
        sources.push_back(&i[k]);
        sources.push_back(&s[k]);
        sources.push_back(static_cast<Branche1*>(&r[k]));
        sources.push_back(static_cast<Branche2*>(&r[k]));
        sources.push_back(&v1[k]);
        sources.push_back(&v2[k]);
        sources.push_back(&l[k]);
        sources.push_back(&ld[k]);
        sources.push_back(&cv[k]);
    }
    sources.push_back(nullptr);
    std::mt19937 hasard(20261231);
    std::uniform_int_distribution<std::size_t> choix(0, sources.size() - 1);
    std::uniform_int_distribution<int> suite(1, 4);
    for (int tour = 0; tour < 20000; ++tour) {
        Source* source = sources[choix(hasard)];
        for (int fois = suite(hasard); fois > 0; --fois) {
            Cible* attendue = source != nullptr ? dynamic_cast<Cible*>(source) : nullptr;
            ASSERT_EQ(TranstypageParClasse<Cible>(source), attendue) << tour;
            const Source* constante = source;
            ASSERT_EQ(TranstypageParClasse<const Cible>(constante), attendue) << tour;
            Autre* autre = source != nullptr ? dynamic_cast<Autre*>(source) : nullptr;
            ASSERT_EQ(TranstypageParClasse<Autre>(source), autre) << tour;
            if (autre != nullptr) {
                ASSERT_EQ(TranstypageParClasse<Source>(autre), dynamic_cast<Source*>(autre)) << tour;
            }
        }
    }
    EXPECT_EQ(TranstypageParClasse<Cible>(static_cast<Source*>(&l[1]))->c, 3);
    EXPECT_EQ(TranstypageParClasse<Cible>(static_cast<Source*>(&cv[0]))->c, 3);
    EXPECT_EQ(TranstypageParClasse<Cible>(static_cast<Source*>(&v1[0])), nullptr);
}

TEST(TranstypageParClasse, ChaqueFilGardeSaClasse)
{
    Double d;
    Inverse i;
    Cible* surD = nullptr;
    Cible* surI = nullptr;
    std::thread a([&] {
        for (int k = 0; k < 1000; ++k) surD = TranstypageParClasse<Cible>(static_cast<Source*>(&d));
    });
    std::thread b([&] {
        for (int k = 0; k < 1000; ++k) surI = TranstypageParClasse<Cible>(static_cast<Source*>(&i));
    });
    a.join();
    b.join();
    EXPECT_EQ(surD, static_cast<Cible*>(&d));
    EXPECT_EQ(surI, static_cast<Cible*>(&i));
}

}  // namespace
