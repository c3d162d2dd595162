#pragma once
// The reader of the definitions file "Le Carnet Vobel.psi": one per lexical
// analyser, used by that analyser's thread only.
//
// File (integers big-endian): u32 S, the size of the data area; u32 N, the
// number of entries; N x u32, the index (cell n: offset of entry n's first
// part in the data area, 0 for none); then the data area. Entry n holds the
// definitions of lexeme n as a chain of parts, each starting with a tag byte
// whose high nibble is its kind:
//   0x10 constructions, coded, zero-terminated (always the last part);
//   0x20 a 4-byte item; 0x30, 0x70, 0x80, 0x90, 0xA0 reference lists
//   (12-bit count of 16-bit values: low nibble and next byte);
//   0x40 definitions and 0x60 notes, coded, counted (16-bit length);
//   0x50 headword, coded (low nibble n: payload n + 2, else a length byte);
//   0xB0 another item (16-bit length); 0xF0 the end of the chain.
// Coded texts are letters of the context decoders 6 and 7 (7 after a
// vowel); in a zero-terminated text the letter 6 escapes the five letters
// after it (binary values, zeros included). A headword text is followed by
// its category (decoder 2) and, for categories 45 to 150, a 2-bit gender.
//
// The file is never loaded: each request reads the index cell, the part
// headers and one payload. Every offset and length read from the file is
// checked against the data area and the buffers; a damaged file gives
// absent parts, never a read outside a buffer.
//
// Decoded texts go into fixed buffers of the reader: a text returned stays
// valid until the next request of the same kind.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"

class ArbreDef;
struct ArbreSyn;
class BlocDef;
class CodeHuff;
class Fichier;
class FormeMention;
class Lexie;
class Liste;
class MentionDef;
class Mot;
class SensDef;

