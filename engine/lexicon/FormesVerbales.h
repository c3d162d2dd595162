#pragma once
// Codes of the simple verb forms of a conjugation and their grammatical
// features, the short French labels of those features, and two small helpers
// shared by the engine (attribute packing, agreement codes of a personal
// dictionary record).
//
// A form code runs from 0 to 50:
//   0-5 indicative present, 6-11 imperfect, 12-17 future, 18-23 simple past,
//   24-29 subjunctive present, 30-35 subjunctive imperfect,
//   36-41 conditional present (persons in the order 1s 2s 3s 1p 2p 3p),
//   42 infinitive, 43 present participle,
//   44-47 past participle masc. sing., fem. sing., masc. plur., fem. plur.,
//   48-50 imperative 2s, 1p, 2p.

#include <cstddef>
#include <cstdint>

// Feature bits.
enum : uint8_t {
    kModeIndicatif = 0x01,
    kModeSubjonctif = 0x02,
    kModeConditionnel = 0x04,
    kModeImperatif = 0x08,
    kModeInfinitif = 0x10,
    kModeParticipePresent = 0x20,
    kModeParticipePasse = 0x40,
};
enum : uint8_t {
    kTempsPresent = 0x01,
    kTempsImparfait = 0x02,
    kTempsFutur = 0x04,
    kTempsPasseSimple = 0x08,
};
enum : uint8_t {
    kPersonne1 = 0x01,
    kPersonne2 = 0x02,
    kPersonne3 = 0x04,
};
enum : uint8_t {
    kNombreSingulier = 0x01,
    kNombrePluriel = 0x02,
};
enum : uint8_t {
    kGenreMasculin = 0x01,
    kGenreFeminin = 0x02,
};

inline constexpr int kNbCodesFormes = 51;
inline constexpr int kCodeInfinitif = 42;
inline constexpr int kCodeParticipePresent = 43;

// Form code of a set of features. `personnes` is passed through (it is the
// second answer of the conversion).
struct CodeEtPersonnes {
    int code;
    uint8_t personnes;
};
CodeEtPersonnes CodeFormeVerbale(uint8_t mode, uint8_t temps, uint8_t personnes, uint8_t genre, uint8_t nombre);

// ORs the features of a form code into the outputs (codes outside 0-50 add
// nothing).
void TraitsDeForme(int code, uint8_t& modes, uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre);

// Person index of a code (0 1s, 1 2s, 2 3s, 3 1p, 4 2p, 5 3p).
int DonnePersonneForme(int code);

// Appends the gender and number labels to the NUL-terminated text held in a
// buffer of `capacite` bytes; nothing is written past the buffer.
void EcrisGenreNombre(char* texte, std::size_t capacite, uint8_t genre, uint8_t nombre);

// Appends the label of a set of verb features ("ind./subj. prés., 1re/3e
// plur."), in Mac Roman, to the NUL-terminated text held in a buffer of
// `capacite` bytes; the label is cut rather than written past the buffer.
void EcrisTraitsVerbaux(char* texte, std::size_t capacite, uint8_t modes, uint8_t temps, uint8_t personnes,
                        uint8_t genre, uint8_t nombre);

// c << 5 | b << 3 | a.
uint8_t CompacteAttributs(uint8_t a, uint8_t b, uint8_t c);

// Size of one word record of the personal dictionary.
inline constexpr std::size_t kTailleEnregistrementUsager = 352;

// Agreement codes of a personal-dictionary word record. `enregistrements`
// points at the caller's records (kTailleEnregistrementUsager bytes each);
// the n - 1 records before the n-th are examined for the value 3 in their
// second byte. `sortie` receives `valeur`; `sorte` and `variante` the
// agreement kind and variant; `compacte` sorte * 8 + variante.
void DonneCodesAccord(const uint8_t* enregistrements, int n, int16_t code, int type, int valeur, int& sortie,
                      int& compacte, int& sorte, int& variante);
