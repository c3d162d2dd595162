/*
 * Checks three fixed Huffman trees for 16-bit text units against a table of expected figures, then
 * their use from several threads. Arbres() gives the expectations along with a function that
 * reaches the code object, and most tests loop over it, comparing the leaves found by walking the
 * tree with the code words the object hands out. Other tests decode raw bits or write a text and
 * read it back, including units that must go through the escape. The last two tests work on
 * process-wide instances, which they free before and after so that creation starts from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/huffman/CodeHuffmanUniChaineCombiSources.h"
#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "base/huffman/CodeHuffmanUniChaineHistorique.h"
#include "base/text/TamponMemoire.h"
#include "tests/base/huffman/OutilsHuffman.h"

namespace {

using bdx::CodeHuffmanUniChaine;
using bdx::TamponMemoire;
using namespace outils_huffman;

// A group of the alphabet: how many symbols lie in [premier, dernier].
struct Groupe {
    uint16_t premier;
    uint16_t dernier;
    int nombre;
};

struct Ligne {
    const char* bits;
    uint16_t symbole;  // 0xFFFF: the escape
};

// Expected figures of one tree. They depend on each other: noeuds is 2 * (symboles + 1) - 1, the
// extra leaf being the escape, and bitsEchappement is longueurMax + 16. For Diacro that gives 2 *
// 206 - 1 = 411 and 20 + 16 = 36.
struct ArbreAttendu {
    const char* nom;
    // A function rather than a reference, so that building the table of expectations does not
    // build the trees; a tree is made at the first call.
    std::function<const CodeHuffmanUniChaine&()> code;
    int symboles;
    int noeuds;
    int longueurMin;
    int longueurMax;
    // The groups must not overlap and their counts must add up to symboles. The first must hold
    // the smallest symbol; the others may come in any order.
    std::vector<Groupe> groupes;   // partition of the alphabet
    // Mostly the gaps inside a group: Diacro's 0x20 to 0x7E spans 95 units, and the six listed
    // here from that span leave the 89 of the group.
    std::vector<uint16_t> exclus;  // never in the alphabet
    std::vector<Ligne> lignes;     // every code word of at most 4 bits, the escape and its sibling
    uint16_t zeros;                // symbol of a run of 0 bits
    int bitsZeros;
    uint16_t uns;  // symbol of a run of 1 bits
    int bitsUns;
    int bitsEchappement;  // cost of a unit outside the alphabet
};

// Marks the escape row in lignes. No group reaches 0xFFFF, so it cannot be mistaken for a symbol
// of these alphabets.
constexpr uint16_t kEch = 0xFFFF;

// A function-local static is built once, even under concurrent first calls, and lasts until the
// program ends. It is separate from the instance that LibereInstance frees, so the tests that loop
// over Arbres() do not depend on that one.
const CodeHuffmanUniChaineDiacro& Diacro()
{
    static const CodeHuffmanUniChaineDiacro code;
    return code;
}
const CodeHuffmanUniChaineHistorique& Historique()
{
    static const CodeHuffmanUniChaineHistorique code;
    return code;
}
const CodeHuffmanUniChaineCombiSources& CombiSources()
{
    static const CodeHuffmanUniChaineCombiSources code;
    return code;
}

std::vector<ArbreAttendu> Arbres()
{
    return {
        {"Diacro",
         Diacro,
         205,
         411,
         3,
         20,
         {{0x20, 0x7E, 89},
          {0xA0, 0xA0, 1},
          {0xAB, 0xAB, 1},
          {0xBB, 0xBB, 1},
          {0xC0, 0xFE, 36},
          {0x101, 0x1F0, 39},
          {0x254, 0x254, 1},
          {0x259, 0x259, 1},
          {0x263, 0x263, 1},
          {0x288, 0x288, 1},
          {0x294, 0x294, 1},
          {0x2BF, 0x2BF, 1},
          {0x32C, 0x32C, 1},
          {0x3B3, 0x3B3, 1},
          {0x1FD1, 0x1FD1, 1},
          {0x1E0D, 0x1EEF, 26},
          {0x2013, 0x2013, 1},
          {0x2018, 0x2019, 2}},
         {0x23, 0x25, 0x40, 0x5C, 0x7C, 0x7E, 0x0A},
         {{"001", u'e'},
          {"0001", u'u'},
          {"0101", u'o'},
          {"0110", u's'},
          {"0111", u't'},
          {"1001", u'n'},
          {"1011", u' '},
          {"1100", u'r'},
          {"1101", u'i'},
          {"1110", u'a'},
          {"00000010111100000110", kEch},
          {"00000010111100000111", 0x1E6F}},
         u'<',
         8,
         u'l',
         5,
         36},
        {"Historique",
         Historique,
         164,
         329,
         3,
         26,
         {{0x0A, 0x0A, 1},
          {0x20, 0x7E, 92},
          {0x92, 0x92, 1},
          {0xA0, 0xFF, 51},
          {0x152, 0x153, 2},
          {0x300, 0x302, 3},
          {0x308, 0x308, 1},
          {0x327, 0x327, 1},
          {0x2013, 0x2014, 2},
          {0x2018, 0x2019, 2},
          {0x201C, 0x201D, 2},
          {0x2026, 0x2026, 1},
          {0x20AC, 0x20AC, 1},
          {0x2206, 0x2206, 1},
          {0x221E, 0x221E, 1},
          {0xFB01, 0xFB02, 2}},
         {0x5E, 0x7B, 0x7D},
         {{"100", u'e'},
          {"110", u' '},
          {"0000", u'u'},
          {"0010", u'n'},
          {"0100", u'a'},
          {"0101", u'i'},
          {"0110", u'r'},
          {"0111", u't'},
          {"1010", u's'},
          {"11100010111001001100010000", kEch},
          {"11100010111001001100010001", 0xF5}},
         u'u',
         4,
         u'o',
         5,
         42},
        {"CombiSources",
         CombiSources,
         106,
         213,
         3,
         18,
         {{0x20, 0x7E, 80},
          {0xA0, 0xA0, 1},
          {0xC0, 0xFF, 21},
          {0x152, 0x153, 2},
          {0x2013, 0x2013, 1},
          {0x2019, 0x2019, 1}},
         {0x22, 0x23, 0x24, 0x25, 0x2B, 0x3B, 0x3D, 0x40, 0x5C, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E, 0x0A},
         {{"000", u'e'},
          {"0010", u'i'},
          {"0100", u't'},
          {"0101", u'r'},
          {"0110", u'l'},
          {"1001", u' '},
          {"1010", u'a'},
          {"111101100100101100", kEch},
          {"111101100100101101", u']'}},
         u'e',
         3,
         u':',
         7,
         34},
    };
}

TEST(ArbresFixes, ShapeAndLayout)
{
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        const CodeHuffmanUniChaine& code = a.code();
        // The walk gives the leaves from the 0 side to the 1 side, each with its path as a string
        // of bits; the order checks below rely on this.
        const std::vector<Feuille> feuilles = Feuilles(code);

        // A full binary tree of symbols + 1 leaves, in the first block.
        EXPECT_EQ(static_cast<int>(feuilles.size()), a.symboles + 1);
        EXPECT_EQ(code.DonneNbNoeuds(), a.noeuds);
        EXPECT_EQ(code.DonneNbNoeuds(), 2 * (a.symboles + 1) - 1);
        EXPECT_EQ(static_cast<int>(code.DonneNbCodes()), a.symboles);

        // Complete prefix code: the Kraft sum is exactly 1.
        uint64_t kraft = 0;
        int lmin = 99, lmax = 0;
        for (const Feuille& f : feuilles) {
            // A leaf of length n weighs 2^(32 - n), which keeps the sum in whole numbers: 3 bits
            // weigh 2^29. The longest path expected is 26 bits, so the shift stays positive, and
            // the total of 2^32 needs the 64-bit type.
            kraft += uint64_t{1} << (32 - f.bits.size());
            lmin = std::min<int>(lmin, static_cast<int>(f.bits.size()));
            lmax = std::max<int>(lmax, static_cast<int>(f.bits.size()));
        }
        EXPECT_EQ(kraft, uint64_t{1} << 32);
        EXPECT_EQ(lmin, a.longueurMin);
        EXPECT_EQ(lmax, a.longueurMax);

        // Post-order creation: the root last, every node after its
        // children, the leaves in ascending order of code words (the walk
        // from the 0 side gives them in that order).
        ASSERT_EQ(code.DonneNoeud(a.noeuds - 1), code.DonneRacine());
        // Maps a node to its creation index, to compare the order of creation with the shape of
        // the tree.
        std::map<const NoeudHuffman*, int> numero;
        for (int i = 0; i < a.noeuds; ++i) numero[code.DonneNoeud(i)] = i;
        int precedente = -1;
        for (const Feuille& f : feuilles) {
            EXPECT_GT(numero.at(f.noeud), precedente);
            precedente = numero.at(f.noeud);
        }
        // In post-order the first node finished is the leaf reached by following the 0 side all
        // the way down.
        EXPECT_EQ(numero.at(feuilles.front().noeud), 0);
        for (int i = 0; i < a.noeuds; ++i) {
            const NoeudHuffman* n = code.DonneNoeud(i);
            if (n->EstFeuille()) continue;
            ASSERT_TRUE(n->monFils0 && n->monFils1);
            // The 0 child comes before the 1 child, and both before their parent. Internal nodes
            // must also keep a zero symbol and no escape mark, so that they cannot pass for leaves
            // with content.
            EXPECT_LT(numero.at(n->monFils0), numero.at(n->monFils1));
            EXPECT_LT(numero.at(n->monFils1), i);
            EXPECT_EQ(n->monSymbole, 0);
            EXPECT_FALSE(n->estEchappement);
        }

        // The table holds exactly the alphabet, with the paths of the tree;
        // the escape leaf is the deepest, on the 0 side of its parent.
        int echappements = 0;
        for (const Feuille& f : feuilles) {
            if (f.noeud->estEchappement) {
                ++echappements;
                EXPECT_EQ(Bits(code.DonneCodeEchappement()), f.bits);
                EXPECT_EQ(static_cast<int>(f.bits.size()), a.longueurMax);
                EXPECT_EQ(f.bits.back(), '0');
                // The escape leaf stands for no symbol, so it is not looked up by symbol below.
                continue;
            }
            // Starts at true so that the check proves the call itself cleared it for a known
            // symbol.
            bool echappement = true;
            EXPECT_EQ(Bits(code.DonneCodeSymbole(f.noeud->monSymbole, echappement)), f.bits);
            EXPECT_FALSE(echappement);
        }
        EXPECT_EQ(echappements, 1);
    }
}

TEST(ArbresFixes, Alphabets)
{
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        std::set<uint16_t> alphabet;
        for (const Feuille& f : Feuilles(a.code())) {
            if (!f.noeud->estEchappement) {
                // insert reports false in second when the symbol is already there, which reveals
                // two leaves with the same symbol.
                EXPECT_TRUE(alphabet.insert(f.noeud->monSymbole).second) << "symbol twice";
            }
        }
        int total = 0;
        for (const Groupe& g : a.groupes) {
            const auto n = std::count_if(alphabet.begin(), alphabet.end(),
                                         [&](uint16_t s) { return s >= g.premier && s <= g.dernier; });
            EXPECT_EQ(n, g.nombre) << std::hex << g.premier << "-" << g.dernier;
            // Adds the expected counts, not the ones found. Together with the check on each group,
            // a total equal to symboles shows that the table of expectations is consistent with
            // the size of the alphabet.
            total += g.nombre;
        }
        EXPECT_EQ(total, a.symboles) << "the groups do not cover the alphabet";
        for (uint16_t s : a.exclus) EXPECT_EQ(alphabet.count(s), 0u) << std::hex << s;
        EXPECT_EQ(*alphabet.begin(), a.groupes.front().premier);
        // The groups are not sorted throughout, since Diacro lists 0x1FD1 before 0x1E0D, so the
        // upper end is searched for rather than taken from the last group.
        EXPECT_EQ(*alphabet.rbegin(),
                  std::max_element(a.groupes.begin(), a.groupes.end(), [](const Groupe& x, const Groupe& y) {
                      return x.dernier < y.dernier;
                  })->dernier);
    }
}

TEST(ArbresFixes, ShortestCodeWordsAndEscape)
{
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        const CodeHuffmanUniChaine& code = a.code();
        // The rows hold every code word of at most 4 bits.
        std::set<std::string> courts;
        // Short words are collected from the tree here and from the rows below. Comparing the two
        // sets catches a word missing from either side, while the escape and its sibling are too
        // long to enter them.
        for (const Feuille& f : Feuilles(code))
            if (f.bits.size() <= 4) courts.insert(f.bits);
        std::set<std::string> attendus;
        for (const Ligne& l : a.lignes) {
            const std::string bits = l.bits;
            if (bits.size() <= 4) attendus.insert(bits);
            // Stays false for the escape row, which makes no symbol lookup, so the check below has
            // meaning for the symbol rows.
            bool echappement = false;
            const CodeBinaire& c =
                l.symbole == kEch ? code.DonneCodeEchappement() : code.DonneCodeSymbole(l.symbole, echappement);
            EXPECT_FALSE(echappement);
            EXPECT_EQ(Bits(c), bits) << l.symbole;
            // The value is the code word read as a binary number, first bit highest: "0110" gives
            // 6. At most 26 bits fit in an int32_t.
            EXPECT_EQ(c.maValeur, static_cast<int32_t>(std::stoul(bits, nullptr, 2)));
        }
        EXPECT_EQ(courts, attendus);
    }
}

TEST(ArbresFixes, RunsOfEqualBits)
{
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        for (const unsigned char octet : {0x00, 0xFF}) {
            // Eight equal bytes give 64 bits, more than the longest code word, so decoding ends on
            // a leaf before the buffer runs out.
            std::vector<unsigned char> octets(8, octet);
            TamponMemoire t(reinterpret_cast<char*>(octets.data()), 8);
            EtatBits etat = EtatBits::PourLire();
            const unsigned short s = a.code().DecodeSymbole(t, etat);
            const int bits = octet ? a.bitsUns : a.bitsZeros;
            EXPECT_EQ(s, octet ? a.uns : a.zeros);
            // monCompte is the index, within its byte, of the last bit read, and the position
            // counts the bytes begun. For 5 bits that is 4 and 1; for 8 bits it is 7 and still 1.
            EXPECT_EQ(etat.monCompte, (bits - 1) % 8);
            EXPECT_EQ(t.DonnePosition(), (bits + 7) / 8);
            EXPECT_FALSE(etat.monEchec);
        }
    }
}

TEST(ArbresFixes, UnitsOutsideTheAlphabets)
{
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        const CodeHuffmanUniChaine& code = a.code();
        // U+4E00 costs the escape code word and 16 bits.
        TamponMemoire t(16);
        code.EcrisSymboles(Chaine(u"\u4E00"), t);
        // The bits are rounded up to whole bytes: 36 bits take (36 + 7) / 8 = 5 bytes, and 42 bits
        // take 6.
        EXPECT_EQ(t.DonneTaille(), (a.bitsEchappement + 7) / 8);
        EXPECT_EQ(AllerRetour(code, u"\u4E00"), u"\u4E00");
        // The line feed has a code word in the history tree only.
        bool echappement = false;
        code.DonneCodeSymbole(0x0A, echappement);
        EXPECT_EQ(echappement, std::string(a.nom) != "Historique");
        // In the two trees without a line feed, the escape sits between two ordinary code words,
        // so reading must pick up the normal code again right after the 16 raw bits.
        EXPECT_EQ(AllerRetour(code, u"a\nb"), u"a\nb");
    }
}

TEST(ArbresFixes, EveryTextRoundTrips)
{
    std::u16string tout;
    // The counter is wider than 16 bits because a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would not end. The text holds all 65536 units, with zero and lone surrogates among
    // them.
    for (uint32_t u = 0; u <= 0xFFFF; ++u) tout.push_back(static_cast<char16_t>(u));
    std::mt19937 alea(7);
    // Shuffling mixes escaped units with coded ones, so code words begin at varied bit offsets.
    std::shuffle(tout.begin(), tout.end(), alea);
    const std::u16string francais =
        u"« Étymologie : du latin populaire *cattus, attesté au IVe siècle ; "
        u"cf. ancien français chat — 1175 » œuvre, cœur, ﬁn…";
    for (const ArbreAttendu& a : Arbres()) {
        SCOPED_TRACE(a.nom);
        EXPECT_EQ(AllerRetour(a.code(), tout), tout);
        std::vector<unsigned char> octets;
        EXPECT_EQ(AllerRetour(a.code(), francais, &octets), francais);
        // Ordinary text takes far fewer bits than 16 per unit.
        EXPECT_LT(static_cast<long>(octets.size()), static_cast<long>(francais.size()) * 9 / 8);
    }
}

TEST(ArbresFixes, ConcurrentDecodingAndWriting)
{
    // Several threads write and read with fresh instances, each with its own
    // stream; the pieces of the code words are cut once.
    CodeHuffmanUniChaineCombiSources::LibereInstance();
    const std::u16string texte = u"Sources : Le Monde, 12 mars 2009 ; Libération [p. 4].";
    // Failures are counted in an atomic because six threads may add to it at once; the check
    // itself waits until they are joined.
    std::atomic<int> echecs{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < 6; ++i)
        fils.emplace_back([&] {
            // The instance was freed above, so the threads may meet in its first request. They
            // then share it, while the buffer and the string read stay local to each round.
            const CodeHuffmanUniChaine& code = *CodeHuffmanUniChaineCombiSources::DonneInstance();
            for (int n = 0; n < 200; ++n) {
                TamponMemoire t(64);
                code.EcrisChaine(Chaine(texte), t);
                // Writing leaves the position after the last byte, so the buffer is rewound before
                // it is read.
                t.PositionneAuDebut();
                UniChaine lue;
                if (!code.LisChaine(t, lue) || Unites(lue) != texte) ++echecs;
            }
        });
    // The threads hold a reference to the shared instance, so they must have ended before it is
    // freed below.
    for (auto& f : fils) f.join();
    EXPECT_EQ(echecs.load(), 0);
    CodeHuffmanUniChaineCombiSources::LibereInstance();
}

TEST(ArbresFixes, ProcessWideInstances)
{
    CodeHuffmanUniChaineDiacro::LibereInstance();
    CodeHuffmanUniChaineHistorique::LibereInstance();
    // For these two classes DonneInstance creates nothing: it gives null until CreeInstance has
    // run, unlike the combination sources' class further down.
    EXPECT_EQ(CodeHuffmanUniChaineDiacro::DonneInstance(), nullptr);
    EXPECT_EQ(CodeHuffmanUniChaineHistorique::DonneInstance(), nullptr);

    // Concurrent creation builds one instance.
    std::vector<std::thread> fils;
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([] {
            CodeHuffmanUniChaineDiacro::CreeInstance();
            CodeHuffmanUniChaineHistorique::CreeInstance();
        });
    // Joining first guarantees that creation has finished before the pointer is read and compared.
    for (auto& f : fils) f.join();
    CodeHuffmanUniChaineDiacro* diacro = CodeHuffmanUniChaineDiacro::DonneInstance();
    ASSERT_NE(diacro, nullptr);
    // A further creation must leave the existing instance in place, so that pointers already
    // handed out remain valid.
    CodeHuffmanUniChaineDiacro::CreeInstance();
    EXPECT_EQ(CodeHuffmanUniChaineDiacro::DonneInstance(), diacro);
    ASSERT_NE(CodeHuffmanUniChaineHistorique::DonneInstance(), nullptr);
    EXPECT_EQ(diacro->DonneNbNoeuds(), 411);

    CodeHuffmanUniChaineDiacro::LibereInstance();
    CodeHuffmanUniChaineHistorique::LibereInstance();
    EXPECT_EQ(CodeHuffmanUniChaineDiacro::DonneInstance(), nullptr);
    EXPECT_EQ(CodeHuffmanUniChaineHistorique::DonneInstance(), nullptr);

    // The combination sources' instance is made by its first request.
    CodeHuffmanUniChaineCombiSources* combi = CodeHuffmanUniChaineCombiSources::DonneInstance();
    ASSERT_NE(combi, nullptr);
    // A second request must give the same object, not build another.
    EXPECT_EQ(CodeHuffmanUniChaineCombiSources::DonneInstance(), combi);
    EXPECT_EQ(combi->DonneNbNoeuds(), 213);
    CodeHuffmanUniChaineCombiSources::LibereInstance();
    CodeHuffmanUniChaineCombiSources::LibereInstance();  // nothing left to free
}

}  // namespace
