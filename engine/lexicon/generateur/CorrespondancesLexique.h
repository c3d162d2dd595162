#pragma once
// The reviewed mapping files of the lexicon compiler (folder donnees/):
//   categories.txt         part-of-speech tag -> word category (and trait)
//   formes-verbales.txt    verb tag -> form codes
//   genres-nombres.txt     gender and number tags
//   mots-grammaticaux.txt  readings of grammatical words by (form, tag)
//   lexies-connues.txt     known-lexeme codes -> (lemma, category)
//   ponctuation.txt        punctuation signs and their tags (our own entries)
//   traits-lexies.txt      plain and semantic traits of (lemma, category)
//   constructions-verbales.txt  verb tag letters -> constructions, auxiliaries
//   elision-refusee.txt    lemmas refusing elision (trait 1230)
//   elision-facultative.txt  lemmas with optional elision (trait 1229)
//   valeurs-nombres.txt    values of the number words of (lemma, category)
//   classes-noms.txt       classes of the commonest common nouns (persons, things...)
//   modes-introducteurs.txt  words requiring a mood of the clause they introduce
// Texts are UTF-8; lemmas are kept in Mac Roman. Fields are separated by
// tabs or spaces; "#" starts a comment line. A malformed line throws
// ErreurSourceLexique with its file and line.

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"

inline constexpr int kNbCodesVerbaux = 51;
using CodesVerbaux = std::bitset<kNbCodesVerbaux>;

// The reading of the compiler's own data files: calls `traite` with the
// fields (separated by blanks) of every line that is not blank or a
// comment, and `commentaire` (when given) with the fields of every comment
// line after its "#". A file that cannot be opened throws
// ErreurSourceLexique.
using TraiteChamps = std::function<void(const std::vector<std::string>&, int)>;
void PourChaqueLigne(const std::string& chemin, const TraiteChamps& traite, const TraiteChamps& commentaire = nullptr);

// A punctuation sign the source dictionary lacks: an entry of our own.
struct SignePonctuation {
    std::string forme;      // UTF-8, as the dictionary's entries
    std::string etiquette;  // a "po:" tag of categories.txt
};

// Lexical traits that our own data gives a lexeme: plain traits (no value)
// or one semantic trait, the record's trait of meaning.
struct TraitsLexie {
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
    std::vector<int16_t> traits;
    int16_t semantique = 0;  // 1454 to 2008, 0 none
    int ligne = 0;
};

// What a verb's tags give its lexeme (constructions-verbales.txt), merged
// over its entries by union.
struct ConstructionsVerbe {
    uint8_t principales = 0;      // bit k: main construction 2681 + k (the verb header's)
    std::vector<int16_t> traits;  // plain traits of the lexeme record
    bool indirecte = false;       // an indirect construction whose preposition the tag does not give

    void Fusionne(const ConstructionsVerbe& autre);
};

// A lemma of elision-refusee.txt or elision-facultative.txt.
struct LemmeElision {
    std::string lemme;      // Mac Roman
    int16_t categorie = 0;  // 0: every lexeme of the lemma
    int ligne = 0;
};

// A word that requires a mood of the clause it introduces
// (modes-introducteurs.txt): its lemma, its category (0: every lexeme of the
// lemma) and the traits its mood and position give.
struct ModeIntroducteur {
    std::string lemme;      // Mac Roman
    int16_t categorie = 0;  // 0: every lexeme of the lemma
    std::vector<int16_t> traits;
    int ligne = 0;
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

// The value of a number word (valeurs-nombres.txt): 1 to 255, or 1000 + k
// for a multiplier word worth 1000 to the power k (1 to 6).
struct ValeurNombre {
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
    int valeur = 0;
    int ligne = 0;
    bool EstMultiplicateur() const { return valeur > 1000; }
};

// The classes of a common noun (classes-noms.txt): the semantic traits of
// its senses (a person, an animal, a thing, a place or a way, a time, a
// unit, an inhabitant, an organisation) and the plain trait 372 of a
// function or trade, which stands for a person too. An abstract noun is
// listed without a code ("-"): it was reviewed and has none.
struct ClassesNom {
    // The codes a line may give.
    static constexpr int16_t kCodes[] = {1645, 372, 1466, 1511, 1677, 1862, 1703, 1641, 1532};
    static bool EstCodePermis(int code);

    std::string lemme;           // Mac Roman
    std::vector<int16_t> codes;  // in the line's order, no code twice; empty for "-"
    int ligne = 0;

    // The semantic traits the lexeme gets: the line's, with 1645 after 372
    // and 1641 (a trade, an inhabitant: a person) when the line lacks it.
    std::vector<int16_t> TraitsSemantiques() const;
    bool AFonction() const;  // trait 372
};

struct LexieConnue {
    int code = 0;
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
    int ligne = 0;
    std::string nom;  // the code's name in the engine's sources; empty: none

