#pragma once
// The text line of an exported personal-dictionary word: up to eight fields
// separated by TAB (written form, kind name, the four forms or a verb's
// model, the attribute keywords joined by "+", the definition), a line
// starting with "//" being a comment. The definition is the only field that
// may hold TAB or line ends; it travels escaped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lignedicoperso {

constexpr std::size_t kNbChampsMax = 8;
// The longest field of a record (one byte is kept for the record's NUL).
constexpr std::size_t kTailleChampMax = 199;
constexpr std::size_t kTailleDefinitionMax = 25000;

// A backslash becomes two, a TAB backslash-t, and LF, CR or a CR LF pair
// backslash-r.
std::string EchappeDefinition(std::string_view definition);
// Backslash-r gives CR, backslash-t TAB, two backslashes one; any other
// backslash stays as it is.
std::string DesechappeDefinition(std::string_view champ);

// Splits at TAB into at most eight fields, the eighth taking the rest of the
// line with its TABs; every field but the last loses its leading and
// trailing white space (RogneBlancs). An empty line gives one empty field.
std::vector<std::string> DecoupeChamps(std::string_view ligne);

bool EstCommentaire(std::string_view ligne);

// White space (space, TAB, CR, LF) dropped at either end.
std::string RogneBlancs(std::string_view texte);
// Also each run of white space inside made one space (a written form).
std::string ReduisBlancs(std::string_view texte);

}  // namespace lignedicoperso
