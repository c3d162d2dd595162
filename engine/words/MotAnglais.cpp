#include "engine/words/MotAnglais.h"

#include <new>

// Defined here, so that every program that makes an English reading links
// this file and its registration.
bool MotAnglais::EstNominalOrdinaire() const
{
    return false;
}

bool MotAnglais::EstVerbeSansTrait1280() const
{
    return false;
}

Mot* MotAnglais::Copie(void* bloc, const Mot& source)
{
    return ::new (bloc) MotAnglais(static_cast<const MotAnglais&>(source));
}

const bool MotAnglais::estEnregistre = Mot::EnregistreCopieur(typeid(MotAnglais), &MotAnglais::Copie);
