#pragma once
// The library's own bundle: the folder of its images (the checkbox parts,
// the bezel parts, the fallback button image).

#include <optional>
#include <string>

#include "controls/ImagesPaquets.h"

// The folder of the library's bundle ("Resources/<name>.png" inside).
const std::string& dossierPaquetControles();
// Lists the library's bundle among the loaded frameworks, so that the
// lookups of any bundle find its images (nothing when it is listed).
void inscritPaquetControles();
// An image of the library's own bundle, made known to the window model's
// images by its name; none when the bundle has no such image.
std::optional<ImagePaquet> imageDuPaquetControles(const std::string& nom);
