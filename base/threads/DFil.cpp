#include "base/threads/DFil.h"

#include "base/threads/PasserelleCocoa.h"
#include "platform/sys/Processeurs.h"

#include <sched.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace bdx {

namespace {

// The DFil whose body runs on this thread.
thread_local DFil* tFilCourant = nullptr;

bool LisEntier(const std::string& chemin, long& valeur)
{
    std::ifstream f(chemin);
    return static_cast<bool>(f >> valeur);
}

}  // namespace

DFil::DFil(int identifiant) : monIdentifiant(identifiant), estTermine(false) {}

// The members destroyed after this body (mutex, condition) are those the
// thread touches last, under the mutex: once the count is back to zero the
// thread has released them.
DFil::~DFil()
{
    mutex.Verrouille();
    AttendsFilsLibres();
    mutex.Deverrouille();
}

int DFil::Demarre(int /*priorite*/)
{
    auto passerelle = std::make_unique<PasserelleCocoa>(this);
    mutex.Verrouille();
    estTermine = false;
    ++nbFilsEnCours;
    mutex.Deverrouille();
    try {
        // The thread owns the bridge; nothing keeps a handle on the thread.
        std::thread([p = std::move(passerelle)] { p->execute(); }).detach();
    } catch (const std::system_error& e) {
        MarqueFilLibre();
        MarqueTermine();
        return e.code().value() != 0 ? e.code().value() : -1;
    }
    return 0;
}

void DFil::MarqueFilLibre()
{
    // Signalled with the mutex held: a waiter can only wake, and the object
    // only go, once the unlock below has let go of it.
    mutex.Verrouille();
    --nbFilsEnCours;
    maCondition.ReveilTous();
    mutex.Deverrouille();
}

void DFil::AttendsFilsLibres()
{
    while (nbFilsEnCours > 0) maCondition.Attends(mutex);
}

void DFil::MarqueTermine()
{
    mutex.Verrouille();
    estTermine = true;
    maCondition.ReveilTous();
    mutex.Deverrouille();
}

void DFil::AttendsFin()
{
    mutex.Verrouille();
    while (!estTermine) maCondition.Attends(mutex);
    AttendsFilsLibres();
    mutex.Deverrouille();
}

DFil* DFil::DonneFilCourant()
{
    return tFilCourant;
}

void DFil::DefinisFilCourant(DFil* fil)
{
    tFilCourant = fil;
}

// The per-thread slot is a thread_local variable, which needs no set-up;
// kept so that callers can keep calling it at start-up.
void DFil::InitialiseFilCourant() {}

int DFil::DonneNbProcesseurs()
{
    return plat::NbProcesseurs();
}

int DFil::DonneNbProcesseursPhysiques()
{
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    if (sched_getaffinity(0, sizeof ensemble, &ensemble) != 0) return 1;
    // One core per distinct (package, core) pair among the allowed processors.
    std::set<std::pair<long, long>> coeurs;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &ensemble)) continue;
        const std::string topologie = "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/topology/";
        long paquet = 0, coeur = 0;
        if (!LisEntier(topologie + "physical_package_id", paquet) || !LisEntier(topologie + "core_id", coeur)) return 1;
        coeurs.emplace(paquet, coeur);
    }
    return coeurs.empty() ? 1 : static_cast<int>(coeurs.size());
}

void DFil::Dors(float secondes)
{
    if (!(secondes > 0.0f)) return;
    // About 31 years at most, so that the duration cannot overflow.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::fmin(static_cast<double>(secondes), 1.0e9)));
}

}  // namespace bdx
