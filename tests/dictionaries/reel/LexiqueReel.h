#pragma once
// What the tests on the compiled lexicon share: the folder of the lexicon the
// build compiled (or ELVORIN_DATA), its installation for the query
// interface, the article tests' text conversions and XML check, and the
// fixtures holding a query interface over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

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
