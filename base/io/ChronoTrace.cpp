/*
 * Takes the absolute time at construction and again at destruction, and sends the finished line to
 * standard error in one insertion.
 */
#include "base/io/ChronoTrace.h"

#include <iostream>
#include <sstream>

#include "platform/sys/Horloge.h"

ChronoTrace::ChronoTrace(const UniChaine& libelle) : monLibelle(libelle), monDebut(plat::DonneTempsAbsolu()) {}

ChronoTrace::~ChronoTrace()
{
    double ecoule = plat::DonneTempsAbsolu() - monDebut;
    std::ostringstream ligne;
    ligne << monLibelle << " : " << ecoule << '\n';
    std::cerr << ligne.str() << std::flush;
}
