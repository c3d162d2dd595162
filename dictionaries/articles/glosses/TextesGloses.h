#pragma once
// The constant vocabularies the relation glosses are made of: the templates
// of the lexical functions, the degree words that modify them, and the noun
// phrase of each semantic class with its gender and article. Texts are Mac
// Roman.

#include <cstdint>

inline constexpr int kPremierModele = 705;
inline constexpr int kNbModeles = 252;  // 705 to 956
inline constexpr int kPremierMotDegre = 589;
inline constexpr int kNbMotsDegre = 116;  // 589 to 704
inline constexpr int kPremiereClasse = 1454;
inline constexpr int kNbClasses = 555;  // 1454 to 2008

// A class's noun phrase: the singular, or "singular|plural"; feminine or
// masculine; with the definite article (otherwise the indefinite one).
struct NomClasseSemantique {
    const char* texte;
    bool feminin;
    bool defini;
};

// The template of a lexical function ("X" marks the degree word's place);
// "" for a code without one or outside 705 to 956.
const char* DonneModeleFonction(int code);
// The degree word of a code ("*" marks a letter dropped, with it, before a
// vowel or h); "" for a code without one or outside 589 to 704.
const char* DonneMotDegre(int code);
// The noun phrase of a class; outside 1454 to 2008 the empty text,
// masculine, indefinite.
const NomClasseSemantique& DonneNomClasseSemantique(int classe);
