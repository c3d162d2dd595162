#pragma once
// The error code an event call throws, noErr when it throws none.

#include <functional>

#include "platform/appleevents/CodesAE.h"

namespace essai {

inline plat::OSErr Code(const std::function<void()>& f)
{
    try {
        f();
    } catch (plat::OSErr e) {
        return e;
    }
    return plat::noErr;
}

}  // namespace essai
