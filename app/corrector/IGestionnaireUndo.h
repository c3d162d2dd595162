#pragma once
// The corrector window's undo manager: groups of operations registered for
// undo and redo, which the window owns once registered.

#include "base/text/UniChaine.h"

class OperationUndo;

class IGestionnaireUndo {
public:
    virtual ~IGestionnaireUndo();

    virtual void DebuteGroupe(const UniChaine& titre) = 0;
    // Registers the operation (its title as action name unless in a batch);
    // the manager owns it from then on.
    virtual void EnregistreOperation(OperationUndo* operation) = 0;
    // A slot without use, kept for the order of the others.
    virtual void Reserve() {}
    virtual void TermineGroupe() = 0;
    virtual bool PeutAnnuler() = 0;
    virtual bool PeutRetablir() = 0;
    // Drops every registered operation.
    virtual void VideHistorique() = 0;
};
