#pragma once
// The panel of the periphrastic tenses of the conjugation tab (the
// interface file "ConjugueurAutres"): four tense tables and a fixed note
// under them. Main thread only.

#include "dictionaries/window/conjugaison/PanneauConjugaison.h"

namespace plat::ui {
class Controle;
}  // namespace plat::ui

class ConjugViewAutres : public PanneauConjugaison {
public:
    ConjugViewAutres();

    RolloverLabelCell *autre1Titre = nullptr, *autre2Titre = nullptr, *autre3Titre = nullptr, *autre4Titre = nullptr;
    ConjugueurMatrix *autre1Pron = nullptr, *autre2Pron = nullptr, *autre3Pron = nullptr, *autre4Pron = nullptr;
    ConjugueurMatrix *autre1Conj = nullptr, *autre2Conj = nullptr, *autre3Conj = nullptr, *autre4Conj = nullptr;
    plat::ui::Controle* notePeriphrastique = nullptr;

    // The arrays, the factor 1 and the grey dash of the empty pronouns.
    void awakeFromNib();
    // The fixed note follows the factor.
    void setTextSizeMultiplier(float facteur) override;
};
