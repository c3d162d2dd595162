#pragma once
// The interface file "Guides" of the guides window, registered by name
// once: the window's views, each named by its identifier (the outlet it
// fills), in a layout of ours, and its search sheet. The window controller
// finds its outlets by these identifiers; the toolbar's views (the search
// field, the history arrows, the dictionaries button) and the zoom slider
// are made in code.

#include <memory>
#include <string>

namespace plat::ui {
class Fenetre;
class Vue;
}  // namespace plat::ui

namespace interface_guides {

inline constexpr const char* kNom = "Guides";
inline constexpr const char* kOngletAfficheur = "Afficheur";
inline constexpr const char* kOngletRecherche = "Recherche";

// Registers the file unless it is (main thread).
void Enregistre();
// The window of "Guides" (900 × 640), as its registration builds it: the
// split view "maSplitView" of the list side "listeSplit" (the guides
// "listeGuidesView" over the outline "arbreArticlesView" under its header
// band "enTeteArticles") and the article side "articlesSplit" (the path's
// header band "titreGuideView" over the tab view "ongletView", whose tab
// "Afficheur" is the web view "contentView" and whose tab "Recherche" holds
// the results "listeRecherche" under their header band "enTeteRecherche").
std::unique_ptr<plat::ui::Fenetre> Construis();
// The search sheet (320 × 90): the field "vedetteFeuillet", the buttons
// "annuleFeuillet" («Annuler», Escape, tag 0) and "finFeuillet"
// («Chercher», Return, tag 1).
std::unique_ptr<plat::ui::Fenetre> ConstruisFeuilletRecherche();
// The view of an identifier under a view (itself included); null.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant);

}  // namespace interface_guides
