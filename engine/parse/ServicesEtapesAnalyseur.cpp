#include "engine/parse/ServicesEtapesAnalyseur.h"

#include "engine/parse/Analyseur.h"

void* ServicesEtapesAnalyseur::DonneAnalyseurCourant()
{
    return ::DonneAnalyseurCourant();
}

void ServicesEtapesAnalyseur::EffaceDrapeauLocal(void* analyseur)
{
    if (analyseur != nullptr) static_cast<Analyseur*>(analyseur)->MetsDrapeauLocal(0);
}

void ServicesEtapesAnalyseur::AjouteFeuille(void* analyseur, Mot* mot)
{
    if (analyseur != nullptr) static_cast<Analyseur*>(analyseur)->AjouteFeuille(mot);
}

void ServicesEtapesAnalyseur::ChercheRepetitions(void* analyseur)
{
    if (analyseur != nullptr) static_cast<Analyseur*>(analyseur)->ChercheRepetitions();
}

void InstalleServicesEtapesAnalyseur()
{
    static ServicesEtapesAnalyseur services;
    InstalleServicesEtapesAnalex(&services);
}
