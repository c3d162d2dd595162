#pragma once
// The library's entry points that are not exported and that nothing calls
// yet: the split of a text without correction, a record made and analysed
// one at a time, the share of words changed between two versions of a
// text. Each starts the library first and does nothing when it cannot.

#include <cstdint>

class LibCorr;
struct ComparaisonLib;
struct OptionsLib;
struct PhraseLib;

// The library's start and its controller (null while not started), for
// these entry points.
bool DemarreLibrairieInterne();
LibCorr* DonneCtrlLibrairie();

void DecoupeSansCorrigerLib(const char* texte, PhraseLib**& phrases, std::int32_t& nombre, const OptionsLib* options);
PhraseLib* CreePhraseLib(char* texte, std::int16_t sautsDeLigne, bool aAnalyser, std::int16_t erreur);
void CorrigePhraseLib(PhraseLib* phrase);
void CompareTextesLib(const char* const versionA[4], const char* const versionB[4], ComparaisonLib* resultat);
