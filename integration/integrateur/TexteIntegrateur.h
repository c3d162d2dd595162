#pragma once
// The integrator's texts: the table «Integrateur» of the main bundle, the
// default when the key has no translation.
#include <string>

namespace integ {

std::string TexteIntegrateur(const std::string& cle, const std::string& defaut);
// «Installation de %d élément%s» and the like: the count and «s» when it
// is 2 or more.
std::string TexteAvecNombre(const std::string& modele, long n);

}  // namespace integ
