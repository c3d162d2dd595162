/*
 * Checks three text builders on fixed inputs: the usage label made from marks, the headword form
 * made from one-letter codes and a word, and the search for the end of marked content. The two
 * writers are called through helpers that hand over a buffer filled with '#' and larger than the
 * stated capacity, so each call also shows whether bytes past the capacity were touched. Headword
 * cases use a fake word whose fields are set by hand, so the expected text depends on those fields
 * and the codes.
 */
#include "engine/lexicon/PresentationDefinitions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"

namespace {

constexpr uint8_t kFamilier = 106;
constexpr uint8_t kFigure = 107;
constexpr uint8_t kRegional = 124;
// Acts as a joining word, not a label: between two marks it takes the place of "et".
constexpr uint8_t kOu = 150;

std::string Emploi(const std::vector<uint8_t>& marques, int capacite = 256)
{
    // The 8 extra bytes are outside the capacity passed on. The '#' fill also makes the strlen
    // check meaningful, as only a terminator written at index n can make both lengths agree.
    std::vector<char> sortie(static_cast<size_t>(capacite) + 8, '#');
    const int n = DonneTexteEmploi(marques.data(), static_cast<int>(marques.size()), sortie.data(), capacite);
    EXPECT_EQ(n, static_cast<int>(std::strlen(sortie.data())));
    EXPECT_EQ(sortie[static_cast<size_t>(capacite)], '#');  // nothing past the capacity
    return std::string(sortie.data(), static_cast<size_t>(n));
}

TEST(DonneTexteEmploi, SeparateursSelonLeNombreDeMarquesEtOu)
{
    // Commas separate the labels except before the last, which takes "et"; three marks thus give
    // "familier, régional et figuré".
    struct Cas {
        std::vector<uint8_t> marques;
        std::string attendu;
    } cas[] = {
        {{kFamilier}, "(emploi familier)"},
        {{kFamilier, kFigure}, "(emploi familier et figuré)"_mr},
        {{kFamilier, kRegional, kFigure}, "(emploi familier, régional et figuré)"_mr},
        {{kFamilier, kOu, kFigure}, "(emploi familier ou figuré)"_mr},
        // No adjective form: the label's own text.
        {{88}, "(emploi Absolument)"},
        {{25}, "(emploi CUISINE)"},
        {{}, "(emploi)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Emploi(c.marques), c.attendu);
}

TEST(DonneTexteEmploi, MarquesHorsTableOublieesEtTexteBorne)
{
    // 151 and 255 drop out before the separators are chosen: two labels remain, so "et" joins them
    // with no stray comma.
    EXPECT_EQ(Emploi({kFamilier, 151, 255, kFigure}), "(emploi familier et figuré)"_mr);
    // The capacity includes the terminator: 10 leaves 9 characters, and 1 leaves an empty string.
    const std::string coupe = Emploi({kFamilier, kFigure}, 10);
    EXPECT_EQ(coupe, "(emploi f");
    EXPECT_EQ(Emploi({kFamilier}, 1), "");
    EXPECT_EQ(DonneTexteEmploi(nullptr, 3, nullptr, 0), 0);
}

class FormeVedetteTest : public ::testing::Test {
protected:
    std::string Vedette(const std::string& codes, MotDefinitionsFactice* mot, int capacite = 256)
    {
        std::vector<char> sortie(static_cast<size_t>(capacite) + 8, '#');
        const int n = DonneFormeVedette(codes.data(), static_cast<int>(codes.size()), sortie.data(), capacite,
                                        mot != nullptr ? mot->EnMot() : nullptr);
        EXPECT_EQ(sortie[static_cast<size_t>(capacite)], '#');
        return std::string(sortie.data(), static_cast<size_t>(n));
    }

    // Inflected forms are keyed by gender, then number: 1 is masculine or singular, 2 is feminine
    // or plural, so {2, 1} is "chatte".
    MotDefinitionsFactice Chat()
    {
        MotDefinitionsFactice m;
        m.nomOuAdjectifVariable = true;
        m.genreLexie = 21;
        m.lemme = "chat";
        m.flechies = {{{1, 1}, "chat"}, {{2, 1}, "chatte"}, {{1, 2}, "chats"}, {{2, 2}, "chattes"}};
        return m;
    }

    ServicesMotsDefinitionsFactices services;
};

TEST_F(FormeVedetteTest, GenreEtNombreMontres)
{
    MotDefinitionsFactice chat = Chat();
    // The codes combine: "pdg" takes the definite article from p, masculine from d and plural from
    // g. With j the form is capitalised and gets an article, which q removes.
    struct Cas {
        const char* codes;
        std::string attendu;
    } cas[] = {
        {"pd", "le chat, masc."},     {"g", "chats, plur."},
        {"od", "un chat, masc."},     {"oe", "une chatte, fém."_mr},
        {"pe", "la chatte, fém."_mr}, {"pdg", "les chats, masc. plur."},
        {"rd", "du chat, masc."},     {"rg", "des chats, plur."},
        {"f", "chat, sing."},         {"jd", "le Chat, masc."},
        {"jqd", "Chat, masc."},       {"xyzd", "chat, masc."},  // unknown codes are ignored
    };
    for (const Cas& c : cas) EXPECT_EQ(Vedette(c.codes, &chat), c.attendu) << c.codes;
}

TEST_F(FormeVedetteTest, ArticlesElides)
{
    MotDefinitionsFactice arbre;
    arbre.nomOuAdjectifVariable = true;
    arbre.elidable = true;
    arbre.genreLexie = 21;
    arbre.lemme = "arbre";
    arbre.flechies = {{{1, 1}, "arbre"}, {{1, 2}, "arbres"}};
    EXPECT_EQ(Vedette("pd", &arbre), "l’arbre, masc."_mr);
    // Elision is for the singular only; the plural keeps "les" even though the word is elidable.
    EXPECT_EQ(Vedette("pdg", &arbre), "les arbres, masc. plur.");
    EXPECT_EQ(Vedette("rd", &arbre), "de l’ arbre, masc."_mr);
    EXPECT_EQ(Vedette("j", &arbre), "l’Arbre"_mr);
}

TEST_F(FormeVedetteTest, VerbesPronominauxEtParticipes)
{
    MotDefinitionsFactice manger;
    manger.verbe = true;
    manger.verbeAParticipes = true;
    manger.lemme = "manger";
    // Keys 44 to 47 run masculine singular, feminine singular, masculine plural, feminine plural.
    // "i" alone reads 44, while "ieg" reads 47.
    manger.verbales = {{44, "mangé"_mr}, {45, "mangée"_mr}, {46, "mangés"_mr}, {47, "mangées"_mr}};
    EXPECT_EQ(Vedette("jq", &manger), "Manger");
    EXPECT_EQ(Vedette("h", &manger), "se manger");
    EXPECT_EQ(Vedette("i", &manger), "mangé"_mr);
    EXPECT_EQ(Vedette("ieg", &manger), "mangées"_mr);
    // Gender shown on a verb: the lemma, no gender text.
    EXPECT_EQ(Vedette("d", &manger), "manger");

    MotDefinitionsFactice aimer;
    aimer.verbe = true;
    aimer.elidable = true;
    aimer.lemme = "aimer";
    EXPECT_EQ(Vedette("h", &aimer), "s’aimer"_mr);
    // A lemma that already begins with the elided pronoun must not receive a second one.
    aimer.lemme = "s’enfuir"_mr;
    EXPECT_EQ(Vedette("h", &aimer), "s’enfuir"_mr);
    // Not a verb with participles: the lemma.
    aimer.lemme = "aimer";
    EXPECT_EQ(Vedette("i", &aimer), "aimer");
}

TEST_F(FormeVedetteTest, SansMotNiCodes)
{
    MotDefinitionsFactice chat = Chat();
    EXPECT_EQ(Vedette("", &chat), "chat");
    // Without a word the form is empty, but the article and gender text are still written around
    // it.
    EXPECT_EQ(Vedette("d", nullptr), ", masc.");
    EXPECT_EQ(Vedette("pd", nullptr), "le , masc.");
    EXPECT_EQ(Vedette("", nullptr), "");
}

TEST_F(FormeVedetteTest, TexteBorneParSaCapacite)
{
    // Lemma and inflected form use different letters to show which was chosen: "pd" takes the 'b'
    // form, "j" the lemma. With capacity 40, 39 characters remain: "le " and 36 letters.
    MotDefinitionsFactice long_;
    long_.lemme = std::string(600, 'a');
    long_.nomOuAdjectifVariable = true;
    long_.flechies = {{{1, 1}, std::string(600, 'b')}};
    const std::string v = Vedette("pd", &long_, 40);
    EXPECT_EQ(v.size(), 39u);
    EXPECT_EQ(v.substr(0, 4), "le b");
    EXPECT_EQ(Vedette("j", &long_, 12), "le Aaaaaaaa");
}

TEST(TrouveFinMarqueur, ContenuJusquAuMarqueur)
{
    // The bytes are a two-byte opening mark, 6 of content, a two-byte closing mark and 5 more.
    // With true the opening mark is skipped and the length counts from after it; with false the
    // pointer must already be at the content.
    const char texte[] = "\v\x02groupe\v\x03reste";
    int n = -1;
    EXPECT_TRUE(TrouveFinMarqueur(texte, sizeof texte - 1, true, 0x03, n));
    EXPECT_EQ(n, 6);
    EXPECT_TRUE(TrouveFinMarqueur(texte + 2, sizeof texte - 3, false, 0x03, n));
    EXPECT_EQ(n, 6);
    // No closing mark: the content runs to the end.
    EXPECT_FALSE(TrouveFinMarqueur(texte, sizeof texte - 1, true, 0x05, n));
    // sizeof counts the terminator, so 16 - 3 gives 13: the 15 bytes less the opening mark.
    EXPECT_EQ(n, static_cast<int>(sizeof texte) - 3);
    // A mark cut at the end of the bytes is not a mark.
    EXPECT_FALSE(TrouveFinMarqueur(texte, 9, true, 0x03, n));
    EXPECT_EQ(n, 7);
    // Input shorter than the opening mark gives length 0, not a negative one.
    EXPECT_FALSE(TrouveFinMarqueur(texte, 1, true, 0x03, n));
    EXPECT_EQ(n, 0);
}

}  // namespace
