// Non-keyed archives: values read back in the order written, and a reading
// that fails on another kind, a length past the end or a foreign signature
// answers nothing from then on.
#include <gtest/gtest.h>

#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

using plat::ArchiveSequentielle;
using plat::LectureArchiveSequentielle;

TEST(ArchiveSequentielle, RelitDansLOrdre)
{
    ArchiveSequentielle a;
    a.EcrisObjet("Mot");
    a.EcrisChaine(std::string("pr\xe9\0x", 5));
    a.EcrisEntier(-42);
    a.EcrisReel(0.25);
    LectureArchiveSequentielle l(a.Donnees());
    EXPECT_TRUE(l.LisObjet("Mot"));
    EXPECT_EQ(l.LisChaine(), std::string("pr\xe9\0x", 5));
    EXPECT_EQ(l.LisEntier(), -42);
    EXPECT_EQ(l.LisReel(), 0.25);
    EXPECT_TRUE(l.EstTerminee());
}

TEST(ArchiveSequentielle, UneLectureEnEchecNeRendPlusRien)
{
    ArchiveSequentielle a;
    a.EcrisEntier(7);
    a.EcrisChaine("abc");
    const std::string d = a.Donnees();
    struct Cas {
        const char* nom;
        std::string donnees;
    };
    for (const Cas& cas : {Cas{"autre genre", d}, Cas{"tronquee", d.substr(0, d.size() - 1)},
                           Cas{"sans signature", "XXXX" + d.substr(4)}, Cas{"vide", ""}}) {
        LectureArchiveSequentielle l(cas.donnees);
        if (std::string(cas.nom) == "autre genre") {
            EXPECT_FALSE(l.LisChaine()) << cas.nom;
        } else {
            (void)l.LisEntier();
            EXPECT_FALSE(l.LisChaine()) << cas.nom;
        }
        EXPECT_TRUE(l.EnEchec()) << cas.nom;
        EXPECT_FALSE(l.LisEntier()) << cas.nom;
        EXPECT_FALSE(l.LisObjet("Mot")) << cas.nom;
    }
    // A length past the end is refused, not read.
    std::string longue = ArchiveSequentielle().Donnees() + "s\xff\xff\xff\xff" + "ab";
    LectureArchiveSequentielle l(longue);
    EXPECT_FALSE(l.LisChaine());
}

// An object of a class the reader does not know beforehand, and absent
// values among the others.
TEST(ArchiveSequentielle, ObjetQuelconqueEtValeurAbsente)
{
    ArchiveSequentielle a;
    a.EcrisObjet("Action");
    a.EcrisRien();
    a.EcrisChaine("x");
    LectureArchiveSequentielle l(a.Donnees());
    EXPECT_FALSE(l.LisRien());  // an object comes next: nothing read, no failure
    EXPECT_EQ(l.LisNomObjet(), std::string("Action"));
    EXPECT_TRUE(l.LisRien());
    EXPECT_FALSE(l.LisRien());
    EXPECT_EQ(l.LisChaine(), std::string("x"));
    EXPECT_TRUE(l.EstTerminee());
    // No object where one is asked for: the reading fails.
    LectureArchiveSequentielle m(a.Donnees().substr(0, 5) + "i");
    EXPECT_FALSE(m.LisNomObjet());
    EXPECT_TRUE(m.EnEchec());
}
