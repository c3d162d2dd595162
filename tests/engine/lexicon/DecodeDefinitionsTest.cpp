// Definitions decoded from a definitions file of our own: the definitions
// and notes parts read, translated, parsed, filtered and written back as
// the final marked text, with their trees.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/ArbreDef.h"
#include "engine/lexicon/BlocDef.h"
#include "engine/lexicon/SensDef.h"
#include "tests/engine/lexicon/CarnetEssai.h"
#include "tests/engine/lexicon/MotDefinitionsFactice.h"
#include "tests/engine/lexicon/TexteMarqueEssai.h"

namespace {

using essai_definitions::F;
using essai_definitions::M;
using essai_definitions::MarquesEntieres;
using essai_definitions::N;

using essai_carnet::CarnetInstalle;
using essai_carnet::DecodeursCarnet;

// A number carrier of a definitions stream: 0x05 'e' and 4 bytes.
std::string Numero(uint32_t n)
{
    return std::string{0x05,
                       'e',
                       static_cast<char>(n >> 24),
                       static_cast<char>(n >> 16),
                       static_cast<char>(n >> 8),
                       static_cast<char>(n)};
}
const std::string kSens1(1, '\x0F');
const std::string kSens2(1, '\x10');

constexpr int kEntreeChat = 500;

// A lexeme with a number, a spelling and trait texts given by hand.
class LexieDecodee : public Lexie {
public:
    LexieDecodee(Tas* tas, int32_t no, const char* graphie, std::map<int, std::string> textes = {})
        : mesTextes(std::move(textes))
    {
        monTas = tas;
        monNoLexie = no;
        maCategorie = 45;
        MetsGraphie(graphie, static_cast<int>(std::strlen(graphie)));
    }
    bool ATrait(int code, int32_t* valeur, uint8_t* sens) const override
    {
        if (valeur != nullptr) *valeur = 0;
        if (sens != nullptr) *sens = 0;
        return mesTextes.count(code) != 0;
    }
    bool ATraitEntre(int premier, int dernier) const override { return ATraitEntreUnParUn(premier, dernier); }
    int DonneTexteTraitBrut(int code, int, char* dest, int capacite, bool* marque) override
    {
        if (marque != nullptr) *marque = false;
        const auto i = mesTextes.find(code);
        const std::string texte = i != mesTextes.end() ? i->second : std::string();
        const int n = std::min(static_cast<int>(texte.size()), capacite - 1);
        std::memcpy(dest, texte.data(), static_cast<size_t>(n));
        dest[n] = 0;
        return n;
    }

private:
    std::map<int, std::string> mesTextes;
};

// The definitions of "chat" as stored: the headword presentation, the
// entry's label, two senses with a group each, sub-senses, and a block of
// phrases.
std::string DefinitionsChat()
{
    return "\x14"
           "a\xC7pd\xC8"
           "*[w" +  //
           kSens1 +
           "<petit félin domestique<"_mr + Numero(120) + "matou, chat, minet" +  //
           kSens2 + "chatte/chats" +                                             //
           kSens2 +
           "[\x8B"
           "greffier, " +
           Numero(kEntreeChat) + "chaton" +                                             //
           kSens1 + "<Sexe et âge<"_mr + "chatte, " + Numero(kEntreeChat) + "chaton" +  //
           "\x14"
           "cLocutions\x14" +
           kSens1 + "chat perché, chat de"_mr;
}

// The final text of those definitions for a masculine noun "chat".
std::string DefinitionsChatRendues()
{
    return M(0x04) + "\vC5[ZOOLOGIE] \vc" + M(0x05) + "\vB(le chat, masc.)\vb" +  //
           M('1') + M(0x02) + '\x1E' + "Petit félin domestique"_mr + M(0x03) + M('-') + "matou" + N(120) + ", " +
           "minet" + N(0) + "." + F +                                                          //
           M('2') + M(0x04) + "\vC4[Figuré] \vc"_mr + M(0x05) + "greffier" + N(0) + "." + F +  //
           M('1') + M(0x02) + '\x1E' + "Sexe et âge"_mr + M(0x03) + M('-') + "chatte" + N(0) + ", " + "chaton" +
           N(kEntreeChat) + "." + F +  //
           "\vB(Locutions)\vb" + M('1') + "chat perché"_mr + N(0) + "." + F;
}

class DecodeDefinitionsTest : public ::testing::Test {
protected:
    DecodeDefinitionsTest() : tas(4096, 4096), lexie(&tas, kEntreeChat, "chat")
    {
        chat.noLexie = kEntreeChat;
        chat.nomOuAdjectifVariable = true;
        chat.genreLexie = 21;
        chat.lemme = "chat";
        chat.texteEcrit = "chat";
        chat.flechies = {{{1, 1}, "chat"}, {{2, 1}, "chatte"}, {{1, 2}, "chats"}, {{2, 2}, "chattes"}};
    }

