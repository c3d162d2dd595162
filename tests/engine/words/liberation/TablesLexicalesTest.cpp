// Releasing the process-wide lexical tables: everything an analyser shares is
// gone, and the next analyser that initialises itself builds it all again
// and reads the same words.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/TablesLexicales.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

// The category and lexeme number of every retained exact reading of a form.
std::vector<std::pair<int, int32_t>> Lectures(Analex& analex, const std::string& forme)
{
    std::vector<std::pair<int, int32_t>> v;
    Liste* liste = analex.AnalyseForme(forme.data(), static_cast<int>(forme.size()), true, false, true, false, false,
                                       true, 6, nullptr, nullptr, 0);
    if (liste == nullptr) return v;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m != nullptr && m->EstRetenu()) v.emplace_back(m->DonneCategorie(), m->DonneNoLexie());
    }
    return v;
}

}  // namespace

TEST(TablesLexicales, NextAnalyserBuildsEverythingAgain)
{
    auto premier = essai_reel::OuvreAnalexReel(true);
    if (!premier) GTEST_FAIL() << "no compiled lexicon";
    const auto avant = Lectures(*premier, "chat");
    ASSERT_FALSE(avant.empty());
    ASSERT_NE(TableMotsEternels::Donne(), nullptr);
    ASSERT_NE(gTablesHuff[0], nullptr);
    ASSERT_NE(DonneDonneesChargees(), nullptr);
    const int32_t article = DonneTableLexiesConnues()[3];
    ASSERT_NE(article, kLexieConnueNonAttribuee);
    premier.reset();

    LibereTablesLexicales();
    EXPECT_EQ(TableMotsEternels::Donne(), nullptr);
    for (CodeHuff* code : gTablesHuff) EXPECT_EQ(code, nullptr);
    EXPECT_EQ(DonneTablesInstallees(), nullptr);
    EXPECT_EQ(DonneDonneesChargees(), nullptr);
    EXPECT_EQ(DonneTableLexiesConnues()[3], kLexieConnueNonAttribuee);

    // A new analyser: decoders, data, known lexemes and fixed readings again.
    Analex second;
    ASSERT_TRUE(second.Initialise());
    EXPECT_EQ(Lectures(second, "chat"), avant);
    ASSERT_NE(TableMotsEternels::Donne(), nullptr);
    ASSERT_NE(TableMotsEternels::Donne()->DonnePrototype(3), nullptr);
    EXPECT_EQ(TableMotsEternels::Donne()->DonnePrototype(3)->DonneCategorie(), 53);
    EXPECT_EQ(DonneTableLexiesConnues()[3], article);
    EXPECT_NE(gTablesHuff[0], nullptr);
}

TEST(TablesLexicales, ReleasingWithNothingBuiltIsHarmless)
{
    LibereTablesLexicales();
    LibereTablesLexicales();
    EXPECT_EQ(TableMotsEternels::Donne(), nullptr);
}
