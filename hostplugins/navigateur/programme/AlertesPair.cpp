#include "hostplugins/navigateur/programme/AlertesPair.h"

#include <cstdlib>
#include <deque>
#include <mutex>

#include "app/shell/Alertes.h"
#include "app/shell/DAlerte.h"
#include "app/shell/DDialogue.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"

namespace navigateur {

namespace {

constexpr const char* kNom = "elvorin-pair";

std::string SansEspaces(const std::string& s)
{
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return "";
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// The scripted answers left and each one's time on screen.
struct Script {
    std::mutex verrou;
    std::deque<std::string> reponses;
    std::chrono::milliseconds delai{0};
};

Script& LeScript()
{
    static Script script;
    return script;
}

// An alert on screen answered by the next scripted title, after its time
// on screen (the loop runs meanwhile, so the toolkit draws it).
TypesDialogue::typBoutonDlg RepondsParLeScript(const DemandeAlerte& demande)
{
    std::string titre;
    std::chrono::milliseconds delai{0};
    {
        Script& s = LeScript();
        std::lock_guard<std::mutex> verrou(s.verrou);
        if (s.reponses.empty()) return MontreDansLeJournal(demande);
        titre = s.reponses.front();
        s.reponses.pop_front();
        delai = s.delai;
    }
    if (delai.count() > 0) plat::Boucle::Courante().TourneJusqua([] { return false; }, delai);
    const TypesDialogue::typBoutonDlg bouton = AlertesPair::BoutonDeTitre(demande, titre);
    if (bouton == TypesDialogue::kBoutonAucun) {
        plat::JournalF(kNom, "alert on screen: %s; it has no button «%s»", Utf8(demande.message).c_str(),
                       titre.c_str());
        return MontreDansLeJournal(demande);
    }
    plat::JournalF(kNom, "alert on screen: %s; answered «%s»", Utf8(demande.message).c_str(), titre.c_str());
    return bouton;
}

}  // namespace

std::vector<std::string> AlertesPair::LisReponses(const char* valeur)
{
    std::vector<std::string> reponses;
    if (valeur == nullptr) return reponses;
    const std::string texte = valeur;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('|', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string titre = SansEspaces(texte.substr(debut, fin - debut));
        if (!titre.empty()) reponses.push_back(titre);
        debut = fin + 1;
    }
    return reponses;
}

std::chrono::milliseconds AlertesPair::LisDelai(const char* valeur)
{
    if (valeur == nullptr || *valeur < '0' || *valeur > '9') return std::chrono::milliseconds(0);
    char* fin = nullptr;
    const long n = std::strtol(valeur, &fin, 10);
    if (*fin != 0 || n < 0 || n > kDelaiMax) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(n);
}

TypesDialogue::typBoutonDlg AlertesPair::BoutonDeTitre(const DemandeAlerte& demande, const std::string& titre)
{
    const std::string cherche = SansEspaces(titre);
    if (cherche.empty()) return TypesDialogue::kBoutonAucun;
    if (demande.sorte == TypesDialogue::kSorteBoutonsAppelant) {
        const std::size_t n = std::min<std::size_t>(demande.boutons.size(), 3);
        for (std::size_t i = 0; i < n; ++i)
            if (SansEspaces(Utf8(demande.boutons[i])) == cherche)
                return static_cast<TypesDialogue::typBoutonDlg>(TypesDialogue::kBoutonAppelant1 + i);
        return TypesDialogue::kBoutonAucun;
    }
    for (const TypesDialogue::typBoutonDlg bouton : BoutonsDeLaSorte(demande.sorte))
        if (SansEspaces(Utf8(TitreBoutonDlg(bouton))) == cherche) return bouton;
    return TypesDialogue::kBoutonAucun;
}

bool AlertesPair::Installe()
{
    const char* ecran = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((ecran == nullptr || *ecran == 0) && (wayland == nullptr || *wayland == 0)) {
        plat::Journal(kNom, "no display: the alerts are log lines answered by their default button");
        return false;
    }
    std::string cause;
    if (!plat::ui::gtk::FabriquePairsGtk::Installe(cause)) {
        plat::JournalF(kNom, "the alerts cannot be shown (%s): they are log lines answered by their default button",
                       cause.c_str());
        return false;
    }
    DDialogue::InstalleTableAlertes();
    const std::vector<std::string> reponses = LisReponses(std::getenv(kVariableReponses));
    if (!reponses.empty()) {
        Script& s = LeScript();
        {
            std::lock_guard<std::mutex> verrou(s.verrou);
            s.reponses.assign(reponses.begin(), reponses.end());
            s.delai = LisDelai(std::getenv(kVariableDelai));
        }
        MetsRepondeurAlerte(RepondsParLeScript);
    }
    return true;
}

}  // namespace navigateur
