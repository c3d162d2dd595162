#include "app/corrector/FilTravailleurAnalyse.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"
#include "base/threads/DVerrou.h"
#include "engine/parse/Analyseur.h"
#include "engine/words/ArretAnalyse.h"
#include "platform/sys/Journal.h"
#include "platform/sys/Processeurs.h"

namespace {

// The pool, built empty by the static initialisation. The changes of its
// size are made one at a time under gMutexTaille, taken before the pool
// mutex: a thread is made without the pool mutex held.
bdx::DMutex gMutexTaille;
bdx::DMutex gMutexTravailleurs;
std::vector<FilTravailleurAnalyse*> gTravailleurs;
CtrlCorr* gCtrlCourant = nullptr;
std::int32_t gNbSuspendus = 0;
bdx::DCondAttente gCondTravail;
bdx::DCondAttente gCondInactif;
bdx::DCondAttente gCondReprise;

bdx::DCondAttente gCondDemarre;

std::atomic<PreparationAnalyseur> gPreparation{nullptr};

// Ends the pool when the process ends, run by exit before the destruction
// of every static object built before it was registered. A worker's start
// (its analyser's initialisation) builds the shared tables and the
// function-local statics they read; a worker at work reads them. So the
// pool registers this with std::atexit each time it grows, once the workers
// it made are through their start (AjouteTravailleurs): by then everything
// their start built is older than the registration and outlives the pool's
// end. The pool's own mutexes and condition variables, built before main,
// are older still. A worker busy with a sentence is stopped first: nothing
// is shown any more once the process ends.
void FinisPoolALaSortie()
{
    if (DonneNbTravailleurs() == 0) return;
    gArretAnalyse.store(true, std::memory_order_release);
    DetruitTravailleurs();
}

// Holds the pool mutex (or gMutexTaille) for its lifetime.
class Verrou : public bdx::DVerrou {
public:
    explicit Verrou(bdx::DMutex& mutex = gMutexTravailleurs) : DVerrou(mutex) {}
};

// With the lock held. Lowers the count from the last suspended worker down,
// or raises it from the first free one (never to every worker).
void MetsNbSuspendus(std::int32_t n)
{
    if (n == -1) n = 0;
    const auto nbTravailleurs = static_cast<std::int32_t>(gTravailleurs.size());
    if (n >= 0 && n < gNbSuspendus) {
        for (std::int32_t i = gNbSuspendus - 1; i >= n; --i)
            gTravailleurs[static_cast<std::size_t>(i)]->jeSuisSuspendu = false;
        gNbSuspendus = n;
        gCondReprise.ReveilTous();
    } else if (gNbSuspendus < n && n < nbTravailleurs) {
        for (std::int32_t i = gNbSuspendus; i < n; ++i)
            gTravailleurs[static_cast<std::size_t>(i)]->jeSuisSuspendu = true;
        gNbSuspendus = n;
    }
}

}  // namespace

FilTravailleurAnalyse::~FilTravailleurAnalyse() = default;

bool FilTravailleurAnalyse::DonneTravaille() const
{
    Verrou verrou;
    return jeTravaille;
}

bool FilTravailleurAnalyse::DonneSuspendu() const
{
    Verrou verrou;
    return jeSuisSuspendu;
}

bool FilTravailleurAnalyse::DonneDemarre() const
{
    Verrou verrou;
    return jAiDemarre;
}

