#pragma once
// The help texts of the settings window: for a control's tag, and for a
// choice control the position of its chosen item, the French text (Mac
// Roman, with the 0x0B style markers of the diagnostic texts) that explains
// it. Any tag without a text of its own gives the general hint "Glissez le
// curseur sur chaque réglage pour plus de détails."; so does a choice
// outside the table.

inline constexpr int kNbDescriptionsReglages = 309;

// The text (static storage, not owned).
const char* DonneDescriptionReglage(int tag, int choix);
