#pragma once
// Writes a styled text as RTF that LecteurRTF reads back to the same text
// and attributes (7-bit output: other characters as \uN escapes). A run
// naming an attachment file writes each of its characters as that file's
// mark, as a package's text holds it.

#include <string>

#include "platform/foundation/TexteRTF.h"

namespace plat {

class EcrivainRTF {
public:
    static std::string Ecris(const TexteRTF& texte);
};

}  // namespace plat
