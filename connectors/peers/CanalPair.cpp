/*
 * Carries requests to one peer's text server and gives defaults once the link is invalid. Plain
 * getters and commands go straight to the client classes; questions answered later go through
 * ReponsePair, which is given a lambda that sends the message and yields an optional number.
 * InitialiseTexteur obtains the identifier that Synchronise and DocEstMort send again, so it comes
 * before them. Only Synchronise makes the link invalid, and nothing after construction makes it
 * valid again.
 */
#include "connectors/peers/CanalPair.h"

#include <utility>

#include "connectors/peers/ClientPair.h"
#include "connectors/peers/ClientTexoProtoTexteurOo.h"
#include "connectors/peers/InterfaceAgentTexteur.h"
#include "connectors/peers/ReponsePair.h"
#include "platform/sys/Journal.h"

using Oo = ClientTexoProtoTexteurOo;

CanalPair::CanalPair(std::string nomPair) : monNomPair(std::move(nomPair))
{
    ReponsePair::Donne();
    monEstValide = true;
}

bool CanalPair::Synchronise()
{
    if (!monEstValide) return false;
    // Asked from inside another wait: nothing can be sent, which says
    // nothing of the peer; the link stays as it is.
    if (SynchronisationImpossible()) return false;
    ClientPair::InitialiseCommunication(monNomPair, monIdentCommunication);
    // Up to 50 slices of 0.25 s, that is 12.5 s; the lambda reports whether the message left.
    auto r = ReponsePair::Donne().AttendsReponse(
        kTranchesLongues,
        [&] {
            bool envoye = false;
            Oo::SynchronisePositions(monNomPair, &envoye);
            return envoye;
        },
        monNomPair);
    // Only the absence of an answer counts, not its number: an answer of 0 keeps the link valid.
    if (!r) monEstValide = false;
    return r.has_value();
}

bool CanalPair::SynchronisationImpossible() const
{
    if (!ReponsePair::Donne().AttenteEnCours()) return false;
    plat::JournalF("pairs", "%s : synchronisation demandée pendant une attente, remise", monNomPair.c_str());
    return true;
}

bool CanalPair::DocEstMort()
{
    // An invalid link counts as a dead document, not as an unknown one.
    if (!monEstValide) return true;
    ClientPair::InitialiseCommunication(monNomPair, monIdentCommunication);
    bool envoye = false;
    bool mort = false;
    auto r = ReponsePair::Donne().AttendsReponse(
        kTranchesCourtes,
        [&] {
            mort = Oo::DocEstMort(monNomPair, &envoye);
            // When the call itself already says dead there is no late answer to wait for, so the
            // lambda reports false as if nothing had been sent.
            return envoye && !mort;
        },
        monNomPair);
    // mort tells that direct yes from a failure, though both give true. Silence also counts as
    // dead here, but unlike in Synchronise the link stays valid.
    if (mort || !r) return true;
    return *r != 0;
}

UniChaine CanalPair::DonneBlocPair(std::int32_t debut, std::int32_t fin)
{
    // An empty range (debut equal to fin) is still sent; only negative or reversed bounds are
    // stopped.
    if (!monEstValide || debut < 0 || fin < debut) return UniChaine();
    return ClientPair::DonneBloc(monNomPair, debut, fin);
}

UniChaine CanalPair::DonneBloc(std::int32_t debut, std::int32_t fin)
{
    if (!monEstValide) return UniChaine();
    // In tools mode a selection that is not empty wins whatever range was asked for; debut and fin
    // matter only without one.
    if (monModeOutils) {
        UniChaine selection = DonneTexteSelectionnay();
        if (!selection.EstVide()) return selection;
    }
    return DonneBlocPair(debut, fin);
}

UniChaine CanalPair::DonneTexteSelectionnay()
{
    return monEstValide ? ClientPair::DonneTexteSelectionnay(monNomPair) : UniChaine();
}

std::int32_t CanalPair::DonneDebutSelDsTexte()
{
    return monEstValide ? Oo::DonneDebutSelDsTexte(monNomPair) : 0;
}

