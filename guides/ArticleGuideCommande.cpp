/*
 * Gives a guide's opening article by handing its number to DonnePremiereRegleGuide.
 */
#include "guides/ArticleGuideCommande.h"

#include "guides/TableEntreesGuides.h"

int DonneArticleGuideDeCommande(std::uint8_t numero)
{
    return DonnePremiereRegleGuide(numero);
}
