#pragma once
// The lexicon as the source gives it, before any encoding: one lexeme per
// (lemma, category), each with its written forms in Mac Roman and, for every
// form, its gender and number (nouns, adjectives and the other inflected
// categories) or its verb form codes (verbs).
//
// Built from the expanded forms of the Hunspell dictionary and the mapping
// files. Forms that cannot be kept are counted by reason: not writable in
// Mac Roman (the form or its lemma), byte reserved by the lexicon, refused
// tag, no category, verb form without a form code. Lexemes are kept in the
// order of (lemma, category) so that two runs give the same lexicon.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/CorrespondancesLexique.h"
#include "engine/lexicon/generateur/ExpanseurHunspell.h"

struct FormeSource {
    std::string forme;   // Mac Roman
    int genre = 0;       // 1 masculine, 2 feminine, 3 both, 0 not given
    int nombre = 0;      // 1 singular, 2 plural, 3 both, 0 not given
    int personne = 0;    // personal pronouns (108 to 113): 1 to 3, 0 not given
    CodesVerbaux codes;  // verbs only
};

// A sense that the sememe writer (SememesLexique) gives a lexeme: a semantic
// trait (1454 to 2008), qualified by a class (581 to 588) or not (0).
struct SememeSource {
    uint16_t classe = 0;
    uint16_t code = 0;
    bool operator==(const SememeSource&) const = default;
};

struct LexemeSource {
    std::string lemme;  // Mac Roman
    int16_t categorie = 0;
    int16_t trait = 0;            // trait of meaning: 1783 first names, 1726 family names, traits-lexies.txt's
    std::vector<int16_t> traits;  // plain lexical traits (our own data, the verb tags)
    // The senses of the sememe writer, one a code, after the trait of
    // meaning (SememesLexique).
    std::vector<SememeSource> sememes;
    uint8_t constructions = 0;  // verbs: bit k, main construction 2681 + k (the verb header's)
    bool indirecte = false;     // verbs: a tag "n" (transitive indirect, preposition not given)
    // Number words: the value kept with the inflection (valeurs-nombres.txt):
    // 1 to 255, or 1000 + k for a multiplier word; 0 none.
    int valeur = 0;
    // Verbs: the distinct tags of its entries, each with the first .dic
    // line that gave it.
    std::vector<std::pair<std::string, int>> etiquettesVerbe;
    int ligne = 0;  // first .dic line that gave it
    // Whether its entries keep their case (KEEPCASE): -1 no form yet, 1
    // every form's entry does, 0 one does not.
    int8_t casseGardee = -1;
    std::vector<FormeSource> formes;  // distinct forms, in order of first appearance

    bool EstVerbe() const { return categorie == 151; }
    bool EstFlechi() const { return categorie >= 42 && categorie <= 150; }
    // The form's index, -1 when absent.
    int Cherche(const std::string& forme) const;
};

struct CompteursSource {
    long formesRecues = 0;
    long formesGardees = 0;       // (form, lexeme) pairs kept
    long refusMacRomanForme = 0;  // distinct forms
    long refusMacRomanLemme = 0;  // distinct forms whose lemma Mac Roman cannot write
    long refusOctetReserve = 0;
    long refusEtiquette = 0;
    long refusSansCategorie = 0;
    long refusVerbeSansCode = 0;
    std::map<std::string, long> etiquettesInconnues;   // tag -> forms
    std::map<std::u32string, long> caracteresAbsents;  // character -> forms
    // Verb constructions (constructions-verbales.txt): verbs by trait or
    // construction, and the verbs whose entries carry different tags.
    long verbesTransitifs = 0;    // 2681
    long verbesIntransitifs = 0;  // 2684
    long verbesIndirects = 0;     // transitive indirect, preposition not given
    long verbesPronominaux = 0;   // 2671
    long verbesImpersonnels = 0;  // 2670
    long verbesEtre = 0;          // 2665
    long verbesEtreOuAvoir = 0;   // 2666
    long verbesCopules = 0;       // 2658
    long verbesEtiquettesFusionnees = 0;
    // Grammatical words (mots-grammaticaux.txt).
    long lecturesRemplacees = 0;                                       // readings the file gave a form
    std::map<std::pair<int16_t, int16_t>, long> changementsCategorie;  // (tag's, file's) -> readings
    long formesDeplacees = 0;                                          // readings under another lemma
};

