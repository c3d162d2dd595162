/*
 * Turns raw text into a chained list of sentence cells in two steps: a cut, which copies one
 * sentence into a member buffer and advances the position, then the making of its cells from that
 * copy. The buffer holds one sentence at a time, so the cells of a cut must be made before the
 * next cut overwrites it. A sentence within the limits becomes one cell straight from the copy; a
 * longer one is read again from the source text and split, which is why the source and the stop
 * position travel along with the cut.
 */
#include "app/corrector/DecoupeurPhrases.h"

#include <algorithm>

#include "base/containers/Liste.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Segmentation.h"

namespace {

// The blanks and line ends of texte[fin, limite), as a cell counts those
// that follow it (at most 3 blanks).
void CompteApres(const char* texte, std::int32_t fin, std::int32_t limite, std::int16_t& espaces, std::int16_t& sauts)
{
    espaces = 0;
    sauts = 0;
    for (std::int32_t i = fin; i < limite; ++i) {
        const char c = texte[i];
        if (c == '\t' || segmentation::EstControleLigne(c)) {
            // A carriage return followed by a line feed counts as one break, so CR LF LF gives 2.
            // The test i > fin keeps the look back inside the range.
            if (!(c == '\n' && i > fin && texte[i - 1] == '\r')) ++sauts;
        } else if (segmentation::EstBlancSaut(c) && espaces < 3) {
            ++espaces;
        }
    }
}

}  // namespace

bool DecoupeurPhrases::FinDuTexte(const char* texte, std::int32_t n, std::int32_t position)
{
    for (std::int32_t i = position; i < n; ++i) {
        const char c = texte[i];
        if (c != 0 && c != '\t' && !segmentation::EstControleLigne(c) && !segmentation::EstBlancSaut(c)) return false;
    }
    return true;
}

DecoupeurPhrases::Coupe DecoupeurPhrases::CoupePhrase(Analex* analex, const char* texte, std::int32_t n,
                                                      std::int32_t& position)
{
    // The buffer is sized at the first cut and reused for the later ones.
    if (monTampon.size() != static_cast<std::size_t>(kTamponPhrase)) monTampon.assign(kTamponPhrase, 0);
    Coupe c;
    c.longueur = DonnePhraseSuivante(analex, texte, n, position, monTampon.data(), kTamponPhrase, c.debut,
                                     c.espacesApres, c.sautsApres, c.finAutre);
    return c;
}

void DecoupeurPhrases::AjouteCoupe(const char* texte, std::int32_t base, std::int32_t position, const Coupe& c,
                                   CellulePhrase*& precedente, Liste& liste, const ApresCellule& apres)
{
    if (monTampon.size() != static_cast<std::size_t>(kTamponPhrase)) monTampon.assign(kTamponPhrase, 0);
    AjouteCopie(monTampon.data(), texte, base, position, c, precedente, liste, apres);
}

void DecoupeurPhrases::AjouteCopie(const char* phrase, const char* texte, std::int32_t base, std::int32_t position,
                                   const Coupe& c, CellulePhrase*& precedente, Liste& liste, const ApresCellule& apres)
{
    const auto ajoute = [&](const char* octets, std::int32_t longueur, std::int32_t debut, std::int16_t espaces,
                            std::int16_t sauts, bool finAutre) {
        auto* cellule =
            new CellulePhrase(octets, longueur, base + debut, precedente, espaces, sauts, finAutre, monCtrl);
        liste.AjouteFin(cellule);
        // The callback runs when the cell is already in the list but precedente still names the
        // one before it.
        if (apres) apres(*cellule);
        precedente = cellule;
    };
    const std::int32_t longueur = c.longueur;
    const std::int32_t debut = c.debut;
    // Both limits must hold: the analyser takes the text in one piece, and the copy is strictly
    // shorter than the longest a cell accepts.
    if (LongueurMorceauPhrase(phrase, longueur) == longueur && longueur < kLongueurPhraseMax) {
        ajoute(phrase, longueur, debut, c.espacesApres, c.sautsApres, c.finAutre != 0);
        return;
    }
    // Too long for the analyser (or for a cell): the whole sentence in
    // pieces; none of its text is left out. A sentence text cut to the
    // longest copy goes on to its last visible byte before the next one.
    std::int32_t fin = debut + longueur;
    if (longueur >= kLongueurPhraseMax) {
        // A copy that reached the limit may be truncated, so the real end is sought from where the
        // cut stopped, going back over blanks, line ends and 0 bytes but never into the copied
        // part.
        fin = std::max(position, fin);
        while (fin > debut + longueur && (segmentation::EstControleLigne(texte[fin - 1]) ||
                                          segmentation::EstBlancSaut(texte[fin - 1]) || texte[fin - 1] == 0))
            --fin;
    }
    mesPhrasesCoupees.push_back(base + debut);
    std::int32_t morceau = debut;
    while (morceau < fin) {
        std::int32_t l = LongueurMorceauPhrase(texte + morceau, fin - morceau);
        // The next start is fixed before the trimming below, so trimmed bytes are counted as
        // following blanks instead of being lost. A 100-byte piece at 0 ending in two blanks gives
        // a cell of 98 bytes, 2 blanks after it, and a next piece at 100. The loop relies on each
        // piece being at least 1 byte long.
        const std::int32_t suivant = morceau + l;
        // The piece's own text ends at its last visible byte.
        while (l > 1 && (segmentation::EstControleLigne(texte[morceau + l - 1]) ||
                         segmentation::EstBlancSaut(texte[morceau + l - 1])))
            --l;
        // Only the last piece carries the spacing and end flag of the sentence; the earlier ones
        // count what separates them from the next piece.
        if (suivant >= fin) {
            ajoute(texte + morceau, l, morceau, c.espacesApres, c.sautsApres, c.finAutre != 0);
        } else {
            std::int16_t espaces = 0;
            std::int16_t sauts = 0;
            CompteApres(texte, morceau + l, suivant, espaces, sauts);
            ajoute(texte + morceau, l, morceau, espaces, sauts, false);
        }
        morceau = suivant;
    }
}

void DecoupeurPhrases::DecoupeSuite(Analex* analex, const char* texte, std::int32_t n, std::int32_t& position,
                                    CellulePhrase*& precedente, std::int32_t nombre, Liste& liste,
                                    const ApresCellule& apres)
{
    std::int32_t phrases = 0;
    while (position < n && (nombre == 0 || phrases < nombre)) {
        const Coupe c = CoupePhrase(analex, texte, n, position);
        // An empty cut makes no cell and does not count towards nombre; the loop goes on from the
        // position the cut left. A sentence split into three cells counts as one.
        if (c.longueur < 1) continue;
        ++phrases;
        AjouteCoupe(texte, 0, position, c, precedente, liste, apres);
    }
}
