#pragma once
// The visual dictionary's shared texts and byte buffers: a copy of a record
// shares them, and a buffer handed out stays valid while its holder keeps it.

#include <memory>

#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace panorel {

using TexteP = std::shared_ptr<UniChaine>;
using OctetsP = std::shared_ptr<bdx::TamponMemoire>;

}  // namespace panorel
