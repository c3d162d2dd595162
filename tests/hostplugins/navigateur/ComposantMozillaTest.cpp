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

// Keeps the arguments of one tool request as copies, so they can be compared after the launch has
// returned.
struct RequeteOutil {
    std::string titre;
    std::int32_t version;
    std::string outil;
    std::string texteur;
};

// Joins the component to a simulated script that records the requests and answers them, and to a
// launcher that only notes the tools asked for.
class Composant : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Window names such as ElvorinFirefox-1-0 come back in several tests. A runtime folder of
        // its own keeps what a test leaves there away from the others and from the user's session.
        char modele[] = "/tmp/elvorin-composant-essai-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        dossier = modele;
        ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    }
    void TearDown() override
    {
        // The component stops before the folder it may still be using is deleted.
        composant.Arrete();
        std::filesystem::remove_all(dossier);
    }
    // Counts the editor openings among the recorded requests, as the list also holds other
    // messages, such as the failure notices.
    std::size_t NbOuvertures() const
    {
        std::size_t n = 0;
        for (const auto& r : script.requetes) n += r.find(R"("message":"_d58")") != std::string::npos ? 1 : 0;
        return n;
    }

    std::string dossier;
    essai::ScriptFactice script;
    std::vector<RequeteOutil> outils;
    // The installed application's version.
    std::string version = "7.6.0";
    // Declared last because it takes the script's channel and its functions use outils and
    // version: it is built after them and destroyed before them.
    ComposantMozilla composant{script.canal,
                               [this](const char* titre, std::int32_t version, const char* outil, const char* texteur) {
                                   // Here version is the number passed to the launcher and hides
                                   // the fixture's field of that name, which the other function
                                   // returns.
                                   outils.push_back({titre, version, outil, texteur});
                               },
                               [this] { return version; }};
};

UniChaine U(const char* t)
{
    return UniChaine(t, UniChaine::kCodageUTF8);
}

TEST_F(Composant, ChaqueFenetreAUnNomSelonSonRang)
{
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-0")->DonneNomConnexion(), "ElvorinFirefox-1-0");
    // The number in the name is the window's rank of arrival, not a part of its identifier: "7-3"
    // is the second window seen and gets 2. Asking for "7-0" again finds the same entry and its
    // name.
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-3")->DonneNomConnexion(), "ElvorinFirefox-2-0");
    EXPECT_EQ(composant.TrouveOuCreeTexteur("7-0")->DonneNomConnexion(), "ElvorinFirefox-1-0");
    EXPECT_EQ(composant.NbFenetres(), 2u);
    // Trouve only looks: an unknown window gives null and is not added to the table.
    EXPECT_EQ(composant.Trouve("8-0"), nullptr);
    EXPECT_EQ(ComposantMozilla::LisFenetre("F-12-0").value_or(""), "F-12-0");
}

TEST_F(Composant, LOutilOuvreLEditeurPuisEnvoieLaRequete)
{
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Ma page"), "5-0", "Correcteur"), 0);
    // One request reaches the script, the opening of the editor. The tool itself is asked for
    // through the launcher, once the opening has succeeded.
    ASSERT_EQ(script.requetes.size(), 1u);
    EXPECT_EQ(script.requetes[0],
              R"({"message":"_d58","ID":"ElvorinFirefox-1-0","ouvrage":"Correcteur","fenetre":"5-0","numero":1})");
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0].titre, "Ma page");
    // The same number as for the mail client, where a browser on the relay road passes 100.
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
    // The editor is still alive after the first tool, so the second goes straight to the launcher
    // without another opening.
    EXPECT_EQ(NbOuvertures(), 1u);
    ASSERT_EQ(outils.size(), 2u);
    EXPECT_EQ(outils[1].outil, "Dictionnaires");
    EXPECT_EQ(outils[1].texteur, "ElvorinFirefox-1-0");
}

TEST_F(Composant, LaFermetureMarqueSeulementLEditeurMort)
{
    ASSERT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 0);
    const auto editeur = composant.Trouve("5-0");
    // Closing clears the living mark and leaves the window in the table. Keeping the entry keeps
    // its rank, so the reopening below gets ElvorinFirefox-1-0 again and revives the same object.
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
    // The script's code comes back unchanged as the result, and no tool is asked for. The window
    // stays in the table, but its editor is not marked as alive.
    script.codeOuverture = 3;
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 3);
    EXPECT_TRUE(outils.empty());
    EXPECT_FALSE(composant.Trouve("5-0")->monEstVivant);
    // The extension is told, and forgets the window's editor.
    EXPECT_EQ(script.Derniere(), R"({"message":"echecOutil","ouvrage":"Correcteur","code":3,"fenetre":"5-0"})");
    // No server is left for a window without a field.
    EXPECT_EQ(plat::ConnexionIPC::Connecte("ElvorinFirefox-1-0"), nullptr);
    // A script that does not answer: the opening fails the same way.
    script.mode = essai::ScriptFactice::Mode::kJamais;
    EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "6-0", "Correcteur"), EditeurDistant::kEchecSansReponse);
    EXPECT_TRUE(outils.empty());
}

