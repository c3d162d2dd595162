// A fake host of the agent's events: `hote-injection JOURNAL [ERRN-GDUT
// [ERRN-CTXT]]`. It records each event it gets as one line of the journal
// file: "ascr gdut", "TePa Load " and the direct object's bytes, "TePa OPIM",
// "TePa Ctxt " and the direct object's value (a 32-bit number, in
// hexadecimal); the same with the identifiers of older systems. It answers
// 'ascr'/'gdut' with the 'errn' ERRN-GDUT and the context command with the
// 'errn' ERRN-CTXT when they are given and not 0 (no 'errn' otherwise).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"

using namespace plat;

namespace {

std::string gJournal;
int32_t gErrnGdut = 0, gErrnCtxt = 0;

std::string Code(OSType c)
{
    return {static_cast<char>(c >> 24), static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
}

void Note(const std::string& ligne)
{
    if (FILE* f = std::fopen(gJournal.c_str(), "a")) {
        std::fputs((ligne + "\n").c_str(), f);
        std::fclose(f);
    }
}

OSErr Traite(const DescripteurAE& evenement, DescripteurAE& reponse)
{
    std::string ligne = Code(evenement.ClasseEvenement()) + " " + Code(evenement.IdEvenement());
    const DescripteurAE* direct = evenement.Parametre(keyDirectObject);
    const std::string id = Code(evenement.IdEvenement());
    int32_t errn = 0;
    if (id == "gdut") errn = gErrnGdut;
    if ((id == "Load" || id == "Loax") && direct != nullptr)
        ligne += " " + std::string(direct->Donnees().begin(), direct->Donnees().end());
    if (id == "Ctxt" || id == "Ctxx") {
        errn = gErrnCtxt;
        if (direct != nullptr && direct->Donnees().size() == 4) {
            const auto& o = direct->Donnees();
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", o[0], o[1], o[2], o[3]);
            ligne += std::string(" ") + hex;
        }
    }
    Note(ligne);
    if (errn != 0) reponse.MetsParametre(keyErrorNumber, DescripteurAE::Entier32(errn));
    return noErr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage : hote-injection JOURNAL [ERRN-GDUT [ERRN-CTXT]]\n");
        return 1;
    }
    gJournal = argv[1];
    if (argc > 2) gErrnGdut = static_cast<int32_t>(std::atol(argv[2]));
    if (argc > 3) gErrnCtxt = static_cast<int32_t>(std::atol(argv[3]));
    TableGestionnairesAE::Installe(CodeQuatreCar("ascr"), CodeQuatreCar("gdut"), Traite);
    for (const char* id : {"Load", "Loax", "OPIM", "OPIx", "Ctxt", "Ctxx"})
        TableGestionnairesAE::Installe(CodeQuatreCar("TePa"), CodeQuatreCar(id), Traite);
    if (!PortEvenementsAE::Ouvre(Boucle::Principale())) {
        std::fprintf(stderr, "hote-injection: port d'événements impossible\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
