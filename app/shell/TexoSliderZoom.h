#pragma once
// The text-size slider of the toolbars, loaded from the interface file
// "SliderZoom" (its container view and its slider): it sends its action
// when its value changes, and a double click sets it back to 0 (the default
// size) and sends the action once.

#include <functional>
#include <memory>

#include "controls/QCNibHelper.h"

class DGlissiere;
namespace plat::ui {
class Vue;
}  // namespace plat::ui

class TexoSliderZoom {
public:
    static constexpr const char* kInterface = "SliderZoom";
    static constexpr const char* kTitreAccessibilite = "Changer la taille des caractères";
    static constexpr const char* kAideAccessibilite =
        "Changer la taille des caractères (double-cliquez pour revenir au défaut)";

    // The action (bound to its target); empty for none.
    using Action = std::function<void(TexoSliderZoom&)>;

    // Null when the interface file cannot be loaded.
    static std::unique_ptr<TexoSliderZoom> Cree();
    ~TexoSliderZoom();
    TexoSliderZoom(const TexoSliderZoom&) = delete;
    TexoSliderZoom& operator=(const TexoSliderZoom&) = delete;

    // The container view, to place in a toolbar item.
    plat::ui::Vue* View() const { return view; }
    DGlissiere* Slider() const { return slider; }

    const Action& DonneAction() const { return monAction; }
    void SetAction(Action a) { monAction = std::move(a); }

    double MaxValue() const;
    void SetMaxValue(double v);
    double MinValue() const;
    void SetMinValue(double v);
    double DoubleValue() const;
    void SetDoubleValue(double v);
    float FloatValue() const { return static_cast<float>(DoubleValue()); }
    void SetFloatValue(float v) { SetDoubleValue(v); }

    // The slider's action: a release of a double click sets 0 and sends the
    // action; otherwise the action goes out when the sender is the slider.
    void ActionGlissiere(plat::ui::Controle& sender);

private:
    TexoSliderZoom() = default;
    void Envoie();

    plat::ui::Vue* view = nullptr;
    DGlissiere* slider = nullptr;
    std::unique_ptr<QCNibHelper> monNib;
    Action monAction;
};
