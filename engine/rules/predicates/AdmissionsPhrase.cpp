/*
 * Answers two admission questions about a node: one from its category and children, the other by
 * handing it to a test kept in a process-wide atomic pointer. That pointer starts null and can be
 * replaced or cleared at run time, so the second answer for a given node may change between calls.
 */
#include "engine/rules/predicates/AdmissionsPhrase.h"

#include <atomic>

#include "engine/lexicon/Installations.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"

namespace {

std::atomic<TestVerbeParticipeAdmis> gVerbeParticipeAdmis{nullptr};

}  // namespace

bool FonctionAdmiseParNoeud(SArbre* noeud, uint16_t /*fonction*/)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    const uint16_t categorie = noeud->DonneCategorie();
    if (EstLexie1056AvecAttribut475(noeud, false) || categorie == 297) return true;
    if (categorie == 551 || categorie == 325) return true;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(64);
    return complement == nullptr || complement->DonneCategorie() != 407;
}

void InstalleEstVerbeParticipeAdmis(TestVerbeParticipeAdmis test)
{
    NoteInstallation("InstalleEstVerbeParticipeAdmis", test != nullptr);
    gVerbeParticipeAdmis.store(test, std::memory_order_release);
}

bool EstVerbeParticipeAdmis(SArbre* noeud)
{
    // The pointer is loaded once, so the null check and the call use the same test even if another
    // thread installs a different one in between.
    const TestVerbeParticipeAdmis test = gVerbeParticipeAdmis.load(std::memory_order_acquire);
    return noeud != nullptr && test != nullptr && test(noeud);
}

bool EstVerbeParticipeAdmisInstalle()
{
    return gVerbeParticipeAdmis.load(std::memory_order_acquire) != nullptr;
}
