#include "connectors/publishing/AgentMiseEnPageAE.h"

#include <optional>

#include "connectors/core/UtilAE.h"
#include "connectors/publishing/DelaiAEProlonge.h"

AgentMiseEnPageAE::AgentMiseEnPageAE(std::uint8_t sorte, std::int32_t delaiHote)
    : AgentMiseEnPage(sorte), monDelaiHote(delaiHote)
{}

AgentMiseEnPageAE::~AgentMiseEnPageAE() = default;

void AgentMiseEnPageAE::RetourneAuTexteur()
{
    std::optional<DelaiAEProlonge> delai;
    if (monDelaiHote > 0) delai.emplace(monDelaiHote);
    UtilAE::EnvoieEvenementSimple(monAdresse, AEDesc(), plat::CodeQuatreCar("actv"), plat::CodeQuatreCar("misc"));
}

void AgentMiseEnPageAE::RemplaceMot(const UniChaine& mot)
{
    std::optional<DelaiAEProlonge> delai;
    if (monDelaiHote > 0) delai.emplace(monDelaiHote);
    UtilAE::RemplaceSelection(mot, monAdresse);
}

std::string AgentMiseEnPageAE::ConnaisHote(const plat::ProcessSerialNumber& psn, const char* nom)
{
    monPSN = psn;
    UtilAE::CreeAdresseClient(psn, monAdresse);
    std::string n = nom != nullptr ? std::string(nom).substr(0, 255) : std::string();
    MetsNomDocument(n);
    return n;
}

const AEDesc& AgentMiseEnPageAE::Application()
{
    static const AEDesc nul;
    return nul;
}

AEDesc AgentMiseEnPageAE::Index(long i, plat::OSType classe, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecIndex(i, classe, conteneur, spec);
    return spec;
}

AEDesc AgentMiseEnPageAE::Tous(plat::OSType classe, const AEDesc& conteneur)
{
    AEDesc spec;
    UtilAE::CreeSpecAbsolu(plat::CodeQuatreCar("all "), classe, conteneur, spec);
    return spec;
}

long AgentMiseEnPageAE::CleEntiere(const AEDesc& cle)
{
    if (cle.Type() != plat::typeSInt32) throw UtilAE::kErrMauvaisType;
    return UtilAE::LisEntierDesc(cle);
}
