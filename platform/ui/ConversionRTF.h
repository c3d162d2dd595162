#pragma once
// Styled text to and from RTF: the window model's attributed text through
// the foundation's RTF reader and writer. What RTF does not carry here
// (shadows, line-break modes, alpha) is not kept. Attachments go through
// the two functions an RTFD package gives: without them an attachment
// character stays a plain U+FFFC.

#include <functional>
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

    // The bytes of the attachment file a text names; none: the character
    // stays without attachment.
    using FichierJoint = std::function<std::optional<std::string>(const std::string& nom)>;
    // The name under which an attachment is written; empty: no mark.
    using NomPieceJointe = std::function<std::string(const PieceJointe& piece)>;

    static TexteAttribue DepuisRTF(const plat::TexteRTF& rtf, const FichierJoint& fichier = {});
    static plat::TexteRTF VersRTF(const TexteAttribue& texte, const NomPieceJointe& nom = {});
};

}  // namespace plat::ui
