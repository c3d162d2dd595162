/*
 * Adds view switching to the layout agent it derives from and leaves all text work to that class.
 * InitPourCorrecteur notes the front window's view before the base preparation,
 * SelectionneIntervalle moves to kVueMiseEnPage, and EnregistreCorrection puts the noted view
 * back. monModeVue holds the last view read or set, which spares a switch when the layout view is
 * already on.
 */
#include "connectors/publishing/TexteurInCopy.h"

#include "connectors/core/UtilAE.h"

namespace {

constexpr plat::OSType kVue = plat::CodeQuatreCar("DcVw");

AEDesc FenetreDevant()
{
    AEDesc spec;
    UtilAE::CreeSpecFenetreDevant(spec);
    return spec;
}

}  // namespace

TexteurInCopy::TexteurInCopy()
{
    monCodeTexteur = kCodeTexteur;
}

TexteurInCopy::~TexteurInCopy() = default;

plat::OSType TexteurInCopy::LisModeVue()
{
    AEDesc r;
    UtilAE::DonnePropriete(monAdresse, FenetreDevant(), r, kVue, plat::typeEnumerated);
    monModeVue = plat::CodeDesDonnees(r.Donnees());
    return monModeVue;
}

void TexteurInCopy::MetsModeVue(plat::OSType mode)
{
    try {
        AEDesc valeur;
        UtilAE::CreeDescEnum(mode, valeur);
        UtilAE::MetsPropriete(monAdresse, FenetreDevant(), valeur, kVue);
        monModeVue = mode;
    } catch (...) {
        // The view stays as it was.
    }
}

bool TexteurInCopy::InitPourCorrecteur()
{
    try {
        monModeVueInitial = LisModeVue();
    } catch (...) {
        return false;
    }
    return TexteurInDesign::InitPourCorrecteur();
}

void TexteurInCopy::InitPourOutils()
{
    TexteurInDesign::InitPourOutils();
}

void TexteurInCopy::EnregistreCorrection()
{
    // Nothing to put back when no correction read the view.
    if (monModeVueInitial != 0) MetsModeVue(monModeVueInitial);
}

void TexteurInCopy::EnregistreCorrection(bool enregistre)
{
    TexteurInDesign::EnregistreCorrection(enregistre);
    EnregistreCorrection();
}

void TexteurInCopy::ReprendsPourCorrecteur()
{
    try {
        // Only the refresh of monModeVue counts: the view may have been changed during the pause,
        // and SelectionneIntervalle decides by this value.
        LisModeVue();
    } catch (...) {
        return;
    }
    TexteurInDesign::ReprendsPourCorrecteur();
}

void TexteurInCopy::SynchronisePositions()
{
    TexteurInDesign::SynchronisePositions();
}

void TexteurInCopy::Suspends()
{
    TexteurInDesign::Suspends();
}

void TexteurInCopy::SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference)
{
    // A failed switch leaves monModeVue unchanged, so the next selection tries again; the
    // selection itself goes ahead either way.
    if (monPourCorrecteur && monModeVue != kVueMiseEnPage) MetsModeVue(kVueMiseEnPage);
    TexteurInDesign::SelectionneIntervalle(debut, fin, reference);
}
