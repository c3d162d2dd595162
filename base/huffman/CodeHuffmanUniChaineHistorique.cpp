/*
 * Builds the decoding tree of another fixed code from its own leaf table and shares one copy of it
 * across the process. Slot and mutex are static members of a template instantiated on this class,
 * so creating or freeing this tree leaves those of other codes alone. Control runs from
 * CreeInstance through the constructor to the published pointer that DonneInstance reads.
 */
#include "base/huffman/CodeHuffmanUniChaineHistorique.h"

#include <iterator>

#include "base/huffman/FeuilleArbreFixe.h"
#include "base/huffman/InstanceArbreFixe.h"

namespace {

// The leaves in ascending order of their code words, with their lengths.
constexpr FeuilleArbreFixe kFeuilles[] = {
    {u'u', 4},    {u'K', 11},   {u'N', 11},         {u'O', 11},   {u'Q', 11},   {u'U', 11},   {u'W', 11},
    {u'X', 11},   {u'Y', 11},   {u'Z', 11},         {u'k', 11},   {0x00A7, 15}, {0x00B0, 15}, {0x00B2, 15},
    {0x00B3, 15}, {0x00B9, 15}, {0x00C0, 15},       {0x00C2, 15}, {0x00C4, 15}, {0x00C6, 15}, {0x00C7, 15},
    {0x00C8, 15}, {0x00C9, 15}, {0x00CA, 15},       {0x00CB, 15}, {0x00CE, 15}, {0x00CF, 15}, {0x00D4, 15},
    {0x00D6, 15}, {0x00D9, 15}, {0x00DB, 15},       {0x00DC, 15}, {0x00E1, 15}, {0x00E2, 15}, {0x00E3, 15},
    {0x00E4, 15}, {0x00E6, 15}, {0x00EC, 15},       {0x00ED, 15}, {0x00F1, 15}, {0x00F2, 15}, {0x00F3, 15},
    {0x00F6, 15}, {u'A', 9},    {u'\'', 7},         {u'-', 8},    {u'j', 8},    {0x00E0, 8},  {u'B', 9},
    {u'C', 9},    {u'D', 9},    {u'E', 9},          {u'F', 9},    {u'G', 9},    {u'H', 9},    {u'I', 9},
    {u'J', 9},    {u'L', 9},    {u'M', 9},          {u'P', 9},    {u'R', 9},    {u'S', 9},    {u'f', 7},
    {u'n', 4},    {u'd', 5},    {u'b', 7},          {u'g', 7},    {0x00E9, 6},  {u'a', 4},    {u'i', 4},
    {u'r', 4},    {u't', 4},    {u'e', 3},          {u's', 4},    {u'v', 6},    {u':', 9},    {0x00A0, 9},
    {0x00EA, 9},  {u'"', 10},   {u';', 10},         {u'<', 10},   {0x00AB, 10}, {0x00BB, 10}, {0x2013, 10},
    {u'/', 11},   {u'=', 11},   {u'>', 11},         {u'?', 11},   {u'w', 11},   {0x00EE, 11}, {0x00F4, 11},
    {0x00EB, 13}, {u'`', 14},   {0x0152, 15},       {0x0092, 15}, {0x00F9, 12}, {u'c', 5},    {0x0020, 3},
    {u'T', 11},   {u'V', 11},   {0x2019, 10},       {u',', 9},    {u'.', 9},    {0x000A, 11}, {u'(', 11},
    {u')', 11},   {u'0', 11},   {u'%', 9},          {u'#', 10},   {0xFB02, 11}, {0x2206, 14}, {0x201D, 17},
    {0x201C, 18}, {0x0302, 22}, {0x0000, 26, true}, {0x00F5, 26}, {u'\\', 25},  {0x0300, 24}, {0x0301, 23},
    {0x0308, 21}, {0x0327, 20}, {0x2014, 19},       {0x2026, 16}, {0x20AC, 15}, {0x221E, 13}, {0xFB01, 12},
    {u'@', 8},    {u'1', 10},   {u'y', 10},         {0x00E8, 10}, {u'2', 11},   {u'3', 11},   {u'4', 11},
    {u'5', 11},   {u'6', 11},   {u'7', 11},         {u'8', 11},   {u'9', 11},   {u'z', 11},   {0x00FA, 16},
    {0x00FC, 16}, {0x00FD, 16}, {0x00FF, 16},       {u'|', 17},   {u'~', 17},   {u'$', 16},   {u'_', 15},
    {0x00FB, 13}, {u'[', 12},   {u'q', 8},          {u'h', 9},    {u']', 12},   {0x00E7, 12}, {u'&', 14},
    {u'*', 14},   {u'+', 14},   {0x00EF, 14},       {0x0153, 14}, {0x2018, 14}, {u'!', 13},   {u'x', 10},
    {u'm', 6},    {u'p', 6},    {u'l', 5},          {u'o', 5},
};

}  // namespace

CodeHuffmanUniChaineHistorique::CodeHuffmanUniChaineHistorique()
{
    // Lengths may jump between neighbours: 'u' takes 0000, the next free prefix is 0001, and 'K'
    // on 11 bits pads it to 00010000000, followed by 'N' with 00010000001. A wrong length would
    // therefore shift the code words after it too. The size is taken from the table, 165 rows with
    // the escape, so it cannot drift from the list.
    ConstruisArbreFixe(kFeuilles, static_cast<int>(std::size(kFeuilles)));
}

CodeHuffmanUniChaineHistorique::~CodeHuffmanUniChaineHistorique() = default;

CodeHuffmanUniChaineHistorique* CodeHuffmanUniChaineHistorique::DonneInstance()
{
    // Readers take no lock here, which is why the tree must not change once it is published.
    return InstanceArbreFixe<CodeHuffmanUniChaineHistorique>::Donne();
}

void CodeHuffmanUniChaineHistorique::CreeInstance()
{
    // The pointer that Cree returns is dropped; callers fetch it through DonneInstance.
    InstanceArbreFixe<CodeHuffmanUniChaineHistorique>::Cree();
}

void CodeHuffmanUniChaineHistorique::LibereInstance()
{
    // The mutex keeps out a concurrent creation but not readers, who hold bare pointers. A later
    // CreeInstance builds a new tree, perhaps at another address.
    InstanceArbreFixe<CodeHuffmanUniChaineHistorique>::Libere();
}
