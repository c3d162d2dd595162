#pragma once
// Calling one built-in command of the word processor by number: a call
// block (a return entry and up to 34 typed argument entries), its
// builders, the call by a format of one letter per value and the send as
// one event of class 'WCMI', ID 'CAPI' to the application of signature
// 'MSWD', whose reply gives the entries back.
//
// Each entry travels as a record: an operand of 24 bytes under 'WOPD'
// (value, length, option and type bits, code, big-endian), a string's
// bytes under 'STR ', an array's dimensions under 'ARRY' and its elements
// under 'ARST'. What the entries point to (strings, buffers, dimensions,
// elements) stays the caller's and must outlive the call.

#include <cstdint>
#include <memory>

#include "platform/appleevents/DescripteurAE.h"

class PlageWord;

// One typed value of a call.
struct ArgumentWord {
    // A 16-bit integer (type 1), a 32-bit integer (type 2), a float (type
    // 3), a string's bytes (type 4) or, for an array, its dimensions block.
    union Valeur {
        uint64_t brut;
        int16_t court;
        int32_t entier;
        double reel;
        char* chaine;
        int16_t* dimensions;
    } valeur{};
    // An array's elements: 8 bytes each, or one string buffer per element.
    void* donnees = nullptr;
    // A string's length (0: up to its NUL), or every element's of a string
    // array; after a reply, the length the word processor gave.
    uint16_t longueur = 0;
    // Bits 4-7 the type, bit 3 array, bits 0-2 the options A, B and C.
    uint8_t drapeaux = 0;
    // The argument's identifier in the word processor.
    uint16_t code = 0;
    // The size of a string's buffer that a reply may write into (its last
    // byte a NUL): the return string's and those given with their size; 0
    // for a string that is only read, which a reply never touches.
    uint16_t capacite = 0;

    int Type() const { return drapeaux >> 4; }
    bool EstTableau() const { return (drapeaux & 8) != 0; }
};

inline constexpr int kTypeCourtWord = 1;
inline constexpr int kTypeLongWord = 2;
inline constexpr int kTypeReelWord = 3;
inline constexpr int kTypeChaineWord = 4;
inline constexpr uint8_t kOptionAWord = 1;
inline constexpr uint8_t kOptionBWord = 2;
inline constexpr uint8_t kOptionCWord = 4;
inline constexpr uint8_t kTableauWord = 8;

// Room for argument entries in a call block.
inline constexpr int kMaxArgumentsWord = 34;

// The call block: the count of argument entries, the return entry (only
// its type and, for a string, its buffer and the buffer's size are the
// caller's) and the argument entries. An append beyond the room still
// counts, so that the call refuses to go.
struct AppelWord {
    int16_t nombre = 0;
    ArgumentWord retour;
    ArgumentWord arguments[kMaxArgumentsWord];
};
// The block's name where the older agent builds it.
using ArgumentsWord = AppelWord;

// An array's dimensions block: n, then the n dimensions.
using DimensionsWord = std::unique_ptr<int16_t[]>;

// Result codes of a command call.
inline constexpr int16_t kCommandeReussie = 0;
inline constexpr int16_t kCommandeSansReponse = 5000;
inline constexpr int16_t kCommandeTropLongue = 5025;
inline constexpr int16_t kCommandeTropLongue2 = 5028;
inline constexpr int16_t kResultatAucun = 0;
inline constexpr int16_t kResultatChaine = 4;
// The time-out of a command call awaited, in ticks.
inline constexpr int32_t kDelaiCommandeWord = 10000;
// The most elements an array entry may count.
inline constexpr long kMaxElementsWord = 65536;

// Sends command `commande` with the 'DLGO' value `dialogue`, the
// `nbArguments` entries and the return entry (none when `retour` is null),
// as a call to a host in progress for the application. Answers 0 when the
// reply is not awaited and the event went out; else the reply's 'errn'
// once the return entry and every argument entry were read back; 5000 when
// the event could not be built or sent, when there are more entries than a
// block holds, or when the reply could not be read in full (the entries
// read before keep their new values).
int16_t AppelleWord(int16_t commande, int16_t dialogue, int16_t nbArguments, ArgumentWord* arguments,
                    ArgumentWord* retour, bool attendre);
