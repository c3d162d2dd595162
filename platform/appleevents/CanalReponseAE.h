#pragma once
// The reply channel of a thread other than the main one: a record (signature
// 'mSTP' and a number, which events carry in their 'repp' attribute) that
// holds the thread's own connections to the event ports of other
// processes, so each reply reaches the thread that waits for it. A thread
// keeps its channel under a thread-specific key; when the thread ends the
// channel goes back on a free list (under a mutex) and the next thread that
// needs one takes it. Channels are never freed.

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/appleevents/CodesAE.h"
#include "platform/ipc/ConnexionIPC.h"

namespace plat {

inline constexpr OSType kSignatureCanalAE = CodeQuatreCar("mSTP");

class CanalReponseAE {
public:
    // The calling thread's channel: the one it keeps, else the last one of
    // the free list, else a new one. Answers memFullErr when none can be
    // made, or the failure met when the key and the list were set up
    // (remembered for every later call).
    static OSErr PourCeFil(CanalReponseAE*& canal);
    // The channel of a number carried by 'repp'; null when unknown.
    static CanalReponseAE* Trouve(uint32_t numero);
    // Channels made since the process started.
    static size_t NombreCrees();

    OSType Signature() const { return monSignature; }
    uint32_t Numero() const { return monNumero; }
    // The channel's connection to the event port of process `pid`, made on
    // first use; null when the process serves none.
    ConnexionIPC* Connexion(pid_t pid);
    void Oublie(pid_t pid);

private:
    explicit CanalReponseAE(uint32_t numero) : monNumero(numero) {}
    OSType monSignature = kSignatureCanalAE;
    uint32_t monNumero;
    std::map<pid_t, std::unique_ptr<ConnexionIPC>> mesConnexions;
};

}  // namespace plat
