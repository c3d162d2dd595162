/*
 * Reads a page message with CorrecteurProxy's LisAppel and passes the index to the view, doing
 * nothing when the view is null.
 */
#include "app/corrector/window/TarteTpProxy.h"

#include "app/corrector/window/CorrecteurProxy.h"
#include "app/corrector/window/StatistiquesTempsView.h"

void TarteTpProxy::recoisMessage(const std::string& message)
{
    long index = 0;
    if (CorrecteurProxy::LisAppel(message, "setSelectedIndex", index)) setSelectedIndex(index);
}

void TarteTpProxy::setSelectedIndex(long index)
{
    if (mesStats != nullptr) mesStats->activerPointeDeTarte(index);
}
