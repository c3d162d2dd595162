#pragma once
// A panel background: white (style 0), a grey gradient (1, and any other
// non-zero style) or a grey gradient under a top line (2); it tells its
// delegate when a live resize starts and ends.
#include <cstdint>

#include "platform/ui/Vue.h"

class CouleurFondView;

// Both messages are optional (nothing by default).
class DelegueCouleurFondView {
public:
    virtual ~DelegueCouleurFondView() = default;
    virtual void viewWillStartLiveResize(CouleurFondView&) {}
    virtual void viewDidEndLiveResize(CouleurFondView&) {}
};

class CouleurFondView : public plat::ui::Vue {
public:
    explicit CouleurFondView(plat::ui::Rect cadre = {}) : Vue(cadre, "couleurFond") {}
    void setStyle(std::int32_t style) { monStyle = style; }
    std::int32_t style() const { return monStyle; }
    void setDelegate(DelegueCouleurFondView* d) { delegate_ = d; }
    DelegueCouleurFondView* delegate() const { return delegate_; }
    bool isOpaque() const { return true; }
    void viewWillStartLiveResize();
    void viewDidEndLiveResize();
    // Marks the whole view for display.
    void resizeSubviewsWithOldSize();
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    std::int32_t monStyle = 0;
    DelegueCouleurFondView* delegate_ = nullptr;
};
