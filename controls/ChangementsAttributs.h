#pragma once
// Whole-text changes of a styled text: refonting every run to a face while
// keeping its bold and italic traits, scaling every font, recolouring or
// inverting the text colour, and cleaning text copied from a web page. Each
// walks the runs the text had when it began (a run changed into its
// neighbour's attributes merges with it and is not changed twice).

#include <optional>
#include <string>

#include "platform/ui/Couleur.h"
#include "platform/ui/TexteAttribue.h"

// The system font of the window model and its small size.
inline constexpr const char* kNomPoliceSysteme = "system";
inline constexpr double kTaillePoliceSysteme = 13;
inline constexpr double kTaillePetitePoliceSysteme = 11;

// Every run gets the face `nom` with its own bold and italic; `taille` −1
// keeps each run's size, another size is given to every run (× 5 / 6 for
// raised or lowered text). A run without font starts from the system font.
// The model keeps no original font: `enModifiantOriginalFont` changes
// nothing more.
void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom, bool enModifiantOriginalFont,
                    double taille);
void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom, double taille);
void changeFontFace(plat::ui::TexteAttribue& texte, const std::string& nom);
// Every run with a font: its size × k; runs without font stay.
void multiplyFontSize(plat::ui::TexteAttribue& texte, double k);
// Every run gets the colour (none: no colour); with `multiplieCouleur`, a
// run with a colour gets the product of the two, component by component.
void changeColor(plat::ui::TexteAttribue& texte, const std::optional<plat::ui::Couleur>& couleur,
                 bool multiplieCouleur);
void changeColor(plat::ui::TexteAttribue& texte, const std::optional<plat::ui::Couleur>& couleur);
// Every run's colour becomes its complement (alpha kept); a run without
// colour (black) becomes white.
void invertColor(plat::ui::TexteAttribue& texte);
// Text copied from a web page: links and background colours removed; a run
// with a paragraph style of its own (an alignment or a line-break mode
// other than the defaults) gets the natural left alignment.
void nettoieVenantCopieWebView(plat::ui::TexteAttribue& texte);
