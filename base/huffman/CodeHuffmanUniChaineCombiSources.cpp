/*
 * Supplies a fixed code from a constant list of leaves that gives each character's code length.
 * The constructor hands the list to ConstruisArbreFixe, which derives the code words from the
 * order and the lengths alone. Changing either can shift the code words of other characters, and
 * strings written with the former list would then decode wrongly.
 */
#include "base/huffman/CodeHuffmanUniChaineCombiSources.h"

#include <iterator>

#include "base/huffman/FeuilleArbreFixe.h"
#include "base/huffman/InstanceArbreFixe.h"

namespace {

// The leaves in ascending order of their code words, with their lengths.
constexpr FeuilleArbreFixe kFeuilles[] = {
    {u'e', 3},    {u'i', 4},    {0x00EF, 12}, {0x0153, 12}, {u'!', 11},   {u'<', 10},         {0x00A0, 9},
    {u'x', 8},    {0x00EA, 9},  {0x2013, 10}, {u'/', 11},   {u'>', 11},   {u'?', 11},         {u'w', 11},
    {0x00EE, 11}, {0x00F4, 11}, {0x00EB, 13}, {0x00FF, 14}, {u'_', 14},   {0x00F9, 12},       {u'K', 11},
    {u'N', 11},   {u'O', 11},   {u'b', 7},    {u'g', 7},    {u'd', 5},    {u't', 4},          {u'r', 4},
    {u'l', 4},    {u'q', 6},    {u'v', 6},    {u'c', 5},    {u'm', 5},    {u'p', 5},          {0x0020, 4},
    {u'a', 4},    {u'.', 6},    {u')', 8},    {u'0', 8},    {u'1', 8},    {u'y', 8},          {0x00E8, 8},
    {u'2', 9},    {u'3', 9},    {u'4', 9},    {u'5', 9},    {u'6', 9},    {u'7', 9},          {u'8', 9},
    {u'9', 9},    {u'z', 9},    {0x00E7, 10}, {0x00FB, 11}, {u'&', 12},   {u'*', 12},         {u'h', 7},
    {0x00E9, 5},  {u'Q', 10},   {u'U', 10},   {u'W', 10},   {u'X', 10},   {u'A', 8},          {u'-', 7},
    {u'\'', 6},   {u'j', 7},    {0x00E0, 7},  {u'B', 8},    {u'C', 8},    {u'D', 8},          {u'E', 8},
    {u'F', 8},    {u'G', 8},    {u'H', 8},    {u'I', 8},    {u'J', 8},    {u'L', 8},          {u'M', 8},
    {u'P', 8},    {u'R', 8},    {u'S', 8},    {u'T', 8},    {u'V', 8},    {u'f', 6},          {u'Y', 10},
    {u'Z', 10},   {u'k', 10},   {u'[', 10},   {u'(', 8},    {0x2019, 7},  {u',', 6},          {u's', 6},
    {u'u', 7},    {0x00E4, 10}, {0x00C8, 13}, {0x00C2, 15}, {0x00C0, 16}, {0x0000, 18, true}, {u']', 18},
    {0x0152, 17}, {0x00C7, 14}, {0x00C9, 12}, {0x00E2, 11}, {0x00F6, 9},  {0x00FC, 8},        {u'n', 6},
    {u'o', 7},    {u':', 7},
};

}  // namespace

CodeHuffmanUniChaineCombiSources::CodeHuffmanUniChaineCombiSources()
{
    // The first entries show the result: e with 3 bits gets 000, i with 4 bits gets 0010 and
    // U+00EF with 12 bits gets 001100000000. The entry marked true is the escape leaf, not a code
    // word for U+0000: a character outside the list takes its 18 bits plus 16 raw bits, 34 in all.
    ConstruisArbreFixe(kFeuilles, static_cast<int>(std::size(kFeuilles)));
}

CodeHuffmanUniChaineCombiSources::~CodeHuffmanUniChaineCombiSources() = default;

CodeHuffmanUniChaineCombiSources* CodeHuffmanUniChaineCombiSources::DonneInstance()
{
    return InstanceArbreFixe<CodeHuffmanUniChaineCombiSources>::Cree();
}

void CodeHuffmanUniChaineCombiSources::LibereInstance()
{
    InstanceArbreFixe<CodeHuffmanUniChaineCombiSources>::Libere();
}
