#pragma once
// An attributed text drawn into the recording context: one line per
// paragraph, each run in its font (the system font when it has none) and
// colour (black), from the top of the rectangle; its size by the installed
// text geometry.

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"
#include "platform/ui/TexteAttribue.h"

namespace plat::ui {

Taille TailleTexteAttribue(const TexteAttribue& texte);
void DessineTexteAttribue(ContexteDessin& c, const TexteAttribue& texte, const Rect& r);

}  // namespace plat::ui
