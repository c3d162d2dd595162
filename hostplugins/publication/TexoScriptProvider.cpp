/*
 * Handles one script event by passing from the context to its view, selection, suite and text
 * model, and scrolls only when every step yields something. A missing step still answers kSucces,
 * so the script sees no error.
 */
#include "hostplugins/publication/TexoScriptProvider.h"

#include <algorithm>

#include "hostplugins/publication/ActionsTexo.h"
#include "hostplugins/publication/IMySelectionSuite.h"

int TexoScriptProvider::HandleEvent(mise_en_page::ActionID evenement, mise_en_page::IActiveContext* contexte)
{
    if (evenement != ActionsTexo::kEvenementMontreSelection)
        return ScriptProviderBase::HandleEvent(evenement, contexte);
    mise_en_page::IControlView* vue = contexte != nullptr ? contexte->ContextView() : nullptr;
    if (vue == nullptr) return kSucces;
    mise_en_page::ISelectionHote* selection = contexte->Selection();
    if (selection == nullptr) return kSucces;
    IMySelectionSuite* suite = selection->QueryIntegratorSuite(ActionsTexo::kIIDMySelectionSuite);
    if (suite == nullptr) return kSucces;
    std::int32_t milieu = 0;
    if (suite->GetMiddleOfSelection(milieu) != IMySelectionSuite::kStatutTexte) return kSucces;
    mise_en_page::ITextModel* modele = selection->QueryTextModel();
    if (modele == nullptr) return kSucces;
    // The maximum turns a negative middle into 0: -3 shows position 0, while 12 stays 12.
    vue->ShowRange(modele, std::max<std::int32_t>(milieu, 0), 1);
    return kSucces;
}
