/*
 * Holds the shared pointer to the attachment table: null until InitialiseTableRattachement stores
 * the address of the generated array, then read without a lock. The release store pairs with the
 * acquire loads here and in PredicatDeTableRattachement, so a thread that sees the pointer also
 * sees what was written before it.
 */
#include "engine/rules/regles/TableRattachement.h"

#include <mutex>

#include "engine/rules/rattachement/PredicatsRelations.h"
#include "engine/rules/rattachement/RattacheADroite357.h"
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"

namespace {

#include "engine/rules/regles/TableRattachementGeneree.h"

std::once_flag gTableUneFois;

}  // namespace

// Constant-initialised to null, so a lookup made during the start-up of other static objects finds
// no table instead of an indeterminate pointer.
std::atomic<const EntreeRattachement*> table_rattachement::gTable{nullptr};

void InitialiseTableRattachement()
{
    std::call_once(gTableUneFois,
                   [] { table_rattachement::gTable.store(kTableRattachementGeneree, std::memory_order_release); });
}

const EntreeRattachement* DonneTableRattachement()
{
    return table_rattachement::gTable.load(std::memory_order_acquire);
}
