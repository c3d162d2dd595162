#pragma once
// Runs a bdx::DFil on the thread that Demarre makes: the entry point of
// that thread. The thread owns this object; it does not own the DFil.

namespace bdx {
class DFil;
}

class PasserelleCocoa {
public:
    explicit PasserelleCocoa(bdx::DFil* fil);  // stores the DFil to run

    bdx::DFil* DFil() const { return monDFil; }

    // The new thread's body: makes the DFil the thread's current one, runs
    // its Execute, then MarqueTermine, then tells the DFil it is let go.
    // Nothing touches the DFil afterwards.
    void execute();

private:
    bdx::DFil* monDFil;
};
