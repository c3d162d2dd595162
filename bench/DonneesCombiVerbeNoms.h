#pragma once
// Combination data of the benchmarks: one verb with 50 nouns as its
// objects (verb lexeme kVerbeCombi, nouns kNomCombi to kNomCombi + 49),
// written to a folder of the temporary directory named after the
// benchmark and the process, and removed with the object.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"

namespace banc_combi {

constexpr uint32_t kVerbeCombi = 1000, kNomCombi = 2000;

struct DonneesVerbeNoms {
    std::filesystem::path dossier;
    std::unique_ptr<combi2::DonneesCombi> donnees;

    explicit DonneesVerbeNoms(const std::string& prefixe)
    {
        dossier = std::filesystem::temp_directory_path() /
                  (prefixe + "_" + std::to_string(static_cast<long>(::getpid()))) / "Combinatoire2";
        std::filesystem::create_directories(dossier);
        ecrivain_combi::EcrivainFichiersCombi e;
        for (uint32_t i = 0; i < 50; ++i) {
            ecrivain_combi::CombiEcrite c;
            c.mantisse = 12 + static_cast<int>(i);
            c.exposant = 3;
            c.racine = ecrivain_combi::N(kVerbeCombi, 2);
            c.racine.Lie(combi2::R_Combi_COD, 1, ecrivain_combi::N(kNomCombi + i, 0));
            e.combis.push_back(c);
        }
        e.IndexeCombis();
        e.Ecris(dossier);
        donnees = std::make_unique<combi2::DonneesCombi>(plat::URLFichier::DepuisChemin(dossier.string()));
    }
    ~DonneesVerbeNoms() { std::filesystem::remove_all(dossier.parent_path()); }
    DonneesVerbeNoms(const DonneesVerbeNoms&) = delete;
    DonneesVerbeNoms& operator=(const DonneesVerbeNoms&) = delete;
};

}  // namespace banc_combi
