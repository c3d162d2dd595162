#pragma once
// The interface file "Correcteur" of the corrector window and those of its
// three detection lists ("CorrectionDetections", "PrismeDetections",
// "PrismeDetectionsContexte"), registered by name once: the window's views,
// each named by its identifier (the outlet it fills), in a layout of ours.

#include <memory>
#include <string>

namespace plat::ui {
class Fenetre;
class Vue;
}  // namespace plat::ui

namespace interface_correcteur {

inline constexpr const char* kNom = "Correcteur";
inline constexpr const char* kListeCorrections = "CorrectionDetections";
inline constexpr const char* kListePrisme = "PrismeDetections";
inline constexpr const char* kListePrismeContexte = "PrismeDetectionsContexte";

// Registers the four files unless they are (main thread).
void Enregistre();
// The window of "Correcteur", as its registration builds it.
std::unique_ptr<plat::ui::Fenetre> Construis();

// The view of an identifier under a view (itself included); null.
plat::ui::Vue* Trouve(plat::ui::Vue& racine, const std::string& identifiant);

}  // namespace interface_correcteur
