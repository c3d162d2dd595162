/*
 * Key equivalents are refused until MetsTestEquivalent supplies a test.
 */
#include "dictionaries/window/onglets/VueDefinitions.h"

VueDefinitions::VueDefinitions(plat::ui::Rect cadre) : plat::ui::Vue(cadre, "vue-definitions") {}
