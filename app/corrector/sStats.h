#pragma once
// The statistics of a text or of a sentence: its sizes, its detections by
// kind and group, the occurrences of each prism, and the occurrences of each
// word and of each language of origin.

#include <cstdint>

#include "base/text/TableHache.h"
#include "dictionaries/InfoLangueIndex.h"

// The key of a counted word: its number, a second number and its category.
struct sNoMotCateg {
    std::int32_t noMot = 0;
    std::int32_t noSecond = 0;
    std::uint8_t categ = 0;
    bool operator==(const sNoMotCateg&) const = default;
    // The word number, sign-extended.
    std::uint64_t hash() const { return static_cast<std::uint64_t>(static_cast<std::int64_t>(noMot)); }
};

struct sStats {
    static constexpr int kNbGroupesAlertes = 36;
    static constexpr int kNbGroupesErreurs = 55;
    static constexpr int kNbPrismes = 332;
    // The repetitions prism: -1 until the repetition statistics write it.
    static constexpr int kPrismeRepetitions = 172;

    // Sizes 0, empty frequency tables, detections cleared.
    sStats();
    sStats(const sStats&) = delete;
    sStats& operator=(const sStats&) = delete;

    // Sizes 0, every slot of the frequency tables emptied (their size kept),
    // detections cleared.
    void Vide();
    // Every detection count and table 0, then the repetitions prism -1.
    void VideDetections();

    std::int32_t nbParag = 0;
    std::int32_t nbMots = 0;
    std::int32_t nbCarSansEsp = 0;
    std::int32_t nbCarac = 0;
    std::int32_t nbAlertes = 0;
    std::int32_t nbAmbig = 0;
    std::int32_t nbErreurs = 0;
    std::int32_t nbErreursNC = 0;
    std::int32_t tabAlertes[kNbGroupesAlertes] = {};
    std::int32_t tabErreursMineures[kNbGroupesErreurs] = {};
    std::int32_t tabErreursMajeures[kNbGroupesErreurs] = {};
    std::int32_t tabErreursCorrigees[kNbGroupesErreurs] = {};
    std::int32_t tabOccurPrisme[kNbPrismes] = {};
    bdx::TableHache<sNoMotCateg, unsigned int> freqMots{113, 0.8f};
    bdx::TableHache<diacro::InfoLangueIndex, unsigned int> freqEtymo{113, 0.8f};
};

// The prism a review kind (2 to 68) counts under when the settings enable
// the kind, else 0; kinds outside 3 to 68 need no setting.
std::uint16_t DonnePrismeDeSorte(std::uint16_t sorte);
// The parent of a prism in the prism tree, 0 for none.
std::uint16_t DonnePrismeParent(std::uint16_t prisme);
// a is b or descends from b.
bool EstSousPrisme(std::uint16_t a, std::uint16_t b);
// Counts one occurrence of a prism (kinds 2 to 68 through their prism) and
// of each of its ancestors but the root.
void CompteDetection(sStats& stats, std::uint16_t code);
