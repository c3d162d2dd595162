#pragma once
// The analogy index ("Zaduzodu.07.psi", bdx::EcrivainIndexAnalogies) of the
// words of multi-word synonyms, written by the compiler's run from the
// synonym trees it gave the definitions file.
//
// For each lexeme T with a synonym tree, its multi-word synonyms (the words
// holding a space) are numbered from 0 in the tree's order (senses in
// order, words in order: the order the synonyms article collects them in
// with its multi-word flag). For each such synonym S and each word of S
// (cut at spaces) that is a written form of lexemes of the lexicon (a form
// of the main word list, EcrivainListesMots), each such lexeme W other than T gets the entry (T,
// type 6 "synonym", attribute 0, the number of S). A record's total is the
// number of its distinct targets, its proper-noun count those of category
// 68. The word section is keyed by each recorded lexeme's lemma (UTF-8),
// with the entries of every lexeme of that lemma. A synonym of one word gets
// no entry: its number among all of T's synonyms would name another item
// than the multi-word numbering does.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/PartieSynonymes.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

struct RapportIndexSynonymes {
    bool ecrit = false;
    long locutions = 0;      // multi-word synonyms
    long motsAvecLexie = 0;  // their words that are written forms of lexemes
    long motsSansLexie = 0;  // and those that are not
    long entrees = 0;        // entries of the records
    long fiches = 0;         // lexemes with a record
    long formes = 0;         // keys of the word section
    std::size_t taille = 0;  // bytes
    double secondes = 0;

    std::string Texte() const;
};

class IndexSynonymesLocutions {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.07.psi";
    static constexpr std::uint8_t kTypeSynonyme = 6;

    // The index of the trees (entry number -> tree); `numero` gives a
    // lexeme's entry number (0 or less: none). Throws std::length_error,
    // naming the lexeme, for a number above 65,535 or a target without a
    // tree.
    void Construis(const std::map<int32_t, ArbreSynSource>& arbres, const LexiqueSource& source,
                   const std::function<int32_t(const LexemeSource*)>& numero);

    const std::vector<std::uint8_t>& DonneOctets() const { return mesOctets; }
    const RapportIndexSynonymes& DonneRapport() const { return monRapport; }

    // The multi-word synonyms of a tree, in their numbering order.
    static std::vector<std::string> DonneLocutions(const ArbreSynSource& arbre);

private:
    std::vector<std::uint8_t> mesOctets;
    RapportIndexSynonymes monRapport;
};
