#pragma once
// The interface file "Dictionnaires" of the dictionaries window, registered
// by name once: the window's views, each named by its identifier (the
// outlet it fills), in a layout of ours. The window controller finds its
// outlets by these identifiers.

#include <memory>
#include <string>

namespace plat::ui {
class Fenetre;
class Vue;
}  // namespace plat::ui

namespace interface_dictionnaires {

inline constexpr const char* kNom = "Dictionnaires";

// Registers the file unless it is (main thread).
void Enregistre();
// The window of "Dictionnaires", as its registration builds it.
std::unique_ptr<plat::ui::Fenetre> Construis();
// The search sheet (320 × 90): the field "vedetteFeuillet", the buttons
// "annuleFeuillet" («Annuler», Escape, tag 0) and "finFeuillet"
// («Chercher», Return, tag 1).
std::unique_ptr<plat::ui::Fenetre> ConstruisFeuilletRecherche();
// The view of an identifier under a view (itself included); null.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant);

}  // namespace interface_dictionnaires
