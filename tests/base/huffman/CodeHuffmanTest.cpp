#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/huffman/CodeHuffmanCalculUniChaine.h"
#include "base/text/TamponMemoire.h"
#include "tests/base/huffman/OutilsHuffman.h"

namespace {

using bdx::CodeHuffmanCalculUniChaine;
using bdx::TamponMemoire;
using namespace outils_huffman;

// Code words of every symbol of a code, as bit strings, with "ESC" for the
// escape.
std::map<std::u16string, std::string> CodesDe(const CodeHuffmanCalculUniChaine& code)
{
    std::map<std::u16string, std::string> codes;
    for (const Feuille& f : Feuilles(code)) {
        const std::u16string cle =
            f.noeud->estEchappement ? u"ESC" : std::u16string(1, static_cast<char16_t>(f.noeud->monSymbole));
        codes[cle] = f.bits;
        bool echappement = false;
        const CodeBinaire& c = code.DonneCodeSymbole(f.noeud->monSymbole, echappement);
        if (f.noeud->estEchappement) {
            EXPECT_EQ(Bits(code.DonneCodeEchappement()), f.bits);
        } else {
            EXPECT_FALSE(echappement);
            EXPECT_EQ(Bits(c), f.bits) << "table and tree disagree";
        }
    }
    return codes;
}

TEST(CodeHuffmanCalcul, CodesOfAbbccc)
{
    // Counts a 1, b 2, c 3, escape 0.
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"abbccc"));
    const auto codes = CodesDe(code);
    EXPECT_EQ(codes.at(u"c"), "0");
    EXPECT_EQ(codes.at(u"b"), "11");
    EXPECT_EQ(codes.at(u"a"), "101");
    EXPECT_EQ(codes.at(u"ESC"), "100");
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_EQ(code.DonneNbNoeuds(), 7);
    EXPECT_EQ(code.DonneNbCodes(), 3u);

    // Whatever the order of the units in the text (and so of the counting
    // table's insertions), the code is the same.
    CodeHuffmanCalculUniChaine autre;
    autre.ConstruisCode(Chaine(u"cacbcb"));
    EXPECT_EQ(CodesDe(autre), codes);
}

TEST(CodeHuffmanCalcul, SmallAlphabets)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"zzzz"));
    auto codes = CodesDe(code);
    EXPECT_EQ(codes.at(u"ESC"), "0");
    EXPECT_EQ(codes.at(u"z"), "1");

    // No symbol: the escape leaf alone, with no bits; every unit is written
    // as 16 raw bits.
    code.ConstruisCode(UniChaine());
    codes = CodesDe(code);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes.at(u"ESC"), "");
    EXPECT_EQ(code.DonneNbNoeuds(), 1);
    std::vector<unsigned char> octets;
    EXPECT_EQ(AllerRetour(code, u"\u4E00x", &octets), u"\u4E00x");
    EXPECT_EQ(octets, (std::vector<unsigned char>{0x82, 0x00, 0x4E, 'x', 0x00}));
}

TEST(CodeHuffmanCalcul, EqualCountsFavourTheFrontOfTheHeap)
{
    // Counts a 1, b 1, c 2, escape 0: escape and one of a, b make an inner
    // node of count 1; the leaf of count 1 left in the list is removed
    // before it and takes the 0 branch; then c, ahead of the new inner node
    // of count 2, takes the 0 branch of the root.
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"abcc"));
    const auto codes = CodesDe(code);
    EXPECT_EQ(codes.at(u"c"), "0");
    EXPECT_EQ(codes.at(u"ESC"), "110");
    const bool aAvant = codes.at(u"a") == "10";
    EXPECT_EQ(codes.at(aAvant ? u"a" : u"b"), "10");
    EXPECT_EQ(codes.at(aAvant ? u"b" : u"a"), "111");
}

TEST(CodeHuffmanUniChaine, StringRecords)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"abbccc"));

    struct Cas {
        std::u16string texte;
        std::vector<unsigned char> octets;
    } cas[] = {
        // The empty string is its count alone.
        {u"", {0x80}},
        // c b a = 0 11 101, padded with zeros.
        {u"cba", {0x83, 0x74}},
        // 8 times c: exactly one byte of code bits and no extra byte.
        {u"cccccccc", {0x88, 0x00}},
        // b b b b = 8 bits ending on the byte boundary.
        {u"bbbb", {0x84, 0xFF}},
        // U+4E00 is not in the code: escape 100, then 0x00 and 0x4E raw.
        {u"\u4E00", {0x81, 0x80, 0x09, 0xC0}},
    };
    for (const Cas& c : cas) {
        std::vector<unsigned char> octets;
        EXPECT_EQ(AllerRetour(code, c.texte, &octets), c.texte);
        EXPECT_EQ(octets, c.octets);
    }
}

