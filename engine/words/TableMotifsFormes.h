#pragma once
// The table of special forms (telephone numbers, dates, times, durations,
// positions, postal codes, fractions, amounts, ordinal and cardinal numbers,
// Roman numerals, enumerators, identifiers, punctuation runs) and the
// interpreter of their pattern programs.
//
// A pattern program is a NUL-terminated Mac Roman byte string: some bytes are
// operators (digits runs, time units, separators chosen once, anchors...),
// every other byte stands for itself. LisMotif runs one program on a text and
// tells what it matched, the values it read and the normalised form; the
// Analex turns a match into a reading (Analex::EssaieMotif).
//
// Nothing here keeps state: the table is constant and LisMotif may run on any
// number of threads at once.

#include <cstdint>

struct _Reglages;

// One record of the table (24 bytes).
struct typMotifForme {
    const char* programme;     // the pattern program
    uint16_t motEternel;       // fixed reading the reading is cloned from
    uint16_t categorie;        // category of the reading
    uint8_t arret;             // a match stops the run of patterns for the word
    uint8_t suffixe;           // an ordinal suffix may follow the match
    uint8_t refuseFinChiffre;  // with `suffixe` and no suffix read: refuse a
                               // category-71 match that ends in a digit
    uint8_t sansBorne;         // no word-boundary check after the match
    uint8_t drapeau;           // the reading gets reading flag 2
    uint8_t poids;             // weight of the reading
    uint8_t inutilise[2];
    uint32_t sorte;  // normalisation kind (below)
};
static_assert(sizeof(void*) != 8 || sizeof(typMotifForme) == 24, "24-byte records");

// Normalisation kinds.
enum : uint32_t {
    kSorteMotifAucune = 0,
    kSorteMotifHeure = 3,
    kSorteMotifDuree = 4,
    kSorteMotifCodePostal = 7,
    kSorteMotifTirets = 8,
    kSorteMotifPosition = 10,
    kSorteMotifDate = 11,
    kSorteMotifSomme = 12,
};

inline constexpr int kNbMotifsFormes = 96;
extern const typMotifForme TableMotifsFormes[kNbMotifsFormes];

// Where a program runs.
struct typContexteMotif {
    bool formeSeule = false;              // single-form analysis (no sentence)
    bool premierJeton = false;            // the word is the first token of the sentence
    uint8_t etat = 4;                     // the analyser's state (1: single form of state 1)
    int32_t modeConsultation = 0;         // the analyser's lookup mode
    const _Reglages* reglages = nullptr;  // null: nothing asked
};

// Kinds of spaces inside a match.
enum : int8_t {
    kEspacesInsecables = 0,
    kEspacesOrdinaires = 1,
    kEspacesFines = 2,
    kEspacesAucunes = 3,
    kEspacesMelangees = 4,
};

// Which message a spacing difference calls for.
enum : uint8_t {
    kMessageEspacesAucun = 0,
    kMessageEspacesInsecableDemandee = 1,  // ordinary spaces, non-breaking asked
    kMessageEspacesSecableDemandee = 2,    // non-breaking spaces, ordinary asked
};

// What one successful run of a program found.
struct typResultatMotif {
    static constexpr int kNbValeurs = 5;
    static constexpr int kTailleForme = 128;

    int32_t longueur = 0;  // bytes matched (one trailing blank dropped)
    int64_t valeurs[kNbValeurs] = {-1, -1, -1, -1, -1};
    int32_t nbValeurs = 0;          // values stored
    int32_t chiffresDernierE = 0;   // digits of the last E operator
    uint16_t categorie = 0;         // 74/75 after an ordinal suffix
    uint16_t motEternel = 0;        // 78 after an ordinal suffix
    bool arret = false;             // the run of patterns stops here
    bool desactiveNombres = false;  // later number patterns are disabled
    bool romain = false;
    bool intervalle = false;
    bool signe = false;  // a leading minus or dash
    bool pm = false;
    bool am = false;
    bool verifieEspaces = false;  // the form is not written as asked
    bool mauvaisOrdinal = false;
    uint8_t messageEspaces = kMessageEspacesAucun;
    int8_t sorteSuffixe = -1;         // -1: no ordinal suffix read
    uint8_t nombreSuffixe = 0;        // 1 singular, 2 plural
    bool uniteSinguliere = false;     // kinds 3 and 4: first value below 2
    bool egalSaufEspaces = false;     // kinds 3, 4, 10: the text is the form but for its spaces
    bool verifieHorsEspaces = false;  // the check asked before the spaces were looked at
    char separateurEnumeration = 0;
    int32_t identificateur = -1;  // offset of the identifier read by `i`
    // The normalised form (kinds 3, 4, 7, 8, 10), NUL-ended; empty for the
    // other kinds, whose form is the text matched.
    char forme[kTailleForme] = {};
    int32_t longueurForme = 0;

