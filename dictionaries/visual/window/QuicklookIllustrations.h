#pragma once
// The visual dictionary tab's own view: the keys that reach it go to the
// tab. The space bar and Return switch between the thumbnails page and
// the plate page, as a quick look; any other key goes on to the page's
// own first view (the collection's moves, the plate view).

#include <memory>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Vue.h"

class TabIllustrations;

class QuicklookIllustrations : public plat::ui::Vue {
public:
    explicit QuicklookIllustrations(plat::ui::Rect cadre = {});

    void setTab(TabIllustrations* tab) { monTab = tab; }
    TabIllustrations* tab() const { return monTab; }
    bool insertText(const std::string& texte);
    void insertNewline();
    bool Touche(const std::string& touche) override;
    // A key equivalent: in the thumbnails page, the window's switch of the
    // visual module answers it; in the plate page none is taken (the keys
    // there are the plate view's).
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e);
    plat::ui::Vue* initialFirstResponder();
    // The thumbnails page's dark ground, on screen (its titles and menus
    // are white), the plate page's light one; nothing on paper.
    static constexpr plat::ui::Couleur kFond{0.23, 0.24, 0.26, 1};
    static constexpr plat::ui::Couleur kFondEcran{0.93, 0.93, 0.93, 1};
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // Expires with the view (and the tab's other views, its subviews).
    std::weak_ptr<bool> jeton() const { return monJeton; }

private:
    TabIllustrations* monTab = nullptr;
    std::shared_ptr<bool> monJeton = std::make_shared<bool>(true);
};
