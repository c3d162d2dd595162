/*
 * Chooses short display texts for a reading from its category and trait codes. The locution and
 * article functions share one refusal test and return constant strings, whereas the label walk
 * looks up a table or asks the reading for its text. That walk keeps its place in two counters
 * owned by the caller, so successive calls can go through the traits one by one.
 */
#include "engine/words/TextesMot.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtiquettesRemarques.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"

namespace {

// A reading that is part of a fixed expression or carries trait 59 has no
// such text.
bool SansTexteDeSuite(const Mot* mot)
{
    // The null test comes first because the other two dereference the word; both callers rely on
    // it and do no check of their own.
    return mot == nullptr || mot->DonneOctetLexieD() != 0 || mot->ATrait(59);
}

}  // namespace

const char* DonneSuiteLocution(const Mot* mot)
{
    if (SansTexteDeSuite(mot)) return nullptr;
    const uint16_t categorie = mot->DonneCategorie();
    switch (categorie) {
        case 2: return "-";
        case 10: return " si";
        case 12:
        // The _mr suffix gives the accented letter in Mac Roman, the encoding of the other texts;
        // a plain literal would carry the source file's bytes.
        case 13: return " à"_mr;
        case 14:
        case 15: return " de";
        case 16: return " où"_mr;
        case 17: return " que";
        default: return categorie >= 54 && categorie <= 59 ? " de" : nullptr;
    }
}

const char* DonneArticleNomPropre(const Mot* mot)
{
    if (SansTexteDeSuite(mot)) return nullptr;
    const uint16_t categorie = mot->DonneCategorie();
    if (categorie == 68) {
        // The order settles a reading with several of these traits: 2138 together with 2139 gives
        // "Le ", not "Les ".
        if (mot->ATrait(2138) || mot->ATrait(2140)) return "Le ";
        if (mot->ATrait(2141) || mot->ATrait(2142)) return "La ";
        if (mot->ATrait(2139)) return "Les ";
        return nullptr;
    }
    return categorie == 3 ? "-" : nullptr;
}

const char* DonneEtiquetteTraitSuivante(Mot* mot, uint16_t premier, uint16_t dernier, int32_t& voulu, int32_t& compteur)
{
    if (mot == nullptr) return nullptr;
    // The counter is wider than the bounds because a 16-bit one would wrap at 65535 and never end
    // the loop when dernier has that value.
    for (uint32_t code = premier; code <= dernier; ++code) {
        if (!mot->ATrait(static_cast<uint16_t>(code))) continue;
        // With traits 349 and 358, voulu 1 and compteur 0, the first call answers 349 and leaves
        // voulu at 2. Restarting the same range needs compteur back at 0, so that 349 counts 1 and
        // 358 counts 2; left at 1, it would answer 349 again. Keeping compteur continues the count
        // into another range.
        if (++compteur < voulu) continue;
        // Advanced before the text is looked up, so a trait without text returns null yet moves
        // voulu; an exhausted range returns null and leaves voulu unchanged.
        ++voulu;
        if (Lexie::EstTraitRemarque(static_cast<int>(code))) {
            const int32_t indice = mot->DonneIndiceEtiquette(static_cast<uint16_t>(code));
            return indice >= 0 && indice < kNbEtiquettesRemarques ? TableEtiquettesRemarques[indice] : nullptr;
        }
        return mot->DonneTexteTraitDefaut(static_cast<uint16_t>(code), nullptr);
    }
    return nullptr;
}
