#include "app/shell/InformationsPaquet.h"

#include <unistd.h>

#include "platform/foundation/Paquet.h"
#include "platform/sys/Processus.h"

namespace {

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

std::string Info(const char* cle)
{
    return plat::Paquet::Principal().ChaineInfo(cle).value_or(std::string());
}

// The bundle's name; without one, `sansPaquet` when given, else the
// process's name.
std::string NomApplication(const char* sansPaquet = nullptr)
{
    if (auto nom = plat::Paquet::Principal().ChaineInfo("CFBundleName")) return *nom;
    if (sansPaquet != nullptr) return sansPaquet;
    plat::DescriptionProcessus d;
    if (plat::DecrisProcessus(getpid(), d, false)) return d.nom;
    return {};
}

}  // namespace

UniChaine DonneVersionAffichee()
{
    const std::string v = Info("CFBundleShortVersionString");
    const size_t point = v.find('.');
    // "1.12.3" becomes "v12.3": the number before the first point is dropped, and later points
    // stay.
    return U(point == std::string::npos ? v : "v" + v.substr(point + 1));
}

UniChaine DonneVersionInterne()
{
    return U(Info("CFBundleVersion"));
}

UniChaine DonneNomApplication()
{
    return U(NomApplication());
}

UniChaine DonneNomApplication(const char* sansPaquet)
{
    return U(NomApplication(sansPaquet));
}

UniChaine DonneNomCourtApplication()
{
    const std::string nom = NomApplication();
    // With no space, find gives npos and substr keeps the whole name.
    return U(nom.substr(0, nom.find(' ')));
}

UniChaine DonneNomCourtApplication(const char* sansPaquet)
{
    const std::string nom = NomApplication(sansPaquet);
    return U(nom.substr(0, nom.find(' ')));
}

UniChaine DonneMentionDroits()
{
    const std::string droits = Info("NSHumanReadableCopyright");
    return U(droits.substr(0, droits.find(',')));
}

UniChaine DonneTitulaireDroits()
{
    const std::string droits = Info("NSHumanReadableCopyright");
    const size_t p = droits.find(", ");
    // The + 2 skips the comma and the space; "A, B, C" gives "B, C".
    return U(p == std::string::npos ? droits : droits.substr(p + 2));
}
