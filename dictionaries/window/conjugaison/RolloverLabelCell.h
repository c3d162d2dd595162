#pragma once
// A tense title of the conjugation panels: a borderless button whose title
// is underlined in black while the pointer is over it and whose border
// shows only then, without highlighting on a press; the pointing hand over
// it. Its tag is the rule whose guide entry it opens (the panel's action).
// Main thread only.

#include <string>

#include "platform/ui/Controle.h"
#include "platform/ui/TexteAttribue.h"

class RolloverLabelCell : public plat::ui::Controle {
public:
    explicit RolloverLabelCell(plat::ui::Rect cadre = {}, std::string titre = {}, long tag = 0);

    // The attributed title (the text size changes resize it); setting the
    // plain title gives it the button's font.
    const plat::ui::TexteAttribue& attributedTitle() const { return titreAttribue_; }
    void setAttributedTitle(plat::ui::TexteAttribue t);
    void setTitle(const std::string& titre);
    const plat::ui::Police& font() const { return police_; }
    void setFont(const plat::ui::Police& p);

    // The border shows only while the pointer is inside (a press highlights
    // nothing).
    bool bordureVisible() const { return dedans_; }

    // The pointer comes in: the whole title underlined in black; it leaves:
    // no underline. The view is redrawn.
    void mouseEntered();
    void mouseExited();

    std::string Curseur(plat::ui::Point p) const override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;

private:
    plat::ui::TexteAttribue titreAttribue_;
    plat::ui::Police police_{"system", 11, true, false};
    bool dedans_ = false;
};
