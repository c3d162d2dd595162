/*
 * Supplies the constant leaf table from which one decoding tree is built, and keeps a single
 * shared copy of that tree. The table holds no code words: they follow from the order of the rows
 * and their lengths, so moving a row or changing a length changes how existing data decodes.
 * CreeInstance has to run before DonneInstance can give a tree, and LibereInstance ends the life
 * of every pointer given out before it.
 */
#include "base/huffman/CodeHuffmanUniChaineDiacro.h"

#include <iterator>

#include "base/huffman/FeuilleArbreFixe.h"
#include "base/huffman/InstanceArbreFixe.h"

namespace {

// The leaves in ascending order of their code words, with their lengths.
constexpr FeuilleArbreFixe kFeuilles[] = {
    {u'<', 8},    {0x1E2B, 8},        {0x1E25, 9},  {0x1E0F, 10}, {0x1E0D, 11}, {0x03B3, 12}, {0x0259, 18},
    {0x0254, 19}, {0x0000, 20, true}, {0x1E6F, 20}, {0x0263, 17}, {0x0288, 16}, {0x0294, 15}, {0x02BF, 14},
    {0x032C, 13}, {0x1E33, 8},        {u'f', 8},    {0x00F6, 16}, {0x00F8, 16}, {0x00FA, 16}, {0x00FC, 16},
    {0x00FD, 16}, {0x00FE, 16},       {u'}', 17},   {0x0101, 17}, {0x0103, 17}, {0x0105, 17}, {0x0107, 17},
    {0x010D, 17}, {0x010F, 17},       {0x0111, 17}, {0x0113, 17}, {0x0115, 17}, {0x0117, 17}, {0x0119, 17},
    {0x011B, 17}, {0x011F, 17},       {0x0127, 17}, {0x0129, 17}, {0x012B, 17}, {0x012D, 17}, {0x0131, 17},
    {0x0137, 17}, {0x013E, 17},       {0x0142, 17}, {0x0144, 17}, {0x0148, 17}, {0x014D, 17}, {0x014F, 17},
    {0x0151, 17}, {0x0159, 17},       {0x015B, 17}, {0x015F, 17}, {0x0161, 17}, {0x0163, 17}, {0x016B, 17},
    {0x016D, 17}, {0x016F, 17},       {0x017E, 17}, {0x01CE, 17}, {0x01D0, 17}, {0x01E7, 17}, {0x01F0, 17},
    {0x1E35, 18}, {0x1E37, 18},       {0x1E41, 18}, {0x1E43, 18}, {0x1E45, 18}, {0x1E47, 18}, {0x1E5B, 18},
    {0x1E5F, 18}, {0x1E61, 18},       {0x1E63, 18}, {0x1E6D, 18}, {0x1E8F, 18}, {0x1E93, 18}, {0x1E95, 18},
    {0x1E96, 18}, {0x1EA1, 18},       {0x1EB9, 18}, {0x1ECD, 18}, {0x1EE5, 18}, {0x1EEF, 18}, {u'$', 16},
    {u'2', 11},   {u'(', 10},         {0x2019, 9},  {u',', 8},    {u'.', 8},    {u'm', 6},    {u'p', 6},
    {u'u', 4},    {u'e', 3},          {0x00E9, 6},  {u'\'', 7},   {u'j', 8},    {0x00E0, 8},  {u'B', 9},
    {u'C', 9},    {u'D', 9},          {u'E', 9},    {u'F', 9},    {u'G', 9},    {u'H', 9},    {u'I', 9},
    {u'J', 9},    {u'L', 9},          {u'M', 9},    {u'P', 9},    {u'R', 9},    {u'S', 9},    {u'T', 9},
    {u'V', 9},    {u'o', 4},          {u's', 4},    {u't', 4},    {u'!', 11},   {u'/', 11},   {u'=', 11},
    {u'>', 11},   {u'?', 11},         {u'w', 11},   {0x00EE, 11}, {0x00F4, 11}, {u'^', 14},   {u'`', 14},
    {0x1FD1, 16}, {u'{', 16},         {0x00C0, 15}, {0x00C2, 15}, {0x00C7, 15}, {0x00F9, 12}, {u'K', 11},
    {u'N', 11},   {u'O', 11},         {u'Q', 11},   {u'U', 11},   {u'W', 11},   {u'X', 11},   {u'b', 7},
    {u'g', 7},    {u'Y', 11},         {u'Z', 11},   {u'k', 11},   {0x00C8, 15}, {0x00C9, 15}, {0x00CA, 15},
    {0x00E1, 15}, {0x00E2, 15},       {0x00E3, 15}, {0x00E4, 15}, {0x00E5, 15}, {0x00E6, 15}, {0x00EC, 15},
    {0x00ED, 15}, {0x00F0, 15},       {0x00F1, 15}, {0x00F2, 15}, {0x00F3, 15}, {0x00F5, 15}, {u'A', 9},
    {u'-', 8},    {u'd', 5},          {u'n', 4},    {u'+', 12},   {0x00EF, 12}, {0x2018, 12}, {u'_', 13},
    {0x00EB, 13}, {u'"', 10},         {u':', 9},    {u'x', 8},    {0x00A0, 9},  {0x00EA, 9},  {u';', 10},
    {0x00AB, 10}, {0x00BB, 10},       {0x2013, 10}, {u'v', 6},    {u'c', 5},    {0x0020, 4},  {u'r', 4},
    {u'i', 4},    {u'a', 4},          {u')', 9},    {u'0', 9},    {u'1', 9},    {u'y', 9},    {0x00E8, 9},
    {u'3', 10},   {u'4', 10},         {u'5', 10},   {u'6', 10},   {u'7', 10},   {u'8', 10},   {u'9', 10},
    {u'z', 10},   {u'[', 11},         {u']', 11},   {0x00E7, 11}, {0x00FB, 12}, {u'&', 13},   {u'*', 13},
    {u'h', 8},    {u'q', 7},          {u'l', 5},
};

}  // namespace

CodeHuffmanUniChaineDiacro::CodeHuffmanUniChaineDiacro()
{
    // Each code word is the one before plus 1, padded with zeros or cut to its own length: '<' on
    // 8 bits is 00000000, U+1E2B 00000001, and U+1E25 on 9 bits 000000100. The 206 rows give 2 *
    // 206 - 1 = 411 nodes, since an inner node has both children. The escape's row carries symbol
    // 0, so its flag alone marks it.
    ConstruisArbreFixe(kFeuilles, static_cast<int>(std::size(kFeuilles)));
}

CodeHuffmanUniChaineDiacro::~CodeHuffmanUniChaineDiacro() = default;

CodeHuffmanUniChaineDiacro* CodeHuffmanUniChaineDiacro::DonneInstance()
{
    // A lock-free acquire load, paired with the release store made after construction: a thread
    // that sees the pointer also sees the finished nodes.
    return InstanceArbreFixe<CodeHuffmanUniChaineDiacro>::Donne();
}

void CodeHuffmanUniChaineDiacro::CreeInstance()
{
    // The slot is tested again under the mutex, so a thread that waited there finds the first
    // one's tree. If the constructor throws, the slot stays null and a later call tries again.
    InstanceArbreFixe<CodeHuffmanUniChaineDiacro>::Cree();
}

void CodeHuffmanUniChaineDiacro::LibereInstance()
{
    // The slot holds a plain pointer, so the tree is not destroyed at program end unless this is
    // called.
    InstanceArbreFixe<CodeHuffmanUniChaineDiacro>::Libere();
}
