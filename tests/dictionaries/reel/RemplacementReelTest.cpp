// The records and forms the dictionary works' controllers ask of the query
// interface, on the compiled lexicon: a record of a lexeme and its text,
// the completion of a record, the forms that replace a consulted word.
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>

#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

// Builds records of words through the query interface, completes them, and asks for the forms of
// one word that can replace another. The suite first names the lexicon folder and then loads the
// tables and installs the word constructor, once for the tests; each test then has its own
// interface. Records come back as raw pointers, which the tests put at once in a unique_ptr.
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

class RemplacementReel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* v = std::getenv("ELVORIN_DATA");
        // The environment variable wins when it is set and not empty; an empty one counts as unset
        // and the folder fixed at build time is used.
        MetsDossierLexique(v != nullptr && *v != 0 ? v : ELVORIN_DONNEES_COMPILEES_TEST);
        InitialiseTablesHuff();
        ChargeTableLexiesConnuesInstallee();
        Analex::InstalleConstructeurMotsEternelsDepuisTable();
    }
    void SetUp() override { ASSERT_NE(monInterface.DonneAnalex(), nullptr); }
    std::unique_ptr<MotResultat> Premier(const char* texte)
    {
        // The caller owns the record returned, and the tests check it for null before reading it.
        return std::unique_ptr<MotResultat>(monInterface.DonnePremierMotResultat(U(texte)));
    }
    InterfaceAnalex monInterface;
};

TEST_F(RemplacementReel, RecordOfALexemeAndItsText)
{
    const auto maison = Premier("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_GT(maison->noMot, 0);
    // Starts from the number just found, so the record rebuilt from number and text can be
    // compared with the one the text alone gave.
    const std::unique_ptr<MotResultat> r(monInterface.CreeMotResultatDuTexte(maison->noMot, U("maison")));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->noMot, maison->noMot);
    EXPECT_STREQ(r->mot, "maison");
    EXPECT_NE(r->noCateg, 0);
    EXPECT_NE(r->leMot, nullptr);
}

TEST_F(RemplacementReel, CompletionKeepsARecordWithoutReading)
{
    const auto maison = Premier("maison");
    ASSERT_NE(maison, nullptr);
    MotResultat r;
    // Number, text and category are filled in but the reading is left null, which is what the
    // completion has to supply.
    r.RemplisMotResultat(maison->noMot, "maison", maison->noCateg, nullptr, nullptr);
    EXPECT_EQ(monInterface.CompleteAvecMot(r), 0);
    EXPECT_NE(r.leMot, nullptr);
    EXPECT_NE(r.fCanon[0], '\0');
    MotResultat inconnu;
    inconnu.RemplisMotResultat(4242, "zzqxw", 45, nullptr, nullptr);
    // When no reading is found the return is 3 instead of 0, and the number, category and text
    // already in the record stay as they were.
    EXPECT_EQ(monInterface.CompleteAvecMot(inconnu), 3);
    EXPECT_EQ(inconnu.noMot, 4242);
    EXPECT_EQ(inconnu.noCateg, 45);
    EXPECT_STREQ(inconnu.mot, "zzqxw");
    EXPECT_EQ(inconnu.leMot, nullptr);
}

TEST_F(RemplacementReel, ReplacingFormsTakeTheConsultedInflection)
{
    auto chevaux = Premier("chevaux");
    const auto jument = Premier("jument");
    ASSERT_NE(chevaux, nullptr);
    ASSERT_NE(jument, nullptr);
    std::int32_t index = -1;
    std::list<UniChaine> formes;
    monInterface.DonneFormesRemplacement(*chevaux, *jument, &index, formes);
    ASSERT_FALSE(formes.empty());
    // The index is checked against both ends before the iterator is moved, as advancing past the
    // end of a list is undefined.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(formes.size()));
    auto it = formes.begin();
    std::advance(it, index);
    // The index points at the form that matches the consulted word: «chevaux» is plural, so
    // «juments» is chosen although the replacing record is the singular «jument».
    EXPECT_EQ(Utf8(*it), "juments");
    // In the singular the singular comes first.
    auto cheval = Premier("cheval");
    ASSERT_NE(cheval, nullptr);
    formes.clear();
    // The replacing record is the same as before; only the consulted word has changed, so the
    // different choice comes from its number.
    monInterface.DonneFormesRemplacement(*cheval, *jument, &index, formes);
    it = formes.begin();
    std::advance(it, index);
    EXPECT_EQ(Utf8(*it), "jument");
}

}  // namespace