std::int32_t CanalPair::DonneFinDoc()
{
    return monEstValide ? Oo::DonneFinDoc(monNomPair) : 0;
}

std::int32_t CanalPair::DonneFinSelDsTexte()
{
    return monEstValide ? Oo::DonneFinSelDsTexte(monNomPair) : 0;
}

std::int32_t CanalPair::DonnePosFinBoite(std::int32_t pos)
{
    // Failure is -1 here, where the other position getters give 0 on an invalid link.
    if (!monEstValide) return -1;
    auto r = ReponsePair::Donne().AttendsReponse(
        kTranchesCourtes,
        [&] {
            bool envoye = false;
            Oo::DonnePosFinBoite(monNomPair, pos, &envoye);
            return envoye;
        },
        monNomPair);
    return r ? *r : -1;
}

UniChaine CanalPair::DonneRetourDeCharriot()
{
    return monEstValide ? Oo::DonneRetourDeCharriot(monNomPair) : UniChaine();
}

UniChaine CanalPair::DonneTitreDoc()
{
    return monEstValide ? ClientPair::DonneTitreDoc(monNomPair) : UniChaine();
}

void CanalPair::InitPour(int mode)
{
    // Both flags are set before the validity test, so they follow the mode even on an invalid
    // link. Entering tools mode arms the skipping of one selection; any other mode disarms it.
    monModeOutils = monIgnoreSelection = (mode == InterfaceAgentTexteur::kModeOutils);
    if (!monEstValide) return;
    if (mode == InterfaceAgentTexteur::kModeCorrecteur) {
        Oo::InitPourCorrecteur(monNomPair);
    } else if (mode == InterfaceAgentTexteur::kModeOutils) {
        Oo::InitPourOutils(monNomPair);
    }
}

bool CanalPair::InitialiseTexteur()
{
    // Sent whether or not the link is valid: it is how a link opens.
    monIdentCommunication = ClientPair::DonneCommunicationID(monNomPair);
    ClientPair::InitialiseTexteur(monNomPair, monIdentCommunication);
    // This says only that the opening was attempted; Synchronise is what finds out whether the
    // peer answers.
    return true;
}

bool CanalPair::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    if (!monEstValide || debut < 0 || fin < debut) return false;
    auto r = ReponsePair::Donne().AttendsReponse(
        kTranchesLongues, [&] { return ClientPair::PeutCorriger(monNomPair, debut, fin, texte); }, monNomPair);
    // No answer in time is taken as a refusal.
    return r && *r != 0;
}

void CanalPair::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    if (!monEstValide || debut < 0 || fin < debut) return;
    // The change in the document's length: replacing [10, 14) by 6 characters gives 6 - 4 = 2, and
    // by an empty text -4.
    const std::int32_t delta = texte.Longueur() - (fin - debut);
    ClientPair::CorrigeDansTexteur(monNomPair, debut, fin, delta, texte);
}

void CanalPair::RemplaceMot(const UniChaine& texte)
{
    if (monEstValide) ClientPair::RemplaceMot(monNomPair, texte);
}

void CanalPair::RetourneAuTexteur()
{
    if (monEstValide) Oo::RetourneAuTexteur(monNomPair);
}

void CanalPair::RompsLienCorrecteur()
{
    if (monEstValide) Oo::RompsLienCorrecteur(monNomPair);
}

void CanalPair::SelectionneApresRemplace(std::int32_t n)
{
    if (monEstValide) Oo::SelectionneApresRemplace(monNomPair, n);
}

void CanalPair::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    if (!monEstValide) return;
    // One-shot: the first selection after entering tools mode is swallowed, the next one is sent.
    // As this precedes the range check, even a range that is not valid uses up the skip.
    if (monIgnoreSelection) {
        monIgnoreSelection = false;
        return;
    }
    if (debut < 0 || fin < debut) return;
    Oo::SelectionneIntervalle(monNomPair, debut, fin);
}
