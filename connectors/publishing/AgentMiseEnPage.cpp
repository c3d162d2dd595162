#include "connectors/publishing/AgentMiseEnPage.h"

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CodesAE.h"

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

std::string AgentMiseEnPage::ConnaisHote(const plat::ProcessSerialNumber& psn, const char* nom, AEDesc& adresse)
{
    monPSN = psn;
    UtilAE::CreeAdresseClient(psn, adresse);
    std::string n = nom != nullptr ? std::string(nom).substr(0, 255) : std::string();
    MetsNomDocument(n);
    return n;
}

const AEDesc& AgentMiseEnPage::Application()
{
    static const AEDesc nul;
    return nul;
}

AEDesc AgentMiseEnPage::Index(long i, plat::OSType classe, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecIndex(i, classe, conteneur, spec);
    return spec;
}

AEDesc AgentMiseEnPage::Tous(plat::OSType classe, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecAbsolu(plat::CodeQuatreCar("all "), classe, conteneur, spec);
    return spec;
}

long AgentMiseEnPage::CleEntiere(const AEDesc& cle)
{
    if (cle.Type() != plat::typeSInt32) throw UtilAE::kErrMauvaisType;
    return UtilAE::LisEntierDesc(cle);
}