void FilTravailleurAnalyse::Execute()
{
    // 1. The analyser of the thread. One that cannot be made or initialised
    // is dropped: the worker then completes its sentences without analysis.
    try {
        auto* analyseur = new Analyseur();
        try {
            const bool pret = analyseur->Initialise();
            if (!pret) plat::Journal("analyse", "analyseur non initialisé : les phrases restent sans analyse");
            if (PreparationAnalyseur preparation = gPreparation.load(std::memory_order_acquire); preparation != nullptr)
                preparation(*analyseur);
            if (pret)
                monAnalyseur = analyseur;
            else
                delete analyseur;
        } catch (...) {
            delete analyseur;
            throw;
        }
    } catch (const std::exception& e) {
        plat::JournalF("analyse", "analyseur non créé (%s) : les phrases restent sans analyse", e.what());
    } catch (...) {
        plat::Journal("analyse", "analyseur non créé : les phrases restent sans analyse");
    }
    // 2-3. Through its start: whoever made it may go on.
    gMutexTravailleurs.Verrouille();
    jAiDemarre = true;
    gCondDemarre.ReveilTous();
    for (;;) {
        monCtrl = gCtrlCourant;
        const bool arreter = jeDoisArreter;
        gMutexTravailleurs.Deverrouille();
        if (arreter) break;
        bool travaille = false;
        try {
            travaille = monCtrl != nullptr && monCtrl->AnalyseProchainePhrase();
        } catch (...) {
            // The controller handles the failures of a sentence; what comes
            // out of the hand-out itself ends this step only.
            plat::Journal("analyse", "étape de travail abandonnée");
        }
        gMutexTravailleurs.Verrouille();
        if (!jeDoisArreter) {
            if (!jAiDuTravailNouveau && !travaille) {
                jeTravaille = false;
                gCondInactif.ReveilTous();
                gCondTravail.Attends(gMutexTravailleurs);
                jeTravaille = true;
            }
            if (jeSuisSuspendu) {
                jeTravaille = false;
                while (jeSuisSuspendu) gCondReprise.Attends(gMutexTravailleurs);
                jeTravaille = true;
            }
        }
        jAiDuTravailNouveau = false;
    }
    // 4.
    delete monAnalyseur;
    monAnalyseur = nullptr;
}

namespace {

// With gMutexTaille held and the pool mutex free: `n` workers more. Each
// one is in the pool before its thread starts, and its thread is made
// without the pool mutex held, so that the workers made before it take
// their first steps meanwhile. Returns once every worker made is through
// its start, and registers the pool's end for exit then (see
// FinisPoolALaSortie): a caller that goes on to exit never overlaps a start.
void AjouteTravailleurs(int n)
{
    if (n <= 0) return;
    std::vector<FilTravailleurAnalyse*> faits;
    for (int i = 0; i < n; ++i) {
        auto* travailleur = new FilTravailleurAnalyse();
        {
            Verrou verrou;
            // Added while a controller is served: woken for it, as
            // LanceTravail wakes the others, so that the end of the work
            // waits for its first step too.
            if (gCtrlCourant != nullptr) travailleur->jAiDuTravailNouveau = true;
            gTravailleurs.push_back(travailleur);
        }
        const int erreur = travailleur->Demarre(0);
        if (erreur == 0) {
            faits.push_back(travailleur);
            continue;
        }
        // A worker whose thread could not be made would never go idle: it
        // is not kept, and whoever waits for the workers looks again. It is
        // the last one, never suspended (a suspension leaves the last worker
        // free).
        plat::JournalF("analyse", "fil de travail non créé (erreur %d)", erreur);
        {
            Verrou verrou;
            gTravailleurs.erase(std::find(gTravailleurs.begin(), gTravailleurs.end(), travailleur));
            gCondInactif.ReveilTous();
        }
        delete travailleur;
    }
    if (faits.empty()) return;
    {
        // The workers leave the pool only through DetruitTravailleurs, which
        // waits for gMutexTaille, held here.
        Verrou verrou;
        for (const FilTravailleurAnalyse* t : faits)
            while (!t->jAiDemarre) gCondDemarre.Attends(gMutexTravailleurs);
    }
    if (std::atexit(FinisPoolALaSortie) != 0) plat::Journal("analyse", "fin du pool non inscrite pour la sortie");
}

}  // namespace

void CreeTravailleurs()
{
    Verrou taille(gMutexTaille);
    {
        Verrou verrou;
        if (!gTravailleurs.empty()) return;
    }
    AjouteTravailleurs(plat::NbProcesseurs());
}

void AgrandisTravailleurs(int nombre)
{
    Verrou taille(gMutexTaille);
    const int cible = std::min(nombre, plat::NbProcesseurs());
    int present = 0;
    {
        Verrou verrou;
        present = static_cast<int>(gTravailleurs.size());
    }
    AjouteTravailleurs(cible - present);
}

void MetsCtrlCourant(CtrlCorr* ctrl)
{
    Verrou verrou;
    gCtrlCourant = ctrl;
}

