/*
 * Deletes the held operation when the last shared reference goes; the full type is included so its
 * destructor runs.
 */
#include "app/corrector/window/OperationUndoObjC.h"

#include "app/corrector/OperationUndo.h"

std::shared_ptr<OperationUndoObjC> OperationUndoObjC::valueWithPointer(OperationUndo* operation)
{
    return std::make_shared<OperationUndoObjC>(operation);
}

OperationUndoObjC::OperationUndoObjC(OperationUndo* operation) : operation(operation) {}

OperationUndoObjC::~OperationUndoObjC()
{
    delete operation;
}
