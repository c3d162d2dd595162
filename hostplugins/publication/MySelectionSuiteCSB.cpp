#include "hostplugins/publication/MySelectionSuiteCSB.h"

MySelectionSuiteCSB::MySelectionSuiteCSB(const mise_en_page::ITextTarget* cible) : maCible(cible) {}

int MySelectionSuiteCSB::GetMiddleOfSelection(std::int32_t& milieu)
{
    std::int32_t debut = 0, fin = 0;
    if (maCible == nullptr || !maCible->Range(debut, fin)) return kStatutSansTexte;
    // In 64 bits: the sum of two large positions does not overflow.
    milieu = static_cast<std::int32_t>((static_cast<std::int64_t>(debut) + fin) / 2);
    return kStatutTexte;
}
