#include "connectors/peers/ClientTexoProtoTexteurOo.h"

#include <utility>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/TexoProtoTexteurOo.h"

using plat::ValeurIPC;

namespace {

bool Envoie(const std::string& nom, const char* selecteur, std::vector<ValeurIPC> arguments, bool* envoye,
            ValeurIPC* resultat = nullptr)
{
    const bool ok = EnvoieTexoProto(nom.c_str(), selecteur, std::move(arguments), resultat);
    if (envoye != nullptr) *envoye = ok;
    return ok;
}

std::int32_t Entier(const std::string& nom, const char* selecteur, std::vector<ValeurIPC> arguments, bool* envoye)
{
    ValeurIPC r;
    std::int32_t e = 0;
    return Envoie(nom, selecteur, std::move(arguments), envoye, &r) && LisEntierTexoProto(r, e) ? e : 0;
}

}  // namespace

void ClientTexoProtoTexteurOo::InitPourCorrecteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, texoproto::kInitPourCorrecteur, {}, envoye);
}

void ClientTexoProtoTexteurOo::InitPourOutils(const std::string& nom, bool* envoye)
{
    Envoie(nom, texoproto::kInitPourOutils, {}, envoye);
}

void ClientTexoProtoTexteurOo::SynchronisePositions(const std::string& nom, bool* envoye)
{
    Envoie(nom, texoproto::kSynchronisePositions, {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneDebutSelDsTexte(const std::string& nom, bool* envoye)
{
    return Entier(nom, texoproto::kDonneDebutSelDsTexte, {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneFinDoc(const std::string& nom, bool* envoye)
{
    return Entier(nom, texoproto::kDonneFinDoc, {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneFinSelDsTexte(const std::string& nom, bool* envoye)
{
    return Entier(nom, texoproto::kDonneFinSelDsTexte, {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonnePosFinBoite(const std::string& nom, std::int32_t pos, bool* envoye)
{
    return Entier(nom, texoproto::kDonnePosFinBoite, {ValeurIPC::Entier32(pos)}, envoye);
}

UniChaine ClientTexoProtoTexteurOo::DonneRetourDeCharriot(const std::string& nom, bool* envoye)
{
    ValeurIPC r;
    return Envoie(nom, texoproto::kDonneRetourDeCharriot, {}, envoye, &r) ? AnnuairePairs::EnTexte(r) : UniChaine();
}

void ClientTexoProtoTexteurOo::SelectionneIntervalle(const std::string& nom, std::int32_t debut, std::int32_t fin,
                                                     bool* envoye)
{
    Envoie(nom, texoproto::kSelectionneIntervalle, {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)}, envoye);
}

void ClientTexoProtoTexteurOo::SelectionneApresRemplace(const std::string& nom, std::int32_t n, bool* envoye)
{
    Envoie(nom, texoproto::kSelectionneApresRemplace, {ValeurIPC::Entier32(n)}, envoye);
}

void ClientTexoProtoTexteurOo::RetourneAuTexteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, texoproto::kRetourneAuTexteur, {}, envoye);
}

void ClientTexoProtoTexteurOo::RompsLienCorrecteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, texoproto::kRompsLienCorrecteur, {}, envoye);
}

bool ClientTexoProtoTexteurOo::DocEstMort(const std::string& nom, bool* envoye)
{
    ValeurIPC r;
    return Envoie(nom, texoproto::kDocEstMort, {}, envoye, &r) && AnnuairePairs::EnBooleen(r);
}
