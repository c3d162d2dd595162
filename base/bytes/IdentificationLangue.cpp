/*
 * Measures how far a text lies from four constant language profiles and turns the distances into a
 * yes/no answer, relative scores or a ranking. Each path goes through Distances, which has the
 * caller's extractor build the text's profile, then CalculeDistances, which looks up its n-grams
 * in each language. The only shared state is an array of atomic pointers, filled on first use and
 * cleared on release; a later lookup fills it again.
 */
#include "base/bytes/IdentificationLangue.h"

#include <atomic>
#include <cstdlib>

#include "base/bytes/ProfilsLanguesDonnees.h"
#include "base/containers/TriRapide.h"

namespace {

constexpr ProfilLangue kProfils[kNbLangues] = {
    ProfilLangue(kCasesProfils[kLangueFrancais], kNbCasesProfil),
    ProfilLangue(kCasesProfils[kLangueAnglais], kNbCasesProfil),
    ProfilLangue(kCasesProfils[kLangueEspagnol], kNbCasesProfil),
    ProfilLangue(kCasesProfils[kLangueAllemand], kNbCasesProfil),
};

// The published profiles; the objects themselves are constants, so a reader
// that loaded a pointer before LibereProfilsLangues keeps valid data.
std::atomic<const ProfilLangue*> gProfils[kNbLangues];

// The sort passes positions in the order array, so scores are reached through it and stay in
// place: scores 0.5, 0, 0.2, 0.9 give the order 1, 2, 0, 3.
int32_t CompareScores(uint64_t i, uint64_t j, void* donnees, void* contexte)
{
    const auto* ordre = static_cast<const unsigned char*>(donnees);
    const auto* scores = static_cast<const ScoresDeLangues*>(contexte);
    const float a = scores->score[ordre[i]];
    const float b = scores->score[ordre[j]];
    return a < b ? -1 : (a > b ? 1 : 0);
}

void EchangeOctets(uint64_t i, uint64_t j, void* donnees, void* /*contexte*/)
{
    auto* ordre = static_cast<unsigned char*>(donnees);
    const unsigned char t = ordre[i];
    ordre[i] = ordre[j];
    ordre[j] = t;
}

void Distances(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur, int32_t distances[kNbLangues])
{
    ProfilDeTexte profil;
    extracteur.ProfilTexte(texte, longueur, profil);
    CalculeDistances(profil, distances);
}

}  // namespace

void CreeProfilsLangues()
{
    for (int32_t k = 0; k < kNbLangues; ++k) gProfils[k].store(&kProfils[k], std::memory_order_release);
}

void LibereProfilsLangues()
{
    for (int32_t k = 0; k < kNbLangues; ++k) gProfils[k].store(nullptr, std::memory_order_release);
}

const ProfilLangue* DonneProfilLangue(int32_t langue)
{
    if (langue < 0 || langue >= kNbLangues) return nullptr;
    const ProfilLangue* p = gProfils[langue].load(std::memory_order_acquire);
    // Threads that both find null here store the same addresses, so the repeated publication
    // changes nothing.
    if (p == nullptr) {
        CreeProfilsLangues();
        p = gProfils[langue].load(std::memory_order_acquire);
    }
    return p;
}

void CalculeDistances(const ProfilDeTexte& profil, int32_t distances[kNbLangues])
{
    for (int32_t k = 0; k < kNbLangues; ++k) {
        const ProfilLangue* langue = DonneProfilLangue(k);
        int32_t d = 0;
        for (int32_t i = 0; i < profil.monNombre; ++i) {
            const EntreeProfil* e = nullptr;
            // Ranks count from 1 while i counts from 0: the text's third n-gram (i = 2), found at
            // rank 10, adds 8.
            if (langue->ChercheCode(profil.mesCodes[i], &e))
                d += std::abs(i + 1 - static_cast<int32_t>(e->rang));
            else
                d += kPenaliteAbsent;
        }
        distances[k] = d;
    }
}

bool EstLangueTraitee(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur)
{
    int32_t d[kNbLangues];
    Distances(extracteur, texte, longueur, d);
    // A profile without n-grams leaves all four distances at 0, and the non-strict comparisons
    // then answer true.
    return d[0] <= d[1] && d[0] <= d[2] && d[0] <= d[3];
}

void ScoresLangues(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur, ScoresDeLangues& scores,
                   int32_t* nbNGrammes)
{
    int32_t d[kNbLangues];
    Distances(extracteur, texte, longueur, d);
    int32_t m = d[0];
    for (int32_t k = 1; k < kNbLangues; ++k)
        if (d[k] < m) m = d[k];
    // Distances 3000, 4500, 6000, 3000 give scores 0, 0.5, 1, 0. A zero minimum would divide by
    // zero, so every score is then 0, even for languages at a non-zero distance.
    for (int32_t k = 0; k < kNbLangues; ++k)
        scores.score[k] = m != 0 ? static_cast<float>(d[k] - m) / static_cast<float>(m) : 0.0f;
    if (nbNGrammes) *nbNGrammes = extracteur.monNbNGrammes;
}

void ClasseLangues(ExtracteurNGrammes& extracteur, const char* texte, int32_t longueur, ScoresDeLangues& scores,
                   unsigned char ordre[kNbLangues], int32_t* nbNGrammes)
{
    ScoresLangues(extracteur, texte, longueur, scores, nbNGrammes);
    // The sort only swaps entries, so the array must already hold each index once.
    for (int32_t k = 0; k < kNbLangues; ++k) ordre[k] = static_cast<unsigned char>(k);
    TriRapide(kNbLangues, CompareScores, EchangeOctets, ordre, &scores);
}
