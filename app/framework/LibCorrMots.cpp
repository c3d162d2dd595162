// The framework controller's work on words: the personal-dictionary entry
// proposed for an unknown word of a sentence, the cutting of a text into
// words and the comparison of two versions of a text.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/framework/AnalyseMotLib.h"
#include "app/framework/AnalyseMotUsager.h"
#include "app/framework/ComparaisonLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/words/Analex.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"

namespace {

// The client code of the requests on a single form.
constexpr int kClientRequete = 6;
// The criterion of Analex::DonneMot that tells a known word.
constexpr int kCritereMotConnu = 7;
// The shortest unknown word that gets an entry.
constexpr std::size_t kLongueurMin = 3;
// This value lies just above the noun range 45 to 150, whose two ends are included, so the two
// category tests of AjouteAnalyseMot cannot both hold.
constexpr std::uint16_t kCategorieVerbe = 151;
constexpr std::uint16_t kCategorieNomMin = 45;
constexpr std::uint16_t kCategorieNomMax = 150;

// An empty form counts as unknown. The length is bounded by the field size, so a form that fills
// its field without a NUL is not read past its end.
bool EstConnu(Analex& analex, const char* forme)
{
    const auto n = static_cast<int>(strnlen(forme, MotDicoUsager::kTailleForme));
    return n > 0 && analex.DonneMot(forme, n, kCritereMotConnu, nullptr, kClientRequete, nullptr) != nullptr;
}

bool Egales(const char* a, const char* b)
{
    return std::strncmp(a, b, MotDicoUsager::kTailleForme) == 0;
}

// A length of 0 is an absent form and is accepted; only lengths 1 and 2 are refused.
bool LongueurAdmise(std::size_t n)
{
    return n == 0 || n >= kLongueurMin;
}

// A new[] copy of an interface text (may be null) in the engine's text.
std::unique_ptr<char[]> CopieMoteur(const char* texte, std::int32_t& longueur)
{
    const std::size_t n = texte != nullptr ? std::strlen(texte) : 0;
    longueur = static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX - 1));
    // The extra byte is required by DecoupeEnMots, which writes a NUL at the end of its output
    // even when nothing was dropped from the text.
    std::unique_ptr<char[]> copie(new char[static_cast<std::size_t>(longueur) + 1]);
    ConvertisWindowsVersMac(texte != nullptr ? texte : "", longueur, copie.get());
    return copie;
}

// The hard hyphen of the engine's text: a control byte that stands for a
// sign of its own.
constexpr char kTraitInsecable = '\x1E';

// A blank, a line end or a control byte other than the hard hyphen.
bool EstSeparateur(char c)
{
    const unsigned char classe = ClasseCar(c);
    return c != kTraitInsecable && (classe == kClasseBlanc || classe == kClasseControle);
}

// Depends on the order of the class values: whatever ranks at or below kClasseMajVoyelle is a
// letter, so a class inserted below it would become one too.
bool EstLettre(unsigned char classe)
{
    return classe <= kClasseMajVoyelle;
}

// Equality of two words of the cut.
bool MotsEgaux(const void* a, std::int32_t i, const void* b, std::int32_t j)
{
    // The casts must match the element type of the vectors that CompareListesMots passes to
    // CalculDifference; the void pointers hide any mismatch from the compiler.
    const auto* x = static_cast<const std::unique_ptr<char[]>*>(a);
    const auto* y = static_cast<const std::unique_ptr<char[]>*>(b);
    return std::strcmp(x[i].get(), y[j].get()) == 0;
}

}  // namespace

