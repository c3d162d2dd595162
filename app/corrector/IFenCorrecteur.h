#pragma once
// The interface through which the corrector controller drives its window:
// the shown text and its styles, the underlines, the list of detections,
// the selection, the title and the commands enabled. Offsets are character
// offsets in the window's text; a range is its first offset and the one
// after its end. Texts come in the engine's spaces already converted for
// display.
//
// The window also makes the underline records of the detections (in the
// pool the controller gives, kTailleSouligne bytes each) and draws them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/corrector/FenAnaDet.h"
#include "base/text/UniChaine.h"

class Affichage;
class IGestionnaireUndo;
class TraitementMultiple;
class Souligne;
class Tas;
class Tooltip;

// A line of the window's text, in the text view's coordinates.
struct sRectLigne {
    double x = 0;
    double y = 0;
    double largeur = 0;
    double hauteur = 0;
};

class IFenCorrecteur {
public:
    // Bytes of an underline record made by the window.
    static constexpr std::int32_t kTailleSouligne = 24;

    virtual ~IFenCorrecteur();

    virtual void MetsImpressionActive(bool active) = 0;
    virtual void ActualiseListeDetections() = 0;
    // Appends a sentence's text in a style (1 to 3).
    virtual void AjouteTexte(const UniChaine& texte, int style) = 0;
    // Removes the underline over [position, position + 1).
    virtual void ResouligneCaractere(Souligne* souligne, std::int32_t position) = 0;
    virtual void AffichePrismeRepartition() = 0;
    virtual void DonneRectLigne(sRectLigne& rect, std::int32_t position) = 0;
    virtual void EnleveSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin) = 0;
    // The five texts of the status line: sentences, words, errors, alerts,
    // ambiguities.
    virtual void AfficheStatsLocales(const std::array<UniChaine, 5>& textes) = 0;
    virtual void AfficheTitre(const UniChaine& titre) = 0;
    // Adds the rows of the records: at the end, or after the row of
    // `precedente` (first when null).
    virtual void AjouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin,
                                           Souligne* precedente) = 0;
    // Underlines (flag false) or highlights the range in a prism's colour.
    virtual void SouligneDetections(std::int32_t debut, std::int32_t fin, std::uint32_t couleur, bool drapeau) = 0;
    // The commands enabled, one bit per command.
    virtual void MetsActifs(std::uint32_t commandes) = 0;
    virtual void MetsChoixReglages(std::uint16_t choix) = 0;
    virtual void CacheFenetre() = 0;
    virtual void CentreSelectionDansListe() = 0;
    // Gives the range its style again.
    virtual void RafraichisTexte(std::int32_t debut, std::int32_t longueur, int style) = 0;
    // The list shown under the text: 0 corrections, 1 a prism's detections, 2
    // the same with their context.
    virtual void ChangeDeModeDetections(std::uint8_t mode) = 0;
    // A batch goes on in slices: the window owns the record, shows the
    // progress and runs TraiteTranche until it answers false, then Termine
    // and deletes it.
    virtual void CommenceDetectionsMultiples(TraitementMultiple* lot) = 0;
    // The window's tooltip object; the caller owns it from then on.
    virtual Tooltip* PrendsTooltip() = 0;
    virtual void DonneSelection(std::int32_t& debut, std::int32_t& fin) = 0;
    virtual void DonneTexteSelectionne(UniChaine& texte) = 0;
    // Replaces the range of the text (with nothing: cuts it).
    virtual void RemplaceTexte(std::int32_t debut, std::int32_t fin, const UniChaine& texte) = 0;
    // The text from `debut` to the end, whose sentences are to be shown
    // again (the host's text re-read after an edit), left on screen until
    // the sentences appended next take its place, so that the writer's
    // text never goes blank meanwhile. A window that cannot keep it cuts it.
    virtual void GardeTexteEnAttente(std::int32_t debut) { RemplaceTexte(debut, DonneLongueurTexte(), UniChaine()); }
    // What is left of that text once every sentence is shown again goes.
    virtual void OteTexteEnAttente() {}
    virtual void EnleveSoulignements(std::int32_t debut, std::int32_t fin) = 0;
    virtual bool EstVisible() = 0;
    virtual void MetsTitrePrisme(const UniChaine& titre) = 0;
    virtual bool FocusEstDansPanneauPrisme() = 0;
    // Makes the text view first responder.
    virtual void ActiveTexte() = 0;
    // Removes the rows of the records; all of them with null.
    virtual void OteDetectionsDansListe(const std::vector<Souligne*>* soulignes) = 0;
    virtual void MetsSelection(std::int32_t debut, std::int32_t fin) = 0;
    virtual void MetsEditable(bool editable) = 0;
    virtual void AmeneAuPremierPlan() = 0;
    virtual void RafraichirAffichage() = 0;
    virtual void RafraichisListeDetections() = 0;
    virtual void RafraichisToi() = 0;
    virtual void AfficheTooltipDetection(int valeur) = 0;
    virtual void RecalculePredicat() = 0;
    virtual void RemplaceParControleur(std::int32_t debut, std::int32_t fin, const UniChaine& texte) = 0;
    virtual void ScrolleJusquaSelection(std::int32_t debut, std::int32_t fin, bool centre) = 0;
    virtual void ScrolleSelectionAuMilieu(bool drapeau) = 0;
    virtual void MontreSelection(std::int32_t debut, std::int32_t fin, bool defile, bool centre,
                                 std::int32_t debutPhrase, std::int32_t finPhrase) = 0;
    virtual void SelectionneDetectionDansListe(Souligne* souligne) = 0;
    virtual void SelectionneDetection(std::int32_t debut, std::int32_t fin) = 0;
    virtual void SelectionneLignePrisme(int ligne) = 0;
    virtual void SimuleClicSurBouton(std::uint32_t commande, std::uint32_t touche, std::uint32_t modificateurs) = 0;
    virtual void VideEditeur() = 0;
    // Whether the window is the application's main window.
    virtual bool EstPrincipale() = 0;

    // ---- Alerts over the window
    // A translucent alert over the window: a title and a text (nothing by
    // default).
    virtual void AfficheAlerteTranslucide(const UniChaine& /*titre*/, const UniChaine& /*texte*/) {}

    // ---- Underline records

    // A new underline record in the pool: the kind's low four bits, the
    // sentence and the token, state 0, listed and erased.
    virtual Souligne* CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton) = 0;
    virtual std::int32_t DonneTailleSouligne() { return kTailleSouligne; }
    // Draws the record's underline over the range in its kind and state.
    virtual void DessineSoulignement(Souligne* souligne, std::int32_t debut, std::int32_t fin) = 0;
    // The window's undo manager, null for none.
    virtual IGestionnaireUndo* DonneGestionnaireUndo() = 0;

    // ---- The tools
    // The text of [debut, fin) of the window's text and its length (empty
    // and 0 by default).
    virtual void DonneTexte(std::int32_t /*debut*/, std::int32_t /*fin*/, UniChaine& texte) { texte = UniChaine(); }
    virtual std::int32_t DonneLongueurTexte() { return 0; }
    // A new detailed-analysis window for this window, shown in front (null
    // when it cannot be made).
    virtual std::unique_ptr<FenAnaDet> CreeFenAnaDet() { return nullptr; }
};
