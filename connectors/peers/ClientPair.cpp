#include "connectors/peers/ClientPair.h"

#include "connectors/peers/AnnuairePairs.h"

using plat::ValeurIPC;

namespace {

UniChaine Texte(const std::string& nom, const char* selecteur, std::vector<ValeurIPC> arguments = {})
{
    ValeurIPC r;
    return AnnuairePairs::Envoie(nom, selecteur, std::move(arguments), &r) ? AnnuairePairs::EnTexte(r) : UniChaine();
}

}  // namespace

bool ClientPair::InitialiseCommunication(const std::string& nom, const UniChaine& ident)
{
    return AnnuairePairs::Envoie(nom, "initialiseCommunication:", {AnnuairePairs::DeTexte(ident)});
}

bool ClientPair::InitialiseTexteur(const std::string& nom, const UniChaine& ident)
{
    return AnnuairePairs::Envoie(nom, "initialiseTexteur:", {AnnuairePairs::DeTexte(ident)});
}

UniChaine ClientPair::DonneCommunicationID(const std::string& nom)
{
    return Texte(nom, "donneCommunicationID");
}

UniChaine ClientPair::DonneTitreDoc(const std::string& nom)
{
    return Texte(nom, "donneTitreDoc");
}

UniChaine ClientPair::DonneTexteSelectionnay(const std::string& nom)
{
    return Texte(nom, "donneTexteSelectionnay");
}

UniChaine ClientPair::DonneBloc(const std::string& nom, std::int32_t debut, std::int32_t fin)
{
    return Texte(nom, "donneBloc:to:", {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin)});
}

bool ClientPair::PeutCorriger(const std::string& nom, std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    return AnnuairePairs::Envoie(nom, "peutCorriger:to:with:",
                                 {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin), AnnuairePairs::DeTexte(texte)});
}

bool ClientPair::CorrigeDansTexteur(const std::string& nom, std::int32_t debut, std::int32_t fin, std::int32_t delta,
                                    const UniChaine& texte)
{
    return AnnuairePairs::Envoie(nom, "corrigeDansTexteur:to:delta:with:",
                                 {ValeurIPC::Entier32(debut), ValeurIPC::Entier32(fin), ValeurIPC::Entier32(delta),
                                  AnnuairePairs::DeTexte(texte)});
}

bool ClientPair::RemplaceMot(const std::string& nom, const UniChaine& texte)
{
    return AnnuairePairs::Envoie(nom, "remplaceMot:", {AnnuairePairs::DeTexte(texte)});
}
