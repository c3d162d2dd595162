#pragma once
// Styled text to and from RTF: the window model's attributed text through
// the foundation's RTF reader and writer. What RTF does not carry here
// (shadows, line-break modes, alpha) is not kept.

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/TexteRTF.h"
#include "platform/ui/TexteAttribue.h"

namespace plat::ui {

class ConversionRTF {
public:
    // The attributed text of an RTF document; none when it cannot be read.
    static std::optional<TexteAttribue> Lis(std::string_view rtf);
    static std::string Ecris(const TexteAttribue& texte);

    static TexteAttribue DepuisRTF(const plat::TexteRTF& rtf);
    static plat::TexteRTF VersRTF(const TexteAttribue& texte);
};

}  // namespace plat::ui
