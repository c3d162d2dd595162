#pragma once
// What a text view of the model shows a back end: the storage it mirrors
// (text, attribute runs, temporary attributes), its font and text-container
// inset, its selection, and the input a toolkit hands it. A view that is a
// text view answers itself from Vue::CommeVueTexte.
//
// Positions are bytes of the storage's UTF-8 text; points are in the view's
// bounds (as Vue::Dessine), the text laid out at the inset. Main thread only.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/EvenementSouris.h"
#include "platform/ui/Geometrie.h"

namespace plat {
class GestionnaireAnnulations;
}

namespace plat::ui {

class Menu;
class StockageTexte;

class VueTexte {
public:
    virtual ~VueTexte();

    virtual StockageTexte& StockageVue() = 0;
    // The font of the text (runs without a font of their own).
    virtual Police PoliceTexte() const = 0;
    // The text container's inset in the view: the text starts at
    // (largeur, hauteur) and is laid out at the bounds' width less twice
    // the inset's width.
    virtual Taille MargeTexte() const = 0;
    double LargeurConteneur(const Rect& limites) const { return limites.largeur - 2 * MargeTexte().largeur; }

    // The selection, in bytes.
    virtual long DebutSelectionOctets() const = 0;
    virtual long LongueurSelectionOctets() const = 0;
    virtual void MetsSelectionOctets(long debut, long longueur) = 0;

    // Text typed or composed over the selection, asked of the view's
    // delegate first: false when it was refused (a back end rings the bell).
    virtual bool TapeTexte(const std::string& utf8) = 0;
    // A key (Return, arrows, Command equivalents...): true when taken.
    virtual bool ToucheTexte(const EvenementClavier& e) = 0;
    // A mouse event; true when the model took it (a click it handled, a
    // drag it started): otherwise the back end does its own text handling.
    virtual bool SourisTexte(const EvenementSouris& e) = 0;
    // The menu of a context click (after SourisTexte of the event); null
    // for none (the toolkit's own).
    virtual Menu* MenuContextuelTexte(const EvenementSouris&) { return nullptr; }
    // Whether something may be dropped on the view, and whether pasting
    // takes plain text only.
    virtual bool AccepteDepots() const { return true; }
    // The undo manager of the view's edits, which the Undo and Redo
    // commands run (null: none).
    virtual GestionnaireAnnulations* AnnulationsTexte() { return nullptr; }
    virtual bool CollageTexteSeul() const { return false; }
    // The Copy command of the toolkit (its key binding, its context menu)
    // asked of the view: true when the view copied the selection itself (to
    // the general pasteboard, which a back end mirrors on the desktop);
    // false leaves the copy to the toolkit. By default the view copies
    // nothing of its own.
    virtual bool CopieTexte() { return false; }
};

}  // namespace plat::ui
