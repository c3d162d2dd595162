// Tests of the Firefox windows' road: the windows' table and names, the
// opening of a window's editor for a tool and the tool request, the window
// closing, and the extension's two messages.

#include "hostplugins/navigateur/ComposantMozilla.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ipc/ConnexionIPC.h"
#include "tests/hostplugins/navigateur/ScriptFactice.h"

namespace {

using navigateur::ComposantMozilla;
using navigateur::EditeurDistant;

struct RequeteOutil {
    std::string titre;
    std::int32_t version;
    std::string outil;
    std::string texteur;
};

class Composant : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-composant-essai-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
        ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    }
    void TearDown() override
    {
        composant.Arrete();
        std::filesystem::remove_all(dossier);
    }
    std::size_t NbOuvertures() const
    {
        std::size_t n = 0;
        for (const auto& r : script.requetes) n += r.find(R"("message":"_d58")") != std::string::npos ? 1 : 0;
        return n;
    }

    std::string dossier;
    essai::ScriptFactice script;
    std::vector<RequeteOutil> outils;
    ComposantMozilla composant{script.canal,
                               [this](const char* titre, std::int32_t version, const char* outil, const char* texteur) {
                                   outils.push_back({titre, version, outil, texteur});
                               }};
};

UniChaine U(const char* t)
{
    return UniChaine(t, UniChaine::kCodageUTF8);
}

TEST_F(Composant, ChaqueFenetreAUnNomSelonSonRang)
{
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-0")->DonneNomConnexion(), "ElvorinFirefox-1-0");
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-3")->DonneNomConnexion(), "ElvorinFirefox-2-0");
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-0")->DonneNomConnexion(), "ElvorinFirefox-1-0");
    EXPECT_EQ(composant.NbFenetres(), 2u);
    EXPECT_EQ(composant.Trouve("8-0"), nullptr);
    EXPECT_EQ(ComposantMozilla::Fenetre(12, 0), "12-0");
}

TEST_F(Composant, LOutilOuvreLEditeurPuisEnvoieLaRequete)
{
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Ma page"), "5-0", "Correcteur"), 0);
    ASSERT_EQ(script.requetes.size(), 1u);
    EXPECT_EQ(script.requetes[0],
              R"({"message":"_d58","ID":"ElvorinFirefox-1-0","ouvrage":"Correcteur","fenetre":"5-0","numero":1})");
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0].titre, "Ma page");
    EXPECT_EQ(outils[0].version, 300);
    EXPECT_EQ(outils[0].outil, "Correcteur");
    EXPECT_EQ(outils[0].texteur, "ElvorinFirefox-1-0");
    // The window's server answers by its name.
    auto connexion = plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0");
    EXPECT_NE(connexion, nullptr);
    EXPECT_TRUE(composant.Trouve("5-0")->monEstVivant);
}

TEST_F(Composant, UnSecondOutilSurLaFenetreReprendSonEditeur)
{
    ASSERT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 0);
    const auto premier = composant.Trouve("5-0");
    ASSERT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Dictionnaires"), 0);
    EXPECT_EQ(composant.Trouve("5-0"), premier);
    EXPECT_EQ(NbOuvertures(), 1u);
    ASSERT_EQ(outils.size(), 2u);
    EXPECT_EQ(outils[1].outil, "Dictionnaires");
    EXPECT_EQ(outils[1].texteur, "ElvorinFirefox-1-0");
}

TEST_F(Composant, LaFermetureMarqueSeulementLEditeurMort)
{
    ASSERT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 0);
    const auto editeur = composant.Trouve("5-0");
    composant.Desinitialise("5-0");
    EXPECT_FALSE(editeur->monEstVivant);
    EXPECT_EQ(composant.Trouve("5-0"), editeur);
    EXPECT_EQ(composant.NbFenetres(), 1u);
    // A window never named is passed over.
    composant.Desinitialise("9-9");
    EXPECT_EQ(composant.NbFenetres(), 1u);
    // The next tool opens the editor again, under the same name.
    ASSERT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 0);
    EXPECT_EQ(NbOuvertures(), 2u);
    EXPECT_TRUE(editeur->monEstVivant);
    EXPECT_EQ(outils.back().texteur, "ElvorinFirefox-1-0");
}

TEST_F(Composant, UneOuvertureQuiEchoueRendSonCodeSansRequete)
{
    script.codeOuverture = 3;
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 3);
    EXPECT_TRUE(outils.empty());
    EXPECT_FALSE(composant.Trouve("5-0")->monEstVivant);
    // No server is left for a window without a field.
    EXPECT_EQ(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"), nullptr);
    // A script that does not answer: the opening fails the same way.
    script.mode = essai::ScriptFactice::Mode::kJamais;
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "6-0", "Correcteur"), EditeurDistant::kEchecSansReponse);
    EXPECT_TRUE(outils.empty());
}

TEST_F(Composant, LesDeuxMessagesDeLExtension)
{
    auto lis = [](const char* json) { return plat::JSON::Lis(json).value_or(plat::ValeurPref()); };
    EXPECT_TRUE(
        composant.Appelle(lis(R"({"fonction":"LanceOutilSurFenetre","arguments":["Le titre é",4,2,"Correcteur"]})")));
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0].titre, "Le titre é");
    ASSERT_NE(composant.Trouve("4-2"), nullptr);
    EXPECT_TRUE(composant.Appelle(lis(R"({"fonction":"Desinitialise","arguments":["",4,2]})")));
    EXPECT_FALSE(composant.Trouve("4-2")->monEstVivant);
    // Arguments of the wrong kind give their defaults: the window 0-0.
    EXPECT_TRUE(composant.Appelle(lis(R"({"fonction":"Desinitialise","arguments":["", "4", null]})")));
    EXPECT_EQ(composant.NbFenetres(), 1u);
    EXPECT_FALSE(composant.Appelle(lis(R"({"fonction":"LanceOutil_c","arguments":["C0"]})")));
    EXPECT_FALSE(composant.Appelle(lis(R"({"numero":1})")));
}

}  // namespace
