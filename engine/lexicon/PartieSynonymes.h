#pragma once
// The synonyms and antonyms parts of the definitions file: one "another
// item" part (tag 0xB0, 16-bit length) per tree, its payload starting with
// its sub-kind, 'S' synonyms or 'A' antonyms. The lexicon compiler writes
// them (EncodePartieSynonymes) from a tree built in plain containers; the
// definitions reader decodes them into ArbreSyn records in its pool
// (DecodePartieSynonymes).
//
// Payload (integers big-endian):
//   u8 sub-kind; marks; u16 group count, the groups;
//   group: text heading; u16 sense count, the senses;
//   sense: u8 level digit; u8 relation; marks; text gloss; u16 word-group
//     count, the word groups; u16 sub-sense count, the sub-senses (at most
//     kProfondeurMaxSynonymes levels of senses);
//   word group: u16 word count, the words; text context; u8 separator;
//   word: text (never empty); i32 word number;
//   marks: u8 count, then one code byte each;
//   text: u8 length, then the Mac Roman bytes (length 0: absent).

#include <cstdint>
#include <string>
#include <vector>

struct ArbreSyn;
class Tas;

inline constexpr uint8_t kPartieArticle = 0xB0;
inline constexpr char kSousSorteSynonymes = 'S';
inline constexpr char kSousSorteAntonymes = 'A';
// The deepest sense nesting a part may hold (a sense of a group is at
// depth 1).
inline constexpr int kProfondeurMaxSynonymes = 6;
// The longest payload of a part (its 16-bit length).
inline constexpr std::size_t kLongueurMaxPartieSynonymes = 0xFFFF;

struct MotSynSource {
    std::string mot;
    int32_t noMot = 0;
};

struct GroupeMotsSynSource {
    std::vector<MotSynSource> mots;
    std::string contexte;
    char separateur = 'F';
};

struct SensSynSource {
    uint8_t niveau = 0;
    uint8_t relation = 0;
    std::vector<uint8_t> marques;
    std::string glose;
    std::vector<GroupeMotsSynSource> groupes;
    std::vector<SensSynSource> sousSens;
};

struct GroupeSynSource {
    std::string titre;
    std::vector<SensSynSource> sens;
};

struct ArbreSynSource {
    std::vector<uint8_t> marques;
    std::vector<GroupeSynSource> groupes;
};

// The whole part (tag, length, payload) of a tree. Empty when the tree
// cannot be written: a text of more than 255 bytes, an empty word, more
// than 255 marks or 65,535 items of a list, senses nested deeper than
// kProfondeurMaxSynonymes, or a payload past kLongueurMaxPartieSynonymes.
std::vector<uint8_t> EncodePartieSynonymes(char sousSorte, const ArbreSynSource& arbre);

// The payload's size that EncodePartieSynonymes would write (without the
// part's three header bytes), whether or not it fits.
std::size_t TaillePartieSynonymes(const ArbreSynSource& arbre);

// The tree of a payload (its sub-kind first) made in the pool; null when
// the payload is damaged: a count or a length that the bytes left cannot
// hold, senses nested too deep, a missing byte. Nothing is read outside
// [octets, octets + taille).
ArbreSyn* DecodePartieSynonymes(const uint8_t* octets, std::size_t taille, Tas* tas);
