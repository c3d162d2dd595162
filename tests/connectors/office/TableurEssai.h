/*
 * Runs a fake spreadsheet as a separate process and drives it with Apple events, so that connector
 * code under test talks to a real peer. A temporary bundle is written around the executable with
 * the version the test chose, and the process is started from it. Plain structures describe cells,
 * shapes, comments and charts; they are turned into event records and sent, and the call waits for
 * the reply before the test goes on. The macros run by the fake are read back as text. Setting
 * cells or objects empties that journal, so state has to be set before the actions to be observed.
 */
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

// Row and column count from 1: a cell at 1, 1 is $A$1. The alternative held by the variant decides
// whether the fake receives a text or a number.
struct CelluleEssai {
    long rangee, colonne;
    std::variant<std::string, long> valeur;  // a UTF-8 text or a number
    std::string formule = {};                // UTF-8; empty: none
};

// Both visibility flags are sent for each shape, as separate parameters, so a shape can be marked
// visible and unreadable at once.
struct FormeEssai {
    std::string nom;
    std::uint32_t type;  // 0x008C0011, 0x008C0001 and 0x008C0008 hold text
    std::string texte;
    bool visible = true;
    bool visibiliteIllisible = false;
};
struct CommentaireEssai {
    std::string texte;
    bool visible = false;
};
struct AxeEssai {
    long type, groupe;
    std::string titre;
};
struct GraphiqueEssai {
    std::string nom, titre;
    std::vector<AxeEssai> axes = {};
};
// The sheet's other items and state; 0 leaves the sheet's kind and its
// window's index as 'etat' set them (a worksheet, in front).
struct ObjetsEssai {
    std::vector<FormeEssai> formes = {};
    std::vector<CommentaireEssai> commentaires = {};
    std::vector<GraphiqueEssai> graphiques = {};
    // Sent even when 0, unlike the two fields below it, so each call to Objets also sets which
    // chart is active, or that none is.
    long graphiqueActif = 0;  // 1-based; 0: none
    std::uint32_t sorteFeuille = 0;
    long indexFenetre = 0;
    bool activationRefusee = false;
};

