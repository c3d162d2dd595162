/*
 * Holds the process-wide hooks through which the combinations engine reaches the layers above it.
 * The installers store a pointer with release order and the getters read it with acquire order, so
 * a thread that sees a service also sees the object as it was set up before the install. Nothing
 * is owned or freed here.
 */
#include "engine/lexicon/combi/ServicesCombi.h"

#include "engine/lexicon/Installations.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"

#include <atomic>

namespace combi2 {

namespace {
std::atomic<ServicesMotCombi*> gServicesMot{nullptr};
std::atomic<ServicesArticlesCombi*> gServicesArticles{nullptr};
std::atomic<FonctionLexieConnue> gLexiesConnues{nullptr};
}  // namespace

void InstalleServicesMotCombi(ServicesMotCombi* services)
{
    NoteInstallation("InstalleServicesMotCombi", services != nullptr);
    gServicesMot.store(services, std::memory_order_release);
}

ServicesMotCombi* DonneServicesMotCombi()
{
    return gServicesMot.load(std::memory_order_acquire);
}

void InstalleServicesArticlesCombi(ServicesArticlesCombi* services)
{
    NoteInstallation("InstalleServicesArticlesCombi", services != nullptr);
    gServicesArticles.store(services, std::memory_order_release);
}

ServicesArticlesCombi* DonneServicesArticlesCombi()
{
    return gServicesArticles.load(std::memory_order_acquire);
}

void InstalleTableLexiesConnues(FonctionLexieConnue fonction)
{
    NoteInstallation("InstalleTableLexiesConnues", fonction != nullptr);
    gLexiesConnues.store(fonction, std::memory_order_release);
}

uint32_t DonneLexieConnue(int code)
{
    // An installed function decides alone, even when it answers 0. The lexicon's table is read
    // only without one; no table, a negative code or a code past its end gives 0.
    const FonctionLexieConnue f = gLexiesConnues.load(std::memory_order_acquire);
    if (f) return f(code);
    // Without a table of its own, the one of the lexicon's loaded tables.
    const TablesZaduzodu* tables = DonneTablesInstallees();
    if (tables == nullptr || code < 0 || static_cast<size_t>(code) >= tables->mesLexiesConnues.size()) return 0;
    return tables->mesLexiesConnues[static_cast<size_t>(code)];
}

}  // namespace combi2
