#pragma once
// The host text agent of a presentation open in the later presentation
// program (kind 38), for the corrector and the tools. A presentation has no
// single text: the agent hands out one flat text made of pieces (the text of
// one frame of one shape, or of one table cell, on a slide, a notes page or
// a master; TexteMorceaux), chosen from what the user had selected and the
// view the program shows: the text selection alone, the selected shapes,
// the selected slides, or, with nothing selected, every slide from the
// current one to the end (or the current master).
//
// It keeps two piece lists and two saved host states side by side, one for
// the corrector and one for the tools, and works in one mode at a time.
// Every exchange goes through the program's object references
// (ObjetPowerPoint), which never throw: a presentation closed behind the
// agent's back yields empty lists and a dead document.
//
// The program's first release of its 2008 version cannot report its
// selection: the agent then corrects the whole presentation and cannot
// replace a word chosen in a dictionary.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "connectors/office/ObjetPowerPoint.h"
#include "connectors/office/TexteMorceaux.h"
#include "connectors/office/TexteurPresentation.h"

class Liste;
class Tas;

class TexteurPowerPoint2008 : public TexteurPresentation {
public:
    static constexpr std::uint8_t kCodeTexteur = 38;

    // View types as the agent numbers them.
    static constexpr int kVueDiapo = 1;
    static constexpr int kVueMasqueDiapos = 2;
    static constexpr int kVueNotes = 3;
    static constexpr int kVueMasqueDocument = 4;
    static constexpr int kVueMasqueNotes = 5;
    static constexpr int kVuePlan = 6;
    static constexpr int kVueTrieuse = 7;
    static constexpr int kVueMasqueTitre = 8;
    static constexpr int kVueNormale = 9;
    static constexpr int kVueApercu = 10;
    static constexpr int kVueMiniatures = 11;

    TexteurPowerPoint2008();
    ~TexteurPowerPoint2008() override;

    // ---- Overrides
    // Binds the references and reads the program's version; always true.
    bool TexteurExiste() override;
    // Corrector mode: reads the host state and builds the corrector list.
    bool InitPourCorrecteur() override;
    // Tools mode: reads the host state and builds the tools list (the text
    // of the shape holding the text selection).
    void InitPourOutils() override;
    // Restores the program's view and selection for the corrector and
    // builds its list again from the program's current text.
    void SynchronisePositions() override;
    // The program's text of the range still is the copy's (a line break,
    // which the copy shows as a paragraph end, never is).
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\r"; }
    // Writes the range into its shape's text and patches its piece; an
    // empty range is widened to a neighbouring character first.
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    // The presentation's window is gone (selecting it brings it to the
    // front of the program).
    bool DocEstMort() override;
    void RetourneAuTexteur() override;
    void Suspends() override;
    void SelectionneApresRemplace(std::int32_t) override {}
    // Shows the range's slide (or master) in the view of the correction and
    // selects its characters in their shape.
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    // The program's text selection replaced by the word.
    void RemplaceMot(const UniChaine& texte) override;

    // ---- Added
    // The program's process and the presentation's window name (at most
    // 255 bytes), the document's name. The toolkit's error is thrown when
    // the program's address cannot be made.
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);

    // ---- Before a command runs on the agent: true when it may go on;
    // otherwise the agent has shown why not.
    bool PeutAppelerCorrecteur();
    bool PeutAppelerOutils();

    // The alert with a "do not show again" box, kept under `cle`: the
    // application installs its own at start-up (null puts back the plain
    // one, a warning shown every time).
    using AlerteSelonPreference =
        std::function<void(const UniChaine& message, const UniChaine& information, const UniChaine& cle)>;
    static void MetsAlerteSelonPreference(AlerteSelonPreference alerte);

    // ---- Read by the tests and the pre-command checks
    bool PeutUtiliserSelection() const { return jePeuxUtiliserLaSelection; }
    bool EstOffice2011() const { return jeSuisOffice2011; }

    // The window's view (V) and its active pane's (P) accept a correction.
    static bool VueAccepteCorrection(int vue, int panneau);
    // A saved state can be worked on (the tools refuse the outline pane).
    static bool PeutTravailler(const ContextePowerPoint& contexte, bool pourOutils);
    // Slide, handout, notes and title masters.
    static bool EstVueMasque(int vue);

private:
    // Where a shape was found in its container: its index (0: not found)
    // and, for a table cell, the cell's row and column.
    struct IndexForme {
        std::int32_t forme = 0;
        std::int32_t rangee = 0;
        std::int32_t colonne = 0;
    };

    // ---- Reading the host state
    void LisEtat();
    int DonneTypeSelection(int vue, int panneau) const;
    void LisSelectionTexte(int typeSelection, int vue, int panneau, std::int32_t& debut, std::int32_t& fin) const;
    // The first selected slide (smallest index, at least 1), its ID (0 when
    // none) and the slides of the selection's slide range, at most `nbDiapos`.
    void LisPlageDiapos(std::int32_t nbDiapos, std::int32_t& no, std::int32_t& id, std::int32_t& nb) const;
    std::int32_t PremiereDiapoSelection() const;

    // ---- Pieces
    ObjetPowerPoint DonneMasque(int vue) const;
    void AjouteMorceau(Liste& liste, std::int32_t diapo, std::int32_t forme, const ObjetPowerPoint& objetForme,
                       std::int32_t rangee, std::int32_t colonne);
    void AjouteMorceauxForme(Liste& liste, std::int32_t diapo, std::int32_t forme, const ObjetPowerPoint& objetForme);
    void AjouteMorceauxConteneur(Liste& liste, std::int32_t diapo, const ObjetPowerPoint& conteneur);
    // The shape named `nom` in `conteneur`, a table's cells looked at
    // before the table itself; an empty name is found nowhere.
    static IndexForme DonneIndexForme(const ObjetPowerPoint& conteneur, const std::string& nom);
    // The same in the first slide of the selection's slide range (its
    // notes page in the notes page view, whose shapes the pieces name).
    IndexForme DonneIndexFormeSelection(const ObjetPowerPoint& objetForme, int vue) const;
    // The selected shape's pieces (shape 1 of the selection's shapes) as
    // the corrector takes it when a single shape is selected.
    void AjouteFormeSelectionnee(Liste& liste, std::int32_t diapo, int vue);
    // The text of the shape holding the text selection, alone in `liste`.
    void LisMorceauOutils(Liste& liste, int vue, int panneau);
    void ConstruisListeCorrecteur();
    // The message of a view no command may be called from; true when one
    // was shown.
    bool VerifieAffichage();
    // No presentation, or a slide show running: its message, false.
    bool PeutAppeler();

    // ---- Writing and selecting
    // The shape of a piece in view `vue` (a table's cell for a table).
    ObjetPowerPoint DonneFormeMorceau(const MorceauTexte& morceau, int vue) const;
    // The characters of [debut, fin) in their piece's shape.
    ObjetPowerPoint DonneCaracteresMorceau(const MorceauTexte& morceau, std::int32_t debut, std::int32_t fin);
    void ActivePanneau(const ObjetPowerPoint& panneau);
    void RetablisSelectionFormes();
    // The first slide of the correction found again by its ID when slides
    // were added or removed; slide 1 when it is gone.
    void RetrouveDiapo();

    std::unique_ptr<AdressePowerPoint> monAdresse;
    ObjetPowerPoint monApplication;
    ObjetPowerPoint maFenetre;
    ObjetPowerPoint maPresentation;
    ObjetPowerPoint maSelection;
    bool jePeuxUtiliserLaSelection = false;
    bool jeSuisOffice2011 = false;
};
