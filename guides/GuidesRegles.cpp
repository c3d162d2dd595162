/*
 * Answers the engine's questions about rules from tables held in memory, and asks two function
 * pointers for what the data file knows. DonneGuidesTable builds the process's tables once, and
 * InstalleGuidesTable hands them to the engine.
 */
#include "guides/GuidesRegles.h"

#include <cstddef>

#include "guides/DonneesGuides.h"

int DonneIndexGuidePourRegle(const uint16_t* regles, int nbEntrees, int regle)
{
    if (regles == nullptr || regle < 0 || regle > 0xFFFF) return kAucuneEntreeGuide;
    // Stopping below kAucuneEntreeGuide keeps a real index from being mistaken for the "none"
    // value.
    for (int i = 0; i < nbEntrees && i < kAucuneEntreeGuide; ++i)
        if (regles[i] == regle) return i;
    return kAucuneEntreeGuide;
}

int GuidesRegles::DonneIndexGuidePourRegle(int regle)
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::DonneIndexGuidePourRegle(mesRegles.data(), static_cast<int>(mesRegles.size()), regle);
}

bool GuidesRegles::DonnePrismesPourRegle(int regle, uint16_t& erreur, uint16_t& alerte)
{
    erreur = alerte = 0;
    // The list of prisms may be shorter than the list of identifiers, so its own size is tested.
    if (regle < 0 || static_cast<std::size_t>(regle) >= mesPrismes.size()) return false;
    erreur = mesPrismes[static_cast<std::size_t>(regle)].erreur;
    alerte = mesPrismes[static_cast<std::size_t>(regle)].alerte;
    return erreur != 0 || alerte != 0;
}

std::string GuidesRegles::DonneTitreArticlePourRegle(int regle)
{
    return mesTitres != nullptr ? mesTitres(regle) : std::string();
}

bool GuidesRegles::AArticlePourRegle(int regle)
{
    return mesArticles != nullptr && mesArticles(regle);
}

void InstalleGuidesRegles(GuidesRegles* guides)
{
    InstalleServicesGuides(guides);
}

GuidesRegles& DonneGuidesTable()
{
    // A local static is built once, even under concurrent first calls, and lives until the process
    // ends, which suits an installed pointer.
    static GuidesRegles guides = [] {
        std::vector<uint16_t> identifiants(kIdentifiantsEntreesGuides, kIdentifiantsEntreesGuides + kNbEntreesGuides);
        std::vector<GuidesRegles::PrismesEntree> prismes(kNbEntreesGuides);
        for (int n = 0; n < kNbEntreesGuides; ++n) {
            const CleArticleGuide& article = DonneCleArticle(DonneEntreeGuide(n));
            prismes[static_cast<std::size_t>(n)] = {article.maCategorieFiltre, article.maCategorieFiltreAutre};
        }
        return GuidesRegles(std::move(identifiants), std::move(prismes), TitreArticleGuidePourRegle,
                            [](int noRegle) { return ArticleExistePourRegle(DonneGuides(), noRegle); });
    }();
    return guides;
}

void InstalleGuidesTable()
{
    InstalleGuidesRegles(&DonneGuidesTable());
}
