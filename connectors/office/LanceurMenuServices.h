#pragma once
// The mail client that reaches this application only through a menu item:
// the request server arms the launcher with the client's process and
// request instead of building an agent, and runs it on its deferred step.
// Running it brings the client forward and, through the UI-scripting
// client, checks that its Services item can be read (UI scripting works),
// then clicks this application's item of the client's menus. When that
// item is absent the user is told the integration is incomplete (texts 149
// and 153); when UI scripting is off, how to turn assistive access on
// (texts 149 and 150: no settings pane is opened on this system). Every
// run ends disarmed with its done flag set: the command stays pending for
// the client's process until a word-services batch of it takes it (the
// request server's relay). Only the client of creator kCreateurClient is
// run.
//
// One process-wide instance, made and deleted by the application object
// with the UI-scripting client. Main thread only; never throws.
#include "connectors/core/RelaisCommande.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class UtilSystemEvents;

class LanceurMenuServices : public RelaisCommande {
public:
    static constexpr plat::OSType kCreateurClient = plat::CodeQuatreCar("CSOm");
    // The client's process and menus, and this application's item in them
    // (where the client's installation puts it: menu 1 of menu bar item 4).
    static constexpr const char* kNomClient = "Eudora";
    static constexpr const char* kItemServices = "Services";
    static constexpr const char* kItemApplication = "Elvorin Belmo";
    static constexpr long kMenuBarreApplication = 4;
    static constexpr long kMenuApplication = 1;

    // The UI-scripting client used (null: the process's instance).
    explicit LanceurMenuServices(UtilSystemEvents* util = nullptr);

    static LanceurMenuServices* DonneInstance();
    static void MetsInstance(LanceurMenuServices* instance);

    void Arme(const plat::ProcessSerialNumber& psn, plat::OSType createur, int commande, int parametre);
    bool EstArme() const { return jeSuisArme; }
    bool ALance() const { return jaiLance; }
    void MetsALance(bool lance) { jaiLance = lance; }
    void Lance();
    // The relay: after a run for a process, the command it was armed with
    // (its kind and variant) for that process; the done flag cleared.
    std::optional<Commande> CommandeEnAttente(const plat::ProcessSerialNumber& hote) const override;
    void OublieCommandeEnAttente() override { jaiLance = false; }

    // The element specifiers of the Services item and of this
    // application's item.
    static AEDesc ItemServices();
    static AEDesc ItemApplication();

    int maCommande = 0;
    int monParametre = 0;
    bool jeSuisArme = false;
    bool jaiLance = false;
    AEDesc monAdresse;
    plat::OSType monCreateur = 0;

private:
    UtilSystemEvents* Util() const;

    UtilSystemEvents* monUtil;
};

// The request server's entry of the mail client: a request of any version
// arms the process's launcher (none: the request is not taken) with the
// client's process, its creator, the command's kind and variant; serving it
// runs the launcher.
void EnregistreFamilleMenuServices();
