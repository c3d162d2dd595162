#include "dictionaries/visual/window/QuicklookIllustrations.h"

#include "dictionaries/visual/window/TabIllustrations.h"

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

plat::ui::Vue* QuicklookIllustrations::initialFirstResponder()
{
    return monTab != nullptr ? monTab->initialFirstResponder() : nullptr;
}
