// The ring of views and the pool of copies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/ListeCirculaire.h"

namespace {

// Gives each call its own heap string, since ajouteElement takes over a unique_ptr.
std::unique_ptr<std::string> S(const char* s)
{
    return std::make_unique<std::string>(s);
}

TEST(ListeCirculaire, FenetreQuiDefile)
{
    ListeCirculaire<std::string> l(3);
    l.ajouteElement(S("A"));
    l.ajouteElement(S("B"));
    l.ajouteElement(S("C"));
    EXPECT_EQ(*l.preteElement(0), "A");
    EXPECT_EQ(*l.preteElement(1), "B");
    EXPECT_EQ(*l.preteElement(2), "C");
    std::string* a = l.preteElement(0);
    // The window of three numbers moves from 0..2 to 1..3. Nothing is moved or allocated: number 3
    // lands on the slot number 0 has just left, hence the pointer comparison with a.
    l.scroll(1);
    EXPECT_EQ(l.premierNoElement(), 1u);
    EXPECT_EQ(*l.preteElement(1), "B");
    EXPECT_EQ(*l.preteElement(2), "C");
    EXPECT_EQ(l.preteElement(3), a);  // number 3 takes number 0's place
    // Full: a fourth element changes nothing.
    l.ajouteElement(S("D"));
    EXPECT_EQ(l.NombreElements(), 3u);
    EXPECT_EQ(*l.preteElement(1), "B");
    l.scroll(-1);
    EXPECT_EQ(*l.preteElement(0), "A");
}

TEST(ListeCirculaire, TeteModulaireEtAnneauVide)
{
    ListeCirculaire<int> l(12);
    for (int i = 0; i < 12; ++i) l.ajouteElement(std::make_unique<int>(i));
    EXPECT_EQ(l.tete(), 11u);
    l.scroll(1);
    EXPECT_EQ(l.tete(), 0u);
    l.scroll(-1);
    EXPECT_EQ(l.tete(), 11u);
    // From 11, going back 25 gives -14, which must wrap to 10 in a ring of 12. A plain % on a
    // negative or unsigned value would not give this.
    l.scroll(-25);
    EXPECT_EQ(l.tete(), 10u);
    ListeCirculaire<int> vide;
    EXPECT_EQ(vide.preteElement(0), nullptr);
    vide.scroll(3);  // no division by zero
    EXPECT_EQ(vide.preteElement(3), nullptr);
    vide.ajouteElement(std::make_unique<int>(1));  // capacity 0: dropped
    EXPECT_EQ(vide.NombreElements(), 0u);
    // A smaller size is ignored, so the ring keeps its 12 places.
    l.setTaille(4);
    EXPECT_EQ(l.taille(), 12u);
}

struct Copiable {
    std::unique_ptr<Copiable> Copie() const
    {
        ++*copies;
        // The copy shares the counter, so copies of copies would be counted too.
        return std::make_unique<Copiable>(Copiable{copies});
    }
    std::shared_ptr<int> copies;
};

TEST(BassinCirculaire, GranditParCopies)
{
    auto compte = std::make_shared<int>(0);
    BassinCirculaire<Copiable> b(4, std::make_shared<Copiable>(Copiable{compte}));
    EXPECT_EQ(*compte, 4);
    EXPECT_EQ(b.NombreElements(), 4u);
    b.setTaille(8);
    // Growing from 4 to 8 copies the model four more times. Rebuilding the whole pool would bring
    // the count to 12.
    EXPECT_EQ(*compte, 8);
    EXPECT_EQ(b.NombreElements(), 8u);
    b.setTaille(2);
    EXPECT_EQ(*compte, 8);
    EXPECT_EQ(b.taille(), 8u);
    EXPECT_NE(b.preteElement(0), b.preteElement(1));
    // Without a Copie(), the copy constructor.
    BassinCirculaire<std::string> s(2, std::make_shared<std::string>("vue"));
    EXPECT_EQ(*s.preteElement(1), "vue");
}

}  // namespace
