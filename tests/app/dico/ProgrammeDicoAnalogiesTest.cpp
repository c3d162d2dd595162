// elvorin-dico's analogies command on the lexicon the build compiled, with an
// analogy index written beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/dico/ProgrammeDico.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/io/DossiersApplication.h"
#include "base/io/EcrivainIndexAnalogies.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/app/dico/ExecutionDico.h"
#include "tests/base/io/EntreesAnalogieEssai.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

namespace fs = std::filesystem;

using dico_essai::Donnees;

using analogies_essai::E;

// Gives each test a folder of its own, filled with links to the compiled data. The index can then
// be absent, written or linked by the test while the build's folder stays as it was.
class AnalogiesProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine of the test process is started on the build's folder, for Lexie; the commands
        // are given monDossier instead. A failure here is fatal, so the test body does not run
        // without an engine.
        ASSERT_TRUE(DemarreMoteur(Donnees(), false)) << Donnees();
        // The process number in the name keeps test processes running at the same time out of each
        // other's folder.
        monDossier = fs::temp_directory_path() / ("dico-analogies-" + std::to_string(::getpid()));
        fs::create_directories(monDossier);
        for (const auto& f : fs::directory_iterator(Donnees()))
            fs::create_symlink(fs::absolute(f.path()), monDossier / f.path().filename());
        // Removes only the link, if the build has an index. The first test needs a folder without
        // one, and writing through the link would overwrite the build's file. When there is no
        // such link, remove does nothing.
        fs::remove(monDossier / IndexAnalogies::kNomFichier);
    }
    // remove_all deletes the links themselves and does not follow them, so the compiled data stay.
    void TearDown() override { fs::remove_all(monDossier); }

    // Finds the lexeme number in the lexicon at run time, as numbers written in the test would
    // break when the lexicon is rebuilt. The tests check that it is above 0 before using it.
    std::int32_t Lexie(const char* texte)
    {
        UniChaine t(texte, UniChaine::kCodageUTF8);
        std::unique_ptr<InterfaceAnalex::MotResultat> r(monInterface.ChercheMotResultat(t, false));
        return r->noMot;
    }

    using Execution = dico_essai::Execution;
    Execution Execute(std::vector<std::string> arguments)
    {
        return dico_essai::Execute(std::move(arguments), monDossier.string());
    }

    InterfaceAnalex monInterface;
    fs::path monDossier;
};

TEST_F(AnalogiesProgramme, TheRelatedWordsOfALexemeAndItsRawEntries)
{
    Execution sans = Execute({"analogies", "ville"});
    EXPECT_EQ(sans.code, 1);
    EXPECT_NE(sans.erreurs.find("aucune analogie"), std::string::npos) << sans.erreurs;

    const std::int32_t maison = Lexie("maison");
    const std::int32_t jardin = Lexie("jardin");
    const std::int32_t ville = Lexie("ville");
    ASSERT_GT(maison, 0);
    ASSERT_GT(jardin, 0);
    ASSERT_GT(ville, 0);
    bdx::EcrivainIndexAnalogies e;
    // The entry for «maison», 1 then 2, is listed below as 1:2, and the first one for «jardin», 11
    // then 1, as 4:1. The last one, 6 then 4, shows only among the raw entries.
    e.AjouteLexie(static_cast<std::uint32_t>(ville), 2, 0,
                  {E(static_cast<std::uint32_t>(maison), 1, 2), E(static_cast<std::uint32_t>(jardin), 11, 1),
                   E(static_cast<std::uint32_t>(jardin), 6, 4)});
    // Entries can hang on a lexeme number or on a written form. The raw listing tells them apart
    // by its first field, lexie or texte.
    e.AjouteForme("ville", {E(static_cast<std::uint32_t>(maison), 'A', 3)});
    e.EcrisFichier((monDossier / IndexAnalogies::kNomFichier).string());

    Execution mots = Execute({"analogies", "ville"});
    EXPECT_EQ(mots.code, 0) << mots.erreurs;
    EXPECT_NE(mots.sortie.find("maison\tnom\t1:2\n"), std::string::npos) << mots.sortie;
    EXPECT_NE(mots.sortie.find("jardin\tnom\t4:1\n"), std::string::npos) << mots.sortie;
    // A lexeme number is accepted in place of the word and gives the same listing.
    EXPECT_EQ(Execute({"analogies", std::to_string(ville)}).sortie, mots.sortie);
    EXPECT_EQ(Execute({"analogies", "ville", "--onomastique"}).sortie, mots.sortie);  // no proper noun here

    Execution brutes = Execute({"analogies", "ville", "--entrees"});
    EXPECT_EQ(brutes.code, 0) << brutes.erreurs;
    // The type is written as the character itself, not as a number: type 6 comes out as the byte
    // 6, and the 'A' entry below as the letter A. The number before it is the entry's last value,
    // 4 here and 3 there.
    EXPECT_NE(brutes.sortie.find("lexie\t" + std::to_string(ville) + "\t" + std::to_string(jardin) + " - 4 \x06\n"),
              std::string::npos)
        << brutes.sortie;
    EXPECT_NE(brutes.sortie.find("texte\t" + std::to_string(maison) + " - 3 A\n"), std::string::npos) << brutes.sortie;

    // The index exists now but has nothing for this word. The code is 1 as when the index was
    // absent, and only the message differs; an unknown option gives 2.
    Execution rien = Execute({"analogies", "table"});
    EXPECT_EQ(rien.code, 1);
    EXPECT_NE(rien.erreurs.find("aucun résultat"), std::string::npos);
    EXPECT_EQ(Execute({"analogies", "ville", "--autre"}).code, 2);
}

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
// The index the build compiled from the thesaurus: «pomme» (a word of «pomme
// de terre», synonym of «patate») names «patate».
TEST_F(AnalogiesProgramme, TheCompiledIndexNamesTheLexemeOfAMultiWordSynonym)
{
    // SetUp took this link away, so the test that wants the compiled index puts it back.
    fs::create_symlink(fs::absolute(fs::path(Donnees()) / IndexAnalogies::kNomFichier),
                       monDossier / IndexAnalogies::kNomFichier);
    const std::int32_t pomme = Lexie("pomme");
    const std::int32_t patate = Lexie("patate");
    ASSERT_GT(pomme, 0);
    ASSERT_GT(patate, 0);
    Execution brutes = Execute({"analogies", "pomme", "--entrees"});
    EXPECT_EQ(brutes.code, 0) << brutes.erreurs;
    EXPECT_NE(brutes.sortie.find("lexie\t" + std::to_string(pomme) + "\t" + std::to_string(patate) + " - 0 \x06\n"),
              std::string::npos)
        << brutes.sortie;
    EXPECT_NE(brutes.sortie.find("texte\t" + std::to_string(patate) + " - 0 \x06\n"), std::string::npos)
        << brutes.sortie;
    // Type 6 is no analogy: the related-words listing has none.
    EXPECT_EQ(Execute({"analogies", "pomme"}).code, 1);
}
#endif

}  // namespace
