#pragma once
// The layout of the combinations tab, a builder of ours: a split view whose
// left pane holds the outline of combinations in its scroll view, under the
// header of its columns (the outline's title in the first column's header,
// after the disclosure button it holds) and the split's grab handle, and
// whose right pane holds the two-segment control (examples, definition)
// and the article's title over its web view. The views are found by their identifiers.

#include <memory>
#include <string>

#include "platform/web/MoteurWeb.h"

namespace plat::ui {
class Vue;
}  // namespace plat::ui

namespace interface_combinatoire {

inline constexpr const char* kListe = "maListeView";
inline constexpr const char* kDefilementListe = "defilementListe";
inline constexpr const char* kDevoileur = "devoileur";
inline constexpr const char* kBoutonSegmente = "monBoutonSegmente";
inline constexpr const char* kVueWeb = "monWV";
inline constexpr const char* kSplit = "split";
// The header of the outline's columns, the title over the article.
inline constexpr const char* kEnTeteListe = "enTeteListe";
inline constexpr const char* kTitreDef = "titreDefView";
inline constexpr const char* kPoignee = "dragView";
// The room the disclosure button takes at the header's left.
inline constexpr double kRetraitDevoileur = 22;

// The tab's view and its subviews (a web view engine may be given; null:
// the default one).
std::unique_ptr<plat::ui::Vue> Construis(std::unique_ptr<plat::web::MoteurWeb> moteur);
// Lays the tab's views out again over the bounds of its view (the one
// Construis gave), after that view's size changed.
void Dispose(plat::ui::Vue& racine);
// The view of an identifier under a view (itself included); null.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant);

}  // namespace interface_combinatoire
