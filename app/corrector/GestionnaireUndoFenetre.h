#pragma once
// The corrector window's undo manager on the platform's: each registered
// operation is owned by the action that runs it, which executes it and
// registers itself again, so that one operation alternates between undo
// and redo. Undo and redo validate the pending edit of the text first and
// refresh the controller after a step of its own.

#include <memory>
#include <string>

#include "app/corrector/IGestionnaireUndo.h"
#include "platform/foundation/GestionnaireAnnulations.h"

class CtrlCorrecteur;

class GestionnaireUndoFenetre : public IGestionnaireUndo {
public:
    // `ctrl` may be null (no validation, no refresh) and is not owned.
    explicit GestionnaireUndoFenetre(CtrlCorrecteur* ctrl = nullptr) : monCtrl(ctrl) {}

    void MetsControleur(CtrlCorrecteur* ctrl) { monCtrl = ctrl; }

    void DebuteGroupe(const UniChaine& titre) override;
    void EnregistreOperation(OperationUndo* operation) override;
    void TermineGroupe() override;
    bool PeutAnnuler() override { return monGestionnaire.PeutAnnuler(); }
    bool PeutRetablir() override { return monGestionnaire.PeutRetablir(); }
    void VideHistorique() override { monGestionnaire.EnleveToutesActions(); }

    // The menu items Undo and Redo; false when there was nothing to do.
    bool Annule();
    bool Retablit();
    // Their titles, in UTF-8.
    std::string TitreAnnulation() const { return monGestionnaire.NomAnnulation(); }
    std::string TitreRetablissement() const { return monGestionnaire.NomRetablissement(); }
    plat::GestionnaireAnnulations& DonneGestionnaire() { return monGestionnaire; }

private:
    void Enregistre(const std::shared_ptr<OperationUndo>& operation);
    bool Pas(bool annule);

    plat::GestionnaireAnnulations monGestionnaire;
    CtrlCorrecteur* monCtrl = nullptr;
    // The step that runs is one of the controller's operations.
    bool monPasDuControleur = false;
};
