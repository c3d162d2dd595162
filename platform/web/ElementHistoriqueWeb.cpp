/*
 * Stamps a history entry with the current time when built from a URL and title.
 */
#include "platform/web/ElementHistoriqueWeb.h"

#include <chrono>

namespace plat::web {

ElementHistoriqueWeb::ElementHistoriqueWeb(std::string url, std::string titre)
    : url_(std::move(url)), titre_(std::move(titre)), derniereVisite_(Maintenant())
{}

ElementHistoriqueWeb::~ElementHistoriqueWeb() = default;

std::unique_ptr<ElementHistoriqueWeb> ElementHistoriqueWeb::Copie() const
{
    return std::make_unique<ElementHistoriqueWeb>(*this);
}

double ElementHistoriqueWeb::Maintenant()
{
    using namespace std::chrono;
    // Fractional seconds since the Unix epoch; the system clock can be set back, so later values
    // may be smaller.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace plat::web