    // Back to the state before a run (the form's bytes past its NUL are left).
    void Vide();
};

// The bytes each program can start on (folded text), 256 bits a program.
struct typPremiersOctetsMotifs {
    uint64_t bits[kNbMotifsFormes][4];
};
extern const typPremiersOctetsMotifs PremiersOctetsMotifs;

// Whether pattern `index` can match a folded text that starts with `c`: a
// word that can start no pattern is turned away at the cost of a bit test.
inline bool MotifPeutCommencer(int index, char c)
{
    const auto u = static_cast<unsigned char>(c);
    return index >= 0 && index < kNbMotifsFormes && ((PremiersOctetsMotifs.bits[index][u >> 6] >> (u & 63)) & 1) != 0;
}

// The same table read by byte: the programs that can start on each byte of
// a folded text, 96 bits a byte.
struct typMotifsParPremierOctet {
    uint64_t bits[256][2];
};
extern const typMotifsParPremierOctet MotifsParPremierOctet;

// The first pattern from `index` on that can match a folded text starting
// with `c` (MotifPeutCommencer), kNbMotifsFormes when none: the analyser
// goes past the others at once rather than asking each in turn.
inline int ProchainMotifPossible(int index, char c)
{
    static_assert(kNbMotifsFormes <= 128, "two words a byte");
    if (index < 0) index = 0;
    const auto u = static_cast<unsigned char>(c);
    for (int mot = index >> 6; mot < 2; ++mot) {
        uint64_t bits = MotifsParPremierOctet.bits[u][mot];
        if (mot == index >> 6) bits &= ~uint64_t{0} << (index & 63);
        if (bits != 0) return mot * 64 + __builtin_ctzll(bits);
    }
    return kNbMotifsFormes;
}

// The run of a program once its first byte may match (LisMotif below).
bool LisMotifDepuisDebut(int index, const char* texte, const char* fin, const char* texteEcrit,
                         const typContexteMotif& contexte, typResultatMotif& resultat);

// Runs program `index` (0 to 95) of the table on the folded text [texte, fin)
// whose bytes as written start at `texteEcrit`. True with the result filled
// when the pattern matches; false otherwise (also for a bad index or an empty
// text), the result then meaning nothing.
inline bool LisMotif(int index, const char* texte, const char* fin, const char* texteEcrit,
                     const typContexteMotif& contexte, typResultatMotif& resultat)
{
    if (texte == nullptr || fin == nullptr || fin <= texte || !MotifPeutCommencer(index, *texte)) return false;
    return LisMotifDepuisDebut(index, texte, fin, texteEcrit, contexte, resultat);
}

// For a time, duration or position written as its normalised form but for
// its spaces: sets the check and its message from the kind of those spaces
// (kEspaces...) against the setting for the space before a unit (1 ordinary,
// 2 non-breaking, 4 either; no settings: either). The analyser calls it
// again with the kind its tokens record.
void NoteSorteEspacesMotif(typResultatMotif& r, int sorte, const _Reglages* reglages);

// Kind of the spaces of a written text: over every run of blanks, 0 when
// they are all non-breaking, 1 ordinary, 2 narrow, 3 when there is none or
// another blank, 4 when they differ.
int SorteEspacesTexte(const char* texte, int32_t longueur);
