#pragma once
// A recording corrector window for the tests and the bench: the window
// operations of the corrector on the window model (a window whose text
// view's storage holds the shown text, its style runs and underlines as
// temporary attributes with kind, state and colour; a table of detection
// rows; the title, status texts and enabled commands), with a tree dump.
// Its state lives in a shared record that outlives the window, which the
// controller owns and deletes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/EntreeFenCorrecteur.h"
#include "app/corrector/GestionnaireUndoFenetre.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/TraitementMultiple.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/StockageTexte.h"
#include "tests/app/corrector/FenAnaDetEnregistreuse.h"

namespace fen_essai {

// One row of the list of detections.
struct Rangee {
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    int sorte = 0;
    int etat = 0;
    std::string numeros;
};

// What the window shows and was asked, kept after the window goes.
struct EtatFenetre {
    plat::ui::Fenetre fenetre;
    plat::ui::StockageTexte stockage;
    std::vector<Souligne*> detections;
    Souligne* detectionChoisie = nullptr;
    bool editable = true;
    // The translucent alerts shown: title|text.
    std::vector<std::string> alertesTranslucides;
    bool impression = false;
    bool visible = true;
    bool cachee = false;
    int nbActivations = 0;
    int nbPremierPlan = 0;
    std::uint32_t commandes = 0;
    std::uint16_t choixReglages = 0;
    std::int32_t selectionDebut = 0;
    std::int32_t selectionFin = 0;
    std::string statut;
    // The five texts of the status line as last shown.
    std::vector<std::string> statuts;
    // Every call, by name, in order.
    std::vector<std::string> journal;
    // An exception thrown by the next AjouteTexte (a window that fails).
    bool echoueAjout = false;
    // The focus is in the list of detections (the text view has it
    // otherwise).
    bool focusDansListe = false;
    // The focus is in the prism panel.
    bool focusDansPrismes = false;
    // The detailed-analysis window made for the controller (its state).
    std::shared_ptr<EtatAnaDet> anaDet;
    // When set, the detailed-analysis window the corrector asks for (the
    // application's own, in tests that link it); the recording one otherwise.
    std::function<std::unique_ptr<FenAnaDet>()> fabriqueAnaDet;
    // The buttons clicked for the controller (SimuleClicSurBouton).
    std::vector<std::uint32_t> boutons;
    // The tooltip shows (the flags last given to it).
    int affichagesTooltip = 0;
    // The window's undo manager (its operations reach the controller only
    // once the window has one).
    GestionnaireUndoFenetre undo;
    // The batch running in slices, and the progress shown at each.
    std::unique_ptr<TraitementMultiple> lot;
    std::vector<int> progression;

