#pragma once
// The works of the dictionaries window, as the controllers report their own
// and the consultation states store theirs (one byte).

#include <cstdint>

namespace TexoDefs {

enum eTypeDictionnaire : std::uint8_t {
    kAucunDictionnaire = 0,  // none: keep the current work
    kDefinitions = 1,
    kSynonymes = 2,
    kAntonymes = 3,
    kLocutions = 4,
    kCombinatoire = 5,  // cooccurrences
    kFamille = 6,
    kAnalogies = 7,
    kCitations = 8,
    kHistorique = 9,
    kWikipedia = 10,  // the encyclopedia
    kAnagrammes = 11,
    kIllustrations = 12,  // the visual dictionary
    kConjugaison = 13,
    kJokers = 14,                  // pattern search with joker characters
    kMotInconnu = 15,              // unknown word
    kDefinitionsSecondaires = 16,  // definitions or locutions of a side pane
};

constexpr int kNbTypesDictionnaire = 17;

}  // namespace TexoDefs
