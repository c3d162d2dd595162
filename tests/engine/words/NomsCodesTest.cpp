// The names of the known lexemes and of the function codes agree with the
// rows that define them: a name is its row's lemma (its category added where
// two codes share a lemma), a function's name is its builder's or is made of
// the words of its text, so that a name moved to another row, or a row whose
// code changed under its name, fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/words/NomsCodesEssai.h"

namespace {

using noms_codes::Champs;
using noms_codes::Racine;

// Lower-case ASCII letters of a UTF-8 text, accents dropped; every other
// character is kept as a separator (a space).
std::string Replie(const std::string& utf8)
{
    static const std::map<std::string, std::string> kLettres = {
        {"à", "a"}, {"â", "a"},  {"ä", "a"},  {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
        {"ë", "e"}, {"î", "i"},  {"ï", "i"},  {"ô", "o"}, {"ö", "o"}, {"ù", "u"}, {"û", "u"},
        {"ü", "u"}, {"œ", "oe"}, {"æ", "ae"}, {"É", "e"}, {"À", "a"}};
    std::string s;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            s += std::isalnum(c) != 0 ? static_cast<char>(std::tolower(c)) : ' ';
            ++i;
            continue;
        }
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const auto it = kLettres.find(utf8.substr(i, n));
        s += it == kLettres.end() ? std::string(" ") : it->second;
        i += n;
    }
    return s;
}

// The words of a camel-case name, lower case: "attributDuSujet" gives
// attribut, du, sujet.
std::vector<std::string> MotsDuNom(const std::string& nom)
{
    std::vector<std::string> mots(1);
    for (char c : nom) {
        if (std::isupper(static_cast<unsigned char>(c)) != 0 && !mots.back().empty()) mots.emplace_back();
        mots.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return mots;
}

}  // namespace

TEST(NomsCodes, AKnownLexemeIsNamedAfterItsLemma)
{
    // The signs have no letters: their names say which sign they are.
    const std::map<std::string, std::string> kSignes = {{"guillemetDroit", "\""},
                                                        {"apostropheOuvrante", "‘"},
                                                        {"apostrophe", "’"},
                                                        {"guillemetAnglaisOuvrant", "“"},
                                                        {"guillemetAnglaisFermant", "”"},
                                                        {"guillemetOuvrant", "«"},
                                                        {"guillemetFermant", "»"},
                                                        {"crochetOuvrant", "["},
                                                        {"crochetFermant", "]"},
                                                        {"virgule", ","},
                                                        {"pointExclamation", "!"},
                                                        {"pointInterrogation", "?"}};
    std::ifstream f(Racine() + noms_codes::kLexiesConnues);
    ASSERT_TRUE(f) << "the known-lexeme table is not found from ELVORIN_TEST_DATA";
    int nommes = 0;
    std::set<std::string> signesVus;
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        const std::vector<std::string> c = Champs(ligne, '\t');
        ASSERT_GE(c.size(), 3u) << ligne;
        if (c.size() < 4) continue;
        ++nommes;
        const std::string& nom = c[3];
        SCOPED_TRACE(ligne);
        if (const auto it = kSignes.find(nom); it != kSignes.end()) {
            EXPECT_EQ(c[1], it->second);
            signesVus.insert(nom);
            continue;
        }
        // The lemma's words, run together in camel case (a proper noun keeps
        // its capital), then optionally a capitalised category word.
        std::string attendu;
        for (const std::string& m : Champs(Replie(c[1]), ' ')) {
            if (m.empty()) continue;
            attendu += attendu.empty() ? m : std::string(1, static_cast<char>(std::toupper(m[0]))) + m.substr(1);
        }
        ASSERT_FALSE(attendu.empty());
        if (std::isupper(static_cast<unsigned char>(c[1][0])) != 0)
            attendu[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(attendu[0])));
        EXPECT_EQ(nom.compare(0, attendu.size(), attendu), 0) << nom << " is not named after " << c[1];
        EXPECT_TRUE(nom.size() == attendu.size() || std::isupper(static_cast<unsigned char>(nom[attendu.size()])))
            << nom;
    }
    EXPECT_EQ(signesVus.size(), kSignes.size());
    EXPECT_GT(nommes, 250);
}

