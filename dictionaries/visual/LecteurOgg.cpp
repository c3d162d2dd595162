/*
 * Binds the abstract player to its platform class, handing over the buffer.
 */
#include "dictionaries/visual/LecteurOgg.h"

#include "dictionaries/visual/LecteurOggMac.h"

std::unique_ptr<LecteurOgg> CreeLecteurOgg(std::shared_ptr<bdx::TamponMemoire> son)
{
    return std::make_unique<LecteurOggMac>(std::move(son));
}
