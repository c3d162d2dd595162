#pragma once
// The word selection of the text views: the range a double-click at an
// index selects and the index a word move reaches. A library loaded at
// start-up may install its own functions for the whole process; the
// platform's own select runs of alphanumerics, of white space, or one unit.
// Indexes are UTF-16 units (the Utf8 forms take and give the text storage's
// byte indexes). An index beyond the text answers an empty range at the end
// of the text, or the end of the text.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::ui {

struct PlageMot {
    size_t debut = 0;
    size_t longueur = 0;
    bool operator==(const PlageMot&) const = default;
};

class SelectionMots {
public:
    using FonctionDoubleClic = PlageMot (*)(std::u16string_view texte, size_t index);
    using FonctionMotSuivant = size_t (*)(std::u16string_view texte, size_t index, bool enAvant);

    static PlageMot DoubleClic(std::u16string_view texte, size_t index);
    static size_t MotSuivant(std::u16string_view texte, size_t index, bool enAvant);
    static PlageMot DoubleClicUtf8(const std::string& texte, size_t index);
    static size_t MotSuivantUtf8(const std::string& texte, size_t index, bool enAvant);

    // Install a function and answer the previous one (null: the platform's
    // own again).
    static FonctionDoubleClic InstalleDoubleClic(FonctionDoubleClic f);
    static FonctionMotSuivant InstalleMotSuivant(FonctionMotSuivant f);

    static PlageMot DoubleClicPlateforme(std::u16string_view texte, size_t index);
    static size_t MotSuivantPlateforme(std::u16string_view texte, size_t index, bool enAvant);
};

}  // namespace plat::ui
