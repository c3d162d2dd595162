#pragma once
// What the conjugation panels share: a flipped view whose matrices and
// titles the tab reaches through TextSizeMultipliable, its print label,
// the size it computes from the text it holds, and the titles that open
// the guide entry of their rule. ConjugView and ConjugViewAutres derive
// from it.

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/window/conjugaison/TextSizeMultipliable.h"
#include "platform/ui/Vue.h"

class PanneauConjugaison : public plat::ui::Vue, public TextSizeMultipliable {
public:
    // The panel's size before its text is measured.
    static constexpr plat::ui::Taille kTailleBase{639, 435};

    explicit PanneauConjugaison(std::string role);

    // Alive as long as the panel: the tab, which may go before or after
    // its panels, reaches them only while it is.
    std::weak_ptr<bool> jeton() const { return jeton_; }

    const std::string& printLabel() const { return printLabel_; }
    void setPrintLabel(std::string label) { printLabel_ = std::move(label); }

    // The size argument is not used: the base size, then the one the text
    // needs, bounded by the visible width (TabConjugaison::conjViewFrameSize).
    void setFrameSize(plat::ui::Taille ignoree);
    // The title's tag is a rule: the guides open at its entry, no anchor.
    void ouvrirArticleGuide(long regle);

    void setLastTextSizeMultiplier(float f) override { lastTextSizeMultiplier_ = f; }
    float lastTextSizeMultiplier() const override { return lastTextSizeMultiplier_; }
    const std::vector<RolloverLabelCell*>& matriceTitres() const override { return matriceTitres_; }
    const std::vector<ConjugueurMatrix*>& matricePronConj() const override { return matricePronConj_; }
    const std::vector<ConjugueurMatrix*>& matriceConj() const override { return matriceConj_; }
    const std::vector<ConjugueurMatrix*>& matricePron() const override { return matricePron_; }

protected:
    // The matrices and titles in their orders, once the outlets are set.
    void metsTableaux(std::vector<RolloverLabelCell*> titres, std::vector<ConjugueurMatrix*> pron,
                      std::vector<ConjugueurMatrix*> conj);
    // Every title opens its guide entry.
    void relieTitres();

    float lastTextSizeMultiplier_ = 1;

private:
    std::shared_ptr<bool> jeton_ = std::make_shared<bool>(true);
    std::string printLabel_;
    std::vector<RolloverLabelCell*> matriceTitres_;
    std::vector<ConjugueurMatrix*> matricePron_;
    std::vector<ConjugueurMatrix*> matriceConj_;
    std::vector<ConjugueurMatrix*> matricePronConj_;
};
