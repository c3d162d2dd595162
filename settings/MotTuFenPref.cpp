/*
 * Prepares the list text of one silenced word at construction and fetches its messages on the
 * first alerte() call.
 */
#include "settings/MotTuFenPref.h"

// maFormeCanonique must stay declared before maDescription, which reads it after the move.
MotTuFenPref::MotTuFenPref(std::int32_t noMot, std::string formeCanonique, const std::string& categorie,
                           ServiceLexiqueProfil* analex)
    : monNoMot(noMot),
      maFormeCanonique(std::move(formeCanonique)),
      maDescription(maFormeCanonique + " " + categorie),
      monAnalex(analex != nullptr ? analex : &DonneServiceLexiqueProfil())
{}

const std::string& MotTuFenPref::alerte()
{
    if (!monAlerte) monAlerte = monAnalex->DonneMessagesAlertes(monNoMot);
    return *monAlerte;
}
