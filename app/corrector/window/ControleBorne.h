#pragma once
// A control with bounds: a slider (its tick marks, restricted to them or
// not) or a stepper (wrapping or not). The value stays within the bounds.
// A back end shows it as its toolkit's slider or stepper.

#include <functional>

#include "platform/ui/Controle.h"
#include "platform/ui/NatureControle.h"

class ControleBorne : public plat::ui::Controle, public plat::ui::NatureControle {
public:
    enum class Sorte { Curseur, PasAPas };

    explicit ControleBorne(Sorte sorte, plat::ui::Rect cadre = {});

    Sorte sorte() const { return maSorte; }
    double minValue() const { return monMinimum; }
    double maxValue() const { return monMaximum; }
    void setMinValue(double v) { monMinimum = v; }
    void setMaxValue(double v) { monMaximum = v; }
    int numberOfTickMarks() const { return mesGraduations; }
    void setNumberOfTickMarks(int n) { mesGraduations = n < 0 ? 0 : n; }
    bool allowsTickMarkValuesOnly() const { return seulementGraduations; }
    void setAllowsTickMarkValuesOnly(bool oui) { seulementGraduations = oui; }
    bool valueWraps() const { return boucle; }
    void setValueWraps(bool oui) { boucle = oui; }

    // A value put within the bounds (and on a tick mark when asked).
    double Borne(double v) const;

    NatureControle::Sorte SorteNative() const override
    {
        return maSorte == Sorte::Curseur ? NatureControle::Sorte::Curseur : NatureControle::Sorte::PasAPas;
    }
    double MinimumNatif() const override { return monMinimum; }
    double MaximumNatif() const override { return monMaximum; }
    int GraduationsNatives() const override { return mesGraduations; }
    bool SeulementGraduationsNatif() const override { return seulementGraduations; }
    double BorneNative(double v) const override { return Borne(v); }
    bool BoucleNative() const override { return boucle; }

    // What a double click on the control does (nothing by default).
    void setActionDoubleClic(std::function<void(ControleBorne&)> action) { monActionDoubleClic = std::move(action); }
    void DoubleClicNatif() override
    {
        if (monActionDoubleClic) monActionDoubleClic(*this);
    }

private:
    Sorte maSorte;
    double monMinimum = 0;
    double monMaximum = 1;
    int mesGraduations = 0;
    bool seulementGraduations = false;
    bool boucle = false;
    std::function<void(ControleBorne&)> monActionDoubleClic;
};
