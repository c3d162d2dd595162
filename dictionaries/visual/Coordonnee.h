#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

namespace panorel {

struct Coordonnee {
    Coordonnee() = default;
    Coordonnee(double x, double y) : monX(x), monY(y) {}
    Coordonnee(const Coordonnee&) = default;
    Coordonnee& operator=(const Coordonnee&) = default;
    virtual ~Coordonnee() = default;
    double monX = 0;
    double monY = 0;
};

}  // namespace panorel
