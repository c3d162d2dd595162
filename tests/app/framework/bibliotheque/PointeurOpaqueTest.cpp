// The library's word-query interface as the very first call of a process:
// DonnePtrOpaqueLibTexo, found under its C++ name, makes the preference
// object and returns a new interface that the caller owns and deletes
// (through its virtual destructor, with the process's one C++ runtime).
// Fails without the compiled lexicon, which the build makes.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dictionaries/InterfaceAnalexAbs.h"

int main()
{
    const char* donnees = std::getenv("ELVORIN_DATA");
    if (donnees == nullptr || !std::ifstream(std::string(donnees) + "/Zaduzodu.psi").good()) {
        std::fprintf(stderr, "échec : lexique compilé absent\n");
        return 1;
    }
    void* bibliotheque = dlopen(BIBLIOTHEQUE, RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == nullptr) {
        std::fprintf(stderr, "échec : %s\n", dlerror());
        return 1;
    }
    // The interface is the record's first base: the pointer is the same.
    using Donne = InterfaceAnalexAbs* (*)();
    auto donne = reinterpret_cast<Donne>(dlsym(bibliotheque, "_Z21DonnePtrOpaqueLibTexov"));
    if (donne == nullptr) {
        std::fprintf(stderr, "échec : DonnePtrOpaqueLibTexo absente\n");
        return 1;
    }
    InterfaceAnalexAbs* premiere = donne();
    InterfaceAnalexAbs* seconde = donne();
    const bool reussi = premiere != nullptr && seconde != nullptr && premiere != seconde;
    delete premiere;
    delete seconde;
    if (!reussi) std::fprintf(stderr, "échec : deux interfaces distinctes attendues\n");
    return reussi ? 0 : 1;
}
