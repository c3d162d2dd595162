#pragma once
// The reviewed mapping files of the lexicon compiler (folder donnees/):
//   categories.txt         part-of-speech tag -> word category (and trait)
//   formes-verbales.txt    verb tag -> form codes
//   genres-nombres.txt     gender and number tags
//   mots-grammaticaux.txt  readings of grammatical words by (form, tag)
//   lexies-connues.txt     known-lexeme codes -> (lemma, category)
//   ponctuation.txt        punctuation signs and their tags (our own entries)
//   traits-lexies.txt      plain lexical traits of (lemma, category)
// Texts are UTF-8; lemmas are kept in Mac Roman. Fields are separated by
// tabs or spaces; "#" starts a comment line. A malformed line throws
// ErreurSourceLexique with its file and line.

#include <bitset>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"

inline constexpr int kNbCodesVerbaux = 51;
using CodesVerbaux = std::bitset<kNbCodesVerbaux>;

// A punctuation sign the source dictionary lacks: an entry of our own.
struct SignePonctuation {
    std::string forme;      // UTF-8, as the dictionary's entries
    std::string etiquette;  // a "po:" tag of categories.txt
};

// Plain lexical traits (no value) that our own data gives a lexeme.
struct TraitsLexie {
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
    std::vector<int16_t> traits;
};

struct CategorieEtiquette {
    enum Sorte { donneCategorie, rien, refus } sorte = rien;
    int16_t categorie = 0;
    int16_t trait = 0;  // semantic trait of proper-noun kinds, 0 when none
};

// One reading of a grammatical word (mots-grammaticaux.txt). The readings
// of a (form, tag) replace what the tag gives that form; a line whose tag is
// "-" is an entry of our own (a form the dictionary lacks).
struct LectureMotGrammatical {
    std::string forme;      // Mac Roman
    std::string etiquette;  // a tag of categories.txt, "-" for an entry of our own
    std::string lemme;      // Mac Roman
    int16_t categorie = 0;  // 0: the tag gives this form no reading
    int genre = 0;          // 1 to 3; 0: the dictionary's
    int nombre = 0;         // 1 to 3; 0: the dictionary's
    int personne = 0;       // 1 to 3; 0: the dictionary's (1pe, 2pe, 3pe)
    std::vector<int16_t> traits;
    int ligne = 0;
};

struct LexieConnue {
    int code = 0;
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
};

class CorrespondancesLexique {
public:
    // Reads the seven files of a folder.
    void Lis(const std::string& dossier);

    // The entry of a "po:" tag (without "po:", a final "!" ignored); null for
    // a tag the file does not name.
    const CategorieEtiquette* DonneCategorie(const std::string& etiquette) const;

    // The form codes of the "po:" and "is:" fields of a verb form's rules.
    // `inconnue` receives the first tag the file does not name (empty when
    // every tag is known).
    CodesVerbaux DonneCodes(const std::vector<std::string>& morpho, std::string& inconnue) const;

    // Gender and number (0 when no field gives them) of "is:" fields.
    void DonneGenreNombre(const std::vector<std::string>& morpho, int& genre, int& nombre) const;

    // The readings that replace what a tag gives a form (Mac Roman); empty
    // when the file does not name that (form, tag).
    std::vector<const LectureMotGrammatical*> DonneLecturesMotGrammatical(const std::string& forme,
                                                                          const std::string& etiquette) const;
    // Whether the file names the form (with any tag).
    bool NommeMotGrammatical(const std::string& forme) const { return mesFormesGrammaticales.count(forme) != 0; }
    const std::vector<LectureMotGrammatical>& DonneMotsGrammaticaux() const { return mesMotsGrammaticaux; }
    const std::string& DonneCheminMotsGrammaticaux() const { return monCheminMotsGrammaticaux; }
    // The person a form's tags give (1pe, 2pe, 3pe), 0 when none.
    static int DonnePersonne(const std::vector<std::string>& morpho);

    const std::vector<LexieConnue>& DonneLexiesConnues() const { return mesLexiesConnues; }
    const std::vector<SignePonctuation>& DonneSignesPonctuation() const { return mesSignesPonctuation; }
    const std::vector<TraitsLexie>& DonneTraitsLexies() const { return mesTraitsLexies; }

    // The reading of each file separately (tests).
    void LisCategories(const std::string& chemin);
    void LisFormesVerbales(const std::string& chemin);
    void LisGenresNombres(const std::string& chemin);
    void LisMotsGrammaticaux(const std::string& chemin);
    void LisLexiesConnues(const std::string& chemin);
    void LisPonctuation(const std::string& chemin);
    void LisTraitsLexies(const std::string& chemin);

private:
    struct FormeVerbale {
        enum Sorte { temps, imperatif, forme, participe, personne, aucun } sorte = aucun;
        int valeur = 0;
    };

    std::map<std::string, CategorieEtiquette> mesCategories;
    std::vector<std::pair<std::string, CategorieEtiquette>> mesPrefixes;  // tags ending in "*"
    std::map<std::string, FormeVerbale> mesFormes;
    std::map<std::string, std::pair<int, int>> mesGenresNombres;
    std::vector<LectureMotGrammatical> mesMotsGrammaticaux;
    std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> mesLecturesGrammaticales;
    std::set<std::string> mesFormesGrammaticales;
    std::string monCheminMotsGrammaticaux;
    std::vector<LexieConnue> mesLexiesConnues;
    std::vector<SignePonctuation> mesSignesPonctuation;
    std::vector<TraitsLexie> mesTraitsLexies;
};

// Whether a trait code is a plain trait (no payload, no meaning of its own
// to the lexicon reader), which our own data may give a lexeme.
bool EstTraitSimple(int code);

// Strips "po:" and a final "!" ("po:3pl!" -> "3pl").
std::string EtiquetteSansPrefixe(const std::string& champ, const char* prefixe);
