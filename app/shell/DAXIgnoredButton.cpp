/*
 * Builds the control as a button with the given frame.
 */
#include "app/shell/DAXIgnoredButton.h"

DAXIgnoredButton::DAXIgnoredButton(plat::ui::Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre) {}
