#pragma once
// ELVORIN_CONTRAT(condition): a precondition that a header states (a node
// that must not be null, an index within its range, the size of a fixed
// record), checked where the function starts. Debug and sanitizer builds
// define ELVORIN_CONTRATS: a broken contract writes
// "file:line: function: contract broken: condition" on the error output and
// aborts, so that the test or the sanitizer run that reached it stops there.
// Release builds compile the check out: the condition is not evaluated
// (it is only named, so it stays checked by the compiler).

namespace bdx {

// Writes the broken contract on the error output and aborts.
[[noreturn]] void ContratRompu(const char* condition, const char* fichier, int ligne, const char* fonction);

// Whether this build checks the contracts.
inline constexpr bool kContratsVerifies =
#if defined(ELVORIN_CONTRATS)
    true;
#else
    false;
#endif

}  // namespace bdx

#if defined(ELVORIN_CONTRATS)
#define ELVORIN_CONTRAT(condition) \
    ((condition) ? static_cast<void>(0) : ::bdx::ContratRompu(#condition, __FILE__, __LINE__, __func__))
#else
#define ELVORIN_CONTRAT(condition) static_cast<void>(sizeof(!(condition)))
#endif
