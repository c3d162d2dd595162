#include "engine/parse/ChoixHomophones.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace {

std::array<std::atomic<uint64_t>, kNbChoixHomophone> gChoix{};

}  // namespace

const char* NomChoixHomophone(ChoixHomophone choix)
{
    switch (choix) {
        case ChoixHomophone::kGagneComplete: return "gagne-complete";
        case ChoixHomophone::kGagneCouverture: return "gagne-couverture";
        case ChoixHomophone::kRefusCompleteTexte: return "refus-complete-texte";
        case ChoixHomophone::kRefusAnalyseRejetee: return "refus-analyse-rejetee";
        case ChoixHomophone::kRefusMorceaux: return "refus-morceaux";
        case ChoixHomophone::kRefusMarge: return "refus-marge";
        case ChoixHomophone::kRefusAppui: return "refus-appui";
        case ChoixHomophone::kRefusMemeSorte: return "refus-meme-sorte";
        case ChoixHomophone::kRefusPoids: return "refus-poids";
    }
    return "?";
}

void CompteChoixHomophone(ChoixHomophone choix)
{
    gChoix[static_cast<std::size_t>(choix)].fetch_add(1, std::memory_order_relaxed);
}

uint64_t DonneNbChoixHomophone(ChoixHomophone choix)
{
    return gChoix[static_cast<std::size_t>(choix)].load(std::memory_order_relaxed);
}

void RemetChoixHomophoneAZero()
{
    for (auto& n : gChoix) n.store(0, std::memory_order_relaxed);
}

ChoixHomophone JugeCouvertureHomophone(int morceauxTexte, float scoreTexte, int morceauxAutre, float scoreAutre)
{
    if (morceauxAutre <= 0 || morceauxAutre >= morceauxTexte) return ChoixHomophone::kRefusMorceaux;
    if (scoreAutre < scoreTexte * kMargeCouvertureHomophone) return ChoixHomophone::kRefusMarge;
    return ChoixHomophone::kGagneCouverture;
}
