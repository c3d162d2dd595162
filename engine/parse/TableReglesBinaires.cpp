#include "engine/parse/TableReglesBinaires.h"

#include <atomic>
#include <cstdint>

#include "engine/lexicon/Installations.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"

namespace {
std::atomic<const RegleBinaire*> gRegles{nullptr};
// Bumped at every install, so that a thread's count of the rules is never
// kept for another table set at the same address.
std::atomic<std::uint64_t> gInstallations{0};
}  // namespace

const RegleBinaire* DonneReglesBinaires(std::size_t* nb)
{
    const std::uint64_t installation = gInstallations.load(std::memory_order_acquire);
    const RegleBinaire* r = gRegles.load(std::memory_order_acquire);
    if (r == nullptr) r = DonneReglesBinairesEssai();
    if (nb != nullptr) {
        // The parse asks for the count at every run of rules of a pair: each
        // thread counts a table once rather than walking its 1,800 rules
        // every time.
        thread_local const RegleBinaire* compte = nullptr;
        thread_local std::uint64_t installationComptee = 0;
        thread_local std::size_t nbCompte = 0;
        if (r != compte || installation != installationComptee) {
            std::size_t n = 0;
            while (!r[n].EstFinDeTable()) ++n;
            compte = r;
            installationComptee = installation;
            nbCompte = n;
        }
        *nb = nbCompte;
    }
    return r;
}

void InstalleReglesBinaires(const RegleBinaire* regles)
{
    NoteInstallation("InstalleReglesBinaires", regles != nullptr);
    gRegles.store(regles, std::memory_order_release);
    gInstallations.fetch_add(1, std::memory_order_acq_rel);
}
