#include "engine/lexicon/combi/ServicesCombi.h"

#include <atomic>

namespace combi2 {

namespace {
std::atomic<ServicesMotCombi*> gServicesMot{nullptr};
std::atomic<ServicesArticlesCombi*> gServicesArticles{nullptr};
std::atomic<FonctionLexieConnue> gLexiesConnues{nullptr};
}  // namespace

void InstalleServicesMotCombi(ServicesMotCombi* services)
{
    gServicesMot.store(services, std::memory_order_release);
}

ServicesMotCombi* DonneServicesMotCombi()
{
    return gServicesMot.load(std::memory_order_acquire);
}

void InstalleServicesArticlesCombi(ServicesArticlesCombi* services)
{
    gServicesArticles.store(services, std::memory_order_release);
}

ServicesArticlesCombi* DonneServicesArticlesCombi()
{
    return gServicesArticles.load(std::memory_order_acquire);
}

void InstalleTableLexiesConnues(FonctionLexieConnue fonction)
{
    gLexiesConnues.store(fonction, std::memory_order_release);
}

uint32_t DonneLexieConnue(int code)
{
    const FonctionLexieConnue f = gLexiesConnues.load(std::memory_order_acquire);
    return f ? f(code) : 0;
}

}  // namespace combi2
