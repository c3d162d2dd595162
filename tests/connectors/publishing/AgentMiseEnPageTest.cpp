// The publishing agents' common base over a flat text of pieces given by
// their lengths.

#include "connectors/publishing/AgentMiseEnPage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

class Pieces : public AgentMiseEnPage {
public:
    explicit Pieces(std::vector<std::int32_t> l) : AgentMiseEnPage(0), longueurs(std::move(l))
    {
        for (std::int32_t n : longueurs) maFinDocument += n;
    }
    using AgentMiseEnPage::EstEnFinDeBoite;

    std::vector<std::int32_t> longueurs;
    bool objetSeul = false;

protected:
    std::size_t DonneNombrePieces() const override { return longueurs.size(); }
    std::int32_t DonneLongueurPiece(std::size_t i) const override { return longueurs[i]; }
    bool TravailleSurObjetSeul() const override { return objetSeul; }
};

}  // namespace

TEST(AgentMiseEnPage, APositionEndsWithThePieceHoldingItAndPastThemAllWithTheDocument)
{
    Pieces p({10, 0, 5, 7});
    struct Cas {
        std::int32_t position, fin;
    };
    // An empty piece holds no position; the end of a piece belongs to the next.
    for (const Cas c :
         {Cas{0, 10}, Cas{9, 10}, Cas{10, 15}, Cas{14, 15}, Cas{15, 22}, Cas{21, 22}, Cas{22, 22}, Cas{40, 22}})
        EXPECT_EQ(p.DonnePosFinBoite(c.position), c.fin) << c.position;
    // Working on the selected object alone, there is no piece to cut at.
    p.objetSeul = true;
    EXPECT_EQ(p.DonnePosFinBoite(3), 22);
    Pieces vide({});
    EXPECT_EQ(vide.DonnePosFinBoite(0), 0);
}

TEST(AgentMiseEnPage, ASelectionLiesAtAPiecesEndOnlyAsAnEmptyRangeRightAfterItOrPastTheDocument)
{
    Pieces p({10, 5});
    struct Cas {
        std::int32_t debut, fin, reference;
        bool enFin;
    };
    for (const Cas c : {Cas{10, 10, 10, true}, Cas{15, 15, 15, true}, Cas{3, 16, -1, true}, Cas{10, 12, 10, false},
                        Cas{10, 10, 12, false}, Cas{5, 5, 5, false}, Cas{0, 0, 0, false}})
        EXPECT_EQ(p.EstEnFinDeBoite(c.debut, c.fin, c.reference), c.enFin)
            << c.debut << " " << c.fin << " " << c.reference;
}
