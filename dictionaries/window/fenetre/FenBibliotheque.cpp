/*
 * Drives the dictionaries window for the application and carries calls between it, the works and
 * the window controller. The typed consultations end in the four-argument Consulte, which picks
 * the work, searches and redraws once at the end. What the works and the proposals report goes to
 * the window controller or its list of works. Both controllers are owned here: the library
 * controller is made first and destroyed last, because the window controller uses it through a
 * plain pointer.
 */
#include "dictionaries/window/fenetre/FenBibliotheque.h"

#include <stdexcept>

#include "app/shell/AppliElvorin.h"
#include "app/shell/FabriquesAppli.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "platform/foundation/CentreNotifications.h"
#include "settings/Prefs.h"

FenBibliotheque::FenBibliotheque()
    : monCtrlBibliotheque(std::make_unique<CtrlBibliotheque>(static_cast<IFenOuvrages*>(this)))
{
    maFenCocoa = FenDictionnairesCocoa::init();
    if (maFenCocoa == nullptr) throw std::runtime_error("the dictionaries window cannot be made");
    // Must come before window(): this hands over the library controller, and the first window()
    // loads the interface, which takes the title and the works from that controller.
    maFenCocoa->prendsFenBibliotheque(this);
    maFenCocoa->window();
}

FenBibliotheque::~FenBibliotheque()
{
    // Out of the application's list first (the host released there).
    if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr) appli->EnregistreFenModule(this);
    if (monCtrlBibliotheque != nullptr) monCtrlBibliotheque->MetsReceveurPropositions(nullptr);
    // The window controller goes first, as its destructor still calls the library controller.
    maFenCocoa.reset();
    monCtrlBibliotheque.reset();
}

void FenBibliotheque::Installe()
{
    // The caller gets a plain pointer to a new object; on a real close windowWillClose of the
    // window controller deletes it.
    FabriquesInstallees().fenDictionnaires = []() -> FenModuleDictionnaires* { return new FenBibliotheque(); };
}

void FenBibliotheque::Consulte(const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat,
                               TexoDefs::eTypeDictionnaire type, bool parAppli)
{
    FenDictionnairesCocoa& fen = *maFenCocoa;
    CtrlOuvragesDictionnaires& ouvrages = monCtrlBibliotheque->DonneOuvrages();
    CtrlEtats& historique = ouvrages.DonneCtrlEtats();
    // One redraw at the end.
    fen.metsAffichageAuto(false);
    // lanceNouvelleRecherche saves this switch and puts it back as found, so archiving stays off
    // until the end of this method.
    historique.MetsArchivageActif(false);
    TexoDefs::eTypeDictionnaire choisi = type;
    if (parAppli && type == TexoDefs::kAucunDictionnaire && Prefs::DonneInstance() != nullptr) {
        // A saved value outside 1 to kNbTypesDictionnaire - 1 is ignored and the active work
        // stays.
        const std::int32_t sauve = Prefs::DonneInstance()->ouvrage;
        if (sauve > 0 && sauve < TexoDefs::kNbTypesDictionnaire)
            choisi = static_cast<TexoDefs::eTypeDictionnaire>(sauve);
    }
    if (choisi != TexoDefs::kAucunDictionnaire) ouvrages.ActiveOuvrage(choisi);
    // An empty word without a record searches nothing: only the work changes.
    if (!mot.EstVide() || resultat != nullptr)
        fen.lanceNouvelleRecherche(mot.PreteCString(UniChaine::kCodageUTF8), resultat);
    if (parAppli && type == TexoDefs::kAucunDictionnaire)
        ouvrages.ActiveOuvrage(ouvrages.ChoisisOuvrageApresRecherche());
    if (historique.MetsArchivageActif(true)) fen.ajusteFleches();
    // Switched back on before the redraw, since rafraichisToi drops a request made while the
    // automatic display is off.
    fen.metsAffichageAuto(true);
    fen.rafraichisToi();
}

void FenBibliotheque::LanceRecherche(const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat)
{
    maFenCocoa->lanceNouvelleRecherche(mot.PreteCString(UniChaine::kCodageUTF8), resultat);
}

