#include "engine/rules/regles/TableRattachement.h"

#include <mutex>

#include "engine/rules/rattachement/PredicatsRelations.h"
#include "engine/rules/rattachement/RattacheADroite357.h"
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"

// The predicates the table names that are not written yet
// (PredicatsRattachementEnAttente.liste): each refuses every relation.
// Waits for the personal pronoun 113 on either side of its verb (Rattache113).
static bool Rattache113EnAttente(SArbre* /*tete*/, SArbre* /*dependant*/, int /*relation*/)
{
    return false;
}
// Waits for the noun phrase of classes 632, 354, 355, 366, 367 after its head (RattacheADroite354).
static bool RattacheADroite354EnAttente(SArbre* /*tete*/, SArbre* /*dependant*/, int /*relation*/)
{
    return false;
}
// Waits for the adverbial adjective 66 after its head (RattacheADroite66).
static bool RattacheADroite66EnAttente(SArbre* /*tete*/, SArbre* /*dependant*/, int /*relation*/)
{
    return false;
}
// Waits for the noun phrase 427, 457, 458, 633 before its verb (RattacheAGauche427).
static bool RattacheAGauche427EnAttente(SArbre* /*tete*/, SArbre* /*dependant*/, int /*relation*/)
{
    return false;
}

namespace {

#include "engine/rules/regles/TableRattachementGeneree.h"

std::once_flag gTableUneFois;

}  // namespace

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
