#pragma once
// The tab stack of the dictionaries window: one tab per kind of work under
// the list of works and above the note. It maps a work's type to its tab,
// adds the tabs of the works that exist, selects one (giving it the text
// size factor of the article views) and keeps its bottom edge above the
// note when the note's height changes.

#include <memory>

#include "dictionaries/window/TabOuvrages.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/VueOnglets.h"

namespace plat::ui {
class Vue;
}  // namespace plat::ui

class FenPileOuvrages {
public:
    // The places of the tabs (the outlets).
    enum Emplacement { kTabDefs, kTabSyns, kTabAnag, kTabConj, kTabCombi, kTabIllus, kTabWikipedia, kNbTabs };

    FenPileOuvrages();
    // Saves the options of the synonyms and list tabs.
    ~FenPileOuvrages();
    FenPileOuvrages(const FenPileOuvrages&) = delete;
    FenPileOuvrages& operator=(const FenPileOuvrages&) = delete;

    // ---- The outlets, connected by the window's builder.
    // The stack (a view of the window, not owned).
    plat::ui::VueOnglets* pileOuvragesView = nullptr;
    // A tab at its place; the stack owns it.
    void prendsTab(Emplacement e, std::unique_ptr<TabOuvrages> tab);

    // Once the outlets are connected: the conjugation tab builds its panels;
    // the factor is 1.
    void awakeFromNib();

    plat::ui::VueOnglets* view() const { return pileOuvragesView; }
    // The tab the stack shows (null for none).
    TabOuvrages* selectedTabViewItem() const;
    // Adds a tab to the stack unless it already holds it.
    void addTabViewItem(TabOuvrages* tab);
    // Shows a tab (added first when needed), then gives it the factor.
    void selectTabViewItem(TabOuvrages* tab);
    // A factor above 0 is kept; the kept factor then goes to the selected
    // tab when it takes one.
    void setTextSizeMultiplier(float facteur);
    float textSizeMultiplier() const { return textSizeMultiplier_; }

    TabOuvrages* tabDefs() const { return tabs_[kTabDefs].get(); }
    TabOuvrages* tabSyns() const { return tabs_[kTabSyns].get(); }
    TabOuvrages* tabAnag() const { return tabs_[kTabAnag].get(); }
    TabOuvrages* tabConj() const { return tabs_[kTabConj].get(); }
    TabOuvrages* tabCombi() const { return tabs_[kTabCombi].get(); }
    TabOuvrages* tabIllus() const { return tabs_[kTabIllus].get(); }
    TabOuvrages* tabWikipedia() const { return tabs_[kTabWikipedia].get(); }

    // The tab of a work's type (TexoDefs::eTypeDictionnaire); null for none
    // (0, 16 and above).
    TabOuvrages* afficheurPourTypeDico(int type) const;
    static Emplacement EmplacementPourTypeDico(int type, bool& trouve);

    // The note's frame changed: its height `hauteurNote`; the stack's bottom
    // comes one point above the note (0 without note), its top edge kept.
    // The one-point strip above the note is painted with the window's
    // background in the content view `contenu` (may be null).
    void espaceDisponibleChange(double hauteurNote, plat::ui::Vue* contenu);
    // The strip painted by the last change (empty for none).
    const plat::ui::Rect& BandeFondPeinte() const { return bandePeinte_; }

private:
    std::unique_ptr<TabOuvrages> tabs_[kNbTabs];
    float textSizeMultiplier_ = 1.0f;
    plat::ui::Rect bandePeinte_{};
};
