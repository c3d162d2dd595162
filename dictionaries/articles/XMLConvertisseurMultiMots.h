#pragma once
// The multi-word search: turns the readings of a query of several words
// into the results of a new XMLGenerateurMultiMots. It finds the items in
// which two or more of the query's words meet:
// - cooccurrences the combinations engine knows for groupings of the query
//   words, with an example sentence and its source;
// - an item of one query word that holds another (a definition, a locution,
//   a definition of a locution: search A);
// - an item of a third word that holds two of them (the same, and the
//   multi-word synonyms and antonyms: search B), read from the analogy
//   index's records of the query words.
//
// Bounds: the query words are those of the first 7 positions (for the
// groupings too), a grouping holds at most five readings and the walk of the
// groupings stops at the first score of 1 or less and at the first change
// of score after a find; every item index past a word's lists gives empty
// texts. Each word's definitions, synonyms, forms and eligibility are read
// once per search (the converter's caches).
//
// One converter serves one search. The readings it builds live in the
// caller's heap, which the caller empties before its next search; the
// generator it returns holds copies of every text and no reading, so that
// the caller may keep it.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/SourcesMultiMots.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"

class Liste;
class Mot;
class Tas;

// The results under one key: its lists, and the query readings it covers
// ordered by position, two readings of which one starts inside the other
// counting once.
struct GroupeMultiMots {
    multimots::ResultatMultiMots resultat;
    std::vector<Mot*> lectures;
};

class XMLConvertisseurMultiMots {
public:
    // Over the engine: a private query interface and its own analyser, the
    // installed combinations data and analogy index. `tas` is the caller's
    // working heap.
    explicit XMLConvertisseurMultiMots(Tas* tas);
    // Over other sources (kept, not owned by the caller any more).
    XMLConvertisseurMultiMots(Tas* tas, std::unique_ptr<SourcesMultiMots> sources);
    virtual ~XMLConvertisseurMultiMots();
    XMLConvertisseurMultiMots(const XMLConvertisseurMultiMots&) = delete;
    XMLConvertisseurMultiMots& operator=(const XMLConvertisseurMultiMots&) = delete;

    // The search of a query: its text, its readings in the analyser's order,
    // whether a dictionary form matches the query once folded, whether the
    // text came from the clipboard. A new generator the caller owns.
    std::unique_ptr<XMLGenerateurMultiMots> Convertis(const UniChaine& requete, const std::vector<Mot*>& lectures,
                                                      bool estVedetteVoisine, bool pressePapier);

    // The readings of an analyser's list, in its order.
    static std::vector<Mot*> DonneLectures(Liste* liste);

    // A word element (kind 1): the reading's form for the display option,
    // its labels and lexeme, priority 2, the identifier given or
    // "mot_<lexeme>_<lexeme's form>".
    multimots::Element DonneElementMot(Mot* mot, const UniChaine& id, int option);
    // The result under `cle` gets `element` in its list of that kind and
    // relation (made at the end when new) and covers the readings; a stored
    // key of lower priority gives way to `cle`; an element already there
    // keeps its place and gains the new one's spans.
    void AjouteAuResultat(const multimots::Element& cle, std::uint8_t typeListe, std::uint8_t relation,
                          const multimots::Element& element, const std::vector<Mot*>& lectures);
    // A link word: a preposition, conjunction or article category (4, 154,
    // 329) read as written.
    bool EstMotDeLiaison(Mot* mot);

    // One grouping of eligible readings: its (reading, link word or null)
    // entries in increasing position and its score.
    struct Groupement {
        std::vector<combi2::MotRequeteCombi> entrees;
        double score = 0;
    };
    // The groupings of the eligible readings from `debutMin` on, after the
    // link word `lien` (or none), at depth `profondeur`: each reading
    // weighs 1.0 (1.7 after a link word, 0.3 less when corrected) and is
    // followed by the groupings of the readings after it while the depth is
    // 3 or less; a link word raises the weight of the reading after it and
    // is no entry itself.
    std::vector<Groupement> ConstruisGroupements(std::int32_t debutMin, Mot* lien, int profondeur);

