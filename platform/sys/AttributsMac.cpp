/*
 * Stores a file's type and creator codes as two separate extended attributes, each read and
 * written independently through Lis and Ecris.
 */
#include "platform/sys/AttributsMac.h"

#include <sys/xattr.h>

namespace plat {

namespace {

constexpr const char* kAttributType = "user.elvorin.type";
constexpr const char* kAttributCreateur = "user.elvorin.createur";

bool Ecris(const std::string& chemin, const char* nom, OSType code)
{
    std::string texte = TexteQuatreCar(code);
    // Flags of 0 let setxattr create the attribute or replace an existing one.
    return ::setxattr(chemin.c_str(), nom, texte.data(), texte.size(), 0) == 0;
}

bool Lis(const std::string& chemin, const char* nom, OSType* code)
{
    char texte[4];
    ssize_t n = ::getxattr(chemin.c_str(), nom, texte, sizeof texte);
    // A missing attribute, a shorter value, or a longer one (which getxattr refuses) all end here
    // with the code set to 0.
    if (n != 4) {
        if (code != nullptr) *code = 0;
        return false;
    }
    if (code != nullptr) {
        *code = 0;
        // The first byte is the most significant: "TEXT" gives 0x54455854. The unsigned cast
        // prevents sign extension from overwriting earlier bytes.
        for (char c : texte) *code = (*code << 8) | static_cast<unsigned char>(c);
    }
    return true;
}

}  // namespace

bool MetsTypeCreateur(const std::string& chemin, OSType type, OSType createur)
{
    bool ok = Ecris(chemin, kAttributType, type);
    // Ecris stands before ok so that the creator is written even if the type failed.
    return Ecris(chemin, kAttributCreateur, createur) && ok;
}

bool DonneTypeCreateur(const std::string& chemin, OSType* type, OSType* createur)
{
    bool aType = Lis(chemin, kAttributType, type);
    bool aCreateur = Lis(chemin, kAttributCreateur, createur);
    // One attribute is enough for true; the other code is then 0.
    return aType || aCreateur;
}

}  // namespace plat
