/*
 * Turns the text messages of a page into calls on the statistics view: the two commands without an
 * argument match with or without "()", unknown text is ignored, and a null view makes both entry
 * points do nothing.
 */
#include "app/corrector/window/TarteProxy.h"

#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/StatistiquesCategoriesView.h"

void TarteProxy::recoisMessage(const std::string& message)
{
    if (mesStats == nullptr) return;
    long index = 0;
    if (CorrecteurProxy::LisAppel(message, "setSelectedIndex", index))
        setSelectedIndex(index);
    else if (message == "afficherToutesLesCategories" || message == "afficherToutesLesCategories()")
        mesStats->afficherToutesLesCategories();
    else if (message == "cacherLesCategoriesRares" || message == "cacherLesCategoriesRares()")
        mesStats->cacherLesCategoriesRares();
}

void TarteProxy::setSelectedIndex(long index)
{
    if (mesStats != nullptr) mesStats->activerPointeDeTarte(index);
}
