#pragma once
// The word lists the dictionaries search, compiled from the lexicon:
//   "Zaduzodu.03.psi", the main list: the word automaton of every written
//     form kept (UTF-16, in UTF-16 order; the placeholder lexemes "zz..."
//     and the signs (categories 176 to 188 and 197) left out), then the record table
//     (FichierIndexe): for each word number a count and one stored
//     InfoPourFormeDico per reading (lexeme, category) of that form, the
//     lexemes in their (lemma, category) order;
//   "Zaduzodu.09.psi", the anagram list: the automaton of the anagram keys
//     (a form's letters lowered, accents kept, other characters left out,
//     sorted by unaccented form then UTF-16 code; a form without a letter
//     has none), then for each key number the word numbers of 03 written
//     with those letters, ascending.
// A reading's record: monNoMot the lexeme number, monNoMotRepresentant 0
// (itself), maFreq the lexeme's frequency class (0 when absent), the
// inflection codes (a verb's form codes; otherwise number in bits 0-1 and
// gender in bits 2-3 when given), maCateg the category; booleens 0x008 for
// a class above 20, 0x001 when the classical spelling's list holds the
// lemma, 0x002 when the rectified one's does (both when both, and when
// neither: a lemma of our own or one the two lists write otherwise); both
// on every record without the two lists.
//
// The same lexicon gives the same bytes. Format limits (more than 255
// readings of a form or words of a key, the automaton writer's limits) throw
// std::length_error naming the form or key.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CompilateurLexique;
class EmetteurLexique;
struct LexemeSource;

struct RapportListesMots {
    long mots = 0;  // distinct forms kept (words of 03)
    long etats = 0;
    long transitions = 0;
    long cles = 0;  // anagram keys (words of 09)
    long etatsCles = 0;
    long transitionsCles = 0;
    std::map<int, long> enregistrementsParCategorie;  // records of 03 by category
    long enregistrements = 0;
    std::size_t taille03 = 0;
    std::size_t taille09 = 0;
    bool orthographes = false;     // whether the two spellings' lists were read
    std::string sansOrthographes;  // why not
    long lemmesClassiques = 0;     // lemmas of the lexicon in the classical list only
    long lemmesRectifies = 0;      // in the rectified list only
    double secondes = 0;
    bool ecrit = false;  // the step ran
};

class EcrivainListesMots {
public:
    static constexpr const char* kNomPrincipal = "Zaduzodu.03.psi";
    static constexpr const char* kNomAnagrammes = "Zaduzodu.09.psi";

    // Whether the main word list holds the forms of a lexeme: not a
    // placeholder of our own ("zz…") nor a punctuation or typographic sign.
    static bool EstDansListePrincipale(const LexemeSource& lexeme);

    // The entry words of the two spellings' dictionaries (fr.dic of
    // hunspell-fr-classical and -revised, read from dossier/classique and
    // dossier/rectifiee); false, with the reason in the report, when either
    // is missing.
    bool LisOrthographes(const std::string& dossier);
    // Why there are no spellings' lists (configured without them).
    void SansOrthographes(const std::string& raison);

    // Builds both files from the compiled lexicon; the figures go to the
    // report.
    void Construis(const CompilateurLexique& compilateur, const EmetteurLexique& emetteur, RapportListesMots& rapport);

    const std::vector<uint8_t>& DonnePrincipal() const { return monPrincipal; }
    const std::vector<uint8_t>& DonneAnagrammes() const { return mesAnagrammes; }

    // The anagram key of a form (UTF-16), empty when it has no letter.
    static std::u16string CleAnagramme(const std::u16string& forme);

private:
    bool jAiLesOrthographes = false;
    std::string maRaison = "not read";
    std::set<std::string> mesClassiques;  // UTF-8 entry words
    std::set<std::string> mesRectifies;
    std::vector<uint8_t> monPrincipal;
    std::vector<uint8_t> mesAnagrammes;
};
