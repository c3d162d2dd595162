#pragma once
// Where a flagged action goes: the shared dispatcher carries it, by copy,
// with its variables, to an executor process that runs it with
// administrator rights, and answers its result.
//
// The executor is the program « ServiteurActions» of the framework's
// resources, started through pkexec (which asks the user to authenticate
// once) and kept for every later action of the process. It speaks over its
// standard input and output (CanalExecuteur), so no other process can
// reach it. A privileged action is never run in the user's process when the
// executor cannot be started: it answers false, with the log's line. An
// executor with the user's rights can also be started (DemarreEnRoot with
// false), for what needs no rights.
//
// pkexec's statuses are told as the authorisation's: 126 (the dialog
// dismissed) as -60006, 127 (not authorised, or no authority to ask) as
// -60005; any other failure with its own status, a program that cannot be
// started with minus its errno. The executor's program must be a regular
// file that neither group nor others may write; any other is never started.
//
// The dispatcher is used from one thread at a time (the installing thread);
// each call waits for its answer, so actions run one at a time, in order.
#include <memory>
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace integ {

class IAAction;
class IAApplication;
class IACondition;
class IAErreur;
class CanalExecuteur;
class ProcessusFils;

class IARepartiteurExecuteurAction {
public:
    IARepartiteurExecuteurAction();
    // Stops an executor of the user's rights and waits for its end; in
    // every case closes the connection, which ends a privileged one.
    virtual ~IARepartiteurExecuteurAction();
    IARepartiteurExecuteurAction(const IARepartiteurExecuteurAction&) = delete;
    IARepartiteurExecuteurAction& operator=(const IARepartiteurExecuteurAction&) = delete;

    // Runs the action in a privileged executor (started when none runs).
    virtual bool ExecuteAction(const IAAction& action, const plat::ValeurPref& variables);
    // Whether an executor of that kind (or a privileged one) runs and is
    // connected, starting it when needed; a running executor of the user's
    // rights is stopped first when a privileged one is asked for.
    bool DemarreEnRoot(bool enRoot);
    // Waits for the started executor to hold its name: the first look and
    // ten more, 0.1 s apart.
    bool EtabliConnection();
    // Logs the condition and hands it to a running executor, which answers
    // no such message: false, always (nothing evaluates conditions with
    // rights).
    bool ConditionEstSatisfaitePourApplication(const IACondition& condition, const IAApplication& application,
                                               const plat::ValeurPref& variables, IAErreur* erreur);

    // The program that starts the executor with administrator rights
    // (/usr/bin/pkexec; the tests point it at theirs) and the executor's
    // program (the framework's resource).
    void MetsCheminPkexec(std::string chemin) { monPkexec = std::move(chemin); }
    void MetsCheminExecuteur(std::string chemin) { monExecuteur = std::move(chemin); }
    // « ServiteurActions» in the «Ressources» folder beside the
    // framework's library.
    static std::string CheminExecuteurParDefaut();
    // The executor's process while one runs (0 otherwise).
    int PidExecuteur() const;
    // Whether the last start of a privileged executor failed because the
    // user dismissed the authentication or is not authorised (pkexec's 126
    // and 127): what a failed privileged step reports as «no administrator
    // rights». A later start that succeeds, or fails otherwise, clears it.
    bool DroitsRefuses() const { return mesDroitsRefuses; }

    // The installed dispatcher, or the shared one (gInstancePartagee),
    // created on first use.
    static std::shared_ptr<IARepartiteurExecuteurAction> Partage();
    // Replaces the shared dispatcher (null gives the default one back).
    static void Installe(std::shared_ptr<IARepartiteurExecuteurAction> repartiteur);

private:
    bool DemarreRoot(const std::string& programme);
    bool DemarrePasRoot(const std::string& programme);
    // Closes the connection and forgets the executor, its process reaped
    // (waited for at most `attente`, then killed).
    void Oublie(int attenteMs);
    ProcessusFils* Processus() const;

    std::unique_ptr<CanalExecuteur> maConnection;
    // The process pkexec became: the privileged executor.
    std::unique_ptr<ProcessusFils> monProxy;
    // The executor started with the user's rights.
    std::unique_ptr<ProcessusFils> maTachePasRoot;
    bool jeSuisDemarray = false;
    bool jeSuisRoot = false;
    bool mesDroitsRefuses = false;
    std::string monPkexec = "/usr/bin/pkexec";
    std::string monExecuteur;
    uint64_t monNumero = 0;
};

}  // namespace integ
