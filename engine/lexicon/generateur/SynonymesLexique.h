#pragma once
// The synonyms of the definitions file, from Debian's French thesaurus
// (mythes-fr 1:7.5.0-1, thes_fr.dat, LGPL-2.1+; LecteurThesaurus).
//
// A sense line's labels give its categories: "Nom" 45, "Verbe" 151,
// "Adjectif" 51, "Adverbe" 35 (several labels, several categories; any other
// label none), "?" every category of the headword. Each lexeme whose lemma
// is a headword gets one synonym tree when one of the headword's sense lines
// has its category: one group without heading; one sense per such line,
// relation 0, no gloss, no mark; one word group per word, separator ","
// and "F" after the last, no context. A word is trimmed of spaces (no-break
// spaces too); a word
// left empty, a word repeated in its sense, the headword itself, a word that
// Mac Roman cannot write (or longer than 255 bytes) is dropped and counted.
// A word's number is the entry of the one lexeme of the lexicon whose lemma
// is that word and whose category is one of the sense's (none when there is
// no such lexeme or more than one: 0). A headword given twice keeps the
// senses of both, in file order. A tree whose part would pass 65,535 bytes
// loses its last words (counted).
//
// The same input gives the same trees, by entry number.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexicon/PartieSynonymes.h"
#include "engine/lexicon/generateur/LecteurThesaurus.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

struct RapportSynonymes {
    bool present = false;
    std::string absence = "no thesaurus folder given";  // why there are none
    long vedettes = 0;                                  // headwords of the thesaurus
    long vedettesTrouvees = 0;                          // whose text is the lemma of a lexeme
    long lexemes = 0;                                   // lexemes given a synonyms part
    long sens = 0;                                      // senses written
    long sensSansCategorie = 0;                         // sense lines whose labels give no category
    long liens = 0;                                     // words written
    long liensNumerotes = 0;                            // with the number of their entry
    long locutions = 0;                                 // words holding a space
    long videsOmis = 0;                                 // words dropped: empty once trimmed
    long repetesOmis = 0;                               // repeated in their sense
    long vedetteOmise = 0;                              // the headword itself
    long macRomanOmis = 0;                              // Mac Roman cannot write them
    long tropLongsOmis = 0;                             // longer than 255 bytes
    long coupesOmis = 0;                                // cut from a part passing 65,535 bytes
    std::size_t plusGrandePartie = 0;
    double secondes = 0;

    std::string Texte() const;
};

class SynonymesLexique {
public:
    static constexpr const char* kPaquet = "mythes-fr";
    static constexpr const char* kVersion = "1:7.5.0-1";
    static constexpr const char* kFichier = "thes_fr.dat";
    static constexpr const char* kNomNotice = "Zaduzodu.mythes.notice";

    // Reads thes_fr.dat in a folder; throws ErreurSourceLexique on a
    // malformed file, std::runtime_error when it cannot be read.
    void LisDossier(const std::string& dossier);
    // Reads a thesaurus text (`nom` names it in the errors).
    void Lis(std::string_view texte, const std::string& nom);
    // No thesaurus, and why (the report says it).
    void SansSynonymes(const std::string& raison);

    bool EstPresent() const { return monRapport.present; }

    // The trees of the lexicon's lexemes; `numero` gives a lexeme's entry
    // number (0 or less: it has none, and gets no tree).
    void Construis(const LexiqueSource& source, const std::function<int32_t(const LexemeSource*)>& numero);

    // Entry number -> tree, after Construis.
    const std::map<int32_t, ArbreSynSource>& DonneArbres() const { return mesArbres; }
    const RapportSynonymes& DonneRapport() const { return monRapport; }
    // The attribution of the thesaurus.
    std::string TexteNotice() const;

    // The categories of a sense line's labels, in order, once each; `tout`
    // set when a label is "?" (the caller then takes the headword's).
    static std::vector<int16_t> CategoriesEtiquettes(const std::vector<std::string>& etiquettes, bool& tout);

private:
    LecteurThesaurus monLecteur;
    std::map<int32_t, ArbreSynSource> mesArbres;
    RapportSynonymes monRapport;
};
