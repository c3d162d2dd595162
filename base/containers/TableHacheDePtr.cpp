/*
 * Keeps the two value addresses that encode slot states out of Mets, and empties the table by
 * deleting what it holds.
 */
#include "base/containers/TableHacheDePtr.h"

#include <unordered_set>

namespace bdx {

Objet*& TableHacheDePtr::Mets(Objet* cle, Objet* valeur)
{
    if (valeur == nullptr || valeur == _typElementTableHachePtrObjet::PierreTombale())
        detail_table::LevePointeurInvalide();
    return TableHache::Mets(cle, valeur);
}

void TableHacheDePtr::EnleveTout()
{
    VerrouEcriture verrou(*this);
    if (!maTable) return;
    // One object may be a key and a value, or fill several slots; insert succeeds only the first
    // time.
    std::unordered_set<Objet*> detruits;
    auto detruis = [&detruits](Objet* o) {
        if (o && detruits.insert(o).second) {
            o->EnleveTout();
            delete o;
        }
    };
    for (uint64_t i = 0; i < maTailleTable; ++i) {
        _typElementTableHachePtrObjet& e = maTable[i];
        if (e.EstOccupe()) {
            detruis(e.cle);
            detruis(e.valeur);
        }
        // Nulling every slot clears tombstones too, as the zero counts require.
        e.cle = nullptr;
        e.valeur = nullptr;
    }
    monNbElem = 0;
    monNbPierreTombale = 0;
}

}  // namespace bdx
