// Tests of the tables of very common words: their data, the test of one
// word and the test of a stretch of a sentence.

#include "engine/framework/MotsVides.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/framework/donnees/MotsVidesAnglais.h"
#include "engine/framework/donnees/MotsVidesFrancais.h"
#include "engine/words/JetonPhrase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class MotsVides : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreeTablesMotsVides(); }
};

bool EstMotVideC(const char* mot, int langue)
{
    return EstMotVide(mot, static_cast<int16_t>(std::strlen(mot)), langue);
}

template <class Ligne, std::size_t N>
std::map<std::string, int> Valeurs(const Ligne (&lignes)[N])
{
    std::map<std::string, int> valeurs;
    for (const Ligne& l : lignes) valeurs[l.mot] = l.autres;
    return valeurs;
}

TEST_F(MotsVides, ChaqueMotUneFois)
{
    EXPECT_EQ(kNbLignesTableMotsVidesFrancais, 204);
    EXPECT_EQ(kNbLignesTableMotsVidesAnglais, 176);
    EXPECT_EQ(Valeurs(TableMotsVidesFrancais).size(), 204u);
    EXPECT_EQ(Valeurs(TableMotsVidesAnglais).size(), 176u);
    for (const auto& l : TableMotsVidesFrancais) EXPECT_TRUE(EstMotVideC(l.mot, kLangueMotsVidesFrancais)) << l.mot;
    for (const auto& l : TableMotsVidesAnglais) EXPECT_TRUE(EstMotVideC(l.mot, kLangueMotsVidesAnglais)) << l.mot;
}

// The words that other languages also have: 1 French, 2 English, 4 another.
TEST_F(MotsVides, LanguesQuiOntAussiLeMot)
{
    std::map<std::string, int> francais;
    for (const auto& [mot, valeur] : Valeurs(TableMotsVidesFrancais))
        if (valeur != 0) francais[mot] = valeur;
    std::map<std::string, int> attendu{{"a", 6}, {"as", 6}};
    for (const char* mot : {"car", "main", "non", "on", "plus", "pour"}) attendu[mot] = 2;
    for (const char* mot : {"bien", "contre", "de",  "en", "es", "la", "mais", "me", "mes", "nos", "que", "se",
                            "si",   "son",    "sur", "te", "tu", "un", "une",  "va", "vas", "vos", "y"})
        attendu[mot] = 4;
    EXPECT_EQ(francais, attendu);

    std::map<std::string, int> anglais;
    for (const auto& [mot, valeur] : Valeurs(TableMotsVidesAnglais))
        if (valeur != 0) anglais[mot] = valeur;
    attendu = {{"a", 5}, {"as", 5}, {"me", 5}, {"us", 5}, {"come", 4}, {"no", 4}};
    for (const char* mot : {"an", "but", "gave", "mine", "on", "or", "ours"}) attendu[mot] = 1;
    EXPECT_EQ(anglais, attendu);
}

