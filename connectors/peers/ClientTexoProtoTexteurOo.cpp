#include "connectors/peers/ClientTexoProtoTexteurOo.h"

#include <utility>
#include <vector>

#include "connectors/peers/AnnuairePairs.h"

using plat::ValeurIPC;

namespace {

bool Envoie(const std::string& nom, const char* selecteur, std::vector<ValeurIPC> arguments, bool* envoye,
            ValeurIPC* resultat = nullptr)
{
    const bool ok = AnnuairePairs::Envoie(nom, selecteur, std::move(arguments), resultat);
    if (envoye != nullptr) *envoye = ok;
    return ok;
}

std::int32_t Entier(const std::string& nom, const char* selecteur, std::vector<ValeurIPC> arguments, bool* envoye)
{
    ValeurIPC r;
    return Envoie(nom, selecteur, std::move(arguments), envoye, &r) ? AnnuairePairs::EnEntier(r) : 0;
}

}  // namespace

void ClientTexoProtoTexteurOo::InitPourCorrecteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, "initPourCorrecteur", {}, envoye);
}

void ClientTexoProtoTexteurOo::InitPourOutils(const std::string& nom, bool* envoye)
{
    Envoie(nom, "initPourOutils", {}, envoye);
}

void ClientTexoProtoTexteurOo::SynchronisePositions(const std::string& nom, bool* envoye)
{
    Envoie(nom, "synchronisePositions", {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneDebutSelDsTexte(const std::string& nom, bool* envoye)
{
    return Entier(nom, "donneDebutSelDsTexte", {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneFinDoc(const std::string& nom, bool* envoye)
{
    return Entier(nom, "donneFinDoc", {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonneFinSelDsTexte(const std::string& nom, bool* envoye)
{
    return Entier(nom, "donneFinSelDsTexte", {}, envoye);
}

std::int32_t ClientTexoProtoTexteurOo::DonnePosFinBoite(const std::string& nom, std::int32_t pos, bool* envoye)
{
    return Entier(nom, "donnePosFinBoite:", {ValeurIPC::Entier32(pos)}, envoye);
}

UniChaine ClientTexoProtoTexteurOo::DonneRetourDeCharriot(const std::string& nom, bool* envoye)
{
    ValeurIPC r;
    return Envoie(nom, "donneRetourDeCharriot", {}, envoye, &r) ? AnnuairePairs::EnTexte(r) : UniChaine();
}

void ClientTexoProtoTexteurOo::SelectionneIntervalle(const std::string& nom, std::int32_t debut, std::int32_t fin,
                                                     bool* envoye)
{
    Envoie(nom, "selectionneIntervalle:to:", {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)}, envoye);
}

void ClientTexoProtoTexteurOo::SelectionneApresRemplace(const std::string& nom, std::int32_t n, bool* envoye)
{
    Envoie(nom, "selectionneApresRemplace:", {ValeurIPC::Entier32(n)}, envoye);
}

void ClientTexoProtoTexteurOo::RetourneAuTexteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, "retourneAuTexteur", {}, envoye);
}

void ClientTexoProtoTexteurOo::RompsLienCorrecteur(const std::string& nom, bool* envoye)
{
    Envoie(nom, "rompsLienCorrecteur", {}, envoye);
}

bool ClientTexoProtoTexteurOo::DocEstMort(const std::string& nom, bool* envoye)
{
    ValeurIPC r;
    return Envoie(nom, "docEstMort", {}, envoye, &r) && AnnuairePairs::EnBooleen(r);
}
