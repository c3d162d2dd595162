#pragma once
// A candidate on a copy of another sentence's description that it holds
// itself: one allocation for both, and the copy goes with the candidate.
// It owns its description (`possede` set) by holding it, so that no delete
// of the description ever runs; a short label is held in the candidate too.

#include <cstddef>
#include <cstdint>

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"

class AnaphoreCopiee : public Anaphore {
public:
    // A copy of the source (Antecedent::Copie's fields; the node pointer
    // kept as it is, for the caller to re-make where the copy lives).
    AnaphoreCopiee(const Antecedent& source, std::int32_t distance, std::uint8_t apresDetections);
    AnaphoreCopiee(const AnaphoreCopiee&) = delete;
    AnaphoreCopiee& operator=(const AnaphoreCopiee&) = delete;
    ~AnaphoreCopiee() override;

    // The longest label, end byte included, held in the candidate; a longer
    // one is the description's own.
    static constexpr std::size_t kTailleTexteLocal = 48;

private:
    Antecedent maCopie;
    char monTexte[kTailleTexteLocal];
};
