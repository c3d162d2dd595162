/*
 * Answers three yes-or-no questions about word readings by running ordered lists of tests on
 * rating, distance from the typed form, category, trait codes and lexeme numbers. In each list the
 * first test that matches decides, so a later test sees just what the earlier ones let through.
 * EstLectureImprobable and FormeEnPlusieursMotsEstAdmise judge one reading, while
 * PositionSansMotOutil walks the readings that start at a position and puts EstMotOutil to them.
 * Nothing is kept between calls, and the readings are queried through their accessors.
 */
#include "engine/words/TestsLecturesEtape.h"

#include <algorithm>
#include <cstring>

#include "base/containers/Liste.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the word under their names here: Mot::DonneCote is
// Mot::DonneClasseLexie, Mot::DonneCodeProvenance Mot::DonneEcart,
// Mot::ATrait337A345 Mot::ATrait337A339Ou345, Mot::EstMarqueB and
// Mot::TraitDUnionEstRequis Mot::AMarqueB4, the explanation text of a trait
// Mot::DonneTexteTrait.

namespace {

// The analyser keeps no rating threshold of its own: readings are compared
// with 0 (so that the threshold rule never drops one).
constexpr int32_t kSeuilCote = 0;

bool ATraitParmi(const Mot* mot, std::initializer_list<uint16_t> traits)
{
    // One trait of the list is enough; an empty list would give false.
    return std::any_of(traits.begin(), traits.end(), [mot](uint16_t t) { return mot->ATrait(t); });
}

// Has the callback shape that Mot::ChercheAutreLecture expects, hence the unused second parameter.
// A distance of 0 marks a reading that matches the text exactly.
bool EstSansCodeProvenance(Mot* mot, void*)
{
    return mot != nullptr && mot->DonneEcart() == 0;
}

bool FinitPar(const char* texte, int32_t n, const char* fin)
{
    const auto m = static_cast<int32_t>(std::strlen(fin));
    // The length test must come before memcmp: with n = 1 and a two-byte ending, texte + n - m
    // would point before the text. Since n is passed in, the text need not end with a NUL.
    return texte != nullptr && n >= m && std::memcmp(texte + n - m, fin, static_cast<std::size_t>(m)) == 0;
}

bool FormeFinitPar(const Mot* mot, const char* fin)
{
    const char* forme = mot->DonneForme();
    return forme != nullptr && FinitPar(forme, static_cast<int32_t>(std::strlen(forme)), fin);
}

// Whether a reading is a function word of the position.
bool EstMotOutil(const Mot* x)
{
    // These two lexemes count just when the word carries mark B4; without it they fall through to
    // the tests below and may still qualify by category or trait.
    if ((x->EstLexie(lexie::la) || x->EstLexie(207)) && x->AMarqueB4()) return true;
    for (uint16_t l : {110, 185, 502, 163, 764, 765, 1105, 116, 122, 278, 267})
        if (x->EstLexie(l)) return true;
    const uint16_t c = x->DonneCategorie();
    for (uint16_t k : {21, 36, 63, 65, 120, 131, 133, 144, 145, 152, 154, 167, 172, 4, 109, 113})
        if (c == k) return true;
    // The compiled lexicon gives no code 243 (0): every numeral counts.
    if (c == 69 && x->DonneCode243() < 17) return true;
    // 57 is absent from this run of categories. One of the four listed traits takes a reading out
    // of this test, but the traits and the length test below can still accept it.
    if (((c >= 53 && c <= 56) || c == 58 || c == 59 || c == 101) && !ATraitParmi(x, {1223, 1224, 1226, 1227}))
        return true;
    if (x->ATrait(446) || x->ATrait(1425)) return true;
    return (c == 35 || c == 15) && x->DonneLongueur() <= 5;
}

}  // namespace

