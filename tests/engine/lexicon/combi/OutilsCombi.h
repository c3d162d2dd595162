/*
 * The folder name joins the running test's suite and name to the process id, so tests running at
 * once in separate processes do not share files.
 */
#pragma once
// A scratch data folder per test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sys/URLFichier.h"

namespace outils_combi {

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nom = std::string("combi_") + (info ? info->test_suite_name() : "x") + "_" +
                          (info ? info->name() : "y") + "_" + std::to_string(getpid());
        // Parameterized tests have slashes in their names; left in, they would nest folders and
        // parent_path() would no longer cover everything created.
        for (char& c : nom)
            if (c == '/') c = '_';
        monChemin = std::filesystem::temp_directory_path() / nom / "Combinatoire2";
        // Clears what a killed run with the same process id may have left.
        std::filesystem::remove_all(monChemin.parent_path());
        std::filesystem::create_directories(monChemin);
    }
    ~DossierTemporaire() { std::filesystem::remove_all(monChemin.parent_path()); }
    const std::filesystem::path& Chemin() const { return monChemin; }
    plat::URLFichier URL() const { return plat::URLFichier::DepuisChemin(monChemin.string()); }

private:
    std::filesystem::path monChemin;
};

}  // namespace outils_combi
