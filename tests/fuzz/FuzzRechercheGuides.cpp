// The guides search: the input is a search text over a small compiled
// folder of articles. Any text must give at most 15 results in decreasing
// relevance, or the one "no result" entry.
#include <filesystem>
#include <string>

#include "guides/DonneesGuides.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Compiles four tiny HTML articles on the first call and keeps one DonneesGuides open for the run.
// Each input is searched in it, then the list's size, the number of search words left in the
// shared data and the order of relevance are checked. An article is also requested for each result
// before the results are deleted.
DonneesGuides& Donnees()
{
    static DonneesGuides* d = [] {
        namespace fs = std::filesystem;
        const fs::path dossier = fs::path(fuzz::DossierTemporaireFuzz()) / "RechercheGuides";
        fs::create_directories(dossier / "sources");
        const char* corps[] = {"alpha beta gamma", "l’été, déjà là", "beta-alpha 22 h", "Ornithorynque"};
        for (int k = 0; k < 4; ++k) {
            // The word alpha is in all four titles, while Ornithorynque is in one article only, so
            // queries can match many or one.
            const std::string html = "<html><head><title>T</title></head><body><h1>Titre " + std::to_string(k) +
                                     " alpha</h1><p class=\"resume\">R</p><p>" + corps[k] + "</p></body></html>";
            // Article k takes the key of table entry 136 + k: the third text, k = 2, is named
            // after entry 138.
            const std::string nom = std::string(DonneCleArticle(TableEntreesGuides[136 + k]).cle) + ".html";
            fuzz::EcrisOctets((dossier / "sources" / nom).string(), reinterpret_cast<const uint8_t*>(html.data()),
                              html.size());
        }
        CompileGuides((dossier / "sources").string(), (dossier / "donnees").string());
        return new DonneesGuides((dossier / "donnees" / "Zaduzodu.04.psi").string(),
                                 (dossier / "donnees" / "Grammaire").string());
    }();
    return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DonneesGuides& d = Donnees();
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    std::list<RechercheGuidesPropositions::Resultat*> liste;
    LanceRechercheGuides(d, texte, liste, 15);
    FUZZ_VERIFIE(!liste.empty() && liste.size() <= 15);
    FUZZ_VERIFIE(d.mesMotsRecherche.size() <= kNbMotsRechercheMax);
    // The starting bound is 1073741824, above which even a first result would fail; equal
    // neighbours pass.
    int precedent = 1 << 30;
    for (const auto* r : liste) {
        FUZZ_VERIFIE(r->maPertinence <= precedent);
        precedent = r->maPertinence;
        // Runs for the "no result" entry too, so its article number goes through the same call.
        DonneArticleSurligne(d, r->monNoArticle);
    }
    // The list holds raw pointers and does not free them.
    for (auto* r : liste) delete r;
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    // The empty text must still give one entry; the last seed has 17 words, for the limit on
    // search words.
    for (const std::string s : {"alpha", "alpha beta", "  été  ", "", "ornitho", "a b c d e f g h i j k l m n o p q"})
        graines.emplace_back(s.begin(), s.end());
    return graines;
}
