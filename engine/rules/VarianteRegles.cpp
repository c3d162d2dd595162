/*
 * Keeps the variant and its frozen flag in one atomic byte, so a choice cannot slip in after a
 * freeze.
 */
#include "engine/rules/VarianteRegles.h"

#include <atomic>

namespace {

// Bit 7: fixed; bits 0-6: the variant.
constexpr uint8_t kFigee = 0x80;
constinit std::atomic<uint8_t> gVariante{static_cast<uint8_t>(VarianteRegles::Application)};

}  // namespace

bool ChoisisVarianteRegles(VarianteRegles variante)
{
    uint8_t actuel = gVariante.load(std::memory_order_acquire);
    do {
        // A failed exchange reloads `actuel`, so this test runs again on the fresh value; 0x81
        // without the flag gives variant 1.
        if ((actuel & kFigee) != 0) return static_cast<VarianteRegles>(actuel & ~kFigee) == variante;
    } while (!gVariante.compare_exchange_weak(actuel, static_cast<uint8_t>(variante), std::memory_order_acq_rel,
                                              std::memory_order_acquire));
    return true;
}

VarianteRegles DonneVarianteRegles()
{
    return static_cast<VarianteRegles>(gVariante.load(std::memory_order_acquire) & ~kFigee);
}

void FigeVarianteRegles()
{
    // Once the flag is seen, later passes avoid the atomic write.
    if ((gVariante.load(std::memory_order_relaxed) & kFigee) == 0)
        gVariante.fetch_or(kFigee, std::memory_order_acq_rel);
}

bool VarianteReglesFigee()
{
    return (gVariante.load(std::memory_order_acquire) & kFigee) != 0;
}
