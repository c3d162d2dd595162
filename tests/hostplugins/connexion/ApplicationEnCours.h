#pragma once
// This test process standing as the running application of the current
// edition, for the hosts' tool requests to reach it.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "connectors/core/RoutinesConnexionElvorin.h"

namespace essai_connexion {

// Lays out the application's bundle (version 7.6.0) in `dossier` and
// points the connection's access at this process as its running program:
// `processus` is found while `lance` answers true; no bundle is found nor
// started. The caller restores the access when it is done.
inline void InstalleApplicationEnCours(
    const std::filesystem::path& dossier, plat::DescriptionProcessus& processus,
    std::function<bool()> lance = [] { return true; })
{
    namespace rce = RoutinesConnexionElvorin;
    const std::filesystem::path paquet = dossier / "Elvorin.app";
    std::filesystem::create_directories(paquet / "Contents" / "MacOS");
    std::ofstream(paquet / "Contents" / "Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>CFBundleIdentifier</key><string>" << rce::kIdentifiantElvorin << "</string>"
        << "<key>CFBundleSignature</key><string>TeQX</string>"
        << "<key>CFBundleExecutable</key><string>elvorin</string>"
        << "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>\n";
    processus.pid = getpid();
    processus.cheminExecutable = (paquet / "Contents" / "MacOS" / "elvorin").string();
    auto& a = rce::Acces();
    a.trouveProcessus = [&processus, lance = std::move(lance)](
                            const std::function<bool(const plat::DescriptionProcessus&)>& test,
                            plat::ProcessSerialNumber& psn) {
        if (!lance() || !test(processus)) return false;
        psn = {0, static_cast<std::uint32_t>(processus.pid)};
        return true;
    };
    a.trouvePaquet = nullptr;
    a.lanceEnArrierePlan = nullptr;
}

}  // namespace essai_connexion
