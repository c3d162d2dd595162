#pragma once
// Test helpers of the application object: recording module windows (the
// corrector window over the recording corrector window, the dictionaries
// and guides windows), a corrector that counts the calls the application
// makes, recording process-wide objects, and the fixture that makes the
// application object with them on a settings store of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/DDialogue.h"
#include "app/shell/FabriquesAppli.h"
#include "app/shell/FenModule.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "settings/PrefsMacCocoa.h"
#include "settings/Profil.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"
#include "tests/app/shell/AlertesEnregistrees.h"

namespace appli_essai {

// The journal of the creations and deletions of a test.
using Journal = std::vector<std::string>;

// What a module window was asked, kept after it goes.
struct EtatModule {
    std::vector<std::string> appels;
    bool principale = false;
    bool utilisable = true;
    int nbMontre = 0;
    int nbRafraichis = 0;
    int nbReglages = 0;
    bool detruite = false;
    // Whether the settings and the application were still there when it
    // went.
    bool reglagesALaFin = false;
    bool appliALaFin = false;
};

template <typename Base>
class FenModuleEssaiDe : public Base {
public:
    explicit FenModuleEssaiDe(std::shared_ptr<EtatModule> etat) : e(std::move(etat)) {}
    ~FenModuleEssaiDe() override
    {
        e->detruite = true;
        e->reglagesALaFin = Prefs::DonneInstance() != nullptr;
        e->appliALaFin = AppliElvorin::DonneInstance() != nullptr;
    }
    plat::ui::Fenetre* DonneFenetre() const override { return nullptr; }
    void Montre() override { ++e->nbMontre; }
    // Closing deletes the window, as a window controller does.
    void Ferme() override
    {
        e->appels.push_back("Ferme");
        delete this;
    }
    bool EstPrincipale() override { return e->principale; }
    bool EstUtilisable() override { return e->utilisable; }
    void ReglagesChanges() override { ++e->nbReglages; }
    void Rafraichis() override { ++e->nbRafraichis; }
    std::shared_ptr<EtatModule> e;
};

class FenDictionnairesEssai : public FenModuleEssaiDe<FenModuleDictionnaires> {
public:
    using FenModuleEssaiDe::FenModuleEssaiDe;
    void MontreMot(const UniChaine& mot, EtatAbstrait* etat, int onglet, bool ouvrageSauve, int) override
    {
        e->appels.push_back("MontreMot " + std::string(mot.PreteCString(UniChaine::kCodageUTF8)) + " " +
                            std::to_string(onglet) + (etat != nullptr ? " etat" : "") + (ouvrageSauve ? " sauve" : ""));
    }
    void RetablisEtat(EtatAbstrait*) override { e->appels.push_back("RetablisEtat"); }
    void Consulte(int type, const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat, int proposition,
                  int drapeaux) override
    {
        e->appels.push_back("Consulte " + std::to_string(type) + " " + mot.PreteCString(UniChaine::kCodageUTF8) +
                            (resultat != nullptr ? " fiche " + std::to_string(resultat->noMot) + " " +
                                                       std::to_string(resultat->noCateg) + " " + resultat->mot
                                                 : std::string()) +
                            " " + std::to_string(proposition) + " " + std::to_string(drapeaux));
    }
};

class FenGuidesEssai : public FenModuleEssaiDe<FenModuleGuides> {
public:
    using FenModuleEssaiDe::FenModuleEssaiDe;
    void MetsTexteRecherche(const UniChaine& texte) override
    {
        e->appels.push_back("Recherche " + std::string(texte.PreteCString(UniChaine::kCodageUTF8)));
    }
    void MontreGuide(int guide, const UniChaine& texte) override
    {
        e->appels.push_back("Guide " + std::to_string(guide) + " " + texte.PreteCString(UniChaine::kCodageUTF8));
    }
    void MontreArticle(int article, const UniChaine& surlignage) override
    {
        e->appels.push_back(
            "Article " + std::to_string(article) +
            (surlignage.EstVide() ? "" : " " + std::string(surlignage.PreteCString(UniChaine::kCodageUTF8))));
    }
};

// The corrector window: the recording corrector window with a module part;
// the controller owns it, and its module part leaves the application's list
// when the controller deletes it.
class FenCorrecteurEssai : public fen_essai::FenCorrecteurEnregistreuse, public FenModule {
public:
    FenCorrecteurEssai(std::shared_ptr<fen_essai::EtatFenetre> etat, std::shared_ptr<EtatModule> module,
                       CtrlCorrecteur& ctrl)
        : FenCorrecteurEnregistreuse(std::move(etat)), FenModule(kCorrecteur), m(std::move(module)), monCtrl(ctrl)
    {}
    ~FenCorrecteurEssai() override { m->detruite = true; }
    plat::ui::Fenetre* DonneFenetre() const override { return &DonneEtat()->fenetre; }
    void Montre() override { ++m->nbMontre; }
    void Ferme() override { monCtrl.FermeCorrecteur(false); }
    bool EstPrincipale() override { return DonneEtat()->visible && m->principale; }
    void ReglagesChanges() override { ++m->nbReglages; }
    void Rafraichis() override { ++m->nbRafraichis; }
    std::shared_ptr<EtatModule> m;
    CtrlCorrecteur& monCtrl;
};

// A corrector that counts what the application asks of it.
class CorrecteurEssai : public CtrlCorrecteur {
public:
    bool Reprends() override
    {
        ++nbReprends;
        return CtrlCorrecteur::Reprends();
    }
    void Reanalyse(bool relire, bool toutes, bool inutilise, bool option, std::int16_t mode) override
    {
        ++nbReanalyses;
        dernierMode = mode;
        CtrlCorrecteur::Reanalyse(relire, toutes, inutilise, option, mode);
    }
    void ReanalyseMots(Liste* mots, Liste* graphies) override
    {
        ++nbReanalysesMots;
        CtrlCorrecteur::ReanalyseMots(mots, graphies);
    }
    int nbReprends = 0;
    int nbReanalyses = 0;
    int nbReanalysesMots = 0;
    std::int16_t dernierMode = 0;
};

// A process-wide object that notes its deletion.
class ObjetEssai : public IAjoutDico {
public:
    ObjetEssai(Journal& journal, std::string nom) : monJournal(journal), monNom(std::move(nom)) {}
    ~ObjetEssai() override { monJournal.push_back(monNom); }
    void OuvreEditeur(const char* mot, int a, int b, int c, int d, int e, int f, int g) override
    {
        monJournal.push_back("OuvreEditeur " + std::string(mot) + " " + std::to_string(a) + std::to_string(b) +
                             std::to_string(c) + std::to_string(d) + std::to_string(e) + std::to_string(f) + " " +
                             std::to_string(g));
    }
    void ImporteTexte(const std::string& texte) override { monJournal.push_back("ImporteTexte " + texte); }
    Journal& monJournal;
    std::string monNom;
};

// The settings store and the profile, noting their deletion.
class PrefsEssai : public PrefsMacCocoa {
public:
    PrefsEssai(Journal& journal, const std::string& dossier)
        : PrefsMacCocoa(kIdentifiantApplication, dossier, dossier), monJournal(journal)
    {}
    // Noted with whether a worker could still read it.
    ~PrefsEssai() override { monJournal.push_back(DonneNbTravailleurs() == 0 ? "prefs" : "prefs, workers running"); }
    Journal& monJournal;
};

class ProfilEssai : public Profil {
public:
    explicit ProfilEssai(Journal& journal) : monJournal(journal) {}
    ~ProfilEssai() override { monJournal.push_back("profil"); }
    Journal& monJournal;
};

// A host document and the plug-in agent that reaches it.
struct Hote {
    explicit Hote(const std::string& texte, const char* nom = "Lettre") : memoire(texte) { (void)nom; }
    // A new agent on it (owned by whoever it is given to).
    TexteurPlugin* NouvelAgent(const char* nom = "Lettre") const
    {
        auto* agent = new TexteurPlugin;
        agent->Initialise(nom);
        agent->MetsIdentifiant(memoire.DonneIdentifiant());
        return agent;
    }
    TexteurMemoire memoire;
};

class AppliTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The application object with the recording makers.
    void Cree();
    // The window state of the n-th corrector made.
    std::shared_ptr<fen_essai::EtatFenetre> EtatCorrecteur(std::size_t n) const { return mesEtatsCorrecteurs.at(n); }
    std::shared_ptr<EtatModule> ModuleCorrecteur(std::size_t n) const { return mesModulesCorrecteurs.at(n); }
    CorrecteurEssai* Correcteur(std::size_t n) const { return mesCorrecteurs.at(n); }
    // A command of a host request.
    void Commande(AgentTexteur* agent, int sorte, int a = 0, const char* mot = "")
    {
        appli->ExecuteCommande(agent, sorte, a, 0, 0, false, UniChaine(mot, UniChaine::kCodageUTF8));
    }

    std::string dossier;
    Journal journal;
    FabriquesAppli fabriques;
    std::unique_ptr<AppliElvorin> appli;
    std::unique_ptr<AlertesEnregistrees> alertes;
    std::shared_ptr<EtatModule> dictionnaires = std::make_shared<EtatModule>();
    std::shared_ptr<EtatModule> guides = std::make_shared<EtatModule>();
    std::vector<std::shared_ptr<fen_essai::EtatFenetre>> mesEtatsCorrecteurs;
    std::vector<std::shared_ptr<EtatModule>> mesModulesCorrecteurs;
    std::vector<CorrecteurEssai*> mesCorrecteurs;
    int nbNouveauxDocuments = 0;
};

}  // namespace appli_essai
