#pragma once
// One mutex held for a scope, released on every path (exceptions included).

#include "base/threads/DMutex.h"

namespace bdx {

class DVerrou {
public:
    explicit DVerrou(DMutex& mutex) : monMutex(mutex) { monMutex.Verrouille(); }
    ~DVerrou() { monMutex.Deverrouille(); }
    DVerrou(const DVerrou&) = delete;
    DVerrou& operator=(const DVerrou&) = delete;

private:
    DMutex& monMutex;
};

}  // namespace bdx
