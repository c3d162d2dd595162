/*
 * Turns a flat table of binary rules into runs of rule numbers, one run per pair of left and right
 * categories, and publishes the result for the whole process. Construis expands each rule into
 * triples, sorts them so that the rules of a pair are contiguous and in trial order, then writes
 * the runs while Enregistre files the start of each one for Cherche. Readers take the current
 * index through an atomic pointer without a lock; a mutex covers publication, destruction and the
 * list that owns the indexes.
 */
#include "engine/parse/IndexReglesParPaire.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/ClassesCategories.h"

namespace {

struct Triplet {
    uint16_t gauche;
    uint16_t droite;
    uint16_t regle;
};

// Function class of the trial order: 13 first, then 54, then 9, then the others.
int ClasseFonction(uint16_t fonction)
{
    switch (fonction) {
        case 13: return 0;
        case 54: return 1;
        case 9: return 2;
        default: return 3;
    }
}

// The categories a rule category stands for: the members of a
// super-category with a member list (member classes expanded), else itself.
void Developpe(uint16_t categorie, std::vector<uint16_t>& sortie, int profondeur = 0)
{
    const uint16_t* membres = nullptr;
    // The any-category stays itself: its rules get runs of their own, which Cherche finds through
    // separate tables.
    if (categorie != RegleBinaire::kToutesCategories && EstClasseDeCategories(categorie))
        membres = DonneMembresClasse(categorie);
    // A class list that names itself again (directly or not) stops after a
    // few levels instead of looping.
    if (membres == nullptr || profondeur > 8) {
        // Past the depth limit a class is kept under its own number, so a cyclic list still yields
        // a finite result.
        sortie.push_back(categorie);
        return;
    }
    for (; *membres != kFinListeClasse; ++membres) Developpe(*membres, sortie, profondeur + 1);
}

bool EstPremier(uint32_t p)
{
    if (p < 2) return false;
    if (p % 2 == 0) return p == 2;
    for (uint32_t d = 3; d * d <= p; d += 2)
        if (p % d == 0) return false;
    return true;
}

}  // namespace

constexpr uint32_t IndexReglesParPaire::kPas[8];

uint32_t IndexReglesParPaire::CapacitePour(std::size_t nbPaires)
{
    // At least 1.3 × the pairs; four times as many keeps the probe of a pair
    // without rules (most any-category look-ups) to one or two slots.
    uint32_t p = static_cast<uint32_t>(std::max(nbPaires * 13 / 10, nbPaires * 4));
    // The floor keeps the capacity above the largest step, 191, so one subtraction is enough to
    // wrap a probe, and it gives an empty table a valid size. For 100 pairs the start is 400, made
    // odd as 401, which is already prime.
    if (p < 193) p = 193;
    p |= 1u;
    while (!EstPremier(p)) p += 2;
    return p;
}

// Emptying mesEntrees is what makes Cherche answer "no run": it tests that vector before it reads
// the other tables.
void IndexReglesParPaire::Vide()
{
    mesEntrees.clear();
    mesSeries.clear();
    mesPresences.clear();
    mesSeriesToutesAGauche.clear();
    mesSeriesToutesADroite.clear();
    monInverse = 0;
    monNbPaires = 0;
    monNbRegles = 0;
    maTable = nullptr;
    mesRefusees.clear();
    monNbRefusees = 0;
}

