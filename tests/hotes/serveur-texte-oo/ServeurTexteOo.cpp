// The fake office suite's connector: it registers the factory server
// "ServeurTexoOo"; each creeInterfaceTexteurOpenOffice… message opens a
// text server over a copy of its current document, registered as
// "ElvorinOpenOffice%d" with the number of the opening (1, 2, …), and
// answers that name. Every message is logged (see DocumentTexteFactice.h
// for the documents' own selectors).
//
// The factory's test messages: "essaiJournal" (its own log),
// "essaiFermeDocument:" (int: that document's server goes),
// "essaiMetsTexte:" (string: the text of the documents opened later).
//
// It writes "pret" and a line feed on its standard output once served, and
// serves until killed. Arguments: --texte FILE (the current document's
// text, UTF-8), --titre TEXT.

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/DocumentTexteFactice.h"

using plat::ValeurIPC;

namespace {

struct Ouvert {
    std::unique_ptr<documentfactice::Document> document;
    std::unique_ptr<plat::ServiceIPC> service;
};

}  // namespace

int main(int argc, char** argv)
{
    std::u16string texte;
    std::u16string titre = u"Sans titre";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--titre") {
            titre = pairfactice::DeUtf8(argv[i + 1]);
        } else if (option == "--texte") {
            std::ifstream f(argv[i + 1], std::ios::binary);
            std::ostringstream tout;
            tout << f.rdbuf();
            texte = pairfactice::DeUtf8(tout.str());
        }
    }
    std::map<int, Ouvert> ouverts;
    int numero = 0;
    std::vector<std::string> journal;
    auto fabrique = std::make_shared<plat::ObjetIPC>();
    for (const char* sel : {"creeInterfaceTexteurOpenOfficeWriter", "creeInterfaceTexteurOpenOfficeCalc",
                            "creeInterfaceTexteurOpenOfficeImpress", "creeInterfaceTexteurOpenOfficeDraw"}) {
        const std::string s = sel;
        fabrique->Ajoute(s, [&, s](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) {
            journal.push_back(s);
            const int n = ++numero;
            char nom[64];
            std::snprintf(nom, sizeof nom, "ElvorinOpenOffice%d", n);
            Ouvert o;
            o.document = std::make_unique<documentfactice::Document>();
            o.document->MetsTexte(texte);
            o.document->titre = titre;
            o.service = plat::ServiceIPC::Enregistre(nom, o.document->Racine());
            if (!o.service) return ValeurIPC::Utf16(u"");
            ouverts[n] = std::move(o);
            return ValeurIPC::Utf16(pairfactice::DeUtf8(nom));
        });
    }
    fabrique->Ajoute("essaiJournal", [&](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) {
        std::string tout;
        for (const auto& l : journal) tout += l + "\n";
        return ValeurIPC::Utf8(tout);
    });
    fabrique->Ajoute("essaiFermeDocument:", [&](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
        if (a.size() == 1) ouverts.erase(a[0].EnEntier32());
        return ValeurIPC();
    });
    fabrique->Ajoute("essaiMetsTexte:", [&](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
        if (a.size() == 1)
            texte = a[0].DonneGenre() == ValeurIPC::Genre::Utf8 ? pairfactice::DeUtf8(a[0].EnUtf8()) : a[0].EnUtf16();
        return ValeurIPC();
    });
    auto service = plat::ServiceIPC::Enregistre("ServeurTexoOo", fabrique);
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    plat::Boucle::Courante().Tourne();
    return 0;
}