    EcrivainCarnet Ecrivain() const { return decodeurs.NouvelEcrivain(); }

    std::string Decode(CarnetInstalle& carnet, int entree, Lexie* l, MotDefinitionsFactice* mot,
                       ArbreDef** arbre = nullptr, ArbreDef** notes = nullptr)
    {
        int longueur = -1;
        const char* texte = carnet.Lecteur().DecodeDefinitions(entree, l, 45, mot != nullptr ? mot->EnMot() : nullptr,
                                                               longueur, arbre, notes);
        EXPECT_GE(longueur, 0);
        EXPECT_EQ(texte[longueur], 0);
        return std::string(texte, static_cast<size_t>(longueur));
    }

    ServicesMotsDefinitionsFactices services;
    DecodeursCarnet decodeurs;
    Tas tas;
    LexieDecodee lexie;
    MotDefinitionsFactice chat;
};

TEST_F(DecodeDefinitionsTest, ArticleDecodeAvecSesArbres)
{
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x40, DefinitionsChat()));
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x60, kSens1 + "Au pluriel, chats; se dit aussi du matou"));
    CarnetInstalle carnet(e);
    ArbreDef* arbre = nullptr;
    ArbreDef* notes = nullptr;
    const std::string texte = Decode(carnet, kEntreeChat, &lexie, &chat, &arbre, &notes);
    // Each ';' of a note starts a new sense.
    EXPECT_EQ(texte, DefinitionsChatRendues() + "\vA" + M('1') + "Au pluriel" + N(0) + "." + F + M('1') +
                         "se dit aussi du matou" + N(0) + "." + F);
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(arbre->mesBlocs->Grandeur, 2);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(static_cast<BlocDef*>(notes->mesBlocs->DonnePremier())->mesSens->Grandeur, 2);
    EXPECT_EQ(carnet.Lecteur().DonneNbAffixesRetires(), 0);

    // A second decoding starts afresh.
    EXPECT_EQ(Decode(carnet, kEntreeChat, &lexie, &chat), texte);
}

TEST_F(DecodeDefinitionsTest, NotesSeulesEtEntreesAbsentes)
{
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(7, 0x60, kSens1 + "Une note"));
    ASSERT_TRUE(e.AjouteVedette(8, "rien", 45, 1));
    CarnetInstalle carnet(e);
    EXPECT_EQ(Decode(carnet, 7, &lexie, &chat), "\vA" + M('1') + "Une note" + N(0) + "." + F);
    ArbreDef* arbre = reinterpret_cast<ArbreDef*>(1);
    ArbreDef* notes = reinterpret_cast<ArbreDef*>(1);
    EXPECT_EQ(Decode(carnet, 8, &lexie, &chat, &arbre, &notes), "");
    EXPECT_EQ(arbre, nullptr);
    EXPECT_EQ(notes, nullptr);
    EXPECT_EQ(Decode(carnet, -1, nullptr, nullptr), "");
    EXPECT_EQ(Decode(carnet, 1 << 20, nullptr, nullptr), "");
}

TEST_F(DecodeDefinitionsTest, NoteSansCodeDeNiveau)
{
    // The text before the first ';' of a note has no level code of its own:
    // it is kept as the first sense.
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(7, 0x60, "Au pluriel, chats; se dit aussi du matou"));
    CarnetInstalle carnet(e);
    EXPECT_EQ(Decode(carnet, 7, &lexie, &chat),
              "\vA" + M('1') + "Au pluriel" + N(0) + "." + F + M('1') + "se dit aussi du matou" + N(0) + "." + F);
}

TEST_F(DecodeDefinitionsTest, DefinitionsCachees)
{
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x40, DefinitionsChat()));
    CarnetInstalle carnet(e);
    chat.cachees = true;
    ArbreDef* arbre = reinterpret_cast<ArbreDef*>(1);
    EXPECT_EQ(Decode(carnet, kEntreeChat, &lexie, &chat, &arbre), "");
    EXPECT_EQ(arbre, nullptr);
}

