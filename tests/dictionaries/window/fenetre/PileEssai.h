/*
 * Replaces the window's tab stack with one whose tabs write down the calls they receive as text,
 * so a test can compare their order and their work with plain strings. The stack owns the tabs,
 * finds the one for a work type, and keeps what was added and chosen. Public fields let a test set
 * a tab's answers. The settings helper is separate: it swaps process-wide settings for its own
 * lifetime, so it has to outlive the window that uses them.
 */
#pragma once
// Test helpers of the dictionaries window: a tab stack of recording tabs,
// one per work type that has a tab, and the window's settings installed for
// one test (the settings store in memory, the user defaults in a folder of
// their own).

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/PreferencesAlertes.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/fenetre/PileOuvrages.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "settings/PrefsEnMemoire.h"

namespace fenetre_essai {

class OngletEssai : public OngletOuvrage {
public:
    explicit OngletEssai(int type) : monType(type) {}
    void prendsOuvrage(CtrlDictionnaires* ctrl) override { appels.push_back("prendsOuvrage " + Type(ctrl)); }
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override { appels.push_back("options " + Type(ctrl)); }
    void afficheToi(CtrlDictionnaires* ctrl) override { appels.push_back("afficheToi " + Type(ctrl)); }
    bool retablisEtat(const EtatAbstrait*, CtrlDictionnaires* ctrl) override
    {
        appels.push_back("retablisEtat " + Type(ctrl));
        return true;
    }
    bool remplisEtat(EtatAbstrait*, CtrlDictionnaires* ctrl) override
    {
        appels.push_back("remplisEtat " + Type(ctrl));
        return true;
    }
    bool estEnTrainDeCharger() const override { return charge; }
    // The fixture's tabs neither print, disclose nor search.
    bool peutImprimer() const override { return false; }
    bool imprime() override { return false; }
    bool basculeDevoileur() override { return false; }
    plat::ui::Vue* clientRecherche() override { return nullptr; }
    ClientRecherche* clientPanneauRecherche() override { return nullptr; }
    plat::ui::Vue* initialFirstResponder() override { return premier; }
    // The key equivalents the tab's views would take (none without one).
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e) override { return equivalent && equivalent(e); }

    // Writes the work's type as a number, giving lines such as "afficheToi 2"; a null work gives
    // "-".
    static std::string Type(CtrlDictionnaires* ctrl)
    {
        return ctrl != nullptr ? std::to_string(ctrl->DonneTypeDictionnaire()) : "-";
    }

    // The recorded lines take their number from the work received and not from this field: the
    // synonyms' tab, built with 2, writes "afficheToi 3" for a work of type 3.
    int monType;
    bool charge = false;
    plat::ui::Vue* premier = nullptr;
    // Empty by default, and tested before the call because calling an empty std::function throws.
    std::function<bool(const plat::ui::EvenementClavier&)> equivalent;
    std::vector<std::string> appels;
};

// The tabs of the window: definitions (1, 4, 8, 9, 15), synonyms (2, 3),
// list (6, 7, 11, 14), combinations (5), encyclopedia (10), conjugation (13).
class PileEssai : public PileOuvrages {
public:
    PileEssai()
    {
        for (int t : {1, 2, 5, 10, 11, 13}) onglets[t] = std::make_unique<OngletEssai>(t);
    }
    OngletOuvrage* afficheurPourTypeDico(TexoDefs::eTypeDictionnaire type) override
    {
        // Maps a work type to the key of its tab: 14 gives 11, the list's tab, while 12 is absent
        // and gives null. Every value on the right must be a key created in the constructor, or
        // the lookup would insert an empty entry.
        static const std::map<int, int> place = {{1, 1},  {4, 1},  {8, 1},   {9, 1},   {15, 1}, {2, 2},   {3, 2},
                                                 {6, 11}, {7, 11}, {11, 11}, {14, 11}, {5, 5},  {10, 10}, {13, 13}};
        const auto it = place.find(type);
        return it != place.end() ? onglets[it->second].get() : nullptr;
    }
    bool contientOnglet(const OngletOuvrage* o) const override
    {
        for (const OngletOuvrage* a : ajoutes)
            if (a == o) return true;
        return false;
    }
    // Adds without looking for duplicates, so a tab joined twice shows up as a count of 2 in the
    // test.
    void ajouteOnglet(OngletOuvrage* o) override { ajoutes.push_back(o); }
    void selectionneOnglet(OngletOuvrage* o) override
    {
        choisi = o;
        ++nbSelections;
    }
    OngletOuvrage* ongletChoisi() override { return choisi; }
    double facteurTexte() const override { return facteur; }
    void metsFacteurTexte(double f) override { facteur = f; }
    // Takes a tab's key, not just any work type: 3 has no entry of its own and would give null.
    OngletEssai* Onglet(int t) { return onglets[t].get(); }

    std::map<int, std::unique_ptr<OngletEssai>> onglets;
    std::vector<OngletOuvrage*> ajoutes;
    OngletOuvrage* choisi = nullptr;
    int nbSelections = 0;
    double facteur = 1;
};

// The settings store and the user defaults of one test.
class ReglagesEssai {
public:
    // The process id and the object's address in the folder's name keep tests running at the same
    // time apart.
    ReglagesEssai()
        : dossier(std::filesystem::temp_directory_path() / ("elvorin-fenetre-" + std::to_string(::getpid()) + "-" +
                                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)))),
          defauts(std::make_unique<plat::PreferencesUtilisateur>("com.elvorin.essai", dossier.string()))
    {
        std::filesystem::create_directories(dossier);
        Prefs::MetsInstance(&prefs);
        ancien = PreferencesAlertes::Installe(defauts.get());
    }
    ~ReglagesEssai()
    {
        // Both globals let go of this object's members before those are destroyed. The defaults
        // return to the earlier ones, the store to none, so two of these must not overlap.
        PreferencesAlertes::Installe(ancien);
        Prefs::MetsInstance(nullptr);
        std::error_code e;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(dossier, e);
    }
    ReglagesEssai(const ReglagesEssai&) = delete;
    ReglagesEssai& operator=(const ReglagesEssai&) = delete;

    // Declared before the defaults, which are built from its path.
    std::filesystem::path dossier;
    PrefsEnMemoire prefs;
    std::unique_ptr<plat::PreferencesUtilisateur> defauts;
    plat::PreferencesUtilisateur* ancien = nullptr;
};

}  // namespace fenetre_essai
