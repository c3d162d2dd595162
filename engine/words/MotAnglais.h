#pragma once
// An English reading: a Mot that is never an ordinary nominal nor a verb
// without trait 1280. It adds no field.

#include "engine/words/Mot.h"

class MotAnglais : public Mot {
public:
    MotAnglais() = default;

    bool EstNominalOrdinaire() const override;
    bool EstVerbeSansTrait1280() const override;

private:
    MotAnglais(const MotAnglais&) = default;
    // Copies of English readings are English readings.
    static Mot* Copie(void* bloc, const Mot& source);
    static const bool estEnregistre;
};

static_assert(sizeof(MotAnglais) == sizeof(Mot), "every reading has the size of a Mot");
