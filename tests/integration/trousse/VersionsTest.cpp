// Version numbers read from texts and version records, compared, archived;
// four-character codes as texts.
#include <fstream>

#include "integration/trousse/IANumeroVersion.h"
#include "tests/integration/trousse/EssaiTrousse.h"

namespace {

using integ::IANumeroVersion;

TEST(IANumeroVersion, LectureDUnTexte)
{
    struct Cas {
        const char* texte;
        int majeur, mineur, revision;
    } cas[] = {
        {"3.6.13", 3, 6, 13}, {"Version 10.5", 10, 5, 0},
        {"2008", 2008, 0, 0}, {"3.0b2", 3, 0, 0},
        {"1.2.3.4", 1, 2, 3}, {"sans chiffre", 0, 0, 0},
        {"", 0, 0, 0},        {"v7.4.7.2 (Build:2)", 7, 4, 7},
        {"3..5", 3, 0, 5},    {"99999999999.1", 2147483647, 1, 0},
    };
    for (const Cas& c : cas) {
        const IANumeroVersion v = IANumeroVersion::VersionAvecChaine(c.texte);
        EXPECT_EQ(v, IANumeroVersion(c.majeur, c.mineur, c.revision)) << c.texte << " " << v.Description();
    }
}

TEST(IANumeroVersion, TexteEtComparaisons)
{
    EXPECT_EQ(IANumeroVersion(10, 5, 0).Chaine(), "10.5");
    EXPECT_EQ(IANumeroVersion(10, 5, 8).Chaine(), "10.5.8");
    EXPECT_EQ(IANumeroVersion(10, 5, 8).Description(), "<IANumeroVersion : 10.5.8>");
    const IANumeroVersion v36(3, 6), v361(3, 6, 1), v360(3, 6, 0);
    EXPECT_TRUE(v36.EstPlusPetit(&v361));
    EXPECT_FALSE(v36.EstPlusPetit(&v360));
    EXPECT_EQ(v36.Compare(&v360), 0);
    EXPECT_EQ(v361.Compare(&v36), 1);
    EXPECT_EQ(IANumeroVersion(2, 9, 9).Compare(&v36), -1);
    EXPECT_TRUE(v36.EstPlusPetitOuEgal(&v360));
    EXPECT_TRUE(v361.EstPlusGrandOuEgal(&v36));
    // Without another version.
    EXPECT_TRUE(v36.EstPlusGrandOuEgal(nullptr));
    EXPECT_FALSE(v36.EstPlusGrand(nullptr));
    EXPECT_FALSE(v36.EstPlusPetit(nullptr));
    EXPECT_EQ(v36.Compare(nullptr), 0);
}

class VersionsJournal : public essai_integration::AvecMaison {};

TEST_F(VersionsJournal, ComparaisonSansVersionDitSaLigne)
{
    EXPECT_FALSE(IANumeroVersion(1).EstPlusPetit(nullptr));
    EXPECT_NE(Journal().find("IANumeroVersion estPlusPetit: argument nil"), std::string::npos);
}

TEST_F(VersionsJournal, VersionDuSysteme)
{
    const std::string debian =
        Fichier("os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
    EXPECT_EQ(IANumeroVersion::LisVersionSysteme(debian), IANumeroVersion(12));
    EXPECT_EQ(IANumeroVersion::LisVersionSysteme(Fichier("sans-version", "NAME=x\n")), IANumeroVersion());
    EXPECT_FALSE(IANumeroVersion::LisVersionSysteme(Chemin("absent")));
    // This machine's, read once: 10.5 with equality holds on it.
    const auto systeme = IANumeroVersion::VersionSysteme();
    ASSERT_TRUE(systeme);
    EXPECT_EQ(IANumeroVersion::VersionSysteme(), systeme);
    const IANumeroVersion dixCinq(10, 5);
    EXPECT_TRUE(systeme->EstPlusGrandOuEgal(&dixCinq));
}

TEST(IANumeroVersion, EnregistrementDeVersion)
{
    const std::uint8_t record[] = {0x10, 0x52, 0x80, 0x00};
    EXPECT_EQ(IANumeroVersion::VersionAvecVersRec(record, sizeof record), IANumeroVersion(10, 5, 2));
    EXPECT_FALSE(IANumeroVersion::VersionAvecVersRec(record, 1));
}

TEST(IANumeroVersion, ArchiveeSousSesDeuxFormes)
{
    const IANumeroVersion v(153, 9, 0);
    plat::ArchiveCles cles;
    v.Archive(cles);
    EXPECT_EQ(IANumeroVersion::DepuisArchive(*plat::ArchiveCles::DepuisDonnees(cles.EnDonnees())), v);
    plat::ArchiveSequentielle seq;
    v.EcrisSequentiel(seq);
    plat::LectureArchiveSequentielle lecture(seq.Donnees());
    EXPECT_EQ(IANumeroVersion::LisSequentiel(lecture), v);
    EXPECT_TRUE(lecture.EstTerminee());
    EXPECT_FALSE(IANumeroVersion::DepuisArchive(plat::ArchiveCles()));
}

TEST(CodesQuatreCaracteres, TexteEtCode)
{
    EXPECT_EQ(integ::StringPourOSType(0x4D535744), std::string("MSWD"));
    EXPECT_FALSE(integ::StringPourOSType(0x4D530044));
    EXPECT_EQ(integ::OSTypeDeChaine("MSWD"), 0x4D535744u);
    EXPECT_EQ(integ::OSTypeDeChaine("MSWDX"), 0u);
    EXPECT_EQ(integ::OSTypeDeChaine("MSW"), 0u);
    // A Mac Roman character beyond ASCII, both ways.
    EXPECT_EQ(integ::OSTypeDeChaine("Texé"), 0x5465788Eu);
    EXPECT_EQ(integ::StringPourOSType(0x5465788E), std::string("Texé"));
    EXPECT_EQ(integ::OSTypeDeChaine("Te\xe9x"), 0u);  // not UTF-8
}

}  // namespace
