#include "engine/parse/TableReglesBinaires.h"

#include <atomic>

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"

namespace {
std::atomic<const RegleBinaire*> gRegles{nullptr};
}

const RegleBinaire* DonneReglesBinaires(std::size_t* nb)
{
    const RegleBinaire* r = gRegles.load(std::memory_order_acquire);
    if (r == nullptr) r = DonneReglesBinairesEssai();
    if (nb != nullptr) {
        std::size_t n = 0;
        while (!r[n].EstFinDeTable()) ++n;
        *nb = n;
    }
    return r;
}

void InstalleReglesBinaires(const RegleBinaire* regles)
{
    gRegles.store(regles, std::memory_order_release);
}
