#include "engine/predicates/TestsBaseRegles.h"

#include <atomic>

namespace {

const TestsBaseRegles kNeutres{};
std::atomic<const TestsBaseRegles*> gTests{nullptr};

}  // namespace

void InstalleTestsBaseRegles(const TestsBaseRegles* tests)
{
    gTests.store(tests, std::memory_order_release);
}

const TestsBaseRegles& DonneTestsBaseRegles()
{
    const TestsBaseRegles* t = gTests.load(std::memory_order_acquire);
    return t != nullptr ? *t : kNeutres;
}
