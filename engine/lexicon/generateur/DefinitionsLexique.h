#pragma once
// The compiler's step for the definitions the project's developers write
// (donnees/definitions/lot-NN.txt, read by LecteurDefinitions): the checks
// against the compiled lexicon, the work list, and the coded text of each
// entry with the stream that the definitions file stores (EncodeurDefinitions).
//
// The work list: the lexemes of categories 45, 151, 51 and 35 whose lemma
// has no capital, ranked by their frequency estimate, a form shared by n
// lexemes counting for 1/n of its own (FrequencesLexique::ClasseLexemes, the
// ranking of classes-noms.txt), ties by lemma bytes then category; its first
// 1,500 are the scope of the files, and the report lists them, marking those
// the files hold. Without word frequencies there is no work list, and the
// report says so.
//
// Left out of the work list: the lexemes that hors-liste.txt of the folder
// names, one "LEMMA CATEGORY" a line ("#" starts a comment), those whose
// rank is borrowed: every form of theirs that the word frequencies list is
// also a form of another lexeme of those categories («choser», whose only
// listed forms «chose» and «choses» are the noun's), so the lists give no
// evidence of their own use. The ranking of the classes stays; only the
// work list skips them, and takes the next lexeme instead. A line is refused
// with its file and line when it is malformed, names no lexeme, names one
// twice, names one outside the ranking's first reach, or names one that has
// a listed form no other lexeme shares (its rank is its own).
//
// Checks, each an ErreurSourceLexique "file:line: reason" thrown before
// anything is coded: the lemma and category name a lexeme (lexemes are
// unique by lemma and category; a pair with none is named with the lexemes
// of the same lemma, or of the same letters without case and accents, as
// candidates); a gender the lexeme's forms do not carry; an entry given
// twice; an entry outside the work list; a definition that uses the
// headword or one of the lexeme's forms (whole words, case and accents
// ignored); a coded stream longer than a part holds (24,999 bytes).
//
// The coded text of an entry, for each sense: the separator 0x0B "F" before
// every sense but the first, 0x0B "1" (0x0B "2" for a sub-sense), each mark
// as 0x0B 0x04, its kind's digit ("5" domain, "4" usage, "6" very familiar),
// the code in decimal, "[" label "]" and 0x0B 0x05, then the definition, then
// the example between 0x0B "E" and 0x0B "e"; the text ends with 0x0B "F".
// "^", "_" and "\" of a text are escaped with "\".
//
// A verb used only in the pronominal form («se souvenir», «s'enfuir») is
// an entry of its infinitive, «= souvenir 151»: that is the lexeme's lemma,
// and its trait 2671 marks it pronominal (the readings and the articles
// give its headword with «se»); the report lists these entries.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lexicon/generateur/FrequencesLexique.h"
#include "engine/lexicon/generateur/LecteurDefinitions.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

struct RapportDefinitions {
    bool lu = false;                    // a definitions folder was read
    std::vector<std::string> fichiers;  // its files, in reading order
    bool avecListe = false;             // the word frequencies gave a work list
    struct Ligne {
        std::string lemme;  // UTF-8
        int categorie = 0;
        double frequence = 0;
        bool tenue = false;  // an entry of the files
    };
    std::vector<Ligne> liste;            // the work list, in rank order
    std::vector<std::string> horsListe;  // the lexemes left out, "lemma category" (UTF-8), in rank order
    int entrees = 0;
    int sens = 0;
    int sousSens = 0;
    int exemples = 0;
    std::map<int, int> marques;  // usage-mark code -> senses
    // The entries of verbs used only in the pronominal form (trait 2671,
    // «souvenir»: the readings and articles give it as «se souvenir»),
    // lemmas in UTF-8, in entry order.
    std::vector<std::string> pronominaux;
    std::vector<std::string> motsInconnus;  // words of the texts the lexicon lacks (UTF-8, sorted)
    long octetsFlux = 0;                    // the coded streams' bytes
    long octetsCarnet = 0;                  // the definitions parts' bytes in the file (the emitter's)
    double secondes = 0;                    // reading, checking and coding

    std::string Texte() const;
};

class DefinitionsLexique {
public:
    static constexpr int kTailleListe = 1500;
    static constexpr int kLongueurFluxMax = 24999;

    static constexpr const char* kFichierHorsListe = "hors-liste.txt";

    // Reads every lot-*.txt of a folder, in name order, and its
    // hors-liste.txt when there is one; nothing when the folder does not
    // exist.
    void LisDossier(const std::string& dossier);
    // Reads the lexemes left out of the work list (above) from a text.
    void LisHorsListe(std::string_view texte, const std::string& fichier);
    // Adds entries read elsewhere (tests).
    void AjouteEntrees(std::vector<EntreeDefinitions> entrees);

    // The categories of the work list.
    static const std::vector<int16_t>& DonneCategories();
    // Checks the entries against the lexicon and codes them; classement:
    // the lexemes of those categories ranked (ClasseLexemes), of which the
    // first kTailleListe not left out are the work list; null without word
    // frequencies. frequences: the lists that gave it, against which the
    // lexemes left out are checked (the check needs both).
    void Compile(const LexiqueSource& lexique, const std::vector<std::pair<const LexemeSource*, double>>* classement,
                 const FrequencesLexique* frequences = nullptr);
    // The coded text of an entry (above).
    static std::string CodeEntree(const EntreeDefinitions& entree);

    // After Compile: by lexeme, the coded text and the stream to store.
    const std::map<const LexemeSource*, std::string>& DonneTextes() const { return mesTextes; }
    const std::map<const LexemeSource*, std::string>& DonneFlux() const { return mesFlux; }
    // The entry that gave a lexeme's text (for messages); null when none.
    const EntreeDefinitions* DonneEntree(const LexemeSource* lexeme) const;
    const std::vector<EntreeDefinitions>& DonneEntrees() const { return mesEntrees; }
    RapportDefinitions& DonneRapport() { return monRapport; }
    const RapportDefinitions& DonneRapport() const { return monRapport; }

private:
    struct HorsListe {
        std::string fichier;
        int ligne = 0;
        std::string lemme;  // Mac Roman
        int16_t categorie = 0;
    };
    // The lexemes left out, checked against the lexicon and the lists.
    std::set<const LexemeSource*> VerifieHorsListe(const LexiqueSource& lexique,
                                                   const FrequencesLexique* frequences) const;

    std::vector<HorsListe> mesHorsListe;
    std::vector<EntreeDefinitions> mesEntrees;
    std::map<const LexemeSource*, std::string> mesTextes;
    std::map<const LexemeSource*, std::string> mesFlux;
    std::map<const LexemeSource*, std::size_t> mesIndices;  // lexeme -> entry index
    RapportDefinitions monRapport;
};
