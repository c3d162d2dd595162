#pragma once
// Which office suite loaded the connector, from its product name and
// version (and, for the old suites that gave neither, the information
// string of their bundle): whether it is supported, and the host class the
// texteurs read (its line end, whether a dead document's window is brought
// forward first).
//
// Results: 0 supported, 1 an incompatible package (a known suite whose
// version this package does not serve), 2 an application not supported.
// Classes: 0 not recognised, 4 an OpenOffice.org 2, 7 a NeoOffice 2, 9 the
// suites of the third generation and later (StarOffice 9, OpenOffice.org 3,
// NeoOffice 3, LibreOffice).
//
// The rows, in order, when both the name and the version are known:
// «NeoOffice» with a version holding "3." or "2." is class 7, accepted;
// «OpenOffice.org» run by the executable «droplet» is class 4, accepted,
// and by an executable holding «soffice» class 9, accepted only for a
// version beginning with "3."; «StarOffice» 9 is class 9, accepted;
// «LibreOffice» with a major version of 3 or more is class 9, accepted;
// then any version beginning with "3" is class 9, accepted. A suite no row
// accepted gives 2 while its class is 0, else 1. Without the name or the
// version the information string decides: «OpenOffice.org 2.0» and «2.1»
// are accepted with class 0, another holding «OpenOffice.org 2.» class 4,
// one holding «StarOffice 9» class 9; anything else (or none) gives 2.

#include <cstdint>
#include <string>

#include <com/sun/star/uno/XComponentContext.hpp>

struct DetectionHote {
    std::int32_t resultat = 2;
    std::int32_t classe = 0;

    // Null texts are missing ones.
    static DetectionHote Detecte(const char* nom, const char* version, const char* executable,
                                 const char* infos = nullptr);
    // The suite of this process: its product name and version from its
    // configuration ("/org.openoffice.Setup/Product": "ooName",
    // "ooSetupVersion"), its executable «soffice». A configuration that
    // cannot be read gives names missing (result 2).
    static DetectionHote DepuisSuite(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>&,
                                     std::string* nomLu = nullptr, std::string* versionLue = nullptr);
};
