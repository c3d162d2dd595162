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
//     10-bit model; its two cooccurrence offsets, or the bit of their
//     short form (EcrivainCooccurrences); the main constructions 2681
//     to 2684 that its tags give, with the 2682 and 2683 of a reviewed
//     verb's constructions; a trait list with the other traits of its
//     tags, 2658, 2665, 2666, 2670, 2671); the other stems refer to it;
//   categories 42 to 150 by stem: the stem holds the category and an
//     inflection word (feminine model << 4 | number kind);
//   categories 42 to 150 with whole forms: the lemma (or the first form)
//     holds a fixed word (gender model 21, 22 or 23 << 4 | 3 + number); the
//     other forms refer to it, each with its own fixed word (bit 0x200 set,
//     second table) and no mark; the lemma's word then has bit 0x200 too and
//     its record data starts with the list of its other forms: a code (9
//     feminine singular, 10 plural, 11 feminine plural of a lexeme of both
//     genders, 12 any other form) and the form's entry position, closed by
//     code 0;
//   other categories: the lemma (or the first form) holds the category, the
//     other forms refer to it (flag bit 1, two clear mark bits).
// Verbs with several stems write the main stem's model explicitly, followed
// by the chain of the other stems' positions; each other stem carries the
// flags byte 3 and its own 10-bit model.
// A lexeme's trait of meaning (1783 first names, 1726 family names, the
// months' 1711 and the colours' 1547), the senses of the sememe writer (one
// a code, numbered after it: places, languages, units, currencies) and its
// plain traits are written in its trait list.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/IndexSynonymesLocutions.h"

class EmetteurLexique {
public:
    explicit EmetteurLexique(CompilateurLexique& compilateur) : monCompilateur(compilateur) {}

    // Builds and lays out the lexicon; throws std::length_error when a
    // format limit is exceeded (naming the lexeme where the compiler checks
    // it, else with the writer's reason).
    void Emets();

    // Writes Zaduzodu.psi, Zaduzodu.tables, Le Carnet Vobel.psi,
    // Zaduzodu.cooc,
    // Zaduzodu.rapport and, with word frequencies, their notice into the
    // folder, each under a temporary name first and then renamed (without
    // word frequencies an old notice is removed); throws std::runtime_error
    // when a file cannot be written (no temporary file is left).
    // The other files of the run (the dictionaries' word lists) are written
    // the same way, beside them.
    void EcrisFichiers(const std::string& dossier,
                       const std::vector<std::pair<std::string, const std::vector<uint8_t>*>>& autres = {}) const;

    const EcrivainLexique& DonneEcrivain() const { return *monEcrivain; }
    // The bytes of the headword-only definitions file "Le Carnet Vobel.psi".
    const std::vector<uint8_t>& DonneCarnet() const { return monCarnet; }
    // The analogy index of the words of multi-word synonyms (empty bytes
    // without synonyms).
    const IndexSynonymesLocutions& DonneIndexSynonymes() const { return monIndexSynonymes; }
    // The writer's key of a lexeme, -1 when it has none.
    int DonneCle(const LexemeSource* lexeme) const;
    // The inflection word given to a lexeme's own entry (0 for other
    // categories).
    uint32_t DonneMotFlexion(const LexemeSource* lexeme) const;

    // The attribution of the word frequencies.
    static constexpr const char* kNomNotice = "Zaduzodu.frequences.notice";

    static constexpr int kNbSymbolesLettres = 256;
    static constexpr int kNbSymbolesCategories = 512;
    static constexpr int kNbSymbolesTraits = 3000;

    // Bit 0x200 of an inflection word: a whole-form word (on a referring
    // form), or a lemma whose record data starts with its code list.
    static constexpr uint32_t kBitFormesEntieres = 0x200;
    static constexpr int kCodeFemininSingulier = 9;
    static constexpr int kCodePluriel = 10;
    static constexpr int kCodeFemininPluriel = 11;
    static constexpr int kCodeAutreForme = 12;
    // The fixed word of a whole form ((20 + gender) << 4 | 3 + number, with
    // the person bits).
    static uint32_t MotFixe(const FormeSource& forme);
    // The person of a personal pronoun's form in bits 10-11 of its word (0
    // third person, 1 second, 2 first).
    static uint32_t BitsPersonne(const FormeSource& forme);
    // The code of a whole form in its lemma's list.
    static int CodeFormeEntiere(const FormeSource& forme, const FormeSource& entree);

private:
    uint32_t MotFlexion(const LexemeSource& lx) const;
    bool AFormesEntieres(const LexemeSource& lx) const;
    void Compte(const std::string& texte);
    // Counts a headword's letters for the definitions file's letter
    // decoders (6, and 7 after a vowel).
    void CompteVedette(const std::string& texte);
    // The definitions file: one headword (lemma, category, gender) per
    // lexeme number.
    void EmetsCarnet(const std::array<std::vector<uint16_t>, TablesZaduzodu::kNbDescriptions>& descriptions);

    CompilateurLexique& monCompilateur;
    std::unique_ptr<EcrivainLexique> monEcrivain;
    std::map<const LexemeSource*, int> mesCles;
    std::map<const LexemeSource*, uint32_t> mesMots;
    std::array<std::vector<int64_t>, TablesZaduzodu::kNbDescriptions> mesComptes;
    std::vector<uint8_t> monCarnet;
    // The analogy index of the multi-word synonyms (with the synonyms).
    IndexSynonymesLocutions monIndexSynonymes;
};

// The decoder description (root, symbols - 1, children of each internal
// node) of a Huffman tree built from counts; every symbol gets a code.
std::vector<uint16_t> DescriptionDepuisComptes(const std::vector<int64_t>& comptes);
