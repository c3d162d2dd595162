/*
 * Keeps one tab per slot, finds the tab that serves a dictionary type and shows its view in the
 * stack. The tabs stay owned here, while a view passes to the stack the first time its tab is
 * added or selected; the selected tab is then found again by comparing view pointers. Optional
 * abilities of a tab, such as saving preferences or changing text size, are found by dynamic_cast,
 * so a missing tab or one without the ability is skipped.
 */
#include "dictionaries/window/FenPileOuvrages.h"

#include <algorithm>

#include "dictionaries/window/TexoDefs.h"
#include "platform/ui/Vue.h"

FenPileOuvrages::FenPileOuvrages() = default;

FenPileOuvrages::~FenPileOuvrages()
{
    for (TabOuvrages* tab : {tabSyns(), tabAnag()})
        if (auto* r = dynamic_cast<RepondSauvegardePreferences*>(tab)) r->sauvegardePreferences();
}

void FenPileOuvrages::prendsTab(Emplacement e, std::unique_ptr<TabOuvrages> tab)
{
    // A tab offered for a slot out of range is destroyed on return, since this function owns it.
    if (e < 0 || e >= kNbTabs) return;
    // A tab replaced leaves the stack with its view (no tab would answer
    // for it); the view goes after the tab, which still reaches it.
    std::unique_ptr<plat::ui::Vue> vueRetiree;
    if (TabOuvrages* ancien = tabs_[e].get(); ancien != nullptr && pileOuvragesView != nullptr && ancien->view())
        if (const int i = pileOuvragesView->IndexDeVue(*ancien->view()); i >= 0)
            vueRetiree = pileOuvragesView->RetireOnglet(i);
    tabs_[e] = std::move(tab);
}

void FenPileOuvrages::awakeFromNib()
{
    if (auto* r = dynamic_cast<RepondAjoutePanneaux*>(tabConj())) r->ajoutePanneaux();
    textSizeMultiplier_ = 1.0f;
}

TabOuvrages* FenPileOuvrages::selectedTabViewItem() const
{
    if (pileOuvragesView == nullptr) return nullptr;
    const plat::ui::Vue* vue = pileOuvragesView->VueOnglet(pileOuvragesView->IndexChoisi());
    if (vue == nullptr) return nullptr;
    for (const auto& tab : tabs_)
        if (tab && tab->view() == vue) return tab.get();
    return nullptr;
}

void FenPileOuvrages::addTabViewItem(TabOuvrages* tab)
{
    if (pileOuvragesView == nullptr || tab == nullptr || tab->view() == nullptr) return;
    // Adding twice is harmless: a view already in the stack keeps its place.
    if (pileOuvragesView->IndexDeVue(*tab->view()) >= 0) return;
    auto vue = tab->prendsVuePropre();
    // A view given away before is held by another stack: it is not taken.
    if (!vue) return;
    pileOuvragesView->AjouteOnglet(tab->identifier(), tab->label(), std::move(vue));
}

void FenPileOuvrages::selectTabViewItem(TabOuvrages* tab)
{
    if (pileOuvragesView == nullptr || tab == nullptr) return;
    addTabViewItem(tab);
    if (tab->view() == nullptr) return;
    pileOuvragesView->ChoisisOnglet(pileOuvragesView->IndexDeVue(*tab->view()));
    // Zero keeps the stored factor and applies it to the tab just selected: after 1.5 was set on
    // one tab, the next one chosen also gets 1.5.
    setTextSizeMultiplier(0);
}

void FenPileOuvrages::setTextSizeMultiplier(float facteur)
{
    if (facteur > 0) textSizeMultiplier_ = facteur;
    if (auto* r = dynamic_cast<RepondTailleTexte*>(selectedTabViewItem()))
        r->setTextSizeMultiplier(textSizeMultiplier_);
}

FenPileOuvrages::Emplacement FenPileOuvrages::EmplacementPourTypeDico(int type, bool& trouve)
{
    using namespace TexoDefs;
    trouve = true;
    switch (type) {
        case kSynonymes:
        case kAntonymes: return kTabSyns;
        case kCombinatoire: return kTabCombi;
        case kFamille:
        case kAnalogies:
        case kAnagrammes:
        case kJokers: return kTabAnag;
        case kWikipedia: return kTabWikipedia;
        case kIllustrations: return kTabIllus;
        case kConjugaison: return kTabConj;
        case kDefinitions:
        case kLocutions:
        case kCitations:
        case kHistorique:
        case kMotInconnu: return kTabDefs;
        // The slot returned here is only a filler; callers must test trouve first, as
        // afficheurPourTypeDico does to return null.
        default: trouve = false; return kTabDefs;
    }
}

TabOuvrages* FenPileOuvrages::afficheurPourTypeDico(int type) const
{
    bool trouve = false;
    const Emplacement e = EmplacementPourTypeDico(type, trouve);
    return trouve ? tabs_[e].get() : nullptr;
}

void FenPileOuvrages::espaceDisponibleChange(double hauteurNote, plat::ui::Vue* contenu)
{
    if (pileOuvragesView == nullptr) return;
    const plat::ui::Rect cadre = pileOuvragesView->Cadre();
    const double h = hauteurNote;
    // When the note shrinks, the strip it leaves below the stack must be repainted: from a stack
    // at 81 to a note of 30, that is 51 high, starting at 30.
    if (contenu != nullptr && h < cadre.y)
        contenu->MetsBesoinAffichage(plat::ui::Rect{0, h, cadre.largeur, cadre.y - h});
    double bas = 0;
    bandePeinte_ = {};
    if (h > 0) {
        bandePeinte_ = plat::ui::Rect{0, h, cadre.largeur, 1};
        if (contenu != nullptr) contenu->MetsBesoinAffichage(bandePeinte_);
        bas = h + 1;
    }
    // The far edge stays fixed while the near one moves. With a frame at 0 of height 500 and a
    // note of 80, the line is painted at 80 and the stack runs from 81 with height 419, still
    // ending at 500.
    pileOuvragesView->MetsCadre(plat::ui::Rect{0, bas, cadre.largeur, cadre.y + cadre.hauteur - bas});
    pileOuvragesView->MetsBesoinAffichage();
}
