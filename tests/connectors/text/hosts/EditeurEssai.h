/*
 * Runs a fake text editor as a separate process and drives it by Apple events from a test. The
 * constructor writes a temporary bundle whose property list carries the signature and version
 * wanted, copies the executable into it and launches it; the destructor stops the process and
 * removes the bundle. Fenetres sends the host its whole state, and Journal and TexteDevant read
 * back what the agents did to it. Each of these calls waits for the host's reply, so a test sees
 * the effect of one call before it makes the next.
 */
#pragma once
// Test helper: the fake text editor started in a bundle of its own (the
// signature and the short version the test gives), its windows set and
// its journal and text read through its test events.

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

namespace editeur_essai {

namespace fs = std::filesystem;

struct FenetreEssai {
    std::string nom;
    long id;
    std::string texte;
    std::string document;  // empty: the window's name
};

class Editeur {
public:
    Editeur(const std::string& signature, const std::string& version)
    {
        char modele[] = "/tmp/editeur-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Editeur.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the host is launched. CFBundleExecutable must match the name under which the
        // executable is copied below.
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>"
            << signature << "</string><key>CFBundleShortVersionString</key><string>" << version
            << "</string><key>CFBundleExecutable</key><string>editeurs-texte</string></dict></plist>\n";
        fs::copy_file(ELVORIN_EDITEURS_TEXTE, paquet + "/Contents/MacOS/editeurs-texte");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/editeurs-texte",
                                                     std::vector<std::string>{signature});
    }
    ~Editeur()
    {
        // The process is stopped before the folder it runs from is removed. The error_code form
        // keeps remove_all from throwing out of the destructor.
        monHote.reset();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    Editeur(const Editeur&) = delete;
    Editeur& operator=(const Editeur&) = delete;

    // The process is designated by its pid in the low half, with the high half at zero.
    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    // Its windows from the front, the front window's selection (characters
    // from 1) and the error of its probe; the journal emptied.
    void Fenetres(const std::vector<FenetreEssai>& fenetres, long selDebut = 1, long selFin = 0, int sonde = 0,
                  bool msng = false)
    {
        AppleEvent e = Evenement("etat");
        AEDesc noms = AEDesc::Liste(), ids = AEDesc::Liste(), txts = AEDesc::Liste(), docs = AEDesc::Liste();
        // Four parallel lists: item n of each belongs to window n, and index 0 appends, so the
        // order from the front is kept.
        for (const FenetreEssai& f : fenetres) {
            noms.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, f.nom));
            ids.MetsItem(0, AEDesc::Entier32(static_cast<std::int32_t>(f.id)));
            txts.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, f.texte));
            docs.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, f.document.empty() ? f.nom : f.document));
        }
        e.MetsParametre(plat::CodeQuatreCar("noms"), noms);
        e.MetsParametre(plat::CodeQuatreCar("ids "), ids);
        e.MetsParametre(plat::CodeQuatreCar("txts"), txts);
        e.MetsParametre(plat::CodeQuatreCar("docs"), docs);
        e.MetsParametre(plat::CodeQuatreCar("seld"), AEDesc::Entier32(static_cast<std::int32_t>(selDebut)));
        e.MetsParametre(plat::CodeQuatreCar("self"), AEDesc::Entier32(static_cast<std::int32_t>(selFin)));
        e.MetsParametre(plat::CodeQuatreCar("sond"), AEDesc::Entier32(sonde));
        if (msng) e.MetsParametre(plat::CodeQuatreCar("msng"), AEDesc::Booleen(true));
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    std::string Journal() { return Texte("jrnl"); }
    std::string TexteDevant() { return Texte("text"); }

private:
    std::string Texte(const char* id)
    {
        AppleEvent e = Evenement(id);
        AppleEvent r;
        // A lost reply gives this text instead of an empty one, which could pass for an empty
        // journal. A reply with no direct object reads as empty.
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr)
            return "(sans réponse)";
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? std::string(d->Donnees().begin(), d->Donnees().end()) : std::string();
    }
    AppleEvent Evenement(const char* id) const
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(), cible);
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), cible);
    }

    std::string monDossier;
    std::unique_ptr<essai::HoteLance> monHote;
};

}  // namespace editeur_essai
