#pragma once
// The shared history of the web views: the items visited, grouped by day of
// their last visit (UTC days since 1970), the most recent day first and,
// within a day, the most recent item first. Adding an item whose URL is
// already there replaces the older one; beyond `kMaxElements` items the
// oldest go. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/ElementHistoriqueWeb.h"

namespace plat::web {

class HistoriqueWeb {
public:
    using Element = std::shared_ptr<ElementHistoriqueWeb>;
    static constexpr std::size_t kMaxElements = 1000;

    struct Jour {
        std::int64_t numero = 0;  // days since 1970
        std::vector<Element> elements;
    };

    // The history of the process (the one the guides window shares).
    static HistoriqueWeb& Partage();

    // A null item adds nothing.
    void Ajoute(Element element);
    // The days, most recent first.
    const std::vector<Jour>& Jours() const { return jours_; }
    // The item of a URL; null when none.
    Element ElementPourURL(const std::string& url) const;
    std::size_t Taille() const { return taille_; }
    void Vide();

    static std::int64_t JourDe(double secondes);

private:
    void Enleve(const std::string& url);
    void Limite();

    std::vector<Jour> jours_;
    std::size_t taille_ = 0;
};

}  // namespace plat::web
