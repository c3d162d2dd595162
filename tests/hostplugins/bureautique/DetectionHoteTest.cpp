// Which suites the connector serves, by the table of names and versions,
// and the suite of the tests as its configuration tells it.
#include <gtest/gtest.h>

#include "hostplugins/bureautique/DetectionHote.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace {

// Each row gives the four inputs, null where unknown, then the expected resultat and classe. Rows
// with resultat 2 expect classe 0, but classe 0 alone is no refusal: the row with only version
// "2.0" and infos "OpenOffice.org 2.0" expects 0 and 0. An unlisted name is accepted when given as
// nom ("Quelconque" 3.1) and refused when it is found only in infos ("Autre 3.0").
TEST(DetectionHoteTest, LaTableDesSuites)
{
    const struct {
        const char* nom;
        const char* version;
        const char* executable;
        const char* infos;
        std::int32_t resultat;
        std::int32_t classe;
    } cas[] = {
        {"NeoOffice", "2.2", "NeoOffice", nullptr, 0, 7},
        {"NeoOffice", "3.0", "NeoOffice", nullptr, 0, 9},
        {"NeoOffice", "1.2", "NeoOffice", nullptr, 2, 0},
        {"OpenOffice.org", "2.4", "soffice", nullptr, 1, 9},
        {"OpenOffice.org", "3.0", "soffice.bin", nullptr, 0, 9},
        {"OpenOffice.org", "2.0", "droplet", nullptr, 0, 4},
        {"StarOffice", "9", "soffice", nullptr, 0, 9},
        {"StarOffice", "8", "soffice", nullptr, 2, 0},
        {"Quelconque", "3.1", "x", nullptr, 0, 9},
        {"LibreOffice", "7.4", "soffice", nullptr, 0, 9},
        {"LibreOffice", "24.2", "soffice", nullptr, 0, 9},
        {"LibreOffice", "2.9", "soffice", nullptr, 2, 0},
        {nullptr, nullptr, nullptr, nullptr, 2, 0},
        {nullptr, "2.0", nullptr, "OpenOffice.org 2.0", 0, 0},
        {"OpenOffice.org", nullptr, nullptr, "OpenOffice.org 2.3 (build 9)", 0, 4},
        {nullptr, nullptr, nullptr, "StarOffice 9 Product", 0, 9},
        {nullptr, nullptr, nullptr, "Autre 3.0", 2, 0},
    };
    for (const auto& c : cas) {
        const DetectionHote d = DetectionHote::Detecte(c.nom, c.version, c.executable, c.infos);
        // EXPECT lets the loop go on, so one wrong row does not hide the others; name and version
        // tell which row failed.
        EXPECT_EQ(d.resultat, c.resultat) << (c.nom ? c.nom : "-") << " " << (c.version ? c.version : "-");
        EXPECT_EQ(d.classe, c.classe) << (c.nom ? c.nom : "-") << " " << (c.version ? c.version : "-");
    }
}

TEST(DetectionHoteTest, LaSuiteDesEssaisEstServie)
{
    ASSERT_SUITE_PRETE();
    std::string nom, version;
    const DetectionHote d = DetectionHote::DepuisSuite(essai::SuiteEssai::Instance().Contexte(), &nom, &version);
    EXPECT_EQ(nom, "LibreOffice");
    // The installed version is left open. The table gives classe 9 for LibreOffice 7.4 and 24.2
    // alike, so the check on classe below holds for both.
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(d.resultat, 0);
    EXPECT_EQ(d.classe, 9);
    // A null context is answered like the row of nulls, with resultat 2, and the name and version
    // outputs may be left out.
    EXPECT_EQ(DetectionHote::DepuisSuite(nullptr).resultat, 2);
}

}  // namespace
