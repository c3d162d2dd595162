#pragma once
// The view of the definitions tab: it holds the title header and the
// article's web view, and passes the key equivalents it is offered to the
// window's test of the visual-module switch, so that the switch's shortcut
// works while the article has the focus.

#include <functional>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Vue.h"

class VueDefinitions : public plat::ui::Vue {
public:
    using TestEquivalent = std::function<bool(const plat::ui::EvenementClavier&)>;

    explicit VueDefinitions(plat::ui::Rect cadre = {});

    // The window's test (none: no key equivalent is taken).
    void MetsTestEquivalent(TestEquivalent test) { test_ = std::move(test); }
    // True when the window took the key.
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e) const { return test_ && test_(e); }

private:
    TestEquivalent test_;
};
