#pragma once
// Turns the compiler's analysed lexicon into the lexicon files through the
// lexicon writer: the Huffman trees from counts (every symbol counted at
// least once), the inflection-word tables, the paradigm tables, the
// known-lexeme table, the letter codes of the categories, and one entry per
// lexeme (its own entry, payload kind 0) with its other forms or stems
// referring to it (kind 1).
//
// Entries, in lexeme order (lemma bytes, then category):
//   verbs: the main stem holds the verb's data (category 151, the inflection
//     descriptor: one of the four frequent models in a few bits, or the
//     10-bit model; no cooccurrence record; no auxiliary trait; an empty
//     trait list); the other stems refer to it;
//   categories 42 to 150 by stem: the stem holds the category and an
//     inflection word (feminine model << 4 | number kind);
//   categories 42 to 150 with whole forms: the lemma (or the first form)
//     holds a fixed word (gender model 21, 22 or 23 << 4 | 3 + number), the
//     other forms refer to it;
//   other categories: the lemma (or the first form) holds the category, the
//     other forms refer to it.
// Proper nouns carry the semantic trait of their kind (1783 first names,
// 1726 family names) in their trait list.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"

class EmetteurLexique {
public:
    explicit EmetteurLexique(CompilateurLexique& compilateur) : monCompilateur(compilateur) {}

    // Builds and lays out the lexicon; throws std::length_error when a
    // format limit is exceeded (naming the lexeme where the compiler checks
    // it, else with the writer's reason).
    void Emets();

    // Writes Zaduzodu.psi, Zaduzodu.tables and Zaduzodu.rapport into the
    // folder, each under a temporary name first and then renamed; throws
    // std::runtime_error when a file cannot be written (no temporary file is
    // left).
    void EcrisFichiers(const std::string& dossier) const;

    const EcrivainLexique& DonneEcrivain() const { return *monEcrivain; }
    // The writer's key of a lexeme, -1 when it has none.
    int DonneCle(const LexemeSource* lexeme) const;
    // The inflection word given to a lexeme's own entry (0 for other
    // categories).
    uint32_t DonneMotFlexion(const LexemeSource* lexeme) const;

    static constexpr int kNbSymbolesLettres = 256;
    static constexpr int kNbSymbolesCategories = 512;
    static constexpr int kNbSymbolesTraits = 3000;

private:
    uint32_t MotFlexion(const LexemeSource& lx) const;
    void Compte(const std::string& texte);

    CompilateurLexique& monCompilateur;
    std::unique_ptr<EcrivainLexique> monEcrivain;
    std::map<const LexemeSource*, int> mesCles;
    std::map<const LexemeSource*, uint32_t> mesMots;
    std::array<std::vector<int64_t>, TablesZaduzodu::kNbDescriptions> mesComptes;
};

// The decoder description (root, symbols - 1, children of each internal
// node) of a Huffman tree built from counts; every symbol gets a code.
std::vector<uint16_t> DescriptionDepuisComptes(const std::vector<int64_t>& comptes);