void FenBibliotheque::MontreMot(const UniChaine& mot, EtatAbstrait* etat, int onglet, bool ouvrageSauve, int)
{
    if (etat != nullptr) {
        RetablisEtat(etat);
        return;
    }
    // A tab of 0 or less, or past the last type, becomes type 0, which keeps the active work
    // unless the application asks.
    const auto type = onglet > 0 && onglet < TexoDefs::kNbTypesDictionnaire
                          ? static_cast<TexoDefs::eTypeDictionnaire>(onglet)
                          : TexoDefs::kAucunDictionnaire;
    Consulte(mot, nullptr, type, ouvrageSauve);
}

void FenBibliotheque::RetablisEtat(EtatAbstrait* etat)
{
    maFenCocoa->retablisEtat(etat);
}

void FenBibliotheque::Consulte(int type, const UniChaine& mot, const InterfaceAnalexAbs::MotResultat* resultat, int,
                               int)
{
    const auto t = type > 0 && type < TexoDefs::kNbTypesDictionnaire ? static_cast<TexoDefs::eTypeDictionnaire>(type)
                                                                     : TexoDefs::kAucunDictionnaire;
    // This entry asks as the application, so a type out of range leads to the saved work, then to
    // the one chosen after the search.
    Consulte(mot, resultat, t, true);
}

plat::ui::Fenetre* FenBibliotheque::DonneFenetre() const
{
    return maFenCocoa != nullptr ? maFenCocoa->window() : nullptr;
}

void FenBibliotheque::Montre()
{
    plat::ui::Fenetre* f = DonneFenetre();
    if (f == nullptr) return;
    f->OrdonneDevant();
    f->DevientCle();
}

void FenBibliotheque::Ferme()
{
    if (plat::ui::Fenetre* f = DonneFenetre(); f != nullptr) f->DemandeFermeture();
}

bool FenBibliotheque::EstPrincipale()
{
    const plat::ui::Fenetre* f = DonneFenetre();
    return f != nullptr && f->EstVisible() && f->EstPrincipale();
}

void FenBibliotheque::ReglagesChanges()
{
    monCtrlBibliotheque->DonneOuvrages().RecalculeTout();
    maFenCocoa->ajustePoliceCaracteresDictionnaires();
    maFenCocoa->rafraichisToi();
}

void FenBibliotheque::Rafraichis()
{
    maFenCocoa->reanalyse();
}

void FenBibliotheque::OublieTexteur()
{
    if (maFenCocoa != nullptr) maFenCocoa->activeBoutonRemplacer(false);
    FenModuleDictionnaires::OublieTexteur();
}

void FenBibliotheque::AttacheTexteur(AgentTexteur* agent)
{
    FenModuleDictionnaires::AttacheTexteur(agent);
    if (maFenCocoa != nullptr) maFenCocoa->activeBoutonRemplacer(agent != nullptr);
}

void FenBibliotheque::ChangePropositions(const UniChaine&, LignesPropositionsDico lignes)
{
    maFenCocoa->changePropositionsTerminay(lignes);
}

void FenBibliotheque::ArchiveEtatCourant()
{
    // The window controller observes this notification and answers it with archiveTonEtat, which
    // files the step and updates the arrows.
    plat::CentreNotifications::ParDefaut().Poste(FenDictionnairesCocoa::kNotificationArchive,
                                                 &maFenCocoa->listeOuvragesDelegue());
}

void FenBibliotheque::OuvrageInitialiseOptions(CtrlDictionnaires* ctrl)
{
    maFenCocoa->listeOuvragesDelegue().ouvrageInitialiseOptions(ctrl);
}

void FenBibliotheque::OuvrageDemandeReaffichage(CtrlDictionnaires* ctrl)
{
    maFenCocoa->listeOuvragesDelegue().ouvrageDemandeReaffichage(ctrl);
}

void FenBibliotheque::OuvrageRetablitEtat(CtrlDictionnaires* ctrl, const EtatAbstrait* etat)
{
    maFenCocoa->listeOuvragesDelegue().ouvrageRetablitEtat(ctrl, etat);
}

void FenBibliotheque::OuvrageProduitEtat(CtrlDictionnaires* ctrl, EtatAbstrait* etat)
{
    maFenCocoa->listeOuvragesDelegue().ouvrageProduitEtat(ctrl, etat);
}
