/*
 * Builds the addresses of the customer-service pages and opens the one asked for.
 * OuvrePageServiceClientele creates the platform's service, which joins the host, a path and the
 * query parameters, then hands the result to the browser. An empty address is the signal, passed
 * all the way up, that no host is set.
 */
#include "base/constants/ServiceALaClientele.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "base/constants/VersionApplication.h"
#include "base/text/ServiceAlertes.h"
#include "platform/strings/EchappementsURL.h"
#include "platform/sys/Journal.h"
#include "platform/sys/Navigateur.h"

namespace {

// Characters legal in a URL that would change the query if left in a value.
constexpr std::u16string_view kSeparateursRequete = u"&=+#?";

// Escapes a value, never a whole query, whose own separators would be lost: "A&B" becomes "A%26B".
std::u16string Echappe(const UniChaine& valeur)
{
    return plat::EchappePourcent(valeur.Vue(), std::u16string_view(), kSeparateursRequete);
}

}  // namespace

std::string ServiceALaClientele::DonneHote()
{
    // Read at each call and copied at once into a string, since a later change of the environment
    // may invalidate the pointer. Unset and set to nothing give the same empty host.
    const char* hote = std::getenv("ELVORIN_SERVICE_CLIENT");
    return hote != nullptr ? hote : "";
}

UniChaine ServiceALaClientele::DonneSousVersion() const
{
    return DonneSousVersionApplication();
}

UniChaine ServiceALaClientele::DonnePage(const char* chemin) const
{
    const std::string hote = DonneHote();
    // Leaves before the parameters are gathered, which would query the system for nothing.
    if (hote.empty()) return UniChaine();
    UniChaine page(("http://" + hote + chemin).c_str(), UniChaine::kCodageUTF8);
    const UniChaine parametres = DonneParametres();
    std::u16string texte(page.Vue());
    // The parameters follow directly, so the path must already end in "?".
    texte += parametres.Vue();
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

UniChaine ServiceALaClientele::DonnePageSoutienTechnique() const
{
    return DonnePage("/salc_tech.html?");
}

UniChaine ServiceALaClientele::DonnePageCommentaires() const
{
    return DonnePage("/salc_commentaires.html?");
}

UniChaine ServiceALaClientele::DonneParametres() const
{
    const std::pair<const char16_t*, UniChaine> parametres[] = {
        {u"sousVersion", DonneSousVersion()}, {u"texoArch", DonneArchitectureProgramme()},
        {u"plateforme", DonnePlateforme()},   {u"versionPlateforme", DonneVersionPlateforme()},
        {u"arch", DonneArchitecture()},       {u"lang", DonneLangue()},
        {u"autres", DonneAutres()},
    };
    std::u16string texte;
    for (const auto& [cle, valeur] : parametres) {
        // The text is empty for the first pair alone, which avoids a leading "&".
        if (!texte.empty()) texte += u'&';
        texte += cle;
        texte += u'=';
        texte += Echappe(valeur);
    }
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

bool OuvrePageServiceClientele(PageServiceClientele page)
{
    // The factory hands over ownership; the pointer frees the service on both ways out.
    std::unique_ptr<ServiceALaClientele> service(CreeServiceALaClientele());
    const UniChaine adresse = page == PageServiceClientele::kCommentaires
                                  ? service->DonnePageCommentaires()
                                  : service->DonnePageSoutienTechniquePlateforme();
    if (adresse.EstVide()) {
        plat::Journal("service-clientele", "no customer-service host is set (ELVORIN_SERVICE_CLIENT)");
        return false;
    }
    return plat::OuvreURL(adresse.PreteCString(UniChaine::kCodageUTF8));
}
