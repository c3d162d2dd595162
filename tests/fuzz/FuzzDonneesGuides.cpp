// The guides data file: the input is "Zaduzodu.04.psi" whole. Any bytes
// must give an instance or none; an instance answers every rule number and
// reads every word's occurrences without leaving the file, each occurrence
// of an article below the article count.
#include <string>

#include "guides/DonneesGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/EcrivainDonneesGuides.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = fuzz::CheminTemporaire("Zaduzodu.04.psi");
    fuzz::EcrisOctets(chemin, donnees, taille);
    std::unique_ptr<DonneesGuides> d;
    try {
        d = std::make_unique<DonneesGuides>(chemin, fuzz::DossierTemporaireFuzz());
    } catch (...) {
        return 0;
    }
    for (const int n : {0, 116, 136, 238, 716, 935, 940, 5000}) {
        const ArticleGuide* a = DonneArticleGuidePourRegle(d.get(), n);
        FUZZ_VERIFIE(a != nullptr);
        FUZZ_VERIFIE(DonneNoArticlePourRegle(d.get(), n) < std::max<std::size_t>(d->DonneArticles().size(), 1));
    }
    for (uint32_t mot = 0; mot < 64; ++mot)
        d->PourChaqueOccurrence(mot,
                                [&](const Occurrence& o) { FUZZ_VERIFIE(o.monArticle < d->DonneArticles().size()); });
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    graines.push_back(EcrisDonneesGuides({}, {}));
    graines.push_back(EcrisDonneesGuides(
        {{ArticleGuide{}},
         {ArticleGuide{"A.html", "Titre", "Résumé", 12, {436, 520}}, ArticleGuide{"B.html", "", "", 0, {}}}},
        {{u"alpha", {OccurrenceEcrite{1, 6, 0, 1, true}, OccurrenceEcrite{20, 25, 3, 0, false}}},
         {u"beta", {OccurrenceEcrite{30, 34, 4, 1, false}}}}));
    return graines;
}
