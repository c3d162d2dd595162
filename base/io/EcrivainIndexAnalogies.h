#pragma once
// Writes the analogy index that IndexAnalogies reads.
//
// Layout (compact integers are bdx::EcrisEntierCompact's, fixed widths
// little-endian):
//   a byte (0); the length L of section A (compact); a compact 0;
//   section A: the key count n (compact), the key width kw and the offset
//     width ow (1 byte each, the narrowest of 1 to 4 bytes that hold the
//     largest key and the largest offset), the n keys in increasing order
//     each followed by the offset of its record from the end of that table,
//     then the records: total (compact), proper nouns (compact), the entry
//     list (EcrisEntreesAnalogie);
//   section B: the version 100 (2 bytes), a 32-bit 0, the root offset
//     (compact), a compact 0, then the nodes of a radix tree of the written
//     forms, offsets counted from the first node. A node: its label (compact
//     length, UTF-8 bytes), a flag byte (2: a form ends here, its entry list
//     follows the links; 4: a child offset follows; 8: a sibling offset
//     follows), the child and the sibling offsets (8 bytes each, when
//     present), the entry list when flag 2. The root has an empty label and
//     the first-level nodes as children; forms that share a prefix share its
//     node; children and siblings follow in byte order.
//
// The lexemes and the forms may be given in any order: the same entries
// give the same bytes. A lexeme given twice, a form given twice or empty,
// a lexeme number beyond 32 bits or a record offset beyond 32 bits throws
// (std::invalid_argument or std::length_error, the message naming the
// limit), and nothing is written.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/io/EntreeAnalogie.h"

namespace bdx {

class EcrivainIndexAnalogies {
public:
    static constexpr std::uint16_t kVersion = 100;

    // The record of a lexeme: the number of related words, how many of them
    // are proper nouns, and the entries.
    void AjouteLexie(std::uint64_t noLexie, std::uint64_t total, std::uint64_t nbNomsPropres,
                     std::vector<EntreeAnalogie> entrees);
    // The entries of a written form (UTF-8).
    void AjouteForme(const std::string& forme, std::vector<EntreeAnalogie> entrees);

    // The whole index.
    std::vector<std::uint8_t> Octets() const;
    // The index written to the file at the path (UTF-8); throws
    // std::runtime_error when it cannot be written whole.
    void EcrisFichier(const std::string& chemin) const;

    std::size_t DonneNbLexies() const { return mesLexies.size(); }
    std::size_t DonneNbFormes() const { return mesFormes.size(); }

private:
    struct Fiche {
        std::uint64_t total = 0;
        std::uint64_t nbNomsPropres = 0;
        std::vector<EntreeAnalogie> entrees;
    };
    std::map<std::uint32_t, Fiche> mesLexies;
    std::map<std::string, std::vector<EntreeAnalogie>> mesFormes;
};

}  // namespace bdx