    // The item fetches of a lexeme's reading by rank (empty texts past the
    // lists): a definition counted across the blocks; a definition of a
    // locution (or faulty locution) with its entry's first form; a locution
    // form (or faulty) with its entry's first definition; the rank-th
    // multi-word synonym (or antonym), false past the list.
    void DonneDefinitionDeMot(Mot* mot, int rang, UniChaine& definition);
    void DonneDefinitionDeLocution(Mot* mot, int rang, UniChaine& definition, UniChaine& locution);
    void DonneDefinitionDeLocutionFautive(Mot* mot, int rang, UniChaine& definition, UniChaine& locution);
    void DonneLocution(Mot* mot, int rang, UniChaine& locution, UniChaine& definition);
    void DonneLocutionFautive(Mot* mot, int rang, UniChaine& locution, UniChaine& definition);
    bool DonneSynonymeLocution(Mot* mot, int rang, bool antonyme, UniChaine& synonyme);

    using Groupes = std::map<multimots::Element, GroupeMultiMots, multimots::OrdreElements>;
    // The results under construction (those of the last search).
    const Groupes& DonneGroupes() const { return mesGroupes; }
    // The eligible readings and the query words of the last search.
    const std::vector<Mot*>& DonneEligibles() const { return mesEligibles; }
    const std::vector<Mot*>& DonneMotsRequete() const { return mesMotsRequete; }

    static constexpr int kNbPositionsMax = 7;
    static constexpr std::size_t kNbLecturesGroupementMax = 5;

private:
    // A query word: its reading, its element and its records.
    struct MotRequete {
        Mot* mot = nullptr;
        multimots::Element element;
        std::vector<RelationMot> relations;
        std::set<std::tuple<std::uint32_t, std::uint8_t, std::uint16_t>> items;
    };

    static std::tuple<std::uint32_t, std::uint8_t, std::uint16_t> CleItem(const RelationMot& r);
    void ChercheCooccurrences();
    // A definition item of `porteur` (kinds 1, 3, 11 of the record) under
    // the word key given, or under its locution's key (same priority): the
    // definition with the spans of W's and V's forms, its identifier ending
    // with `finId`.
    void AjouteDefinition(const RelationMot& r, Mot* porteur, const multimots::Element& cleMot, std::uint32_t lexie,
                          const UniChaine& finId, Mot* w, Mot* v);
    // A locution item of `porteur` (kinds 5, 10): the form as key, its first
    // definition as element, one identifier for both.
    void AjouteLocution(const RelationMot& r, Mot* porteur, std::uint32_t lexie, Mot* w, Mot* v);
    void ChercheDansMotsRequete(const MotRequete& w);
    void ChercheDansTiers(const MotRequete& w);
    bool Chevauchent(Mot* a, Mot* b);
    // The occurrences of the forms of the readings in a text (whole words,
    // outside markup), as highlight spans.
    std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> DonneSurlignements(const UniChaine& texte,
                                                                                     const std::vector<Mot*>& mots);
    // A word's entry of a cache, filled on first request.
    template <typename Listes, typename Remplis>
    const Listes& DonneEnCache(std::map<int, Listes>& cache, Mot* mot, Remplis remplis);
    const ListesDefinitionsMot& Definitions(Mot* mot);
    const ListesSynonymesMot& Synonymes(Mot* mot);
    const std::set<UniChaine>& Formes(Mot* mot);
    // The text at `rang` counting the `comptes` lists of the entries in
    // order, with the first text of the `premier` list of its entry; both
    // empty past the lists.
    using TexteEntree = std::vector<UniChaine> ListesDefinitionsMot::Entree::*;
    static void DonneDansEntrees(const std::vector<ListesDefinitionsMot::Entree>& entrees, int rang,
                                 TexteEntree comptes, TexteEntree premier, UniChaine& texte, UniChaine& compagnon);

    std::map<int, ListesDefinitionsMot> mesDefinitionsParLexie;
    std::map<int, ListesSynonymesMot> mesSynonymesParLexie;
    Groupes mesGroupes;
    Tas* monTasRequete = nullptr;
    std::unique_ptr<SourcesMultiMots> mesSources;
    std::map<int, std::set<UniChaine>> mesFormesParLexie;
    std::map<int, bool> mesEligibilitesParLexie;
    std::vector<Mot*> mesEligibles;
    std::vector<Mot*> mesMotsRequete;
    std::vector<MotRequete> mesRequete;
};
