#pragma once
// The input of the corrector window as its back end hands it over: clicks
// in the text view, keys, and the selections of the text, of the list of
// detections and of the list of ranges, each passed to the controller's
// handler with the model's modifier flags. A back end maps its platform's
// keys onto these (Control for Command where the desktop has no Command
// key) and acts as the window on the answer: a key not handled goes on to
// the text view or the list that has the focus.

#include <cstdint>
#include <vector>

class CtrlCorrecteur;
class Souligne;

// The modifier flags of an input event.
struct sModificateurs {
    bool commande = false;
    bool option = false;
    bool majuscule = false;
};

// The keys the corrector window hands to its controller.
enum class ToucheCorrecteur {
    Retour,
    Entree,
    Tabulation,
    Zero,
    Plus,
    Egal,
    Moins,
    Souligne,
    Haut,
    Bas,
    Gauche,
    Droite,
};

// Where the window's focus is, and whether its text is blank.
struct sFocusCorrecteur {
    bool dansListe = false;
    bool dansPanneauPrisme = false;
    bool texteBlanc = false;
};

class EntreeFenCorrecteur {
public:
    explicit EntreeFenCorrecteur(CtrlCorrecteur& ctrl) : monCtrl(ctrl) {}

    // A click at the character offset (the text's length past its end).
    bool Clic(std::int32_t position, std::int32_t nbClics, sModificateurs m, bool menuContextuel = false,
              bool* dejaCourant = nullptr);
    // True when the key was handled; otherwise the window treats it as its
    // text view or list would. `code` and the flags are the key event's
    // values passed on to a simulated button click.
    bool Touche(ToucheCorrecteur touche, sModificateurs m, sFocusCorrecteur focus = {}, std::uint32_t code = 0);
    void SelectionTexteChangee();
    void SelectionListeChangee(const std::vector<Souligne*>& soulignes);
    void SelectionPlageChangee(std::int32_t debut, std::int32_t fin);
    // True when the window pops up its double-click menu for the row.
    bool DoubleClicListe();

    // The modifier flags as one value for a simulated button click.
    static std::uint32_t Drapeaux(sModificateurs m);

private:
    CtrlCorrecteur& monCtrl;
};
