#include "guides/ArticleGuideCommande.h"

int DonneArticleGuideDeCommande(std::uint8_t numero)
{
    switch (numero) {
        case 2: return 268;
        case 3: return 317;
        case 4: return 498;
        case 5: return 619;
        case 6: return 582;
        case 7: return 740;
        case 8: return 672;
        case 9: return 870;
        case 10: return 847;
        case 11: return 753;
        case 12: return 935;
        default: return 136;
    }
}