void IndexReglesParPaire::Enregistre(uint16_t gauche, uint16_t droite, uint32_t offset)
{
    const uint32_t capacite = static_cast<uint32_t>(mesEntrees.size());
    // Cherche must compute the same start and step. With capacity 193, the pair (2, 5) hashes to
    // 2053, starts at slot 123 and steps by 47: 170, then 217 wrapped to 24.
    uint32_t i = Modulo((static_cast<uint32_t>(gauche) << 10) ^ droite);
    const uint32_t pas = kPas[gauche & 7u];
    // Ends because the capacity leaves free slots. Keys are not compared, so the caller must pass
    // each pair once.
    while (mesEntrees[i].offset != kAucuneSerie) {
        i += pas;
        if (i >= capacite) i -= capacite;
    }
    mesEntrees[i].cle = (static_cast<uint32_t>(gauche) << 10) | droite;
    mesEntrees[i].offset = offset;
    if (gauche < kNbCategories && droite < kNbCategories) {
        const uint32_t bit = (static_cast<uint32_t>(gauche) << 10) | droite;
        // The pair (2, 5) is bit 2053: word 32, bit 5. Without its bit Cherche would report no
        // run, though the slot is filled.
        mesPresences[bit >> 6] |= uint64_t{1} << (bit & 63u);
        if (gauche == kToutes) mesSeriesToutesAGauche[droite] = offset;
        if (droite == kToutes) mesSeriesToutesADroite[gauche] = offset;
    }
}

bool IndexReglesParPaire::Construis(const RegleBinaire* regles, std::size_t nbMax, const uint16_t* drapeaux,
                                    const ConditionRegle* refusantTout)
{
    static_assert(kToutes == RegleBinaire::kToutesCategories);
    // Done before the size check, so that a refused table leaves an empty index and not the
    // previous one.
    Vide();
    std::size_t nbRegles = 0;
    if (regles != nullptr)
        while (nbRegles < nbMax && !regles[nbRegles].EstFinDeTable()) ++nbRegles;
    // A larger number would run into the bits 0x4000 and 0x8000 that share its word in the runs.
    if (nbRegles > kMaxRegles) return false;
    monNbRegles = nbRegles;
    maTable = regles;

    // 0. The rules whose check can end only on their condition's refusal.
    mesRefusees.assign(nbRegles, 0);
    for (std::size_t i = 0; i < nbRegles && refusantTout != nullptr; ++i) {
        const RegleBinaire& r = regles[i];
        if (r.condition == nullptr || r.fonction == 2 || r.fonction == 9) continue;
        for (const ConditionRegle* c = refusantTout; *c != nullptr; ++c)
            if (*c == r.condition) {
                mesRefusees[i] = 1;
                ++monNbRefusees;
                break;
            }
    }

    // 1-2. The triples of every rule, super-categories expanded.
    std::vector<Triplet> triplets;
    std::vector<uint16_t> gauches, droites;
    for (std::size_t i = 0; i < nbRegles; ++i) {
        const RegleBinaire& r = regles[i];
        const uint16_t t = r.DonneCategorieTete(), d = r.DonneCategorieDependant();
        gauches.clear();
        droites.clear();
        // The triples are in left-right order whichever side the head is on, as the look-ups are.
        Developpe(r.teteAGauche ? t : d, gauches);
        Developpe(r.teteAGauche ? d : t, droites);
        // A member reached through two classes stands once.
        std::sort(gauches.begin(), gauches.end());
        gauches.erase(std::unique(gauches.begin(), gauches.end()), gauches.end());
        std::sort(droites.begin(), droites.end());
        droites.erase(std::unique(droites.begin(), droites.end()), droites.end());
        // Three left members and two right ones give six triples, all with the same rule number.
        for (uint16_t g : gauches)
            for (uint16_t dr : droites) triplets.push_back({g, dr, static_cast<uint16_t>(i)});
    }

    // 3. Trial order within a pair.
    auto drapeau3 = [drapeaux](uint16_t f) {
        // A function beyond the flag table counts as unflagged instead of being read past its end.
        return drapeaux != nullptr && f < RegleBinaire::kNbFonctions && (drapeaux[f] & 8u) != 0;
    };
    // The pair comes first because the runs need its triples side by side. The function class
    // outranks the flag, and the flag outranks the weight, of which the larger goes first. The
    // rule number settles the remaining ties, so the order does not depend on how std::sort treats
    // equals.
    std::sort(triplets.begin(), triplets.end(), [&](const Triplet& a, const Triplet& b) {
        if (a.gauche != b.gauche) return a.gauche < b.gauche;
        if (a.droite != b.droite) return a.droite < b.droite;
        const RegleBinaire& ra = regles[a.regle];
        const RegleBinaire& rb = regles[b.regle];
        const int ca = ClasseFonction(ra.fonction), cb = ClasseFonction(rb.fonction);
        if (ca != cb) return ca < cb;
        const bool fa = drapeau3(ra.fonction), fb = drapeau3(rb.fonction);
        if (fa != fb) return fa;
        if (ra.facteurPoids != rb.facteurPoids) return ra.facteurPoids > rb.facteurPoids;
        return a.regle < b.regle;
    });

    // 4. Distinct pairs and the table.
    std::size_t nbPaires = 0;
    // The pairs are counted ahead of the filing because the table does not grow once Enregistre
    // has begun.
    for (std::size_t i = 0; i < triplets.size(); ++i)
        if (i == 0 || triplets[i].gauche != triplets[i - 1].gauche || triplets[i].droite != triplets[i - 1].droite)
            ++nbPaires;
    monNbPaires = nbPaires;
    mesEntrees.assign(CapacitePour(nbPaires), Entree{kCleVide, kAucuneSerie});
    // Must follow the sizing of the table and precede the first Enregistre, whose Modulo reads it.
    monInverse = UINT64_MAX / mesEntrees.size() + 1;
    mesSeries.assign(triplets.size() + 1, 0);
    mesPresences.assign(kNbCategories * kNbCategories / 64, 0);
    mesSeriesToutesAGauche.assign(kNbCategories, kAucuneSerie);
    mesSeriesToutesADroite.assign(kNbCategories, kAucuneSerie);

    // 5. The runs.
    for (std::size_t i = 0; i < triplets.size(); ++i) {
        const Triplet& t = triplets[i];
        // If rules 7 (refused) and 12 form a run, its words are 0xC007 and 0x000C; the next word
        // with bit 0x8000 belongs to another run.
        const uint16_t v = static_cast<uint16_t>(t.regle | (mesRefusees[t.regle] != 0 ? kRegleRefusee : 0));
        if (i == 0 || t.gauche != triplets[i - 1].gauche || t.droite != triplets[i - 1].droite) {
            Enregistre(t.gauche, t.droite, static_cast<uint32_t>(i));
            mesSeries[i] = static_cast<uint16_t>(v | kDebutSerie);
        } else {
            mesSeries[i] = v;
        }
    }
    // Closes the last run. Its number bits read as rule 0, so a walk must test the start bit
    // before using the number.
    mesSeries[triplets.size()] = kDebutSerie;
    return true;
}

