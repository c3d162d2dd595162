#pragma once
// What the multi-word search reads of the language engine and of the
// dictionaries' data, behind one interface: the questions it asks of a word
// reading, the combinations engine, the analogy index's records, a reading
// rebuilt from a lexeme number, and the definitions, locutions, synonyms and
// forms of a word. SourcesMultiMotsMoteur answers over the engine; the tests
// answer with plain records.
//
// Readings are the engine's (Mot), handed around as opaque pointers; their
// positions are word indexes in the query, the end excluded (the
// analyser's AnalyseMots gives them so).

#include <cstdint>
#include <set>
#include <vector>

#include "base/io/EntreeAnalogie.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/combi/ChercheCombinaisons.h"

class Mot;

// A record of the analogy index: the lexeme whose item holds the word
// (monNoMot), the kind of item (monType), a byte of flags (monAttribut; bit 0
// for synonyms) and the item's rank among that lexeme's items of the kind
// (monNumero). Two records name the same item when their lexeme, kind and
// rank agree.
using RelationMot = bdx::EntreeAnalogie;

// The definitions lists of one word, from its definitions article.
struct ListesDefinitionsMot {
    // Definition blocks, each a list of definition texts.
    std::vector<std::vector<UniChaine>> definitions;
    struct Entree {
        std::vector<UniChaine> formes;
        std::vector<UniChaine> definitions;
    };
    std::vector<Entree> locutions;
    std::vector<Entree> locutionsFautives;
};

// The multi-word synonyms and antonyms of one word, in the thesaurus's
// order.
struct ListesSynonymesMot {
    std::vector<UniChaine> synonymes;
    std::vector<UniChaine> antonymes;
};

class SourcesMultiMots {
public:
    virtual ~SourcesMultiMots() = default;

    // ---- A reading
    virtual std::int32_t NoLexie(Mot* mot) = 0;
    virtual std::int32_t Debut(Mot* mot) = 0;
    // One past the reading's last word.
    virtual std::int32_t Fin(Mot* mot) = 0;
    virtual std::uint16_t Categorie(Mot* mot) = 0;
    virtual bool EstVerbe(Mot* mot) = 0;
    virtual std::uint16_t Modes(Mot* mot) = 0;  // 16: infinitive
    // 0 for a reading of the form as written, else how far the analyser went
    // from it (a corrected reading).
    virtual int MarqueLecture(Mot* mot) = 0;
    // The analyser made the reading itself, no lexicon entry behind it (a
    // word or a run of words it does not know).
    virtual bool EstLectureConstruite(Mot* mot) = 0;
    virtual UniChaine FormeLexie(Mot* mot) = 0;
    // The form shown for the reading with a display option.
    virtual UniChaine FormeAffichee(Mot* mot, int option) = 0;
    virtual UniChaine EtiquetteLongue(Mot* mot) = 0;
    virtual UniChaine EtiquetteCourte(Mot* mot) = 0;

    // ---- The combinations engine
    virtual int NbCombinaisons(Mot* mot) = 0;
    virtual void ChercheCombinaisons(const std::vector<combi2::MotRequeteCombi>& groupement,
                                     std::vector<combi2::CooccurrenceMultiMots>& sortie,
                                     std::set<std::int32_t>& memo) = 0;

    // ---- The dictionaries' data
    // The analogy index's records of a lexeme (emptied first); false
    // without any.
    virtual bool Relations(std::int32_t noLexie, std::vector<RelationMot>& sortie) = 0;
    // A reading of a lexeme, in the search's heap; null when none.
    virtual Mot* LectureDeLexie(std::int32_t noLexie) = 0;
    virtual void Definitions(Mot* mot, ListesDefinitionsMot& sortie) = 0;
    virtual void Synonymes(Mot* mot, ListesSynonymesMot& sortie) = 0;
    // Every written form of the reading's word.
    virtual void Formes(Mot* mot, std::set<UniChaine>& sortie) = 0;
};
