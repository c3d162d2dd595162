#pragma once
// A term of a pattern expression. Terms are shared: two terms of the same kind
// with the same operands are the same term, so a term number identifies a
// sub-expression.

#include <cstdint>

struct NoeudExpression {
    enum Type : uint8_t {
        kSymbole = 0,        // one character that the symbol accepts (operand: the name)
        kZero = 1,           // "0": no word at all
        kUn = 2,             // "1": the empty word
        kConcatenation = 3,  // two terms in a row
        kAlternative = 4,    // "|": either term
        kEtoile = 5,         // postfix "*": zero or more repetitions
        kPlus = 6,           // postfix "+": one or more repetitions
        kOptionnel = 7,      // postfix "?" or braces: zero or one
    };

    Type monType;
    int32_t monOperande1;  // name number for a symbol, else a term number
    int32_t monOperande2;  // second term of a concatenation or alternative
};
