// The replay driver of the normal build: runs a harness's seeds, then every
// file of the folders (or the files) named on the command line, through
// LLVMFuzzerTestOneInput, with no libFuzzer. A fault ends the process as it
// would end a fuzzing run; a clean replay prints the number of inputs and
// exits 0.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/Harnais.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    long nombre = 0;
    for (const fuzz::Octets& graine : fuzz::GrainesFuzz()) {
        LLVMFuzzerTestOneInput(graine.data(), graine.size());
        ++nombre;
    }
    std::vector<fs::path> entrees;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin(argv[i]);
        std::error_code erreur;
        if (fs::is_directory(chemin, erreur)) {
            for (const fs::directory_entry& e : fs::directory_iterator(chemin))
                if (e.is_regular_file()) entrees.push_back(e.path());
        } else if (fs::is_regular_file(chemin, erreur)) {
            entrees.push_back(chemin);
        }
    }
    std::sort(entrees.begin(), entrees.end());
    for (const fs::path& chemin : entrees) {
        std::fprintf(stderr, "%s\n", chemin.c_str());
        const fuzz::Octets octets = fuzz::LisOctets(chemin.string());
        LLVMFuzzerTestOneInput(octets.data(), octets.size());
        ++nombre;
    }
    std::printf("%ld entrées rejouées sans faute\n", nombre);
    return 0;
}
