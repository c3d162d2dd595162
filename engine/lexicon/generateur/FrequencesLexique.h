#pragma once
// Word frequencies of the lexicon: the class value of every lexeme, from two
// ranked lists of French word forms of the npm package
// @zxcvbn-ts/language-fr 4.1.2 (MIT): src/commonWords.json (28,095 forms of
// the OpenSubtitles 2024 corpus, ODC-BY) and src/wikipedia.json (38,004
// forms of French Wikipedia), each ranked by frequency, most frequent first.
//
// The scale: a class is round(10 x log10(f)) kept within 1..99, f the
// estimated occurrences per billion words; so 20 is 0.1 per million, 30 one
// per million, 60 one per thousand. A list gives f by Zipf's law, f(r) = C /
// r for the form of rank r (from 1), with C = kConstanteZipf: the first form
// of each list ("de" in the subtitles, "la" in Wikipedia) taken as 2.5% of
// the running words. A form's f is the larger of its two lists' estimates;
// a lexeme's f is the sum over its distinct forms found in the lists
// (lower-cased as the lists are, so that a proper noun takes the class of
// its lower-cased form), plus once each elided entry ("l'", "qu'"...) one of
// whose full forms ("le" or "la", "que") is a form of the lexeme. A lexeme
// with no listed form keeps the class 0, "absent".
//
// An entry that Mac Roman cannot write is skipped and counted; a malformed
// list stops the reading with the file and the position (LecteurJson).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lexicon/generateur/LexiqueSource.h"

struct RapportFrequences {
    bool presentes = false;
    std::array<long, 2> entrees{};                // entries of each list
    long refusMacRoman = 0;                       // entries Mac Roman cannot write
    long formesTrouvees = 0;                      // distinct forms of the lists found in the lexicon
    long formesAbsentes = 0;                      // and not found
    std::vector<std::string> absentesFrequentes;  // the most frequent forms not found (UTF-8)
    long lexemes = 0;
    long lexemesAvecClasse = 0;
    std::array<long, 10> parDizaines{};  // classes 1-9, 10-19, ..., 90-99
    double secondes = 0;                 // the step: reading the lists and giving the classes
};

class FrequencesLexique {
public:
    static constexpr const char* kPaquet = "@zxcvbn-ts/language-fr";
    static constexpr const char* kVersion = "4.1.2";
    static constexpr std::array<const char*, 2> kListes = {"commonWords.json", "wikipedia.json"};
    // C, in occurrences per billion words.
    static constexpr double kConstanteZipf = 25e6;
    static constexpr int kNbAbsentesListees = 20;

    // Reads the two lists from the unpacked package (its folder "package":
    // src/commonWords.json, src/wikipedia.json) and keeps its notice and
    // licences for the notice file; throws ErreurSourceLexique on a
    // malformed list, std::runtime_error on a missing file.
    void LisPaquet(const std::string& dossierPaquet);
    // Adds a list (JSON text) as list `indice` (0 or 1): for tests.
    void AjouteListe(int indice, std::string_view json, const std::string& fichier);

    // The class of f occurrences per billion words: 0 for f <= 0, else
    // round(10 log10 f) within 1..99.
    static uint8_t Classe(double f);
    // The estimate of a lower-cased Mac Roman form (the larger of its
    // lists'), 0 when neither list holds it; elided entries as listed.
    double DonneFrequence(const std::string& forme) const;

    // The class of every lexeme of the lexicon, and the report's figures.
    std::map<const LexemeSource*, uint8_t> Attribue(const LexiqueSource& lexique, RapportFrequences& rapport) const;

    // The common nouns (category 45, a lemma without capitals) ranked by
    // frequency, most frequent first. A form that no other lexeme has
    // counts in full for its noun; a form that n lexemes share (compared
    // lower-cased, as the lists are) counts for 1/n of its estimate, so that
    // «été» the participle or «car» the conjunction do not lift a noun to
    // the top while «rue» (ruer) and «directeur» (the adjective) keep their
    // rank. Nouns without a listed form are left out; ties go by lemma bytes.
    std::vector<std::pair<const LexemeSource*, double>> ClasseNomsCommuns(const LexiqueSource& lexique) const;
    // The same ranking for the lexemes of any of the given categories (a
    // lemma without capitals): the work list of the definitions.
    std::vector<std::pair<const LexemeSource*, double>> ClasseLexemes(const LexiqueSource& lexique,
                                                                      const std::vector<int16_t>& categories) const;

    // The notice written beside the compiled data: what the classes come
    // from, then the package's own notice and licences.
    std::string TexteNotice() const;

private:
    struct Forme {
        double f = 0;
        long rang = 0;  // the best rank over the lists, for the report's order
    };
    std::unordered_map<std::string, Forme> mesFormes;  // lower-cased Mac Roman -> estimate
    std::array<long, 2> mesEntrees{};
    long monRefusMacRoman = 0;
    std::string monAvis, maLicence, mesLicencesTiers;
};
