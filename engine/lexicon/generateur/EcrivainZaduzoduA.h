#pragma once
// The writer of the English lexicon file "ZaduzoduA" that the framework
// reads (every integer big-endian): u32 tree size S, the root node number
// and the S/4 - 1 tree entries (a byte in the top 8 bits of a u32, a value
// in the low 24), then u32 data size D and the D bytes of the records.
//
// A word gives a type-0 record (u16 category, 4 bytes of zero, its trait
// list: its case kind as code 1 to 8, then code 17 with its canonical text:
// lower case unless the case is irregular, as written then); a form of a
// word gives a type-2 record (u32 offset of the word's record, its own trait
// list: its case kind). Each node of the tree lists its terminals (byte 0,
// the record's offset), its edges in increasing byte order (value: the
// child's number + 1000), and an entry of byte 255.
//
// Same words and forms, added in the same order, give the same bytes.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class EcrivainZaduzoduA {
public:
    static constexpr uint16_t kCategorieAutreLangue = 44;

    // A word (Mac Roman bytes, none below 9 nor 255, not empty); its
    // number. A word already added gives its first number.
    int AjouteMot(const std::string& mot);
    // A form of the word of that number (nothing when it is the word itself
    // or was already added for it).
    void AjouteForme(const std::string& forme, int mot);
    // Whether the writer can hold the text as a word or form.
    static bool EstEcrivable(const std::string& texte);

    std::size_t DonneNbMots() const { return mesMots.size(); }
    std::size_t DonneNbFormes() const { return mesFormes.size(); }

    // The file's bytes. Throws std::length_error when a record offset or a
    // node number exceeds 24 bits.
    std::vector<uint8_t> Ecris() const;

    // A file of the given records (`donnees`, offset 0 included) whose tree
    // holds each text with a terminal of its record's offset, in the order
    // given per node. Throws std::length_error past 24 bits.
    static std::vector<uint8_t> EcrisFichier(const std::vector<std::pair<std::string, uint32_t>>& terminales,
                                             const std::vector<uint8_t>& donnees);

private:
    std::vector<std::string> mesMots;
    std::map<std::string, int> mesNumeros;
    std::vector<std::pair<std::string, int>> mesFormes;
    std::map<std::pair<std::string, int>, bool> mesFormesVues;
};
