// An article's HTML file as the context extract and the highlighting read
// it: the input is the file; occurrences anywhere (inside, across or past
// its bytes) must give a context and a highlighted text without a read
// outside the file.
#include <filesystem>
#include <string>

#include "guides/DonneesGuides.h"
#include "guides/RechercheGuides.h"
#include "guides/compilateur/EcrivainDonneesGuides.h"
#include "tests/fuzz/Harnais.h"

namespace {

DonneesGuides& Donnees()
{
    static DonneesGuides* d = [] {
        const std::string dossier = fuzz::DossierTemporaireFuzz() + "/ArticlesGuides";
        std::filesystem::create_directories(dossier);
        const std::string chemin = dossier + "/Zaduzodu.04.psi";
        const auto octets = EcrisDonneesGuides({{ArticleGuide{}}, {ArticleGuide{"A.html", "T", "R", 4, {436}}}}, {});
        fuzz::EcrisOctets(chemin, octets.data(), octets.size());
        return new DonneesGuides(chemin, dossier);
    }();
    return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DonneesGuides& d = Donnees();
    fuzz::EcrisOctets(d.DonneDossierArticles() + "/A.html", donnees, taille);
    // Occurrences from the input's own bytes: a few spans, inside or not.
    EnsembleOccurrences ens;
    const uint32_t t = static_cast<uint32_t>(taille);
    for (uint32_t k = 0; k < 8 && 2 * k + 1 < taille; ++k) {
        const uint32_t debut = donnees[2 * k] * 3u % (t + 8);
        const uint32_t fin = debut + donnees[2 * k + 1] % 12u;
        ens.insert(Occurrence{"mot", "mot", debut, fin, k, 1, k == 7});
    }
    d.mesMotsRecherche = {"mot"};
    d.mesOccurrencesParArticle.VideCases();
    d.mesOccurrencesParArticle[1] = ens;
    RechercheGuidesPropositions::Resultat r;
    ConstruisContexteResultat(d, ens, 1, r);
    ConstruisVedetteResultat(d, ens, r);
    FUZZ_VERIFIE(r.mesMorceauxContexte.size() <= ens.size());
    const std::string html = DonneArticleSurligne(d, 1);
    FUZZ_VERIFIE(html.size() >= taille);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    const std::string a =
        "<html><h1>Titre</h1><p class=\"resume\">R</p><p>un mot, <b>deux</b> mots &eacute;t&eacute;</p>";
    const std::string b = "<<>>&&;;<a name=\"x\">>mot<";
    return {Octets(a.begin(), a.end()), Octets(b.begin(), b.end())};
}
