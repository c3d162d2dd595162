// The walk of a parse tree for the words that mention an attachment.

#include "engine/parse/MentionPieceJointe.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// The deepest tree the walk enters (a tree is far shallower: a sentence has
// at most 511 tokens).
constexpr int kProfondeurMax = 512;

void ChercheMentions(SArbre* noeud, std::vector<uint32_t>& plages, int profondeur)
{
    if (noeud == nullptr || profondeur > kProfondeurMax) return;
    if (const Mot* mot = noeud->DonneNoyau(); mot != nullptr && EstMentionPieceJointe(*mot)) {
        const int32_t premier = mot->DonneDebut();
        const int32_t fin = mot->DonneFin();
        // A range that the 9-bit fields cannot hold is no range.
        if (premier >= 0 && fin > premier && fin <= 0x1FF)
            plages.push_back(static_cast<uint32_t>(premier) | (static_cast<uint32_t>(fin) << 9));
    }
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) return;
    const typFils* fils = porteur->DonneEntrees();
    for (int i = 0, n = porteur->DonneNbFils(); i < n; ++i) ChercheMentions(fils[i].monFils, plages, profondeur + 1);
}

}  // namespace

void SArbre::ChercheMentionsPieceJointe(std::vector<uint32_t>& plages)
{
    ChercheMentions(this, plages, 0);
}