// The entry is built in a local object and the record is changed only in the last step, so an
// early return leaves the sentence's array and count as they were.
void LibCorr::AjouteAnalyseMot(const Affichage* affichage, std::int16_t premier, std::int16_t nombre, PhraseLib* phrase,
                               bool prendGenre, int mode, std::int32_t valeurUsager, Analex* analex)
{
    if (phrase == nullptr || affichage == nullptr || affichage->maPhrase == nullptr || analex == nullptr) return;
    const CellulePhrase& cellule = *affichage->maPhrase;
    // The end of the range is exclusive, and the sum is computed as int, so two 16-bit values
    // cannot overflow it. With 5 tokens, premier 3 and nombre 2 pass (end 5), while nombre 3 is
    // refused (end 6).
    if (cellule.mesJetons == nullptr || premier < 0 || nombre <= 0 || premier + nombre > cellule.monNbJetons) return;
    // 1. At most 199 bytes and the NUL.
    MotDicoUsager mot;
    {
        std::unique_ptr<char[]> texte(cellule.CopieTexteEntreJetons(premier, premier + nombre));
        if (texte == nullptr) return;
        const std::size_t n = strnlen(texte.get(), MotDicoUsager::kTailleForme - 1);
        std::memcpy(mot.maGraphie, texte.get(), n);
        mot.maGraphie[n] = 0;
    }
    // 2.
    const std::size_t longueur = std::strlen(mot.maGraphie);
    // The length is counted in bytes. A spelling the lexicon already knows needs no entry.
    if (longueur < kLongueurMin || EstConnu(*analex, mot.maGraphie)) return;
    // 3.
    int champ1 = 0;
    int champ2 = 0;
    int champ3 = 0;
    if (affichage->EstAffichable()) {
        // Only the first token of the range supplies the marks: bits 0-1, bits 2-3 and, on
        // request, bits 4-6. For example, 0x2D gives 1, 3 and 2. When the detection is not
        // displayable, the three fields stay 0.
        const JetonPhrase& jeton = cellule.mesJetons[premier];
        champ1 = jeton.marques & 0x03;
        champ2 = (jeton.marques >> 2) & 0x03;
        if (prendGenre) champ3 = (jeton.marques >> 4) & 0x07;
    }
    std::int16_t poids = kPoidsDefautMot;
    if (!GenereFormesMot(mot, champ1, champ2, champ3, mode, poids)) return;
    // 4.
    if (mot.maCategorie == kCategorieVerbe) {
        // A verb gets an entry in mode 0 only, and it skips both the lookup of its forms and the
        // length test below.
        if (mode != 0) return;
    } else if (mot.maCategorie >= kCategorieNomMin && mot.maCategorie <= kCategorieNomMax) {
        const char* f[4] = {mot.maFormeMS, mot.maFormeMP, mot.maFormeFS, mot.maFormeFP};
        // One generated form that is already known cancels the whole entry. The equality tests
        // spare repeated lookups: the spelling was found unknown above, so a masculine singular
        // equal to it is not looked up again, nor is a feminine equal to the masculine. An empty
        // form counts as unknown and cancels nothing.
        if (!Egales(f[0], mot.maGraphie) && EstConnu(*analex, f[0])) return;
        if (!Egales(f[1], f[0]) && EstConnu(*analex, f[1])) return;
        if (!Egales(f[2], f[0]) && EstConnu(*analex, f[2])) return;
        if (!Egales(f[3], f[1]) && !Egales(f[3], f[2]) && EstConnu(*analex, f[3])) return;
    } else {
        // Outside verbs and the noun range, the word is treated as invariable: its four forms all
        // take the spelling itself.
        for (int i = 0; i < 4; ++i) std::memcpy(mot.DonneForme(i), mot.maGraphie, MotDicoUsager::kTailleForme);
    }
    // 5.
    if (mot.maCategorie != kCategorieVerbe) {
        const std::size_t u = strnlen(mot.maFormeMS, MotDicoUsager::kTailleForme);
        const std::size_t t = strnlen(mot.maFormeFS, MotDicoUsager::kTailleForme);
        // One of the two singulars may be missing, but not both. Lengths 0 and 5 pass; 2 and 5 are
        // refused because of the 2.
        if (!LongueurAdmise(u) || !LongueurAdmise(t) || (u == 0 && t == 0)) return;
    }
    // 6.
    std::unique_ptr<AnalyseMotLib, void (*)(AnalyseMotLib*)> analyse(CreeAnalyseMotLib(mot, 0, poids),
                                                                     LibereAnalyseMotLib);
    analyse->valeurUsager = valeurUsager;
    const auto n = static_cast<std::size_t>(std::max<std::int16_t>(phrase->nbAnalysesMots, 0));
    auto** tableau = new AnalyseMotLib*[n + 1];
    std::copy(phrase->analysesMots, phrase->analysesMots + n, tableau);
    tableau[n] = analyse.release();
    // Frees the old array of pointers only. The records it pointed to now belong to the new array.
    delete[] phrase->analysesMots;
    phrase->analysesMots = tableau;
    phrase->nbAnalysesMots = static_cast<std::int16_t>(n + 1);
}

