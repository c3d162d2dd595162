// Bit reading and writing, the table-driven Huffman decoders, building a
// table from frequencies, and the letter coding by context.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/EncodeurCodeHuff.h"
#include "engine/lexicon/LectureBits.h"
#include "engine/lexicon/TableHuffman.h"
#include "engine/lexicon/TableHuffmanCreation.h"

namespace {

// The bits of a byte buffer one by one, most significant first.
unsigned BitsUnParUn(const std::vector<unsigned char>& octets, int position, int nb)
{
    // Byte position >> 3 holds the bit and 7 - (position & 7) is its shift: position 10 is byte 1,
    // shifted right by 5. Going bit by bit, this shares no word arithmetic with LisBits and can
    // serve as its reference.
    unsigned v = 0;
    for (int i = 0; i < nb; ++i, ++position)
        v = (v << 1) | ((octets[static_cast<size_t>(position >> 3)] >> (7 - (position & 7))) & 1u);
    return v;
}

TEST(LisBits, CasDeReference)
{
    // Two big-endian words and the reading margin.
    alignas(4) const unsigned char octets[8 + kMargeLisBits] = {0x00, 0x00, 0x00, 0x03, 0x80, 0x00, 0x00, 0x00};
    struct Cas {
        int position;
        int nbBits;
        unsigned attendu;
    };
    // Position 30 with 3 bits takes the last two bits of 0x03 and the first of 0x80, hence 111 =
    // 7. Position 29 with 32 bits reads 0111 followed by zeros, hence 0x70000000. A width of 0
    // gives 0.
    const Cas cas[] = {
        {30, 3, 7},            // across the two words
        {0, 32, 3},            // the first word unchanged
        {32, 32, 0x80000000},  // the second word
        {31, 1, 1},           {30, 2, 3}, {33, 31, 0}, {29, 32, 0x70000000}, {5, 0, 0},
    };
    for (const auto& c : cas) {
        int position = c.position;
        EXPECT_EQ(LisBits(octets, &position, c.nbBits), c.attendu) << c.position << "/" << c.nbBits;
        // The position moves by exactly the width read, and stays put for a width of 0.
        EXPECT_EQ(position, c.position + (c.nbBits > 0 ? c.nbBits : 0));
    }
}

TEST(LisBits, AccordAvecLaVueOctetParOctetEtEcrisBits)
{
    // A fixed seed gives the same sequence on each run, so a failure can be reproduced.
    std::mt19937 alea(7);
    std::vector<unsigned char> octets(256 + kMargeLisBits);
    for (size_t i = 0; i < 256; ++i) octets[i] = static_cast<unsigned char>(alea());
    for (int essai = 0; essai < 20000; ++essai) {
        int nb = 1 + static_cast<int>(alea() % 32);
        // The start is drawn so that the field ends inside the 256 random bytes; the margin after
        // them never contributes to an expected value.
        int position = static_cast<int>(alea() % static_cast<unsigned>(256 * 8 - nb));
        int p = position;
        ASSERT_EQ(LisBits(octets.data(), &p, nb), BitsUnParUn(octets, position, nb)) << position << "/" << nb;
        ASSERT_EQ(p, position + nb);
    }
    // A stream of fields written then read back.
    std::vector<unsigned char> flux(1024 + kMargeLisBits, 0xA5);
    std::vector<std::pair<int, uint32_t>> champs;
    // Starting at bit 3 makes the fields straddle bytes and words. The three bits before them come
    // from the 0xA5 fill, 10100101, whose first three are 101.
    int ecrit = 3;
    // The last field starts below bit 7000 and has at most 32 bits, so it ends well within the
    // 8192 bits before the margin.
    while (ecrit < 7000) {
        int nb = 1 + static_cast<int>(alea() % 32);
        // Width 32 has its own mask because shifting a 32-bit 1 by 32 is undefined in C++.
        uint32_t valeur = static_cast<uint32_t>(alea()) & (nb == 32 ? 0xFFFFFFFFu : (1u << nb) - 1);
        champs.emplace_back(nb, valeur);
        EcrisBits(flux.data(), &ecrit, nb, valeur);
    }
    int lu = 3;
    for (const auto& [nb, valeur] : champs) ASSERT_EQ(LisBits(flux.data(), &lu, nb), valeur);
    EXPECT_EQ(lu, ecrit);
    EXPECT_EQ(BitsUnParUn(flux, 0, 3), 0b101u);  // bits before the fields kept
}

TEST(ContexteSuivant, VoyellesChoisissentLeDecodeurSuivant)
{
    struct Cas {
        unsigned char caractere;
        unsigned char attendu;
    };
    const Cas cas[] = {{'a', 7}, {'b', 6}, {'E', 7}, {'Z', 6}, {0x8E /* é */, 7}, {'-', 6}, {'1', 6}};
    for (const auto& c : cas) {
        // 99 is neither 6 nor 7, so a call that left the context untouched would be noticed.
        unsigned char contexte = 99;
        ContexteSuivant(c.caractere, &contexte, 6);
        EXPECT_EQ(contexte, c.attendu) << int(c.caractere);
    }
    // Character 0 ends a word and leaves the context as it was, here 3. A vowel then gives base +
    // 1 whatever the former context: base 0 gives 1.
    unsigned char contexte = 3;
    ContexteSuivant(0, &contexte, 6);
    EXPECT_EQ(contexte, 3);
    ContexteSuivant('u', &contexte, 0);
    EXPECT_EQ(contexte, 1);
}

// A creation of 16 leaves of which 6 have frequencies.
std::unique_ptr<TableHuffmanCreation> Creation16()
{
    auto creation = std::make_unique<TableHuffmanCreation>(16);
    // The six frequencies add up to 100, and leaf i carries the value 1000 + 11 * i, so a value
    // can't be mistaken for a leaf index. Leaves 6 to 15 are never entered.
    const int64_t frequences[] = {40, 25, 15, 10, 7, 3};
    for (int i = 0; i < 6; ++i) creation->AjouteFrequence(frequences[i], 1000 + 11 * i, false);
    creation->Construis();
    return creation;
}

TEST(TableHuffmanCreation, SeizeFeuillesDontSixEntrees)
{
    auto creation = Creation16();
    // Leaves are nodes 0 to 15 and the 15 joins are nodes 16 to 30; the last join is the root, 2 *
    // 16 - 2.
    EXPECT_EQ(creation->DonneRacine(), 30);
    EXPECT_EQ(creation->DonneNbValeurs(), 6);
    EXPECT_EQ(creation->DonneNbSymboles(), 16);
    int* table = nullptr;
    int64_t* valeurs = nullptr;
    creation->DonneTable(&table, &valeurs);
    ASSERT_NE(table, nullptr);
    // DonneTable allocates both arrays and the caller owns them, hence the array unique_ptrs.
    std::unique_ptr<int[]> gardeTable(table);
    std::unique_ptr<int64_t[]> gardeValeurs(valeurs);
    // The header holds the table's length in ints, the root, the number of values entered and the
    // number of leaves. The length is 4 + 2 * 15 = 34: the header, then two children for each
    // internal node.
    EXPECT_EQ(std::vector<int>(table, table + 4), (std::vector<int>{34, 30, 6, 16}));
    // The ten leaves never entered merged first: the first internal nodes
    // join only them.
    EXPECT_GE(table[4], 6);
    EXPECT_GE(table[5], 6);
    EXPECT_EQ(valeurs[5], 1055);
    EXPECT_EQ(valeurs[6], 0);

    // The frequent symbols have the short codes.
    EXPECT_LE(creation->DonneLongueurCode(0), creation->DonneLongueurCode(1));
    EXPECT_LE(creation->DonneLongueurCode(1), creation->DonneLongueurCode(5));
    EXPECT_EQ(creation->DonneTotal(), 100);
    // The entropy of these frequencies is about 2.19 bits. No prefix code can average less, so it
    // bounds the mean length from below; the 1e-9 only absorbs rounding.
    EXPECT_GT(creation->DonneEntropie(), 2.0);
    EXPECT_LT(creation->DonneEntropie(), creation->DonneLongueurMoyenne() + 1e-9);
    EXPECT_EQ(creation->DonneNbBitsTotal(), static_cast<int64_t>(100 * creation->DonneLongueurMoyenne()));
    EXPECT_GE(creation->DonneLongueurMin(), 1);
    EXPECT_GE(creation->DonneLongueurMax(), creation->DonneLongueurMin());
    // The size of the codes counts all 16 leaves, also those never entered, as these get codes
    // too. The bits are summed first and rounded up to whole bytes once.
    int totalBits = 0;
    for (int s = 0; s < 16; ++s) totalBits += creation->DonneLongueurCode(s);
    EXPECT_EQ(creation->DonneTailleCodes(), (totalBits + 7) / 8);

    // Frequencies after the build are ignored.
    creation->AjouteFrequence(5, 5, true);
    EXPECT_EQ(creation->DonneNbValeurs(), 6);
}

TEST(TableHuffman, DonneTableChargeDecodeChaqueFeuille)
{
    auto creation = Creation16();
    int* table = nullptr;
    int64_t* valeurs = nullptr;
    creation->DonneTable(&table, &valeurs);
    std::unique_ptr<int[]> gardeTable(table);
    std::unique_ptr<int64_t[]> gardeValeurs(valeurs);
    TableHuffman chargee(table, valeurs);
    EXPECT_EQ(chargee.DonneRacine(), 30);
    EXPECT_EQ(chargee.DonneNbValeurs(), 6);

    // Every leaf, coded by the creation and by the loaded table, decodes to
    // itself, in one stream.
    std::vector<unsigned char> parCreation(64 + kMargeLisBits, 0);
    std::vector<unsigned char> parChargee(64 + kMargeLisBits, 0xFF);
    int fin1 = 0;
    int fin2 = 0;
    for (int s = 0; s < 16; ++s) {
        creation->CodeIndex(parCreation.data(), fin1, &fin1, s);
        int avant = fin2;
        chargee.CodeIndex(parChargee.data(), fin2, &fin2, s);
        EXPECT_EQ(fin2 - avant, creation->DonneLongueurCode(s));
    }
    EXPECT_EQ(fin1, fin2);
    EXPECT_EQ(BitsUnParUn(parCreation, 0, 32), BitsUnParUn(parChargee, 0, 32));
    int position = 0;
    for (int s = 0; s < 16; ++s) {
        int suivante = -1;
        EXPECT_EQ(chargee.DecodeIndex(parChargee.data(), position, &suivante), s);
        // The built tree reads the stream written by the loaded one, which shows that both assign
        // the same codes. The end position is optional: null is accepted.
        EXPECT_EQ(creation->DecodeIndex(parChargee.data(), position, nullptr), s);
        EXPECT_EQ(chargee.DecodeValeur(parChargee.data(), position, nullptr), s < 6 ? 1000 + 11 * s : 0);
        // Codes have different lengths, so the next one can only be found from where this one
        // ended.
        position = suivante;
    }
    EXPECT_EQ(position, fin2);

    // Values coded by value: the last match wins; an unknown value writes
    // nothing.
    std::vector<unsigned char> flux(16, 0);
    int apres = -1;
    // 1022 is 1000 + 11 * 2, the value of leaf 2, so the position advances by that leaf's code
    // length from bit 3.
    chargee.CodeValeur(flux.data(), 3, &apres, 1022);
    EXPECT_EQ(apres, 3 + creation->DonneLongueurCode(2));
    EXPECT_EQ(chargee.DecodeIndex(flux.data(), 3, nullptr), 2);
    chargee.CodeValeur(flux.data(), 9, &apres, 424242);
    // For an unknown value the end position is still set, to the start position 9, rather than
    // left at its former value.
    EXPECT_EQ(apres, 9);
}

TEST(TableHuffman, ChargeSansValeursEtTablesRefusees)
{
    // 3 leaves: node 3 = {2, 1}, node 4 = {0, 3} (the build of three equal
    // frequencies).
    TableHuffmanCreation egales(3);
    const int64_t un[] = {1, 1, 1};
    egales.AjouteFrequences(un, 3, false);
    egales.Construis();
    int* table = nullptr;
    egales.DonneTable(&table, nullptr);
    std::unique_ptr<int[]> garde(table);
    // The length is 4 + 2 * 2 = 8. The pairs start at index 4 in node order: node 3 has children 2
    // and 1, node 4, the root, has 0 and 3.
    EXPECT_EQ(std::vector<int>(table, table + 8), (std::vector<int>{8, 4, 3, 3, 2, 1, 0, 3}));
    // Two builds from the same frequencies give the same table.
    TableHuffmanCreation encore(3);
    encore.AjouteFrequences(un, 3, false);
    encore.Construis();
    int* table2 = nullptr;
    encore.DonneTable(&table2, nullptr);
    std::unique_ptr<int[]> garde2(table2);
    EXPECT_EQ(std::vector<int>(table2, table2 + 8), std::vector<int>(table, table + 8));

    TableHuffman sansValeurs;
    sansValeurs.Charge(table, nullptr);
    const unsigned char bits[] = {0b11100000, 0, 0, 0, 0, 0, 0, 0};  // 11 -> leaf 1, 10 -> leaf 2, 0 -> leaf 0
    int position = 0;
    // Without values, a leaf decodes to its own index. Bit 0 takes the first child and bit 1 the
    // second: 11 goes from root 4 to node 3, then to leaf 1. The three codes use 2 + 2 + 1 = 5
    // bits.
    EXPECT_EQ(sansValeurs.DecodeValeur(bits, position, &position), 1);
    EXPECT_EQ(sansValeurs.DecodeValeur(bits, position, &position), 2);
    EXPECT_EQ(sansValeurs.DecodeValeur(bits, position, &position), 0);
    EXPECT_EQ(position, 5);

    // Tables that are not one tree are refused.
    const std::vector<std::vector<int>> mauvaises = {
        {8, 4, 3, 3, 2, 9, 0, 3},  // a child out of range
        {8, 4, 3, 3, 3, 1, 0, 3},  // node 3 is its own child
        {8, 4, 3, 3, 2, 1, 0, 2},  // leaf 2 reached twice
        {8, 2, 3, 3, 2, 1, 0, 3},  // a leaf as root
        {2, -1, 0, 0},             // no leaf
    };
    for (const auto& m : mauvaises) {
        TableHuffman t(m.data(), nullptr);
        // A refused table leaves the object empty: no root, decoding gives -1 and DonneTable hands
        // out no array.
        EXPECT_EQ(t.DonneRacine(), -1);
        EXPECT_EQ(t.DecodeIndex(bits, 0, &position), -1);
        int* rien = nullptr;
        t.DonneTable(&rien, nullptr);
        EXPECT_EQ(rien, nullptr);
    }
}

TEST(TableHuffman, AjouteValeur)
{
    // The header announces 2 values for 3 leaves, so one leaf is still free.
    const int table[] = {8, 4, 2, 3, 2, 1, 0, 3};
    const int64_t valeurs[] = {70, 80, 0};
    TableHuffman t(table, valeurs);
    // 80 is already present: the call succeeds without using the free leaf. 90 then takes it, and
    // 100 finds no room.
    EXPECT_TRUE(t.AjouteValeur(80));
    EXPECT_EQ(t.DonneNbValeurs(), 2);
    EXPECT_TRUE(t.AjouteValeur(90));
    EXPECT_EQ(t.DonneNbValeurs(), 3);
    EXPECT_FALSE(t.AjouteValeur(100));
    t.Vide();
    EXPECT_EQ(t.DonneRacine(), -1);
    EXPECT_EQ(t.DonneNbSymboles(), 0);
}

TEST(TableHuffman, ImprimeLesTableauxSources)
{
    auto creation = Creation16();
    std::ostringstream sortie;
    creation->ImprimeTable("tblEssai", "tblEssaiValeurs", sortie, true);
    std::string texte = sortie.str();
    // rfind with position 0 can only match at the start, so this tests the beginning of the text.
    EXPECT_EQ(texte.rfind("typPtrTableHuff tblEssai[34] = { \r34, 30, 6, 16, ", 0), 0u) << texte;
    // A carriage return before the 21st integer.
    size_t debut = texte.find('{');
    // The opening brace, a space and a carriage return take three characters; skipping them finds
    // the return that ends the first full line. Twenty commas before it mean twenty integers.
    size_t retour = texte.find('\r', debut + 3);
    std::string avant = texte.substr(debut, retour - debut);
    EXPECT_EQ(std::count(avant.begin(), avant.end(), ','), 20);
    EXPECT_NE(texte.find(" };\r\rtypValeurTableHuff tblEssaiValeurs[16] = { \r1000LL, 1011LL, "), std::string::npos);
    // The last 14 characters show that the leaves never entered are printed as 0LL and that no
    // comma follows the last value.
    EXPECT_EQ(texte.substr(texte.size() - 14), ", 0LL, 0LL };\r");
    std::ostringstream vide;
    TableHuffman().ImprimeTable("a", "b", vide, true);
    EXPECT_TRUE(vide.str().empty());
}

TEST(TableHuffmanCreation, MoinsDeDeuxFeuillesEtFrequencesRefusees)
{
    TableHuffmanCreation une(1);
    // A single leaf leaves nothing to join, so no root is made.
    une.AjouteFrequence(5, 0, false);
    une.Construis();
    EXPECT_EQ(une.DonneRacine(), -1);
    TableHuffmanCreation t(4);
    // A negative frequency is refused even when the flag is true; a zero is accepted only with the
    // flag. So just the zero with true and the 3 are entered, for a total of 3.
    t.AjouteFrequence(-1, 9, true);
    t.AjouteFrequence(0, 9, false);
    EXPECT_EQ(t.DonneNbValeurs(), 0);
    t.AjouteFrequence(0, 9, true);
    t.AjouteFrequenceSymbole(3, false);
    EXPECT_EQ(t.DonneNbValeurs(), 2);
    EXPECT_EQ(t.DonneTotal(), 3);
    t.Construis();
    // Two of the four leaves were never entered, yet all four join the tree: root 2 * 4 - 2 = 6.
    EXPECT_EQ(t.DonneRacine(), 6);
    int p = 0;
    std::vector<unsigned char> flux(8 + kMargeLisBits, 0);
    t.CodeIndex(flux.data(), 0, &p, 1);
    EXPECT_EQ(t.DecodeValeur(flux.data(), 0, nullptr), 1);  // the symbol's own index
}

// The CodeHuff description of a built table: root, n - 1, then the pairs.
std::vector<uint16_t> Description(const TableHuffman& table)
{
    int* t = nullptr;
    table.DonneTable(&t, nullptr);
    std::unique_ptr<int[]> garde(t);
    // The length and the number of values are dropped. The table {8, 4, 3, 3, 2, 1, 0, 3} would
    // give {4, 2, 2, 1, 0, 3}.
    std::vector<uint16_t> d{static_cast<uint16_t>(t[1]), static_cast<uint16_t>(t[3] - 1)};
    for (int i = 4; i < t[0]; ++i) d.push_back(static_cast<uint16_t>(t[i]));
    return d;
}

TEST(CodeHuff, MotsCodesParContexte)
{
    // Two letter codes over the 256 Mac Roman bytes: after a consonant and
    // after a vowel, with different frequencies.
    std::vector<std::unique_ptr<TableHuffmanCreation>> creations;
    for (int contexte = 0; contexte < 2; ++contexte) {
        auto c = std::make_unique<TableHuffmanCreation>(256);
        for (int lettre = 0; lettre < 256; ++lettre) {
            bool voyelle = std::string("aeiouy").find(static_cast<char>(lettre)) != std::string::npos;
            // Context 0 favours vowels and context 1 consonants, 40 against 5, so the two codes
            // differ and reading with the wrong one would show. Each other byte gets 1, and 0, the
            // end of a word, gets 50.
            int64_t f = lettre == 0 ? 50 : (lettre >= 'a' && lettre <= 'z') ? (voyelle == (contexte == 0) ? 40 : 5) : 1;
            // Bytes are entered in ascending order and the symbol's value is its index, so leaf
            // number and byte coincide.
            c->AjouteFrequenceSymbole(f, true);
        }
        c->Construis();
        creations.push_back(std::move(c));
    }
    std::vector<std::vector<uint16_t>> descriptions = {Description(*creations[0]), Description(*creations[1])};
    CodeHuff decodeurs[2];
    EncodeurCodeHuff encodeurs[2] = {EncodeurCodeHuff(descriptions[0].data()),
                                     EncodeurCodeHuff(descriptions[1].data())};
    for (int i = 0; i < 2; ++i) {
        decodeurs[i].Initialise(descriptions[i].data());
        for (int s = 0; s < 256; ++s) EXPECT_EQ(encodeurs[i].DonneLongueur(s), creations[i]->DonneLongueurCode(s));
    }

    // The empty word is coded as its final 0 alone, and 0x8E checks that an accented vowel also
    // switches the context.
    const std::vector<std::string> mots = {"bonjour", "arbre", "x", "",
                                           "\x8E"
                                           "t\x8E"};
    std::vector<unsigned char> flux(256 + kMargeLisBits, 0);
    int position = 0;
    for (const auto& mot : mots) {
        ASSERT_TRUE(EcrisMotParContexte(encodeurs, 2, reinterpret_cast<const unsigned char*>(mot.data()),
                                        static_cast<int>(mot.size()), 0, 0, flux.data(), &position));
    }
    // The users' loop: letters until 0, the next decoder chosen after each.
    int lu = 0;
    for (const auto& mot : mots) {
        std::string texte;
        // Each word starts again in context 0, as when it was written; carrying the context over
        // from the previous word would pick the wrong decoder.
        unsigned char contexte = 0;
        for (;;) {
            int lettre = decodeurs[contexte].Decode(flux.data(), lu, &lu);
            // Decode has already moved lu past the 0 here, so the next word starts at the right
            // bit.
            if (lettre == 0) break;
            texte.push_back(static_cast<char>(lettre));
            ContexteSuivant(static_cast<unsigned char>(lettre), &contexte, 0);
        }
        EXPECT_EQ(texte, mot);
    }
    EXPECT_EQ(lu, position);
    // A context without encoder fails.
    EXPECT_FALSE(EcrisMotParContexte(encodeurs, 1, reinterpret_cast<const unsigned char*>("ab"), 2, 0, 0, flux.data(),
                                     &position));
}

}  // namespace
