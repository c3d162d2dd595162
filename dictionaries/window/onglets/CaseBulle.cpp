/*
 * Builds a check-box control from a frame and a role.
 */
#include "dictionaries/window/onglets/CaseBulle.h"

CaseBulle::CaseBulle(plat::ui::Rect cadre, std::string role)
    : plat::ui::Controle(plat::ui::GenreControle::Case, cadre, std::move(role))
{}
