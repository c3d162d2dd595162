#pragma once
// The binary form shared by a plug-in's shared object and the process that
// loads it (plain C types only, so that both sides agree whatever their
// compilers do with classes).
//
// An instance is a pointer to a pointer to its table; every table begins
// with the reserved entry and the three reference-counting entries (query
// interface, add reference, release), the interface's own entries follow.
// A factory named in the plug-in's information dictionary makes an instance
// of a type holding one reference, or answers null.

#include <cstdint>

extern "C" {

// A 128-bit identifier of a type, a factory or an interface.
struct OctetsUUIDPlugin {
    std::uint8_t octets[16];
};

struct TableBasePlugin {
    void* reserve;
    // 0 and the interface (one reference more) in *resultat, else nonzero
    // and null.
    std::int32_t (*demandeInterface)(void* instance, OctetsUUIDPlugin interface, void** resultat);
    std::uint32_t (*ajouteReference)(void* instance);
    std::uint32_t (*retireReference)(void* instance);
};

// The form of a factory; `allocateur` is always null.
using FabriquePlugin = void* (*)(void* allocateur, OctetsUUIDPlugin type);

// The services a process offers its plug-ins, found by name (null when it
// offers none of that name).
using ChercheServicePlugin = void* (*)(const char* nom);
// Exported by a plug-in that wants the services of the process that loads
// it: called once, right after the shared object is loaded.
using LiaisonPlugin = void (*)(ChercheServicePlugin cherche);
}

namespace plat {

// The name of the optional entry point of that form.
inline constexpr const char* kSymboleLiaisonPlugin = "ElvorinLiePlugin";

}  // namespace plat
