#pragma once
// The ground of the four forms in the properties panel: a pale yellow
// (253, 251, 212) framed by a darker ochre line (233, 208, 132), under the
// forms' buttons and fields.

#include "platform/ui/Vue.h"

class FondVueMorpho : public plat::ui::Vue {
public:
    explicit FondVueMorpho(plat::ui::Rect cadre);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
};