// Owns the temporary directory and the process started from it. Copying is forbidden because two
// owners would stop the same process and remove the same directory.
class Tableur {
public:
    explicit Tableur(const std::string& version)
    {
        // mkdtemp writes the unique name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char modele[] = "/tmp/tableur-XXXXXX";
        if (mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
        monDossier = modele;
        const std::string paquet = monDossier + "/Tableur.app";
        fs::create_directories(paquet + "/Contents/MacOS");
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // property list is complete on disk before the program starts. Only the version varies
        // from one test to another.
        std::ofstream(paquet + "/Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>CFBundleSignature</key><string>XCEL</string>"
               "<key>CFBundleIdentifier</key><string>com.microsoft.Excel</string>"
               "<key>CFBundleVersion</key><string>"
            << version << "</string><key>CFBundleExecutable</key><string>tableur</string></dict></plist>\n";
        // The copy takes the name that CFBundleExecutable declares, and the process is launched
        // from inside the bundle so that its version can be found from there.
        fs::copy_file(ELVORIN_TABLEUR, paquet + "/Contents/MacOS/tableur");
        monHote = std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/tableur");
        // The address is built from the process identifier, so the program has to be launched
        // first.
        UtilAE::CreeAdresseClient(Psn(), maCible);
    }
    ~Tableur()
    {
        // The process is let go before its bundle is deleted. The removal takes an error code so
        // that a failure does not throw out of the destructor.
        monHote.reset();
        std::error_code ec;
        fs::remove_all(monDossier, ec);
    }
    Tableur(const Tableur&) = delete;
    Tableur& operator=(const Tableur&) = delete;

    // The process identifier goes in the low half and the high half stays 0: process 4321 gives
    // {0, 4321}.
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
            // A text travels as UTF-8 and a number as a 32-bit integer, which is what lets the
            // tests tell the two kinds of cell apart.
            if (const auto* t = std::get_if<std::string>(&c.valeur))
                r.MetsParametre(plat::CodeQuatreCar("vale"), AEDesc::Texte(plat::typeUTF8Text, *t));
            else
                r.MetsParametre(plat::CodeQuatreCar("vale"),
                                AEDesc::Entier32(static_cast<std::int32_t>(std::get<long>(c.valeur))));
            // An absent parameter means no formula; an empty text is not sent in its place.
            if (!c.formule.empty())
                r.MetsParametre(plat::CodeQuatreCar("form"), AEDesc::Texte(plat::typeUTF8Text, c.formule));
            // Index 0 appends to the list, so the cells keep the order in which the test gave
            // them.
            liste.MetsItem(0, r);
        }
        e.MetsParametre(plat::CodeQuatreCar("cell"), liste);
        e.MetsParametre(plat::CodeQuatreCar("occu"), AEDesc::Booleen(occupe));
        // The selection is left out when the caller gives none; otherwise it goes as a list of
        // range texts, one for each zone.
        if (!selection.empty()) {
            AEDesc zones = AEDesc::Liste();
            for (const std::string& z : selection) zones.MetsItem(0, AEDesc::Texte(plat::typeUTF8Text, z));
            e.MetsParametre(plat::CodeQuatreCar("sele"), zones);
        }
        AppleEvent reponse;
        // Waiting for the reply means the state is in place when the next request leaves. A failed
        // ASSERT only leaves this method; the calling test carries on with the failure recorded.
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // Its shapes, comments, charts and state; the journal emptied.
    void Objets(const ObjetsEssai& objets)
    {
        const auto texte = [](const std::string& t) { return AEDesc::Texte(plat::typeUTF8Text, t); };
        const auto code = [](const char* c) { return plat::CodeQuatreCar(c); };
        AppleEvent e = Evenement("objs");
        AEDesc formes = AEDesc::Liste();
        for (const FormeEssai& f : objets.formes) {
            AEDesc r = AEDesc::Enregistrement();
            r.MetsParametre(code("pnam"), texte(f.nom));
            r.MetsParametre(code("type"), AEDesc::Entier32(static_cast<std::int32_t>(f.type)));
            r.MetsParametre(code("text"), texte(f.texte));
            r.MetsParametre(code("pvis"), AEDesc::Booleen(f.visible));
            r.MetsParametre(code("pvie"), AEDesc::Booleen(f.visibiliteIllisible));
            formes.MetsItem(0, r);
        }
        e.MetsParametre(code("form"), formes);
        AEDesc commentaires = AEDesc::Liste();
        for (const CommentaireEssai& c : objets.commentaires) {
            AEDesc r = AEDesc::Enregistrement();
            r.MetsParametre(code("text"), texte(c.texte));
            r.MetsParametre(code("pvis"), AEDesc::Booleen(c.visible));
            commentaires.MetsItem(0, r);
        }
        e.MetsParametre(code("comm"), commentaires);
        AEDesc graphiques = AEDesc::Liste();
        for (const GraphiqueEssai& g : objets.graphiques) {
            AEDesc r = AEDesc::Enregistrement();
            r.MetsParametre(code("pnam"), texte(g.nom));
            r.MetsParametre(code("titr"), texte(g.titre));
            // Axes belong to their chart: they form a list nested in its record, each with its
            // type, group and title.
            AEDesc axes = AEDesc::Liste();
            for (const AxeEssai& a : g.axes) {
                AEDesc ra = AEDesc::Enregistrement();
                ra.MetsParametre(code("type"), AEDesc::Entier32(static_cast<std::int32_t>(a.type)));
                ra.MetsParametre(code("grou"), AEDesc::Entier32(static_cast<std::int32_t>(a.groupe)));
                ra.MetsParametre(code("titr"), texte(a.titre));
                axes.MetsItem(0, ra);
            }
            r.MetsParametre(code("axes"), axes);
            graphiques.MetsItem(0, r);
        }
        e.MetsParametre(code("grap"), graphiques);
        e.MetsParametre(code("actf"), AEDesc::Entier32(static_cast<std::int32_t>(objets.graphiqueActif)));
        if (objets.sorteFeuille != 0)
            e.MetsParametre(code("sort"), AEDesc::Entier32(static_cast<std::int32_t>(objets.sorteFeuille)));
        if (objets.indexFenetre != 0)
            e.MetsParametre(code("fene"), AEDesc::Entier32(static_cast<std::int32_t>(objets.indexFenetre)));
        e.MetsParametre(code("refu"), AEDesc::Booleen(objets.activationRefusee));
        AppleEvent reponse;
        ASSERT_EQ(plat::EnvoiAE::Envoie(e, &reponse, plat::kAEWaitReply | plat::kAENeverInteract, 600), plat::noErr);
    }
    // The macros it ran since its state was set, one line each.
    std::string Journal()
    {
        AppleEvent e = Evenement("jrnl");
        AppleEvent r;
        // A visible text is returned on failure because an empty one would look like a journal
        // without macros and let a test expecting none pass.
        if (plat::EnvoiAE::Envoie(e, &r, plat::kAEWaitReply | plat::kAENeverInteract, 600) != plat::noErr)
            return "(sans réponse)";
        const AEDesc* d = r.Parametre(plat::keyDirectObject);
        // The bytes are taken as they come, with no conversion. A reply without a direct object
        // reads as an empty journal.
        return d != nullptr ? std::string(d->Donnees().begin(), d->Donnees().end()) : std::string();
    }

private:
    // All the control events share one class and differ by their four-character code, which keeps
    // them apart from the requests under test.
    AppleEvent Evenement(const char* id) const
    {
        return AEDesc::Evenement(plat::CodeQuatreCar("Test"), plat::CodeQuatreCar(id), maCible);
    }

    std::string monDossier;
    std::unique_ptr<essai::HoteLance> monHote;
    AEDesc maCible;
};

}  // namespace tableur_essai