namespace {

std::atomic<const IndexReglesParPaire*> gIndex{nullptr};
std::mutex gMutexIndex;
// Every index built, kept until DetruisListesReglesParPaire: a worker that
// read the previous pointer may still walk its runs.
std::vector<std::unique_ptr<IndexReglesParPaire>>& Index()
{
    static std::vector<std::unique_ptr<IndexReglesParPaire>> index;
    return index;
}

}  // namespace

const IndexReglesParPaire* DonneListesReglesParPaire()
{
    // Pairs with the release store: a reader that sees the pointer also sees the finished tables
    // behind it.
    return gIndex.load(std::memory_order_acquire);
}

void ConstruisListesReglesParPaire()
{
    auto index = std::make_unique<IndexReglesParPaire>();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinaires(&nb);
    // The flags the node code reads (the analyser installs its table first).
    uint16_t drapeaux[RegleBinaire::kNbFonctions];
    for (uint16_t f = 0; f < RegleBinaire::kNbFonctions; ++f) drapeaux[f] = DonneDrapeauxFonction(f);
    index->Construis(regles, nb, drapeaux, DonneConditionsRefusantTout());
    // The index is built outside the lock, which covers only the publication and the transfer of
    // ownership.
    std::lock_guard<std::mutex> verrou(gMutexIndex);
    gIndex.store(index.get(), std::memory_order_release);
    Index().push_back(std::move(index));
}

void DetruisListesReglesParPaire()
{
    std::lock_guard<std::mutex> verrou(gMutexIndex);
    // The pointer is withdrawn before the indexes are freed, so a later call gets null and not a
    // dangling address.
    gIndex.store(nullptr, std::memory_order_release);
    Index().clear();
}
