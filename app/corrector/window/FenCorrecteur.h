#pragma once
// The corrector window as its controller drives it: the window interface
// of the controller (IFenCorrecteur), its undo manager (IGestionnaireUndo,
// the text view's) and the application's module window (FenModule, kind 1).
// Almost every operation is one call on the window controller
// (FenCorrecteurCocoa), its text view or one of its lists; the underlines,
// highlights, the controller's replacements, the selection and scrolling
// and the tooltip's placement are done here. Main thread only.
//
// Made with its controller: it is the controller's window before the
// window controller is made (throws the integer 0 when it cannot be), and
// the controller deletes it.

#include <cstdint>
#include <memory>

#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/IGestionnaireUndo.h"
#include "app/shell/FenModule.h"
#include "platform/ui/Couleur.h"

class CtrlCorrecteur;
class FenCorrecteurCocoa;
class TooltipCocoa;

class FenCorrecteur : public IFenCorrecteur, public IGestionnaireUndo, public FenModule {
public:
    explicit FenCorrecteur(CtrlCorrecteur* ctrl);
    ~FenCorrecteur() override;
    FenCorrecteur(const FenCorrecteur&) = delete;
    FenCorrecteur& operator=(const FenCorrecteur&) = delete;

    // Installs the application's maker of corrector windows.
    static void Installe();

    FenCorrecteurCocoa* DonneControleurCocoa() const { return monControleurCocoa.get(); }
    std::uint8_t DonneModeListe() const { return monModeListe; }

    // ---- IFenCorrecteur
    void MetsImpressionActive(bool active) override;
    void ActualiseListeDetections() override;
    void AjouteTexte(const UniChaine& texte, int style) override;
    void ResouligneCaractere(Souligne* souligne, std::int32_t position) override;
    void AffichePrismeRepartition() override;
    void DonneRectLigne(sRectLigne& rect, std::int32_t position) override;
    void EnleveSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin) override;
    void AfficheStatsLocales(const std::array<UniChaine, 5>& textes) override;
    void AfficheTitre(const UniChaine& titre) override;
    void AjouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin, Souligne* precedente) override;
    // Highlights the range in the prism's colour; `dansListe` gives the
    // colour to the prism list's row too.
    void SouligneDetections(std::int32_t debut, std::int32_t fin, std::uint32_t prisme, bool dansListe) override;
    // The same, the settings' secondary highlight colour when `secondaire`.
    void SouligneDetections(std::int32_t debut, std::int32_t fin, bool secondaire, std::uint16_t prisme,
                            bool dansListe);
    void MetsActifs(std::uint32_t commandes) override;
    void MetsChoixReglages(std::uint16_t choix) override;
    void CacheFenetre() override;
    void CentreSelectionDansListe() override;
    void RafraichisTexte(std::int32_t debut, std::int32_t longueur, int style) override;
    void ChangeDeModeDetections(std::uint8_t mode) override;
    void CommenceDetectionsMultiples(TraitementMultiple* lot) override;
    Tooltip* PrendsTooltip() override;
    void DonneSelection(std::int32_t& debut, std::int32_t& fin) override;
    void DonneTexteSelectionne(UniChaine& texte) override;
    // Cuts the text from `debut` (the range's end and the text are those of
    // the text's end and nothing: the controller truncates).
    void RemplaceTexte(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override;
    void GardeTexteEnAttente(std::int32_t debut) override;
    void OteTexteEnAttente() override;
    void EnleveSoulignements(std::int32_t debut, std::int32_t fin) override;
    bool EstVisible() override;
    void MetsTitrePrisme(const UniChaine& titre) override;
    bool FocusEstDansPanneauPrisme() override;
    void ActiveTexte() override;
    void OteDetectionsDansListe(const std::vector<Souligne*>* soulignes) override;
    void MetsSelection(std::int32_t debut, std::int32_t fin) override;
    void MetsEditable(bool editable) override;
    void AmeneAuPremierPlan() override;
    void RafraichirAffichage() override;
    void RafraichisListeDetections() override;
    void RafraichisToi() override;
    void AfficheTooltipDetection(int defile) override;
    void RecalculePredicat() override;
    void RemplaceParControleur(std::int32_t debut, std::int32_t fin, const UniChaine& texte) override;
    void ScrolleJusquaSelection(std::int32_t debut, std::int32_t fin, bool centre) override;
    void ScrolleSelectionAuMilieu(bool centre) override;
    void MontreSelection(std::int32_t debut, std::int32_t fin, bool defile, bool centre, std::int32_t debutPhrase,
                         std::int32_t finPhrase) override;
    void SelectionneDetectionDansListe(Souligne* souligne) override;
    void SelectionneDetection(std::int32_t debut, std::int32_t fin) override;
    void SelectionneLignePrisme(int ligne) override;
    void SimuleClicSurBouton(std::uint32_t commande, std::uint32_t touche, std::uint32_t modificateurs) override;
    void VideEditeur() override;
    bool EstPrincipale() override;
    Souligne* CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton) override;
    std::int32_t DonneTailleSouligne() override;
    void DessineSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin) override;
    IGestionnaireUndo* DonneGestionnaireUndo() override { return this; }
    void DonneTexte(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    std::int32_t DonneLongueurTexte() override;
    std::unique_ptr<FenAnaDet> CreeFenAnaDet() override;

    // ---- IGestionnaireUndo
    void DebuteGroupe(const UniChaine& titre) override;
    void EnregistreOperation(OperationUndo* operation) override;
    void TermineGroupe() override;
    bool PeutAnnuler() override;
    bool PeutRetablir() override;
    void VideHistorique() override;

    // ---- FenModule
    plat::ui::Fenetre* DonneFenetre() const override;
    void Montre() override {}
    void Ferme() override {}

    // ---- Served to the underline records and the controller's display
    // Erases a mark's record over [debut, fin): the mark's character 0xCA
    // there becomes a space; the temporary attributes go.
    void EffaceMarqueSouligne(Souligne* souligne, std::int32_t debut, std::int32_t fin);
    // Every temporary attribute of [debut, fin) removed.
    void EffaceAttributsPhrase(std::int32_t debut, std::int32_t fin);

    // The text colour of a code: 2 grey, 3 amber, 4 blue, any other black.
    static plat::ui::Couleur CouleurDeCode(int code);
    // The highlight colour of a prism: its own lightened by 0.6, else the
    // settings'.
    plat::ui::Couleur CouleurSurlignage(bool secondaire, std::uint16_t prisme) const;
    // A colour lightened toward white by the level.
    static plat::ui::Couleur Eclaircis(const plat::ui::Couleur& c, double niveau);

    // The calls made for operations of later parts of the window, in order.
    const std::vector<std::string>& Appels() const { return mesAppels; }

private:
    bool DansLeTexte(std::int32_t debut, std::int32_t fin);
    void Note(const char* appel) { mesAppels.emplace_back(appel); }

    std::unique_ptr<FenCorrecteurCocoa> monControleurCocoa;
    TooltipCocoa* monTooltipCocoa = nullptr;
    std::uint8_t monModeListe = 0;
    CtrlCorrecteur* monCtrl;
    std::vector<std::string> mesAppels;
};
