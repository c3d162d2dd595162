/*
 * Keeps one shared pointer to a table of rule functions and offers guarded wrappers that call
 * through it. Installing publishes the table with a release store and reading uses an acquire
 * load, so a thread that sees the pointer also sees what was written to the table before it was
 * installed. A null table or a null entry makes the wrappers answer false or do nothing.
 */
#include "engine/predicates/accord/ReglesAccord.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {
// Its entries are all null by their default initialisers, so the neutral behaviour comes from the
// null tests in the wrappers.
const ServicesReglesAccord kNeutres{};
std::atomic<const ServicesReglesAccord*> gServices{nullptr};
}  // namespace

void InstalleServicesReglesAccord(const ServicesReglesAccord* services)
{
    NoteInstallation("InstalleServicesReglesAccord", services != nullptr);
    // Each test of the record too (a null one stays neutral); the size
    // check makes a new test noted here.
    static_assert(sizeof(ServicesReglesAccord) == 4 * sizeof(void (*)()));
    NoteInstallation("ServicesReglesAccord::determinantUnitaire",
                     services != nullptr && services->determinantUnitaire != nullptr);
    NoteInstallation("ServicesReglesAccord::accordSujetVerbeFautif",
                     services != nullptr && services->accordSujetVerbeFautif != nullptr);
    NoteInstallation("ServicesReglesAccord::accordParticipeFautif",
                     services != nullptr && services->accordParticipeFautif != nullptr);
    NoteInstallation("ServicesReglesAccord::expliqueDesaccord",
                     services != nullptr && services->expliqueDesaccord != nullptr);
    gServices.store(services, std::memory_order_release);
}

const ServicesReglesAccord& DonneServicesReglesAccord()
{
    const ServicesReglesAccord* s = gServices.load(std::memory_order_acquire);
    return s != nullptr ? *s : kNeutres;
}

bool DeterminantUnitaire(SArbre* determinant)
{
    // The function pointer is copied once, so the value tested is the value called even if another
    // table is installed in between.
    const auto test = DonneServicesReglesAccord().determinantUnitaire;
    return determinant != nullptr && test != nullptr && test(determinant);
}

bool AccordSujetVerbeFautif(SArbre* sujet, SArbre* verbe)
{
    const auto test = DonneServicesReglesAccord().accordSujetVerbeFautif;
    return sujet != nullptr && verbe != nullptr && test != nullptr && test(sujet, verbe);
}

bool AccordParticipeFautif(SArbre* auxiliaire, SArbre* participe, SArbre* pronom, SArbre* complement)
{
    const auto test = DonneServicesReglesAccord().accordParticipeFautif;
    // The complement is left out of the null tests because null is a valid value for it, passed on
    // to the rule as it is.
    return auxiliaire != nullptr && participe != nullptr && pronom != nullptr && test != nullptr &&
           test(auxiliaire, participe, pronom, complement);
}

void ExpliqueDesaccord(typContexte* contexte, SArbre* second, uint8_t octet)
{
    const auto explique = DonneServicesReglesAccord().expliqueDesaccord;
    if (contexte != nullptr && second != nullptr && explique != nullptr) explique(contexte, second, octet);
}
