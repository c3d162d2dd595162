#include "platform/appleevents/CanalReponseAE.h"

#include <pthread.h>

#include <mutex>
#include <new>
#include <vector>

#include "platform/appleevents/PortEvenementsAE.h"

namespace plat {

namespace {

struct Canaux {
    std::mutex verrou;
    std::vector<CanalReponseAE*> tous;    // index + 1 is the number
    std::vector<CanalReponseAE*> libres;  // the free list
};

std::once_flag gUneFois;
pthread_key_t gCle;
OSErr gErreurPreparation = noErr;
Canaux* gCanaux = nullptr;

void RendsCanal(void* p)
{
    auto* canal = static_cast<CanalReponseAE*>(p);
    std::lock_guard l(gCanaux->verrou);
    gCanaux->libres.push_back(canal);
}

void Prepare()
{
    gCanaux = new (std::nothrow) Canaux;
    if (gCanaux == nullptr) {
        gErreurPreparation = -4960;
        return;
    }
    if (pthread_key_create(&gCle, &RendsCanal) != 0) gErreurPreparation = -4960;
}

}  // namespace

OSErr CanalReponseAE::PourCeFil(CanalReponseAE*& canal)
{
    std::call_once(gUneFois, Prepare);
    canal = nullptr;
    if (gErreurPreparation != noErr) return gErreurPreparation;
    canal = static_cast<CanalReponseAE*>(pthread_getspecific(gCle));
    if (canal != nullptr) return noErr;
    {
        std::lock_guard l(gCanaux->verrou);
        if (!gCanaux->libres.empty()) {
            canal = gCanaux->libres.back();
            gCanaux->libres.pop_back();
        } else {
            canal = new (std::nothrow) CanalReponseAE(static_cast<uint32_t>(gCanaux->tous.size() + 1));
            if (canal == nullptr) return memFullErr;
            gCanaux->tous.push_back(canal);
        }
    }
    pthread_setspecific(gCle, canal);
    return noErr;
}

CanalReponseAE* CanalReponseAE::Trouve(uint32_t numero)
{
    std::call_once(gUneFois, Prepare);
    if (gCanaux == nullptr) return nullptr;
    std::lock_guard l(gCanaux->verrou);
    if (numero == 0 || numero > gCanaux->tous.size()) return nullptr;
    return gCanaux->tous[numero - 1];
}

size_t CanalReponseAE::NombreCrees()
{
    std::call_once(gUneFois, Prepare);
    if (gCanaux == nullptr) return 0;
    std::lock_guard l(gCanaux->verrou);
    return gCanaux->tous.size();
}

ConnexionIPC* CanalReponseAE::Connexion(pid_t pid)
{
    auto it = mesConnexions.find(pid);
    if (it != mesConnexions.end() && !it->second->EstMorte()) return it->second.get();
    std::unique_ptr<ConnexionIPC> c = ConnexionIPC::Connecte(PortEvenementsAE::NomPort(pid));
    if (c == nullptr) {
        mesConnexions.erase(pid);
        return nullptr;
    }
    ConnexionIPC* brut = c.get();
    mesConnexions[pid] = std::move(c);
    return brut;
}

void CanalReponseAE::Oublie(pid_t pid)
{
    mesConnexions.erase(pid);
}

}  // namespace plat
