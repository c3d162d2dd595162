#pragma once
// The verbs' cooccurrence records: each verb's constructions (from its tags,
// or the reviewed line of constructions-verbes.txt that replaces them), laid
// out in the cooccurrence tables of "Zaduzodu.cooc" (the format of
// engine/lexicon/TablesCooc.h), and the two offsets each verb header carries.
//
// Constructions from the merged tag letters: "t" cod, "i" sujet (the
// subject alone), "p" pron, the copula "e" attr, "n" (whose preposition the
// tag does not give) à and de at weight class 4, counted; a transitive verb
// without "i" also gets sujet at class 4, a verb with none sujet. Main
// constructions weigh class 6. A line "verb + constructions" adds to the
// tags' (our copula list).
//
// Each construction gives four entries: itself, and itself with the free
// complements ("libre") on relation 6, 6+12 and 6+12+13 (an entry completes
// only once all its relations are filled). Layout:
//   - condition lists (sorte 4): one per distinct list of codes;
//   - relation lists: each entry's (its sets' lists by relation), and each
//     verb's dictionary-level one (the union of its sets' codes by
//     relation), shared by content; bytes 0 to 26 are padding, so that no
//     relation-list offset reads as a group number, and the commonest
//     verb's list sits at 27;
//   - group lists: the 26 constructions most verbs have are shared groups
//     of their four entries; a record list refers to them in 5 bytes each
//     (group number, weight class); the other constructions are written as
//     four records (relation-list offset, weight class);
//   - record lists: one per distinct list of (construction, class), ended
//     by 0; the commonest sits at offset 2, so that its verbs use the short
//     form (27, 2) of the header.
// Dependant lists, pair traits 2419-2422 and alerts stay empty.
//
// More than 64 entries for a verb, or an offset past 17 bits (a group
// offset past 16), throws std::length_error naming the verb.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/generateur/ConstructionsCooc.h"
#include "engine/lexicon/generateur/FrequencesLexique.h"
#include "engine/lexicon/generateur/LexiqueSource.h"

// What a verb header carries of the cooccurrences.
struct EnTeteCooc {
    uint32_t relations = 0;  // dictionary-level relation list
    uint32_t records = 0;    // record list
    // The short form: relation list 27, record list 2.
    bool Court() const { return relations == kRelationsCourt && records == kRecordsCourt; }
    // Bits 1 (2682) and 2 (2683) that a reviewed verb's main constructions
    // (class 6) with the set «à» or «de» add to the main constructions of
    // its header.
    uint8_t constructions = 0;

    static constexpr uint32_t kRelationsCourt = 27;
    static constexpr uint32_t kRecordsCourt = 2;
};

struct RapportCooccurrences {
    bool present = false;
    long verbes = 0;
    long parEtiquettes = 0;
    long revises = 0;
    // Verbs by set (their constructions holding it), in the report's order.
    std::map<std::string, long> parEnsemble;
    long sujetsForts = 0;    // sujet at class 6 or more
    long sujetsFaibles = 0;  // below
    long indirectsNonRevises = 0;
    long listesRecords = 0;
    long listesGroupes = 0;
    long listesRelations = 0;
    long listesConditions = 0;
    long verbesForme27 = 0;  // verbs of the short form
    std::size_t tailleFichier = 0;
    std::vector<std::string> revisesAbsents;  // UTF-8
    // The commonest verbs (rank by class over their own forms) without a
    // reviewed line; empty without word frequencies (sansFrequences).
    std::vector<std::string> premiersNonRevises;
    bool sansFrequences = false;
    double secondes = 0;  // the step (set by the compiler)

    std::string Texte() const;
};

class EcrivainCooccurrences {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.cooc";
    static constexpr int kNbPremiers = 200;
    static constexpr int kMaxEntrees = 64;

    explicit EcrivainCooccurrences(const ConstructionsCooc& donnees) : mesDonnees(donnees) {}

    // Builds every verb's records and the tables; the frequencies (null
    // without them) rank the commonest verbs for the report.
    void Construis(const LexiqueSource& lexique, const FrequencesLexique* frequences);

    // The header of a verb lexeme; null for any other lexeme.
    const EnTeteCooc* DonneEnTete(const LexemeSource* lexeme) const;
    // The image of the tables (the file adds its checksum,
    // TablesCooc::ImageFichier).
    const std::vector<uint8_t>& DonneImage() const { return monImage; }
    const RapportCooccurrences& DonneRapport() const { return monRapport; }
    // A verb's constructions, in entry order (for the tests); empty for a
    // lexeme that is not a verb.
    std::vector<ConstructionCooc> DonneConstructions(const LexemeSource* lexeme) const;

    // The construction that the tags give (no reviewed line), for the tests.
    std::vector<ConstructionCooc> ConstructionsDesEtiquettes(const LexemeSource& lx) const;

private:
    struct Verbe {
        const LexemeSource* lexeme = nullptr;
        // (index in mesConstructions, weight class), in entry order.
        std::vector<std::pair<int, int>> constructions;
        EnTeteCooc entete;
    };
    int IndexConstruction(const ConstructionCooc& c);
    void Ajoute(std::vector<std::pair<int, int>>& liste, const ConstructionCooc& c, bool sansDouble);
    std::vector<std::string> Premiers(const LexiqueSource& lexique, const FrequencesLexique& frequences) const;

    const ConstructionsCooc& mesDonnees;
    std::vector<ConstructionCooc> mesConstructions;  // distinct, weight class unused
    std::map<std::string, int> mesIndexConstructions;
    std::vector<Verbe> mesVerbes;  // in lexeme order
    std::map<const LexemeSource*, std::size_t> mesIndexVerbes;
    std::vector<uint8_t> monImage;
    RapportCooccurrences monRapport;
};
