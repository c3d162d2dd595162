#include "engine/parse/ServicesArbreParse.h"

SArbre* DonneComplementCondition(const typCadreNoeud* /*cadre*/)
{
    return nullptr;
}

SArbre* DonneAuxiliaireEllipse(const SArbre* /*proposition*/)
{
    return nullptr;
}

SArbre* TraiteNouvelleFeuille(SArbre* feuille, Tas* /*tas*/)
{
    return feuille;
}

bool DemandeSujetImplicite(const SArbre* /*noeud*/)
{
    return false;
}

void ConstruitFonction13(SArbre* /*noyau*/, SArbre* /*dependant*/, const RegleBinaire* /*regle*/, Tas* /*tas*/,
                         int /*coteEllipse*/)
{}

int DonneTempsVerbe(const SArbre* /*noeud*/)
{
    return 0;
}

bool PondereParallelisme(const SArbre* /*aligne*/, const SArbre* /*modele*/, int /*fonction*/)
{
    return true;
}

bool PeutRemplacerFils(const SArbre* /*modele*/, const SArbre* /*candidat*/, const SArbre* /*proposition*/,
                       int /*fonction*/)
{
    return false;
}

bool PondereAccordSujetEllipse(const SArbre* /*noeud*/, const Coordonnant* /*coordination*/, void* /*partiel*/)
{
    return true;
}

bool VerifieSujetEllipse(const SArbre* /*noeud*/, const Coordonnant* /*coordination*/, void* /*partiel*/)
{
    return false;
}

bool VerifieAuxiliaireEllipse(const SArbre* /*noeud*/, const Coordonnant* /*coordination*/, void* /*partiel*/,
                              const SArbre* /*proposition*/)
{
    return false;
}

bool EstCategorieEmballee(int /*categorie*/)
{
    return false;
}

bool VerifieSujetCoordination(const SArbre* /*proposition*/, const SArbre* /*sujet*/)
{
    return false;
}

bool VerifieFilsCoordination(const SArbre* /*noeud*/, const SArbre* /*proposition*/)
{
    return false;
}

bool SontMarquesIncompatibles(std::uint64_t /*a*/, std::uint64_t /*b*/)
{
    return false;
}

int DonneQuantite(const SArbre* /*noeud*/)
{
    return 1;
}

void ResoutAntecedents(SArbre* /*noeud*/, void* /*enregistrement*/) {}

void RecenseAnaphoresNoeud(const typCadreNoeud* /*cadre*/, Liste* /*liste*/, void* /*enregistrement*/) {}

bool EstCoordinationDistributive(const Coordonnant* /*coordination*/, int /*sorte*/)
{
    return false;
}

bool EstCoordinationDeDeterminants(const Coordonnant* /*coordination*/, int /*sorte*/)
{
    return false;
}
