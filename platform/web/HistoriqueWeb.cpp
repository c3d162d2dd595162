/*
 * Keeps a vector of day buckets and a running count that must move together. Ajoute removes an
 * entry of the same URL, finds or makes the bucket of the item's day, inserts the item and trims
 * from the back. Enleve and Limite drop a bucket as soon as it empties, so the last bucket has an
 * item to pop. Searches by URL walk the buckets from the newest.
 */
#include "platform/web/HistoriqueWeb.h"

#include <algorithm>
#include <cmath>

namespace plat::web {

HistoriqueWeb& HistoriqueWeb::Partage()
{
    static HistoriqueWeb historique;
    return historique;
}

std::int64_t HistoriqueWeb::JourDe(double secondes)
{
    // Rounding down, not toward zero, gives times before 1970 their own day: -1 s is day -1, where
    // a plain cast would give 0.
    return static_cast<std::int64_t>(std::floor(secondes / 86400.0));
}

void HistoriqueWeb::Ajoute(Element element)
{
    if (!element) return;
    Enleve(element->URL());
    const std::int64_t jour = JourDe(element->DerniereVisite());
    auto it = std::find_if(jours_.begin(), jours_.end(), [&](const Jour& j) { return j.numero <= jour; });
    // With days 12 and 10 present, day 11 stops at 10 and goes in before it.
    if (it == jours_.end() || it->numero != jour) it = jours_.insert(it, Jour{jour, {}});
    // Within its day, before the first item visited no later than it.
    auto& elements = it->elements;
    auto place = std::find_if(elements.begin(), elements.end(),
                              [&](const Element& e) { return e->DerniereVisite() <= element->DerniereVisite(); });
    elements.insert(place, std::move(element));
    ++taille_;
    Limite();
}

HistoriqueWeb::Element HistoriqueWeb::ElementPourURL(const std::string& url) const
{
    for (const Jour& j : jours_)
        for (const Element& e : j.elements)
            if (e->URL() == url) return e;
    return nullptr;
}

void HistoriqueWeb::Vide()
{
    jours_.clear();
    taille_ = 0;
}

void HistoriqueWeb::Enleve(const std::string& url)
{
    for (auto j = jours_.begin(); j != jours_.end(); ++j) {
        auto e =
            std::find_if(j->elements.begin(), j->elements.end(), [&](const Element& x) { return x->URL() == url; });
        if (e == j->elements.end()) continue;
        j->elements.erase(e);
        --taille_;
        // This erase invalidates j, hence the return at once.
        if (j->elements.empty()) jours_.erase(j);
        return;
    }
}

void HistoriqueWeb::Limite()
{
    while (taille_ > kMaxElements && !jours_.empty()) {
        jours_.back().elements.pop_back();
        --taille_;
        if (jours_.back().elements.empty()) jours_.pop_back();
    }
}

}  // namespace plat::web
