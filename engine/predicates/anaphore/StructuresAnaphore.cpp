// Neutral until built: every test answers false, every search null.
#include "engine/predicates/anaphore/StructuresAnaphore.h"

bool AFilsDroit45(SArbre*)
{
    return false;
}

bool AFilsGauche57(SArbre*)
{
    return false;
}

bool AFils59(SArbre*)
{
    return false;
}

bool AFilsGauche255(SArbre*)
{
    return false;
}

bool AFils270(SArbre*)
{
    return false;
}

bool AFils270Lien(SArbre*, uint16_t)
{
    return false;
}

bool ValeurDeterminant(Anaphore*, uint8_t*)
{
    return false;
}

bool EstCoordinationSujetSeul(SArbre*)
{
    return false;
}

bool ContexteCiteOuEnumere(const MaillonParcours*)
{
    return false;
}

bool AmorceCitation(SArbre*)
{
    return false;
}

bool IncisePrecedeEnDebut(SArbre*)
{
    return false;
}

bool EstEnDebutDePhraseRappel(SArbre*)
{
    return false;
}

bool EstCategorieArbre122(SArbre*)
{
    return false;
}

bool EstCategorieArbre346(SArbre*)
{
    return false;
}

bool EstCategorieArbre280(SArbre*)
{
    return false;
}

bool EstAdjacentParFonction(SArbre*, const MaillonParcours*, uint16_t)
{
    return false;
}

bool EstNomOuAdjectifDetermine(SArbre*, SArbre*)
{
    return false;
}

bool EstPropositionAverbale(SArbre*)
{
    return false;
}

bool EpitheteLexie189Virgule(SArbre*, uint16_t)
{
    return false;
}

bool IntroducteurLexie458(SArbre*)
{
    return false;
}

bool EstDemonstratifNeutre(SArbre*)
{
    return false;
}

bool EstNominalOuPronom(SArbre*)
{
    return false;
}

bool SujetPronomSimple(SArbre*, SArbre*)
{
    return false;
}

SArbre* ChercheObjetSimple(SArbre*, uint16_t)
{
    return nullptr;
}

SArbre* ChercheObjetSeul(SArbre*, uint16_t)
{
    return nullptr;
}

SArbre* ChercheObjet(SArbre*)
{
    return nullptr;
}

bool MotEstGuillemet(Mot*)
{
    return false;
}

bool MotEstEnumerateur(Mot*)
{
    return false;
}

bool DeuxPointsSuiviDeGuillemet(SArbre*)
{
    return false;
}

bool EstSubordonnantOuConjonction(SArbre*)
{
    return false;
}

bool AutrePronomSujetDiscordant(SArbre*, Anaphore*, SArbre*)
{
    return false;
}

bool AutrePronomObjetDiscordant(SArbre*, Anaphore*, SArbre*)
{
    return false;
}

bool AutreObjetFeminin(SArbre*, SArbre*)
{
    return false;
}

bool AFilsSubordonnant154(SArbre*)
{
    return false;
}

bool ParticipeFemininSansObjetPronom(SArbre*)
{
    return false;
}

bool AttributPronomObjetSansEpithete(SArbre*, SArbre*)
{
    return false;
}

bool EstVerbeOuParticipe(SArbre*)
{
    return false;
}

bool MotATrait2050(Mot*)
{
    return false;
}