TEST(CodeHuffmanUniChaine, RecordsFollowEachOtherWithoutRealignment)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"le petit chat est là"));
    const std::u16string textes[] = {u"chat", u"", u"\u00E9t\u00E9 \u4E00!", u"petit", u"a"};
    TamponMemoire t(256);
    for (const auto& s : textes) code.EcrisChaine(Chaine(s), t);
    t.PositionneAuDebut();
    for (const auto& s : textes) {
        UniChaine lue;
        ASSERT_TRUE(code.LisChaine(t, lue));
        EXPECT_EQ(Unites(lue), s);
    }
    EXPECT_TRUE(t.EstALaFin());

    // LisChaine appends to what the string holds.
    t.PositionneAuDebut();
    UniChaine lue = Chaine(u">");
    ASSERT_TRUE(code.LisChaine(t, lue));
    EXPECT_EQ(Unites(lue), u">chat");
}

TEST(CodeHuffmanUniChaine, SymbolsWithoutCount)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"abbccc"));
    TamponMemoire t(256);
    code.EcrisSymboles(Chaine(u"cba\u0100"), t);
    EXPECT_EQ(Octets(t), (std::vector<unsigned char>{0x76, 0x00, 0x00, 0x80}));
    t.PositionneAuDebut();
    UniChaine lue;
    EXPECT_TRUE(code.LisSymboles(t, 4, lue));
    EXPECT_EQ(Unites(lue), u"cba\u0100");
}

TEST(CodeHuffmanUniChaine, TruncatedOrDamagedRecords)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"abbccc"));
    TamponMemoire t(256);
    code.EcrisChaine(Chaine(u"abcabc\u4E00"), t);
    std::vector<unsigned char> octets = Octets(t);

    // Every proper prefix of the record fails and never reads beyond it.
    for (size_t n = 0; n < octets.size(); ++n) {
        TamponMemoire coupe(reinterpret_cast<char*>(octets.data()), static_cast<long>(n));
        UniChaine lue;
        EXPECT_FALSE(code.LisChaine(coupe, lue)) << n;
        EXPECT_LE(lue.Longueur(), 7);
    }

    // A count larger than the data (damaged file) fails at the end of the
    // data; one that no string can hold fails at once.
    std::vector<std::vector<unsigned char>> comptes = {
        {0x3F, 0xFF, 0xFF, 0x55},
        {0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x55},
    };
    for (auto& enorme : comptes) {
        TamponMemoire t2(reinterpret_cast<char*>(enorme.data()), static_cast<long>(enorme.size()));
        UniChaine lue;
        EXPECT_FALSE(code.LisChaine(t2, lue));
        EXPECT_LE(lue.Longueur(), 8);
    }

    // A code with no tree decodes nothing.
    bdx::CodeHuffmanUniChaine vide;
    TamponMemoire t3(reinterpret_cast<char*>(octets.data()), static_cast<long>(octets.size()));
    UniChaine rien;
    EXPECT_FALSE(vide.LisChaine(t3, rien));
    EXPECT_TRUE(rien.EstVide());
}

TEST(CodeHuffmanUniChaine, EveryUnitRoundTrips)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"Il était une fois, dans un pays lointain, une écriture."));
    std::u16string tout;
    for (uint32_t u = 0; u <= 0xFFFF; ++u) tout.push_back(static_cast<char16_t>(u));
    std::mt19937 alea(12);
    std::shuffle(tout.begin(), tout.end(), alea);
    EXPECT_EQ(AllerRetour(code, tout), tout);
}

TEST(CodeHuffmanCalcul, RebuildingDropsTheFormerCodes)
{
    CodeHuffmanCalculUniChaine code;
    code.ConstruisCode(Chaine(u"xxxxyyz"));
    // Write with the first code so that its pieces are cut.
    EXPECT_EQ(AllerRetour(code, u"xyz"), u"xyz");

    code.ConstruisCode(Chaine(u"abbccc"));
    EXPECT_EQ(code.DonneNbCodes(), 3u);
    EXPECT_EQ(code.DonneNbNoeuds(), 7);
    bool echappement = false;
    code.DonneCodeSymbole(u'x', echappement);
    EXPECT_TRUE(echappement) << "a symbol of the former text keeps a stale code";
    const auto codes = CodesDe(code);
    EXPECT_EQ(codes.at(u"b"), "11");
    EXPECT_EQ(AllerRetour(code, u"xcbaz"), u"xcbaz");

    code.Reinitialise();
    EXPECT_EQ(code.DonneRacine(), nullptr);
    EXPECT_EQ(code.DonneNbCodes(), 0u);
}

