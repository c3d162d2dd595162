/*
 * Builds and takes apart absolute paths as plain text; the current folder is the one thing asked
 * of the system. DepuisChemin puts a path in its normal form, AvecComposant goes back through it,
 * and Parent and DernierComposant rely on that form to cut at the last slash.
 */
#include "platform/sys/URLFichier.h"

#include <unistd.h>

#include <cerrno>

#include <vector>

namespace plat {

namespace {

std::string DossierCourant()
{
    std::vector<char> tampon(4096);
    for (;;) {
        if (::getcwd(tampon.data(), tampon.size()) != nullptr) return tampon.data();
        // Only ERANGE (buffer too small) is worth another try: the size doubles from 4096 bytes up
        // to 2 MiB. After that, or on another error such as a removed folder, the root stands in.
        if (errno != ERANGE || tampon.size() > (1u << 20)) return "/";
        tampon.resize(tampon.size() * 2);
    }
}

}  // namespace

URLFichier URLFichier::DepuisChemin(std::string_view chemin)
{
    URLFichier url;
    if (chemin.empty()) return url;
    std::string complet;
    if (chemin.front() != '/') {
        complet = DossierCourant();
        complet.push_back('/');
    }
    complet.append(chemin);

    std::string resultat;
    size_t i = 0;
    // Each turn takes the text up to the next slash. "/a//./b/" gives "", "a", "", ".", "b", and
    // only "a" and "b" are kept, each after its own slash: "/a/b".
    while (i < complet.size()) {
        size_t j = complet.find('/', i);
        if (j == std::string::npos) j = complet.size();
        std::string_view composant(complet.data() + i, j - i);
        if (!composant.empty() && composant != ".") {
            resultat.push_back('/');
            resultat.append(composant);
        }
        i = j + 1;
    }
    url.monChemin = resultat.empty() ? "/" : resultat;
    return url;
}

URLFichier URLFichier::AvecComposant(std::string_view nom) const
{
    if (EstNulle()) return URLFichier();
    std::string chemin = monChemin;
    if (chemin.back() != '/') chemin.push_back('/');
    chemin.append(nom);
    // Normalising again lets nom hold several components ("b/c" adds two), and an empty nom gives
    // the folder itself.
    return DepuisChemin(chemin);
}

URLFichier URLFichier::Parent() const
{
    if (EstNulle()) return URLFichier();
    size_t k = monChemin.rfind('/');
    URLFichier url;
    // A slash at position 0 must stay: "/a" gives "/", while "/a/b" gives "/a". The cut is
    // textual, so the parent of "/a/.." is "/a".
    url.monChemin = (k == 0 || k == std::string::npos) ? "/" : monChemin.substr(0, k);
    return url;
}

std::string URLFichier::DernierComposant() const
{
    if (EstNulle() || monChemin == "/") return std::string();
    return monChemin.substr(monChemin.rfind('/') + 1);
}

}  // namespace plat
