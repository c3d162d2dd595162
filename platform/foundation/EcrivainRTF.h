#pragma once
// Writes a styled text as RTF that LecteurRTF reads back to the same text
// and attributes (7-bit output: other characters as \uN escapes).

#include <string>

#include "platform/foundation/TexteRTF.h"

namespace plat {

class EcrivainRTF {
public:
    static std::string Ecris(const TexteRTF& texte);
};

}  // namespace plat
