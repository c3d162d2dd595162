/*
 * Loads two tables from one file and answers queries by following one into the other: a lexeme
 * number picks a row of family numbers, and each of these picks a row of lexemes. The constructor
 * fills both tables or leaves both empty, and the query methods only read them.
 * DonneDonneesFamilles makes the shared object on first use and publishes it through an atomic
 * pointer; LibereDonneesFamilles takes it back under the same mutex.
 */
#include "dictionaries/DonneesFamilles.h"

#include <atomic>
#include <mutex>

#include "base/io/ProjectionFichier.h"
#include "dictionaries/CurseurOctets.h"
#include "engine/framework/DossierRessourcesFramework.h"
#include "platform/sys/Journal.h"

namespace {

std::mutex gVerrouFamilles;
std::atomic<DonneesFamilles*> gFamilles{nullptr};

// Rows of `largeur`-byte values: each row takes its count and its values.
// Each row takes a byte at least; `nbMax` bounds the rows (the families are
// numbered on 16 bits). A row's list holds exactly its values (none for an
// empty row): the rows are only read once made.
template <class T>
bool LisLignes(CurseurOctets& c, unsigned largeur, std::uint32_t nbMax, bdx::ListeT<bdx::ListeT<T>>& lignes)
{
    std::uint32_t n = 0;
    if (!c.LisCompte(n, 1) || n > nbMax) return false;
    // Rows are gathered in a local list and moved out only at the end, so a failure midway leaves
    // the caller's list as it was.
    bdx::ListeT<bdx::ListeT<T>> lues(n == 0 ? 1 : n);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t nb = 0;
        if (!c.LisCompte(nb, largeur)) return false;
        bdx::ListeT<T> ligne(nb);
        for (std::uint32_t k = 0; k < nb; ++k) {
            std::uint32_t v = 0;
            if (!c.LisPetitBoutiste(largeur, v)) return false;
            ligne.AjouteFin(static_cast<T>(v));
        }
        lues.AjouteFin(std::move(ligne));
    }
    lignes = std::move(lues);
    return true;
}

}  // namespace

DonneesFamilles::DonneesFamilles(const std::string& chemin)
{
    if (chemin.empty()) return;
    const std::shared_ptr<bdx::ProjectionFichier> projection = bdx::ProjectionFichier::Ouvre(chemin);
    if (!projection) return;
    CurseurOctets c(projection->DonneOctets(), projection->DonneTaille());
    // The order follows the file: the second table starts where the cursor stopped after the
    // first. When the second fails the first is already filled, hence both are emptied.
    if (!LisLignes(c, 4, 0x10000, mesFamilles) || !LisLignes(c, 2, 0xFFFFFFFFu, mesFamillesDuMot)) {
        mesFamilles = bdx::ListeT<ListeLexies>();
        mesFamillesDuMot = bdx::ListeT<ListeFamilles>();
        plat::JournalF("familles", "%s: damaged at byte %ld: refused", chemin.c_str(), c.DonnePosition());
    }
}

const DonneesFamilles::ListeFamilles& DonneesFamilles::DonneFamillesDuMot(std::int32_t lexie) const
{
    // The answer is a reference into this object, valid only while the object lives.
    if (lexie < 0 || static_cast<unsigned long>(lexie) >= mesFamillesDuMot.DonneTaille()) return maListeVide;
    return mesFamillesDuMot[static_cast<unsigned long>(lexie)];
}

int DonneesFamilles::DonneMembresFamilles(std::int32_t lexie, ListeLexies& membres) const
{
    membres.Vide();
    const ListeFamilles& familles = DonneFamillesDuMot(lexie);
    for (unsigned long i = 0; i < familles.DonneTaille(); ++i) {
        if (familles[i] >= mesFamilles.DonneTaille()) continue;  // a family beyond the table has no member
        const ListeLexies& f = mesFamilles[familles[i]];
        for (unsigned long k = 0; k < f.DonneTaille(); ++k) membres.AjouteFin(f[k]);
    }
    // Families beyond the table are counted here although they add no member: with 5 families in
    // the table, a row {0, 9} appends the members of family 0 and answers 2.
    return static_cast<int>(familles.DonneTaille());
}

std::int64_t DonneesFamilles::DonneNbMembres(std::int32_t lexie) const
{
    // Gives the length of the list DonneMembresFamilles would build, with the same skip of
    // families beyond the table, without copying anything.
    std::int64_t n = 0;
    const ListeFamilles& familles = DonneFamillesDuMot(lexie);
    for (unsigned long i = 0; i < familles.DonneTaille(); ++i)
        if (familles[i] < mesFamilles.DonneTaille())
            n += static_cast<std::int64_t>(mesFamilles[familles[i]].DonneTaille());
    return n;
}

std::int32_t DonneesFamilles::DonneNbMotsAvecFamille() const
{
    std::int32_t n = 0;
    for (unsigned long i = 0; i < mesFamillesDuMot.DonneTaille(); ++i) n += mesFamillesDuMot[i].DonneTaille() > 0;
    return n;
}

DonneesFamilles* DonneDonneesFamilles()
{
    // This acquire pairs with the release store below: a thread that sees the pointer also sees
    // the filled tables.
    if (DonneesFamilles* f = gFamilles.load(std::memory_order_acquire); f != nullptr) return f;
    std::lock_guard<std::mutex> verrou(gVerrouFamilles);
    // Another thread may have made the object while this one waited for the mutex. The mutex
    // already orders the accesses, so a relaxed load is enough.
    if (DonneesFamilles* f = gFamilles.load(std::memory_order_relaxed); f != nullptr) return f;
    const std::string dossier = DonneDossierRessourcesFramework().CheminPOSIX();
    // Without a folder the path is empty and the object holds no row. It is published all the
    // same, so later calls don't try the file again until the object is released.
    auto* f = new DonneesFamilles(dossier.empty() ? std::string() : dossier + "/" + DonneesFamilles::kNomFichier);
    gFamilles.store(f, std::memory_order_release);
    return f;
}

void LibereDonneesFamilles()
{
    std::lock_guard<std::mutex> verrou(gVerrouFamilles);
    delete gFamilles.exchange(nullptr);
}
