#pragma once
// An RTFD package: a folder holding the styled text as "TXT.rtf" and, beside
// it, the file of each attachment its marks name. Names read from a package
// come from outside: only a plain name of a regular file inside the folder
// is read (no "/" or "\", no "..", no control character, not the text's own
// name, no link), and an attachment whose file is refused or missing stays a
// plain attachment character without file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ConversionRTF.h"
#include "platform/ui/TexteAttribue.h"

namespace plat::ui {

class PaquetRTFD {
public:
    static constexpr const char* kNomTexte = "TXT.rtf";
    static constexpr std::size_t kTailleMaxNom = 255;
    // An attachment file larger than this is not read.
    static constexpr std::uintmax_t kTailleMaxPieceJointe = std::uintmax_t{256} << 20;

    // Whether a name read from a package may name a file inside it.
    static bool NomSur(std::string_view nom);

    // The text of a package's RTF, the files of its attachments given by
    // `fichier`, which is asked only for names NomSur accepts; none when
    // the bytes are not RTF.
    static std::optional<TexteAttribue> LisTexte(std::string_view rtf, const ConversionRTF::FichierJoint& fichier);
    // Reads the package; none when the folder or its text cannot be read.
    static std::optional<TexteAttribue> Lis(const std::string& dossier);

    // The package's RTF, each distinct attachment under a name of its own
    // (its name made safe and unique); `nomme` gets each name given, with
    // the attachment's bytes.
    static std::string EcrisTexte(const TexteAttribue& texte,
                                  const std::function<void(const std::string& nom, const PieceJointe& piece)>& nomme);
    // Writes the package at the path, replacing what is there only once the
    // whole new package is written beside it; false on failure, the former
    // package or file then unchanged.
    static bool Ecris(const TexteAttribue& texte, const std::string& dossier);
};

}  // namespace plat::ui
