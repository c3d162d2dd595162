#include "base/containers/TranstypageParClasse.h"

#include <gtest/gtest.h>

#include <thread>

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