TEST_F(Composant, UneApplicationTropAncienneNOuvreAucunOutil)
{
    // The versions the relay's tool request refuses: older than 7.6, or no
    // application installed. Nothing is asked of the content script, no
    // window is named, and the extension is told.
    for (const char* ancienne : {"7.5", "7", "6.9.9", ""}) {
        version = ancienne;
        // Emptied for each version, so the size of 1 below proves that the failure notice was the
        // only message and that no opening was tried.
        script.requetes.clear();
        EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Dictionnaires"), ComposantMozilla::kEchecVersion)
            << ancienne;
        ASSERT_EQ(script.requetes.size(), 1u) << ancienne;
        EXPECT_EQ(script.requetes[0],
                  R"({"message":"echecOutil","ouvrage":"Dictionnaires","code":-3,"fenetre":"5-0"})");
    }
    EXPECT_TRUE(outils.empty());
    // The version is checked before the window enters the table, unlike a failed opening, which
    // leaves its entry there.
    EXPECT_EQ(composant.NbFenetres(), 0u);
    // 7.6, 7.10 and 8.0 open it.
    for (const char* recente : {"7.6", "7.10", "8.0"}) {
        version = recente;
        EXPECT_EQ(composant.LanceOutilSurFenetre(U("Page"), "5-0", "Correcteur"), 0) << recente;
    }
    EXPECT_EQ(outils.size(), 3u);
    // Three tools but one opening: the first accepted version opened the editor and the two others
    // found it alive.
    EXPECT_EQ(NbOuvertures(), 1u);
}

TEST_F(Composant, LesDeuxMessagesDeLExtension)
{
    auto lis = [](const char* json) { return plat::JSON::Lis(json).value_or(plat::ValeurPref()); };
    // The arguments are the title, the window, an unused null and the tool. The window's
    // identifier is the whole string, and the table uses it unchanged as its key.
    EXPECT_TRUE(composant.Appelle(
        lis(R"({"fonction":"LanceOutilSurFenetre","arguments":["Le titre é","F-4-2",null,"Correcteur"]})")));
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0].titre, "Le titre é");
    ASSERT_NE(composant.Trouve("F-4-2"), nullptr);
    EXPECT_TRUE(composant.Appelle(lis(R"({"fonction":"Desinitialise","arguments":["","F-4-2",null]})")));
    EXPECT_FALSE(composant.Trouve("F-4-2")->monEstVivant);
    // A window named otherwise is nobody's: the message is taken and
    // changes nothing, no request goes.
    const std::size_t requetes = script.requetes.size();
    // The window must be a string beginning with F: "4", the number 4, "4-2" and "C-4-2" are all
    // turned down. Appelle still returns true because the function's name is its own, which is
    // what separates these from the last two messages.
    for (const char* json : {
             R"({"fonction":"Desinitialise","arguments":["", "4", null]})",
             R"({"fonction":"LanceOutilSurFenetre","arguments":["",4,2,"Correcteur"]})",
             R"({"fonction":"LanceOutilSurFenetre","arguments":["","4-2",null,"Correcteur"]})",
             R"({"fonction":"LanceOutilSurFenetre","arguments":["","C-4-2",null,"Correcteur"]})",
         })
        EXPECT_TRUE(composant.Appelle(lis(json))) << json;
    EXPECT_EQ(composant.NbFenetres(), 1u);
    EXPECT_EQ(script.requetes.size(), requetes);
    EXPECT_EQ(outils.size(), 1u);
    // False leaves the message to another reader: this function belongs to the relay road, and the
    // next message has a number but no function.
    EXPECT_FALSE(composant.Appelle(lis(R"({"fonction":"LanceOutil_c","arguments":["C0"]})")));
    EXPECT_FALSE(composant.Appelle(lis(R"({"numero":1})")));
}

TEST(ComposantFenetre, LIdentifiantDeLExtensionEstLuStrictement)
{
    // Both numbers may exceed 32 bits: 4294967297 is 2 to the power 32, plus 1, and would become 1
    // if it were cut. 9007199254740991 is the largest integer up to which a script's numbers stay
    // exact.
    for (const char* bon : {"F-0-0", "F-1-0", "F-12-4294967297", "F-9007199254740991-0"})
        EXPECT_EQ(ComposantMozilla::LisFenetre(bon).value_or(""), bon) << bon;
    // A window must have one spelling, as the text is the table's key: if "F-01-0" passed, it
    // would be a second entry beside "F-1-0". Signs, leading zeros, spaces, a final line break, a
    // third number and a number of 17 digits are therefore refused rather than tidied up.
    for (const char* mauvais :
         {"", "F", "F-", "F-1", "F-1-", "F--1-0", "F-1--0", "F-+1-0", "F-01-0", "F-1-00", "F-1-0-2", "F-1-0 ", " F-1-0",
          "f-1-0", "C-1-0", "1-0", "F-1x-0", "F-12345678901234567-0", "F-1-0\n"})
        EXPECT_FALSE(ComposantMozilla::LisFenetre(mauvais).has_value()) << mauvais;
}

}  // namespace
