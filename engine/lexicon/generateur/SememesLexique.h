#pragma once
// The sememe writer of the compiler: gives lexemes senses of meaning (a
// semantic trait, qualified by a class or not) from rows (lemma, category,
// code, source) that the source readers hand it, after the reviewed file of
// exclusions, and counts what it did per code for the report. Each code a
// lexeme receives is a sense of its own (the multi-sense record): a name
// that is a first name and a town keeps both.
//
// A row names its lexeme by lemma (UTF-8, matched byte for byte after the
// conversion to Mac Roman, so case-sensitively) and category:
//   68, a proper noun: the lemma must begin with a capital; the dictionary's
//     proper noun of that lemma, else its noun (45) of that lemma, which
//     then becomes a proper noun taking a determiner (the dictionary tags
//     the names that take an article, «la France», as nouns) unless every
//     row of the lemma has a narrower scope (Portee);
//   any other category (45 the common nouns of units, currencies and
//     languages): the lemma must not begin with a capital, so that a
//     common word never takes a sense from a proper-noun source, nor a
//     proper noun from a lower-case match.
// A row whose lexeme the lexicon lacks is counted "not in the dictionary".
//
// The reviewed file (donnees/semantique-exclusions.txt), one line a
// decision, fields separated by tabs: lemma, category, code ("1524", or
// "581.1645" for a qualified one), decision, and why (required):
//   retire  the sources' rows of that code do not apply to the lexeme (a
//           common word that is also a unit, a town named like a region);
//   garde   the lexeme keeps the sources' sense beside the one it has (a
//           first name that is also a town: listed once reviewed);
//   ajoute  a sense that no source gives (an island the sources name as a
//           region).
// A malformed line, a code out of range, an unknown decision, a line without
// its reason or a decision given twice stops the compiler with
// ErreurSourceLexique "file:line: reason".

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

class SememesLexique {
public:
    // What a row asks of its lexeme beyond its lemma and category.
    // (In this order: two sources of one row give it the wider scope.)
    enum class Portee : uint8_t {
        tout,                 // any lexeme of that lemma and category; may make a noun a proper noun
        nomPropre,            // a proper noun only: the dictionary's, or one another row made
        nomPropreSansPrenom,  // the same, but not a first or family name (1783, 1726)
    };

    // The figures of one code (class << 16 | trait).
    struct Comptes {
        std::map<std::string, long> lignes;   // rows read, by source
        long lexemes = 0;                     // lexemes given the sense
        std::map<std::string, long> donnees;  // of those, by source (a row of two sources counts for both)
        long absents = 0;                     // distinct lemmas the dictionary lacks
        long exclusions = 0;                  // reviewed lines applied (retire, garde, ajoute)
        long nomsPropresFaits = 0;            // nouns made proper nouns for it
    };

    // A row of a source. A code outside 1454 to 2008, or a class other than 0
    // and 581 to 588, throws std::invalid_argument (the reader's fault).
    void Ajoute(const std::string& lemme, int16_t categorie, uint16_t code, const std::string& source,
                uint16_t classe = 0, Portee portee = Portee::tout);
    // Reads the reviewed file; throws ErreurSourceLexique.
    void LisRevision(const std::string& chemin);

    // Gives the rows' senses to the lexicon's lexemes (once, after every
    // row is in; the lexemes' order and the rows' order do not matter).
    void Applique(LexiqueSource& lexique);

    static uint32_t Cle(uint16_t classe, uint16_t code) { return static_cast<uint32_t>(classe) << 16 | code; }
    const std::map<uint32_t, Comptes>& DonneComptes() const { return mesComptes; }
    // The lexemes given a code (after Applique).
    long Lexemes(uint16_t code, uint16_t classe = 0) const;
    // Those given it by one source's rows.
    long Lexemes(const std::string& source, uint16_t code, uint16_t classe = 0) const;
    // The report's lines: one per code, in code order.
    std::string Texte() const;
    bool EstVide() const { return mesDemandes.empty() && mesRevisions.empty(); }

private:
    struct Ligne {
        std::string lemme;  // Mac Roman ("\xFF" and the UTF-8 when it cannot be written)
        int16_t categorie;
        uint16_t classe;
        uint16_t code;
        auto operator<=>(const Ligne&) const = default;
    };
    // A row as it comes: its key, its scope and its source (an index of
    // mesSources). The rows are sorted and merged by Applique.
    struct Demande {
        Ligne ligne;
        Portee portee;
        uint8_t source;
    };
    enum class Decision : uint8_t { retire, garde, ajoute };
    struct Revision {
        Decision decision;
        int ligne;
        bool appliquee = false;
    };
    uint8_t IndexSource(const std::string& source);

    ConvertisseurMacRoman monConvertisseur;
    std::vector<Demande> mesDemandes;
    std::vector<std::string> mesSources;
    uint8_t monDernierIndex = 0;
    // The rows read, by (code key << 8 | source index).
    std::map<uint64_t, long> mesLignesLues;
    std::string monDernierLemme, monDernierMacRoman;  // the last conversion, reused
    std::map<Ligne, Revision> mesRevisions;
    std::map<uint32_t, Comptes> mesComptes;
    std::string monCheminRevision;
};
