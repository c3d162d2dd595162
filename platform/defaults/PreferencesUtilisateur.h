#pragma once
// The user defaults of an application: the user's domain (saved per user as
// "<identifier>.plist" in the given Preferences folder) over an in-memory
// registration domain that supplies a value for every key the user did not
// set. Typed reads answer false when the value found is of another kind.
//
// Not thread-safe: the main thread uses the store.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/ValeurPref.h"

namespace plat {

class PreferencesUtilisateur {
public:
    // identifiant: the application identifier (the domain's name);
    // dossier: the user's Preferences folder.
    PreferencesUtilisateur(const std::string& identifiant, const std::string& dossier);

    // ---- Registration domain (never saved)
    void EnregistreDefaut(const std::string& cle, ValeurPref valeur);
    // The registered value; null when none.
    const ValeurPref* DonneDefaut(const std::string& cle) const;

    // ---- Values: the user's, else the registered one
    const ValeurPref* Donne(const std::string& cle) const;
    // The user's own value only.
    const ValeurPref* DonneValeurUtilisateur(const std::string& cle) const { return monDomaine.Donne(cle); }
    void Mets(const std::string& cle, ValeurPref valeur) { monDomaine.Mets(cle, std::move(valeur)); }
    void Enleve(const std::string& cle) { monDomaine.Enleve(cle); }

    std::optional<bool> DonneBooleen(const std::string& cle) const;
    std::optional<std::int64_t> DonneEntier(const std::string& cle) const;
    std::optional<double> DonneReel(const std::string& cle) const;
    std::optional<std::string> DonneChaine(const std::string& cle) const;
    std::optional<std::vector<std::uint8_t>> DonneDonnees(const std::string& cle) const;
    const ValeurPref::Tableau* DonneTableau(const std::string& cle) const;
    const ValeurPref::Dictionnaire* DonneDictionnaire(const std::string& cle) const;

    bool Synchronise() { return monDomaine.Synchronise(); }
    bool Relis() { return monDomaine.Relis(); }
    DomainePreferences& Domaine() { return monDomaine; }
    const DomainePreferences& Domaine() const { return monDomaine; }

private:
    DomainePreferences monDomaine;
    ValeurPref::Dictionnaire mesDefauts;
};

// ---- The protected (".secure") domains: read from a read-only system folder

// The system folder that holds the protected domains: the folder set by
// MetsDossierPreferencesSysteme, else "/etc/elvorin/preferences".
std::string DossierPreferencesSysteme();
// Sets the folder (an empty text restores the default).
void MetsDossierPreferencesSysteme(const std::string& dossier);

// Writes a value into a protected domain, a step that needs administrator
// rights. The base writer refuses every write; an installation that grants
// such rights installs its own writer.
class EcrivainPrivilegie {
public:
    virtual ~EcrivainPrivilegie();
    // Stores the value under the key of the protected domain named nom in
    // the system folder; false when refused or failed.
    virtual bool EcrisDomaineProtege(const std::string& nom, const std::string& cle, const ValeurPref& valeur);
};

// The installed writer (the refusing one when none is installed).
EcrivainPrivilegie& DonneEcrivainPrivilegie();
// Installs a writer (null restores the refusing one); returns the previous
// one installed (null for the refusing one). The caller keeps it alive.
EcrivainPrivilegie* InstalleEcrivainPrivilegie(EcrivainPrivilegie* ecrivain);

}  // namespace plat