// The body of `AppelleWord`, without the application's mark.
int16_t EnvoieCommandeWord(int16_t commande, int16_t dialogue, int16_t nbArguments, ArgumentWord* arguments,
                           ArgumentWord* retour, bool attendre);

// Reads a command call's reply back into its entries: the return entry
// (when not null) from 'RARG', then each argument entry from the 'ARGS'
// list, which must count as many; answers the reply's 'errn', or 5000 as
// soon as something cannot be read (what was read before stays). A
// string goes into its buffer only when the entry has one, cut so that a
// NUL ends it; a number entry is replaced by the reply's operand.
int16_t LisReponseWord(const plat::DescripteurAE& reponse, int16_t nbArguments, ArgumentWord* arguments,
                       ArgumentWord* retour);

// Zeroes `bloc` and sets its return entry's type, and for a string its
// buffer and the buffer's size.
void InitialiseAppelWord(AppelWord& bloc, int16_t typeRetour, void* tampon, uint16_t longueur);

// Zeroes `bloc`, sets its return entry, appends one entry per letter of
// `format` ('i' a 16-bit integer given as an int, 'l' a 32-bit integer,
// 'd' a float given as a double, 's' a C string) and calls with the
// 'DLGO' value 0. Another letter sends nothing and answers 0.
int16_t AppelleCommandeWord(bool attendre, AppelWord& bloc, int16_t commande, int16_t typeRetour, void* tamponRetour,
                            uint16_t longueurRetour, const char* format, ...);

// The append operations: each fills the next entry and counts it. The
// options' bit 0 sets option C, bit 1 option B (option A comes only from
// a reply).
void AjouteCourt(AppelWord& bloc, int16_t valeur);
void AjouteLong(AppelWord& bloc, int32_t valeur);
void AjouteReel(AppelWord& bloc, double valeur);
void AjouteChaine(AppelWord& bloc, char* chaine);
void AjouteCourtCode(AppelWord& bloc, int16_t valeur, int16_t code, int16_t options);
void AjouteLongCode(AppelWord& bloc, int32_t valeur, int16_t code, int16_t options);
void AjouteReelCode(AppelWord& bloc, double valeur, int16_t code, int16_t options);
// `longueur` is the size of the string's buffer: a reply may write that
// many bytes back into it (its last one a NUL); 0 for a string only read.
// The string sent stops at its NUL, at most `longueur` bytes.
void AjouteChaineCode(AppelWord& bloc, char* chaine, int16_t code, int16_t options, uint16_t longueur);
// Every element of `elements` is a buffer of `longueur` bytes.
void AjouteTableauChaines(AppelWord& bloc, int16_t* dimensions, char** elements, uint16_t longueur);
void AjouteTableauReels(AppelWord& bloc, int16_t* dimensions, double* elements);

// A zeroed dimensions block of `n` dimensions taken from the further
// arguments (ints), kept in `sortie`; null (and `sortie` emptied) when n
// is 0 or less.
int16_t* CreeDimensionsWord(DimensionsWord& sortie, int16_t n, ...);

// The older agent's names for the block's builders: a string with its
// code and its length field (the string is only read), a 16-bit integer
// with its code.
void InitialiseArguments(AppelWord& bloc, int16_t sorteResultat, char* tampon, uint16_t taille);
void AjouteArgumentChaine(AppelWord& bloc, const char* chaine, int16_t code, int16_t options, int16_t longueur);
void AjouteArgumentCourt(AppelWord& bloc, int16_t valeur, int16_t code, int16_t options);

// Whether element 1 of class w219 of the range has a property 3117 other
// than 0; false on error.
bool EstPlageLisible(const PlageWord& plage);
