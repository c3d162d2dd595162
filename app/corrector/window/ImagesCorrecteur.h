#pragma once
// The artwork of the corrector window (its toolbar and menus, the
// tooltip's icons, the prisms' kinds), small SVG files of the window's
// bundle, made known to the window model's images by name.

#include <string>

// The folder of the artwork.
const std::string& DossierImagesCorrecteur();
// Adds the folder to the images by name, once per process (later calls do
// nothing); the program calls it at start-up, the window when it is made.
void InscritImagesCorrecteur();
