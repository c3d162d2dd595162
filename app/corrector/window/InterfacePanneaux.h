#pragma once
// The interface files of the details panels ("PanneauDetailsStandard",
// "CorrectionModulateurs", "InspectionRechercheLibre", the statistics
// panels), registered by name
// once: each builds a window whose one top-level view is the panel, with
// its controls laid out in a layout of ours.

namespace interface_panneaux {

// Registers the files unless they are (main thread).
void Enregistre();

}  // namespace interface_panneaux
