#pragma once
// Test helper: the fake mail program started in a bundle of its own (the
// version the test gives in its information file), its windows set and its
// journal read through its test events.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace courrielleur_essai {

namespace fs = std::filesystem;

struct FenetreEssai {
    const char* nom;
    int activee = -1;  // -1: its 'enbl' cannot be read
};

class Courrielleur {
public:
    explicit Courrielleur(const std::string& version = "14.2")
    {
        char modele[] = "/tmp/courrielleur-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Courrielleur.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleIdentifier</key><string>com.microsoft.Outlook</string>"
               "<key>CFBundleVersion</key><string>"
            << version << "</string><key>CFBundleExecutable</key><string>courrielleur</string></dict></plist>\n";
        fs::copy_file(ELVORIN_COURRIELLEUR, paquet + "/Contents/MacOS/courrielleur");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/courrielleur");
    }
    ~Courrielleur()
    {
        monHote.reset();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    Courrielleur(const Courrielleur&) = delete;
    Courrielleur& operator=(const Courrielleur&) = delete;

    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    // Its windows of messages being written; the journal emptied.
    void Fenetres(const std::vector<FenetreEssai>& fenetres)
    {
        AppleEvent e = Evenement("etat");
        AEDesc classes = AEDesc::Liste(), noms = AEDesc::Liste(), activees = AEDesc::Liste();
        bool avecActivees = false;
        for (const FenetreEssai& f : fenetres) {
            classes.MetsItem(0, AEDesc::Code(plat::CodeQuatreCar("type"), plat::CodeQuatreCar("cDfW")));
            noms.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, f.nom));
            activees.MetsItem(0, AEDesc::Booleen(f.activee == 1));
            avecActivees = avecActivees || f.activee >= 0;
        }
        e.MetsParametre(plat::CodeQuatreCar("clas"), classes);
        e.MetsParametre(plat::CodeQuatreCar("noms"), noms);
        if (avecActivees) e.MetsParametre(plat::CodeQuatreCar("enbl"), activees);
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // What it was asked to do since its windows were set, one line each.
    std::string Journal()
    {
        AppleEvent e = Evenement("jrnl");
        AppleEvent r;
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr)
            return "(sans réponse)";
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? std::string(d->Donnees().begin(), d->Donnees().end()) : std::string();
    }

private:
    AppleEvent Evenement(const char* id) const
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(), cible);
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), cible);
    }

    std::string monDossier;
    std::unique_ptr<essai::HoteLance> monHote;
};

}  // namespace courrielleur_essai
