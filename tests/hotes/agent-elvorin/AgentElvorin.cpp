// The fake agent application: serves "PaletteElvorin" (or the name given
// with --nom) with every message of the agent application's protocol,
// notes each call in its journal (the selector, then its arguments: texts
// as they came, integers in decimal, separated by " | ") and answers what
// the test set, else 0 for integers and an empty text for texts. The
// test's messages:
//   essaiReponse:valeur: (selector, value)  the answer of that selector from
//                                            now on (any kind of value);
//   essaiMention: (text)                     the mention the intervention
//                                            check leaves in its out argument;
//   essaiJournal                             the journal (UTF-8);
//   essaiOublie                              empties the journal.
// Programs that speak no IPC of their own give the same settings on the
// command line: --reponse SELECTOR=INTEGER (an integer answer), --mention
// TEXT, and --journal FILE, where each call's journal line is also
// appended as it is made.
//
// It writes "pret" and a line feed on its standard output once its service
// is registered, and serves until killed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

using namespace plat;

namespace {

struct Message {
    const char* selecteur;
    // 'i' an integer answer, 's' a text, 'v' none.
    char reponse;
};

const Message kMessages[] = {
    {"lanceOuvrageElvorin:version:titre:texteur:", 'v'},
    {"fermeModuleDuCourriel:", 'v'},
    {"enregistreCorrectionDuTexteur:texte:", 'v'},
    {"enregistreCourrielTraitee:", 'v'},
    {"desenregistreCorrectionDuTexteur:", 'v'},
    {"donneTexteDerniereCorrection:", 's'},
    {"detecteMentionPiecesJointes:", 's'},
    {"donneSiCorrectionAEteDemandee:", 'i'},
    {"donneSiCourrielEstTraitee:", 'i'},
    {"contientLangueTraitee:", 'i'},
    {"donneEtatInstallationElvorin", 'i'},
    {"detectionPiecesManquantesEstActivee", 'i'},
    {"correctionAutomatiqueEstActivee", 'i'},
    {"detecteInterventionPourTexteCourriel:analyseRapide:mention:", 'i'},
    {"analyseTexteCourriel:mention:correction:", 'i'},
};

std::string Ecris(const ValeurIPC& v)
{
    switch (v.DonneGenre()) {
        case ValeurIPC::Genre::Entier32: return std::to_string(v.EnEntier32());
        case ValeurIPC::Genre::Entier64: return std::to_string(v.EnEntier64());
        case ValeurIPC::Genre::Booleen: return v.EnBooleen() ? "oui" : "non";
        case ValeurIPC::Genre::Utf8: return v.EnUtf8();
        default: return "?";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string nom = "PaletteElvorin";
    std::string journal;
    std::map<std::string, ValeurIPC> reponses;
    std::string mention;
    std::FILE* fichierJournal = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], valeur = argv[i + 1];
        if (option == "--nom") {
            nom = valeur;
        } else if (option == "--mention") {
            mention = valeur;
        } else if (option == "--journal") {
            fichierJournal = std::fopen(valeur.c_str(), "a");
            if (fichierJournal == nullptr) return 1;
        } else if (option == "--reponse") {
            const std::size_t egal = valeur.find('=');
            if (egal == std::string::npos || egal == 0) return 2;
            char* fin = nullptr;
            const long n = std::strtol(valeur.c_str() + egal + 1, &fin, 10);
            if (fin == valeur.c_str() + egal + 1 || *fin != 0) return 2;
            reponses[valeur.substr(0, egal)] = ValeurIPC::Entier32(static_cast<std::int32_t>(n));
        } else {
            return 2;
        }
    }
    auto racine = std::make_shared<ObjetIPC>();
    using A = std::vector<ValeurIPC>;
    using C = ContexteAppelIPC;
    for (const Message& m : kMessages) {
        const std::string selecteur = m.selecteur;
        const char genre = m.reponse;
        racine->Ajoute(selecteur, [&, selecteur, genre](A& a, const C&) {
            std::string ligne = selecteur;
            for (std::size_t i = 0; i < a.size(); ++i) ligne += (i == 0 ? " " : " | ") + Ecris(a[i]);
            journal += ligne + "\n";
            if (fichierJournal != nullptr) {
                std::fprintf(fichierJournal, "%s\n", ligne.c_str());
                std::fflush(fichierJournal);
            }
            if (selecteur.rfind("detecteIntervention", 0) == 0 && a.size() == 3) a[2] = ValeurIPC::Utf8(mention);
            auto it = reponses.find(selecteur);
            if (it != reponses.end()) return it->second;
            if (genre == 'i') return ValeurIPC::Entier32(0);
            if (genre == 's') return ValeurIPC::Utf8("");
            return ValeurIPC();
        });
    }
    racine->Ajoute("essaiReponse:valeur:", [&](A& a, const C&) {
        if (a.size() != 2) throw std::invalid_argument("arguments");
        reponses[a[0].EnUtf8()] = a[1];
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiMention:", [&](A& a, const C&) {
        if (a.size() != 1) throw std::invalid_argument("arguments");
        mention = a[0].EnUtf8();
        return ValeurIPC::Booleen(true);
    });
    racine->Ajoute("essaiJournal", [&](A&, const C&) { return ValeurIPC::Utf8(journal); });
    racine->Ajoute("essaiOublie", [&](A&, const C&) {
        journal.clear();
        return ValeurIPC::Booleen(true);
    });
    auto service = ServiceIPC::Enregistre(nom, racine);
    if (!service) return 1;
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
