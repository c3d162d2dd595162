#pragma once
// Inflection data of the compiled nouns, adjectives and other inflected
// categories (42 to 150). A lexeme whose forms the engine's own rules rebuild
// is stored once, as a stem with a feminine model and a plural class: every
// form of the source must come out of `FormeFlechie` for its gender and
// number, nothing else may come out, and the engine's ending analysis
// (`AnalyseTerminaisonNominale`) must read each form back with its gender and
// number, and it must read no other noun ending after the stem without
// marking it as faulty. Any other lexeme keeps its forms whole, each with its
// fixed gender and number.
//
// Models searched: 21 (masculine only), 22 (feminine only), 23 (epicene), 0
// to 20 (both genders); plural classes 2, 1, 0, 3, 4, 5, 6 in this order; the
// first that fits is kept, so that two runs agree.

#include <string>
#include <vector>

#include "engine/lexicon/generateur/LexiqueSource.h"

struct NominalCompile {
    const LexemeSource* source = nullptr;
    bool parRadical = false;
    // By stem.
    std::string radical;
    int modele = 0;
    int classePluriel = 0;
    int sorte = 0;  // the number kind given to AnalyseTerminaisonNominale
    // Whole forms: the index of the form that holds the lexeme's own entry.
    int formeEntree = 0;
};

class AnalyseurNominal {
public:
    // The number kind of a plural class: 0 for words in -al, 1 plural in x,
    // 2 plural in s (and the classes whose feminine plural takes an s), 3
    // invariable.
    static int SortePourClasse(int classePluriel);

    static NominalCompile Analyse(const LexemeSource& lexeme);

    // Whether the engine's ending analysis reads the whole form, after a
    // stem of that length, without marking it; its gender and number.
    static bool LitSansMarque(const std::string& forme, std::size_t longueurRadical, int modele, int sorte, int& genre,
                              int& nombre);

    // The forms FormeFlechie gives for a stem (masculine singular, feminine
    // singular, feminine plural, masculine plural).
    static std::vector<std::string> Formes(const std::string& radical, int modele, int classePluriel);
};
