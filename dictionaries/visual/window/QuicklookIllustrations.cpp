/*
 * Routes the keys and the drawing of the tab's root view to the tab, through a plain pointer that
 * the tab sets when built and clears when destroyed. Touche takes Return itself and hands other
 * keys to insertText, which keeps the space and passes the rest to the shown page's view. With no
 * tab, keys are refused.
 */
#include "dictionaries/visual/window/QuicklookIllustrations.h"

#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/ui/OperationImpression.h"

QuicklookIllustrations::QuicklookIllustrations(plat::ui::Rect cadre) : Vue(cadre, "tabIllustrations") {}

bool QuicklookIllustrations::insertText(const std::string& texte)
{
    if (monTab == nullptr) return false;
    if (texte == " ") {
        monTab->quicklookIllustration();
        return true;
    }
    plat::ui::Vue* suivant = monTab->initialFirstResponder();
    return suivant != nullptr && suivant->Touche(texte);
}

void QuicklookIllustrations::insertNewline()
{
    if (monTab != nullptr) monTab->quicklookIllustration();
}

bool QuicklookIllustrations::Touche(const std::string& touche)
{
    if (touche == "Return" || touche == "\r") {
        insertNewline();
        return monTab != nullptr;
    }
    return insertText(touche);
}

bool QuicklookIllustrations::performKeyEquivalent(const plat::ui::EvenementClavier& e)
{
    if (monTab == nullptr || !monTab->estModeVignettes() || monTab->ctrlFen == nullptr) return false;
    return monTab->ctrlFen->testeBasculeModuleVisuel(e);
}

plat::ui::Vue* QuicklookIllustrations::initialFirstResponder()
{
    return monTab != nullptr ? monTab->initialFirstResponder() : nullptr;
}

void QuicklookIllustrations::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    // Layout is done at drawing time, and before the printing test, so the views are also placed
    // for a printed page; only the ground is left out there.
    if (monTab != nullptr) monTab->disposeVues();
    if (plat::ui::OperationImpression::Courante() != nullptr) return;
    // The plate page's bar holds the toolkit's own controls and labels,
    // drawn dark: its ground stays light.
    const bool ecran = monTab != nullptr && monTab->estModeEcran();
    c.Remplis(plat::ui::Chemin::Rectangle(Limites()), ecran ? kFondEcran : kFond);
}
