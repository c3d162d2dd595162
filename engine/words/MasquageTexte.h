#pragma once
// Masking of the text that must not be analysed, before a block of host text
// is cut into sentences: strings the user chose to ignore, text between the
// user's tags, quoted mail lines and long runs of ">" become the byte 7;
// emoticons become the byte 6. Both bytes are control bytes that the sentence
// cells skip.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the masking reads of the settings.
struct ReglagesMasquage {
    // Mac Roman strings to ignore.
    std::vector<std::string> chaines;
    // Tag pairs (begin, end), each text 1 to 3 characters long; at most 3.
    std::vector<std::pair<std::string, std::string>> balises;
    // Mask a quoted mail line whole, not only its quoting marks.
    bool lignesCiteesEntieres = false;
};

// The masking settings of the process's settings store (empty without one).
ReglagesMasquage DonneReglagesMasquage();

// Masks the text in place with the process's settings; the strings to
// ignore only with `avecChaines`. A null text or a length below 1 does
// nothing.
void MasqueTexteNonAnalyse(char* texte, std::int32_t longueur, bool avecChaines);
// The same with the given settings.
void MasqueTexteNonAnalyse(char* texte, std::int32_t longueur, bool avecChaines, const ReglagesMasquage& reglages);
