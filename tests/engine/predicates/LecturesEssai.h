#pragma once
// The fixture of the word-test tests: readings of records that the test
// gives, with the cooccurrence tables installed and a known-lexeme table
// whose entries the test names (index -> lexeme number).

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

class LecturesEssai : public ::testing::Test {
protected:
    explicit LecturesEssai(std::map<int, uint32_t> lexiesConnues) : mesLexiesConnues(std::move(lexiesConnues)) {}

    void SetUp() override
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (const auto& [indice, numero] : mesLexiesConnues) numeros[static_cast<std::size_t>(indice)] = numero;
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    }
    void TearDown() override
    {
        InstalleTablesCooc(nullptr);
        OublieTableLexiesConnues();
    }

    LexieEssaiMot& Lexie(uint16_t categorie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sem = {},
                         int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::move(sem), noLexie);
        return lexies.back();
    }
    Mot* Lecture(uint16_t categorie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sem = {},
                 int32_t noLexie = 7, const char* forme = "mot")
    {
        return NouveauMot(tas, Lexie(categorie, std::move(traits), std::move(sem), noLexie), forme);
    }

    Tas tas{65536, 65536};
    // Records never move once made.
    std::deque<LexieEssaiMot> lexies;

private:
    std::map<int, uint32_t> mesLexiesConnues;
};
