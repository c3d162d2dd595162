/*
 * Gives each process question a default answer and keeps it in a replaceable static function. The
 * defaults treat the low half of a serial number as a process identifier and use {0, 0} for no
 * process. The search by bundle name relies on NomPaquet, which goes from the running program to
 * its bundle and reads the name from the bundle's property list.
 */
#include "connectors/textservers/ProcessusHote.h"

#include <fstream>
#include <sstream>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CodesAE.h"
#include "platform/appleevents/ProcessusAE.h"
#include "platform/defaults/ListeProprietes.h"

namespace {

plat::OSType SignatureParDefaut(const plat::ProcessSerialNumber& psn)
{
    return DonneSignatureProcessus(psn);
}

bool ExisteParDefaut(const plat::ProcessSerialNumber& psn)
{
    // {0, 512} leads to a lookup of process 512, while {0, 0} and {1, 512} are refused without
    // one.
    if (psn.highLongOfPSN != 0 || psn.lowLongOfPSN == 0) return false;
    // This process (the application's own documents).
    if (psn.lowLongOfPSN == plat::kCurrentProcess) return true;
    plat::DescriptionProcessus d;
    return plat::DecrisProcessus(static_cast<pid_t>(psn.lowLongOfPSN), d, false);
}

plat::ProcessSerialNumber TrouveParDefaut(const std::string& nomPaquet)
{
    for (pid_t pid : plat::ListeProcessus()) {
        const plat::ProcessSerialNumber psn{0, static_cast<std::uint32_t>(pid)};
        // The signature is tested first, so that a property list is read from disk only for
        // processes without a signature.
        if (DonneSignatureProcessus(psn) != plat::CodeQuatreCar("????")) continue;
        if (ProcessusHote::NomPaquet(pid) == nomPaquet) return psn;
    }
    return {0, 0};
}

void AmeneDevantParDefaut(const plat::ProcessSerialNumber& psn)
{
    // {0, 0}, the answer of a search that found nothing, sends no event.
    if (psn.lowLongOfPSN == 0) return;
    try {
        StAEDescriptor adresse;
        UtilAE::CreeAdresseClient(psn, adresse);
        UtilAE::EnvoieEvenementSimple(adresse, AEDesc(), plat::CodeQuatreCar("actv"), plat::CodeQuatreCar("misc"));
    } catch (...) {
        // The process keeps whatever focus it has.
    }
}

}  // namespace

std::function<plat::OSType(const plat::ProcessSerialNumber&)> ProcessusHote::sSignature = SignatureParDefaut;
std::function<bool(const plat::ProcessSerialNumber&)> ProcessusHote::sExiste = ExisteParDefaut;
std::function<plat::ProcessSerialNumber(const std::string&)> ProcessusHote::sTrouveParNomPaquet = TrouveParDefaut;
std::function<void(const plat::ProcessSerialNumber&)> ProcessusHote::sAmeneDevant = AmeneDevantParDefaut;

// These assignments repeat the initial values above; a hook added there must be added here too, or
// a replacement would survive the reset.
void ProcessusHote::Reinitialise()
{
    sSignature = SignatureParDefaut;
    sExiste = ExisteParDefaut;
    sTrouveParNomPaquet = TrouveParDefaut;
    sAmeneDevant = AmeneDevantParDefaut;
}

std::string ProcessusHote::NomPaquet(pid_t pid)
{
    plat::DescriptionProcessus d;
    // Each step that fails gives an empty name: a process that has ended, a program outside a
    // bundle, an unreadable list. The search then simply passes on to the next process, as long as
    // it is not looking for an empty name.
    if (!plat::DecrisProcessus(pid, d, false)) return std::string();
    const std::string paquet = plat::ProcessusAE::PaquetDuProgramme(d.cheminExecutable);
    if (paquet.empty()) return std::string();
    std::ifstream f(paquet + "/Contents/Info.plist", std::ios::binary);
    if (!f) return std::string();
    std::stringstream tampon;
    tampon << f.rdbuf();
    const std::string texte = tampon.str();
    plat::ValeurPref info;
    // The size is passed along because a property list may be binary and contain zero bytes.
    if (!plat::LisListeProprietes(texte.data(), texte.size(), &info) || !info.EstDictionnaire()) return std::string();
    const plat::ValeurPref* n = info.Cherche("CFBundleName");
    return n != nullptr && n->EstChaine() ? n->DonneChaine() : std::string();
}
