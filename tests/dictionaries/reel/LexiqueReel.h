#pragma once
// What the tests on the compiled lexicon share: the folder of the lexicon the
// build compiled (or ELVORIN_DATA), its installation for the query
// interface, the article tests' text conversions and XML check, and the
// fixtures holding a query interface over it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/ServicesMotsDefinitionsMot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace lexique_reel {

// The compiled lexicon's folder: ELVORIN_DATA when set, else the build's.
inline std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

// Installs the compiled lexicon for every analyser the test creates next:
// its folder, the decoding tables, the known lexemes, the words built from
// them once for the process and the word services the definitions file is
// read through, as the engine's start-up does.
inline void InstalleLexique()
{
    MetsDossierLexique(Donnees());
    InitialiseTablesHuff();
    ChargeTableLexiesConnuesInstallee();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
    InstalleServicesMotsDefinitionsMot();
}

// A folder of the compiled lexicon's files in which a definitions file of
// the test's own (its bytes) stands instead of the compiled one: the
// lexicon folder points at it while the object lives, then at the compiled
// lexicon's again, and the folder is removed. EstPret is false when the
// folder could not be made.
class DossierCarnet {
public:
    explicit DossierCarnet(const std::vector<std::uint8_t>& carnet)
    {
        namespace fs = std::filesystem;
        const char* nom = "Le Carnet Vobel.psi";
        char modele[] = "/tmp/elvorin-carnet-reel-XXXXXX";
        const char* d = ::mkdtemp(modele);
        if (d == nullptr) return;
        monDossier = d;
        for (const fs::directory_entry& f : fs::directory_iterator(Donnees()))
            if (f.path().filename() != nom) fs::create_symlink(f.path(), monDossier / f.path().filename());
        std::FILE* fichier = std::fopen((monDossier / nom).string().c_str(), "wb");
        if (fichier == nullptr) return;
        monPret = std::fwrite(carnet.data(), 1, carnet.size(), fichier) == carnet.size();
        monPret = std::fclose(fichier) == 0 && monPret;
        if (monPret) MetsDossierLexique(monDossier.string());
    }
    ~DossierCarnet()
    {
        MetsDossierLexique(Donnees());
        std::error_code erreur;
        if (!monDossier.empty()) std::filesystem::remove_all(monDossier, erreur);
    }
    DossierCarnet(const DossierCarnet&) = delete;
    DossierCarnet& operator=(const DossierCarnet&) = delete;

    bool EstPret() const { return monPret; }

private:
    std::filesystem::path monDossier;
    bool monPret = false;
};

// The conversions and the XML check of the article tests.
using article_essai::BienForme;
using article_essai::U;
using article_essai::Utf8;

// A fixture over the installed lexicon: each test has its own query
// interface, whose analyser must have started.
class EssaiInterface : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstalleLexique(); }
    void SetUp() override { ASSERT_NE(monInterface.DonneAnalex(), nullptr); }

    InterfaceAnalex monInterface;
};

// The same with the application's article services installed for each
// test, and the lookup of a typed word.
class EssaiArticles : public EssaiInterface {
protected:
    void SetUp() override
    {
        EssaiInterface::SetUp();
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
    }
    void TearDown() override { ServicesArticlesDico::Installe(nullptr); }

    std::unique_ptr<InterfaceAnalex::MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<InterfaceAnalex::MotResultat>(monInterface.ChercheMotResultat(t, false));
    }
};

}  // namespace lexique_reel
