#pragma once
// A thread object: a subclass supplies the body (Execute), Demarre runs it
// on a new thread, and the owner waits for its end with AttendsFin before
// destroying the object.

#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"

#include <pthread.h>

#include <cstdint>

class PasserelleCocoa;

namespace bdx {

class DFil {
public:
    // `identifiant` tells the thread or its kind to code that finds it through
    // DonneFilCourant. The thread is not started.
    explicit DFil(int identifiant);
    // Does not stop the thread: call AttendsFin on a started thread first.
    // Waits for any thread started here to let go of the object.
    virtual ~DFil();

    DFil(const DFil&) = delete;
    DFil& operator=(const DFil&) = delete;

    // Returns once the body has returned and its thread no longer touches
    // the object (which may then be destroyed), even when the body called
    // MarqueTermine itself; at once if it already has. Any number of threads
    // may wait at the same time.
    virtual void AttendsFin();
    // Starts the body on a new thread and returns at once. A priority of 1
    // to 7 is given to the thread's attributes (AppliquePriorite) where their
    // scheduling policy admits it; 0 and any other value keep the system's
    // default, and so does a policy that admits none (the time-sharing one
    // of Linux): the thread then starts all the same. Answers 0, or the
    // system's error number when no thread could be made (the object is then
    // marked finished, so AttendsFin does not hang).
    virtual int Demarre(int priorite);
    // Records the end of the body and wakes the waiters of AttendsFin.
    virtual void MarqueTermine();
    // The body, run once on the new thread.
    virtual void Execute() = 0;

    int32_t DonneIdentifiant() const { return monIdentifiant; }

    // The DFil whose body runs on the calling thread; null on any thread not
    // started by Demarre (the main thread included).
    static DFil* DonneFilCourant();
    // Sets up what DonneFilCourant needs; may be called any number of times.
    static void InitialiseFilCourant();
    // Logical processors this process may run on; at least 1.
    static int DonneNbProcesseurs();
    // Physical cores among those processors; 1 when they cannot be told.
    static int DonneNbProcesseursPhysiques();
    // The scheduling priority of a priority of Demarre: 1, 17, 34, 50, 67,
    // 83, 99 for 1 to 7; 0 (none) for any other value.
    static int PrioriteOrdonnancement(int priorite);
    // Sets the scheduling priority of `priorite` in the attributes when it is
    // not 0 and their policy admits it; answers whether it did (otherwise the
    // attributes are untouched).
    static bool AppliquePriorite(pthread_attr_t& attributs, int priorite);
    // Sleeps the calling thread for `secondes`, fractions included (nothing
    // for zero, negative or not-a-number times).
    static void Dors(float secondes);

protected:
    int32_t monIdentifiant;
    bool estTermine;
    DMutex mutex;              // guards estTermine and nbFilsEnCours
    DCondAttente maCondition;  // signalled when either of them changes

private:
    friend class ::PasserelleCocoa;
    static void DefinisFilCourant(DFil* fil);
    // Waits with `mutex` held until no started thread touches the object.
    void AttendsFilsLibres();
    // The last touch of the object by a thread started by Demarre.
    void MarqueFilLibre();

    // Threads started by Demarre that may still touch the object.
    int nbFilsEnCours = 0;
};

}  // namespace bdx
