#pragma once
// What the tests on the compiled lexicon share: the folder of the lexicon the
// build compiled (or ELVORIN_DATA), its installation for the query
// interface, the text conversions and the check that an article is
// well-formed XML, and a fixture holding a query interface over it.

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace lexique_reel {

// The compiled lexicon's folder: ELVORIN_DATA when set, else the build's.
inline std::string Donnees()
{
    const char* v = std::getenv("ELVORIN_DATA");
    return v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST;
}

// Installs the compiled lexicon for every analyser the test creates next:
// its folder, the decoding tables, the known lexemes and the words built
// from them once for the process.
inline void InstalleLexique()
{
    MetsDossierLexique(Donnees());
    InitialiseTablesHuff();
    ChargeTableLexiesConnuesInstallee();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
}

inline UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

inline std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Whether libxml2 reads `xml` as a well-formed document (no network, no
// messages).
inline bool BienForme(const std::string& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

// A fixture over the installed lexicon: each test has its own query
// interface, whose analyser must have started.
class EssaiInterface : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstalleLexique(); }
    void SetUp() override { ASSERT_NE(monInterface.DonneAnalex(), nullptr); }

    InterfaceAnalex monInterface;
};

}  // namespace lexique_reel
