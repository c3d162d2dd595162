// The replay driver of the normal build: runs a harness's seeds, then every
// file of the folders (or the files) named on the command line, through
// LLVMFuzzerTestOneInput, with no libFuzzer. A fault ends the process as it
// would end a fuzzing run; a clean replay prints the number of inputs and
// exits 0. With "--limite SECONDS" first, a kept input that takes longer
// fails the replay, as a fuzzing run's timeout would (the seeds, the first
// of which starts what the harness reads, are not timed).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/Harnais.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    int premier = 1;
    double limite = 0.0;
    if (argc > 2 && std::string(argv[1]) == "--limite") {
        limite = std::atof(argv[2]);
        premier = 3;
    }
    // One input, timed when a limit is set.
    const auto rejoue = [](const fuzz::Octets& octets, const std::string& nom, double limite) {
        const auto debut = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(octets.data(), octets.size());
        const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
        if (limite > 0.0 && duree.count() > limite) {
            std::fprintf(stderr, "%s : %.2f s, plus que la limite de %.2f s\n", nom.c_str(), duree.count(), limite);
            std::exit(1);
        }
    };
    long nombre = 0;
    for (const fuzz::Octets& graine : fuzz::GrainesFuzz()) {
        rejoue(graine, "graine " + std::to_string(nombre), 0.0);
        ++nombre;
    }
    std::vector<fs::path> entrees;
    for (int i = premier; i < argc; ++i) {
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
        rejoue(fuzz::LisOctets(chemin.string()), chemin.string(), limite);
        ++nombre;
    }
    std::printf("%ld entrées rejouées sans faute\n", nombre);
    return 0;
}
