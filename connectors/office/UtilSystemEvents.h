#pragma once
// The client of the system's UI-scripting service (creator 'sevs'), which
// reads and clicks the menu items of other processes when the user allowed
// assistive access: the connectors of hosts that can only be driven through
// their menus use it (the spreadsheet's busy test, the mail client's menu
// item).
//
// The service is looked for again before every event, so that one that
// quit is launched again: a running process of that creator whose event
// port this user's services folder holds (one that cannot be talked to is
// not the service); when none runs, the installed bundle of that creator is
// launched and looked for again, and when it is still not there after the
// launch, once more after one wait of kAttenteLancement ticks. No bundle
// installed: no launch and no wait.
//
// Never throws and shows no alert: a service that cannot be found or
// answers an error makes the operations answer false or do nothing.
// One process-wide instance, made by the application object with its
// other helpers and deleted when it quits. Main thread only.
#include <sys/types.h>

#include "connectors/core/StAEDescriptor.h"

class UtilSystemEvents {
public:
    static constexpr plat::OSType kCreateur = plat::CodeQuatreCar("sevs");
    static constexpr int kAttenteLancement = 15;
    // The attribute read of an element: whether it is enabled.
    static constexpr plat::OSType kActive = plat::CodeQuatreCar("enaB");
    static constexpr std::size_t kTailleMaxReponse = 98;

    UtilSystemEvents();
    virtual ~UtilSystemEvents();
    UtilSystemEvents(const UtilSystemEvents&) = delete;
    UtilSystemEvents& operator=(const UtilSystemEvents&) = delete;

    // The process's instance (null when none); the caller keeps it alive
    // while it is installed.
    static UtilSystemEvents* DonneInstance();
    static void MetsInstance(UtilSystemEvents* instance);

    // Finds (or launches) the service; true when its address is held.
    bool TrouveSystemEvents();
    // One event with one parameter to the service: without reply wanted
    // (null `reponse`) sent without waiting, else waited for and its direct
    // parameter read as `typeReponse`. True when sent.
    bool EnvoieASystemEvents(plat::OSType classe, plat::OSType id, plat::OSType motCle, const AEDesc& parametre,
                             plat::OSType typeReponse = plat::typeNull, AEDesc* reponse = nullptr);
    // Clicks the element ('prcs'/'clic', no reply).
    void Clique(const AEDesc& element);
    // The element's enabled attribute can be read as a text that is not
    // empty: the test that UI scripting works.
    bool ElementExiste(const AEDesc& element);
    // That text is exactly "true".
    bool ElementEstActif(const AEDesc& element);
    // Brings a process to the front ('misc'/'actv' sent to it, no reply).
    void ActiveProcessus(const AEDesc& adresse);

    bool jaiSystemEvents = false;
    AEDesc monAdresseApplication;
    AEDesc monAdresseSystemEvents;

protected:
    // Without the first look-up (made by the public constructor), for the
    // tests' own look-ups.
    explicit UtilSystemEvents(bool chercheMaintenant);

    // What the look-up is made of, apart for the tests: the service's
    // process (0 when none runs), its launch (false when no bundle of that
    // creator is installed or it does not start), the wait in ticks.
    virtual pid_t TrouveProcessus();
    virtual bool LanceService();
    virtual void Attends(int ticks);

private:
    // The element's enabled attribute as text; empty when it cannot be read.
    std::string LisActive(const AEDesc& element);
};
