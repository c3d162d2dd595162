#include "base/constants/ConstantesGlobales.h"

#include <dlfcn.h>

namespace {

FonctionNumeroLigneXML ChercheFonctionNumeroLigne()
{
    return reinterpret_cast<FonctionNumeroLigneXML>(
        dlsym(RTLD_DEFAULT, "xmlTextReaderGetParserLineNumber"));
}

}  // namespace

const UniChaine kUniChaineNulle;

const FonctionNumeroLigneXML kNumeroLigneXML = ChercheFonctionNumeroLigne();

int DonneNumeroLigneXML(void* lecteur)
{
    if (kNumeroLigneXML == nullptr || lecteur == nullptr)
        return 0;
    return kNumeroLigneXML(lecteur);
}
