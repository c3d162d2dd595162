#pragma once
// A value of an outline row, as its cells take it: nothing (a missing key),
// the null value (a column the data source has nothing for), a text, an
// attributed text, a number, a font, a colour or a pointer the tab keeps in
// the row; and the sort descriptors that order rows by one of their keys.

#include <string>
#include <variant>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/TexteAttribue.h"

struct NulDOV {
    bool operator==(const NulDOV&) const = default;
};

using ValeurDOV = std::variant<std::monostate, NulDOV, std::string, plat::ui::TexteAttribue, double, plat::ui::Police,
                               plat::ui::Couleur, const void*>;

// The text a cell shows of a value: a text as it is, an attributed text's
// characters, a number in its shortest decimal form; nothing for the other
// kinds.
std::string TexteDeValeurDOV(const ValeurDOV& v);
// Whether the value is a text or an attributed text (what a search reads).
bool EstTexteDOV(const ValeurDOV& v);
// The number a value holds (a level cell's value): 0 for any other kind.
double NombreDeValeurDOV(const ValeurDOV& v);

// One sort criterion: the key read in each row and its direction.
struct DescripteurTri {
    std::string cle;
    bool ascendant = true;
    bool operator==(const DescripteurTri&) const = default;
};

// The order of two values of one key: numbers by value, texts and
// attributed texts by their characters (byte order of UTF-8, which is code
// point order); a missing or null value comes after every other, whatever
// the direction; values of different kinds keep the kinds' order. Negative,
// 0 or positive.
int CompareValeursDOV(const ValeurDOV& a, const ValeurDOV& b, bool ascendant);