TEST_F(MotsVides, EstMotVide)
{
    struct Cas {
        const char* mot;
        int langue;
        bool attendu;
    } cas[] = {
        {"Le", 1, false},  // case counts
        {"le", 1, true},
        {"le", 0, false},
        {"on", 1, true},
        {"on", 0, true},
        {"aujourd'hui", 1, true},
        {"jusqu'", 1, true},
        {"déjà"_mr, 1, true},
        {"deja", 1, false},            // accents count
        {"aujourd’hui"_mr, 1, false},  // the tables hold the straight apostrophe
        {"the", 2, true},              // French, then English
        {"the", 1, false},
        {"the", 0, true},
        {"le", -3, true},
        {"I", 0, true},
        {"i", 0, false},
        {"'s", 0, true},
        {"peut-être"_mr, 1, true},
        {"chat", 2, false},
        {"", 2, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstMotVideC(c.mot, c.langue), c.attendu) << c.mot << " " << c.langue;
}

TEST_F(MotsVides, LaLongueurEstUnEntierSur16Bits)
{
    const char mot[] = "le";
    int longueur = 65536 + 2;  // taken as 2
    EXPECT_TRUE(EstMotVide(mot, static_cast<int16_t>(longueur), 1));
    // Above 32,767 the length wraps to a negative one: nothing is read.
    for (int trop : {40000, 32768, 65535}) EXPECT_FALSE(EstMotVide(mot, static_cast<int16_t>(trop), 1)) << trop;
    EXPECT_FALSE(EstMotVide(mot, -1, 2));
    EXPECT_FALSE(EstMotVide(nullptr, 2, 2));
    // Only the bytes given count.
    EXPECT_TRUE(EstMotVide("lequel", 2, 1));
    EXPECT_FALSE(EstMotVide("le", 1, 1));
}

TEST_F(MotsVides, UnSecondRemplissageGardeLesTables)
{
    CreeTablesMotsVides();
    EXPECT_TRUE(EstMotVideC("le", 1));
    EXPECT_TRUE(EstMotVideC("the", 0));
    EXPECT_FALSE(EstMotVideC("chat", 2));
}

// A sentence text and its tokens, one token for each run of bytes between
// spaces, an elided word ending at its apostrophe.
struct Phrase {
    std::string texte;
    std::vector<JetonPhrase> jetons;

    explicit Phrase(std::string t) : texte(std::move(t))
    {
        const auto estApostrophe = [](unsigned char c) { return c == '\'' || c == 0xD5 || c == 0xD4; };
        std::size_t i = 0;
        while (i < texte.size()) {
            if (texte[i] == ' ') {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < texte.size() && texte[j] != ' ') {
                ++j;
                if (estApostrophe(static_cast<unsigned char>(texte[j - 1]))) break;
            }
            JetonPhrase jeton;
            jeton.debut = static_cast<int16_t>(i);
            jeton.longueur = static_cast<int16_t>(j - i);
            jetons.push_back(jeton);
            i = j;
        }
    }
    bool Contient(int16_t premier, int16_t dernier, int langue)
    {
        return ContientMotVide(texte.data(), static_cast<int32_t>(texte.size()), jetons.data(),
                               static_cast<int32_t>(jetons.size()), premier, dernier, langue);
    }
};

TEST_F(MotsVides, Etendues)
{
    struct Cas {
        std::string texte;
        int16_t premier, dernier;
        int langue;
        bool attendu;
    } cas[] = {
        {"dans l’ombre"_mr, 0, 2, 1, true},
        {"voici l’homme"_mr, 0, 2, 1, true},  // found by its prefix l'
        {"voici l’homme"_mr, 0, 2, 0, false},
        {"voici aujourd’hui"_mr, 0, 2, 1, true},  // found whole
        {"chat noir"_mr, 0, 1, 1, false},
        {"chat noir le"_mr, 0, 1, 1, false},
        {"chat noir le"_mr, 0, 2, 1, true},
        {"the black cat"_mr, 0, 2, 0, true},
        {"the black cat"_mr, 0, 2, 1, false},
        {"the black cat"_mr, 0, 2, 2, true},
        {"dans, chat"_mr, 0, 1, 1, false},  // only a space ends a word
        // Equal indexes: the token alone, as one word.
        {"le chat"_mr, 0, 0, 1, true},
        {"le chat"_mr, 1, 1, 1, false},
        {"chez jusqu’ici"_mr, 1, 1, 1, true},  // the token jusqu’
        // A negative index is the start of the text, one past the last token
        // its end.
        {"le chat noir"_mr, -1, 0, 1, true},
        {"chat noir le"_mr, 1, 20, 1, true},
        {"chat noir le"_mr, 1, 3, 1, true},
        {"chat noir le"_mr, 3, 20, 1, false},  // empty: from the end to the end
        {"le chat"_mr, -1, -1, 1, false},      // empty: from the start to the start
        {"le chat"_mr, 1, 0, 1, false},        // backwards: empty
    };
    for (Cas& c : cas) {
        Phrase p(c.texte);
        EXPECT_EQ(p.Contient(c.premier, c.dernier, c.langue), c.attendu)
            << c.texte << " " << c.premier << ".." << c.dernier << " " << c.langue;
    }
}

TEST_F(MotsVides, LaFinDuTexteVaAuDelaDuDernierJeton)
{
    // The last token ends before the words that follow it.
    Phrase p("chat noir  et");
    p.jetons.pop_back();
    ASSERT_EQ(p.jetons.size(), 2u);
    EXPECT_FALSE(p.Contient(0, 1, 1));
    EXPECT_TRUE(p.Contient(0, 2, 1));
}

TEST_F(MotsVides, LesApostrophesDeLEtendueDeviennentDroites)
{
    // Written in the text even when an earlier word answers.
    Phrase p("dans l’ombre d‘un a`b c´d"_mr);
    EXPECT_TRUE(p.Contient(0, static_cast<int16_t>(p.jetons.size() - 1), 1));
    EXPECT_EQ(p.texte, "dans l'ombre d'un a'b c'd");

    // Only inside the stretch.
    Phrase q("l’un l’autre"_mr);
    ASSERT_EQ(q.jetons.size(), 4u);
    EXPECT_TRUE(q.Contient(2, 3, 1));
    EXPECT_EQ(q.texte, "l’un l'autre"_mr);

    // A stretch of one byte.
    Phrase r("’"_mr);
    EXPECT_FALSE(r.Contient(0, 0, 1));
    EXPECT_EQ(r.texte, "'");
}

TEST_F(MotsVides, TextesEtJetonsAbsents)
{
    char texte[] = "le";
    EXPECT_FALSE(ContientMotVide(nullptr, 2, nullptr, 0, -1, 5, 1));
    EXPECT_FALSE(ContientMotVide(texte, 0, nullptr, 0, -1, 5, 1));
    // Without tokens, every index is past the last one.
    EXPECT_TRUE(ContientMotVide(texte, 2, nullptr, 3, -1, 0, 1));
    EXPECT_FALSE(ContientMotVide(texte, 2, nullptr, 3, 0, 0, 1));
    // A token lying past the text is kept within it.
    JetonPhrase jeton;
    jeton.debut = 0;
    jeton.longueur = 400;
    EXPECT_TRUE(ContientMotVide(texte, 2, &jeton, 1, 0, 0, 1));
}

}  // namespace
