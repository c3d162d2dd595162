#pragma once
// The fixture of the word-test tests: readings of records that the test
// gives, with the cooccurrence tables installed and a known-lexeme table
// whose entries the test names (index -> lexeme number).

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

// A reading whose agreement masks the test gives, with the value of a
// number word and whether its number is variable.
class MotMasques : public MasquesEssai<Mot> {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    bool EstNombreVariable() const override { return nombreVariable; }
    int64_t valeur = 0;
    bool nombreVariable = false;

    // Marks 0, 2 and 4 (Mot::AMarque0 ...) given as bits 1, 4 and 16, and
    // the reading kind.
    void MetsMarquesEtSorte(uint8_t marques, uint8_t sorte)
    {
        MetsEtatBit0((marques & 1) != 0);
        MetsEtatBit2((marques & 4) != 0);
        MetsEtatBit4((marques & 16) != 0);
        MetsNiveau(sorte);
    }
};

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

    // A reading with masks, of weight 128, written `forme`.
    MotMasques* Masques(uint16_t categorie, std::vector<TraitLexie> traits = {}, int32_t noLexie = 7,
                        const char* forme = "mot")
    {
        auto* m = new (&tas) MotMasques();
        m->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &Lexie(categorie, std::move(traits), {}, noLexie));
        m->MetsPoids(128);
        return m;
    }

    Tas tas{65536, 65536};
    // Records never move once made.
    std::deque<LexieEssaiMot> lexies;

private:
    std::map<int, uint32_t> mesLexiesConnues;
};
