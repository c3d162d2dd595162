/*
 * Looks a key up in the user's domain first, then among the registered defaults, and lets the
 * typed reads check the kind of what was found. Apart from the class, it keeps two process-wide
 * settings: the system folder, behind a mutex, and the installed privileged writer, an atomic
 * pointer.
 */
#include "platform/defaults/PreferencesUtilisateur.h"

#include <atomic>
#include <mutex>

namespace plat {

namespace {

std::mutex gMutexDossierSysteme;
std::string gDossierSysteme;

// Stands in when gEcrivain is null, so callers get a usable writer in either case.
EcrivainPrivilegie gEcrivainRefusant;
std::atomic<EcrivainPrivilegie*> gEcrivain{nullptr};

}  // namespace

PreferencesUtilisateur::PreferencesUtilisateur(const std::string& identifiant, const std::string& dossier)
    : monDomaine(identifiant, dossier)
{}

void PreferencesUtilisateur::EnregistreDefaut(const std::string& cle, ValeurPref valeur)
{
    // Registering a nothing value removes the default, so a later lookup finds null and not a
    // value of kind kRien.
    if (valeur.EstRien())
        mesDefauts.erase(cle);
    else
        mesDefauts[cle] = std::move(valeur);
}

const ValeurPref* PreferencesUtilisateur::DonneDefaut(const std::string& cle) const
{
    auto it = mesDefauts.find(cle);
    return it == mesDefauts.end() ? nullptr : &it->second;
}

// The user's value hides the default even when its kind is wrong: with "abc" stored over a default
// of 5, DonneEntier answers nullopt, not 5.
const ValeurPref* PreferencesUtilisateur::Donne(const std::string& cle) const
{
    const ValeurPref* v = monDomaine.Donne(cle);
    return v != nullptr ? v : DonneDefaut(cle);
}

std::optional<bool> PreferencesUtilisateur::DonneBooleen(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneBooleen();
}

std::optional<std::int64_t> PreferencesUtilisateur::DonneEntier(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    // The kind is tested first because ValeurPref::DonneEntier gives 0 for a non-number, which
    // would look like a stored 0. A boolean passes as 0 or 1.
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneEntier();
}

std::optional<double> PreferencesUtilisateur::DonneReel(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneReel();
}

std::optional<std::string> PreferencesUtilisateur::DonneChaine(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    if (v == nullptr || !v->EstChaine()) return std::nullopt;
    return v->DonneChaine();
}

std::optional<std::vector<std::uint8_t>> PreferencesUtilisateur::DonneDonnees(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    if (v == nullptr || !v->EstDonnees()) return std::nullopt;
    return v->DonneDonnees();
}

const ValeurPref::Tableau* PreferencesUtilisateur::DonneTableau(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    // Null means missing or of another kind; an empty array gives a non-null pointer. It points
    // into the store, not to a copy.
    return v != nullptr && v->EstTableau() ? &v->DonneTableau() : nullptr;
}

const ValeurPref::Dictionnaire* PreferencesUtilisateur::DonneDictionnaire(const std::string& cle) const
{
    const ValeurPref* v = Donne(cle);
    return v != nullptr && v->EstDictionnaire() ? &v->DonneDictionnaire() : nullptr;
}

std::string DossierPreferencesSysteme()
{
    std::lock_guard<std::mutex> verrou(gMutexDossierSysteme);
    // Returns a copy made under the lock, so a later change of folder does not affect the caller.
    return gDossierSysteme.empty() ? std::string("/etc/elvorin/preferences") : gDossierSysteme;
}

void MetsDossierPreferencesSysteme(const std::string& dossier)
{
    std::lock_guard<std::mutex> verrou(gMutexDossierSysteme);
    gDossierSysteme = dossier;
}

EcrivainPrivilegie::~EcrivainPrivilegie() = default;

bool EcrivainPrivilegie::EcrisDomaineProtege(const std::string&, const std::string&, const ValeurPref&)
{
    return false;
}

EcrivainPrivilegie& DonneEcrivainPrivilegie()
{
    // Pairs with the exchange in InstalleEcrivainPrivilegie: a thread that sees the new pointer
    // also sees the writer fully built.
    EcrivainPrivilegie* e = gEcrivain.load(std::memory_order_acquire);
    return e != nullptr ? *e : gEcrivainRefusant;
}

EcrivainPrivilegie* InstalleEcrivainPrivilegie(EcrivainPrivilegie* ecrivain)
{
    return gEcrivain.exchange(ecrivain, std::memory_order_acq_rel);
}

}  // namespace plat
