/*
 * Replaces the window, the application, the source of states and the works with objects that a
 * test scripts through public fields and reads back as strings and counters. A CtrlEssai notifies
 * the window that DonneAfficheur returns, and that window may call back into the controller within
 * the same call, so the controller's flags have to be set before it notifies. States hold a
 * pointer to their maker's deletion counter, so a SourceEssai must outlive the states it gave out.
 * AppliEnregistreuse swaps the global application instance, so nested ones must end in the reverse
 * order of their creation.
 */
#pragma once
// Test helpers of the dictionaries window's logic: a source of scripted
// states, a recording window, a work controller with scripted counts and
// states, a set of works made of such controllers, and a recording
// application installed for the life of the object.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "dictionaries/window/SourceEtats.h"
#include "settings/Appli.h"

namespace ouvrages_essai {

inline std::string Utf8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}

inline UniChaine U(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// A state of a work and a word; counts its deletions.
class EtatCompte : public EtatAbstrait {
public:
    EtatCompte(TexoDefs::eTypeDictionnaire type, const char* mot, int* nbDetruits = nullptr, int proposition = -1)
        : monNbDetruits(nbDetruits)
    {
        // These fields belong to the base class, so they are assigned here and not in the
        // initialiser list. The word serves as the state's text too.
        monTypeDictionnaire = type;
        monMot = U(mot);
        monTexte = U(mot);
        monIndexProposition = proposition;
    }
    // The base's destructor is virtual, so a deletion through an EtatAbstrait pointer is counted
    // as well.
    ~EtatCompte() override
    {
        if (monNbDetruits != nullptr) ++*monNbDetruits;
    }
    // Borrowed counter: it must outlive the state. Null means that the deletion is not counted.
    int* monNbDetruits;
};

// A source whose display is a scripted work and word: every call gives a new
// state of it (null when `vide`); the states it made are counted, and so
// are their deletions.
class SourceEssai : public SourceEtats {
public:
    // The source keeps no pointer to the new state, so the caller owns it. Requests are counted
    // before the test of `vide`: two calls, SupprimeEtatCourant, then a third call give nbDemandes
    // 3 but nbCrees 2.
    EtatAbstrait* DonneEtatCourant() override
    {
        ++nbDemandes;
        if (vide) return nullptr;
        ++nbCrees;
        auto* etat = new EtatCompte(type, mot.c_str(), &nbDetruits, proposition);
        // A category of 0 leaves the state without a record. The local record ends with this
        // block, before the state is returned.
        if (categorie != 0) {
            InterfaceAnalexAbs::MotResultat fiche;
            fiche.RemplisMotResultat(1, mot.c_str(), categorie, nullptr, nullptr);
            etat->MetsMotResultat(&fiche);
        }
        return etat;
    }
    // Nothing is deleted here: states already given out stay with their owners. The flag persists,
    // and Affiche does not clear it, so a test that wants states again must reset `vide` itself.
    void SupprimeEtatCourant() override { vide = true; }
    // Changes what the next request gives and leaves states already made untouched. `categorie`
    // keeps its value, so a record asked for earlier is also attached to the new word's states.
    void Affiche(TexoDefs::eTypeDictionnaire t, const char* m, int p = -1)
    {
        type = t;
        mot = m;
        proposition = p;
    }

    TexoDefs::eTypeDictionnaire type = TexoDefs::kDefinitions;
    std::string mot = "maison";
    int proposition = -1;
    int categorie = 0;
    bool vide = false;
    int nbDemandes = 0;
    int nbCrees = 0;
    int nbDetruits = 0;
};

// The window: every call written down as a line.
class FenOuvragesEnregistreuse : public IFenOuvrages {
public:
    void ArchiveEtatCourant() override
    {
        appels.push_back("ArchiveEtatCourant");
        // The line is written before forwarding, so whatever the history makes this window record
        // comes after it.
        if (historique != nullptr) historique->ArchiveEtatCourant();
    }
    void OuvrageInitialiseOptions(CtrlDictionnaires* ctrl) override { Note("OuvrageInitialiseOptions", ctrl); }
    void OuvrageDemandeReaffichage(CtrlDictionnaires* ctrl) override
    {
        Note("OuvrageDemandeReaffichage", ctrl);
        // A window asks at once for what it shows.
        if (redemande && ctrl != nullptr) reponseRedemande = ctrl->CalculeResultats();
    }
    void OuvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat) override
    {
        Note("OuvrageRetablitEtat", ctrl);
        // Only the pointer is kept: it can be compared later, but read only while the caller's
        // state still exists.
        dernierEtat = etat;
    }
    void OuvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat) override
    {
        Note("OuvrageProduitEtat", ctrl);
        // Puts the scripted scroll position into the state while it is being produced, so a test
        // can follow the value from the window into the state.
        if (etat != nullptr) etat->maPositionDefilement = positionDefilement;
    }
    // Writes the call's name, a space and the type as a number, or "-" for a null controller: type
    // 3 gives "OuvrageRetablitEtat 3".
    void Note(const char* appel, CtrlDictionnaires* ctrl)
    {
        appels.push_back(std::string(appel) + " " +
                         (ctrl != nullptr ? std::to_string(ctrl->DonneTypeDictionnaire()) : std::string("-")));
    }

    std::vector<std::string> appels;
    CtrlEtats* historique = nullptr;
    const EtatAbstrait* dernierEtat = nullptr;
    bool redemande = false;
    // Starts at true so that a false found afterwards proves the nested request was made and had
    // nothing left to calculate.
    bool reponseRedemande = true;
    int positionDefilement = 0;
};

