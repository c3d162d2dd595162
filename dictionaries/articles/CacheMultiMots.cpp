/*
 * Keeps articles in one linked list shared by lookups and insertions; a lookup that hits and an
 * insertion both put their entry at the front, so trimming from the back drops the least recently
 * used.
 */
#include "dictionaries/articles/CacheMultiMots.h"

#include <cassert>
#include <list>
#include <thread>

namespace {

struct EntreeMultiMots {
    UniChaine texte;
    std::uint8_t option = 0;
    std::unique_ptr<XMLGenerateurMultiMots> generateur;
};

std::list<EntreeMultiMots>& Entrees()
{
#ifndef NDEBUG
    // The first call fixes the reference thread, so it must come from the main one.
    static const std::thread::id principal = std::this_thread::get_id();
    assert(std::this_thread::get_id() == principal);
#endif
    // Never freed: the articles may be asked for until the process ends.
    static auto* entrees = new std::list<EntreeMultiMots>;
    return *entrees;
}

}  // namespace

bool CacheMultiMots::Cherche(const UniChaine& texte, std::uint8_t option,
                             std::unique_ptr<XMLGenerateurMultiMots>& sortie)
{
    auto& entrees = Entrees();
    for (auto it = entrees.begin(); it != entrees.end(); ++it) {
        if (it->option != option || !(it->texte == texte)) continue;
        sortie = std::make_unique<XMLGenerateurMultiMots>(*it->generateur);
        // splice relinks the node without copying the entry; the article is copied before this, so
        // a throw there leaves the order unchanged.
        if (it != entrees.begin()) entrees.splice(entrees.begin(), entrees, it);
        return true;
    }
    return false;
}

void CacheMultiMots::Ajoute(const UniChaine& texte, std::uint8_t option, const XMLGenerateurMultiMots& generateur)
{
    auto& entrees = Entrees();
    entrees.push_front({texte, option, std::make_unique<XMLGenerateurMultiMots>(generateur)});
    while (static_cast<int>(entrees.size()) > kTaille) entrees.pop_back();
}

int CacheMultiMots::DonneNombre()
{
    return static_cast<int>(Entrees().size());
}

UniChaine CacheMultiMots::DonneTexte(int rang)
{
    int i = 0;
    // A negative rank matches no entry and gives the empty text too.
    for (const auto& e : Entrees())
        if (i++ == rang) return e.texte;
    return {};
}

void CacheMultiMots::Vide()
{
    Entrees().clear();
}
