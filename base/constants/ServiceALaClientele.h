#pragma once
// The pages of the maker's customer-service site (comments and suggestions,
// technical support) with, as query parameters, what the support staff needs
// to know about the user's installation. The values that depend on the
// platform come from a subclass (ServiceALaClienteleMac).
//
// The host is a setting: the environment variable ELVORIN_SERVICE_CLIENT.
// Without it every page address is empty and no page is opened.

#include "base/text/UniChaine.h"

class ServiceALaClientele {
public:
    ServiceALaClientele() = default;
    ServiceALaClientele(const ServiceALaClientele&) = delete;
    ServiceALaClientele& operator=(const ServiceALaClientele&) = delete;

    // Other information on the system.
    virtual UniChaine DonneAutres() const = 0;
    // The application's sub-version ("v1" for the version 7.1).
    virtual UniChaine DonneSousVersion() const;
    // The system's name and version.
    virtual UniChaine DonnePlateforme() const = 0;
    virtual UniChaine DonneVersionPlateforme() const = 0;
    // The system's processor architecture code, in decimal.
    virtual UniChaine DonneArchitecture() const = 0;
    // The architecture the program is built for.
    virtual UniChaine DonneArchitectureProgramme() const = 0;
    // The user's locale.
    virtual UniChaine DonneLangue() const = 0;
    // Page addresses: "http://", the host, the page's path ending in "?" and
    // the parameters; empty when no host is set.
    virtual UniChaine DonnePageSoutienTechnique() const;
    virtual UniChaine DonnePageSoutienTechniquePlateforme() const = 0;
    virtual UniChaine DonnePageCommentaires() const;
    // key=value for sousVersion, texoArch, plateforme, versionPlateforme, arch,
    // lang and autres, joined by "&". Each value is percent-escaped in UTF-8;
    // '&', '=', '+', '#' and '?' of a value are escaped as well, so that no
    // value can add or change a parameter.
    virtual UniChaine DonneParametres() const;
    virtual ~ServiceALaClientele() = default;

    // The host setting (empty when unset).
    static std::string DonneHote();

protected:
    // The address of a page from its path, or empty without a host.
    UniChaine DonnePage(const char* chemin) const;
};

// A new service for this platform, owned by the caller.
ServiceALaClientele* CreeServiceALaClientele();

// The pages that the Help menu opens.
enum class PageServiceClientele { kCommentaires, kSoutienTechnique };

// Opens the page in the user's browser (plat::OuvreURL); false when no host
// is set or the browser refused it.
bool OuvrePageServiceClientele(PageServiceClientele page);
