/*
 * Starts a scriptable host process for a test and gives it a tree of records to answer from. A
 * test builds the tree with Objet, Elements and the value makers, points inside it with the
 * specifier makers, and hands it over through Arbre before the code under test sends its events.
 * The host then keeps the state: Journal, NbEvenements and Lis each ask it again by event, so they
 * show what it holds at that moment. The events all wait for a reply, which keeps test and host in
 * step. Process and temporary folder live as long as the MiseEnPage object.
 */
#pragma once
// Test helper: the fake page-layout program in a process of its own, laid
// out in a bundle of the signature the test gives (the family it answers
// as), its object tree set and its journal and event count read through
// its test events; the makers of the tree's records and of the object
// specifiers the tree holds (a frame's story, a document's selection).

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
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LanceHote.h"

namespace mise_en_page_essai {

using plat::CodeQuatreCar;

// Each key must be a four-character code. The items are taken by value so that nested records can
// be moved into the result.
inline AEDesc Objet(std::vector<std::pair<const char*, AEDesc>> items)
{
    AEDesc r = AEDesc::Enregistrement();
    for (auto& [cle, valeur] : items) r.MetsParametre(CodeQuatreCar(cle), std::move(valeur));
    return r;
}
// Elements of one class, in order: the first is the one ParIndex reaches with 1. An empty vector
// gives an empty list, as for an application with no document open.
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
inline AEDesc Entier(std::int32_t n)
{
    return AEDesc::Entier32(n);
}
inline AEDesc Enum(const char* code)
{
    return AEDesc::Code(plat::typeEnumerated, CodeQuatreCar(code));
}

// Specifiers.
inline AEDesc Application()
{
    // The null descriptor is the root container, where a chain of specifiers ends.
    return AEDesc();
}
inline AEDesc ParNom(const char* classe, const char* nom, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecNom(CodeQuatreCar(classe), nom, conteneur, spec);
    return spec;
}
inline AEDesc ParIndex(const char* classe, long i, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecIndex(i, CodeQuatreCar(classe), conteneur, spec);
    return spec;
}
inline AEDesc ParId(const char* classe, std::int32_t id, const AEDesc& conteneur)
{
    return plat::DesignateursAE::CreeSpecObjet(CodeQuatreCar(classe), conteneur, CodeQuatreCar("ID  "),
                                               AEDesc::Entier32(id));
}
inline AEDesc Propriete(const char* propriete, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecPropriete(CodeQuatreCar(propriete), conteneur, spec);
    return spec;
}
// Characters a to b (from 1) of an object, as a text range.
inline AEDesc Caracteres(long a, long b, const AEDesc& objet)
{
    // Both bounds are included, so 4 to 7 covers four characters. The elements are of class cha,
    // while the range as a whole is asked for as ctxt.
    AEDesc spec;
    UtilAE::CreeSpecIntervalle(a, b, CodeQuatreCar("cha "), objet, CodeQuatreCar("ctxt"), spec);
    return spec;
}
// A range of objects of a class between two of them.
inline AEDesc Plage(const char* classe, const AEDesc& debut, const AEDesc& fin, const AEDesc& conteneur)
{
    return plat::DesignateursAE::CreeSpecObjet(CodeQuatreCar(classe), conteneur, CodeQuatreCar("rang"),
                                               plat::DesignateursAE::CreeIntervalle(debut, fin));
}

// The fake, under a signature.
class MiseEnPage {
public:
    explicit MiseEnPage(const char* signature)
    {
        namespace fs = std::filesystem;
        // mkdtemp writes the generated name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char modele[] = "/tmp/mise-en-page-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/MiseEnPage.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        // The stream is a temporary, closed at the end of this statement, so the property list is
        // complete on disk before the program is launched below.
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>"
            << signature << "</string><key>CFBundleExecutable</key><string>mise-en-page</string></dict></plist>\n";
        // The name of the copy must match the CFBundleExecutable written above, and the copy must
        // exist before HoteLance is given its path.
        fs::copy_file(ELVORIN_MISE_EN_PAGE, paquet + "/Contents/MacOS/mise-en-page");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/mise-en-page");
    }
    ~MiseEnPage()
    {
        // The host is let go before its bundle is deleted. The error code form of remove_all keeps
        // a failed removal from throwing out of the destructor.
        monHote.reset();
        std::error_code ec;
        std::filesystem::remove_all(monDossier, ec);
    }
    MiseEnPage(const MiseEnPage&) = delete;
    MiseEnPage& operator=(const MiseEnPage&) = delete;

    // The process identifier goes in the low half, with a high half of 0.
    plat::ProcessSerialNumber Psn() const { return {0, static_cast<std::uint32_t>(monHote->Pid())}; }
    // Replaces the whole tree and can be called again in the middle of a test. A failed assertion
    // here leaves only this method; the calling test goes on.
    void Arbre(const AEDesc& application)
    {
        AppleEvent e = Evenement("etat");
        e.MetsParametre(plat::keyDirectObject, application);
        AppleEvent r;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // Gives an empty string when the request fails, so a test that looks for the absence of a line
    // should also check for something present.
    std::string Journal()
    {
        const AEDesc d = Demande("jrnl");
        return std::string(d.Donnees().begin(), d.Donnees().end());
    }
    long NbEvenements()
    {
        const AEDesc d = Demande("cpte");
        // A count is expected in exactly 4 bytes. A failed request gives a null descriptor with no
        // data, hence -1, which cannot be mistaken for a count of 0.
        return d.Donnees().size() == 4 ? UtilAE::LisEntierDesc(d) : -1;
    }
    // A property of an object of the tree, as UTF-8 text ("" when none).
    std::string Lis(const AEDesc& objet, const char* propriete)
    {
        AEDesc cible, r;
        UtilAE::CreeAdresseClient(Psn(), cible);
        try {
            // The wildcard leaves the value in the host's own type, so that an enumeration can be
            // told apart and returned as its raw bytes before the text coercion is tried.
            UtilAE::DonnePropriete(cible, objet, r, CodeQuatreCar(propriete), plat::typeWildCard);
            if (r.Type() == plat::typeEnumerated) return std::string(r.Donnees().begin(), r.Donnees().end());
            AEDesc texte;
            if (plat::CoercionsAE::Coerce(r, plat::typeUTF8Text, texte) != plat::noErr) return "";
            return std::string(texte.Donnees().begin(), texte.Donnees().end());
        } catch (...) {
            // An unresolved object gives the same "" as an empty text: the result alone does not
            // tell them apart.
            return "";
        }
    }

private:
    AppleEvent Evenement(const char* id) const
    {
        AEDesc cible;
        UtilAE::CreeAdresseClient(Psn(), cible);
        return AEDesc::Evenement(CodeQuatreCar("Test"), CodeQuatreCar(id), cible);
    }
    // Sends a test event and returns the direct object of its reply, or a null descriptor when the
    // sending fails or the reply has none. The value is copied out because the pointer leads into
    // the local reply.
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

}  // namespace mise_en_page_essai
