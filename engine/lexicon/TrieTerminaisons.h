#pragma once
// Inflectional endings of the lexicon: the compact trie of endings walked
// exactly or with accent tolerance (through the spelling-variant generator),
// the special cases of verb endings, and the gender and number of a noun or
// adjective ending after a stem.
//
// Trie format: nodes of 3 bytes {character, link (16-bit big-endian)} in
// sibling runs sorted by character and ended by a node whose character is
// 0xFF. A node of character 0 is a terminal (the word may end there) and its
// link is the value of the ending. On another node, a link whose high bit is
// set (or 0) designates the next run, which starts at the trie's base +
// 33504 - link (the link read as a signed 16-bit value); a link with the high
// bit clear and not 0 is a value reached at that character (the word must end
// there). The walk starts from the run of the link 0xFD05.
//
// The bytes handed to TrieTerminaisons start at base + 33504 (the run of the
// link 0); every read is checked against their size. Since they may come from
// a damaged or hostile file, a link to a run that does not lie after its own
// run is a dead end and a run whose characters stop increasing ends there, so
// that no walk loops; the tolerant walk also has a number of steps
// proportional to the trie's size. Texts are Mac Roman.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TrieTerminaisons {
public:
    static constexpr int kDecalageBase = 33504;
    static constexpr uint16_t kRacine = 0xFD05;

    // The trie over `taille` bytes that it does not own.
    TrieTerminaisons(const uint8_t* octets, std::size_t taille) : mesOctets(octets), maTaille(taille) {}

    // Builds the bytes of a trie holding the endings with their values
    // (values 1 to 0x7FFF; an empty ending is a terminal of the root). Throws
    // std::invalid_argument for a value out of range or a trie too large for
    // 16-bit links.
    static std::vector<uint8_t> Construis(const std::vector<std::pair<std::string, uint16_t>>& terminaisons);

    // Exact walk from a run (the root by default): the value found, 0 when
    // none. On success the cursor moves past the characters consumed.
    int16_t ChercheDansTrie(const char** curseur, const char* fin, uint16_t racine = kRacine) const;

    // Accent-tolerant walk of [motif, finMotif) from a run, through the
    // spelling-variant generator in its restricted mode. On success:
    // `consommes` receives the number of pattern characters used and
    // `tolerance` the number of accent differences plus the generator's cost.
    // `limite` is the cost allowance of the generator.
    int16_t ParcoursTolerant(uint16_t racine, const char* motif, const char* finMotif, int& tolerance, int& consommes,
                             int limite = 0) const;

    // The verb-ending lookup of the lexicon's word lookup: the exact walk,
    // then the "irer", final 'r' and "ire" cases (each raising the
    // tolerance by one), then the tolerant walk from the given run.
    int16_t ChercheTerminaisonVerbale(const char** curseur, const char* fin, int& tolerance,
                                      uint16_t racine = kRacine) const;

    // Process-wide trie built once from the lexicon's 118 verb ending names,
    // the value of each being its ending class: its index +
    // kPremiereClasseTerminaison (classes 0 to 4 are the paradigm-pair
    // codes).
    static const TrieTerminaisons& DonneInstance();

    // Node access (null when the node lies outside the bytes).
    const uint8_t* Run(uint16_t lien) const;

private:
    struct Noeud {
        unsigned char car;
        uint16_t lien;
    };
    // The node at an offset; a node off the end reads as the end of a run.
    Noeud LisNoeud(std::size_t decalage) const;
    std::size_t DecalageRun(uint16_t lien) const;
    // The run that a link of the run at `run` leads to, into `suivant`; false
    // for a link that does not go strictly forward in the bytes (the trie
    // writer lays every run after its parent), so that no walk loops.
    bool RunSuivant(std::size_t run, uint16_t lien, std::size_t& suivant) const;
    // Steps of the tolerant walk allowed per node of the trie, and at least.
    static constexpr long kPasParNoeud = 16;
    static constexpr long kPasMinimum = 1024;

    struct Parcours;
    int16_t Suis(Parcours& etat, std::size_t run, const unsigned char* piece, const char* position,
                 int profondeur) const;

    const uint8_t* mesOctets;
    std::size_t maTaille;
};

// Noun and adjective ending names, in order, ended by "FIN".
extern const char* const kNomsTerminaisonsNominales[];
// Endings checked after a stem, indices 1 to 38 (0 is the empty ending).
inline constexpr int kNbTerminaisonsNominales = 38;
extern const char* const kTerminaisonsNominales[kNbTerminaisonsNominales + 1];
// The length of kTerminaisonsNominales[g].
int LongueurTerminaisonNominale(int g);

// Flag of `drapeaux` that refuses the readings that need a plural mark.
inline constexpr int kDrapeauSansMarque = 0x4000;

// Gender (1 masculine, 2 feminine, 3 both), number and other output of the
// noun or adjective ending at *curseur after a stem starting at debutRadical,
// under the inflection model `modele` and the reading kind `sorte`.
// `accepte` tells whether a reading was found; the cursor then moves to the
// end of the word (it stays when the ending is empty after a symbol); a stem
// ending with the lexicon's apostrophe takes the empty ending only.
void AnalyseTerminaisonNominale(const char* debutRadical, const char** curseur, const char* fin, int drapeaux,
                                int modele, int sorte, uint8_t& genre, uint8_t& nombre, bool& accepte, uint8_t& autre);
