// The fake text host: a program holding one text behind a text server
// registered under the text's connection identifier (more than 50
// characters, so that a request naming it is taken for a text of a
// program of the text family), as the connector loaded into a program
// registers it.
//
//     hote-texte --id ID --texte FICHIER [--titre TITRE]
//
// Its server answers the text-host protocol (every call noted in its
// journal: the message's name and its integer and text arguments) and the
// test's messages:
//   essaiCorr: (pid)       sends the 'Corr' request for its text to that
//                          process (on a thread of its own; 'Vers' 300) and
//                          notes "reponse erreur E parametres N" once the
//                          reply came;
//   essaiLanceOutil: (version)
//                          asks the application for the corrector on its
//                          text as a connector of the text hosts does
//                          (ConnexionHote::LanceOutil, "Correcteur", its
//                          server's name), on a thread of its own, finding
//                          the application running or starting it, and
//                          notes "outil demande" once the call returned;
//   essaiTexte             its text (UTF-16);
//   essaiRemplace:to:with: changes its text behind the corrector;
//   essaiJournal           the journal (UTF-8), one line a call;
//   essaiQuitte            quits once the reply went.
//
// It writes "pret" and a line feed on its standard output once its server
// is registered.

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "base/text/UniChaine.h"
#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/TexteurMemoire.h"
#include "hostplugins/connexion/ConnexionHote.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

using namespace plat;

namespace {

std::mutex gVerrou;
std::string gJournal;

void Note(const std::string& ligne)
{
    const std::lock_guard<std::mutex> garde(gVerrou);
    gJournal += ligne + "\n";
}

// The text, each call noted.
class HoteNote : public TexteurMemoire {
public:
    using TexteurMemoire::TexteurMemoire;
    std::int32_t textLength() override
    {
        Note("textLength");
        return TexteurMemoire::textLength();
    }
    bool selectionStart(std::int32_t& d, std::int32_t& f) override
    {
        Note("selectionStart:end:");
        return TexteurMemoire::selectionStart(d, f);
    }
    bool textRangeFrom(std::int32_t d, std::int32_t f, std::u16string& t) override
    {
        Note("textRangeFrom:to: " + std::to_string(d) + " " + std::to_string(f));
        return TexteurMemoire::textRangeFrom(d, f, t);
    }
    bool selectTextRangeFrom(std::int32_t d, std::int32_t f) override
    {
        Note("selectTextRangeFrom:to: " + std::to_string(d) + " " + std::to_string(f));
        return TexteurMemoire::selectTextRangeFrom(d, f);
    }
    bool replaceTextRangeFrom(std::int32_t d, std::int32_t f, const char* t) override
    {
        Note("replaceTextRangeFrom:to:with: " + std::to_string(d) + " " + std::to_string(f) + " " +
             (t != nullptr ? t : ""));
        return TexteurMemoire::replaceTextRangeFrom(d, f, t);
    }
    bool makeSelectionVisible() override
    {
        Note("makeSelectionVisible");
        return true;
    }
    bool bringWindowToFront() override
    {
        Note("bringWindowToFront");
        return true;
    }
    bool bringAppToFront() override
    {
        Note("bringAppToFront");
        return true;
    }
    void texteurMeurt() override { Note("texteurMeurt"); }
    void synchroFinie() override
    {
        Note("synchroFinie");
        TexteurMemoire::synchroFinie();
    }
    bool texteModifieDepuisSynchro() override
    {
        Note("texteModifieDepuisSynchro");
        return TexteurMemoire::texteModifieDepuisSynchro();
    }
    void finaliseEdition() override { Note("finaliseEdition"); }
    std::int32_t posFinBoite(std::int32_t p) override
    {
        Note("posFinBoite: " + std::to_string(p));
        return -1;
    }
    void setExclureTexteRepris(bool e) override { Note(std::string("setExclureTexteRepris: ") + (e ? "1" : "0")); }
};

DescripteurAE Requete(pid_t pid, const std::string& id, const std::string& titre)
{
    const DescripteurAE cible = EnvoiAE::AdresseProcessus(pid);
    DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("TexQ"), CodeQuatreCar("Corr"), cible);
    e.MetsParametre(CodeQuatreCar("txtr"), DescripteurAE::Texte(typeChar, id));
    const UniChaine t(titre, UniChaine::kCodageUTF8);
    e.MetsParametre(CodeQuatreCar("titr"), DescripteurAE::Texte(typeChar, t.PreteCString(UniChaine::kCodageMacRoman)));
    e.MetsParametre(CodeQuatreCar("Vers"), DescripteurAE::Entier32(300));
    return e;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string id;
    std::string titre = "Sans titre";
    std::string texte;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--id") {
            id = argv[i + 1];
        } else if (option == "--titre") {
            titre = argv[i + 1];
        } else if (option == "--texte") {
            std::ifstream f(argv[i + 1], std::ios::binary);
            std::ostringstream tout;
            tout << f.rdbuf();
            texte = tout.str();
        }
    }
    if (id.size() <= 50) {
        std::fprintf(stderr, "hote-texte: an identifier of more than 50 characters is needed\n");
        return 2;
    }
    HoteNote hote(texte);
    std::shared_ptr<ObjetIPC> racine = CreeServeurTexteur(hote);
    using A = std::vector<ValeurIPC>;
    using C = ContexteAppelIPC;
    racine->Ajoute("essaiCorr:", [&](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Entier32) throw std::invalid_argument("pid");
        const pid_t pid = a[0].EnEntier32();
        std::thread([pid, id, titre] {
            DescripteurAE reponse;
            const OSErr err = EnvoiAE::Envoie(Requete(pid, id, titre), &reponse, kAEWaitReply | kAENeverInteract, 600);
            Note("reponse erreur " + std::to_string(err) + " parametres " + std::to_string(reponse.Elements().size()));
        }).detach();
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiLanceOutil:", [&](A& a, const C&) {
        if (a.empty() || a[0].DonneGenre() != ValeurIPC::Genre::Entier32) throw std::invalid_argument("version");
        const std::int32_t version = a[0].EnEntier32();
        std::thread([version, id, titre] {
            ConnexionHote::LanceOutil(ConnexionHote::eHoteCourrielEtTexteur, titre.c_str(), version, "Correcteur",
                                      id.c_str());
            Note("outil demande");
        }).detach();
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiTexte", [&](A&, const C&) { return ValeurIPC::Utf16(hote.DonneTexte()); });
    racine->Ajoute("essaiRemplace:to:with:", [&](A& a, const C&) {
        if (a.size() != 3) throw std::invalid_argument("arguments");
        hote.Remplace(a[0].EnEntier32(), a[1].EnEntier32(),
                      std::u16string(UniChaine(a[2].EnUtf8(), UniChaine::kCodageUTF8).Vue()));
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiJournal", [](A&, const C&) {
        const std::lock_guard<std::mutex> garde(gVerrou);
        return ValeurIPC::Utf8(gJournal);
    });
    racine->Ajoute("essaiQuitte", [](A&, const C&) {
        Boucle::Courante().Poste([] { Boucle::Courante().Arrete(); });
        return ValeurIPC::Booleen(true);
    });
    auto service = ServiceIPC::Enregistre(id, racine);
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    service.reset();
    // The request's thread may still wait: nothing else is torn down.
    std::fflush(stdout);
    std::_Exit(0);
}
