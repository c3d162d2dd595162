#pragma once
// Test helper: the fake UI-scripting service laid out as an installed
// bundle of its creator (in a folder of installed applications of the
// test's own), with the interface elements the test gives; started by the
// test, or left for the client to launch.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "tests/hotes/LanceHote.h"

namespace evenements_essai {

namespace fs = std::filesystem;

// The menu items the launcher reads and clicks.
inline constexpr const char* kServices = "prcs:Eudora/mbar:1/mbri:Eudora/menE:Eudora/menI:Services";
inline constexpr const char* kItemElvorin = "prcs:Eudora/mbar:1/mbri:4/menE:1/menI:Elvorin Belmo";

class Service {
public:
    // `elements`: lines "path=value" ("acces=non": assistive access off).
    // `programme`: the bundle's program (by default the fake service).
    explicit Service(const std::string& elements, const std::string& programme = ELVORIN_EVENEMENTS_SYSTEME)
    {
        essai::PrepareDossierServices();
        char modele[] = "/tmp/evenements-systeme-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/EvenementsSysteme.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>sevs</string>"
               "<key>CFBundleIdentifier</key><string>org.elvorin.essai.evenements</string>"
               "<key>CFBundleExecutable</key><string>evenements</string></dict></plist>\n";
        monProgramme = paquet + "/Contents/MacOS/evenements";
        fs::copy_file(programme, monProgramme);
        const std::string etat = monDossier + "/elements";
        std::ofstream(etat) << elements;
        setenv("ELVORIN_EVENEMENTS_SYSTEME", etat.c_str(), 1);
        setenv("ELVORIN_APPLICATIONS", monDossier.c_str(), 1);
    }
    ~Service()
    {
        monHote.reset();
        // A service the client launched.
        if (const pid_t pid = plat::ProcessusAE::TrouveParSignature(plat::CodeQuatreCar("sevs")); pid > 0) {
            std::string chemin;
            if (plat::LisCheminProgramme(pid, chemin) && chemin == monProgramme) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        unsetenv("ELVORIN_EVENEMENTS_SYSTEME");
        unsetenv("ELVORIN_APPLICATIONS");
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Started by the test rather than by the client.
    void Demarre() { monHote = std::make_unique<essai::HoteLance>(monProgramme); }
    // Whether a service of this bundle runs.
    bool Tourne() const
    {
        const pid_t pid = plat::ProcessusAE::TrouveParSignature(plat::CodeQuatreCar("sevs"));
        std::string chemin;
        return pid > 0 && plat::LisCheminProgramme(pid, chemin) && chemin == monProgramme;
    }
    // The elements clicked since the start, one line each.
    std::string Journal() const
    {
        const pid_t pid = plat::ProcessusAE::TrouveParSignature(plat::CodeQuatreCar("sevs"));
        AEDesc cible;
        UtilAE::CreeAdresseClient({0, static_cast<std::uint32_t>(pid)}, cible);
        AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar("jrnl"), cible);
        AppleEvent r;
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr)
            return "(sans réponse)";
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? std::string(d->Donnees().begin(), d->Donnees().end()) : std::string();
    }

private:
    std::string monDossier;
    std::string monProgramme;
    std::unique_ptr<essai::HoteLance> monHote;
};

}  // namespace evenements_essai
