/*
 * Wraps the page builder in a reference-counted plug-in instance whose functions are called
 * through a table of pointers. The factory checks the requested type, prepares the character
 * tables, loads the bundle's resources and returns an instance holding one reference. Each page
 * function turns its C strings into C++ ones, with null read as empty, calls the builder and hands
 * text back in a new block. Exceptions are caught before they reach the caller and become null or
 * false.
 */
#include "plugins/LecteurWiki/ParserWikipedia.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "base/text/UniCaractere.h"
#include "dictionaries/window/IParserWikipedia.h"
#include "platform/plugins/UUIDPlugin.h"
#include "plugins/LecteurWiki/LecteurWiki.h"

namespace {

// The high bit makes the value negative as a signed integer, which sets it apart from the 0
// DemandeInterface returns on success.
constexpr std::int32_t kPasDInterface = static_cast<std::int32_t>(0x80000004u);
constexpr const char* kIUnknown = "00000000-0000-0000-C000-000000000046";

// The table pointer must stay first: a caller holding only the instance's address finds the
// functions through the pointer stored there.
struct Instance {
    const TableParserWikipedia* table;
    plat::UUIDPlugin fabrique;
    std::atomic<std::uint32_t> references;
};

Instance* De(void* instance)
{
    return static_cast<Instance*>(instance);
}

bool Egal(const OctetsUUIDPlugin& octets, const char* texte)
{
    // A text that cannot be read as an identifier gives no value and so equals nothing.
    const auto attendu = plat::UUIDPlugin::Lis(texte);
    return attendu && plat::UUIDPlugin(octets) == *attendu;
}

char* Copie(const std::string& texte)
{
    // The block belongs to the caller and comes from new[]. Lack of memory gives null here, not an
    // exception.
    char* bloc = new (std::nothrow) char[texte.size() + 1];
    if (bloc == nullptr) return nullptr;
    std::memcpy(bloc, texte.data(), texte.size());
    bloc[texte.size()] = '\0';
    return bloc;
}

std::string Texte(const char* c)
{
    // Building a std::string from a null pointer is undefined, hence the test.
    return c != nullptr ? std::string(c) : std::string();
}

std::uint32_t AjouteReference(void* instance)
{
    return ++De(instance)->references;
}

std::uint32_t RetireReference(void* instance)
{
    // The count is kept in a local: only the thread that brings it to 0 deletes, and the instance
    // can no longer be read afterwards.
    const std::uint32_t reste = --De(instance)->references;
    if (reste == 0) delete De(instance);
    return reste;
}

std::int32_t DemandeInterface(void* instance, OctetsUUIDPlugin interface, void** resultat)
{
    if (resultat == nullptr) return kPasDInterface;
    if (Egal(interface, kInterfaceParserWikipedia) || Egal(interface, kIUnknown)) {
        // The caller receives a reference of its own and must give it back through
        // RetireReference.
        AjouteReference(instance);
        *resultat = instance;
        return 0;
    }
    *resultat = nullptr;
    return kPasDInterface;
}

char* CreePageImage(void*, const char* page, const char* adresse, const char* prefixe, const char* titre)
{
    try {
        return Copie(lecteurwiki::CreePageImage(Texte(page), Texte(adresse), Texte(prefixe), Texte(titre)));
    } catch (...) {
        return nullptr;
    }
}

bool EstPageExclue(void*, const char* page)
{
    try {
        return lecteurwiki::EstPageExclue(Texte(page));
    } catch (...) {
        // A page that could not be examined counts as not excluded.
        return false;
    }
}

char* InsereDansEntete(void*, const char* page, const char* adresse)
{
    try {
        // Written once, into the block handed back.
        char* bloc = nullptr;
        size_t longueur = 0;
        if (!lecteurwiki::InsereDansEntete(page != nullptr ? std::string_view(page) : std::string_view(),
                                           adresse != nullptr ? std::string_view(adresse) : std::string_view(),
                                           [&](size_t taille) {
                                               // One byte more than asked, for the terminator,
                                               // which the builder neither counts nor writes.
                                               bloc = new (std::nothrow) char[taille + 1];
                                               longueur = taille;
                                               return bloc;
                                           })) {
            // Null when a tag was missing or memory ran out, which delete[] accepts.
            delete[] bloc;
            return nullptr;
        }
        bloc[longueur] = '\0';
        return bloc;
    } catch (...) {
        // What can throw comes before the block is allocated; after that there are only memory
        // copies, so no block is lost here.
        return nullptr;
    }
}

// Callers find the functions by position, so the order must follow the table type's fields.
const TableParserWikipedia kTable = {{nullptr, &DemandeInterface, &AjouteReference, &RetireReference},
                                     &CreePageImage,
                                     &EstPageExclue,
                                     &InsereDansEntete};

// Contents/Resources of the bundle whose Contents/MacOS holds this code.
std::string DossierRessources()
{
    // The address of a function of this shared object leads to the object's own path:
    // ".../L.bundle/Contents/MacOS/L" gives ".../L.bundle/Contents/Resources". Any failure gives
    // an empty path, which ChargeRessources takes as three empty texts.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ParserWikipediaFactory), &info) == 0 || info.dli_fname == nullptr) return {};
    std::string chemin = info.dli_fname;
    const size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return {};
    chemin.resize(barre);  // .../Contents/MacOS
    const size_t contenu = chemin.rfind('/');
    if (contenu == std::string::npos) return {};
    return chemin.substr(0, contenu) + "/Resources";
}

// The character tables are this shared object's own copy: they go with it.
__attribute__((destructor)) void LibereTables()
{
    // Runs when the shared object is unloaded or the process ends.
    UniCaractere::LibereLesTables();
}

}  // namespace

extern "C" void* ParserWikipediaFactory(void*, OctetsUUIDPlugin type)
{
    // Tested before anything is loaded, so a request for another type changes nothing. Each
    // request for the right type reloads the texts that all instances share.
    if (!Egal(type, kTypeParserWikipedia)) return nullptr;
    try {
        UniCaractere::InitialiseLesTables();
        lecteurwiki::ChargeRessources(DossierRessources());
        auto* instance = new Instance{&kTable, *plat::UUIDPlugin::Lis(kFabriqueParserWikipedia), {1}};
        return instance;
    } catch (...) {
        return nullptr;
    }
}
