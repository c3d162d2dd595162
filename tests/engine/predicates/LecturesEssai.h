#pragma once
// The fixture of the word-test tests: readings of records that the test
// gives, with the cooccurrence tables installed and a known-lexeme table
// whose entries the test names (index -> lexeme number).

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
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
        MetsMarquesEssai(this, marques);
        MetsNiveau(sorte);
    }
};

// What a case reads: the record (category, traits, senses, known lexeme by
// its index), the reading's masks and value, its written form, kind,
// weight, marks (bits 0, 2 and 4 of the marks byte), first token,
// approximation byte and proper-noun class indicator.
struct Lu {
    uint16_t categorie = 45;
    std::vector<TraitLexie> traits = {};
    std::vector<SememeLexie> sem = {};
    int lexie = 0;
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t personnes = 0;
    int64_t valeur = 0;
    bool nombreVariable = false;
    const char* forme = "mot";
    uint8_t sorte = 0;
    uint8_t poids = 128;
    uint8_t marques = 0;
    int32_t debut = 0;
    int32_t ecart = 0;
    bool classe = false;
    uint16_t modes = 0;
};

// The number of known lexeme i in a fixture's table made with it.
constexpr int32_t NoConnu(int i)
{
    return 100000 + i;
}

// A known-lexeme table of the indices given, each numbered NoConnu(i).
inline std::map<int, uint32_t> LexiesConnuesNumerotees(std::initializer_list<int> indices)
{
    std::map<int, uint32_t> t;
    for (int i : indices) t[i] = static_cast<uint32_t>(NoConnu(i));
    return t;
}

// A case of a word test: what the reading reads and the answer expected.
struct CasLu {
    const char* quoi;
    bool (*membre)(const Mot*);
    Lu lu;
    bool attendu;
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

    // The reading a case reads (its known lexeme by its index, see NoConnu).
    MotMasques* Lis(const Lu& l)
    {
        auto* m = new (&tas) MotMasques();
        LexieEssaiMot& lexie = Lexie(l.categorie, l.traits, l.sem, l.lexie != 0 ? NoConnu(l.lexie) : 7);
        const auto n = static_cast<int32_t>(std::char_traits<char>::length(l.forme));
        m->Initialise(l.debut, l.debut + 1, l.forme, l.forme, n, l.ecart, &lexie);
        m->genre = l.genre;
        m->nombre = l.nombre;
        m->personnes = l.personnes;
        m->modes = l.modes;
        m->valeur = l.valeur;
        m->nombreVariable = l.nombreVariable;
        m->MetsNiveau(l.sorte);
        m->MetsPoids(l.poids);
        MetsMarquesEssai(m, l.marques);
        if (l.classe) m->MetsIndicateurs(uint64_t{1} << 33, true);
        return m;
    }

    void VerifieCas(const std::vector<CasLu>& cas)
    {
        for (const CasLu& c : cas) EXPECT_EQ(c.membre(Lis(c.lu)), c.attendu) << c.quoi;
    }

    Tas tas{65536, 65536};
    // Records never move once made.
    std::deque<LexieEssaiMot> lexies;

private:
    std::map<int, uint32_t> mesLexiesConnues;
};
