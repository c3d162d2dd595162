#pragma once
// The messages between a printed view, its window's delegate, the caller
// and the printing services; each is optional: a party answers one when
// its type derives from the message's interface.

#include "platform/ui/TexteAttribue.h"

namespace plat::ui {
class OperationImpression;
}  // namespace plat::ui

// The printed view, after the print information is prepared and before the
// operation is made.
class RecoitInitImpression {
public:
    virtual ~RecoitInitImpression() = default;
    virtual void initImpression() = 0;
};

// The printed view, when the operation ends (the sheet closed), before the
// caller is told.
class RecoitFinImpression {
public:
    virtual ~RecoitFinImpression() = default;
    virtual void finImpression() = 0;
};

// The window's delegate: whether the window shows a note now.
class RepondUneNoteEstAffichee {
public:
    virtual ~RepondUneNoteEstAffichee() = default;
    virtual bool uneNoteEstAffichee() = 0;
};

// The window's delegate, when a note is shown: the note to print.
class RepondNotePourImpression {
public:
    virtual ~RepondNotePourImpression() = default;
    virtual plat::ui::TexteAttribue notePourImpression() = 0;
};

// The caller's delegate, after the operation, with the success and the
// caller's context.
class RappelImpression {
public:
    virtual ~RappelImpression() = default;
    virtual void printOperationDidRun(plat::ui::OperationImpression& op, bool succes, void* contexte) = 0;
};
