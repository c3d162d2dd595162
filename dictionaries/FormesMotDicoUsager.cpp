/*
 * Translates a word's feature bits between two layouts through one table, read forwards by
 * DonneBitsTraitsMot and backwards by EncodeTraitsMot. It also holds the process's generator of
 * word forms behind a mutex: MetsGenerateurFormesMot replaces it and GenereFormesMot calls it,
 * answering false while none is set.
 */
#include "dictionaries/FormesMotDicoUsager.h"

#include <array>
#include <mutex>
#include <utility>

#include "dictionaries/MotDicoUsager.h"

namespace {

// A bit of the feature word and the bit it gives in the record.
struct Correspondance {
    std::uint16_t mot;
    std::uint64_t enregistrement;
};

// The correspondences of each kind of word (1 to 6; the others have none).
struct TraitsDeSorte {
    // Sized for the longest row. Shorter rows are padded with zeros, so loops stop at `nombre`.
    std::array<Correspondance, 11> paires;
    std::size_t nombre;
};

// Row i serves kind i + 1. Feature bits are reused from row to row (0x40 gives 0x2 for kind 1, 0x8
// for kind 2), but a record bit appears in one row only.
constexpr std::array<TraitsDeSorte, 6> kTraits = {{
    {{{{0x40, 0x2}, {0x20, 0x1}}}, 2},
    {{{{0x10, 0x4}, {0x40, 0x8}, {0x20, 0x10}}}, 3},
    {{{{0x10, 0x20}, {0x20, 0x40}, {0x40, 0x80}}}, 3},
    {{{{0x20, 0x1000}, {0x4, 0x100}, {0x40, 0x400}, {0x8, 0x800}, {0x10, 0x200}}}, 5},
    {{{{0x40, 0x4000},
       {0x2000, 0x2000},
       {0x8, 0x8000},
       {0x4, 0x10000},
       {0x20, 0x20000},
       {0x10, 0x200000},
       {0x1000, 0x800000},
       {0x8000, 0x40000},
       {0x2, 0x80000},
       {0x1, 0x100000},
       {0x4000, 0x400000}}},
     11},
    {{{{0x8, 0x1000000}, {0x4, 0x2000000}, {0x40, 0x4000000}}}, 3},
}};

const TraitsDeSorte* TraitsDe(std::uint8_t sorte)
{
    return sorte >= 1 && sorte <= kTraits.size() ? &kTraits[sorte - 1] : nullptr;
}

struct Generateur {
    std::mutex mutex;
    GenerateurFormesMot fonction;
};

Generateur& LeGenerateur()
{
    static Generateur generateur;
    return generateur;
}

}  // namespace

std::uint16_t DonneCategorieSorteMot(std::uint8_t sorte)
{
    return sorte < kNbSortesMotUsager ? TableSortes[sorte].categorie : 0;
}

std::uint64_t DonneBitsTraitsMot(std::uint8_t sorte, std::uint16_t traits)
{
    // Kind 2 with features 0x50: 0x10 gives 0x4 and 0x40 gives 0x8, so the result is 0xC.
    // EncodeTraitsMot turns 0xC back into 0x50. A kind without a row gives 0 both ways.
    const TraitsDeSorte* t = TraitsDe(sorte);
    std::uint64_t bits = 0;
    if (t != nullptr)
        for (std::size_t i = 0; i < t->nombre; ++i)
            if ((traits & t->paires[i].mot) != 0) bits |= t->paires[i].enregistrement;
    return bits;
}

std::uint16_t EncodeTraitsMot(std::uint8_t sorte, std::uint64_t bits)
{
    const TraitsDeSorte* t = TraitsDe(sorte);
    std::uint16_t traits = 0;
    if (t != nullptr)
        for (std::size_t i = 0; i < t->nombre; ++i)
            if ((bits & t->paires[i].enregistrement) != 0)
                traits = static_cast<std::uint16_t>(traits | t->paires[i].mot);
    return traits;
}

int DonneClassePoids(std::int16_t poids)
{
    return poids >= 0 && poids <= 2 ? poids : 3;
}

std::int16_t CalculePoids(const char* /*forme*/)
{
    return kPoidsDefautMot;
}

bool GenereFormesMot(MotDicoUsager& mot, int champ1, int champ2, int champ3, int mode, std::int16_t& poids)
{
    GenerateurFormesMot fonction;
    {
        Generateur& g = LeGenerateur();
        std::lock_guard<std::mutex> verrou(g.mutex);
        // Copied under the lock and called after its release: a generator may itself install
        // another without deadlock, and a slow one holds up nobody.
        fonction = g.fonction;
    }
    return fonction && fonction(mot, champ1, champ2, champ3, mode, poids);
}

void MetsGenerateurFormesMot(GenerateurFormesMot generateur)
{
    Generateur& g = LeGenerateur();
    std::lock_guard<std::mutex> verrou(g.mutex);
    g.fonction = std::move(generateur);
}

bool GenereFormesMotDevinees(MotDicoUsager& mot, int /*champ1*/, int /*champ2*/, int /*champ3*/, int /*mode*/,
                             std::int16_t& poids)
{
    // Ends the written form inside its field, whatever the caller left in the last byte.
    mot.maGraphie[MotDicoUsager::kTailleForme - 1] = '\0';
    if (mot.maGraphie[0] == '\0') return false;
    mot.RemplisMotTape(0, 1, 3, 0, MotDicoUsager::kModeleACalculer);
    if (mot.maSorte == MotDicoUsager::kSorteAucune || mot.maCategorie == 0) {
        for (int i = 0; i < 4; ++i) mot.DonneForme(i)[0] = '\0';
        return false;
    }
    // Reached on success only: a refused word leaves the caller's weight as it was.
    poids = CalculePoids(mot.maGraphie);
    return true;
}

void InstalleGenerateurFormesMot()
{
    MetsGenerateurFormesMot(GenereFormesMotDevinees);
}
