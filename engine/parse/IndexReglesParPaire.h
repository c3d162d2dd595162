#pragma once
// The index that finds the binary rules of a pair of categories: one run of
// rule numbers per (left category, right category) pair, in the order the
// rules are tried, and an open-addressing hash table from the pair to the
// start of its run. Super-categories of the rules are expanded when the index
// is built, so the parse does one look-up per pair and never filters.
//
// The probe of a collision advances by one of eight steps (17 ... 191) chosen
// by the left category; the capacity is a prime above 191, so every step is
// coprime with it and a probe visits every slot before it comes back.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/parse/RegleBinaire.h"

class IndexReglesParPaire {
public:
    // First number of a run; alone, it ends the runs.
    static constexpr uint16_t kDebutSerie = 0x8000;
    // A rule whose check can end only on its condition's refusal
    // (DonneReglesRefusees), read with its number.
    static constexpr uint16_t kRegleRefusee = 0x4000;
    static constexpr uint16_t kNumeroRegle = 0x3FFF;
    // No run for the pair.
    static constexpr uint32_t kAucuneSerie = 0xFFFFFFFFu;
    // Rule tables are numbered on 14 bits.
    static constexpr std::size_t kMaxRegles = 0x3FFF;

    IndexReglesParPaire() = default;

    // Builds the index of the rules up to the first record of function 0
    // (or `nbMax` records when none comes first), with the function flags
    // `drapeaux` (300 words; null: none) for the trial order, and the
    // conditions `refusantTout` that refuse every rule (a list ended by a
    // null; null: none). False, and an empty index, when the table holds
    // more than kMaxRegles rules.
    bool Construis(const RegleBinaire* regles, std::size_t nbMax, const uint16_t* drapeaux,
                   const ConditionRegle* refusantTout = nullptr);
    void Vide();

    // Whether the check of each rule (by number) can end only on its
    // condition's refusal: its condition refuses every rule, and its
    // function is neither the conjunct's (2: the completion of a gapped
    // conjunct runs before the condition) nor 9 (whose check skips the
    // condition). Null when `regles` is not the table the index was built
    // from, or when no rule is so.
    const uint8_t* DonneReglesRefusees(const RegleBinaire* regles) const
    {
        return regles == maTable && monNbRefusees != 0 ? mesRefusees.data() : nullptr;
    }
    std::size_t DonneNbReglesRefusees() const { return monNbRefusees; }
    // kRegleRefusee when the index was built from `regles`, else 0: the
    // mask of the runs' bit for that table.
    uint16_t DonneMasqueRefusees(const RegleBinaire* regles) const { return regles == maTable ? kRegleRefusee : 0; }

    // The offset of the pair's run in DonneSeries, or kAucuneSerie.
    uint32_t Cherche(uint16_t gauche, uint16_t droite) const
    {
        if (mesEntrees.empty()) return kAucuneSerie;
        // The look-ups of the rules for any category on one side (two of the
        // three a pair asks) read their own table.
        if (gauche == kToutes && droite < kNbCategories) return mesSeriesToutesAGauche[droite];
        if (droite == kToutes && gauche < kNbCategories) return mesSeriesToutesADroite[gauche];
        // Most pairs have no run (most any-category look-ups): the bit of
        // the pair answers them without a probe. A category beyond 10 bits
        // has no bit and is probed as before.
        if (gauche < kNbCategories && droite < kNbCategories) {
            const uint32_t bit = (static_cast<uint32_t>(gauche) << 10) | droite;
            if ((mesPresences[bit >> 6] & (uint64_t{1} << (bit & 63u))) == 0) return kAucuneSerie;
        }
        const uint32_t capacite = static_cast<uint32_t>(mesEntrees.size());
        const uint32_t cle = (static_cast<uint32_t>(gauche) << 10) | droite;
        uint32_t i = Modulo((static_cast<uint32_t>(gauche) << 10) ^ droite);
        const uint32_t pas = kPas[gauche & 7u];
        for (uint32_t n = 0; n < capacite; ++n) {
            const Entree& e = mesEntrees[i];
            if (e.cle == cle) return e.offset;
            if (e.offset == kAucuneSerie) return kAucuneSerie;
            i += pas;
            if (i >= capacite) i -= capacite;
        }
        return kAucuneSerie;
    }

    const uint16_t* DonneSeries() const { return mesSeries.data(); }
    std::size_t DonneTailleSeries() const { return mesSeries.size(); }
    uint32_t DonneCapacite() const { return static_cast<uint32_t>(mesEntrees.size()); }
    std::size_t DonneNbPaires() const { return monNbPaires; }
    std::size_t DonneNbRegles() const { return monNbRegles; }

    // The capacity for `nbPaires` pairs: the smallest prime at least
    // 4 × nbPaires (so above 1.3 × nbPaires) and above 191.
    static uint32_t CapacitePour(std::size_t nbPaires);

private:
    static constexpr uint32_t kPas[8] = {17, 29, 47, 61, 83, 113, 149, 191};
    // Categories on 10 bits: one presence bit per pair of them.
    static constexpr uint32_t kNbCategories = 1024;
    // The category of the rules for any category (RegleBinaire::kToutesCategories).
    static constexpr uint16_t kToutes = 1023;

    struct Entree {
        uint32_t cle;     // left << 10 | right; kCleVide when empty
        uint32_t offset;  // kAucuneSerie: empty
    };
    // No pair has this key (categories are 10 bits).
    static constexpr uint32_t kCleVide = 0xFFFFFFFFu;

    // x modulo the capacity without a division (x and the capacity below
    // 2^32: the product's high half is exact).
    uint32_t Modulo(uint32_t x) const
    {
        const uint64_t bas = monInverse * x;
        return static_cast<uint32_t>((static_cast<__uint128_t>(bas) * mesEntrees.size()) >> 64);
    }

    void Enregistre(uint16_t gauche, uint16_t droite, uint32_t offset);

    std::vector<Entree> mesEntrees;
    std::vector<uint16_t> mesSeries;
    // Bit (left << 10 | right): the pair has a run (kNbCategories² bits,
    // 128 KB, beside the table of the runs).
    std::vector<uint64_t> mesPresences;
    // The run of (any category, right category) by the right one, of (left
    // category, any category) by the left one: kAucuneSerie when none
    // (kNbCategories words each).
    std::vector<uint32_t> mesSeriesToutesAGauche;
    std::vector<uint32_t> mesSeriesToutesADroite;
    uint64_t monInverse = 0;  // 2^64 / capacity, rounded up
    std::size_t monNbPaires = 0;
    std::size_t monNbRegles = 0;
    // The table the index was built from, and one byte a rule of it: 1 when
    // its check can end only on its condition's refusal.
    const RegleBinaire* maTable = nullptr;
    std::vector<uint8_t> mesRefusees;
    std::size_t monNbRefusees = 0;
};

// The process-wide index of the installed rule table (null before it is
// built). Built by ConstruisListesReglesParPaire, once at start-up under the
// analyser's one-time initialisation; read without locks afterwards.
const IndexReglesParPaire* DonneListesReglesParPaire();
// Builds the index of the installed rule table with the installed function
// flags and publishes it. An earlier index is kept alive (a parse may still
// read it) and freed by DetruisListesReglesParPaire. Not to be called while
// another thread builds.
void ConstruisListesReglesParPaire();
// Frees every index built; no parse may run.
void DetruisListesReglesParPaire();
