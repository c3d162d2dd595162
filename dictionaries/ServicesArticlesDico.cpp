/*
 * Keeps one shared pointer to the services without owning it; a later Installe replaces it.
 */
#include "dictionaries/ServicesArticlesDico.h"

namespace {
ServicesArticlesDico* gServices = nullptr;
}

void ServicesArticlesDico::Installe(ServicesArticlesDico* services)
{
    gServices = services;
}

ServicesArticlesDico* ServicesArticlesDico::DonneInstalles()
{
    return gServices;
}
