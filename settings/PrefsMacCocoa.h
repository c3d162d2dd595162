#pragma once
// The settings store of the application: a Prefs whose members are bound,
// key by key, to the user defaults of the application's domain (the XML
// property list "<identifier>.plist" of the user's Preferences folder)
// through a tree of PrefItem descriptors. It registers the default fonts and
// colours, reads the stored values at construction, writes them back on
// request, gives the fonts and colours to the windows, keeps the per-user
// encyclopedia access in a protected domain ("<identifier>.secure", read
// from the system folder and written only through the privileged writer),
// and moves values between the store and the settings window's values.
//
// Fonts are kept as a family and a size, colours as RGBA components; both
// are stored as archived data under the keys of the settings window.
//
// The engine framework's build (versionMoteur) reads the same domain with a
// reduced tree: no "preferences" group, no "accesWikipedia", no
// "choixFiltres", no registered fonts or colours and no migration; it can
// re-read the settings when another process changed the file
// (RelisSiModifie).
//
// Main thread only.

#include <ctime>
#include <memory>
#include <string>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "settings/PoliceEtCouleur.h"
#include "settings/PrefItem.h"
#include "settings/Prefs.h"
#include "settings/ValeursPreferences.h"

// The interface settings that the windows apply: what CompareInterface
// compares.
struct InterfaceGenerale {
    std::uint8_t couleurSoulignes = 0;
    // 0 dictionaries' main text, 1 their lists, 2 guides, 3 corrector.
    Police polices[4];
    CouleurRVBA couleurSurlignes;
    CouleurRVBA couleurSurlignesSecondaires;
};

class PrefsMacCocoa : public Prefs {
public:
    // identifiant: the application identifier; dossier: the user's
    // Preferences folder (empty: DonneCheminDossierPreferences());
    // dossierSysteme: the folder of the protected domain (empty:
    // plat::DossierPreferencesSysteme()).
    explicit PrefsMacCocoa(const std::string& identifiant = kIdentifiantApplication, const std::string& dossier = "",
                           const std::string& dossierSysteme = "", bool versionMoteur = false);
    ~PrefsMacCocoa() override;

    // ---- Prefs
    void MetsValeursParDefaut() override;
    // With the settings window's values: the preset is applied to the
    // window's settings, put back into the window, then given to the store.
    void AppliqueReglagesPredefinis(std::uint16_t niveau) override;
    // Reads every top-level item until the first failure, then validates.
    bool LisPrefs() override;
    // Writes every top-level item; true when the domain was saved.
    bool EcrisPrefs() override;
    // EcrisPrefs; on failure the alert "Impossible d’écrire les
    // préférences.".
    void EcrisPrefsOuAlerte() override;
    void EnregistreAccesWikipedia() override;
    // The mail application of this platform needs nothing: no-op.
    void ActiveBundlesCourrielleur() override;
    UniChaine DonneCouleurSurlignesHex() override;
    UniChaine DonneNomPolice(std::uint8_t index) override;
    int DonneTaillePolice(std::uint8_t index) override;

    // The key "reglages" is stored in the domain.
    bool ReglagesExistent() const;
    // Tells the application what to refresh when the fonts, the colours or
    // the underline changed between the two copies.
    void CompareInterface(const InterfaceGenerale& ancien, const InterfaceGenerale& nouveau);
    InterfaceGenerale DonneInterface() const;

    // ---- The settings window
    PrefItem::Items& DonneItemsPrefs() { return mesItemsPrefs; }
    void RempliVueAvecDonnees(ValeursPreferences& vue) const;
    // With cheminCle, only the values of that key path.
    void RempliDonneesAvecVue(const ValeursPreferences& vue, const std::string* cheminCle = nullptr);
    // Every setting of the key path takes its value from the window's values
    // (a window that observes one setting); nothing is reported.
    void MetsAJourReglageDeControleur(const ValeursPreferences& vue, const std::string& cheminCle)
    {
        RempliDonneesAvecVue(vue, &cheminCle);
    }
    // The window's corrector settings into dest (at the places the members
    // occupy in mesReglages); dest keeps what the values do not hold.
    void ReglagesSelonVue(const ValeursPreferences& vue, _Reglages& dest) const;
    void VueSelonReglages(ValeursPreferences& vue, const _Reglages& source) const;
    // The window's values (null: no window): its "ReglageWikipediaAutorise"
    // allows the protected write, and presets go through it.
    void MetsValeursFenetre(ValeursPreferences* vue);

    // ---- The engine framework's build
    // Re-reads the settings when the domain's file is newer than the last
    // one seen (every time when the file has no path).
    void RelisSiModifie();

    plat::PreferencesUtilisateur& DonnePreferences() { return mesPreferences; }
    plat::DomainePreferences& DonneDomaineProtege() { return monDomaineProtege; }

    InterfaceGenerale monInterface;

private:
    void EnregistreDefauts();
    void MigreBibliotheque();
    void ConstruisArbre();
    void ChargePoliceDefaut(int index);
    void ChargeCouleursDefaut();
    PrefItem* Item(const std::string& cle);

    bool maVersionMoteur;
    plat::PreferencesUtilisateur mesPreferences;
    plat::DomainePreferences monDomaineProtege;
    ValeursPreferences* mesValeursFenetre = nullptr;
    ContextePrefItems monContexte;
    PrefItem::Items mesItemsPrefs;
    timespec maDerniereDate{};
};
