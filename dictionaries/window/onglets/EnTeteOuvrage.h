#pragma once
// The one-column header above an article tab's page: it shows the work's
// title as styled text (the light mark-up of the headings turned into bold
// runs) and holds the tab's buttons (the disclosure) on its right.

#include "platform/ui/TexteAttribue.h"
#include "platform/ui/Vue.h"

class EnTeteOuvrage : public plat::ui::Vue {
public:
    explicit EnTeteOuvrage(plat::ui::Rect cadre = {});

    const plat::ui::TexteAttribue& Titre() const { return titre_; }
    // The title shown (the header is marked for display).
    void MetsTitre(plat::ui::TexteAttribue titre);

    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    std::string TitreArbre() const override { return titre_.Texte(); }

private:
    plat::ui::TexteAttribue titre_;
};
