#pragma once
// A text frame found in the drawing program's selection: the index the
// program gives it.

struct ElementCadreIllustrator {
    long monIndexCadre = 0;
};
