#pragma once
// The object an undo operation is registered as on a window's undo
// manager: it owns the operation and destroys it with itself, so that the
// undo manager's keeping of the registrations decides the operation's life.

#include <memory>

class OperationUndo;

class OperationUndoObjC {
public:
    // Takes the operation (may be null).
    static std::shared_ptr<OperationUndoObjC> valueWithPointer(OperationUndo* operation);
    explicit OperationUndoObjC(OperationUndo* operation);
    ~OperationUndoObjC();
    OperationUndoObjC(const OperationUndoObjC&) = delete;
    OperationUndoObjC& operator=(const OperationUndoObjC&) = delete;

    OperationUndo* pointerValue() const { return operation; }

private:
    OperationUndo* operation;
};
