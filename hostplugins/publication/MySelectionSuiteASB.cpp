/*
 * Answers the middle of the selection by trying its concrete sides in order until one reports
 * kStatutTexte, which leaves its value in milieu; a null selection or no side with text gives
 * kStatutSansTexte.
 */
#include "hostplugins/publication/MySelectionSuiteASB.h"

#include "hostplugins/publication/ActionsTexo.h"

MySelectionSuiteASB::MySelectionSuiteASB(mise_en_page::ISelectionHote* selection) : maSelection(selection) {}

int MySelectionSuiteASB::GetMiddleOfSelection(std::int32_t& milieu)
{
    if (maSelection == nullptr) return kStatutSansTexte;
    for (IMySelectionSuite* cote : maSelection->ConcreteSides(ActionsTexo::kIIDMySelectionSuite)) {
        // A side that is this object again would call itself forever.
        if (cote == nullptr || cote == this) continue;
        if (cote->GetMiddleOfSelection(milieu) == kStatutTexte) return kStatutTexte;
    }
    return kStatutSansTexte;
}
