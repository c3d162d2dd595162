#include "engine/rules/AccordAdjectifEnAttente.h"

// Every answer here is neutral until the service it stands for is written
// (see the header).

// Waiting for the shared node predicates and the tests on known lexemes of
// the rules.
bool EstSujetCollectifOuCoordonneEnAttente(SArbre* /*noeud*/, bool& /*coordonne*/)
{
    return false;
}

bool EstCoordinationADeterminantCommunEnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool EstCoordinationGenreMixteEnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool EstPlurielPrecedeDeLexie606Ou608EnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool UnCoordonneASemantique1641OuTrait324Ou976EnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool NonNomOuATrait976EnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool MotNiAdjectifNiParticipeEnAttente(Mot* /*mot*/, void* /*argument*/)
{
    return false;
}

bool MotEstNomSansLectureConcurrenteEnAttente(Mot* /*mot*/, void* /*argument*/)
{
    return false;
}

bool EstLexie432_931_890OuSingulierFixeEnAttente(SArbre* /*noeud*/)
{
    return false;
}

bool EstLexie307AvantLexie519EnAttente(SArbre* /*determinant*/, SArbre* /*nom*/)
{
    return false;
}

bool EstDeterminantSingulierApresPrepositionEnAttente(SArbre* /*determinant*/, int /*code*/)
{
    return false;
}

bool GenreDeterminantPeutDiffererEnAttente(SArbre* /*nom*/, SArbre* /*determinant*/)
{
    return false;
}

bool CoordinationDemandeDeterminantPlurielEnAttente(SArbre* /*nom*/, SArbre* /*determinant*/, bool /*indefini*/)
{
    return false;
}

bool EstDeterminantSingulierPartageableEnAttente(SArbre* /*determinant*/, SArbre* /*nom*/)
{
    return false;
}

bool EstLexie184AvecParticipeDiscordantEnAttente(SArbre* /*noeud*/, SArbre* /*fils227*/)
{
    return false;
}

bool MotEstDeterminantNomPropreNombreOuPronomEnAttente(Mot* /*mot*/, void* /*argument*/)
{
    return false;
}

bool MotEstNomATrait218EnAttente(Mot* /*mot*/, void* /*argument*/)
{
    return false;
}

bool EstAdjectifMemeGenreEnAttente(SArbre* /*noeud*/, SArbre* /*determinant*/)
{
    return false;
}

// Waiting for the reading queries of the word services.
bool AIndicateurFormeEnAttente(const Mot* /*mot*/)
{
    return false;
}

bool ABit282EnAttente(const Mot* /*mot*/)
{
    return false;
}

bool EstDejaCorrigeEnAttente(const Mot* /*mot*/)
{
    return false;
}

bool EstContracteEnAttente(const Mot* /*mot*/)
{
    return false;
}

// Waiting for the shared agreement builders.
void VerifieAccordGenreNombreEnAttente(SArbre* /*a*/, SArbre* /*b*/, bool& /*nombreChange*/, bool& /*genreChange*/) {}

void AccordeAuSingulierSiVariableEnAttente(SArbre* /*noeud*/, bool& /*change*/) {}

void SignalePlurielApresDeEnAttente(SArbre* /*noeud*/) {}

void SignaleNeutreConstructionImpersonnelleEnAttente(SArbre* /*noeud*/) {}

void SignaleDesaccordNombreEnAttente(SArbre* /*nom*/, SArbre* /*determinant*/, uint8_t /*octet*/) {}

void VerifieNombreMotsToujoursSingulierOuPlurielEnAttente(SArbre* /*determinant*/, SArbre* /*nom*/) {}
