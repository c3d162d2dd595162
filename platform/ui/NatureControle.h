#pragma once
// What a control is when its genre does not say it, for a back end that
// shows it as a widget of the toolkit's own: a radio button (one of the
// radio buttons of its superview), a slider or a stepper between bounds,
// a search field with its text. A control of such a kind derives from this
// too; the back end reads it and changes the control only through these
// operations and the control's own (its value, then its click).

#include <cstddef>
#include <string>

namespace plat::ui {

class Menu;

class NatureControle {
public:
    // Saisie: a plain text field that is its own field editor: the
    // toolkit's entry edits it and its editing goes to the control as a
    // search field's does.
    enum class Sorte { Radio, Curseur, PasAPas, Recherche, Saisie };

    virtual ~NatureControle() = default;
    virtual Sorte SorteNative() const = 0;
    // A slider's or a stepper's bounds.
    virtual double MinimumNatif() const { return 0; }
    virtual double MaximumNatif() const { return 1; }
    // The step of a slider's or a stepper's keys.
    virtual double PasNatif() const { return 1; }
    // The person moved a slider or a stepper to a value: true when the
    // control took it through its own input operation; false and the back
    // end sets the value, then clicks.
    virtual bool GlisseNatif(double) { return false; }
    // A slider's tick marks (0: none), whether it takes only their values,
    // and a value put where the control may hold it; a stepper's wrapping
    // from one bound to the other.
    virtual int GraduationsNatives() const { return 0; }
    virtual bool SeulementGraduationsNatif() const { return false; }
    virtual double BorneNative(double v) const { return v; }
    virtual bool BoucleNative() const { return false; }
    // A double click the toolkit saw on the control (its value left as the
    // first click set it).
    virtual void DoubleClicNatif() {}
    // A search field's text, as the toolkit's field shows it and gives it
    // back once the person submits it.
    virtual std::string TexteNatif() const { return {}; }
    virtual void MetsTexteNatif(const std::string&) {}
    // While the person edits a search field: its text after each change
    // (typed, deleted, pasted) with the selection, in UTF-16 units; a
    // command of the field's keys ("insertNewline:", "moveDown:", "moveUp:",
    // "deleteBackward:") with the model's modifiers and the selection, before
    // the toolkit's field acts on it (true: the control took it and the
    // field does nothing; false: the field acts, on the selection as the
    // control left it); the end of the editing (the field lost the keys). A
    // control that follows no editing leaves them: its text then comes when
    // the field is submitted.
    virtual void TexteEditeNatif(const std::string&, std::size_t /*debut*/, std::size_t /*longueur*/) {}
    virtual bool CommandeNative(const std::string&, unsigned /*modificateurs*/, std::size_t& /*debut*/,
                                std::size_t& /*longueur*/)
    {
        return false;
    }
    virtual void FinEditionNative() {}
    // A text field's context click: the selection the field shows (UTF-16
    // units) told first, then the field's menu asked (null: the toolkit's
    // own menu).
    virtual void SelectionNative(std::size_t /*debut*/, std::size_t /*longueur*/) {}
    virtual Menu* MenuContextuelNatif() { return nullptr; }
    // A selection the control made (a command of its menu) for the field to
    // show, given once: false when there is none.
    virtual bool SelectionAMontrer(std::size_t& /*debut*/, std::size_t& /*longueur*/) { return false; }
};

}  // namespace plat::ui
