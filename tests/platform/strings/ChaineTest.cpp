// The platform's reference-counted string object.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/strings/Chaine.h"

namespace {

TEST(PlatChaine, ImmuableEtMutable)
{
    plat::Chaine* immuable = plat::Chaine::Cree(u"abc", 3);
    EXPECT_FALSE(immuable->EstMutable());
    EXPECT_EQ(immuable->Vue(), u"abc");
    EXPECT_THROW(immuable->AjouteFin(u'd'), std::logic_error);

    plat::Chaine* copie = plat::Chaine::CreeCopieMutable(*immuable);
    copie->AjouteFin(u"def", 3);
    copie->Insere(0, u">", 1);
    // Replaces 3 units from index 1, so ">abcdef" becomes ">Xdef".
    copie->Remplace(1, 3, u"X", 1);
    EXPECT_EQ(copie->Vue(), u">Xdef");
    copie->Enleve(0, 2);
    EXPECT_EQ(copie->Vue(), u"def");
    // The text is 3 units long: 2 + 5 runs past its end, and so does an insertion at 4.
    EXPECT_THROW(copie->Enleve(2, 5), std::out_of_range);
    EXPECT_THROW(copie->Insere(4, u"z", 1), std::out_of_range);
    copie->Vide();
    EXPECT_TRUE(copie->EstVide());
    EXPECT_EQ(immuable->Vue(), u"abc");
    immuable->Relache();
    copie->Relache();
}

TEST(PlatChaine, CroissanceGardeLIdentite)
{
    plat::Chaine* c = plat::Chaine::CreeMutable();
    const plat::Chaine* avant = c;
    std::u16string attendu;
    for (int i = 0; i < 1000; ++i) {
        // The letters repeat every 26 units, so a unit lost or moved while the string grows shows
        // up in the comparison.
        const char16_t u = static_cast<char16_t>(u'a' + i % 26);
        c->AjouteFin(u);
        attendu.push_back(u);
    }
    EXPECT_EQ(c, avant);
    EXPECT_EQ(c->Vue(), attendu);
    // Units taken from the string itself.
    c->AjouteFin(c->Unites(), c->Longueur());
    // The source of this append lies in the very storage that may have to grow, so the old units
    // must stay readable until they are copied: 1000 become 2000.
    EXPECT_EQ(c->Vue(), attendu + attendu);
    c->Tronque(3);
    EXPECT_EQ(c->Vue(), u"abc");
    // The length goes from 3 to 5 at once; the caller then fills the two new units through the
    // returned pointer.
    UniChar* zone = c->Etends(2);
    zone[0] = u'd';
    zone[1] = u'e';
    EXPECT_EQ(c->Vue(), u"abcde");
    c->Relache();
}

TEST(PlatChaine, ConstanteVideEtHash)
{
    const plat::Chaine* vide = plat::Chaine::ChaineVide();
    EXPECT_EQ(vide, plat::Chaine::ChaineVide());
    EXPECT_TRUE(vide->EstVide());
    vide->Retiens();
    // One retain is followed by two releases, which would destroy an ordinary string.
    vide->Relache();
    vide->Relache();  // never freed
    EXPECT_TRUE(vide->EstVide());
    plat::Chaine* a = plat::Chaine::Cree(u"mot", 3);
    plat::Chaine* b = plat::Chaine::CreeCopieMutable(*a);
    EXPECT_EQ(a->Hash(), b->Hash());
    b->AjouteFin(u's');
    // The hash follows the content, so a value computed before the append must not be served
    // again.
    EXPECT_NE(a->Hash(), b->Hash());
    EXPECT_EQ(vide->Hash(), plat::Chaine::Hash(nullptr, 0));
    a->Relache();
    b->Relache();
}

TEST(PlatChaine, ReferencesDepuisPlusieursFils)
{
    plat::Chaine* c = plat::Chaine::Cree(u"partage", 7);
    std::vector<std::thread> fils;
    for (int i = 0; i < 4; ++i)
        fils.emplace_back([c] {
            // Each pass gives back the reference it took, so the creator's own keeps the object
            // alive throughout and the count must end at 1.
            for (int k = 0; k < 10000; ++k) {
                c->Retiens();
                c->Relache();
            }
        });
    for (auto& f : fils) f.join();
    EXPECT_EQ(c->NombreDeReferences(), 1u);
    c->Relache();
}

}  // namespace
