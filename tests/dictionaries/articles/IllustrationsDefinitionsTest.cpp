// The illustration series of a definitions article completed from the visual
// dictionary's data: with the module, each item carries its thumbnail as a
// Base64 data address of type image/jpeg; with the base file alone (the
// module missing or switched off), the captions the data give but no
// picture; without data, the items as the lexicon codes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"
#include "tests/dictionaries/articles/ArticleEssai.h"
#include "tests/dictionaries/articles/LectureAnnexesEssai.h"
#include "tests/dictionaries/visual/JeuPanorel.h"

namespace {

using article_essai::BienForme;
using article_essai::LectureEssai;
using article_essai::U;
using article_essai::Utf8;

// Illustration 10 shows the term «chat» (thumbnail "VIG", exploded thumbnail
// "EXP"); illustration 11 has no record. Items: no caption, a number the data
// do not hold, a caption that asks for the plain thumbnail, a caption of the
// lexicon's own.
const std::string kTexte = std::string("\x0B") + "1Petit f\x8Elin." + "\x0B" + "yI10_11_10(!Vue)_10(Le chat)_.";

std::string Article(panorel::AccesDonneesPanorel* donnees)
{
    LectureEssai lecture;
    XMLConvertisseurDefinitions c(nullptr, false, true);
    auto g = c.ConvertisTexteCode(kTexte, U("chat"), lecture, nullptr, nullptr, nullptr, donnees);
    const std::string xml = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(xml)) << xml;
    return xml;
}

std::size_t Compte(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

class IllustrationsDefinitions : public ::testing::Test {
protected:
    void SetUp() override
    {
        panorel::ModuleForceAbsent = false;
        const auto e = panorel::essai::JeuEssai();
        dossier.EcrisBase(e.Base());
        dossier.EcrisModule(e.Module());
    }
    void TearDown() override { panorel::ModuleForceAbsent = false; }
    std::unique_ptr<panorel::DonneesPanorelFormatElvorin> Donnees()
    {
        return std::make_unique<panorel::DonneesPanorelFormatElvorin>(dossier.Sources());
    }

    panorel::essai::DossierPanorel dossier;
};

TEST_F(IllustrationsDefinitions, WithTheModuleEachItemCarriesItsThumbnail)
{
    auto donnees = Donnees();
    ASSERT_TRUE(donnees->ModuleEstDisponible());
    const std::string xml = Article(donnees.get());
    // "EXP" and "VIG" in Base64.
    EXPECT_NE(xml.find("<illustration id=\"10\" image=\"data:image/jpeg;base64,RVhQ\">chat</illustration>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\" image=\"data:image/jpeg;base64,VklH\">Vue</illustration>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\" image=\"data:image/jpeg;base64,RVhQ\">Le chat</illustration>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("id=\"11\""), std::string::npos) << xml;  // no thumbnail: left out
    EXPECT_EQ(Compte(xml, "<illustration "), 3u) << xml;
    // The column links to the series' first picture.
    EXPECT_NE(xml.find("<lien_vers_illustration id=\"10\"/>"), std::string::npos) << xml;
}

TEST_F(IllustrationsDefinitions, WithoutTheModuleTheCaptionsComeFromTheBaseAndNoPicture)
{
    panorel::ModuleForceAbsent = true;
    auto donnees = Donnees();
    ASSERT_FALSE(donnees->ModuleEstDisponible());
    const std::string xml = Article(donnees.get());
    EXPECT_EQ(xml.find("image="), std::string::npos) << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\">chat</illustration>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\">Vue</illustration>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("id=\"11\""), std::string::npos) << xml;  // no term to name it: left out
    EXPECT_EQ(Compte(xml, "<illustration "), 3u) << xml;
}

TEST_F(IllustrationsDefinitions, WithoutDataTheItemsStayAsCoded)
{
    const std::string xml = Article(nullptr);
    EXPECT_EQ(xml.find("image="), std::string::npos) << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\"></illustration>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<illustration id=\"11\"></illustration>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<illustration id=\"10\">Vue</illustration>"), std::string::npos) << xml;
    EXPECT_EQ(Compte(xml, "<illustration "), 4u) << xml;
}

TEST_F(IllustrationsDefinitions, ATermNameIsWrittenAsText)
{
    auto e = panorel::essai::JeuEssai();
    e.termes[3].second = "chat <domestique> & sauvage";
    dossier.EcrisBase(e.Base());
    auto donnees = Donnees();
    const std::string xml = Article(donnees.get());
    EXPECT_NE(xml.find(">chat &lt;domestique&gt; &amp; sauvage</illustration>"), std::string::npos) << xml;
}

// The process's data, as the query interface hands them to the converter.
TEST_F(IllustrationsDefinitions, TheInstalledDataReachTheArticle)
{
    const panorel::SourcesPanorel sources = dossier.Sources();
    panorel::InstalleFabriqueDonneesPanorel(
        [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
    panorel::LibereDonneesPanorel();
    const std::string xml = Article(DonneDonneesPanorel());
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
    EXPECT_NE(xml.find("image=\"data:image/jpeg;base64,RVhQ\""), std::string::npos) << xml;
}

}  // namespace