// A work of a type with a scripted count; its option is one flag that its
// state carries.
class EtatOptionEssai : public EtatAbstrait {
public:
    bool option = false;
};

// A word change marks the results stale, counts them and logs what was received; CalculeResultats
// then does the pending calculation once. CreeEtat and RestaureEtat carry the option out and back,
// so a test can follow it through a history.
class CtrlEssai : public CtrlDictionnaires {
public:
    CtrlEssai(CtrlOuvrages* ouvrages, TexoDefs::eTypeDictionnaire type, int nbCompte = 3, const char* titre = "Essai")
        : CtrlDictionnaires(ouvrages), monType(type), monNbCompte(nbCompte), monTitre(titre)
    {}
    // A list work whose selected line's definition shows in a side pane.
    CtrlEssai(CtrlOuvrages* ouvrages, TexoDefs::eTypeDictionnaire type, CtrlDictionnaires* definitions)
        : CtrlDictionnaires(ouvrages, definitions), monType(type), monNbCompte(3), monTitre("Essai")
    {}
    UniChaine DonneTitreResultats(std::int32_t nb) override { return U((monTitre + " " + std::to_string(nb)).c_str()); }
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override
    {
        return U((monTitre + " de " + Utf8(mot) + (gras ? " gras" : "")).c_str());
    }
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override { return monType; }
    std::int32_t DonneGenreOuvrage() override { return genre; }
    void Actualise() override { ++nbActualise; }
    void CompteResultats() override { monNbResultats = monNbCompte; }
    // Returns true only when a calculation was pending. After one ChangeMot, a first call returns
    // true and a second false, with nbCalculs at 1.
    bool CalculeResultats() override
    {
        if (!monCalculRequis) return false;
        ++nbCalculs;
        // Must come before the notification: a window with `redemande` set calls this method again
        // at once, and would recurse without end if the flag were still true.
        monCalculRequis = false;
        if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
        return true;
    }
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override
    {
        // The old count is voided and the calculation requested before the window hears of the
        // change, so a window that reads the controller from its callback does not find the
        // previous word's count.
        monNbResultats = -1;
        monCalculRequis = true;
        if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
        if (resultat != nullptr)
            monMotResultat = *resultat;
        else
            monMotResultat.EffaceMotResultat();
        // One entry goes to each list per call, "-" standing for no record, so mots[i] and
        // textes[i] describe the same change.
        mots.push_back(resultat != nullptr ? std::string(resultat->mot) : "-");
        textes.push_back(Utf8(texte));
        CompteResultats();
    }
    // Typed text only requests a calculation: the record and the count stay as they were, and the
    // window is not notified.
    void ChangeMotTexte(const UniChaine& texte) override
    {
        textesTapes.push_back(Utf8(texte));
        monCalculRequis = true;
    }
    Fiche* DonneMotResultatSelectionne() override { return selection; }
    EtatAbstrait* CreeEtat() override
    {
        auto* etat = new EtatOptionEssai;
        etat->option = option;
        etat->monMot = DonneMotParDefaut();
        etat->MetsMotResultat(monMotResultat.EstRempli() ? &monMotResultat : nullptr);
        // The window is called last, once the option, word and record are in place, so that it can
        // complete the state. The caller owns the result.
        if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
        return etat;
    }
    void RestaureEtat(const EtatAbstrait* etat) override
    {
        // A state of another class, such as EtatCompte, leaves the option alone but still goes
        // through the base's restoration.
        if (const auto* propre = dynamic_cast<const EtatOptionEssai*>(etat); propre != nullptr) {
            // Compared before the assignment, since afterwards the two values would never differ.
            // Restoring the same option requests no new calculation here.
            if (propre->option != option) monCalculRequis = true;
            option = propre->option;
        }
        CtrlDictionnaires::RestaureEtat(etat);
    }
    // The base's protected members, for the tests.
    using CtrlDictionnaires::monCalculRequis;
    using CtrlDictionnaires::monMotResultat;
    using CtrlDictionnaires::monNbResultats;
    using CtrlDictionnaires::monTexteSelection;

