#pragma once
// Test helper: the fake presentation program in a process of its own, its
// object tree set and its journal and event count read through its test
// events, laid out in a bundle of the version the test gives when it gives
// one; and the makers of the tree's records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace presentation_essai {

using plat::CodeQuatreCar;

// A record of keyed items.
inline AEDesc Objet(std::vector<std::pair<const char*, AEDesc>> items)
{
    AEDesc r = AEDesc::Enregistrement();
    for (auto& [cle, valeur] : items) r.MetsParametre(CodeQuatreCar(cle), std::move(valeur));
    return r;
}
// A list of records: the elements of a class.
inline AEDesc Elements(std::vector<AEDesc> objets)
{
    AEDesc l = AEDesc::Liste();
    for (auto& o : objets) l.MetsItem(0, std::move(o));
    return l;
}
inline AEDesc Texte(const std::string& utf8)
{
    return AEDesc::Texte(plat::typeUTF8Text, utf8);
}
inline AEDesc Enum(std::uint32_t code)
{
    return AEDesc::Code(plat::typeEnumerated, code);
}

class Presentation {
public:
    Presentation() : monHote(std::make_unique<essai::HoteLance>(ELVORIN_PRESENTATION)) {}
    // In a bundle whose "CFBundleVersion" is `version`.
    explicit Presentation(const std::string& version)
    {
        namespace fs = std::filesystem;
        char modele[] = "/tmp/presentation-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Presentation.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleVersion</key><string>"
            << version << "</string><key>CFBundleExecutable</key><string>presentation</string></dict></plist>\n";
        fs::copy_file(ELVORIN_PRESENTATION, paquet + "/Contents/MacOS/presentation");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/presentation");
    }
    ~Presentation()
    {
        monHote.reset();
        std::error_code ec;
        if (!monDossier.empty()) std::filesystem::remove_all(monDossier, ec);
    }
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    void Arbre(const AEDesc& application)
    {
        AppleEvent e = Evenement("etat");
        e.MetsParametre(plat::keyDirectObject, application);
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    std::string Journal()
    {
        const AEDesc d = Demande("jrnl");
        return std::string(d.Donnees().begin(), d.Donnees().end());
    }
    // The answer of the add-in's macro `macro`: `liste` after `delaiMs`.
    void Reponse(const std::string& macro, const AEDesc& liste, long delaiMs = 0)
    {
        AppleEvent e = Evenement("repm");
        e.MetsParametre(plat::CodeQuatreCar("nom "), Texte(macro));
        e.MetsParametre(plat::CodeQuatreCar("list"), liste);
        e.MetsParametre(plat::CodeQuatreCar("dela"), AEDesc::Entier32(static_cast<std::int32_t>(delaiMs)));
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // The add-in's error answer to `macro`.
    void ReponseErreur(const std::string& macro, long delaiMs = 0)
    {
        AppleEvent e = Evenement("repm");
        e.MetsParametre(plat::CodeQuatreCar("nom "), Texte(macro));
        e.MetsParametre(plat::CodeQuatreCar("erPP"), AEDesc::Booleen(true));
        e.MetsParametre(plat::CodeQuatreCar("dela"), AEDesc::Entier32(static_cast<std::int32_t>(delaiMs)));
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // The macro texts received since the tree was set (UTF-8).
    std::vector<std::string> Macros()
    {
        std::vector<std::string> textes;
        const AEDesc d = Demande("macr");
        if (!d.EstListe()) return textes;
        for (long i = 1; i <= d.Compte(); ++i)
            if (const AEDesc* t = d.Item(i)) textes.emplace_back(t->Donnees().begin(), t->Donnees().end());
        return textes;
    }
    long NbEvenements()
    {
        const AEDesc d = Demande("cpte");
        return d.Donnees().size() == 4 ? UtilAE::LisEntierDesc(d) : -1;
    }

private:
    AppleEvent Evenement(const char* id) const
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(), cible);
        return AEDesc::Evenement(CodeQuatreCar("Test"), CodeQuatreCar(id), cible);
    }
    AEDesc Demande(const char* id)
    {
        AppleEvent e = Evenement(id);
        AppleEvent r;
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr) return {};
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        return d != nullptr ? *d : AEDesc();
    }

    std::unique_ptr<essai::HoteLance> monHote;
    std::string monDossier;
};

}  // namespace presentation_essai
