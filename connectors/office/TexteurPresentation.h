#pragma once
// What the agents of the two presentation programs share: the flat text of
// pieces (TexteMorceaux) they hand out, kept as two piece lists in one
// arena, one for the corrector and one for the tools, with the host state
// saved for each mode; the agent works in one mode at a time, and switching
// takes back the selection and the document end saved for the mode it
// enters. How the pieces and the states are read is each program's own.

#include <cstdint>
#include <memory>

#include "connectors/core/AgentTexteur.h"
#include "connectors/office/TexteMorceaux.h"

class Liste;
class Tas;

// The host state saved for one mode.
struct ContextePowerPoint {
    // The first selected slide (1-based; 1 when none).
    std::int32_t monNoDiapo = 1;
    // The selection in the flat text.
    std::int32_t monDebut = 0;
    std::int32_t maFin = 0;
    // The flat text's length.
    std::int32_t maFinDocument = 0;
    // View types (1 to 11) of the window's active pane and of the window.
    std::int32_t monTypePanneau = 1;
    // 0 none, 1 slides, 2 shapes, 3 text.
    std::int32_t monTypeSelection = 0;
    std::int32_t monTypeVue = 1;
    // Corrector only: the slides of the selection's slide range, and the
    // program's ID of the first one (0 when unreadable).
    std::int32_t monNbDiaposSelection = 0;
    std::int32_t monIdDiapo = 0;
    // The presentation's slides when the state was read.
    std::int32_t monNbDiapos = 0;
};

class TexteurPresentation : public AgentTexteur {
public:
    // The lists, pieces and texts all live in the arena, freed with it.
    ~TexteurPresentation() override;

    // The corrector's saved state is read again at the next correction (an
    // agent found again for a later one would otherwise correct the first
    // one's selection).
    void EnregistreCorrection() override;
    // The mode entered, with the selection and the document end saved for
    // it; the agent synchronises again.
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;

    // ---- Read by the tests and the pre-command checks
    const ContextePowerPoint& DonneContexteCorrecteur() const { return monContexteCorrecteur; }
    const ContextePowerPoint& DonneContexteOutils() const { return monContexteOutils; }
    Liste* DonneMorceauxCorrecteur() const { return mesMorceauxCorrecteur; }
    Liste* DonneMorceauxOutils() const { return mesMorceauxOutils; }
    bool TravaillePourLeCorrecteur() const { return jeTravaillePourLeCorrecteur; }

protected:
    explicit TexteurPresentation(std::uint8_t code);

    void MetsMode(bool pourCorrecteur);
    // The piece arithmetic over the current mode's list.
    TexteMorceaux& Morceaux();
    ContextePowerPoint& ContexteCourant()
    {
        return jeTravaillePourLeCorrecteur ? monContexteCorrecteur : monContexteOutils;
    }
    // An empty list in the arena.
    Liste* NouvelleListe();
    // An empty range at the end of a piece: it belongs to that piece, not to
    // the next one.
    bool EstEnFinDeBoite(std::int32_t debut, std::int32_t fin);

    // The host's state as an agent reads it: its view, active pane and
    // selection's kind, the first selected slide, the presentation's count
    // of slides, the selection's count of slides and the first one's
    // identifier (0 where the agent's host does not tell them); the text
    // selection is the agent's own.
    struct EtatHote {
        int vue = 1;
        int panneau = 1;
        int type = 0;
        std::int32_t noDiapo = 1;
        std::int32_t nbDiapos = 0;
        std::int32_t nbDiaposSelection = 0;
        std::int32_t idDiapo = 0;
    };
    // Notes the state read: the tools' context takes it each time; the
    // corrector's once until its correction is recorded, a caret in a frame
    // then standing for its shape. The current view follows in both modes.
    void NoteEtatHote(EtatHote etat);

    Liste* mesMorceauxCorrecteur = nullptr;
    Liste* mesMorceauxOutils = nullptr;
    std::unique_ptr<Tas> monTas;
    TexteMorceaux monTexte;
    bool jeTravaillePourLeCorrecteur = true;
    bool jeDoisResynchroniser = true;
    bool monContexteCorrecteurEstLu = false;
    int maVueCourante = 1;
    ContextePowerPoint monContexteCorrecteur;
    ContextePowerPoint monContexteOutils;
};
