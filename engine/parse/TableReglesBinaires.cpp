#include "engine/parse/TableReglesBinaires.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/lexicon/Installations.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"

namespace {

// A table as installed, with the number of its rules counted once then: the
// parse asks for the count at every run of rules of a pair (about 600,000
// times for 200 sentences), and reads it here with one load.
struct TableInstallee {
    const RegleBinaire* regles;
    std::size_t nb;
    const ConditionRegle* refusantTout;
    const RefusDEmbleeRegle* refusDEmblee;
};

constexpr ConditionRegle kAucuneCondition[] = {nullptr};

std::size_t CompteRegles(const RegleBinaire* r)
{
    std::size_t n = 0;
    while (!r[n].EstFinDeTable()) ++n;
    return n;
}

std::atomic<const TableInstallee*> gInstallee{nullptr};

// Every table installed stays readable, to the end of the process: a parse
// on another thread may hold the one an install replaces.
std::mutex gMutexInstallees;
std::vector<std::unique_ptr<TableInstallee>>& Installees()
{
    static auto* installees = new std::vector<std::unique_ptr<TableInstallee>>;
    return *installees;
}

// Out of line: the look-up of the installed table saves no register for it.
[[gnu::noinline]] const TableInstallee& TableEssai()
{
    static const TableInstallee essai{DonneReglesBinairesEssai(), CompteRegles(DonneReglesBinairesEssai()),
                                      kAucuneCondition, nullptr};
    return essai;
}

}  // namespace

const RegleBinaire* DonneReglesBinaires(std::size_t* nb)
{
    const TableInstallee* t = gInstallee.load(std::memory_order_acquire);
    if (t == nullptr) t = &TableEssai();
    if (nb != nullptr) *nb = t->nb;
    return t->regles;
}

const RegleBinaire* DonneReglesBinaires(std::size_t* nb, const RefusDEmbleeRegle** refusDEmblee)
{
    const TableInstallee* t = gInstallee.load(std::memory_order_acquire);
    if (t == nullptr) t = &TableEssai();
    if (nb != nullptr) *nb = t->nb;
    if (refusDEmblee != nullptr) *refusDEmblee = t->refusDEmblee;
    return t->regles;
}

const ConditionRegle* DonneConditionsRefusantTout()
{
    const TableInstallee* t = gInstallee.load(std::memory_order_acquire);
    return t != nullptr ? t->refusantTout : kAucuneCondition;
}

void InstalleReglesBinaires(const RegleBinaire* regles, const ConditionRegle* refusantTout,
                            const RefusDEmbleeRegle* refusDEmblee)
{
    NoteInstallation("InstalleReglesBinaires", regles != nullptr);
    if (regles == nullptr) {
        gInstallee.store(nullptr, std::memory_order_release);
        return;
    }
    auto table = std::make_unique<TableInstallee>(TableInstallee{
        regles, CompteRegles(regles), refusantTout != nullptr ? refusantTout : kAucuneCondition, refusDEmblee});
    const std::lock_guard<std::mutex> verrou(gMutexInstallees);
    gInstallee.store(table.get(), std::memory_order_release);
    Installees().push_back(std::move(table));
}
