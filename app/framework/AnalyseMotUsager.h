#pragma once
// The conversions between the framework's word-analysis record and the
// personal dictionary's word record. The framework's mark word and weight
// go beside the word record, which has neither.

#include <cstdint>

struct AnalyseMotLib;
struct MotDicoUsager;

// A new record (new) from a word record: kind − 1, the forms in
// Windows-1252 (a verb's written form alone; an empty form gives null), the
// feature bits of its kind and of the weight's class, the four low bits of
// the mark word.
AnalyseMotLib* CreeAnalyseMotLib(const MotDicoUsager& mot, std::uint16_t marques, std::int16_t poids);
// The inverse into a cleared word record (forms cut to 199 bytes, in Mac
// Roman) and the weight (a verb's from its weight class, else the default);
// answers the record's four mark bits.
std::uint64_t LisAnalyseMotLib(MotDicoUsager& mot, const AnalyseMotLib& analyse, std::int16_t& poids);
// Frees a record and its forms (null ignored).
void LibereAnalyseMotLib(AnalyseMotLib* analyse);
