// The related words of the analogy index on the compiled lexicon: the
// records of the mentioning lexemes, the proper nouns counted and dropped
// unless asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/io/EcrivainIndexAnalogies.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/base/io/EntreesAnalogieEssai.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

namespace fs = std::filesystem;
using MotResultat = InterfaceAnalex::MotResultat;

using analogies_essai::E;

// Fixture that turns a form into its lexeme number through the shared lexicon interface. The
// numbers are read at run time, so a test must not assume their values or which of two is smaller.
class IndexAnalogiesReel : public lexique_reel::EssaiInterface {
protected:
    std::int32_t Lexie(const char* texte)
    {
        UniChaine t(texte, UniChaine::kCodageUTF8);
        // The caller owns the returned record; only its number outlives this call.
        std::unique_ptr<MotResultat> r(monInterface.ChercheMotResultat(t, false));
        return r->noMot;
    }
};

// Common nouns only: the records of category 68 are tested on a fixture in
// the index's own tests.
TEST_F(IndexAnalogiesReel, TheRecordsOfTheMentioningLexemes)
{
    const std::int32_t maison = Lexie("maison");
    const std::int32_t jardin = Lexie("jardin");
    const std::int32_t ville = Lexie("ville");
    ASSERT_GT(maison, 0);
    ASSERT_GT(jardin, 0);
    ASSERT_GT(ville, 0);
    // The entry of ville gets three mentions, jardin written before maison and maison twice, so
    // that both the grouping and the order of the groups show in the result.
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(static_cast<std::uint32_t>(ville), 2, 0,
                  {E(static_cast<std::uint32_t>(jardin), 5, 1), E(static_cast<std::uint32_t>(maison), 1, 2),
                   E(static_cast<std::uint32_t>(maison), 6, 3)});
    // The process number in the name keeps runs going on at the same time from sharing a file.
    const fs::path chemin = fs::temp_directory_path() / ("analogies-reel-" + std::to_string(::getpid()) + ".psi");
    e.EcrisFichier(chemin.string());
    {
        IndexAnalogies index(chemin.string());
        IndexAnalogies::ListeGroupes groupes;
        // Starts at true, so the false expected below can only have been written by the call.
        bool propre = true;
        index.DonneAnalogies(static_cast<std::uint32_t>(ville), monInterface, groupes, false, &propre, nullptr,
                             nullptr);
        EXPECT_FALSE(propre);
        ASSERT_EQ(groupes.size(), 2u);
        // Groups come by ascending lexeme number, not in the order of the entry, so the two
        // positions are worked out from the numbers.
        const bool maisonDAbord = maison < jardin;
        const auto& gMaison = groupes[maisonDAbord ? 0 : 1];
        const auto& gJardin = groupes[maisonDAbord ? 1 : 0];
        EXPECT_STREQ(gMaison.mot->mot, "maison");
        EXPECT_EQ(gMaison.mot->noMot, maison);
        EXPECT_EQ(gMaison.mot->noCateg, 45);
        EXPECT_EQ(gMaison.mot->leMot, nullptr);
        // Of maison's two mentions, (1, 2) and (6, 3), only the first leaves its codes in the
        // group.
        EXPECT_EQ(gMaison.codes, (std::set<std::pair<int, int>>{{1, 2}}));
        EXPECT_STREQ(gJardin.mot->mot, "jardin");
        EXPECT_EQ(gJardin.codes, (std::set<std::pair<int, int>>{{5, 1}}));
    }
    // The block above has ended, so the index object is gone before its file is removed.
    fs::remove(chemin);
}

}  // namespace
