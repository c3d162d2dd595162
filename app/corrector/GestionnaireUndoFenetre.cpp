/*
 * Puts the controller's operations on the platform's undo stack and steps through it. Enregistre
 * wraps an operation in an action that raises monPasDuControleur when it runs. Pas reads that flag
 * after the step to choose between ApresUndoRedo and a second validation of the edit.
 */
#include "app/corrector/GestionnaireUndoFenetre.h"

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/OperationUndo.h"

void GestionnaireUndoFenetre::DebuteGroupe(const UniChaine& titre)
{
    monGestionnaire.CommenceGroupe();
    monGestionnaire.MetsNomAction(titre.PreteCString(UniChaine::kCodageUTF8));
}

void GestionnaireUndoFenetre::TermineGroupe()
{
    monGestionnaire.TermineGroupe();
}

void GestionnaireUndoFenetre::EnregistreOperation(OperationUndo* operation)
{
    if (operation == nullptr) return;
    // Takes ownership, so the caller must not delete the operation; it also keeps the pointer
    // valid for the title below.
    std::shared_ptr<OperationUndo> possede(operation);
    Enregistre(possede);
    // Inside a batch the group keeps the name given by DebuteGroupe.
    if (!operation->EstDansLot())
        monGestionnaire.MetsNomAction(operation->DonneTitre().PreteCString(UniChaine::kCodageUTF8));
}

void GestionnaireUndoFenetre::Enregistre(const std::shared_ptr<OperationUndo>& operation)
{
    monGestionnaire.EnregistreAction(operation.get(), [this, operation](plat::GestionnaireAnnulations&) {
        monPasDuControleur = true;
        operation->Execute();
        // Registered while the step runs, so an undo leaves its redo and the reverse.
        Enregistre(operation);
    });
}

bool GestionnaireUndoFenetre::Pas(bool annule)
{
    // A batch running keeps its group open: no step until it ends.
    if (monCtrl != nullptr && monCtrl->jeTraiteUnLot) return false;
    if (monCtrl != nullptr) monCtrl->ValideEditionEnCours();
    // Cleared after the validation, so that only this step's action can set it.
    monPasDuControleur = false;
    const bool fait = annule ? monGestionnaire.Annule() : monGestionnaire.Retablit();
    if (!fait) return false;
    if (monCtrl != nullptr) {
        if (monPasDuControleur)
            monCtrl->ApresUndoRedo();
        else
            monCtrl->ValideEditionEnCours();
    }
    monPasDuControleur = false;
    return true;
}

bool GestionnaireUndoFenetre::Annule()
{
    return Pas(true);
}

bool GestionnaireUndoFenetre::Retablit()
{
    return Pas(false);
}
