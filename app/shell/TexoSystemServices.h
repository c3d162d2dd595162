#pragma once
// The system services of the application: the corrector, the dictionaries
// and the guides on the text selected in any application. When the front
// application answers the in-process connector's services question with a
// host kind, a service becomes a 'Modu' request on that host, as if the
// connector had sent it; otherwise it works on the services pasteboard's
// text. There is no Services menu on the desktops: a back end may offer the
// three services as application actions.
//
// One instance for the process, without state but its delegate. Main
// thread only.

#include <cstddef>
#include <functional>
#include <mutex>

#include "platform/sys/Processus.h"

class CtrlApp;

namespace plat::ui {
class PressePapiers;
}  // namespace plat::ui

class TexoSystemServices {
public:
    // The front process: whether it is this application, and its serial
    // number.
    struct ProcessusDevant {
        bool estCetteApplication = true;
        plat::ProcessSerialNumber psn{0, 2};
    };

    // The instance, made on the first call (from any thread, once).
    static TexoSystemServices& Instance();
    TexoSystemServices(const TexoSystemServices&) = delete;
    TexoSystemServices& operator=(const TexoSystemServices&) = delete;

    void MetsDelegue(CtrlApp* delegue) { monDelegue = delegue; }
    CtrlApp* DonneDelegue() const { return monDelegue; }
    // How the front process is found (the back end's: headless, this
    // application); empty restores the default.
    void MetsProcessusDevant(std::function<ProcessusDevant()> f) { monProcessusDevant = std::move(f); }
    // The sub-tool code the in-process connector gives for a tool when it
    // is loaded in this application; empty when it is not (never here).
    void MetsModuleCMPlugin(std::function<plat::OSType(plat::OSType outil)> f) { monModule = std::move(f); }

    // ---- The three services
    void Correcteur(plat::ui::PressePapiers& pressePapiers);
    void Dictionnaires(plat::ui::PressePapiers& pressePapiers);
    void Guides(plat::ui::PressePapiers& pressePapiers);

    // The service of a row of the tool table: true when the request was
    // handed to the request server (nothing more to do); `numero`, when
    // given, may take the number of the sub-tool the front host asks.
    bool ServiceDepuisApplicationActive(std::size_t ligne, plat::ui::PressePapiers& pressePapiers, int* numero);

private:
    TexoSystemServices() = default;

    CtrlApp* monDelegue = nullptr;
    std::function<ProcessusDevant()> monProcessusDevant;
    std::function<plat::OSType(plat::OSType outil)> monModule;
};
