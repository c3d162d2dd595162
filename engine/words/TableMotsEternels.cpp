#include "engine/words/TableMotsEternels.h"

#include <cstdio>
#include <mutex>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "engine/words/SourcesMotsEternels.h"

namespace {

std::mutex gMutex;
std::atomic<const TableMotsEternels*> gTable{nullptr};
// The numbers whose missing fixed reading was logged. A number without a
// source is left out by design (the lexicon compiler's report names it among
// the fixed readings without an entry) and is not logged: only a source
// whose reading the table lacks is.
std::atomic<bool> gSignales[TableMotsEternels::kNbMotsEternels + 1];

}  // namespace

TableMotsEternels::TableMotsEternels() : monTas(std::make_unique<Tas>(65536, 65536)) {}

bool TableMotsEternels::Construis(const std::function<void(TableMotsEternels&)>& constructeur)
{
    if (gTable.load(std::memory_order_acquire) != nullptr) return false;
    std::lock_guard<std::mutex> verrou(gMutex);
    if (gTable.load(std::memory_order_relaxed) != nullptr) return false;
    // Built aside and published whole: readers never see a table being
    // built. The table lives as long as the process.
    std::unique_ptr<TableMotsEternels> table(new TableMotsEternels());
    if (constructeur) constructeur(*table);
    gTable.store(table.release(), std::memory_order_release);
    return true;
}

const TableMotsEternels* TableMotsEternels::Donne()
{
    return gTable.load(std::memory_order_acquire);
}

void TableMotsEternels::Libere()
{
    std::lock_guard<std::mutex> verrou(gMutex);
    delete gTable.exchange(nullptr, std::memory_order_acq_rel);
}

void TableMotsEternels::Mets(int numero, Mot* prototype)
{
    if (numero >= 1 && numero <= kNbMotsEternels) mesPrototypes[numero] = prototype;
}

Mot* TableMotsEternels::DonnePrototype(int numero) const
{
    return numero >= 1 && numero <= kNbMotsEternels ? mesPrototypes[numero] : nullptr;
}

Mot* TableMotsEternels::DonneModele(int numero) const
{
    return DonnePrototype(numero >= 1 && numero <= kNbMotsEternels ? numero : kNumeroRepli);
}

Mot* CreeMotEternel(int numero, Tas* tas, ServicesAnalexLexie* analex)
{
    const TableMotsEternels* table = TableMotsEternels::Donne();
    Mot* prototype = table != nullptr ? table->DonneModele(numero) : nullptr;
    if (prototype == nullptr) {
        const bool repli = numero < 1 || numero > TableMotsEternels::kNbMotsEternels;
        if (table == nullptr || repli)
            std::fprintf(stderr, "Mot eternel %d introuvable\n", numero);
        else if (DonneSourceMotEternel(numero) != nullptr &&
                 !gSignales[numero].exchange(true, std::memory_order_relaxed))
            std::fprintf(stderr, "Mot eternel %d sans entree\n", numero);
        return nullptr;
    }
    if (tas == nullptr) return nullptr;
    return prototype->CopieDans(true, tas, analex, false, false);
}
