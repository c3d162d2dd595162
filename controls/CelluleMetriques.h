#pragma once
// The height a cell of text needs at a width: the text laid out by the
// installed text geometry at that width, without height limit.
#include <string>

#include "platform/ui/ContexteDessin.h"

double cellHeightWithWidth(const std::string& texte, const plat::ui::Police& police, double largeur);
