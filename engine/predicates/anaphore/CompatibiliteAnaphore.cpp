// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"

uint8_t GenreAAccorder(SArbre*, Anaphore*)
{
    return 0;
}

uint8_t NombreAAccorder(SArbre*, Anaphore*)
{
    return 0;
}

bool GenreNoeudAdmis(Anaphore*, SArbre*)
{
    return false;
}

void AjouteScoreMemeMot(Anaphore*, SArbre*) {}

void DecritQuantite(SArbre*, uint64_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint32_t*, SArbre**, bool) {}

void DecritNoeud(SArbre*, uint64_t*) {}

bool AFilsEpitheteOuAttribut(SArbre*, SArbre*)
{
    return false;
}

bool EstNomDeGenreDifferent(Mot*, uint8_t)
{
    return false;
}

bool EstNomSansDeterminantNonPluriel(SArbre*)
{
    return false;
}

bool EstRelatifAttributDemonstratif(SArbre*)
{
    return false;
}

bool ExclutReprisePar285(SArbre*, SArbre*)
{
    return false;
}

bool GenreCompatibleAvecNoeud(Anaphore*, SArbre*, bool)
{
    return false;
}

bool PersonneDeGenreNonMarque(SArbre*)
{
    return false;
}

bool GenresNoeudsCompatibles(SArbre*, SArbre*, bool)
{
    return false;
}

bool ADeterminantDeQuantite(SArbre*)
{
    return false;
}

bool ADeterminantLexie510Ou432(SArbre*)
{
    return false;
}

bool NombresNoeudsCompatibles(SArbre*, SArbre*)
{
    return false;
}

bool NombreCompatibleAvecNoeud(Anaphore*, SArbre*)
{
    return false;
}

bool NombresCompatibles(Anaphore*, Anaphore*)
{
    return false;
}

bool NoeudsCompatibles(SArbre*, SArbre*, bool)
{
    return false;
}

bool CandidatCompatibleAvecNoeud(Anaphore*, SArbre*, bool)
{
    return false;
}

bool AccordsIncompatibles(SArbre*, Anaphore*, bool*, bool*)
{
    return false;
}

bool AttributIncompatible(SArbre*, Anaphore*, bool*, bool*)
{
    return false;
}

bool NoeudsDiscordants(SArbre*, SArbre*, SArbre*, bool*, bool*, bool*, const MaillonParcours*)
{
    return false;
}
