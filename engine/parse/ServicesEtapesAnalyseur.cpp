/*
 * Passes the lexical stage's requests on to an analyser received as an untyped pointer, which must
 * really be an Analyseur; a null one gives 0 or false, or makes the call do nothing.
 */
#include "engine/parse/ServicesEtapesAnalyseur.h"

#include <typeinfo>

#include "engine/parse/Analyseur.h"

void* ServicesEtapesAnalyseur::DonneAnalyseurCourant()
{
    // The leading :: selects the free function; without it the method would call itself.
    return ::DonneAnalyseurCourant();
}

int32_t ServicesEtapesAnalyseur::DonneNbJetonsAnalyseur(void* analyseur)
{
    return analyseur != nullptr ? static_cast<Analyseur*>(analyseur)->DonneNbJetons() : 0;
}

bool ServicesEtapesAnalyseur::EstEnregistrementAnalyseur(void* analyseur)
{
    return analyseur != nullptr && static_cast<Analyseur*>(analyseur)->EstEnPasseRegles();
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
    // A layer above that answers all the stage's questions (deriving from
    // this class) may have installed its object first: it is kept.
    const ServicesEtapesAnalex* installes = DonneServicesEtapesAnalex();
    // Compares the exact dynamic type, so just the plain base object is replaced; a second call
    // finds this class installed and leaves it.
    if (typeid(*installes) != typeid(ServicesEtapesAnalex)) return;
    static ServicesEtapesAnalyseur services;
    InstalleServicesEtapesAnalex(&services);
}
