#pragma once
// The agent of a document of the vector-drawing program. It presents the
// front document as one flat text, its stories in index order (positions
// are characters), reads that text from the host whenever asked, and works
// on the host's selection through the host's own select, scroll and redraw
// events. A selected run of text gives its range
// in its story; selected text frames (or groups, read as their frames)
// give the range from the start of their story to the end of the last
// selected frame; anything else, or nothing, the whole document.
//
// Built anew for each request; it knows its document once TexteurExiste
// found it, and follows it by name when the host reorders its documents.

#include <cstdint>
#include <vector>

#include "connectors/publishing/AgentMiseEnPage.h"
#include "connectors/publishing/ApplicationIllustrator.h"
#include "connectors/publishing/DocumentIllustrator.h"
#include "connectors/publishing/ElementCadreIllustrator.h"
#include "connectors/publishing/ElementIllustrator.h"
#include "connectors/publishing/LecteurSelectionIllustrator.h"
#include "connectors/publishing/ObjetIllustrator.h"

class TexteurIllustratorCS : public AgentMiseEnPage {
public:
    static constexpr std::uint8_t kCodeTexteur = 27;
    // What the last selection reading found.
    static constexpr std::uint8_t kRien = LecteurSelectionIllustrator::kRien;
    static constexpr std::uint8_t kPlageTexte = LecteurSelectionIllustrator::kPlageTexte;
    static constexpr std::uint8_t kCadres = LecteurSelectionIllustrator::kCadres;

    explicit TexteurIllustratorCS(const plat::ProcessSerialNumber& psn);
    ~TexteurIllustratorCS() override;

    bool TexteurExiste() override;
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
    void Suspends() override;
    void RetourneAuTexteur() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference) override;
    void RemplaceMot(const UniChaine& mot) override;

    // Sets monDocument to the document of its name (the last one of that
    // name); false when none has it.
    bool RetrouveDocument();
    // Reads the host's selection (LecteurSelectionIllustrator over the
    // host's replies); answers maSorteSelection's value.
    std::uint8_t LisSelection();
    // The point of character p (from 1) of a story: its frame's horizontal
    // middle, and down its height in proportion to p's place in the frame.
    void DonnePointCaractere(long article, long p, long& x, long& y);
    // Recentres each view of the document on the point unless it lies
    // strictly inside the view.
    void MontrePoint(long x, long y);

    bool jeDoisSynchroniser = true;
    std::int32_t maFinDansArticle = 0;
    std::vector<ElementIllustrator> mesArticles;
    std::vector<ElementCadreIllustrator> mesCadresSelectionnes;
    std::int32_t monDebutDansArticle = 0;
    bool jeConnaisLeDocument = false;
    int monArticleCourant = 0;
    std::uint8_t maSorteSelection = kRien;
    ApplicationIllustrator monApplication;
    ObjetIllustrator monObjetApplication;
    DocumentIllustrator monDocument;

protected:
    std::size_t DonneNombrePieces() const override;
    std::int32_t DonneLongueurPiece(std::size_t i) const override;

private:
    // Selects [debut, fin) (moved back one at a box end) in its story and
    // shows it; the moved range in debut and fin.
    void Selectionne(std::int32_t& debut, std::int32_t& fin, std::int32_t reference);
    // The story the agent works in.
    ObjetIllustrator ArticleCourant() const;
};