// A headword record: a 16-bit category (big-endian), an 8-bit gender (1
// masculine, 2 feminine, 3 both, 0 none), then the NUL-ended text. A pointer
// to a headword points at its text; these read the three bytes before it.
inline constexpr int kTailleEnTeteVedette = 3;
inline uint16_t DonneCategorieVedette(const char* texte)
{
    const auto* p = reinterpret_cast<const unsigned char*>(texte) - kTailleEnTeteVedette;
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
inline uint8_t DonneGenreVedette(const char* texte)
{
    return reinterpret_cast<const unsigned char*>(texte)[-1];
}

// A cursor over a definitions stream, for ProchainRepere.
struct CurseurRepere {
    const uint8_t* position = nullptr;
    int reste = 0;  // bytes left
};

class HacheDef {
public:
    // Buffer sizes. The physical buffers keep a margin of zero bytes past
    // these sizes for the bit reader.
    static constexpr int kTailleEnTetePartie = 127;
    static constexpr int kTailleSortie1 = 25003;
    static constexpr int kTailleSortie2 = 25002;
    static constexpr int kTailleRenvoi = 25003;
    static constexpr int kTailleVedette = 200;
    // Longest payload read (a longer part is absent) and longest final text.
    static constexpr int kLongueurMaxPartie = 24999;
    // A constructions part has no stored length: the rest of the data area,
    // at most this many bytes.
    static constexpr int kLongueurMaxConstructions = 12000;
    // Parts visited in one search before giving up.
    static constexpr int kMaxParties = 10;

    HacheDef();
    virtual ~HacheDef();
    HacheDef(const HacheDef&) = delete;
    HacheDef& operator=(const HacheDef&) = delete;

    // --- File and parts ---
    // Opens "Le Carnet Vobel.psi" in the lexicon's data folder and reads S
    // and N. Any failure (missing file, short header, an index or data area
    // that the file does not hold) leaves the engine's error pair at 33, 801
    // and the reader empty (N = S = 0).
    void Ouvre();
    // Closes and forgets the file (under the module's mutex).
    void Ferme();
    bool EstOuvert() const { return estOuvert; }
    int32_t DonneNbEntrees() const { return monNbEntrees; }
    int32_t DonneTailleDonnees() const { return maTailleDonnees; }

    // The decoders used (an array of 8: 2 categories, 6 and 7 letters); the
    // process-wide lexicon decoders by default.
    void MetsDecodeurs(const CodeHuff* const* decodeurs) { mesDecodeurs = decodeurs; }

    // Reads index cell n (0 <= n < N) into the current cell; else 0.
    virtual void ChoisisEntree(int n);
    // Reads up to 127 bytes of the data area at pos (0 <= pos < S) into the
    // part-header buffer; else zeros.
    virtual void LisEnTetePartie(int pos);
    // The current index cell.
    virtual int32_t DonnePosEntree();
    int32_t DonneDebutEntree(int n);
    // Follows the chain from the part at pos to the first part of a kind:
    // its payload offset and length.
    bool CherchePartie(int pos, uint8_t sorte, int& charge, int& longueur);
    bool TrouvePartie(int n, uint8_t sorte, int& charge, int& longueur);

    // Decodes one letter at a bit position with the decoder of a context;
    // -1 when the code runs past finBits.
    int DecodeSymbole(const uint8_t* octets, int finBits, int& position, uint8_t contexte) const;
    // Decodes a coded text of a kind (0x10, 0x50 zero-terminated; 0x40, 0x60
    // counted) from octets (tailleOctets bytes) into sortie (capacite bytes,
    // NUL-ended); longueur: the bytes decoded. Nothing for another kind. A
    // text that does not fit or runs past its bytes is cut where it stops.
    void DecodeTexte(const uint8_t* octets, int tailleOctets, uint8_t sorte, int& position, uint8_t& contexte,
                     char* sortie, int capacite, int& longueur) const;
    // Reads part `sorte` of entry n: the raw payload into brut (one of the
    // reader's buffers: kLongueurMaxPartie bytes and the margin), decoded
    // into sortie (capaciteSortie bytes, NUL-ended at longueur). longueur:
    // the bytes decoded, 0 when the part is absent or longer than
    // kLongueurMaxPartie.
    void LisPartie(int n, uint8_t sorte, uint8_t* brut, char* sortie, int capaciteSortie, int& longueur);

    // --- Headwords and references ---
    // The headword of entry n into the reader's headword record; its text
    // (empty, category 0, gender 0, longueur 0 when none).
    const char* LisDefinition(int n, int& longueur);
    // The headword text of entry n copied into sortie (capacite bytes).
    void CopieDefinition(int n, char* sortie, int capacite);
    // The reference lists of part `sorte` of a word's entry (or of `entree`
    // when redirige): a list of groups, each a list of PropRech made in
    // tas; count: the items. Null when there is none.
    Liste* DonneListeRenvois(Mot* mot, uint8_t sorte, bool veutListe, Tas* tas, int& nombre, bool redirige, int entree,
                             bool sansTexte);
    // Allocates each reference buffer that is missing.
    void AlloueTamponsRenvoi();

    // --- Texts of definitions and constructions ---
    // The constructions of entry n: "" without part 0x10, " " with one when
    // decode is false, else the translated text (first output buffer).
    const char* DonneConstructions(int n, Lexie* lexie, int categorie, bool decode);
    // Translates a definitions or notes stream (source, longueurSource
    // bytes) into marked text at sortie (capacite bytes). longueur: bytes
    // written, the final NUL included for a top translation.
    void TraduisDefinitions(const uint8_t* source, int longueurSource, char* sortie, int capacite, int& longueur,
                            Lexie* lexie, uint16_t categorie, bool dessus, uint8_t niveauBase);
    // Translates a constructions stream into final marked text.
    void TraduisConstructions(const uint8_t* source, int longueurSource, char* sortie, int capacite, int& longueur,
                              Lexie* lexie, uint16_t categorie, bool dessus);

    // --- Definition tree (decoding, parsing, filtering, rendering) ---
    // The final marked text of entry's definitions and notes (first output
    // buffer) and its length; the trees when asked for (may be null).
    // The marked text (0x0B and a code byte) that the definitions part of
    // an entry translates into, before any tree (first output buffer), and
    // its length; empty when the part is absent or the word's definitions
    // are hidden. `notes` (when given): the entry also holds a notes part.
    const char* TraduisDefinitionsEntree(int entree, Lexie* lexie, uint16_t categorie, Mot* mot, int& longueur,
                                         bool* notes);
    // The synonym and antonym trees (when asked for: may be null) are
    // decoded from the entry's synonyms parts (PartieSynonymes.h), null for
    // an entry without one or with a damaged one; like the other trees they
    // live in the reader's pool until its next decoding.
    const char* DecodeDefinitions(int entree, Lexie* lexie, uint16_t categorie, Mot* mot, int& longueur,
                                  ArbreDef** arbreDefinitions, ArbreDef** arbreNotes,
                                  ArbreSyn** arbreSynonymes = nullptr, ArbreSyn** arbreAntonymes = nullptr);
    // The tree of entry n's synonyms part of a sub-kind ('S' synonyms, 'A'
    // antonyms), made in the reader's pool: the chain's parts 0xB0 are
    // followed until one holds that sub-kind. Null when the entry has none,
    // the part passes the data area, or its bytes are damaged.
    ArbreSyn* LisArbreSynonymes(int n, char sousSorte);
    void ConstruisArbre(const char* texte, int longueur, ArbreDef** racine);
    // The parser: p advances over [p, fin).
    SensDef* LisSens(const char*& p, const char* fin, char niveauParent);
    void LisMentions(const char*& p, const char* fin, SensDef* sens);
    MentionDef* LisMention(const char*& p, const char* fin);
    // The filter of repetitions.
    void EpureArbre(ArbreDef* arbre);
    void EpureSens(SensDef* sens);
    bool EstRepetition(const FormeMention* forme);
    // The renderer, at the output cursor (never past monFinSortie).
    void RendsArbre(ArbreDef* arbre);
    void RendsBloc(BlocDef* bloc);
    bool RendsSens(SensDef* sens, bool decale, bool numerote);
    void RendsMention(MentionDef* mention);
    void EcrisMarquesUsage(const uint8_t* marques, int nombre, bool modeEmploi);
    void Ecris(const char* texte);
    void Ecris(const char* texte, int longueur);

    // --- Accessors for the tree code ---
    Tas& DonneTas() { return monTas; }
    char* DonneTampon1() { return monTampon1.get(); }
    char* DonneTampon2() { return monTampon2.get(); }
    char* DonneTamponRenvoi1() { return monTamponRenvoi1.get(); }
    char* DonneTamponRenvoi2() { return monTamponRenvoi2.get(); }
    int32_t DonneNbAffixesRetires() const { return monNbRetires; }

protected:
    // The reader's margin of zero bytes past every buffer the bit reader
    // reads.
    static constexpr int kMarge = 16;

    // The word and lexeme a decoding describes, its category and forms,
    // and the numbers of its sub-entries; the tree pool emptied.
    void DebuteDecodage(Lexie* lexie, uint16_t categorie, Mot* mot);
    // Reads n bytes at a file offset; false on a short read.
    bool LisFichier(int64_t decalage, void* destination, int n);
    // The raw and decoded buffers of an expansion: the reference buffers,
    // unless the text being translated (source or output) lies in them.
    void DonneTamponsExpansion(const void* source, const void* sortie, uint8_t*& brut, char*& decode);
    // The category of a translation and the lexeme it speaks of.
    uint16_t AjusteCategorie(uint16_t categorie, Lexie*& lexie) const;

    // Index and file.
    int32_t monNbEntrees = 0;
    int32_t monDebutIndex = 8;
    uint8_t maCelluleIndex[4] = {};
    uint8_t monEnTete[kTailleEnTetePartie] = {};
    // Pool of the tree records (emptied at each decoding).
    Tas monTas;
    // The decoding in progress: the word and lexeme described, its
    // category, its written form, its comparison forms, and the entry
    // numbers of its sub-entries.
    Mot* monMot = nullptr;
    Lexie* maLexie = nullptr;
    uint16_t maCategorie = 0;
    const char* maForme = nullptr;
    std::vector<std::string> mesFormes;
    std::vector<int32_t> mesNosEntrees;
    int32_t monDebutDonnees = 0;
    int32_t maTailleDonnees = 0;
    bool estOuvert = false;
    std::unique_ptr<Fichier> monFichier;
    // The headword record of the last LisDefinition.
    char maVedette[kTailleEnTeteVedette + kTailleVedette] = {};
    // Output buffers: the first receives the raw payload and then the final
    // text, the second the decoded stream.
    std::unique_ptr<char[]> monTampon1;
    std::unique_ptr<char[]> monTampon2;
    // Reference buffers (allocated on first use), used from their fourth
    // byte.
    std::unique_ptr<char[]> monTamponRenvoi1;
    std::unique_ptr<char[]> monTamponRenvoi2;
    // Output cursor of the text being rendered and its end.
    char* monCurseur = nullptr;
    char* monFinSortie = nullptr;
    int32_t monNbRetires = 0;
    bool estDefinitions = false;
    // Depth of cross-reference expansion (an expansion is not expanded).
    int maProfondeurRenvoi = 0;
    // Buffers of an expansion when the text being translated lies in the
    // reference buffers (the notes): allocated on first need.
    std::unique_ptr<char[]> monTamponExpansion1;
    std::unique_ptr<char[]> monTamponExpansion2;
    const CodeHuff* const* mesDecodeurs = nullptr;
};

// The headword of entry n of the analyser's reader: "•" (category and gender
// 0) when it has none. Each output, when given, is set to 0 first; the third
// stays 0.
class ServicesAnalex;
const char* DonneVedetteDefinition(ServicesAnalex* analex, int n, int16_t* categorie, int16_t* genre,
                                   int16_t* troisieme);

// Moves the cursor to the next mark 0x03 X of a definitions stream (at it);
// false at the end.
bool ProchainRepere(CurseurRepere& curseur);
// Finds mark n ('e': when it opens; 'c': the mark that closes it) in a
// definitions stream: 0 and *trouve at the mark, else -1.
int TrouveSens(const uint8_t* texte, int longueur, int n, char quoi, const uint8_t** trouve);
// Ends the sentence of a constructions text being written at curseur
// (never past fin).
void FermePhrase(char* debut, char*& curseur, char* fin, bool exempleOuvert, bool italiqueOuvert, bool spanOuvert);
