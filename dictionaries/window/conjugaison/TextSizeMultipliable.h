#pragma once
// A conjugation panel as the tab resizes its text: the factor its cells
// were last set to, and its titles, its pronoun and form matrices.

#include <vector>

class ConjugueurMatrix;
class RolloverLabelCell;

class TextSizeMultipliable {
public:
    virtual ~TextSizeMultipliable() = default;
    // The panel's own views that follow the factor (the note, the fixed
    // note of the periphrastic tenses).
    virtual void setTextSizeMultiplier(float facteur) = 0;
    virtual void setLastTextSizeMultiplier(float facteur) = 0;
    virtual float lastTextSizeMultiplier() const = 0;
    virtual const std::vector<RolloverLabelCell*>& matriceTitres() const = 0;
    virtual const std::vector<ConjugueurMatrix*>& matricePronConj() const = 0;
    virtual const std::vector<ConjugueurMatrix*>& matriceConj() const = 0;
    virtual const std::vector<ConjugueurMatrix*>& matricePron() const = 0;
};
