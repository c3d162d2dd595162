/*
 * Keeps one process-wide pointer to the current record of tests. Installing null brings back the
 * empty record, so the pointer is never null and readers dereference it unchecked.
 */
#include "engine/words/PredicatsLexicaux.h"

#include <atomic>

#include "engine/lexicon/Installations.h"

namespace {

const PredicatsLexicaux kAucun{};
std::atomic<const PredicatsLexicaux*> gPredicats{&kAucun};

}  // namespace

void InstallePredicatsLexicaux(const PredicatsLexicaux* predicats)
{
    NoteInstallation("InstallePredicatsLexicaux", predicats != nullptr);
    gPredicats.store(predicats != nullptr ? predicats : &kAucun, std::memory_order_release);
}

const PredicatsLexicaux& DonnePredicatsLexicaux()
{
    return *gPredicats.load(std::memory_order_acquire);
}
