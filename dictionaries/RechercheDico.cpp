/*
 * Tests whether a record may be shown: any single hiding bit, or category 38 alone, excludes it.
 */
#include "dictionaries/RechercheDico.h"

namespace bdx {

bool RechercheDico::EstFormeVisible(const InfoPourFormeDico& info)
{
    constexpr uint32_t kCachees =
        InfoPourFormeDico::kCachee | InfoPourFormeDico::kCachee2 | InfoPourFormeDico::kCachee3;
    return (info.booleens & kCachees) == 0 && info.maCateg != 38;
}

}  // namespace bdx
