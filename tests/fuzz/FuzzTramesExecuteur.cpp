// What the privileged executor reads on its input: any bytes, cut into the
// channel's frames. Each frame that reads is told apart without running
// anything: a request of an action whose archive and variables read back
// (one of the framework's actions, never flagged, the variables a
// dictionary), or the refusal that stops the executor. Once a frame is
// refused, nothing more is read.
#include <string>

#include "integration/trousse/IAAction.h"
#include "integration/trousse/IAActionCreeDossier.h"
#include "integration/trousse/IAExecuteurAction.h"
#include "integration/trousse/IAExecuteurActionComm.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    plat::TramesRecues recues;
    // In two pieces, as a pipe may give them.
    const size_t moitie = taille / 2;
    recues.Ajoute(donnees, moitie);
    plat::MessageIPC message;
    auto etat = recues.Suivante(message);
    recues.Ajoute(donnees + moitie, taille - moitie);
    for (int n = 0; n < 64; ++n) {
        if (etat == plat::TramesRecues::Etat::Incomplete) etat = recues.Suivante(message);
        if (etat != plat::TramesRecues::Etat::Prete) break;
        std::unique_ptr<integ::IAAction> action;
        plat::ValeurPref variables;
        if (integ::IAExecuteurAction::LisRequete(message, action, variables)) {
            FUZZ_VERIFIE(action && !action->EstPrivilegeRootNecessaire());
            FUZZ_VERIFIE(variables.EstDictionnaire());
            // Sent again, the request reads back the same.
            const auto encore = integ::IAExecuteurAction::Requete(message.id, *action, variables);
            std::unique_ptr<integ::IAAction> relue;
            plat::ValeurPref relues;
            FUZZ_VERIFIE(integ::IAExecuteurAction::LisRequete(encore, relue, relues));
            FUZZ_VERIFIE(relue->EnArchiveSequentielle() == action->EnArchiveSequentielle() && relues == variables);
        }
        etat = recues.Suivante(message);
    }
    if (etat == plat::TramesRecues::Etat::Refusee)
        FUZZ_VERIFIE(recues.Suivante(message) == plat::TramesRecues::Etat::Refusee);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    variables.Ajoute("D", plat::ValeurPref::Chaine("/usr/share/elvorin/Integration/Donnees"));
    const auto action = integ::IAActionCreeDossier::ActionAvecChemin("${D}/connecteur", 0755, true);
    std::vector<Octets> graines;
    graines.push_back(integ::IAExecuteurAction::Requete(1, *action, variables).Trame());
    plat::MessageIPC arret;
    arret.genre = plat::MessageIPC::Genre::AppelSansReponse;
    arret.selecteur = std::string(integ::comm::kArreteProcessus);
    Octets deux = graines.back();
    const auto a = arret.Trame();
    deux.insert(deux.end(), a.begin(), a.end());
    graines.push_back(deux);
    graines.push_back({0x7f, 0xff, 0xff, 0xff});
    graines.push_back({0, 0, 1, 0, 'a', 'b', 'c'});
    return graines;
}
