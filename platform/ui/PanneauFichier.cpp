/*
 * Routes a request for a file path to one answerer: the test hook first, then the installed
 * presenter, else an immediate none. Lance wraps the caller's completion so that the file types
 * are enforced whoever answers and a second answer is dropped. LanceModal builds on Lance and runs
 * the calling thread's loop until the answer is in. The two hooks are process-wide and used
 * without a lock.
 */
#include "platform/ui/PanneauFichier.h"

#include <chrono>
#include <memory>

#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"

namespace plat::ui {

namespace {

PanneauFichier::Presentateur& Presentateur()
{
    // Allocated once and not deleted, so the hook outlives static destruction at exit.
    static auto* p = new PanneauFichier::Presentateur();
    return *p;
}

PanneauFichier::Presentateur& Repondeur()
{
    static auto* r = new PanneauFichier::Presentateur();
    return *r;
}

std::string EnMinuscules(std::string s)
{
    // ASCII letters only, whatever the locale; accented letters keep their case.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The last component's extension, in lower case; empty when none.
std::string Extension(const std::string& chemin)
{
    const std::size_t barre = chemin.find_last_of('/');
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const std::size_t point = nom.find_last_of('.');
    // «a.tar.gz» gives «gz»; «.txt» gives nothing, and so does «rapport.», whose text after the
    // dot is empty.
    if (point == std::string::npos || point == 0) return {};
    return EnMinuscules(nom.substr(point + 1));
}

std::string NomDe(const std::string& chemin)
{
    const std::size_t barre = chemin.find_last_of('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// The refusal of a file of another type, before the panel answers none.
void RefuseType(const PanneauFichier::Demande& demande, const std::string& chemin)
{
    std::string types;
    for (std::size_t i = 0; i < demande.types.size(); ++i) {
        if (i > 0) types += i + 1 == demande.types.size() ? " ou " : ", ";
        types += demande.types[i];
    }
    Alerte alerte;
    alerte.MetsMessage("Le fichier «\u00A0" + NomDe(chemin) + "\u00A0» ne peut pas être ouvert ici.");
    alerte.MetsInformation("Seuls les fichiers de type " + types + " peuvent l’être.");
    alerte.AjouteBouton("OK");
    alerte.LanceModalAlerte();
}

}  // namespace

bool PanneauFichier::EstDesTypes(const std::string& chemin, const std::vector<std::string>& types)
{
    if (types.empty()) return true;
    const std::string e = Extension(chemin);
    if (e.empty()) return false;
    for (const std::string& t : types)
        if (EnMinuscules(t) == e) return true;
    return false;
}

std::string PanneauFichier::AvecTypeRequis(const std::string& chemin, const std::string& type)
{
    // No name (a folder's path): nothing to add it to.
    if (type.empty() || NomDe(chemin).empty() || EstDesTypes(chemin, {type})) return chemin;
    return chemin + "." + type;
}

PanneauFichier::Presentateur PanneauFichier::InstallePresentateur(Presentateur presentateur)
{
    // Qualified because the bare name means the class's type here, not the function holding the
    // hook.
    Presentateur ancien = std::move(::plat::ui::Presentateur());
    ::plat::ui::Presentateur() = std::move(presentateur);
    return ancien;
}

PanneauFichier::Presentateur PanneauFichier::MetsRepondeur(Presentateur repondeur)
{
    Presentateur ancien = std::move(Repondeur());
    Repondeur() = std::move(repondeur);
    return ancien;
}

void PanneauFichier::Lance(const Demande& demande, Completion completion)
{
    // Called once whoever answers.
    auto une = std::make_shared<Completion>(std::move(completion));
    // Copies of this function share the one completion behind the pointer, so the first call
    // through any copy uses it up for all.
    Completion fin = [une, demande](std::optional<std::string> chemin) {
        // Emptied before it is called, so an answer given again from inside the completion does
        // nothing.
        Completion c = std::move(*une);
        *une = nullptr;
        if (!c) return;
        // The types, whoever answered.
        if (chemin && !demande.types.empty()) {
            if (demande.sorte == Sorte::Enregistrer) {
                chemin = AvecTypeRequis(*chemin, demande.types.front());
            } else if (!EstDesTypes(*chemin, demande.types)) {
                RefuseType(demande, *chemin);
                chemin.reset();
            }
        }
        c(std::move(chemin));
    };
    // Copies: the answer may replace the hooks.
    const Presentateur repondeur = Repondeur();
    if (repondeur) {
        repondeur(demande, fin);
        return;
    }
    const Presentateur presentateur = ::plat::ui::Presentateur();
    if (presentateur) {
        presentateur(demande, fin);
        return;
    }
    fin(std::nullopt);
}

std::optional<std::string> PanneauFichier::LanceModal(const Demande& demande)
{
    // Shared with the completion, which may be kept and called after this function has returned on
    // the time limit.
    auto etat = std::make_shared<std::pair<bool, std::optional<std::string>>>(false, std::nullopt);
    Lance(demande, [etat](std::optional<std::string> chemin) {
        etat->first = true;
        etat->second = std::move(chemin);
    });
    // The answer may already have come inside Lance; the loop is then not run. After 365 days
    // without one, none is returned.
    if (!etat->first) Boucle::Courante().TourneJusqua([&etat] { return etat->first; }, std::chrono::hours(24 * 365));
    return etat->second;
}

}  // namespace plat::ui
