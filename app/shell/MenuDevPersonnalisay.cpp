#include "app/shell/MenuDevPersonnalisay.h"

#include "platform/ui/Menu.h"

MenuDevPersonnalisay& MenuDevPersonnalisay::Partagee()
{
    // Kept for the life of the process.
    static auto* partagee = new MenuDevPersonnalisay();
    return *partagee;
}
