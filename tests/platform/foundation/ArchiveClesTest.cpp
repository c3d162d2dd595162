// Tests of the keyed archive of a model's settings.

#include "platform/foundation/ArchiveCles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::ArchiveCles;
using plat::CouleurArchivee;

// Reads back from the bytes and not from the archive that was written, so each kind has to survive
// being serialised.
TEST(ArchiveCles, ChaqueSorteRevientParLesDonnees)
{
    ArchiveCles interne;
    interne.EcrisChaine("nom", "bouton-enfonce-centre");
    ArchiveCles a;
    a.EcrisBooleen("bordureActivay", true);
    a.EcrisEntier("tag", -42);
    a.EcrisReel("offsetX", 0.1);
    a.EcrisReel32("opacitay", 0.1);
    a.EcrisChaine("titre", "Été à 100\u00a0%");
    // The fourth component differs from the other three, so a reader that dropped it or filled it
    // from a neighbour would fail the comparison.
    a.EcrisCouleur("couleurBordure", CouleurArchivee{0.8, 0.8, 0.8, 0.25});
    a.EcrisArchive("cellule", interne);

    auto lu = ArchiveCles::DepuisDonnees(a.EnDonnees());
    ASSERT_TRUE(lu.has_value());
    // The readers return optionals: a lost key would compare unequal to the value here instead of
    // passing for a default.
    EXPECT_EQ(lu->LisBooleen("bordureActivay"), true);
    EXPECT_EQ(lu->LisEntier("tag"), -42);
    EXPECT_EQ(lu->LisReel("offsetX"), 0.1);
    // A 32-bit float comes back rounded to single precision.
    EXPECT_EQ(lu->LisReel32("opacitay"), static_cast<double>(0.1f));
    // Widened to double, the nearest single-precision value is about 0.1000000015, so this fails
    // if the key was kept in double precision.
    EXPECT_NE(lu->LisReel32("opacitay"), 0.1);
    EXPECT_EQ(lu->LisChaine("titre"), "Été à 100\u00a0%");
    EXPECT_EQ(lu->LisCouleur("couleurBordure"), (CouleurArchivee{0.8, 0.8, 0.8, 0.25}));
    auto cellule = lu->LisArchive("cellule");
    ASSERT_TRUE(cellule.has_value());
    EXPECT_EQ(cellule->LisChaine("nom"), "bouton-enfonce-centre");
}

// A key that is absent and a key holding another kind get the same answer, no value; nothing is
// converted, not even text to a number.
TEST(ArchiveCles, CleAbsenteOuDUneAutreSorte)
{
    ArchiveCles a;
    a.EcrisChaine("nom", "x");
    a.EcrisCouleur("couleur", CouleurArchivee{});
    EXPECT_FALSE(a.Contient("absente"));
    EXPECT_FALSE(a.LisChaine("absente").has_value());
    EXPECT_FALSE(a.LisReel("nom").has_value());
    EXPECT_FALSE(a.LisBooleen("nom").has_value());
    EXPECT_FALSE(a.LisCouleur("nom").has_value());
    EXPECT_FALSE(a.LisArchive("nom").has_value());
    // A colour is not a nested archive, nor a string.
    EXPECT_FALSE(a.LisArchive("couleur").has_value());
    EXPECT_FALSE(a.LisChaine("couleur").has_value());
    // A later value of the key replaces the earlier one.
    a.EcrisEntier("nom", 3);
    // The replacement may change the kind: the key held a string until now and reads as an integer
    // from here on.
    EXPECT_EQ(a.LisEntier("nom"), 3);
}

TEST(ArchiveCles, DonneesQuiNeSontPasUneArchive)
{
    // A well-formed property list, but its root is a string where an archive needs a dictionary.
    const std::string chaineSeule = "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>x</string></plist>";
    const std::vector<std::vector<std::uint8_t>> cas = {
        {},
        {'n', 'o', 'n'},
        std::vector<std::uint8_t>(chaineSeule.begin(), chaineSeule.end()),
    };
    for (const auto& donnees : cas) EXPECT_FALSE(ArchiveCles::DepuisDonnees(donnees).has_value());
    // An archive with no keys is still an archive, unlike data of no bytes.
    EXPECT_TRUE(ArchiveCles::DepuisDonnees(ArchiveCles().EnDonnees()).has_value());
}

}  // namespace

// A list of nested archives, back through the data; a list holding a
// colour or a value that is no archive is no list of archives.
TEST(ArchiveCles, TableauDArchives)
{
    plat::ArchiveCles a, b, tout;
    a.EcrisEntier("no", 1);
    b.EcrisChaine("nom", "deux");
    tout.EcrisTableauArchives("liste", {a, b});
    tout.EcrisTableauArchives("vide", {});
    tout.EcrisEntier("entier", 3);
    // Puts a raw value under a key, to be read back with LisValeur; here a list whose element is a
    // string and not an archive.
    tout.EcrisValeur("chaines", plat::ValeurPref::DeTableau({plat::ValeurPref::Chaine("a")}));
    const auto relue = plat::ArchiveCles::DepuisDonnees(tout.EnDonnees());
    ASSERT_TRUE(relue);
    const auto liste = relue->LisTableauArchives("liste");
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->size(), 2u);
    EXPECT_EQ((*liste)[0].LisEntier("no"), 1);
    EXPECT_EQ((*liste)[1].LisChaine("nom"), std::string("deux"));
    // An empty list is present with size 0, which the caller can tell from a key that is absent or
    // of another kind.
    EXPECT_EQ(relue->LisTableauArchives("vide")->size(), 0u);
    EXPECT_FALSE(relue->LisTableauArchives("entier"));
    EXPECT_FALSE(relue->LisTableauArchives("absente"));
    ASSERT_TRUE(relue->LisValeur("chaines"));
    EXPECT_EQ(*relue->LisValeur("chaines"), plat::ValeurPref::DeTableau({plat::ValeurPref::Chaine("a")}));
    // LisValeur answers with a pointer, null when the key is absent, where the typed readers
    // answer with an optional.
    EXPECT_EQ(relue->LisValeur("absente"), nullptr);
    plat::ValeurPref couleur = plat::ValeurPref::DeDictionnaire();
    // Inside the archive a colour is itself a dictionary, and this key is what sets it apart from
    // a nested archive.
    couleur.Ajoute("$genre", plat::ValeurPref::Chaine("couleur"));
    plat::ValeurPref d = plat::ValeurPref::DeDictionnaire();
    d.Ajoute("couleurs", plat::ValeurPref::DeTableau({couleur}));
    d.Ajoute("chaines", plat::ValeurPref::DeTableau({plat::ValeurPref::Chaine("x")}));
    // The archive is made straight from the value, without passing through bytes, which lets the
    // test give it contents put together by hand.
    const auto melee = plat::ArchiveCles::DepuisValeur(d);
    ASSERT_TRUE(melee);
    // A single element that is no archive makes the whole list unreadable; it is not skipped to
    // give a shorter list.
    EXPECT_FALSE(melee->LisTableauArchives("couleurs"));
    EXPECT_FALSE(melee->LisTableauArchives("chaines"));
}