// The generated constants carry their row's code (these rows are the ones
// the sources name most).
TEST(NomsCodes, TheHeadersGiveTheRowsCodes)
{
    struct Cas {
        int constante;
        std::string nom;
        const char* fichier;
    };
    const Cas cas[] = {
        {lexie::etre, "etre", "lexie"},
        {lexie::avoir, "avoir", "lexie"},
        {lexie::aPreposition, "aPreposition", "lexie"},
        {lexie::etreNom, "etreNom", "lexie"},
        {lexie::plus, "plus", "lexie"},
        {lexie::faire, "faire", "lexie"},
        {fonction::sujet, "sujet", "fonction"},
        {fonction::objetDirect, "objetDirect", "fonction"},
        {fonction::determinant, "determinant", "fonction"},
        {fonction::auxiliaire, "auxiliaire", "fonction"},
    };
    const std::map<std::string, int> lexies = noms_codes::LexiesNommees();
    const std::map<std::string, int> fonctions = noms_codes::FonctionsNommees();
    ASSERT_FALSE(lexies.empty());
    ASSERT_FALSE(fonctions.empty());
    for (const Cas& c : cas) {
        const auto& table = std::string(c.fichier) == "lexie" ? lexies : fonctions;
        const auto it = table.find(c.nom);
        ASSERT_NE(it, table.end()) << c.nom;
        EXPECT_EQ(c.constante, it->second) << c.nom;
    }
}

TEST(NomsCodes, AFunctionIsNamedAfterItsBuilderOrItsText)
{
    // Named after the code's own name in the coordination node.
    const std::set<std::string> kNomsDuCode = {"conjoint"};
    std::ifstream f(Racine() + noms_codes::kDescriptionsFonctions);
    ASSERT_TRUE(f) << "the function-description table is not found from ELVORIN_TEST_DATA";
    int nommes = 0;
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || std::isdigit(static_cast<unsigned char>(ligne[0])) == 0) continue;
        const std::vector<std::string> c = Champs(ligne, '|');
        ASSERT_EQ(c.size(), 7u) << ligne;
        const std::string& nom = c[6];
        if (nom == "-") continue;
        ++nommes;
        SCOPED_TRACE(ligne);
        if (kNomsDuCode.count(nom) != 0) continue;
        std::string constructeur = "Decris" + nom;
        constructeur[6] = static_cast<char>(std::toupper(static_cast<unsigned char>(constructeur[6])));
        if (c[5] == constructeur) continue;
        std::set<std::string> motsTexte;
        for (const std::string& m : Champs(Replie(c[1] + " " + c[3]), ' ')) motsTexte.insert(m);
        for (const std::string& m : MotsDuNom(nom)) EXPECT_EQ(motsTexte.count(m), 1u) << nom << ": " << m;
    }
    EXPECT_GT(nommes, 50);
}

// Every constant of the generated headers is a named row of its table, with
// the row's code, and every named row has its constant.
TEST(NomsCodes, EveryGeneratedNameIsItsRowsCode)
{
    const auto constantes = [](const std::string& entete) {
        std::map<std::string, int> lues;
        std::ifstream f(std::string(ELVORIN_GENERE) + "/engine/words/" + entete);
        EXPECT_TRUE(f) << entete << " is not found in the build's generated folder";
        const std::string debut = "inline constexpr int ";
        for (std::string ligne; std::getline(f, ligne);) {
            if (ligne.rfind(debut, 0) != 0) continue;
            const std::size_t egal = ligne.find(" = ", debut.size());
            if (egal == std::string::npos) {
                ADD_FAILURE() << entete << ": " << ligne;
                continue;
            }
            lues[ligne.substr(debut.size(), egal - debut.size())] = std::stoi(ligne.substr(egal + 3));
        }
        return lues;
    };
    const std::map<std::string, int> lexies = noms_codes::LexiesNommees();
    const std::map<std::string, int> fonctions = noms_codes::FonctionsNommees();
    ASSERT_FALSE(lexies.empty());
    ASSERT_FALSE(fonctions.empty());
    EXPECT_EQ(constantes("NomsLexies.h"), lexies);
    EXPECT_EQ(constantes("NomsFonctions.h"), fonctions);
}