TEST_F(DecodeDefinitionsTest, SousEntreesEtAbreviationsDuLexeme)
{
    // Trait 45: items of a 6-byte code (an entry number, or a headword
    // mark) and a text; 337: an abbreviation.
    LexieDecodee botte(&tas, 900, "chat", {{45, "000777chat botté@A00000Chatounet"_mr}, {337, "ch."}});
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(
        e.AjouteTexte(900, 0x40, kSens1 + "Chat botté, conte, "_mr + Numero(777) + "Botté, chatounet, ch., matou"_mr));
    CarnetInstalle carnet(e);
    EXPECT_EQ(Decode(carnet, 900, &botte, nullptr), M('1') + "conte" + N(0) + ", matou" + N(0) + "." + F);
}

TEST_F(DecodeDefinitionsTest, AffixesComptes)
{
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x40, kSens1 + "-eur, chaterie, -ette"));
    CarnetInstalle carnet(e);
    EXPECT_EQ(Decode(carnet, kEntreeChat, &lexie, &chat), M('1') + "chaterie" + N(0) + "." + F);
    EXPECT_EQ(carnet.Lecteur().DonneNbAffixesRetires(), 2);
}

TEST_F(DecodeDefinitionsTest, TexteTropLongCoupe)
{
    // Definitions that grow past the buffer once rendered, and notes after
    // them: the text stops at 24,999 bytes, never inside a mark.
    std::string longues = kSens1;
    for (int i = 0; i < 2900; ++i) longues += "abcdef, ";
    longues += "fin";
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x40, longues));
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x60, kSens1 + "note"));
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat + 1, 0x40, kSens1 + "court"));
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat + 1, 0x60, longues));
    CarnetInstalle carnet(e);
    for (int entree : {kEntreeChat, kEntreeChat + 1}) {
        const std::string texte = Decode(carnet, entree, &lexie, &chat);
        EXPECT_LE(texte.size(), static_cast<size_t>(HacheDef::kLongueurMaxPartie));
        EXPECT_GT(texte.size(), static_cast<size_t>(HacheDef::kLongueurMaxPartie - 6));
        EXPECT_TRUE(MarquesEntieres(texte));
    }
}

}  // namespace

namespace {

// The marked text an entry's definitions part translates into, as the
// dictionary articles read it: the same translation the final text starts
// from, with whether the entry holds notes; empty without the part.
TEST_F(DecodeDefinitionsTest, TraductionDeLaPartieDefinitions)
{
    EcrivainCarnet e = Ecrivain();
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x40, DefinitionsChat()));
    ASSERT_TRUE(e.AjouteTexte(kEntreeChat, 0x60, kSens1 + "Une note"));
    ASSERT_TRUE(e.AjouteTexte(7, 0x60, kSens1 + "Une note"));
    CarnetInstalle carnet(e);
    int longueur = -1;
    bool notes = false;
    const char* texte =
        carnet.Lecteur().TraduisDefinitionsEntree(kEntreeChat, &lexie, 45, chat.EnMot(), longueur, &notes);
    ASSERT_GT(longueur, 0);
    EXPECT_EQ(texte[longueur], 0);
    EXPECT_EQ(texte[0], '\v');  // its numbers are binary: zeros inside
    const std::string traduit(texte, static_cast<size_t>(longueur));
    EXPECT_NE(traduit.find("matou"), std::string::npos) << traduit;
    EXPECT_TRUE(notes);
    // The decoding that follows is the one it always was.
    EXPECT_EQ(Decode(carnet, kEntreeChat, &lexie, &chat).substr(0, DefinitionsChatRendues().size()),
              DefinitionsChatRendues());
    // Notes alone, or no entry: no text.
    texte = carnet.Lecteur().TraduisDefinitionsEntree(7, &lexie, 45, chat.EnMot(), longueur, &notes);
    EXPECT_EQ(longueur, 0);
    EXPECT_STREQ(texte, "");
    EXPECT_TRUE(notes);
    texte = carnet.Lecteur().TraduisDefinitionsEntree(9, &lexie, 45, nullptr, longueur, &notes);
    EXPECT_EQ(longueur, 0);
    EXPECT_FALSE(notes);
}

}  // namespace