// Appends the words to mots and rewrites the buffer in place as a normalised text, whose length it
// returns. The write position never passes the read position, since each byte written uses up at
// least one read. For example, "  Le chat, 12 !" becomes "LE CHAT, 12 !", returns 13 and adds LE
// and CHAT. The buffer needs longueur + 1 bytes.
std::int32_t LibCorr::DecoupeEnMots(char* tampon, std::int32_t longueur, std::vector<std::unique_ptr<char[]>>& mots)
{
    if (tampon == nullptr) return 0;
    const std::int32_t n = std::max(longueur, 0);
    std::int32_t i = 0;
    // 1.
    while (i < n && EstSeparateur(tampon[i])) ++i;
    std::int32_t sortie = 0;
    std::string mot;
    // 2-3.
    while (i < n) {
        const unsigned char classe = ClasseCar(tampon[i]);
        if (EstLettre(classe)) {
            mot.clear();
            while (i < n) {
                const char c = tampon[i];
                // Tested before the class, so this byte disappears without ending the word: the
                // letters on both sides of it form a single word.
                if (c == '\x1F') {
                    ++i;
                    continue;
                }
                const unsigned char k = ClasseCar(c);
                if (!EstLettre(k)) break;
                // Lower-case letters are replaced by their other case, so "Chat" and "chat"
                // compare as equal. Other letters are kept unchanged.
                const char majuscule =
                    k == kClasseMinConsonne || k == kClasseMinVoyelle ? static_cast<char>(InfoCar(c).autreCasse) : c;
                mot += majuscule;
                tampon[sortie++] = majuscule;
                ++i;
            }
            std::unique_ptr<char[]> copie(new char[mot.size() + 1]);
            std::memcpy(copie.get(), mot.c_str(), mot.size() + 1);
            mots.push_back(std::move(copie));
        } else if (classe == kClasseChiffre) {
            while (i < n && ClasseCar(tampon[i]) == kClasseChiffre) tampon[sortie++] = tampon[i++];
        } else {
            // A sign is written to the buffer but, like the digits above, never becomes a word, so
            // a change of number or punctuation alone does not count in the comparison. The hard
            // hyphen becomes a plain one.
            tampon[sortie++] = tampon[i] == kTraitInsecable ? '-' : tampon[i];
            ++i;
            while (i < n && tampon[i] != kTraitInsecable && ClasseCar(tampon[i]) == kClasseControle) ++i;
        }
        bool garde = false;
        // A run of separators shrinks to its first blank. If it holds control bytes only, nothing
        // is written and the neighbours touch in the output, although they remain separate words
        // in the list.
        while (i < n && EstSeparateur(tampon[i])) {
            if (!garde && ClasseCar(tampon[i]) == kClasseBlanc) {
                tampon[sortie++] = tampon[i];
                garde = true;
            }
            ++i;
        }
    }
    tampon[sortie] = 0;
    return sortie;
}

// Returns the distance between the two word lists and gives their sizes. The texts are copied
// first because the cutting overwrites its buffer; the caller's texts stay intact.
std::int32_t LibCorr::CompareListesMots(const char* a, const char* b, std::int32_t& nbMotsA, std::int32_t& nbMotsB)
{
    // 1.
    std::int32_t la = 0;
    std::int32_t lb = 0;
    std::unique_ptr<char[]> copieA = CopieMoteur(a, la);
    std::unique_ptr<char[]> copieB = CopieMoteur(b, lb);
    std::vector<std::unique_ptr<char[]>> motsA;
    std::vector<std::unique_ptr<char[]>> motsB;
    DecoupeEnMots(copieA.get(), la, motsA);
    DecoupeEnMots(copieB.get(), lb, motsB);
    // Set before the shortcut for an empty list, since the caller needs them in every case. With 0
    // and 7 words, the distance is simply 7: every word differs.
    nbMotsA = static_cast<std::int32_t>(motsA.size());
    nbMotsB = static_cast<std::int32_t>(motsB.size());
    // 2.
    if (motsA.empty() || motsB.empty()) return nbMotsA + nbMotsB;
    CalculDifference difference;
    difference.InitialiseAvecComparaison(motsA.data(), nbMotsA, motsB.data(), nbMotsB, MotsEgaux);
    return difference.DonneDistance();
}

// Adds up the four pairs of texts before dividing, so a long text weighs more than a short one. A
// null array or a null text counts as empty.
void LibCorr::CompareTextes(const char* const versionA[4], const char* const versionB[4], ComparaisonLib* resultat)
{
    if (resultat == nullptr) return;
    *resultat = ComparaisonLib{};
    std::int64_t differences = 0;
    std::int64_t mots = 0;
    for (int i = 0; i < 4; ++i) {
        std::int32_t na = 0;
        std::int32_t nb = 0;
        differences += CompareListesMots(versionA != nullptr ? versionA[i] : nullptr,
                                         versionB != nullptr ? versionB[i] : nullptr, na, nb);
        mots += na + nb;
    }
    // Eight empty texts: nothing changed.
    if (mots <= 0) return;
    // The divisor counts the words of both versions: 3 differences over 40 words give 300 / 40 =
    // 7, the fraction being dropped. If one version is empty throughout and the other is not, the
    // result is 100.
    resultat->change = static_cast<std::int16_t>(std::clamp<std::int64_t>(differences * 100 / mots, 0, 100));
}