    // A placeholder of our own (lemma "zz..."): an entry the dictionary lacks.
    bool EstEntreePropre() const { return lemme.compare(0, 2, "zz") == 0; }
};

class CorrespondancesLexique {
public:
    // Reads the twelve files of a folder.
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
    // The codes of the candidate comment lines ("# code lemma ..."), in file
    // order, and the path of the file.
    const std::vector<int>& DonneCodesCandidats() const { return mesCodesCandidats; }
    const std::string& DonneCheminLexiesConnues() const { return monCheminLexiesConnues; }
    const std::vector<SignePonctuation>& DonneSignesPonctuation() const { return mesSignesPonctuation; }
    const std::vector<TraitsLexie>& DonneTraitsLexies() const { return mesTraitsLexies; }
    const std::string& DonneCheminTraitsLexies() const { return monCheminTraitsLexies; }

    // What a verb tag (without "po:") gives; false with the reason when its
    // length, or a letter at one of its positions, is not in the file.
    bool DonneConstructions(const std::string& etiquette, ConstructionsVerbe& constructions, std::string& raison) const;
    const std::vector<LemmeElision>& DonneElisionsRefusees() const { return mesElisionsRefusees; }
    const std::vector<LemmeElision>& DonneElisionsFacultatives() const { return mesElisionsFacultatives; }
    const std::vector<ValeurNombre>& DonneValeursNombres() const { return mesValeursNombres; }
    const std::string& DonneCheminValeursNombres() const { return monCheminValeursNombres; }
    const std::vector<ClassesNom>& DonneClassesNoms() const { return mesClassesNoms; }
    const std::string& DonneCheminClassesNoms() const { return monCheminClassesNoms; }
    const std::vector<ModeIntroducteur>& DonneModesIntroducteurs() const { return mesModesIntroducteurs; }

    // The reading of each file separately (tests).
    void LisCategories(const std::string& chemin);
    void LisFormesVerbales(const std::string& chemin);
    void LisGenresNombres(const std::string& chemin);
    void LisMotsGrammaticaux(const std::string& chemin);
    void LisLexiesConnues(const std::string& chemin);
    void LisPonctuation(const std::string& chemin);
    void LisTraitsLexies(const std::string& chemin);
    void LisValeursNombres(const std::string& chemin);
    // Lines "lemma codes [# remark]": the codes separated by blanks, or "-"
    // alone; a code outside ClassesNom::kCodes, a code given twice, "-"
    // with a code or a lemma given twice stops the reading.
    void LisClassesNoms(const std::string& chemin);
    void LisConstructionsVerbales(const std::string& chemin);
    // Both lists; a lemma (with its category) in both stops the reading.
    void LisElisions(const std::string& cheminRefusee, const std::string& cheminFacultative);
    // Lines "lemma category mood [position]": the mood "subjonctif" (trait
    // 2339), "indicatif" (2334) or "imparfait" (2337), the position "debut"
    // (2345) or "preposition" (2338); an unknown mood or position, or a
    // (lemma, category) given twice, stops the reading.
    void LisModesIntroducteurs(const std::string& chemin);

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
    std::vector<int> mesCodesCandidats;
    std::string monCheminLexiesConnues;
    std::vector<SignePonctuation> mesSignesPonctuation;
    std::vector<TraitsLexie> mesTraitsLexies;
    std::string monCheminTraitsLexies;
    std::vector<ValeurNombre> mesValeursNombres;
    std::string monCheminValeursNombres;
    std::vector<ClassesNom> mesClassesNoms;
    std::string monCheminClassesNoms;
    // Verb tags: the groups of positions that are read together (first
    // position, length), and what each group's letters give.
    struct ResultatConstruction {
        int16_t trait = 0;  // 0: nothing
        bool indirecte = false;
    };
    std::vector<std::pair<int, int>> mesGroupesVerbe;
    std::map<std::pair<int, std::string>, ResultatConstruction> mesConstructions;
    std::string monCheminConstructions;
    std::vector<LemmeElision> mesElisionsRefusees;
    std::vector<LemmeElision> mesElisionsFacultatives;
    std::vector<ModeIntroducteur> mesModesIntroducteurs;
};

// Whether a trait code is a plain trait (no payload, no meaning of its own
// to the lexicon reader), which our own data may give a lexeme.
bool EstTraitSimple(int code);
// The verb tag's length: "v", the group and eight positions.
inline constexpr int kLongueurEtiquetteVerbe = 10;

// Strips "po:" and a final "!" ("po:3pl!" -> "3pl").
std::string EtiquetteSansPrefixe(const std::string& champ, const char* prefixe);
