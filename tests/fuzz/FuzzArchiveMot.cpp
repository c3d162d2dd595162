// The word object dropped on the search field: the input is the data of
// the pasteboard type "DMotPBoardType". Data that read give an object whose
// texts fit their fields, and archived again they read back the same.
#include <cstring>
#include <string>
#include <vector>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string d(reinterpret_cast<const char*>(donnees), taille);
    auto objet = InterfaceAnalexMotResultatObjC::Desarchive(d);
    if (!objet) return 0;
    const auto& r = objet->Resultat();
    FUZZ_VERIFIE(strnlen(r.mot, sizeof r.mot) < sizeof r.mot);
    FUZZ_VERIFIE(strnlen(r.etiquette, sizeof r.etiquette) < sizeof r.etiquette);
    FUZZ_VERIFIE(r.leMot == nullptr);
    FUZZ_VERIFIE(objet->Archive() == d);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    InterfaceAnalexAbs::MotResultat r;
    std::strcpy(r.mot, "maison");
    std::strcpy(r.categorieMot, "n.f.");
    r.noMot = 12;
    const std::string a = InterfaceAnalexMotResultatObjC(r).Archive();
    const std::string vide = InterfaceAnalexMotResultatObjC(InterfaceAnalexAbs::MotResultat{}).Archive();
    return {Octets(a.begin(), a.end()), Octets(vide.begin(), vide.end())};
}
