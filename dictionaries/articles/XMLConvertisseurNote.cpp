/*
 * Fills a new note generator through the inherited steps; the base class's current-generator
 * pointer is borrowed for the call and cleared before ownership passes to the caller.
 */
#include "dictionaries/articles/XMLConvertisseurNote.h"

XMLConvertisseurNote::~XMLConvertisseurNote() = default;

std::unique_ptr<XMLGenerateurNote> XMLConvertisseurNote::CreeGenerateur(InterfaceAnalexAbs::MotResultat* resultat,
                                                                        const UniChaine& texte)
{
    auto generateur = std::make_unique<XMLGenerateurNote>();
    monGenerateur = generateur.get();
    if (RemplisEntree(resultat != nullptr ? resultat->leMot : nullptr, texte)) RemplisNotes();
    monGenerateur = nullptr;
    return generateur;
}
