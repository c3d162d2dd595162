#pragma once
// The tree dump of a window: one line per object (role, identifier, title,
// value, enabled, frame), two spaces of indent per depth. Tests compare it;
// the headless and the back-end runs give the same.

#include <string>

namespace plat::ui {

class Fenetre;
class Vue;

std::string DumpArbre(const Fenetre& fenetre);
std::string DumpArbre(const Vue& vue, int profondeur = 0);

}  // namespace plat::ui