    // The text in UTF-8.
    const std::string& Texte() const { return stockage.Texte(); }
    // The byte offset of each character of the text, kept with it.
    std::vector<long> octets;
    void NoteOctets(long depuis)
    {
        const std::string& t = Texte();
        for (long i = depuis; i < static_cast<long>(t.size()); ++i)
            if ((static_cast<unsigned char>(t[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) octets.push_back(i);
    }
    void RefaisOctets()
    {
        octets.clear();
        NoteOctets(0);
    }
    // The byte offset of a character offset (the end past the last).
    long Octet(std::int32_t caractere) const
    {
        if (caractere < 0) return 0;
        return static_cast<std::size_t>(caractere) < octets.size() ? octets[static_cast<std::size_t>(caractere)]
                                                                   : static_cast<long>(Texte().size());
    }
    int Compte(const std::string& nom) const
    {
        int n = 0;
        for (const std::string& j : journal) n += j == nom ? 1 : 0;
        return n;
    }
};

inline std::int32_t CaracteresDe(const std::string& utf8, long octets)
{
    std::int32_t c = 0;
    for (long i = 0; i < octets && i < static_cast<long>(utf8.size()); ++i)
        if ((static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) ++c;
    return c;
}

// The row of an underline record: its word's range, kind, state and the
// message numbers of its current choice.
inline Rangee RangeeDe(const Souligne* s)
{
    Rangee r;
    const Affichage* a = s->DonneAffichage();
    r.sorte = s->DonneSorte();
    r.etat = s->DonneEtat();
    if (a == nullptr) return r;
    a->DonneDebutFinMot(s->DonneIndex(), r.debut, r.fin, false);
    const std::int16_t t = s->DonneIndex();
    const sChoixMot* choix = a->mesChoixMots != nullptr && t >= 0 && t < a->monNbJetons ? a->mesChoixMots[t] : nullptr;
    if (const Liste* l = choix != nullptr ? choix->DonneDetections(choix->monChoixCourant) : nullptr; l != nullptr)
        for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            const auto* m = static_cast<const typMessageDetection*>(c->donnee);
            if (m == nullptr) continue;
            if (!r.numeros.empty()) r.numeros += ",";
            r.numeros += std::to_string(m->monNoMessage);
        }
    return r;
}

inline const char* CouleurDe(int sorte)
{
    switch (sorte) {
        case 2: return "bleu";
        case 3: return "vert";
        case 4: return "orange";
        case 5: return "violet";
        case 6: return "gris";
        case 7: return "rouge";
        default: return "aucune";
    }
}

// The rows of the list: the records of a kind other than 0.
inline std::vector<Rangee> Rangees(const EtatFenetre& e)
{
    std::vector<Rangee> rangees;
    for (const Souligne* s : e.detections)
        if (s != nullptr && s->DonneSorte() != 0) rangees.push_back(RangeeDe(s));
    return rangees;
}

// The underlines of the text: (start, end in characters, "kind/state/colour").
struct Trace {
    std::int32_t debut;
    std::int32_t fin;
    std::string valeur;
};
inline std::vector<Trace> Traces(const EtatFenetre& e, const std::string& cle)
{
    std::vector<Trace> traces;
    for (const plat::ui::AttributTemporaire& a : e.stockage.AttributsTemporaires()) {
        if (a.cle != cle) continue;
        traces.push_back(
            Trace{CaracteresDe(e.Texte(), a.debut), CaracteresDe(e.Texte(), a.debut + a.longueur), a.valeur});
    }
    return traces;
}

// The tree of the window, one element a line.
inline std::string DumpArbre(const EtatFenetre& e)
{
    std::ostringstream o;
    o << "fenetre \"" << e.fenetre.Titre() << "\"" << (e.visible ? "" : " cachee") << "\n";
    o << "  texte" << (e.editable ? " modifiable" : " lecture-seule") << " focus=" << e.nbActivations << " \""
      << e.Texte() << "\"\n";
    for (const Trace& t : Traces(e, "style")) o << "    style " << t.valeur << " " << t.debut << "-" << t.fin << "\n";
    for (const Trace& t : Traces(e, "souligne"))
        o << "    souligne " << t.valeur << " " << t.debut << "-" << t.fin << "\n";
    o << "  selection " << e.selectionDebut << "-" << e.selectionFin << "\n";
    o << "  detections\n";
    for (const Rangee& r : Rangees(e))
        o << "    " << r.debut << "-" << r.fin << " " << r.sorte << "/" << r.etat << " " << r.numeros << "\n";
    if (e.detectionChoisie != nullptr) {
        const Rangee r = RangeeDe(e.detectionChoisie);
        o << "  courante " << r.debut << "-" << r.fin << "\n";
    }
    o << "  statut \"" << e.statut << "\"\n";
    o << "  commandes " << e.commandes << "\n";
    return o.str();
}

class FenCorrecteurEnregistreuse : public IFenCorrecteur, public IGestionnaireUndo {
public:
    explicit FenCorrecteurEnregistreuse(std::shared_ptr<EtatFenetre> etat = std::make_shared<EtatFenetre>())
        : e(std::move(etat))
    {}

    // The window's operations go with it.
    ~FenCorrecteurEnregistreuse() override
    {
        e->undo.VideHistorique();
        e->undo.MetsControleur(nullptr);
        e->lot.reset();
    }

    std::shared_ptr<EtatFenetre> DonneEtat() const { return e; }

    // ---- Input, handed to the controller as a back end does

    void MetsControleur(CtrlCorrecteur* ctrl)
    {
        monCtrl = ctrl;
        e->undo.MetsControleur(ctrl);
    }
    // A click the controller does not handle is the text view's: a single
    // click leaves a caret at the offset (the end past it).
    bool Clic(std::int32_t position, std::int32_t nbClics = 1, sModificateurs m = {}, bool menu = false,
              bool* dejaCourant = nullptr)
    {
        if (monCtrl == nullptr) return false;
        if (EntreeFenCorrecteur(*monCtrl).Clic(position, nbClics, m, menu, dejaCourant)) return true;
        if (nbClics == 1 && !menu && !monCtrl->jeModifieLaFenetre) {
            const auto n = static_cast<std::int32_t>(e->octets.size());
            SelectionneTexte(std::clamp(position, 0, n), std::clamp(position, 0, n));
        }
        return false;
    }
    bool Touche(ToucheCorrecteur touche, sModificateurs m = {})
    {
        if (monCtrl == nullptr) return false;
        sFocusCorrecteur focus;
        focus.dansListe = e->focusDansListe;
        focus.texteBlanc = e->Texte().find_first_not_of(" \t\r\n") == std::string::npos;
        return EntreeFenCorrecteur(*monCtrl).Touche(touche, m, focus);
    }
    // The user selects [debut, fin) in the text view.
    void SelectionneTexte(std::int32_t debut, std::int32_t fin)
    {
        e->selectionDebut = debut;
        e->selectionFin = fin;
        if (monCtrl != nullptr) EntreeFenCorrecteur(*monCtrl).SelectionTexteChangee();
    }
    // The user selects rows of the list of detections.
    void SelectionneRangees(const std::vector<Souligne*>& soulignes)
    {
        e->focusDansListe = true;
        if (monCtrl != nullptr) EntreeFenCorrecteur(*monCtrl).SelectionListeChangee(soulignes);
    }
    void SelectionnePlage(std::int32_t debut, std::int32_t fin)
    {
        if (monCtrl != nullptr) EntreeFenCorrecteur(*monCtrl).SelectionPlageChangee(debut, fin);
    }
    // ---- Typing in the text view: the controller is asked before the
    // change and told after it; false when it refused (the text is then
    // unchanged).
    bool Tape(std::int32_t debut, std::int32_t fin, const std::string& texteUtf8)
    {
        if (monCtrl == nullptr) return false;
        const UniChaine texte(texteUtf8.c_str(), UniChaine::kCodageUTF8);
        if (!monCtrl->AccepteEdition(debut, fin, texte)) return false;
        Remplace(debut, fin, texte);
        const auto n = static_cast<std::int32_t>(texte.Vue().size());
        e->selectionDebut = e->selectionFin = debut + n;
        monCtrl->EnregistreEdition(debut, fin, texte);
        return true;
    }
    void AfficheAlerteTranslucide(const UniChaine& titre, const UniChaine& texte) override
    {
        e->journal.push_back("AfficheAlerteTranslucide");
        e->alertesTranslucides.push_back(titre.PreteCString(UniChaine::kCodageUTF8) + std::string("|") +
                                         texte.PreteCString(UniChaine::kCodageUTF8));
    }

    // True when the double-click menu pops up.
    bool DoubleCliqueRangee() { return monCtrl != nullptr && EntreeFenCorrecteur(*monCtrl).DoubleClicListe(); }

    void MetsImpressionActive(bool active) override
    {
        e->journal.push_back("MetsImpressionActive");
        e->impression = active;
    }
    void ActualiseListeDetections() override { e->journal.push_back("ActualiseListeDetections"); }
    void AjouteTexte(const UniChaine& texte, int style) override
    {
        e->journal.push_back("AjouteTexte");
        if (e->echoueAjout) {
            e->echoueAjout = false;
            throw std::runtime_error("the window cannot show the text");
        }
        const std::string utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
        const long debut = static_cast<long>(e->stockage.Texte().size());
        e->stockage.Insere(debut, utf8);
        e->NoteOctets(debut);
        e->stockage.MetsAttributTemporaire(debut, static_cast<long>(utf8.size()), "style", std::to_string(style));
    }
    void ResouligneCaractere(Souligne* souligne, std::int32_t position) override
    {
        e->journal.push_back("ResouligneCaractere");
        EnleveSoulignement(souligne, position, position + 1);
    }
    void AffichePrismeRepartition() override { e->journal.push_back("AffichePrismeRepartition"); }
    void DonneRectLigne(sRectLigne& rect, std::int32_t position) override
    {
        rect = sRectLigne{0, 16.0 * position / 80, 400, 16};
    }
    void EnleveSoulignement(Souligne* /*souligne*/, std::int32_t debut, std::int32_t fin) override
    {
        e->journal.push_back("EnleveSoulignement");
        Retire("souligne", debut, fin);
    }
    void AfficheStatsLocales(const std::array<UniChaine, 5>& textes) override
    {
        e->statut.clear();
        e->statuts.clear();
        for (const UniChaine& t : textes) {
            e->statuts.push_back(t.PreteCString(UniChaine::kCodageUTF8));
            if (!e->statut.empty()) e->statut += " | ";
            e->statut += e->statuts.back();
        }
    }
    void AfficheTitre(const UniChaine& titre) override
    {
        e->journal.push_back("AfficheTitre");
        e->fenetre.MetsTitre(titre.PreteCString(UniChaine::kCodageUTF8));
    }
    void AjouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin, Souligne* precedente) override
    {
        e->journal.push_back("AjouteDetectionsDansListe");
        auto ou = e->detections.end();
        if (!aLaFin) {
            ou = e->detections.begin();
            for (auto it = e->detections.begin(); it != e->detections.end(); ++it)
                if (*it == precedente) ou = it + 1;
        }
        e->detections.insert(ou, soulignes.begin(), soulignes.end());
    }
    void SouligneDetections(std::int32_t debut, std::int32_t fin, std::uint32_t couleur, bool drapeau) override
    {
        e->journal.push_back("SouligneDetections");
        Pose(drapeau ? "surligne" : "souligne-prisme", debut, fin, std::to_string(couleur));
    }
    void MetsActifs(std::uint32_t commandes) override { e->commandes = commandes; }
    void MetsChoixReglages(std::uint16_t choix) override
    {
        e->journal.push_back("MetsChoixReglages");
        e->choixReglages = choix;
    }
    void CacheFenetre() override
    {
        e->journal.push_back("CacheFenetre");
        e->visible = false;
        e->cachee = true;
    }
    void CentreSelectionDansListe() override { e->journal.push_back("CentreSelectionDansListe"); }
    void RafraichisTexte(std::int32_t debut, std::int32_t longueur, int style) override
    {
        e->journal.push_back("RafraichisTexte");
        Retire("style", debut, debut + longueur);
        Pose("style", debut, debut + longueur, std::to_string(style));
    }
    void ChangeDeModeDetections(std::uint8_t) override { e->journal.push_back("ChangeDeModeDetections"); }
    // The batch waits for the window's next turns (TraiteDetections).
    void CommenceDetectionsMultiples(TraitementMultiple* lot) override
    {
        e->journal.push_back("CommenceDetectionsMultiples");
        e->lot.reset(lot);
        e->progression.push_back(lot->DonneProgression());
    }
    Tooltip* PrendsTooltip() override { return new TooltipTexte; }
    void DonneSelection(std::int32_t& debut, std::int32_t& fin) override
    {
        debut = e->selectionDebut;
        fin = e->selectionFin;
    }
    void DonneTexteSelectionne(UniChaine& texte) override
    {
        const long d = e->Octet(e->selectionDebut);
        const long f = e->Octet(e->selectionFin);
        texte.Mets(e->Texte().substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)),
                   UniChaine::kCodageUTF8);
    }
    void RemplaceTexte(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override
    {
        e->journal.push_back("RemplaceTexte");
        Remplace(debut, fin, texte);
    }
    void EnleveSoulignements(std::int32_t debut, std::int32_t fin) override
    {
        e->journal.push_back("EnleveSoulignements");
        Retire("souligne", debut, fin);
        Retire("surligne", debut, fin);
        Retire("souligne-prisme", debut, fin);
    }
    bool EstVisible() override { return e->visible; }
    void MetsTitrePrisme(const UniChaine& /*titre*/) override { e->journal.push_back("MetsTitrePrisme"); }
    bool FocusEstDansPanneauPrisme() override { return e->focusDansPrismes; }
    void DonneTexte(std::int32_t debut, std::int32_t fin, UniChaine& texte) override
    {
        const long d = e->Octet(debut);
        const long f = e->Octet(fin);
        texte.Mets(e->Texte().substr(static_cast<std::size_t>(d), static_cast<std::size_t>(std::max(f - d, 0L))),
                   UniChaine::kCodageUTF8);
    }
    std::int32_t DonneLongueurTexte() override { return static_cast<std::int32_t>(e->octets.size()); }
    std::unique_ptr<FenAnaDet> CreeFenAnaDet() override
    {
        e->journal.push_back("CreeFenAnaDet");
        if (e->fabriqueAnaDet) return e->fabriqueAnaDet();
        e->anaDet = std::make_shared<EtatAnaDet>();
        return CreeFenAnaDetEnregistreuse(e->anaDet);
    }
    void ActiveTexte() override
    {
        e->journal.push_back("ActiveTexte");
        ++e->nbActivations;
        e->focusDansListe = false;
    }
    void OteDetectionsDansListe(const std::vector<Souligne*>* soulignes) override
    {
        e->journal.push_back("OteDetectionsDansListe");
        if (soulignes == nullptr) {
            e->detections.clear();
            e->detectionChoisie = nullptr;
            return;
        }
        for (Souligne* s : *soulignes) {
            std::erase(e->detections, s);
            if (e->detectionChoisie == s) e->detectionChoisie = nullptr;
        }
    }
    void MetsSelection(std::int32_t debut, std::int32_t fin) override
    {
        e->selectionDebut = debut;
        e->selectionFin = fin;
    }
    void MetsEditable(bool editable) override
    {
        e->journal.push_back("MetsEditable");
        e->editable = editable;
    }
    void AmeneAuPremierPlan() override { ++e->nbPremierPlan; }
    void RafraichirAffichage() override { e->journal.push_back("RafraichirAffichage"); }
    void RafraichisListeDetections() override { e->journal.push_back("RafraichisListeDetections"); }
    void RafraichisToi() override { e->journal.push_back("RafraichisToi"); }
    void AfficheTooltipDetection(int /*valeur*/) override
    {
        e->journal.push_back("AfficheTooltipDetection");
        ++e->affichagesTooltip;
    }
    void RecalculePredicat() override { e->journal.push_back("RecalculePredicat"); }
    void RemplaceParControleur(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override
    {
        e->journal.push_back("RemplaceParControleur");
        Remplace(debut, fin, texte);
    }
    void ScrolleJusquaSelection(std::int32_t, std::int32_t, bool) override {}
    void ScrolleSelectionAuMilieu(bool) override {}
    void MontreSelection(std::int32_t debut, std::int32_t fin, bool, bool, std::int32_t, std::int32_t) override
    {
        e->journal.push_back("MontreSelection");
        e->selectionDebut = debut;
        e->selectionFin = fin;
    }
    void SelectionneDetectionDansListe(Souligne* souligne) override
    {
        e->journal.push_back("SelectionneDetectionDansListe");
        e->detectionChoisie = souligne;
    }
    void SelectionneDetection(std::int32_t debut, std::int32_t fin) override { MetsSelection(debut, fin); }
    void SelectionneLignePrisme(int) override {}
    // The button of the command is clicked: its command word, not from the
    // menu.
    void SimuleClicSurBouton(std::uint32_t commande, std::uint32_t, std::uint32_t) override
    {
        e->journal.push_back("SimuleClicSurBouton");
        e->boutons.push_back(commande);
        if (monCtrl != nullptr) monCtrl->ExecuteCommande(commande, false, 0);
    }
    void VideEditeur() override
    {
        e->journal.push_back("VideEditeur");
        e->stockage.Remplace(0, static_cast<long>(e->Texte().size()), std::string());
        e->RefaisOctets();
    }
    bool EstPrincipale() override { return e->visible; }

    Souligne* CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton) override
    {
        if (tas == nullptr) return nullptr;
        void* place = tas->Alloue(kTailleSouligne);
        return new (place) SouligneCocoa(sorte & 0x0F, affichage, static_cast<std::int16_t>(jeton));
    }
    void DessineSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin) override
    {
        if (souligne == nullptr) return;
        Retire("souligne", debut, std::max(fin, debut + 1));
        Pose("souligne", debut, fin,
             std::to_string(souligne->DonneSorte()) + "/" + std::to_string(souligne->DonneEtat()) + "/" +
                 CouleurDe(souligne->DonneSorte()));
    }
    IGestionnaireUndo* DonneGestionnaireUndo() override { return this; }

