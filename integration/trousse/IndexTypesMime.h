#pragma once
// The kinds of document of this machine read once: the globs of every data
// folder, and the desktop entries with the MIME types each opens, so that
// a search asks about many extensions while reading each file one time.
// Each part is read when first asked for; the index answers as the
// machine was then.
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace integ {

class IndexTypesMime {
public:
    // The MIME types of files of that extension (without its dot), compared
    // without case, by the weights of the globs (the heaviest first).
    std::vector<std::string> TypesPourExtension(const std::string& extension) const;
    // The paths of the desktop entries that open a file of one of those
    // types, the user's first, each name once (the user's entry hides the
    // system's entry of the same name).
    std::vector<std::string> EntreesPourTypes(const std::vector<std::string>& types) const;

    struct Glob {
        int poids;
        std::string type;
        std::string motif;  // in lower case: «*.html»
    };
    // The extensions' patterns of a «globs2» file («poids:type:motif» lines;
    // comments, other patterns and lines without their three fields passed
    // over), appended to `globs`.
    static void LisGlobs(std::istream& fichier, std::vector<Glob>& globs);

private:
    struct Entree {
        std::string chemin;
        std::vector<std::string> types;
    };
    const std::vector<Glob>& Globs() const;
    const std::vector<Entree>& Entrees() const;

    mutable std::optional<std::vector<Glob>> mesGlobs;
    mutable std::optional<std::vector<Entree>> mesEntrees;
};

}  // namespace integ