namespace {

// LanceTravail with the lock held.
void LanceTravailSousVerrou(CtrlCorr* ctrl)
{
    if (ctrl == nullptr) {
        gCtrlCourant = nullptr;
        return;
    }
    if (ctrl != gCtrlCourant) MetsNbSuspendus(0);
    gArretAnalyse.store(false, std::memory_order_release);
    gCtrlCourant = ctrl;
    for (FilTravailleurAnalyse* t : gTravailleurs) {
        if (!t->jeSuisSuspendu) t->jeTravaille = true;
        t->jAiDuTravailNouveau = true;
    }
    gCondTravail.ReveilTous();
}

// AttendsFinTravail with the lock held. Besides the workers busy with the
// served controller, it waits for those that were woken for it but have not
// looked at the pool yet: they still name an older controller and would
// otherwise take their step on the served one after the wait.
void AttendsFinTravailSousVerrou()
{
    while (gCtrlCourant != nullptr && gCtrlCourant->RestePhrasesADistribuer()) gCondInactif.Attends(gMutexTravailleurs);
    // By index, the size read again after each wait: the pool may grow
    // (or lose a worker whose thread could not be made) while this waits.
    for (std::size_t i = 0; i < gTravailleurs.size(); ++i) {
        while (i < gTravailleurs.size() && gTravailleurs[i]->jeTravaille &&
               (gTravailleurs[i]->monCtrl == gCtrlCourant || gTravailleurs[i]->jAiDuTravailNouveau))
            gCondInactif.Attends(gMutexTravailleurs);
    }
}

}  // namespace

void LanceTravail(CtrlCorr* ctrl)
{
    Verrou verrou;
    LanceTravailSousVerrou(ctrl);
}

CtrlCorr* DonneCtrlCourant()
{
    Verrou verrou;
    return gCtrlCourant;
}

void AttendsFinTravail()
{
    Verrou verrou;
    AttendsFinTravailSousVerrou();
}

void AttendsTravailleursInactifs()
{
    Verrou verrou;
    // By index, as AttendsFinTravail.
    for (std::size_t i = 0; i < gTravailleurs.size(); ++i) {
        while (i < gTravailleurs.size() && gTravailleurs[i]->jeTravaille) gCondInactif.Attends(gMutexTravailleurs);
    }
}

void AttendsTravailleursHorsDe(const CtrlCorr* ctrl)
{
    // A worker that read the controller before it stopped being served may
    // still be in one of its steps; it reads the served one again before
    // any other step. Idle workers do not touch it.
    for (;;) {
        {
            Verrou verrou;
            const bool occupe =
                std::any_of(gTravailleurs.begin(), gTravailleurs.end(),
                            [ctrl](const FilTravailleurAnalyse* t) { return t->jeTravaille && t->monCtrl == ctrl; });
            if (!occupe) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void AnalyseTout(CtrlCorr* ctrl)
{
    CtrlCorr* precedent = DonneCtrlCourant();
    AgrandisTravailleurs(plat::NbProcesseurs());
    LanceTravail(ctrl);
    FinisTravail(precedent);
}

void FinisTravail(CtrlCorr* precedent)
{
    // The end of the work and the return to the controller served before
    // under one hold of the lock: a worker woken in between, even without
    // cause, finds the controller served before, never the one just served,
    // which its owner may delete as soon as this returns.
    Verrou verrou;
    AttendsFinTravailSousVerrou();
    LanceTravailSousVerrou(precedent);
}

void AjusteSuspension(std::int32_t retard)
{
    Verrou verrou;
    std::int32_t cible = gNbSuspendus;
    if (retard <= 99)
        cible = 0;
    else if (retard >= 201)
        cible = 1;
    if (cible != gNbSuspendus) MetsNbSuspendus(cible);
}

void DetruitTravailleurs()
{
    // No worker is being added meanwhile.
    Verrou taille(gMutexTaille);
    std::vector<FilTravailleurAnalyse*> travailleurs;
    {
        Verrou verrou;
        MetsNbSuspendus(0);
        for (FilTravailleurAnalyse* t : gTravailleurs) t->jeDoisArreter = true;
        gCondTravail.ReveilTous();
        travailleurs = gTravailleurs;
    }
    for (FilTravailleurAnalyse* t : travailleurs) {
        t->AttendsFin();
        delete t;
    }
    Verrou verrou;
    gTravailleurs.clear();
    gNbSuspendus = 0;
}

int DonneNbTravailleurs()
{
    Verrou verrou;
    return static_cast<int>(gTravailleurs.size());
}

std::int32_t DonneNbSuspendus()
{
    Verrou verrou;
    return gNbSuspendus;
}

FilTravailleurAnalyse* DonneTravailleur(int index)
{
    Verrou verrou;
    return index >= 0 && index < static_cast<int>(gTravailleurs.size()) ? gTravailleurs[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

void MetsPreparationAnalyseur(PreparationAnalyseur preparation)
{
    gPreparation.store(preparation, std::memory_order_release);
}
