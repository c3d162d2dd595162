/*
 * Empties the note first, so that each early return leaves no trace of the previous word.
 */
#include "dictionaries/window/CtrlNote.h"

#include <memory>

#include "dictionaries/articles/XMLConvertisseurNote.h"

void CtrlNote::Vide()
{
    maNote = UniChaine();
    monNombreNotes = 0;
}

void CtrlNote::Reconstruis(const InterfaceAnalexAbs::MotResultat* fiche)
{
    Vide();
    if (fiche == nullptr) return;
    InterfaceAnalexAbs::MotResultat copie = *fiche;
    // Cleared on the copy, before it is completed; the caller's record keeps its own.
    copie.leMot = nullptr;
    monInterfaceAnalex.CompleteMotResultat(copie);
    XMLConvertisseurNote convertisseur;
    std::unique_ptr<XMLGenerateurNote> generateur = convertisseur.CreeGenerateur(&copie, copie.FormeAvecAffixes());
    if (generateur == nullptr) return;
    const UniChaine article = generateur->GenereNote();
    const int n = generateur->DonneNbNotes();
    // A negative count becomes 0 instead of wrapping to a huge unsigned number.
    monNombreNotes = n > 0 ? static_cast<std::uint32_t>(n) : 0;
    if (monNombreNotes > 0) maNote = article;
}
