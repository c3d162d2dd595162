// elvorin-dico's etymology and history commands, and the etymology reader's
// words, on the lexicon the build compiled with written data files beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/dico/ProgrammeDico.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/app/dico/ExecutionDico.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"
#include "tests/dictionaries/EcrivainDicoHistorique.h"

namespace {

namespace fs = std::filesystem;

using dico_essai::Donnees;

// Returns a string of its own, so the result stays valid after t is gone, even when t is a
// temporary.
std::string Utf8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

// The engine and the analyser are shared by the suite, while the folder is made afresh for each
// test, because a test writes data files into it that another expects to be absent.
class EtymologieReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(DemarreMoteur(Donnees(), false)) << Donnees();
        // Created only after the engine has started on the compiled data. It serves the test's own
        // lookups; the commands work on the folder of links.
        sAnalex = new Analex();
        ASSERT_TRUE(sAnalex->Initialise());
    }
    static void TearDownTestSuite()
    {
        delete sAnalex;
        sAnalex = nullptr;
    }
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("dico-etymologie-" + std::to_string(::getpid()));
        fs::create_directories(monDossier);
        for (const auto& f : fs::directory_iterator(Donnees()))
            fs::create_symlink(fs::absolute(f.path()), monDossier / f.path().filename());
    }
    void TearDown() override { fs::remove_all(monDossier); }

    // The lexeme of the first noun reading of a form.
    static std::int32_t Lexie(const char* forme)
    {
        // The readings are made with this local heap, so only the lexeme number leaves the
        // function, not a pointer to a reading.
        Tas tas(4096, 4096);
        Liste* l = sAnalex->DonneLecturesForme(forme, static_cast<int>(std::strlen(forme)), &tas);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            const char* etiquette = m != nullptr ? m->DonneEtiquetteEtGenre(nullptr) : nullptr;
            // Compares only the first three letters, as the label may go on after «nom». Readings
            // of other categories are passed over, and 0 means no noun was found.
            if (etiquette != nullptr && std::strncmp(etiquette, "nom", 3) == 0) return m->DonneNoLexie();
        }
        return 0;
    }

    using Execution = dico_essai::Execution;
    Execution Execute(std::vector<std::string> arguments)
    {
        return dico_essai::Execute(std::move(arguments), monDossier.string());
    }

    static Analex* sAnalex;
    fs::path monDossier;
};

Analex* EtymologieReel::sAnalex = nullptr;

// The words of the lexicon: their texts, their category's name and article.
TEST_F(EtymologieReel, LesMotsDuLexique)
{
    // The file named here does not exist, on purpose: the texts and categories checked below come
    // from the analyser passed to ResoudMot, not from the etymology data.
    DicoDiacro dico(UniChemin((monDossier / "absent.psi").string().c_str()));
    dico.ImposeRectifieePreferee(0);
    for (const char* forme : {"chat", "table"}) {
        diacro::MotSimple m;
        m.noMot = Lexie(forme);
        ASSERT_GT(m.noMot, 0) << forme;
        dico.ResoudMot(sAnalex, m);
        EXPECT_EQ(Utf8(m.texte), forme);
        EXPECT_EQ(Utf8(m.etiquetteCategorie).rfind("nom", 0), 0u) << Utf8(m.etiquetteCategorie);
        // The article ends with a space, ready to be put before the category's name, as in «Du
        // nom».
        EXPECT_EQ(Utf8(m.articleCategorie), "Du ") << forme;
        EXPECT_GE(m.rang, 0);
        EXPECT_FALSE(m.EstAffixe());
    }
    // A number the lexicon does not have keeps an empty text.
    diacro::MotSimple inconnu;
    inconnu.noMot = 0x7FFFFFF0;
    dico.ResoudMot(sAnalex, inconnu);
    EXPECT_EQ(Utf8(inconnu.texte), "");
}

TEST_F(EtymologieReel, LesCommandesEtymologieEtHistoire)
{
    // No data has been written yet, so the command fails for want of a file. Its message differs
    // from the «aucun résultat» checked at the end, though both give 1.
    Execution sans = Execute({"etymologie", "chat"});
    EXPECT_EQ(sans.code, 1);
    EXPECT_NE(sans.erreurs.find("aucune donnée d’étymologie"), std::string::npos) << sans.erreurs;
    EXPECT_EQ(Execute({"histoire", "chat"}).code, 1);

    const std::int32_t chat = Lexie("chat");
    EcrivainDicoDiacro e;
    e.textes[1] = {"cattus"};
    // The lists refer to one another by position, and slot 0 is left empty in this one and the
    // next two. The source's sense 1 is therefore «chat sauvage», and its language 1 the entry of
    // langues that carries «latin».
    e.textes[3] = {"", "chat sauvage"};
    e.textes[5] = {"", "latin"};
    e.langues = {{"", ""}, {"", "latin", 0, 1, 0}};
    EcrivainDicoDiacro::Source s;
    s.etymons.push_back({EcrivainDicoDiacro::M(0x0010, 0), 0});
    s.langues.push_back({1, 0});
    s.sens.push_back({{1, 0, 0, 0}, 0});
    e.sources.push_back({s});
    e.motsEtymologies.push_back({0, EcrivainDicoDiacro::M(0, static_cast<std::uint32_t>(chat)), {}});
    e.renvois[chat] = {1, {{0, 1, 0, 0}}};
    e.Ecris(monDossier / DicoDiacro::kNomFichier);
    // Takes away a link SetUp may have made, so that the writer creates a new file here instead of
    // writing through the link into the build's folder.
    fs::remove(monDossier / DicoHistorique::kNomFichier);
    EcrivainDicoHistorique h;
    // The word's entry names century 12 with attestation 1, the one defined here. The command
    // follows that number and prints the century, then the form «chat» and its quotation.
    h.attestations[1] = {0, {{0, 3, 3, "chat"}}, "le chat dort"};
    h.mots[static_cast<std::uint32_t>(chat)] = {0, 1, 0, {}, {{12, {1}}}};
    h.Ecris(monDossier / DicoHistorique::kNomFichier);

    Execution etymologie = Execute({"etymologie", "chat"});
    EXPECT_EQ(etymologie.code, 0) << etymologie.erreurs;
    EXPECT_NE(etymologie.sortie.find("source\t-\tcattus\n"), std::string::npos) << etymologie.sortie;
    EXPECT_NE(etymologie.sortie.find("langue\tlatin\tcertain\n"), std::string::npos) << etymologie.sortie;
    EXPECT_NE(etymologie.sortie.find("sens\tchat sauvage\n"), std::string::npos) << etymologie.sortie;
    Execution histoire = Execute({"histoire", "chat"});
    EXPECT_EQ(histoire.code, 0) << histoire.erreurs;
    EXPECT_NE(histoire.sortie.find("siècle\t12\nforme\tchat\tle chat dort\t"), std::string::npos) << histoire.sortie;
    // The data file is there now but holds nothing for this word: code 1 with «aucun résultat». A
    // command without a word is wrong usage, 2.
    Execution rien = Execute({"etymologie", "table"});
    EXPECT_EQ(rien.code, 1);
    EXPECT_NE(rien.erreurs.find("aucun résultat"), std::string::npos);
    EXPECT_EQ(Execute({"etymologie"}).code, 2);
}

}  // namespace