// Gives a test access to the counting table, to set counts that no text of
// a reasonable size would produce.
class CodeAvecComptes : public CodeHuffmanCalculUniChaine {
public:
    void MetsCompte(unsigned short symbole, int32_t compte)
    {
        CompteSymbole(symbole);
        NoeudHuffman* feuille = nullptr;
        ASSERT_TRUE(maTableFrequences.Contient(symbole, &feuille));
        feuille->maFrequence = compte;
    }
};

TEST(CodeHuffmanCalcul, CodeWordsNeverExceed32Bits)
{
    // Fibonacci counts give a comb-shaped Huffman tree, one level per symbol:
    // 45 symbols would need code words of about 45 bits.
    CodeAvecComptes code;
    int32_t a = 1, b = 1;
    for (unsigned short s = 0; s < 45; ++s) {
        code.MetsCompte(static_cast<unsigned short>(u'A' + s), a);
        const int64_t c = int64_t{a} + b;
        a = b;
        b = static_cast<int32_t>(std::min<int64_t>(c, 40000000));
    }
    code.ConstruisArbre();
    uint64_t kraft = 0;
    size_t feuilles = 0;
    for (const Feuille& f : Feuilles(code)) {
        ASSERT_LE(f.bits.size(), 32u);
        kraft += uint64_t{1} << (32 - f.bits.size());
        ++feuilles;
    }
    EXPECT_EQ(kraft, uint64_t{1} << 32);
    EXPECT_EQ(feuilles, 46u);
    std::u16string texte;
    for (unsigned short s = 0; s < 45; ++s) texte.push_back(static_cast<char16_t>(u'A' + s));
    EXPECT_EQ(AllerRetour(code, texte + u"\u4E00"), texte + u"\u4E00");
}

TEST(CodeBinaire, Pieces)
{
    struct Cas {
        int32_t valeur;
        uint8_t longueur;
        std::vector<std::pair<int32_t, uint8_t>> morceaux;
    } cas[] = {
        {0, 0, {{0, 0}}},
        {5, 3, {{5, 3}}},
        {0xAB, 8, {{0xAB, 8}, {0, 0}}},
        {0x1ABC, 13, {{0xD5, 8}, {0x1C, 5}}},
        {0xABCD, 16, {{0xAB, 8}, {0xCD, 8}, {0, 0}}},
        {12038, 20, {{0x02, 8}, {0xF0, 8}, {0x6, 4}}},
    };
    for (const Cas& c : cas) {
        CodeBinaire code(c.valeur, c.longueur);
        const auto& morceaux = code.DonneMorceaux();
        ASSERT_EQ(morceaux.DonneTaille(), c.morceaux.size()) << c.valeur;
        for (size_t i = 0; i < c.morceaux.size(); ++i) {
            EXPECT_EQ(morceaux[i].maValeur, c.morceaux[i].first);
            EXPECT_EQ(morceaux[i].maLongueur, c.morceaux[i].second);
        }
        // Setting a new value drops the pieces of the former one.
        code.Mets(1, 1);
        ASSERT_EQ(code.DonneMorceaux().DonneTaille(), 1u);
        EXPECT_EQ(code.DonneMorceaux()[0].maValeur, 1);
    }
}

TEST(StockNoeuds, BlocksKeepTheirNodes)
{
    StockNoeuds stock(4);
    std::vector<NoeudHuffman*> noeuds;
    for (int i = 0; i < 10; ++i) {
        noeuds.push_back(stock.NouveauNoeud());
        noeuds.back()->monSymbole = static_cast<uint16_t>(i);
    }
    EXPECT_EQ(stock.DonneNbBlocs(), 3);
    EXPECT_EQ(stock.DonneNbNoeuds(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(stock.DonneNoeud(i), noeuds[i]);
        EXPECT_EQ(noeuds[i]->monSymbole, i);
    }
    EXPECT_EQ(stock.DonneNoeud(10), nullptr);
    stock.Vide();
    EXPECT_EQ(stock.DonneNbNoeuds(), 0);
    NoeudHuffman* n = stock.NouveauNoeud();
    EXPECT_TRUE(n->EstFeuille());
    EXPECT_EQ(n->monSymbole, 0);
}

}  // namespace