    // ---- Undo manager: the window's, each call also written in the journal
    void DebuteGroupe(const UniChaine& titre) override
    {
        e->journal.push_back("DebuteGroupe");
        e->undo.DebuteGroupe(titre);
    }
    void EnregistreOperation(OperationUndo* operation) override
    {
        e->journal.push_back("EnregistreOperation");
        e->undo.EnregistreOperation(operation);
    }
    void TermineGroupe() override
    {
        e->journal.push_back("TermineGroupe");
        e->undo.TermineGroupe();
    }
    bool PeutAnnuler() override { return e->undo.PeutAnnuler(); }
    bool PeutRetablir() override { return e->undo.PeutRetablir(); }
    void VideHistorique() override
    {
        e->journal.push_back("VideHistorique");
        e->undo.VideHistorique();
    }
    // One turn of the window's loop for the batch: a slice, the progress
    // and the list refreshed; false once the batch ended.
    bool TraiteDetections()
    {
        if (e->lot == nullptr) return false;
        if (e->lot->TraiteTranche()) {
            e->progression.push_back(e->lot->DonneProgression());
            e->journal.push_back("RafraichisListeDetections");
            return true;
        }
        e->lot->Termine();
        e->lot.reset();
        return false;
    }
    // The menu items Undo and Redo.
    bool Annule() { return e->undo.Annule(); }
    bool Retablit() { return e->undo.Retablit(); }

private:
    CtrlCorrecteur* monCtrl = nullptr;

    void Pose(const std::string& cle, std::int32_t debut, std::int32_t fin, const std::string& valeur)
    {
        const long d = e->Octet(debut);
        const long f = e->Octet(fin);
        e->stockage.MetsAttributTemporaire(d, f - d, cle, valeur);
    }
    void Retire(const std::string& cle, std::int32_t debut, std::int32_t fin)
    {
        const long d = e->Octet(debut);
        const long f = e->Octet(fin);
        if (f > d) e->stockage.RetireAttributsTemporaires(cle, d, f - d);
    }
    void Remplace(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
    {
        const long d = e->Octet(debut);
        const long f = e->Octet(fin);
        e->stockage.Remplace(d, f - d, texte.PreteCString(UniChaine::kCodageUTF8));
        e->RefaisOctets();
    }

    std::shared_ptr<EtatFenetre> e;
};

}  // namespace fen_essai
