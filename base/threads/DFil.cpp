#include "base/threads/DFil.h"

#include "base/threads/PasserelleCocoa.h"
#include "platform/sys/Processeurs.h"

#include <pthread.h>
#include <sched.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace bdx {

namespace {

// The DFil whose body runs on this thread.
thread_local DFil* tFilCourant = nullptr;

// The entry of every thread that Demarre makes: it owns the bridge, which
// makes the DFil the thread's current one and runs its body.
void* LanceFil(void* passerelle)
{
    std::unique_ptr<PasserelleCocoa> p(static_cast<PasserelleCocoa*>(passerelle));
    p->execute();
    return nullptr;
}

// A detached thread running LanceFil on the bridge, with the priority when
// the attributes admit it. Answers the creation's result.
int CreeFil(PasserelleCocoa* passerelle, int priorite)
{
    pthread_attr_t attributs;
    int resultat = pthread_attr_init(&attributs);
    if (resultat != 0) return resultat;
    const bool avecPriorite = DFil::AppliquePriorite(attributs, priorite);
    // Nothing joins the thread: the DFil's condition tells its end.
    pthread_attr_setdetachstate(&attributs, PTHREAD_CREATE_DETACHED);
    pthread_t fil;
    resultat = pthread_create(&fil, &attributs, &LanceFil, passerelle);
    pthread_attr_destroy(&attributs);
    // A priority the system refuses at creation does not keep the thread
    // from starting at the default one.
    if (resultat != 0 && avecPriorite) resultat = CreeFil(passerelle, 0);
    return resultat;
}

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

int DFil::Demarre(int priorite)
{
    auto passerelle = std::make_unique<PasserelleCocoa>(this);
    mutex.Verrouille();
    estTermine = false;
    ++nbFilsEnCours;
    mutex.Deverrouille();
    const int resultat = CreeFil(passerelle.get(), priorite);
    if (resultat != 0) {
        MarqueFilLibre();
        MarqueTermine();
        return resultat;
    }
    passerelle.release();  // now the thread's
    return 0;
}

int DFil::PrioriteOrdonnancement(int priorite)
{
    static constexpr int kPriorites[8] = {0, 1, 17, 34, 50, 67, 83, 99};
    return priorite >= 1 && priorite <= 7 ? kPriorites[priorite] : 0;
}

bool DFil::AppliquePriorite(pthread_attr_t& attributs, int priorite)
{
    const int voulue = PrioriteOrdonnancement(priorite);
    if (voulue == 0) return false;
    int politique = 0;
    sched_param parametres{};
    if (pthread_attr_getschedpolicy(&attributs, &politique) != 0 ||
        pthread_attr_getschedparam(&attributs, &parametres) != 0)
        return false;
    if (voulue < sched_get_priority_min(politique) || voulue > sched_get_priority_max(politique)) return false;
    parametres.sched_priority = voulue;
    return pthread_attr_setschedparam(&attributs, &parametres) == 0;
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
