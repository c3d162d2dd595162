#include "base/threads/PasserelleCocoa.h"

#include "base/threads/DFil.h"
#include "platform/sys/Journal.h"

#include <exception>

PasserelleCocoa::PasserelleCocoa(bdx::DFil* fil) : monDFil(fil) {}

void PasserelleCocoa::execute()
{
    bdx::DFil::InitialiseFilCourant();
    bdx::DFil::DefinisFilCourant(monDFil);
    // An exception leaving the body would end the process and leave the
    // waiters of AttendsFin blocked: it is logged, and the end recorded.
    try {
        monDFil->Execute();
    } catch (const std::exception& e) {
        plat::JournalF("DFil", "thread %d: uncaught exception: %s", static_cast<int>(monDFil->DonneIdentifiant()),
                       e.what());
    } catch (...) {
        plat::JournalF("DFil", "thread %d: uncaught exception", static_cast<int>(monDFil->DonneIdentifiant()));
    }
    bdx::DFil::DefinisFilCourant(nullptr);
    monDFil->MarqueTermine();
    // Last touch of the DFil: its waiters and its destructor go on only after.
    monDFil->MarqueFilLibre();
}
