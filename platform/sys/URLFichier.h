#pragma once
// File URLs of the platform: an absolute POSIX path (UTF-8) that names a file
// or a folder. An empty URL is the null URL.

#include <string>
#include <string_view>

namespace plat {

class URLFichier {
public:
    URLFichier() = default;

    // The URL of a path. A relative path is taken from the current folder; the
    // absolute form has no "." component, no empty component and no trailing
    // separator (".." components are kept: they are resolved by the file
    // system, through links).
    static URLFichier DepuisChemin(std::string_view chemin);

    // The URL of the folder plus one more component; the folder's trailing
    // separator is not doubled.
    URLFichier AvecComposant(std::string_view nom) const;

    // The URL of the folder that holds this one (the root for the root).
    URLFichier Parent() const;

    // The last component (empty for the root or the null URL).
    std::string DernierComposant() const;

    const std::string& CheminPOSIX() const { return monChemin; }
    bool EstNulle() const { return monChemin.empty(); }
    explicit operator bool() const { return !monChemin.empty(); }

    friend bool operator==(const URLFichier&, const URLFichier&) = default;

private:
    std::string monChemin;
};

}  // namespace plat
