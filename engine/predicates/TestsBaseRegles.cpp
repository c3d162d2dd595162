/*
 * Publishes one record of rule tests through a shared atomic pointer: installing notes which
 * entries are present, then swaps the pointer, and readers get that record or a constant one with
 * null entries.
 */
#include "engine/predicates/TestsBaseRegles.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

// Its entries are all null, so a caller must test an entry before calling it.
const TestsBaseRegles kNeutres{};
// Holds the address only: the installer keeps ownership of the record.
std::atomic<const TestsBaseRegles*> gTests{nullptr};

}  // namespace

void InstalleTestsBaseRegles(const TestsBaseRegles* tests)
{
    NoteInstallation("InstalleTestsBaseRegles", tests != nullptr);
    // Each test of the record too (a null one stays neutral); the size
    // check makes a new test noted here.
    static_assert(sizeof(TestsBaseRegles) == 7 * sizeof(void (*)()));
    // The record is tested first, so installing null notes each entry as absent without reading
    // through it.
    NoteInstallation("TestsBaseRegles::accordSujetAttribut", tests != nullptr && tests->accordSujetAttribut != nullptr);
    NoteInstallation("TestsBaseRegles::sujetAttribut", tests != nullptr && tests->sujetAttribut != nullptr);
    NoteInstallation("TestsBaseRegles::exclusionComplementNumeral",
                     tests != nullptr && tests->exclusionComplementNumeral != nullptr);
    NoteInstallation("TestsBaseRegles::chercheFilsNombre", tests != nullptr && tests->chercheFilsNombre != nullptr);
    NoteInstallation("TestsBaseRegles::complementNumeral", tests != nullptr && tests->complementNumeral != nullptr);
    NoteInstallation("TestsBaseRegles::motAvantTitre", tests != nullptr && tests->motAvantTitre != nullptr);
    NoteInstallation("TestsBaseRegles::ecritDiagnosticMot", tests != nullptr && tests->ecritDiagnosticMot != nullptr);
    // Release pairs with the acquire load below: a thread that sees the pointer also sees the
    // fields filled before installing.
    gTests.store(tests, std::memory_order_release);
}

const TestsBaseRegles& DonneTestsBaseRegles()
{
    const TestsBaseRegles* t = gTests.load(std::memory_order_acquire);
    return t != nullptr ? *t : kNeutres;
}
