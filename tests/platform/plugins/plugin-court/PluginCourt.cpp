// The loader tests' plug-in: "FabriqueCourte" makes an instance answering
// any interface with a table of fourteen entries whose last ones are
// missing;
// "FabriqueSansInterface" one that answers no interface; "FabriqueQuiLeve"
// raises. "EssaiReferences" tells the references still held.

#include <atomic>
#include <stdexcept>

#include "platform/plugins/InterfacePlugin.h"

namespace {

std::atomic<int> gReferences{0};

std::int32_t Demande(void* moi, OctetsUUIDPlugin, void** r)
{
    *r = moi;
    ++gReferences;
    return 0;
}

std::int32_t Refuse(void*, OctetsUUIDPlugin, void** r)
{
    *r = nullptr;
    return 1;
}

std::uint32_t Ajoute(void*)
{
    return static_cast<std::uint32_t>(++gReferences);
}

std::uint32_t Retire(void*)
{
    return static_cast<std::uint32_t>(--gReferences);
}

std::int32_t Longueur(void*, const char*)
{
    return 3;
}

// The reference-counting entries, then fourteen entries of which only the
// first is there.
struct Table {
    TableBasePlugin base;
    void* entrees[14];
};
const Table kCourte = {{nullptr, Demande, Ajoute, Retire}, {reinterpret_cast<void*>(&Longueur)}};
const Table* gCourte = &kCourte;
const Table kSansInterface = {{nullptr, Refuse, Ajoute, Retire}, {reinterpret_cast<void*>(&Longueur)}};
const Table* gSansInterface = &kSansInterface;

}  // namespace

extern "C" __attribute__((visibility("default"))) void* FabriqueCourte(void*, OctetsUUIDPlugin)
{
    ++gReferences;
    return &gCourte;
}

extern "C" __attribute__((visibility("default"))) void* FabriqueSansInterface(void*, OctetsUUIDPlugin)
{
    ++gReferences;
    return &gSansInterface;
}

extern "C" __attribute__((visibility("default"))) void* FabriqueQuiLeve(void*, OctetsUUIDPlugin)
{
    throw std::runtime_error("no instance");
}

extern "C" __attribute__((visibility("default"))) int EssaiReferences()
{
    return gReferences.load();
}
