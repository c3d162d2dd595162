#pragma once
// A candidate on a copy of another sentence's description that it holds
// itself: one allocation for both, and the copy goes with the candidate.
// It owns its description (`possede` set) by holding it, so that no delete
// of the description ever runs.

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

private:
    Antecedent maCopie;
};
