#pragma once
// Colours of the controls in keyed archives: written under a key when
// there is one, read back as none when the key holds no colour.

#include <optional>
#include <string>

#include "platform/foundation/ArchiveCles.h"
#include "platform/ui/Couleur.h"

void ecrisCouleur(plat::ArchiveCles& archive, const std::string& cle, const std::optional<plat::ui::Couleur>& couleur);
std::optional<plat::ui::Couleur> lisCouleur(const plat::ArchiveCles& archive, const std::string& cle);
