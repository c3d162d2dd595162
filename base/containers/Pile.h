#pragma once
// A stack over a Liste: push is AjouteDebut, pop is EnlevePremier, top is
// DonnePremier.

#include "base/containers/Liste.h"

class Pile : public Liste {
public:
    using Liste::Liste;
    Pile() = default;
    Pile(const Pile&) = default;
    Pile& operator=(const Pile&) = default;
    ~Pile() override;
};
