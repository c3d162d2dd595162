/*
 * Builds small trees of symbolic links in a temporary folder and checks which entry's attributes
 * are answered, with and without following links, and how cycles and dangling links fail.
 */
#include "base/io/AttributsChemin.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;

TEST(AttributsChemin, AttributsSuiventLesLiensRelatifsEtArretentLesCycles)
{
    DossierTemporaire tmp;
    ::mkdir((tmp / "a").c_str(), 0755);
    ::mkdir((tmp / "a/b").c_str(), 0755);
    EcrisFichier(tmp / "a/b/cible", "12345");
    ASSERT_EQ(::symlink("cible", (tmp / "a/b/lien").c_str()), 0);
    // Each target is relative to the folder of its own link: a/lien2 leads to a/b/lien, which
    // leads to a/b/cible.
    ASSERT_EQ(::symlink("b/lien", (tmp / "a/lien2").c_str()), 0);  // a chain of two
    struct stat attributs {};
    ASSERT_TRUE(DonneAttributsChemin(tmp / "a/b/lien", true, attributs));
    // The file type tells the target from the link, whose own size is also 5, the length of
    // "cible".
    EXPECT_TRUE(S_ISREG(attributs.st_mode));
    EXPECT_EQ(attributs.st_size, 5);
    ASSERT_TRUE(DonneAttributsChemin(tmp / "a/lien2", true, attributs));
    EXPECT_EQ(attributs.st_size, 5);
    ASSERT_TRUE(DonneAttributsChemin(tmp / "a/b/lien", false, attributs));
    EXPECT_TRUE(S_ISLNK(attributs.st_mode));

    ASSERT_EQ(::symlink("boucle2", (tmp / "boucle1").c_str()), 0);
    ASSERT_EQ(::symlink("boucle1", (tmp / "boucle2").c_str()), 0);
    // Cleared so that ELOOP can only come from the call below.
    errno = 0;
    EXPECT_FALSE(DonneAttributsChemin(tmp / "boucle1", true, attributs));
    EXPECT_EQ(errno, ELOOP);
    ASSERT_EQ(::symlink("absente", (tmp / "orphelin").c_str()), 0);
    EXPECT_FALSE(DonneAttributsChemin(tmp / "orphelin", true, attributs));
}

}  // namespace
