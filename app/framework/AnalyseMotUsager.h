#pragma once
// The conversions between the framework's word-analysis record and the
// personal dictionary's word record.

#include <cstdint>

struct AnalyseMotLib;
struct MotDicoUsager;

// A new record (new) from a word record: kind − 1, the forms in
// Windows-1252 (a verb's written form alone; an empty form gives null), the
// feature bits of its kind and of its weight class, the four low mark bits.
AnalyseMotLib* CreeAnalyseMotLib(const MotDicoUsager& mot);
// The inverse into a cleared word record (forms cut to 199 bytes, in Mac
// Roman); the record's four mark bits, which the mark word also takes.
std::uint64_t LisAnalyseMotLib(MotDicoUsager& mot, const AnalyseMotLib& analyse);
// Frees a record and its forms (null ignored).
void LibereAnalyseMotLib(AnalyseMotLib* analyse);
