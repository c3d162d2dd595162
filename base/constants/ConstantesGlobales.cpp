/*
 * Builds shared text constants and finds an optional libxml2 function at start-up, through which
 * DonneNumeroLigneXML answers, or gives 0.
 */
#include "base/constants/ConstantesGlobales.h"

#include <dlfcn.h>

namespace {

FonctionNumeroLigneXML ChercheFonctionNumeroLigne()
{
    // Looking the symbol up at run time avoids a link dependency on it; dlsym gives null when it
    // is absent.
    return reinterpret_cast<FonctionNumeroLigneXML>(dlsym(RTLD_DEFAULT, "xmlTextReaderGetParserLineNumber"));
}

}  // namespace

const UniChaine kUniChaineNulle;

const FonctionNumeroLigneXML kNumeroLigneXML = ChercheFonctionNumeroLigne();

UniChaine ConstanteUTF8(const char* utf8)
{
    const UniChaine texte(utf8, UniChaine::kCodageUTF8);
    return UniChaine(texte);  // the copy is born shared
}

UniChaine ConstanteUTF8(const std::string& utf8)
{
    return ConstanteUTF8(utf8.c_str());
}

int DonneNumeroLigneXML(void* lecteur)
{
    if (kNumeroLigneXML == nullptr || lecteur == nullptr) return 0;
    return kNumeroLigneXML(lecteur);
}
