#pragma once
// The random-word table "Zaduzodu.hasard" (bdx::TableHasard's layout),
// compiled from the lexicon: every lexeme with a lexeme number that belongs
// to one of the classes of the random draws:
//   0 family names (trait of meaning 1726), 1 first names (1783),
//   2 countries (sense 1560), 3 regions (1811) and islands (1647),
//   4 and 5 towns (1524): the lexicon keeps of a town only whether it lies
//     where French is spoken (France, Belgium, Switzerland, Luxembourg,
//     Monaco, Québec), never its country, so the towns of France cannot be
//     told from the others: every town is given both classes 4 and 5, which
//     are then one set;
//   6 rare words: nouns, adjectives and verbs (categories 45, 51, 151) of
//     frequency class 1 to 25, or of class 0 (none of the frequency lists'
//     forms: rarer than every listed word) when the lexicon has word
//     frequencies; the lists' rarest words get class 26 or more, so
//     without class 0 the class would be empty;
//   7 common words: nouns, adjectives and verbs of frequency class above 40.
// A lexeme may be in several classes. Without word frequencies classes 6
// and 7 are empty. The same lexicon gives the same bytes.

#include <array>
#include <cstdint>
#include <vector>

class CompilateurLexique;
class EmetteurLexique;

struct RapportTableHasard {
    std::array<long, 8> parClasse{};  // lexemes of each class
    long entrees = 0;                 // lexemes of the table
    std::size_t taille = 0;           // bytes
    bool ecrit = false;               // the step ran
};

class EcrivainTableHasard {
public:
    static constexpr int kClasseRareMin = 1;
    static constexpr int kClasseRareMax = 25;
    static constexpr int kClasseCouranteMin = 41;

    // The class bits of a lexeme of that category, trait of meaning, senses
    // (codes) and frequency class.
    // `avecFrequences`: the lexicon has word frequencies (class 0 then means
    // absent from their lists).
    static std::uint32_t Classes(int16_t categorie, int16_t trait, const std::vector<std::uint16_t>& sens,
                                 std::uint8_t frequence, bool avecFrequences);

    void Construis(const CompilateurLexique& compilateur, const EmetteurLexique& emetteur, RapportTableHasard& rapport);
    const std::vector<std::uint8_t>& DonneTable() const { return maTable; }

private:
    std::vector<std::uint8_t> maTable;
};
