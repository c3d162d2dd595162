#include "engine/words/PredicatsLexicaux.h"

#include <atomic>

namespace {

const PredicatsLexicaux kAucun{};
std::atomic<const PredicatsLexicaux*> gPredicats{&kAucun};

}  // namespace

void InstallePredicatsLexicaux(const PredicatsLexicaux* predicats)
{
    gPredicats.store(predicats != nullptr ? predicats : &kAucun, std::memory_order_release);
}

const PredicatsLexicaux& DonnePredicatsLexicaux()
{
    return *gPredicats.load(std::memory_order_acquire);
}
