#pragma once
// The keywords of C++ (alternative operator spellings included): a name that
// a data file gives a code, written into a generated header, must be none of
// them.

#include <algorithm>
#include <iterator>
#include <string_view>

inline bool EstMotCleCpp(std::string_view s)
{
    // In byte order, for the binary search.
    static constexpr std::string_view kMotsCles[] = {
        "alignas",   "alignof",   "and",      "and_eq",   "asm",     "auto",      "bitand",    "bitor",    "bool",
        "break",     "case",      "catch",    "char",     "class",   "compl",     "concept",   "const",    "consteval",
        "constexpr", "constinit", "continue", "decltype", "default", "delete",    "do",        "double",   "else",
        "enum",      "explicit",  "export",   "extern",   "false",   "float",     "for",       "friend",   "goto",
        "if",        "inline",    "int",      "long",     "mutable", "namespace", "new",       "noexcept", "not",
        "not_eq",    "nullptr",   "operator", "or",       "or_eq",   "private",   "protected", "public",   "register",
        "requires",  "return",    "short",    "signed",   "sizeof",  "static",    "struct",    "switch",   "template",
        "this",      "throw",     "true",     "try",      "typedef", "typeid",    "typename",  "union",    "unsigned",
        "using",     "virtual",   "void",     "volatile", "while",   "xor",       "xor_eq"};
    return std::binary_search(std::begin(kMotsCles), std::end(kMotsCles), s);
}
