// The corpus index on real French prose: the lines of the French Debian
// Reference (installed by scripts/test), cut into 200 files, indexed and
// searched, checked against a plain search of the texts.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <zlib.h>

#include "engine/framework/IndexationFichiers.h"
#include "tests/engine/framework/IndexationEssai.h"

using namespace indexation_essai;
using bdx::IndexationFichiers;

namespace {

constexpr int kNbFichiers = 200;

// The non-empty lines of the French Debian Reference (UTF-8); none when
// the text is missing.
std::vector<std::string> LignesDebianReference()
{
    // gzread gives the decompressed text in blocks that may cut a line, so the whole text is
    // joined before it is split.
    std::vector<std::string> lignes;
    gzFile f = gzopen("/usr/share/debian-reference/debian-reference.fr.txt.gz", "rb");
    if (f == nullptr) return lignes;
    std::string texte;
    char bloc[65536];
    int n;
    while ((n = gzread(f, bloc, sizeof bloc)) > 0) texte.append(bloc, static_cast<size_t>(n));
    gzclose(f);
    for (size_t debut = 0; debut < texte.size();) {
        size_t fin = texte.find('\n', debut);
        // A last line without a newline ends at the end of the text; debut then passes the size
        // and the loop stops.
        if (fin == std::string::npos) fin = texte.size();
        if (fin > debut) lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// (file, offset) of every occurrence of the word in the texts.
std::set<std::pair<uint16_t, uint32_t>> RecherchePlate(const std::vector<std::string>& textes,
                                                       const std::vector<std::string>& formes)
{
    std::set<std::pair<uint16_t, uint32_t>> trouves;
    // Each search restarts one byte after the last hit, so overlapping occurrences count too. The
    // set drops repeats and makes the result independent of the order of the forms.
    for (size_t f = 0; f < textes.size(); ++f)
        for (const std::string& forme : formes)
            for (size_t i = textes[f].find(forme); i != std::string::npos; i = textes[f].find(forme, i + 1))
                trouves.emplace(static_cast<uint16_t>(f), static_cast<uint32_t>(i));
    return trouves;
}

class IndexationCorpusReel : public DossierEssai {};

}  // namespace

TEST_F(IndexationCorpusReel, PaquetTrouveDansChaqueFichierQuiLeContient)
{
    const std::vector<std::string> lignes = LignesDebianReference();
    ASSERT_GE(lignes.size(), static_cast<size_t>(kNbFichiers))
        << "texte de la Debian Reference absent (paquet debian-reference-fr)";

    // Consecutive sentences to each file.
    std::vector<std::string> textes(kNbFichiers);
    std::vector<std::string> noms;
    for (size_t i = 0; i < lignes.size(); ++i) textes[i * kNbFichiers / lignes.size()] += lignes[i] + "\n";
    for (int f = 0; f < kNbFichiers; ++f) {
        noms.push_back("phrases-" + std::to_string(f) + ".txt");
        Ecris(noms.back(), textes[f]);
    }
    IndexationFichiers constructeur;
    Prepare(constructeur, noms);
    ASSERT_TRUE(constructeur.Indexe(UChemin("index")));

    // A second object opens the index, so the search relies on what was written to disk and not on
    // the builder's memory.
    IndexationFichiers index;
    index.DefinisReceveur(&monReceveur);
    index.DefinisCodage(UniChaine::kCodageUTF8);
    ASSERT_GT(index.Ouvre(UChemin("index")), 0u);

    // Without options the search keeps case; with kOptionCasse it must find the three spellings
    // listed, so a fourth one in the text, such as pAquet, would have to be added to formes.
    struct Cas {
        int options;
        std::vector<std::string> formes;  // what a plain search looks for
    } cas[] = {
        {0, {"paquet"}},
        {IndexationFichiers::kOptionCasse, {"paquet", "Paquet", "PAQUET"}},
    };
    for (const Cas& c : cas) {
        const std::set<std::pair<uint16_t, uint32_t>> attendu = RecherchePlate(textes, c.formes);
        // An empty expectation would let an empty result pass.
        ASSERT_FALSE(attendu.empty());
        bdx::ResultatsCorpus resultats;
        index.ChercheTexte(U("paquet"), resultats, 1000000, c.options, 0);
        // The results are grouped by word, then by file; they are flattened to (file, offset)
        // pairs to compare with the plain search.
        std::set<std::pair<uint16_t, uint32_t>> obtenu;
        std::set<uint16_t> fichiers;
        for (unsigned long m = 0; m < resultats.DonneNbMots(); ++m) {
            const bdx::ResultatsCorpus::MotTrouve& mot = resultats.DonneMot(m);
            for (unsigned long f = 0; f < mot.mesFichiers.DonneTaille(); ++f) {
                const bdx::ResultatsCorpus::FichierTrouve& fichier = mot.mesFichiers[f];
                const bdx::ListeT<bdx::PositionSuffixe>& o = fichier.mesOccurrences;
                for (unsigned long i = 0; i < o.DonneTaille(); ++i) {
                    obtenu.emplace(o[i].monNoFichier, o[i].monDecalage);
                    // paquet is six bytes in UTF-8, whatever its case.
                    EXPECT_EQ(o[i].maLongueur, 6);
                    // File numbers follow the order of noms, so the stored path must match at that
                    // index.
                    EXPECT_EQ(Utf8(IndexationFichiers::DonneChemin(fichier.mesAttributs)), noms[o[i].monNoFichier]);
                    fichiers.insert(o[i].monNoFichier);
                }
            }
        }
        EXPECT_EQ(obtenu, attendu) << c.options;
        std::set<uint16_t> fichiersAttendus;
        for (const auto& [f, o] : attendu) fichiersAttendus.insert(f);
        EXPECT_EQ(fichiers, fichiersAttendus);
        EXPECT_GT(fichiers.size(), 1u);
    }
}
