#pragma once
// Cuts a text into tokens separated by any of a set of separator characters,
// one token per call, and can hand back the rest of the text at any point.

#include <cstdint>

#include "base/text/UniChaine.h"

class DecoupeurUniChaine {
public:
    // Copies both strings; reading starts at the beginning of the text.
    DecoupeurUniChaine(const UniChaine& texte, const UniChaine& separateurs);

    // Whether the position is before the end of the text.
    bool AEncoreDesJetons() const;
    // The text from the position up to the next separator (excluded), or to
    // the end; the position moves past that separator. Two separators in a
    // row give an empty token; a separator at the very end gives no further
    // token. Empty once the position has reached the end.
    UniChaine DonneJetonSuivant();
    // The text from the position to the end, without moving.
    UniChaine DonneReste() const;
    // The same, after which there is no token left.
    UniChaine PrendsReste();

private:
    std::int32_t maPosition = 0;
    UniChaine monTexte;
    UniChaine mesSeparateurs;
};
