/*
 * Lets the multi-word search run without an engine: Lecture and Mot_ store a LectureEssai and pass
 * its address off as a Mot pointer, and the overrides cast it back with De to read its fields or
 * find its lexeme's row in a table. A test fills the tables and makes its words first, then runs
 * the search. The counters and groupementsDemandes grow with each request and are not reset here,
 * so a second search on the same object adds to them.
 */
#pragma once
// Sources of the multi-word search for the tests: readings are plain
// records handed out as opaque Mot pointers, and every answer of the
// engine and the data is a table the test fills. The requests the search
// makes are recorded.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/articles/SourcesMultiMots.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace multimots_essai {

// fin is one past the last position, so the defaults cover the single position 0.
struct LectureEssai {
    std::int32_t lexie = 0;
    std::int32_t debut = 0;
    std::int32_t fin = 1;
    std::uint16_t categorie = 45;
    bool verbe = false;
    std::uint16_t modes = 0;
    int marque = 0;
    bool construite = false;
    std::string forme;
    std::string etiquette = "nom";
};

// Valid only for pointers that Lecture made; a real Mot would be read with the wrong layout. The
// pointer must never be used as a Mot.
inline LectureEssai* De(Mot* m)
{
    return reinterpret_cast<LectureEssai*>(m);
}

class SourcesEssai : public SourcesMultiMots {
public:
    // A deque because push_back leaves its elements where they are: the Mot pointers already
    // handed out stay valid as readings are added. A vector could move them.
    std::deque<LectureEssai> lectures;
    std::map<std::int32_t, int> combinaisons;
    std::map<std::int32_t, std::vector<RelationMot>> relations;
    std::map<std::int32_t, LectureEssai> lexies;  // LectureDeLexie
    std::map<std::int32_t, ListesDefinitionsMot> definitions;
    std::map<std::int32_t, ListesSynonymesMot> synonymes;
    // The cooccurrences of a grouping, given its (lexeme, link lexeme)
    // entries.
    std::function<std::vector<combi2::CooccurrenceMultiMots>(const std::vector<combi2::MotRequeteCombi>&)>
        cooccurrences;
    // What was asked.
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> groupementsDemandes;
    // Counted by lexeme and not by pointer, so two readings of one lexeme share a counter.
    std::map<std::int32_t, int> nbDefinitions, nbSynonymes, nbCombinaisons;

    // Stores a copy, so later changes to the argument do not reach the reading handed out.
    Mot* Lecture(const LectureEssai& l)
    {
        lectures.push_back(l);
        return reinterpret_cast<Mot*>(&lectures.back());
    }
    // A word of the query at a position.
    Mot* Mot_(std::int32_t lexie, const char* forme, std::int32_t position, std::uint16_t categorie = 45)
    {
        LectureEssai l;
        l.lexie = lexie;
        l.forme = forme;
        l.debut = position;
        l.fin = position + 1;
        l.categorie = categorie;
        return Lecture(l);
    }

    std::int32_t NoLexie(Mot* m) override { return De(m)->lexie; }
    std::int32_t Debut(Mot* m) override { return De(m)->debut; }
    std::int32_t Fin(Mot* m) override { return De(m)->fin; }
    std::uint16_t Categorie(Mot* m) override { return De(m)->categorie; }
    bool EstVerbe(Mot* m) override { return De(m)->verbe; }
    std::uint16_t Modes(Mot* m) override { return De(m)->modes; }
    int MarqueLecture(Mot* m) override { return De(m)->marque; }
    bool EstLectureConstruite(Mot* m) override { return De(m)->construite; }
    UniChaine FormeLexie(Mot* m) override { return article_essai::U(De(m)->forme.c_str()); }
    UniChaine FormeAffichee(Mot* m, int option) override
    {
        // Option 32 leaves a visible trace, "chat(32)", so a test can tell which option the search
        // used.
        return article_essai::U((De(m)->forme + (option == 32 ? "(32)" : "")).c_str());
    }
    UniChaine EtiquetteLongue(Mot* m) override { return article_essai::U(De(m)->etiquette.c_str()); }
    UniChaine EtiquetteCourte(Mot* m) override
    {
        // "nom" gives "n." and an empty label gives "." alone. One byte is taken, so the label
        // should begin with an ASCII letter.
        return article_essai::U((De(m)->etiquette.substr(0, 1) + ".").c_str());
    }
    int NbCombinaisons(Mot* m) override
    {
        // Counted before the lookup, so a lexeme without a row is counted too.
        ++nbCombinaisons[De(m)->lexie];
        auto it = combinaisons.find(De(m)->lexie);
        return it != combinaisons.end() ? it->second : 0;
    }
    void ChercheCombinaisons(const std::vector<combi2::MotRequeteCombi>& g,
                             std::vector<combi2::CooccurrenceMultiMots>& sortie, std::set<std::int32_t>&) override
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> d;
        // 0 stands for an entry without a link word, so test lexemes should start at 1 to stay
        // distinct from it.
        for (const auto& e : g) d.push_back({De(e.mot)->lexie, e.motLiaison ? De(e.motLiaison)->lexie : 0});
        groupementsDemandes.push_back(d);
        // Without a function the output is left as the caller passed it; with one it is replaced,
        // not extended.
        if (cooccurrences) sortie = cooccurrences(g);
    }
    bool Relations(std::int32_t lexie, std::vector<RelationMot>& sortie) override
    {
        auto it = relations.find(lexie);
        // The output is overwritten even for an unknown lexeme, so relations from an earlier call
        // cannot remain and make the result true.
        sortie = it != relations.end() ? it->second : std::vector<RelationMot>{};
        return !sortie.empty();
    }
    Mot* LectureDeLexie(std::int32_t lexie) override
    {
        auto it = lexies.find(lexie);
        // Each request adds a new copy, so asking twice for one lexeme gives two different
        // pointers; compare lexemes, not addresses.
        return it != lexies.end() ? Lecture(it->second) : nullptr;
    }
    void Definitions(Mot* m, ListesDefinitionsMot& sortie) override
    {
        ++nbDefinitions[De(m)->lexie];
        auto it = definitions.find(De(m)->lexie);
        // Unlike Relations, a lexeme without a row leaves the output untouched.
        if (it != definitions.end()) sortie = it->second;
    }
    void Synonymes(Mot* m, ListesSynonymesMot& sortie) override
    {
        ++nbSynonymes[De(m)->lexie];
        auto it = synonymes.find(De(m)->lexie);
        if (it != synonymes.end()) sortie = it->second;
    }
    void Formes(Mot* m, std::set<UniChaine>& sortie) override { sortie.insert(FormeLexie(m)); }
};

// The argument order is not the field order: the rank goes to monNumero and the optional flags to
// monAttribut.
inline RelationMot Relation(std::uint32_t cible, std::uint8_t genre, std::uint16_t rang, std::uint8_t drapeaux = 0)
{
    RelationMot r;
    r.monNoMot = cible;
    r.monType = genre;
    r.monAttribut = drapeaux;
    r.monNumero = rang;
    return r;
}

}  // namespace multimots_essai
