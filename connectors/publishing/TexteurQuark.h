#pragma once
// The agent of a document of the box-chain layout program. For the
// corrector it presents the document as one flat text: one story a chain
// of linked text boxes, spread by spread (within a spread in the reverse
// order of the chains' first boxes), each story once, under the spread of
// its first box; positions are characters. For the tools, and for the corrector when the correction
// started on a selection, it works on the story holding the selection.
//
// The host's special characters travel converted: a page, column or soft
// line break (7, 11, 12) reads as a line feed, the object mark 0 as 7, its
// flex space (15), punctuation space (16) and en space (its character
// code 202, carried as U+00A0) as U+2001, U+2008 and U+2000; the three
// spaces go back to the host's codes when a correction is written. The
// check before a correction applies only the space conversions, so that a
// range holding a break is refused.
//
// The host may answer slowly: every operation of the agent raises the
// toolkit's time-out to ten minutes for its own events and puts it back
// when it returns (or throws).

#include <cstdint>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/publishing/AgentMiseEnPageAE.h"
#include "connectors/publishing/BoiteQuark.h"

class TexteurQuark : public AgentMiseEnPageAE {
public:
    static constexpr std::uint8_t kCodeTexteur = 17;
    // Ten minutes, in ticks.
    static constexpr std::int32_t kDelaiHote = 36000;

    TexteurQuark();
    ~TexteurQuark() override;

    // The name of document 1 (empty when missing), then its "TLMD" set to
    // "CPCN"; errors ignored.
    static void DonneNomDocumentActif(const plat::ProcessSerialNumber& psn, std::string& nom);

    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t reference, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void PrepareRequete(int sorte, int a, int b, int c) override;
    void Suspends() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference) override;

    // The process and the document's name (at most 255 bytes).
    virtual void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);
    // The caret's offset in the current box's story made a flat position
    // (box key -1: nothing), clamped to the document.
    virtual void PlaceCurseur(long boite);
    virtual void ConstruisListes();
    virtual void Reconstruit();
    // Characters premier to dernier (from 1, inclusive) of a story's text
    // as last read, converted.
    virtual UniChaine LisTexteElement(const BoiteQuark& element, std::int32_t premier, std::int32_t dernier);
    // The key of the document's current box; -1 on an error.
    virtual long DonneBoiteCourante();
    virtual void LisPositionsSelection(std::int32_t& debut, std::int32_t& fin);
    // The positions a selection specifier gives in its story: a run of
    // characters, or an insertion point before ("prev") or after a
    // character; 0 and 0 for anything else.
    static void LisPositionsSpec(const AEDesc& objet, std::int32_t& debut, std::int32_t& fin);
    virtual void ConvertisTexteLu(UniChaine& texte);
    // The flat start of the story of a box key; -1 when none.
    virtual std::int32_t PositionDeBoite(long boite);
    virtual void LisArticleSelection();
    virtual void DeselectionneTout();
    virtual void CalculeFinDocument();

    // U+2001, U+2008 and U+2000 to the host's codes, in place.
    static void ConvertisEspacesEcrits(UniChaine& texte);
    // The three spaces of reading only.
    static void ConvertisEspacesLus(UniChaine& texte);

    void LisTexteObjet(const AEDesc& objet, std::int32_t debut, std::int32_t fin, UniChaine& texte);
    void LisTexteHote(std::int32_t debut, std::int32_t fin, UniChaine& texte);
    // The story specifier of an element.
    AEDesc SpecArticle(const BoiteQuark& element) const;
    // The first element whose end reaches `a` (a from 1), with its start.
    const BoiteQuark* TrouveElement(std::int32_t a, std::int32_t& debutElement) const;

    StAEDescriptor mesTextes;
    bool jeTravaillePourCorrecteur = false;
    std::vector<BoiteQuark> mesArticles;
    std::vector<BoiteQuark> mesSuites;
    bool jeDoisRelirePourCorrecteur = true;
    bool jeDoisRelirePourOutils = true;

protected:
    std::size_t DonneNombrePieces() const override;
    std::int32_t DonneLongueurPiece(std::size_t i) const override;
};
