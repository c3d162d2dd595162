#pragma once
// The pool of analysis workers shared by the whole process: one worker per
// processor, each with its own analyser for its whole life. At any moment
// the pool serves at most one controller, whose sentences every worker asks
// for until none is left; then it sleeps until work is posted again. The
// main thread chooses the controller served, stops the workers when a text
// changes and slows the pool down when the analysis runs too far ahead of
// the display.
//
// One pool mutex guards the served controller, the suspension count and
// every worker's flags; a worker releases it before it asks the controller
// for a sentence (the controller's hand-out has its own mutex). The pool
// grows and ends one caller at a time; a worker's thread is made without
// the pool mutex held, so the workers made before it already serve.

#include <cstdint>

#include "engine/parse/FilAnalyseur.h"

class Analyseur;
class CtrlCorr;

class FilTravailleurAnalyse : public FilAnalyseur {
public:
    FilTravailleurAnalyse() = default;
    ~FilTravailleurAnalyse() override;

    // The thread body: makes and initialises the analyser (a worker whose
    // analyser could not be made completes its sentences without analysis),
    // then serves the pool until it must end.
    void Execute() override;

    // The flags, read under the pool mutex (for the pool's tests).
    bool DonneTravaille() const;
    bool DonneSuspendu() const;
    bool DonneDemarre() const;

    // Fields after the base (guarded by the pool mutex).
    CtrlCorr* monCtrl = nullptr;
    bool jeDoisArreter = false;
    bool jeTravaille = true;
    bool jeSuisSuspendu = false;
    bool jAiDuTravailNouveau = false;
    // Set once the analyser is made, before the first step.
    bool jAiDemarre = false;
};

// Creates the pool (also called CreeTravailleursAnalyse) when it is empty (one worker per processor this process
// may run on), else nothing. Like AgrandisTravailleurs, returns once the
// workers made are through their start (their analyser made), and the pool
// then ends before exit destroys what their start built: a program may call
// exit without DetruitTravailleurs (from the thread that made the pool, or
// once it has returned).
void CreeTravailleurs();
// Adds workers until the pool has `nombre` of them, never more than one per
// processor (CreeTravailleurs's count); a worker added while a controller is
// served serves it too, and is waited for as the others are.
void AgrandisTravailleurs(int nombre);
// The served controller, set without waking anybody.
void MetsCtrlCourant(CtrlCorr* ctrl);
// Serves the controller (also called ConfieControleur): a new one lifts every suspension; clears the stop
// flag; wakes every worker. A null controller only clears the served one.
void LanceTravail(CtrlCorr* ctrl);
CtrlCorr* DonneCtrlCourant();
// Returns once nothing is left to hand out of the served controller and no
// worker serving it is busy, nor any worker woken for it that has not looked
// at the pool yet (also called AttendsTravailleursLibres). The controller is
// still served: its owner clears the served controller and waits for the
// idle workers (AttendsTravailleursInactifs) before deleting it.
void AttendsFinTravail();
// Returns once every worker is idle (after a stop).
void AttendsTravailleursInactifs();
// Returns once no worker is in a step of the controller, which is no longer
// served: it may then be deleted.
void AttendsTravailleursHorsDe(const CtrlCorr* ctrl);
// Analyses every sentence of the controller synchronously, then serves the
// controller served before again; the controller may be deleted as soon as
// this returns.
void AnalyseTout(CtrlCorr* ctrl);
// The end of AnalyseTout for a controller served by LanceTravail: returns
// once nothing of it is left to hand out and no worker serves it, then
// serves `precedent` again; the controller may then be deleted.
void FinisTravail(CtrlCorr* precedent);
// Throttling by the display side: `retard` sentences handed out and not yet
// shown; at most 99: no worker suspended, from 201: one, in between:
// unchanged.
void AjusteSuspension(std::int32_t retard);
// Ends every worker (also called DetruitTravailleursAnalyse; suspensions
// lifted first), waits for their threads and
// deletes them; the pool is empty afterwards.
void DetruitTravailleurs();

// For the pool's tests: the number of workers, of suspended workers, and a
// worker by index (null outside the pool).
int DonneNbTravailleurs();
std::int32_t DonneNbSuspendus();
FilTravailleurAnalyse* DonneTravailleur(int index);

// How a worker's analyser is set up after it was made (the settings it
// reads); installed by the program's start-up, null: nothing more.
using PreparationAnalyseur = void (*)(Analyseur& analyseur);
void MetsPreparationAnalyseur(PreparationAnalyseur preparation);