    TexoDefs::eTypeDictionnaire monType;
    int monNbCompte;
    std::string monTitre;
    int genre = 0;
    bool option = false;
    // The record of the selected line; null for none.
    Fiche* selection = nullptr;
    int nbActualise = 0;
    int nbCalculs = 0;
    std::vector<std::string> mots;
    std::vector<std::string> textes;
    std::vector<std::string> textesTapes;
};

// A set of works of the given types, in order.
class OuvragesEssai : public CtrlOuvrages {
public:
    OuvragesEssai(IFenOuvrages* fen, const std::vector<TexoDefs::eTypeDictionnaire>& types) : CtrlOuvrages(fen, nullptr)
    {
        // The works receive `this` while this constructor is still running; the CtrlOuvrages part
        // is already complete by then.
        for (auto type : types) AjouteOuvrage(new CtrlEssai(this, type));
    }
    // The unchecked cast relies on the constructor adding only CtrlEssai objects; adding a work of
    // another class would make it undefined. A null result stays null.
    CtrlEssai* Essai(TexoDefs::eTypeDictionnaire type) { return static_cast<CtrlEssai*>(TrouveOuvrage(type)); }
};

// The application: every request written down; installed while it lives.
class AppliEnregistreuse : public Appli, public IAppliDictionnaires {
public:
    // The former instance is read in the initialiser, before the body replaces it; otherwise the
    // destructor would put back this very object.
    AppliEnregistreuse() : monAncienne(Appli::DonneInstance()) { Appli::MetsInstance(this); }
    ~AppliEnregistreuse() override { Appli::MetsInstance(monAncienne); }
    // A copy would restore the former application at its own end, while the original was still
    // meant to be installed.
    AppliEnregistreuse(const AppliEnregistreuse&) = delete;
    AppliEnregistreuse& operator=(const AppliEnregistreuse&) = delete;

    void OuvreDictionnaires(int type, const UniChaine& mot, IAgentTexteur* agent,
                            const InterfaceAnalexAbs::MotResultat* resultat, int indexProposition,
                            int drapeaux) override
    {
        appels.push_back("OuvreDictionnaires " + std::to_string(type) + " " + Utf8(mot) + (agent ? " agent" : "") +
                         " " + std::to_string(indexProposition) + " " + std::to_string(drapeaux));
        // The record is copied so that a test can read it after the call; a request without one
        // clears the previous copy.
        fiche = resultat != nullptr ? std::make_unique<InterfaceAnalexAbs::MotResultat>(*resultat) : nullptr;
        // Thrown last, so the request and its record can still be checked after the failure.
        if (leve) throw std::runtime_error("la fenêtre manque");
    }
    void AfficheEtatDictionnaires(EtatAbstrait* etat) override
    {
        appels.push_back(
            "AfficheEtatDictionnaires " +
            (etat ? std::to_string(etat->monTypeDictionnaire) + " " + Utf8(etat->monMot) : std::string("-")));
        // Unlike OuvreDictionnaires, a state without a record leaves the previous `fiche` in
        // place.
        if (etat != nullptr && etat->monMotResultat != nullptr)
            fiche = std::make_unique<InterfaceAnalexAbs::MotResultat>(*etat->monMotResultat);
        if (etat != nullptr && inspecteEtat) inspecteEtat(*etat);
    }
    void OuvreGuidesArticle(int article, int valeur, const UniChaine& ancre) override
    {
        // An empty anchor adds no trailing space: article 12 with value 0 gives
        // "OuvreGuidesArticle 12 0".
        appels.push_back("OuvreGuidesArticle " + std::to_string(article) + " " + std::to_string(valeur) +
                         (ancre.EstVide() ? "" : " " + Utf8(ancre)));
    }
    void AjouteMotAuDicoPerso(const char* mot, int a, int b, int c, int d, int e, int f) override
    {
        appels.push_back("AjouteMotAuDicoPerso " + std::string(mot) + " " + std::to_string(a));
        // The line shows only the first option; all six are kept here, replacing those of the
        // previous request.
        optionsAjout = {a, b, c, d, e, f};
    }
    void PrepareMoteur(int panneau) override { appels.push_back("PrepareMoteur " + std::to_string(panneau)); }
    UniChaine DonneNomCommande(int index) const override { return U(("commande " + std::to_string(index)).c_str()); }
    UniChaine DonneNomApplication() const override { return U("Elvorin"); }

    std::vector<std::string> appels;
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> fiche;
    // Looks at each state shown, while it lives.
    std::function<void(const EtatAbstrait&)> inspecteEtat;
    // The six option values of the last add-word request.
    std::vector<int> optionsAjout;
    bool leve = false;

private:
    Appli* monAncienne;
};

}  // namespace ouvrages_essai
