#pragma once
// Stand-ins of the conversions between the framework's interface text
// (Windows-1252) and the engine's text (Mac Roman), and of the stop-word
// tables and their test over a stretch of a sentence, until the
// framework's own are in: the bytes are copied as they are (a lone line
// feed still becomes a carriage return towards the engine), the tables are
// not filled and the stop-word test finds none.

#include <cstdint>

class Tas;
struct JetonPhrase;

// `longueur` bytes of `source` into `destination` (which may be the
// source; it needs longueur + 1 bytes), a NUL written after them; a line
// feed that is not first and does not follow a carriage return of the
// source becomes a carriage return. The length (0 below 1, the NUL then at
// destination[0]).
std::int32_t ConvertisWindowsVersMacEnAttente(const char* source, std::int32_t longueur, char* destination);
// The same the other way, without the line-feed rule.
std::int32_t ConvertisMacVersWindowsEnAttente(const char* source, std::int32_t longueur, char* destination);
// A NUL-terminated converted copy of `nombre` bytes in the pool (emptied
// first when `viderTas`); an empty string below 1.
char* CopieMacVersWindowsEnAttente(const char* source, std::int32_t nombre, Tas* tas, bool viderTas);
// Whether a word of the sentence text between the start of token `premier`
// and the end of token `dernier` is a stop word of the language (0 English,
// 1 French, other: either): false here.
// Fills the stop-word tables: nothing here.
void CreeTablesMotsVidesEnAttente();
bool ContientMotVideEnAttente(char* texte, const JetonPhrase* jetons, std::int16_t nbJetons, std::int16_t premier,
                              std::int16_t dernier, int langue);
