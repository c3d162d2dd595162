#pragma once
// The compiled lexicon for the harnesses that read it (their target defines
// ELVORIN_DONNEES_FUZZ, the data folder of the build).

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "tests/fuzz/Harnais.h"

namespace fuzz {

// The folder of the compiled lexicon: $ELVORIN_DATA, else the build's.
inline std::string DossierLexiqueCompile()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_FUZZ;
}

// Made once: the decoders of the compiled lexicon installed, then the
// lexicon folder set to a new folder `nom` of the process's temporary
// folder, where the harness writes its inputs; that folder, or an empty
// text when there is no compiled lexicon.
inline const std::string& DossierAPartDuLexique(const char* nom)
{
    static std::once_flag une;
    static std::string* dossier = new std::string();
    std::call_once(une, [nom] {
        const std::string reel = DossierLexiqueCompile();
        if (!std::filesystem::is_regular_file(reel + "/Zaduzodu.psi")) return;
        MetsDossierLexique(reel);
        InitialiseTablesHuff();
        if (DonneTablesInstallees() == nullptr) return;
        *dossier = DossierTemporaireFuzz() + "/" + nom;
        std::filesystem::create_directories(*dossier);
        MetsDossierLexique(*dossier);
    });
    return *dossier;
}

}  // namespace fuzz
