#include "connectors/publishing/AgentMiseEnPage.h"

AgentMiseEnPage::AgentMiseEnPage(std::uint8_t sorte) : AgentTexteur(sorte) {}

AgentMiseEnPage::~AgentMiseEnPage() = default;

std::int32_t AgentMiseEnPage::DonnePosFinBoite(std::int32_t position)
{
    if (TravailleSurObjetSeul()) return maFinDocument;
    std::int32_t s = 0;
    const std::size_t n = DonneNombrePieces();
    for (std::size_t i = 0; i < n; ++i) {
        s += DonneLongueurPiece(i);
        if (s > position) return s;
    }
    return maFinDocument;
}

bool AgentMiseEnPage::EstEnFinDeBoite(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    if (fin > maFinDocument) return true;
    return debut > 0 && debut == fin && debut == reference && DonnePosFinBoite(debut - 1) == debut;
}
