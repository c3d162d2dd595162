/*
 * Builds a quotations generator, fills it through the inherited converter while monGenerateur
 * points at it, then hands it to the caller.
 */
#include "dictionaries/articles/XMLConvertisseurCitations.h"

XMLConvertisseurCitations::~XMLConvertisseurCitations() = default;

std::unique_ptr<XMLGenerateurCitations> XMLConvertisseurCitations::Convertis(
    Mot* mot, const UniChaine& texte, const std::vector<FicheCitation>& citations)
{
    auto generateur = std::make_unique<XMLGenerateurCitations>();
    monGenerateur = generateur.get();
    generateur->mesCitations = citations;
    if (RemplisEntree(mot, texte)) {
        RemplisHomographes();
        // The quotations article shows the long label alone.
        generateur->MetsCategorieAbregee(UniChaine());
    }
    // Ownership leaves with the return, so the borrowed pointer is cleared.
    monGenerateur = nullptr;
    return generateur;
}
