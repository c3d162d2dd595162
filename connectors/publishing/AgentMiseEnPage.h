#pragma once
// The common base of the publishing programs' agents. Each presents its
// document to the corrector as one flat text of pieces (stories, and for
// some hosts the cells and footnotes that follow them) laid end to end,
// nothing standing between two pieces: a flat position is the lengths of
// the pieces before it plus an offset in its piece. Knowing only how many
// pieces there are and how long each is, the base answers where the piece
// holding a position ends and whether a selection lies at a piece's end;
// an agent working on its selected object alone has no piece to cut at.

#include <cstddef>
#include <cstdint>

#include "connectors/core/AgentTexteur.h"

class AgentMiseEnPage : public AgentTexteur {
public:
    explicit AgentMiseEnPage(std::uint8_t sorte);
    ~AgentMiseEnPage() override;

    // The end of the first piece whose end exceeds the position; the
    // document's end past the last piece, or when the agent works on its
    // selected object alone.
    std::int32_t DonnePosFinBoite(std::int32_t position) override;

protected:
    // The pieces of the flat text as last read, in order.
    virtual std::size_t DonneNombrePieces() const = 0;
    virtual std::int32_t DonneLongueurPiece(std::size_t i) const = 0;
    // Whether the flat text is the selected object alone, not the pieces.
    virtual bool TravailleSurObjetSeul() const { return false; }

    // Whether a selection of [debut, fin) at the reference position lies
    // at the end of a piece (past the document end, or an empty range just
    // after the last character of the piece before it).
    bool EstEnFinDeBoite(std::int32_t debut, std::int32_t fin, std::int32_t reference);
};
