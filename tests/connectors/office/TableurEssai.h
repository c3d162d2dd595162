#pragma once
// Test helper: the fake spreadsheet program started in a bundle of its own
// (the version the test gives), its cells set and its journal read through
// its test events.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace tableur_essai {

namespace fs = std::filesystem;

struct CelluleEssai {
    long rangee, colonne;
    std::variant<std::string, long> valeur;  // a UTF-8 text or a number
    std::string formule = {};                // UTF-8; empty: none
};

class Tableur {
public:
    explicit Tableur(const std::string& version)
    {
        char modele[] = "/tmp/tableur-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Tableur.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>XCEL</string>"
               "<key>CFBundleIdentifier</key><string>com.microsoft.Excel</string>"
               "<key>CFBundleVersion</key><string>"
            << version << "</string><key>CFBundleExecutable</key><string>tableur</string></dict></plist>\n";
        fs::copy_file(ELVORIN_TABLEUR, paquet + "/Contents/MacOS/tableur");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/tableur");
        UtilAE::CreeAdresseClient(Psn(), maCible);
    }
    ~Tableur()
    {
        monHote.reset();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    Tableur(const Tableur&) = delete;
    Tableur& operator=(const Tableur&) = delete;

    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    const AEDesc& Cible() const { return maCible; }

    // Its workbook, sheet and cells; the journal emptied.
    void Etat(const std::vector<CelluleEssai>& cellules, bool occupe = false, const char* classeur = "Classeur1",
              const char* feuille = "Feuil1", const std::vector<std::string>& selection = {})
    {
        AppleEvent e = Evenement("etat");
        e.MetsParametre(plat::CodeQuatreCar("clas"), AEDesc::Texte(plat::typeUTF8Text, classeur));
        e.MetsParametre(plat::CodeQuatreCar("feui"), AEDesc::Texte(plat::typeUTF8Text, feuille));
        AEDesc liste = AEDesc::Liste();
        for (const CelluleEssai& c : cellules) {
            AEDesc r = AEDesc::Enregistrement();
            r.MetsParametre(plat::CodeQuatreCar("rang"), AEDesc::Entier32(static_cast<std::int32_t>(c.rangee)));
            r.MetsParametre(plat::CodeQuatreCar("colo"), AEDesc::Entier32(static_cast<std::int32_t>(c.colonne)));
            if (const auto* t = std::get_if<std::string>(&c.valeur))
                r.MetsParametre(plat::CodeQuatreCar("vale"), AEDesc::Texte(plat::typeUTF8Text, *t));
            else
                r.MetsParametre(plat::CodeQuatreCar("vale"),
                                AEDesc::Entier32(static_cast<std::int32_t>(std::get<long>(c.valeur))));
            if (!c.formule.empty())
                r.MetsParametre(plat::CodeQuatreCar("form"), AEDesc::Texte(plat::typeUTF8Text, c.formule));
            liste.MetsItem(0, r);
        }
        e.MetsParametre(plat::CodeQuatreCar("cell"), liste);
        e.MetsParametre(plat::CodeQuatreCar("occu"), AEDesc::Booleen(occupe));
        if (!selection.empty()) {
            AEDesc zones = AEDesc::Liste();
            for (const std::string& z : selection) zones.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, z));
            e.MetsParametre(plat::CodeQuatreCar("sele"), zones);
        }
        AppleEvent reponse;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // The macros it ran since its state was set, one line each.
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
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), maCible);
    }

    std::string monDossier;
    std::unique_ptr<essai::HoteLance> monHote;
    AEDesc maCible;
};

}  // namespace tableur_essai