class LexiqueSource {
public:
    explicit LexiqueSource(const CorrespondancesLexique& correspondances) : mesCorrespondances(correspondances) {}

    // Adds one expanded form to its lexemes.
    void Ajoute(const FormeExpansee& forme);

    // The lexemes in (lemma bytes, category) order.
    const std::map<std::pair<std::string, int16_t>, LexemeSource>& DonneLexemes() const { return mesLexemes; }
    const LexemeSource* Cherche(const std::string& lemme, int16_t categorie) const;
    // Gives a lexeme the traits of our own data; false when the source has
    // no such lexeme. Throws ErreurSourceLexique (traits-lexies.txt's line)
    // for a semantic trait given to a lexeme that has another trait of
    // meaning.
    bool AjouteTraits(const TraitsLexie& traits);
    // Gives a number word its value; false when the source has no such
    // lexeme. Throws ErreurSourceLexique (valeurs-nombres.txt's line) when a
    // multiplier value and trait 1220 (from traits-lexies.txt) do not go
    // together.
    bool MetsValeurNombre(const ValeurNombre& valeur);
    // Gives a plain trait to every lexeme of a lemma (to the lexeme of the
    // category when it is not 0); the number of lexemes given it.
    int AjouteTraitLemme(const std::string& lemme, int16_t categorie, int16_t trait);
    // After the dictionary: each verb's constructions and traits from the
    // tags of its entries (merged by union), counted. Throws
    // ErreurSourceLexique with the dictionary's file and line for a tag
    // that constructions-verbales.txt cannot read.
    void TermineVerbes(const std::string& cheminDictionnaire);
    // After the dictionary: the lexemes whose every entry keeps its case get
    // the trait 1420 (a text of another case is not the word; «gr», «Mo»,
    // but not «bit», which the dictionary also gives as a plain noun);
    // their number.
    int TermineCasseGardee();
    // After the dictionary: adds the grammatical words of our own (lines
    // whose tag is "-") and checks the other lines. Gives the lines whose
    // form the dictionary lacks; throws ErreurSourceLexique for a line whose
    // form the dictionary gives with other tags only (or that it gives
    // although the line makes it an entry of our own).
    std::vector<const LectureMotGrammatical*> TermineMotsGrammaticaux();
    // Adds a lexeme of our own whose one form is its lemma (Mac Roman), of
    // both genders and numbers; false when the source already has that
    // (lemma, category).
    bool AjouteEntreePropre(const std::string& lemme, int16_t categorie);
    const CompteursSource& DonneCompteurs() const { return mesCompteurs; }

    // For the sememe writer: the lexeme to give senses, null when absent.
    LexemeSource* ChercheModifiable(const std::string& lemme, int16_t categorie);
    // Makes the dictionary's noun (45) of a capitalised lemma a proper noun
    // (68) that takes a determiner (trait 1128): the dictionary tags the
    // names that take an article («la France», «le Rhin») as nouns. Null
    // when the noun is absent or the proper noun exists already.
    LexemeSource* FaisNomPropre(const std::string& lemme);

private:
    struct Lecture {
        int16_t categorie;
        int16_t trait;
        const LectureMotGrammatical* ligne;  // null: the tag's own reading
        const std::string* etiquette;        // the tag (verbs), null for an entry of our own
    };
    // Adds one reading of a form (Mac Roman) to its lexeme.
    void AjouteLecture(const std::string& forme, const std::string& lemme, const Lecture& lecture, int genre,
                       int nombre, int personne, const FormeExpansee* source);

    const CorrespondancesLexique& mesCorrespondances;
    std::map<std::string, std::set<std::string>> mesEtiquettesGrammaticales;  // named forms -> tags seen
    std::map<std::pair<std::string, int16_t>, LexemeSource> mesLexemes;
    CompteursSource mesCompteurs;
    std::set<std::u32string> mesFormesRefusees;  // distinct forms skipped for Mac Roman
};
