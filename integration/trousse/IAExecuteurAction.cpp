#include "integration/trousse/IAExecuteurAction.h"

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAAction.h"
#include "integration/trousse/IAExecuteurActionComm.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/ValeursArchivees.h"

namespace integ {

namespace {

std::vector<uint8_t> EnOctets(const std::string& s)
{
    return {s.begin(), s.end()};
}

}  // namespace

bool IAExecuteurAction::ExecuteAction(const IAAction& action, const plat::ValeurPref& variables)
{
    if (jeSuisArretay) return false;
    IALog_::Partagee().Log(std::string("IAExecuteurAction executeAction:") + action.NomClasse() +
                           " avecVariables:" + DecrisValeur(variables));
    return action.ExecuteAvecVariables(variables);
}

void IAExecuteurAction::ConnectionEstMorte(const std::string& notification)
{
    IALog_::Partagee().Log("connectionEstMorte:" + notification);
    ArreteProcessus();
}

plat::MessageIPC IAExecuteurAction::Requete(uint64_t id, const IAAction& action, const plat::ValeurPref& variables)
{
    plat::MessageIPC m;
    m.genre = plat::MessageIPC::Genre::Appel;
    m.id = id;
    m.selecteur = std::string(comm::kExecuteAction);
    m.arguments.push_back(plat::ValeurIPC::Archive(EnOctets(action.EnArchiveSequentielle())));
    // The variables are strings: their archive carries any bytes.
    plat::ArchiveSequentielle valeurs;
    EcrisValeurChaines(valeurs, variables.EstDictionnaire() ? variables : plat::ValeurPref::DeDictionnaire());
    m.arguments.push_back(plat::ValeurIPC::Archive(EnOctets(valeurs.Donnees())));
    return m;
}

bool IAExecuteurAction::LisRequete(const plat::MessageIPC& requete, std::unique_ptr<IAAction>& action,
                                   plat::ValeurPref& variables)
{
    if (requete.genre != plat::MessageIPC::Genre::Appel || requete.selecteur != comm::kExecuteAction ||
        requete.arguments.size() != 2)
        return false;
    const auto& archive = requete.arguments[0];
    const auto& valeurs = requete.arguments[1];
    if (archive.DonneGenre() != plat::ValeurIPC::Genre::Archive ||
        valeurs.DonneGenre() != plat::ValeurIPC::Genre::Archive)
        return false;
    const auto& octets = archive.EnOctets();
    action = IAAction::DepuisArchiveSequentielle(std::string(octets.begin(), octets.end()));
    if (!action) return false;
    const auto& octetsValeurs = valeurs.EnOctets();
    plat::LectureArchiveSequentielle lecture(std::string(octetsValeurs.begin(), octetsValeurs.end()));
    plat::ValeurPref lues;
    if (!LisValeurChaines(lecture, lues) || !lecture.EstTerminee() || !lues.EstDictionnaire()) return false;
    variables = std::move(lues);
    return true;
}

std::optional<plat::MessageIPC> IAExecuteurAction::Traite(const plat::MessageIPC& requete, bool& refusee)
{
    refusee = false;
    if (requete.selecteur == comm::kArreteProcessus) {
        ArreteProcessus();
        if (requete.genre != plat::MessageIPC::Genre::Appel) return std::nullopt;
    }
    plat::MessageIPC reponse;
    reponse.genre = plat::MessageIPC::Genre::Reponse;
    reponse.id = requete.id;
    if (requete.selecteur == comm::kExecuteAction) {
        std::unique_ptr<IAAction> action;
        plat::ValeurPref variables;
        if (!LisRequete(requete, action, variables)) {
            IALog_::Partagee().Log("IAExecuteurAction requete illisible : on s'arrete");
            refusee = true;
            ArreteProcessus();
            return std::nullopt;
        }
        if (jeSuisArretay) {
            reponse.statut = plat::StatutIPC::Echec;
            reponse.erreur = "arrete";
        } else {
            reponse.resultat = plat::ValeurIPC::Booleen(ExecuteAction(*action, variables));
        }
    } else if (requete.selecteur != comm::kArreteProcessus) {
        // Conditions and anything else: the executor answers no other
        // message.
        reponse.statut = plat::StatutIPC::SelecteurInconnu;
    }
    if (requete.genre != plat::MessageIPC::Genre::Appel) return std::nullopt;
    return reponse;
}

}  // namespace integ
