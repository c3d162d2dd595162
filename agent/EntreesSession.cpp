#include "agent/EntreesSession.h"

#include <cctype>
#include <filesystem>
#include <set>

#include "base/text/UniChaine.h"
#include "platform/sys/EntreeBureau.h"

namespace agent {

namespace {

using plat::EntreeBureau;
constexpr const char* kGroupe = EntreeBureau::kGroupePrincipal;

std::string Exec(const std::string& programme, const std::string& arguments = {})
{
    std::string exec = EntreeBureau::ArgumentExec(programme);
    if (!arguments.empty()) exec += " " + arguments;
    return exec;
}

std::string Utf8DeMacRoman(const char* texte)
{
    return UniChaine(std::string(texte), UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// A value of one line: the string escapes of line breaks and a leading
// blank.
std::string ValeurLigne(const std::string& texte)
{
    std::string v;
    for (const char c : texte) {
        if (c == '\\') {
            v += "\\\\";
        } else if (c == '\n') {
            v += "\\n";
        } else if (c == '\r') {
            v += "\\r";
        } else if (c == '\t') {
            v += "\\t";
        } else {
            v += c;
        }
    }
    if (!v.empty() && v.front() == ' ') v = "\\s" + v.substr(1);
    return v;
}

}  // namespace

std::string CheminEntreeDemarrage(const std::string& dossierConfiguration)
{
    return dossierConfiguration + "/autostart/" + kNomEntree;
}

std::string CheminEntreeLanceur(const std::string& dossierDonnees)
{
    return dossierDonnees + "/applications/" + kNomEntree;
}

bool InscritElementOuverture(const std::string& programme, const std::string& dossierConfiguration)
{
    const std::string chemin = CheminEntreeDemarrage(dossierConfiguration);
    std::optional<EntreeBureau> entree = EntreeBureau::Lis(chemin);
    if (entree && entree->AGroupe(kGroupe)) {
        const std::string* exec = entree->Valeur(kGroupe, "Exec");
        const auto arguments = exec ? EntreeBureau::ArgumentsExec(*exec) : std::nullopt;
        if (arguments && !arguments->empty()) {
            const std::string& actuel = arguments->front();
            if (actuel == programme) return false;
        }
        entree->Mets(kGroupe, "Exec", Exec(programme));
    } else {
        entree = EntreeBureau::DepuisOctets("");
        entree->Mets(kGroupe, "Type", "Application");
        entree->Mets(kGroupe, "Name", "Agent Elvorin");
        entree->Mets(kGroupe, "Exec", Exec(programme));
        entree->Mets(kGroupe, "NoDisplay", "true");
        entree->Mets(kGroupe, "X-GNOME-Autostart-enabled", "true");
    }
    return entree->Ecris(chemin);
}

bool EcrisEntreeLanceur(const std::string& programme, const std::string& dossierDonnees, const InfoMenuElvorin& menu)
{
    struct Action {
        std::string id, nom;
        int commande;
    };
    std::vector<Action> actions = {{"correcteur", "Correcteur", InfoMenuElvorin::kIdCorrecteur},
                                   {"dernier-dictionnaire", "Dernier dictionnaire", InfoMenuElvorin::kIdDictionnaires},
                                   {"dernier-guide", "Dernier guide", InfoMenuElvorin::kIdGuides}};
    std::set<std::string> ids;
    for (const InfoElementMenuElvorin& e : menu.mesElements) {
        if (!e.estAffiche || e.monCodeCommande[0] == '\0') continue;
        const std::string code = e.monCodeCommande;
        if (code == "C0") continue;  // the corrector's action comes first
        // An action identifier is letters, digits and «-».
        std::string id = "outil-";
        for (const char c : code) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        if (!ids.insert(id).second) continue;
        actions.push_back({id, Utf8DeMacRoman(e.monNomLong), InfoMenuElvorin::ConvertisCmdIdElementMenu(code.c_str())});
    }
    EntreeBureau entree = *EntreeBureau::DepuisOctets("");
    entree.Mets(kGroupe, "Type", "Application");
    entree.Mets(kGroupe, "Name", "Agent Elvorin");
    entree.Mets(kGroupe, "Exec", Exec(programme));
    entree.Mets(kGroupe, "Terminal", "false");
    std::string liste;
    for (const Action& a : actions) liste += a.id + ";";
    entree.Mets(kGroupe, "Actions", liste);
    for (const Action& a : actions) {
        const std::string groupe = "Desktop Action " + a.id;
        entree.Mets(groupe, "Name", ValeurLigne(a.nom.empty() ? a.id : a.nom));
        entree.Mets(groupe, "Exec", Exec(programme, "--commande " + std::to_string(a.commande)));
    }
    const std::string chemin = CheminEntreeLanceur(dossierDonnees);
    const auto actuelle = EntreeBureau::Lis(chemin);
    if (actuelle && actuelle->Texte() == entree.Texte()) return true;
    return entree.Ecris(chemin);
}

}  // namespace agent
