// The application as the office suite's screen tests meet it: a program
// laid out as the installed application's bundle, which the connector
// inside the suite finds or starts when the user chooses a tool. It opens
// its event port and writes each tool request it receives to the journal
// named by ELVORIN_ESSAI_JOURNAL, one line:
//   requete objet=OCor ouvrage=XXXX titre=TITLE version=400 texteur=KIND
// For a request on a document of the suite (a kind «OpenOffice…» it knows),
// it then does what the application's office-suite agent does first: asks
// the suite's factory for a text server on the active document, reads its
// text from the start (one block) and hands the document back, and writes
//   serveur=THE SERVER'S NAME (empty when the factory gave none)
//   texte=THE TEXT READ (line ends as «\n» escaped)
// or «texte-absent» when the server could not be read. It runs until it is
// sent SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/UtilAE.h"
#include "connectors/textservers/TexteurOpenOffice2.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/CodesQuatreCar.h"

namespace {

using plat::CodeQuatreCar;

void Ecris(const std::string& ligne)
{
    const char* chemin = std::getenv("ELVORIN_ESSAI_JOURNAL");
    if (chemin == nullptr) return;
    if (FILE* f = std::fopen(chemin, "a")) {
        std::fputs((ligne + "\n").c_str(), f);
        std::fclose(f);
    }
}

std::string Texte(const plat::DescripteurAE& e, const char* cle)
{
    const plat::DescripteurAE* p = e.Parametre(CodeQuatreCar(cle));
    return p == nullptr ? std::string() : std::string(p->Donnees().begin(), p->Donnees().end());
}

std::string Code(const plat::DescripteurAE& e, plat::OSType cle)
{
    const plat::DescripteurAE* p = e.Parametre(cle);
    return p == nullptr ? std::string("(absent)") : plat::TexteQuatreCar(UtilAE::LisTypeDesc(*p));
}

// The agent's kind of each document kind the connector sends.
int SorteAgent(const std::string& texteur)
{
    static const std::map<std::string, int> sortes = {
        {"OpenOfficeCalc", 32}, {"OpenOfficeDraw", 33}, {"OpenOfficeImpress", 34}, {"OpenOfficeWriter", 35}};
    auto i = sortes.find(texteur);
    return i == sortes.end() ? 0 : i->second;
}

// `suite`: the sender's serial number, the suite's process.
void LisLeDocument(int sorte, const std::string& titre, const plat::ProcessSerialNumber& suite)
{
    try {
        TexteurOpenOffice2 agent(sorte);
        agent.Initialise(suite, titre.c_str());
        Ecris("serveur=" + agent.DonneConnexion()->DonneNom());
        if (!agent.InitPourCorrecteur()) {
            Ecris("texte-absent");
            return;
        }
        agent.SynchronisePositions();
        UniChaine texte;
        agent.DonneBloc(0, agent.TailleBlocDeTexte(), texte);
        const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
        std::string lu = utf8 != nullptr ? utf8 : "";
        for (std::size_t p = 0; (p = lu.find('\n', p)) != std::string::npos; p += 2) lu.replace(p, 1, "\\n");
        Ecris("texte=" + lu);
        agent.Suspends();
    } catch (...) {
        Ecris("texte-absent");
    }
}

}  // namespace

int main()
{
    std::signal(SIGPIPE, SIG_IGN);
    plat::TableGestionnairesAE::Installe(
        CodeQuatreCar("TexQ"), CodeQuatreCar("Modu"), [](const plat::DescripteurAE& e, plat::DescripteurAE&) {
            const std::string texteur = Texte(e, "txtr");
            const std::string titre = Texte(e, "titr");
            const plat::DescripteurAE* version = e.Parametre(CodeQuatreCar("Vers"));
            Ecris("requete objet=" + Code(e, plat::keyDirectObject) + " ouvrage=" + Code(e, CodeQuatreCar("Ouvr")) +
                  " titre=" + titre + " version=" +
                  std::to_string(version != nullptr ? UtilAE::LisEntierDesc(*version) : -1) + " texteur=" + texteur);
            const plat::DescripteurAE* expediteur = e.Attribut(plat::keyAddressAttr);
            if (const int sorte = SorteAgent(texteur); sorte != 0 && expediteur != nullptr)
                LisLeDocument(sorte, titre, UtilAE::LisPSNDesc(*expediteur));
            return plat::noErr;
        });
    if (!plat::PortEvenementsAE::Ouvre(plat::Boucle::Principale())) {
        std::fprintf(stderr, "application factice : port d'événements impossible\n");
        return 1;
    }
    Ecris("pret");
    plat::Boucle::Courante().Tourne();
    return 0;
}
