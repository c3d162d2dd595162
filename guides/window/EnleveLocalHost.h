#pragma once
// The lookup of the guides window in the shared web history: a URL is
// there when an item holds it, or holds its "file://localhost" form (the
// form file URLs of some engines take).

#include <string>

#include "platform/web/HistoriqueWeb.h"

// Walks the days, most recent first, and their items in order.
bool containsItemForURLString(const plat::web::HistoriqueWeb& historique, const std::string& url);
