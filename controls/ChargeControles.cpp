/*
 * Sets the transform factory pointer once, from a static object's constructor or a direct call,
 * whichever comes first.
 */
#include "controls/ChargeControles.h"

#include <mutex>

FabriqueTransformation WeakNSAffineTransform = nullptr;

void ChargeControles()
{
    static std::once_flag fait;
    std::call_once(fait, [] { WeakNSAffineTransform = &plat::ui::TransformationAffine::Identite; });
}

namespace {

struct Chargement {
    Chargement() { ChargeControles(); }
} gChargement;

}  // namespace
