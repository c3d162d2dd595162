#include "controls/ChargeControles.h"

#include <mutex>
#include <string_view>

#include "controls/ComparaisonFrancaise.h"
#include "controls/SelectionFrancaise.h"
#include "platform/strings/Collation.h"
#include "platform/ui/SelectionMots.h"

FabriqueTransformation WeakNSAffineTransform = nullptr;

void ChargeControles()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        WeakNSAffineTransform = &plat::ui::TransformationAffine::Identite;
        plat::InstalleCompareLocaliseSansCasse(
            static_cast<int (*)(std::u16string_view, std::u16string_view)>(&localizedCaseInsensitiveCompare));
        plat::ui::SelectionMots::InstalleDoubleClic(&doubleClickAtIndex);
        plat::ui::SelectionMots::InstalleMotSuivant(&nextWordFromIndex);
    });
}

// The symbol the library's link options ask for, so that a program linking
// the library always holds this file and its initialiser.
extern "C" {
extern const int elvorin_charge_controles;
const int elvorin_charge_controles = 1;
}

namespace {

struct Chargement {
    Chargement() { ChargeControles(); }
} gChargement;

}  // namespace
