#include "integration/trousse/CheminsProteges.h"

#include <filesystem>
#include <system_error>

#include "platform/sys/Dossiers.h"

namespace integ {

namespace {

namespace fs = std::filesystem;

fs::path Resous(const std::string& chemin)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(chemin, ec), ec);
    if (ec) p = fs::absolute(chemin, ec).lexically_normal();
    // «/a/b/» and «/a/b» are one place.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

int NombreComposants(const fs::path& p)
{
    int n = 0;
    for (const auto& c : p.relative_path()) {
        if (!c.empty()) ++n;
    }
    return n;
}

bool EstSousOuEgal(const fs::path& dedans, const fs::path& dossier)
{
    auto d = dossier.begin();
    auto i = dedans.begin();
    for (; d != dossier.end(); ++d, ++i) {
        if (d->empty()) continue;
        if (i == dedans.end() || *i != *d) return false;
    }
    return true;
}

}  // namespace

bool EstCheminProtege(const std::string& chemin)
{
    if (chemin.empty()) return true;
    const fs::path p = Resous(chemin);
    if (NombreComposants(p) < 3) return true;
    const std::string home = plat::DossierPersonnelUtilisateurReel();
    if (!home.empty() && EstSousOuEgal(Resous(home), p)) return true;
    return false;
}

bool EstDansDossier(const std::string& dedans, const std::string& dossier)
{
    return EstSousOuEgal(Resous(dedans), Resous(dossier));
}

}  // namespace integ
