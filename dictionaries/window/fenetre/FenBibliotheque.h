#pragma once
// The dictionaries window as the application drives it (module kind 2):
// the module window, the display its works tell what changed (IFenOuvrages)
// and the receiver of the search field's proposals. It owns the library
// controller and the window controller; every consultation goes through
// Consulte, which switches the history's archiving off while it searches so
// that one consultation files one step. Main thread only.
//
// The close box hides the window; only a real close (by code) deletes it.

#include <memory>

#include "app/shell/FenModule.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "dictionaries/window/ReceveurChangeProposition.h"
#include "dictionaries/window/TexoDefs.h"

class CtrlBibliotheque;
class FenDictionnairesCocoa;

class FenBibliotheque : public FenModuleDictionnaires, public ReceveurChangeProposition, public IFenOuvrages {
public:
    // Throws when the window controller cannot be made.
    FenBibliotheque();
    ~FenBibliotheque() override;

    // Installs the application's maker of the dictionaries window.
    static void Installe();

    CtrlBibliotheque* DonneCtrlBibliotheque() const { return monCtrlBibliotheque.get(); }
    FenDictionnairesCocoa* DonneFenCocoa() const { return maFenCocoa.get(); }

    // A consultation: the word (may be empty), its record (may be null, not
    // kept), the work (0: keep the active one) and whether the application
    // asks (then type 0 takes the saved work first and the best work after
    // the search).
    void Consulte(const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat,
                  TexoDefs::eTypeDictionnaire type, bool parAppli);
    void LanceRecherche(const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat);

    // ---- FenModuleDictionnaires
    // With a state, restores it; otherwise consults the word on the tab
    // (`ouvrageSauve`: as the application asks).
    void MontreMot(const UniChaine& mot, EtatAbstrait* etat, int onglet, bool ouvrageSauve, int passe) override;
    void RetablisEtat(EtatAbstrait* etat) override;
    void Consulte(int type, const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat, int indexProposition,
                  int drapeaux) override;

    // ---- FenModule (the thin names over the module window's)
    plat::ui::Fenetre* DonneFenetre() const override;
    void Montre() override;
    void Ferme() override;
    bool EstPrincipale() override;
    int DonneSorte() const override { return kDictionnaires; }
    // Every work computes again; the fonts and the display follow.
    void ReglagesChanges() override;
    void Rafraichis() override;
    void OublieTexteur() override;
    void AttacheTexteur(AgentTexteur* agent) override;
    bool EstFenetrePrincipale() { return EstPrincipale(); }
    bool EstDisponible() { return EstUtilisable(); }
    int DonneSorteModule() const { return DonneSorte(); }
    void AppliqueReglages() { ReglagesChanges(); }
    void Reanalyse() { Rafraichis(); }
    void DetacheTexteur() { LibereTexteur(); }
    void EnleveTexteur() { OublieTexteur(); }
    void PrendsTexteur(AgentTexteur* agent) { AttacheTexteur(agent); }

    // ---- ReceveurChangeProposition
    void ChangePropositions(const UniChaine& texte, LignesPropositionsDico lignes) override;

    // ---- IFenOuvrages
    void ArchiveEtatCourant() override;
    void OuvrageInitialiseOptions(CtrlDictionnaires* ctrl) override;
    void OuvrageDemandeReaffichage(CtrlDictionnaires* ctrl) override;
    void OuvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat) override;
    void OuvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat) override;

private:
    std::unique_ptr<CtrlBibliotheque> monCtrlBibliotheque;
    std::unique_ptr<FenDictionnairesCocoa> maFenCocoa;
};
