#pragma once
// One descriptive attribute of a corpus file (its path, title, author or any
// other element of the corpus list), and the list of a file's attributes in
// reading order.

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"

namespace bdx {

struct AttributFichier {
    UniChaine monNom;
    UniChaine maValeur;
};

using AttributsFichier = ListeT<AttributFichier>;

}  // namespace bdx
