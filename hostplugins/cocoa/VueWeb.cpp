/*
 * Defines the interfaces' virtual destructors, so deleting a range or walker through its base
 * pointer runs the host's own destructor.
 */
#include "hostplugins/cocoa/VueWeb.h"

NoeudDOM::~NoeudDOM() = default;
PlageDOM::~PlageDOM() = default;
ParcoursDOM::~ParcoursDOM() = default;
ConvertisseurWeb::~ConvertisseurWeb() = default;
VueWeb::~VueWeb() = default;
