/*
 * Runs a fake word-services host as a separate process and stands in for the alert service during
 * a test. HoteServices launches the host from a temporary bundle and talks to it by Apple events
 * that wait for their replies: a test sets the documents, lets an agent work, then reads the
 * journal or a text. A batch comes in two ways: Lot builds it in the test process without sending
 * it, while EnvoieLot has the host send it as a real event, for which the receiver must run its
 * loop. Alertes replaces the current service for as long as it lives.
 */
#pragma once
// Test helper: the fake word-services host started in a bundle of its own
// (the signature and the version the test gives), its documents set and
// its journal read through its test events; and an alert service that
// records the alerts and answers a button the test chooses.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace services_essai {

namespace fs = std::filesystem;

class HoteServices {
public:
    HoteServices(const std::string& signature, const std::string& version = "00000000")
    {
        char modele[] = "/tmp/services-mots-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Hote.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        // Complete on disk at the end of this statement, before the launch. The version is not
        // written here: it goes to the host as its second argument.
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>"
            << signature << "</string><key>CFBundleExecutable</key><string>services-mots</string></dict></plist>\n";
        fs::copy_file(ELVORIN_SERVICES_MOTS, paquet + "/Contents/MacOS/services-mots");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/services-mots",
                                                     std::vector<std::string>{signature, version});
        // Needs the running host's pid, so it comes after the launch.
        UtilAE::CreeAdresseClient(Psn(), maCible);
    }
    ~HoteServices()
    {
        // The host ends before its folder goes; the error_code form keeps a failed removal from
        // throwing out of the destructor.
        monHote.reset();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    HoteServices(const HoteServices&) = delete;
    HoteServices& operator=(const HoteServices&) = delete;

    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    const AEDesc& Cible() const { return maCible; }
    // Its documents (UTF-8 names and texts) and selection, and the body of
    // its message 1 when `corps` is given (no message otherwise); the
    // journal emptied.
    void Documents(const std::vector<std::pair<std::string, std::string>>& documents, long selDebut = 1,
                   long selFin = 0, const char* corps = nullptr)
    {
        AppleEvent e = Evenement("etat");
        AEDesc noms = AEDesc::Liste(), txts = AEDesc::Liste();
        for (const auto& [nom, texte] : documents) {
            noms.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, nom));
            txts.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, texte));
        }
        e.MetsParametre(plat::CodeQuatreCar("noms"), noms);
        e.MetsParametre(plat::CodeQuatreCar("txts"), txts);
        e.MetsParametre(plat::CodeQuatreCar("seld"), AEDesc::Entier32(static_cast<std::int32_t>(selDebut)));
        e.MetsParametre(plat::CodeQuatreCar("self"), AEDesc::Entier32(static_cast<std::int32_t>(selFin)));
        // A null `corps` sends no parameter at all, which is not the same as an empty message.
        if (corps != nullptr) e.MetsParametre(plat::CodeQuatreCar("corp"), AEDesc::Texte(plat::typeUTF8Text, corps));
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    std::string Journal() { return Texte(Evenement("jrnl")); }
    std::string TexteDe(const std::string& nom)
    {
        AppleEvent e = Evenement("text");
        e.MetsParametre(plat::CodeQuatreCar("pnam"), AEDesc::Texte(plat::typeUTF8Text, nom));
        return Texte(e);
    }
    // A batch as this host sends it: the specifiers of the documents named.
    AppleEvent Lot(const std::vector<std::string>& noms, bool liste = true) const
    {
        AEDesc moi;
        UtilAE::CreeAdresseClient(Psn(), moi);
        AppleEvent e = AEDesc::Evenement(plat::CodeQuatreCar("WSrv"), plat::CodeQuatreCar("Btch"), moi);
        AEDesc lot = AEDesc::Liste();
        // Holds the last document named. With `liste` false it goes out as a bare specifier: for
        // the names A and B that is B, so this form suits a single name.
        AEDesc seul;
        for (const std::string& n : noms) {
            seul = Document(n);
            lot.MetsItem(0, seul);
        }
        e.MetsParametre(plat::keyDirectObject, liste ? lot : seul);
        return e;
    }
    // Has the host send its batch of the documents named to this process
    // (without waiting), as a host of the suite does.
    bool EnvoieLot(const std::vector<std::string>& noms)
    {
        AppleEvent e = Evenement("lanc");
        const auto pid = static_cast<std::uint32_t>(getpid());
        // The eight bytes of the serial number, high half at zero, then the pid with its highest
        // byte first: 70000, or 0x00011170, gives 0, 1, 0x11, 0x70.
        std::vector<std::uint8_t> psn = {0,
                                         0,
                                         0,
                                         0,
                                         static_cast<std::uint8_t>(pid >> 24),
                                         static_cast<std::uint8_t>(pid >> 16),
                                         static_cast<std::uint8_t>(pid >> 8),
                                         static_cast<std::uint8_t>(pid)};
        e.MetsParametre(plat::CodeQuatreCar("dest"), AEDesc(plat::typeProcessSerialNumber, psn));
        AEDesc liste = AEDesc::Liste();
        for (const std::string& n : noms) liste.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, n));
        e.MetsParametre(plat::CodeQuatreCar("noms"), liste);
        AppleEvent r;
        // Two failures are told apart from success: no reply at all, and a reply that carries an
        // error number. A true result says that the host took the order, not that the batch has
        // arrived.
        return plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) == plat::noErr &&
               r.Parametre(plat::keyErrorNumber) == nullptr;
    }
    // Designates a document by its name in a null container, which stands for the application
    // itself.
    static AEDesc Document(const std::string& nom)
    {
        return plat::DesignateursAE::CreeSpecObjet(plat::CodeQuatreCar("docu"), AEDesc(), plat::formName,
                                                   AEDesc::Texte(plat::typeChar, nom));
    }

private:
    std::string Texte(const AppleEvent& e)
    {
        AppleEvent r;
        // The fixed text keeps a lost reply from passing for an empty journal.
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr)
            return "(sans réponse)";
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? std::string(d->Donnees().begin(), d->Donnees().end()) : std::string();
    }
    AppleEvent Evenement(const char* id) const
    {
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), maCible);
    }

    std::string monDossier;
    std::unique_ptr<essai::HoteLance> monHote;
    AEDesc maCible;
};

// Records the alerts shown while it lives, answering `bouton`.
class Alertes : public ServiceAlertes {
public:
    explicit Alertes(TypesDialogue::typBoutonDlg bouton = TypesDialogue::kBoutonOK) : monBouton(bouton)
    {
        // Installs itself and keeps the service it replaces, which the destructor puts back. Two
        // of them alive at once must therefore end in the reverse order of their creation.
        monAvant = InstalleServiceAlertes(this);
    }
    ~Alertes() override { InstalleServiceAlertes(monAvant); }
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TypesDialogue::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        // The request is recorded and the chosen button returned at once, whatever the alert asks.
        vues.push_back(d);
        return monBouton;
    }
    std::vector<DemandeAlerte> vues;

private:
    TypesDialogue::typBoutonDlg monBouton;
    ServiceAlertes* monAvant = nullptr;
};

}  // namespace services_essai
