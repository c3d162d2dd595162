#pragma once
// The multi-word search's sources over the language engine: a private
// query interface with its own analyser (which also rebuilds readings from
// lexeme numbers), the combinations data, the installed analogy index, the
// definitions converter and the synonyms converter.
//
// The built readings are those the analyser makes for a text or a run of
// words the lexicon does not know: copies of its fixed readings of the
// unknown-word classes (numbers 9 to 20), or readings without lexeme; a
// reading's
// mark is its distance from the written form (0 for a reading of the form
// itself). A word's multi-word synonyms are gathered from its thesaurus
// trees as the analogy index was written from them, so that a record's rank
// names the same synonym.

#include <memory>

#include "dictionaries/articles/SourcesMultiMots.h"

class Analex;
class InterfaceAnalex;
class IndexAnalogies;
class Tas;
namespace combi2 {
class DonneesCombi;
}

class SourcesMultiMotsMoteur : public SourcesMultiMots {
public:
    // The process's combinations data and analogy index.
    explicit SourcesMultiMotsMoteur(Tas* tasRequete);
    // Given ones (either may be null: nothing from it).
    SourcesMultiMotsMoteur(Tas* tasRequete, const combi2::DonneesCombi* combinaisons, IndexAnalogies* analogies);
    ~SourcesMultiMotsMoteur() override;

    std::int32_t NoLexie(Mot* mot) override;
    std::int32_t Debut(Mot* mot) override;
    std::int32_t Fin(Mot* mot) override;
    std::uint16_t Categorie(Mot* mot) override;
    bool EstVerbe(Mot* mot) override;
    std::uint16_t Modes(Mot* mot) override;
    int MarqueLecture(Mot* mot) override;
    bool EstLectureConstruite(Mot* mot) override;
    UniChaine FormeLexie(Mot* mot) override;
    UniChaine FormeAffichee(Mot* mot, int option) override;
    UniChaine EtiquetteLongue(Mot* mot) override;
    UniChaine EtiquetteCourte(Mot* mot) override;
    int NbCombinaisons(Mot* mot) override;
    void ChercheCombinaisons(const std::vector<combi2::MotRequeteCombi>& groupement,
                             std::vector<combi2::CooccurrenceMultiMots>& sortie, std::set<std::int32_t>& memo) override;
    bool Relations(std::int32_t noLexie, std::vector<RelationMot>& sortie) override;
    Mot* LectureDeLexie(std::int32_t noLexie) override;
    void Definitions(Mot* mot, ListesDefinitionsMot& sortie) override;
    void Synonymes(Mot* mot, ListesSynonymesMot& sortie) override;
    void Formes(Mot* mot, std::set<UniChaine>& sortie) override;

    // The analyser of its own (null when the lexicon cannot be opened).
    Analex* DonneAnalex();

private:
    Tas* monTasRequete = nullptr;
    std::unique_ptr<InterfaceAnalex> monInterfaceAnalex;
    const combi2::DonneesCombi* mesCombinaisons = nullptr;
    IndexAnalogies* mesAnalogies = nullptr;
    // The fixed readings of the unknown-word classes, and their lexemes.
    static constexpr int kPremierInconnu = 9;
    static constexpr int kDernierInconnu = 20;
    std::set<std::int32_t> mesLexiesInconnues;
};
