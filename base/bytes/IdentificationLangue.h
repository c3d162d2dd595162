#pragma once
// Language identification of Mac Roman text by character n-grams: the n-gram
// profile of a text is compared, by an out-of-place rank distance, with four
// built-in language profiles (French, English, Spanish, German).

#include <cstdint>

#include "base/bytes/ExtracteurNGrammes.h"
#include "base/bytes/ProfilLangue.h"

// The profiles, in the order used everywhere.
enum : int32_t {
    kLangueFrancais = 0,
    kLangueAnglais = 1,
    kLangueEspagnol = 2,
    kLangueAllemand = 3,
    kNbLangues = 4,
};

// What an n-gram of the text that a profile lacks adds to its distance.
inline constexpr int32_t kPenaliteAbsent = 1500;

// Relative distances of a text to the four languages: 0 for the nearest.
struct ScoresDeLangues {
    float score[kNbLangues];
};

// Makes the four profiles available (called when the lexicon is set up);
// nothing when they already are.
void CreeProfilsLangues();
// Withdraws the four profiles (engine shutdown). The profile data are
// constants, so a test still running on another thread stays safe.
void LibereProfilsLangues();
// A profile (index 0 to 3), made available first if need be; null for
// another index.
const ProfilLangue* DonneProfilLangue(int32_t langue);

// The distance of a text profile to each language profile: for every n-gram
// of rank r, |r - R| when the language has it at rank R, else kPenaliteAbsent.
void CalculeDistances(const ProfilDeTexte& profil, int32_t distances[kNbLangues]);
// True when French is the nearest language (ties count as French). A text
// without letters is French.
bool EstLangueTraitee(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur);
// Scores (dk - m) / m of the four distances dk, m being the smallest (all 0
// when m is 0). `nbNGrammes` (optional) receives the number of n-grams counted.
void ScoresLangues(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur, ScoresDeLangues& scores,
                   int32_t* nbNGrammes = nullptr);
// ScoresLangues, then the profile indexes 0 to 3 ordered by increasing score.
void ClasseLangues(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur, ScoresDeLangues& scores,
                   unsigned char ordre[kNbLangues], int32_t* nbNGrammes = nullptr);
