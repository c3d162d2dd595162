/*
 * Looks a URL up in the web history by comparing it with each stored URL as it stands, then with
 * the host name taken out.
 */
#include "guides/window/EnleveLocalHost.h"

namespace {

constexpr const char kLocalHost[] = "file://localhost";
constexpr size_t kLongueurLocalHost = sizeof kLocalHost - 1;

}  // namespace

bool containsItemForURLString(const plat::web::HistoriqueWeb& historique, const std::string& url)
{
    for (const auto& jour : historique.Jours())
        for (const auto& element : jour.elements) {
            const std::string& u = element->URL();
            if (u == url) return true;
            if (u.compare(0, kLongueurLocalHost, kLocalHost) == 0 && "file://" + u.substr(kLongueurLocalHost) == url)
                return true;
        }
    return false;
}
