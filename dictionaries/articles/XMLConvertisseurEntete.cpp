/*
 * Fills a header generator through a pointer lent to the inherited filling steps and withdrawn
 * before ownership passes to the caller; homographs follow only when the entry step succeeds.
 */
#include "dictionaries/articles/XMLConvertisseurEntete.h"

XMLConvertisseurEntete::~XMLConvertisseurEntete() = default;

std::unique_ptr<XMLGenerateurEntete> XMLConvertisseurEntete::CreeGenerateur(InterfaceAnalexAbs::MotResultat* resultat,
                                                                            const UniChaine& texte)
{
    auto generateur = std::make_unique<XMLGenerateurEntete>();
    monGenerateur = generateur.get();
    if (RemplisEntree(resultat != nullptr ? resultat->leMot : nullptr, texte)) RemplisHomographes();
    monGenerateur = nullptr;
    return generateur;
}