bool EstLectureImprobable(Mot* mot)
{
    if (mot == nullptr) return false;
    // The word keeps neither the contracted-form mark nor the special mark
    // (both false): rules 1 and 2 never answer.
    if (mot->EstMarqueK()) return false;
    // The rating can be negative, as the second threshold below shows.
    const int32_t r = mot->DonneClasseLexie(true);
    // A low rating is not enough by itself. At rating 9, a distance of 2 drops the reading and a
    // distance of 1 does not; at rating 10 neither half of this test applies.
    if (r <= 9 && (mot->DonneEcart() > 1 ||
                   (mot->DonneCategorie() == 45 && mot->DonneDebut() == 0 && mot->FormeCommenceParMajuscule())))
        return true;
    // Here the rating decides alone: with a threshold of 0, -31 is dropped and -30 goes on to the
    // next tests.
    if (r < kSeuilCote - 30) return true;
    if (mot->ATrait337A339Ou345() || ATraitParmi(mot, {1223, 1224, 105, 110, 106, 109, 1225})) return true;
    if (mot->ATraitSemantique(1665) && (mot->ATrait(147) || mot->ATrait(148))) return true;
    if (mot->ATrait(2014)) return true;
    // A form of length 2 at distance 3 is dropped; at distance 2 it passes.
    if (mot->DonneEcart() > mot->DonneLongueur()) return true;
    // The search for another reading runs only for trait 308, and the text is fetched only once an
    // exact rival is found. With no such rival the reading is kept, whether or not it has a text.
    if (mot->ATrait(308) && mot->ChercheAutreLecture(&EstSansCodeProvenance, nullptr) != nullptr) {
        char tampon[Mot::kTailleTamponTexte];
        const char* texte = mot->DonneTexteTrait(308, tampon);
        if (texte == nullptr || texte[0] == 0) return true;
    }
    return false;
}

bool FormeEnPlusieursMotsEstAdmise(Mot* mot, uint8_t masque, const char* texte, int32_t longueur)
{
    if (mot == nullptr) return false;
    // The switch compares the whole mask, so a combination such as 6 (2 and 4) reaches no case and
    // is left to the final bit test. A case whose trait is missing also breaks out to that test.
    switch (masque) {
        case 1:
            if (mot->ATrait(1380)) return true;
            break;
        case 2:
            if (mot->ATrait(1381)) return true;
            break;
        case 4:
            if (mot->ATrait(1379)) return true;
            break;
        case 16:
            if (mot->ATrait(1382)) return true;
            break;
        case 64: return mot->ATrait(2118);
        case 8:
            // The spanned text must be exactly one byte longer than the form and end in a separate
            // "a" or "as": a form of length 5 is admitted for a text of 6 bytes ending in " a".
            if (longueur > 2 && longueur == mot->DonneLongueur() + 1 &&
                (FinitPar(texte, longueur, " a") || FinitPar(texte, longueur, " as")))
                return true;
            break;
        default: break;
    }
    // Second chance for masks holding bit 4 or 16: a form that itself ends in a space and a hyphen
    // is admitted without the trait. For other masks the answer is false here.
    return (masque & (4 | 16)) != 0 && FormeFinitPar(mot, " -");
}

bool PositionSansMotOutil(const Analex& analex, int32_t position, int32_t* meilleure)
{
    // Set before the early returns, so the caller reads -1 even for a position outside the
    // sentence.
    if (meilleure != nullptr) *meilleure = -1;
    if (position < 0 || position >= analex.DonneNbJetons()) return false;
    Liste* lectures = analex.DonneMotsParDebut(position);
    if (lectures == nullptr) return true;
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        const auto* x = static_cast<const Mot*>(c->donnee);
        // Readings that are not retained, or that come from a correction, neither block the
        // position nor count in the rating. If all are skipped, the answer is true with -1.
        if (x == nullptr || !x->EstRetenu() || x->DonneEcart() != 0) continue;
        // The rating is recorded before the function-word test, so the reading that ends the walk
        // is included and those after it are not. Ratings 12 then 40, the second a function word,
        // give false with 40. A rating below -1 leaves -1 in place.
        if (meilleure != nullptr) *meilleure = std::max(*meilleure, x->DonneClasseLexie(false));
        if (EstMotOutil(x)) return false;
    }
    return true;
}
