// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/ConflitsAnaphore.h"

bool EstMotDeCandidat(SArbre*, Anaphore*)
{
    return false;
}

bool GenreResoluAdmis(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool GenreDiscordantSelon(Anaphore*, bool, const MaillonParcours*)
{
    return false;
}

bool PersonneDiscordante(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool NombreFormeAccepteParVerbe(const MaillonParcours*)
{
    return false;
}

bool AccordDiscordant(SArbre*, const MaillonParcours*, SArbre*, Anaphore*, bool*, bool*, bool*)
{
    return false;
}

bool AccordParticipeDiscordant(SArbre*, SArbre*, const MaillonParcours*, Anaphore*, bool*)
{
    return false;
}

bool ExclutParDeterminant(Anaphore*, const MaillonParcours*, bool, uint8_t)
{
    return false;
}

bool ExclutParGenreDiscordant(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool ExclutSiDiscordantMarque(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool EstDiscordant(SArbre*, const MaillonParcours*, SArbre*, Anaphore*, bool*)
{
    return false;
}

Anaphore* CandidatLieSansConflit(Anaphore*, Anaphore*, const MaillonParcours*)
{
    return nullptr;
}

Anaphore* VerifieResultatFinal(const MaillonParcours*, Anaphore*, Anaphore*, bool*, bool*)
{
    return nullptr;
}

bool AutreReferentPourPronom(SArbre*, SArbre*, SArbre*)
{
    return false;
}

bool AutreReferentCompatible(SArbre*, SArbre*)
{
    return false;
}

bool AutreReferentDuCandidat(SArbre*, SArbre*, Anaphore*)
{
    return false;
}

bool ExclutParLien(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool ExclutParIntroducteur(Anaphore*, const MaillonParcours*)
{
    return false;
}

bool ExclutCoordination(Anaphore*, const MaillonParcours*, SArbre*, SArbre*)
{
    return false;
}

bool ExclutParObjet(const MaillonParcours*, SArbre*, Anaphore*)
{
    return false;
}

bool ParticipeExclut(const MaillonParcours*, SArbre*, Anaphore*, bool)
{
    return false;
}

SArbre* RemonteVerbes(const MaillonParcours*, bool (*)(SArbre* noeud))
{
    return nullptr;
}
