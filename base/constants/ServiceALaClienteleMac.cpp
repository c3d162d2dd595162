/*
 * Supplies the platform's values for the customer-service address. Name, version and build are
 * looked up in an os-release file, the kernel details come from a uname profile taken at
 * construction, and the locale comes from ICU. The file is opened again for each value and nothing
 * is cached. A source that cannot be read gives an empty text or code 0, not an error.
 */
#include "base/constants/ServiceALaClienteleMac.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include <unicode/locid.h>

namespace {

UniChaine U(const std::string& texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

std::string CheminOsReleaseSysteme()
{
    // The second path is returned without a test; if it cannot be read either, LisOsRelease finds
    // no line and answers empty.
    return access("/etc/os-release", R_OK) == 0 ? "/etc/os-release" : "/usr/lib/os-release";
}

std::vector<ServiceALaClienteleMac::EntreeProfil> ProfilSysteme()
{
    struct utsname u {};
    // An empty profile makes DonneAutres report the build identifier alone.
    if (uname(&u) != 0) return {};
    return {{"sysname", u.sysname}, {"release", u.release}, {"version", u.version}, {"machine", u.machine}};
}

// The value of a shell-style assignment: quotes removed, backslash escapes
// resolved.
std::string ValeurOsRelease(const std::string& brute)
{
    std::string valeur;
    char guillemet = 0;
    for (std::size_t i = 0; i < brute.size(); ++i) {
        const char c = brute[i];
        // Opens a quoted part only when none is open, so the other kind of quote is kept inside
        // it: "l'an" in double quotes gives l'an.
        if (guillemet == 0 && (c == '"' || c == '\'')) {
            guillemet = c;
        } else if (c == guillemet) {
            guillemet = 0;
        } else if (c == '\\' && guillemet != '\'' && i + 1 < brute.size()) {
            // A backslash makes the next character literal, except inside single quotes, where it
            // is itself kept. One at the very end of the line is kept too.
            valeur += brute[++i];
        } else {
            valeur += c;
        }
    }
    return valeur;
}

}  // namespace

ServiceALaClienteleMac::ServiceALaClienteleMac() : ServiceALaClienteleMac(CheminOsReleaseSysteme(), ProfilSysteme()) {}

ServiceALaClienteleMac::ServiceALaClienteleMac(std::string cheminOsRelease, std::vector<EntreeProfil> profil)
    : monCheminOsRelease(std::move(cheminOsRelease)), monProfil(std::move(profil))
{}

std::string ServiceALaClienteleMac::LisOsRelease(const std::string& chemin, const std::string& cle)
{
    std::ifstream fichier(chemin);
    // With the "=" included, the key VERSION does not match a VERSION_ID line; and as the
    // comparison starts at column 0, NAME does not match PRETTY_NAME. The first matching line
    // wins.
    const std::string debut = cle + "=";
    for (std::string ligne; std::getline(fichier, ligne);)
        if (ligne.compare(0, debut.size(), debut) == 0) return ValeurOsRelease(ligne.substr(debut.size()));
    return {};
}

UniChaine ServiceALaClienteleMac::DonneAutres() const
{
    std::string autres;
    const std::string build = LisOsRelease(monCheminOsRelease, "BUILD_ID");
    if (!build.empty()) autres = "ProductBuildVersion:" + build + ";";
    for (const auto& [cle, valeur] : monProfil) autres += cle + ":" + valeur + ";";
    return U(autres);
}

UniChaine ServiceALaClienteleMac::DonnePlateforme() const
{
    return U(LisOsRelease(monCheminOsRelease, "NAME"));
}

UniChaine ServiceALaClienteleMac::DonneVersionPlateforme() const
{
    return U(LisOsRelease(monCheminOsRelease, "VERSION_ID"));
}

UniChaine ServiceALaClienteleMac::DonneArchitecture() const
{
    struct utsname u {};
    int code = 0;
    if (uname(&u) == 0) {
        const std::string machine = u.machine;
        // The length is tested first because comparing from position 2 throws on a text shorter
        // than that. "i686" passes: "i", any character, then "86".
        if (machine == "x86_64" || (machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0))
            code = 10;
        else if (machine.compare(0, 3, "ppc") == 0)
            code = 2;
    }
    return UniChaine(UniChaine::kCodageUTF8, "%d", code);
}

// Decided at compile time, so it can differ from the machine's code: an i386 build on a 64-bit
// Intel system answers "i386" here while DonneArchitecture answers 10.
UniChaine ServiceALaClienteleMac::DonneArchitectureProgramme() const
{
#if defined(__x86_64__)
    return U("x86_64");
#elif defined(__i386__)
    return U("i386");
#elif defined(__aarch64__)
    return U("arm64");
#elif defined(__powerpc64__)
    return U("ppc64");
#else
    return U("inconnue");
#endif
}

UniChaine ServiceALaClienteleMac::DonneLangue() const
{
    return U(icu::Locale::getDefault().getName());
}

UniChaine ServiceALaClienteleMac::DonnePageSoutienTechniquePlateforme() const
{
    return DonnePage("/salc_mac.html?");
}

ServiceALaClientele* CreeServiceALaClientele()
{
    return new ServiceALaClienteleMac();
}
