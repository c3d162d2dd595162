// Event descriptors flattened to bytes, as another process sends them: a
// reading either refuses the input whole (leaving the descriptor as it was)
// or gives a descriptor that flattens back to the same bytes; coercing what
// was read never fails otherwise than by its error number.
#include <vector>

#include "platform/appleevents/AplatissementAE.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "tests/fuzz/Harnais.h"

using plat::DescripteurAE;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // The 7 is a marker: after a refusal it must still be there, so a reader that fills the
    // descriptor before finding the damage is caught.
    DescripteurAE lu = DescripteurAE::Entier32(7);
    if (!plat::AplatissementAE::Deplie(donnees, taille, lu)) {
        FUZZ_VERIFIE(lu == DescripteurAE::Entier32(7));
        return 0;
    }
    std::vector<uint8_t> ecrit = plat::AplatissementAE::Aplatis(lu);
    // The comparison covers the whole input, so bytes left over after a complete descriptor, or a
    // second spelling of the same value, must be refused by the reading.
    FUZZ_VERIFIE(ecrit == std::vector<uint8_t>(donnees, donnees + taille));
    for (plat::OSType vers : {plat::typeSInt32, plat::typeSInt16, plat::typeBoolean, plat::typeChar, plat::typeUTF8Text,
                              plat::typeUnicodeText, plat::typeUTF16ExternalRepresentation, plat::typeType,
                              plat::typeAERecord, plat::typeAppleEvent}) {
        // A fresh result for each target keeps one coercion's outcome from reaching the next. Only
        // the error number is checked, not the coerced value.
        DescripteurAE c;
        plat::OSErr err = plat::CoercionsAE::Coerce(lu, vers, c);
        FUZZ_VERIFIE(err == plat::noErr || err == plat::errAECoercionFail);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace plat;
    DescripteurAE liste = DescripteurAE::Liste();
    liste.MetsItem(0, DescripteurAE::Entier16(3));
    liste.MetsItem(0, DescripteurAE::Texte(typeUTF8Text, "été"));
    // The specifiers nest: this one has an empty container, the next has it as container, and the
    // range has it as container and the second specifier at both ends. Flattened, the range thus
    // carries this one three times, once directly and twice through its bounds.
    DescripteurAE doc = DesignateursAE::CreeSpecObjet(CodeQuatreCar("docu"), DescripteurAE(), formAbsolutePosition,
                                                      DescripteurAE::Entier32(1));
    DescripteurAE star =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("cha "), doc, formAbsolutePosition, DescripteurAE::Entier32(10));
    DescripteurAE rang = DesignateursAE::CreeSpecObjet(CodeQuatreCar("ctxt"), doc, formRange,
                                                       DesignateursAE::CreeIntervalle(star, star));
    DescripteurAE e = DescripteurAE::Evenement(CodeQuatreCar("core"), CodeQuatreCar("setd"),
                                               DescripteurAE::Code(typeApplSignature, CodeQuatreCar("HScr")));
    e.MetsParametre(keyDirectObject, rang);
    e.MetsParametre(CodeQuatreCar("data"), liste);
    std::vector<Octets> graines;
    // The event holds the range and the list, so its seed is the deepest. The others give the
    // mutations smaller starting points, down to an empty descriptor and two raw bytes under a
    // type that is not among the coercion targets.
    for (const DescripteurAE& d : {e, liste, doc, DescripteurAE(), DescripteurAE(CodeQuatreCar("Inco"), "xy", 2)}) {
        graines.push_back(AplatissementAE::Aplatis(d));
    }
    return graines;
}
