#pragma once
// The exception family of the base library: a message and an explanation.
// Thrown by value.

#include "base/text/UniChaine.h"

namespace bdx::exceptions {

class Exception {
public:
    Exception(const UniChaine& message, const UniChaine& explication);
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception();

    UniChaine Message() const { return monMessage; }
    UniChaine Explication() const { return monExplication; }
    // The message, " : ", then the explanation (the separator even when the
    // explanation is empty).
    UniChaine MessageComplet() const;

protected:
    UniChaine monMessage;
    UniChaine monExplication;
};

// A table that cannot be loaded; the detail says why.
class TableNonValide : public Exception {
public:
    explicit TableNonValide(const UniChaine& detail);
};

class PointeurInvalide : public Exception {
public:
    PointeurInvalide();
};

class OperationInvalide : public Exception {
public:
    OperationInvalide();
};

// An index outside [min, max]; the explanation gives the three values.
class IndexHorsBorne : public Exception {
public:
    IndexHorsBorne(int index, int min, int max);
};

class LiberationObjetImpossible : public Exception {
public:
    LiberationObjetImpossible();
};

class ValeurIndefinieIterateur : public Exception {
public:
    ValeurIndefinieIterateur();
};

class OuvertureEchouee : public Exception {
public:
    OuvertureEchouee();
};

}  // namespace bdx::exceptions
