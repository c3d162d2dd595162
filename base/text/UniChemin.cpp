/*
 * Cuts and joins paths as UTF-16 text, searching from the end for the last separator and building
 * a new string from the units kept. Exchanges with file URLs go through UTF-8 in both directions.
 */
#include "base/text/UniChemin.h"

#include <string_view>

// Both constants are built during static initialisation, so static initialisers in other source
// files cannot count on them being ready.
const UniChemin kSeparateurChemin(UniChaine(u"/", 1));
const UniChemin kSeparateurExtension(UniChaine(u".", 1));

namespace {

UniChemin DepuisUnites(std::u16string_view unites)
{
    // The length is passed because a view cut from a longer path has no terminator at its end.
    return UniChemin(UniChaine(unites.data(), static_cast<int>(unites.size())));
}

UniChemin DepuisUTF8(const std::string& texte)
{
    return UniChemin(UniChaine(texte, UniChaine::kCodageUTF8));
}

}  // namespace

UniChemin::UniChemin(const plat::URLFichier& url) : UniChaine(DepuisUTF8(url.CheminPOSIX())) {}

UniChemin::UniChemin(const plat::URLFichier& dossier, const UniChaine& nom)
    : UniChaine(DepuisUTF8(dossier.AvecComposant(nom.PreteCString(kCodageUTF8)).CheminPOSIX()))
{}

UniChemin UniChemin::DonneCheminDossier(const UniChaine& chemin)
{
    std::u16string_view vue = chemin.Vue();
    size_t k = vue.rfind(u'/');
    // "/a/b.txt" gives "/a", but "/a" gives an empty path, just as a text without "/" does.
    if (k == std::u16string_view::npos) return UniChemin();
    return DepuisUnites(vue.substr(0, k));
}

UniChemin UniChemin::AvecExtension(const UniChaine& nom, const UniChaine& extension)
{
    std::u16string texte(nom.Vue());
    texte.push_back(u'.');
    texte.append(extension.Vue());
    return DepuisUnites(texte);
}

UniChemin UniChemin::SansExtension(const UniChaine& chemin)
{
    std::u16string_view vue = chemin.Vue();
    size_t k = vue.rfind(u'.');
    if (k == std::u16string_view::npos) return UniChemin(chemin);
    // Only the last extension goes: "x.tar.gz" gives "x.tar".
    return DepuisUnites(vue.substr(0, k));
}

UniChaine UniChemin::DonneExtension(const UniChaine& chemin)
{
    std::u16string_view vue = chemin.Vue();
    size_t k = vue.rfind(u'.');
    if (k == std::u16string_view::npos) return UniChaine();
    // With a final ".", k + 1 equals the size, which substr accepts, giving an empty extension.
    return DepuisUnites(vue.substr(k + 1));
}

std::string UniChemin::DonneUTF8() const
{
    return PreteCString(kCodageUTF8);
}

plat::URLFichier UniChemin::DonneURL() const
{
    return plat::URLFichier::DepuisChemin(DonneUTF8());
}

UniChaine& AjouteAvecSeparateur(UniChaine& chaine, const UniChaine& texte)
{
    // Working on a copy lets both arguments be the same string: "a" appended to itself gives
    // "a/a".
    std::u16string resultat(chaine.Vue());
    if (!resultat.empty() && resultat.back() != u'/') resultat.push_back(u'/');
    resultat.append(texte.Vue());
    chaine = UniChaine(resultat.data(), static_cast<int>(resultat.size()));
    return chaine;
}
