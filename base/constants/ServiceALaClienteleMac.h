#pragma once
// The platform's values for the customer-service pages: the system's name,
// version and build from the os-release file, the processor architecture and
// the kernel's details from uname, and the user's locale from ICU.

#include <string>
#include <utility>
#include <vector>

#include "base/constants/ServiceALaClientele.h"

class ServiceALaClienteleMac : public ServiceALaClientele {
public:
    // One entry of the system profile: a key and its value.
    using EntreeProfil = std::pair<std::string, std::string>;

    // Reads "/etc/os-release" (or "/usr/lib/os-release") and uname.
    ServiceALaClienteleMac();
    // Reads the given os-release file and reports the given profile (tests).
    ServiceALaClienteleMac(std::string cheminOsRelease, std::vector<EntreeProfil> profil);

    // "ProductBuildVersion:" and the system's build identifier and ";" (left
    // out when the system has none), then "key:value;" for each entry of the
    // system profile (uname's sysname, release, version and machine).
    UniChaine DonneAutres() const override;
    // The "NAME" and "VERSION_ID" of the os-release file; empty when the file
    // cannot be read or lacks the key.
    UniChaine DonnePlateforme() const override;
    UniChaine DonneVersionPlateforme() const override;
    // The architecture code of the machine: 10 for Intel, 2 for PowerPC, 0
    // for any other.
    UniChaine DonneArchitecture() const override;
    // The architecture this program was compiled for ("x86_64", "arm64", ...).
    UniChaine DonneArchitectureProgramme() const override;
    // The identifier of ICU's default locale ("fr_CA").
    UniChaine DonneLangue() const override;
    UniChaine DonnePageSoutienTechniquePlateforme() const override;

    // The value of a key of an os-release file (quotes and escapes removed);
    // empty when the file or the key is missing.
    static std::string LisOsRelease(const std::string& chemin, const std::string& cle);

private:
    std::string monCheminOsRelease;
    std::vector<EntreeProfil> monProfil;
};
