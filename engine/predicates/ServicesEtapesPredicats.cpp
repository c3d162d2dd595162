/*
 * Passes the questions of the lexical stage on to free functions of the predicate library, adding
 * no state, and installs the object that answers them.
 */
#include "engine/predicates/ServicesEtapesPredicats.h"

#include "engine/predicates/AccordApresEtre.h"
#include "engine/predicates/AccordEpitheteApresNom.h"
#include "engine/predicates/FormesGouvernees.h"
#include "engine/predicates/FormesVerbalesConfondues.h"
#include "engine/predicates/ModesRequis.h"
#include "engine/predicates/VerificationLocale.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"

// The leading :: picks the free function of the same name; without it the method would call itself
// endlessly.
void ServicesEtapesPredicats::VerifieMotLocalement(Analex& analex, int32_t jeton)
{
    ::VerifieMotLocalement(analex, jeton);
}

void ServicesEtapesPredicats::VerifieParticipes(Analex& analex)
{
    // The passes share one analex, so each sees whatever the passes before it changed there.
    VerifieFormesVerbalesConfondues(analex);
    RetientFormesGouvernees(analex);
    RetientAccordApresEtre(analex);
    RetientAccordEpitheteApresNom(analex);
    RetientModesRequis(analex);
}

bool ServicesEtapesPredicats::EstPreposition5(Mot* mot)
{
    return MotEstPreposition5(mot);
}

// The preposition of category 6 that the locution admits: one outside the
// reading kinds 1 to 4.
bool ServicesEtapesPredicats::EstPreposition6SansValeur529(Mot* mot)
{
    return MotEstPreposition6HorsSorte1a4(mot);
}

bool ServicesEtapesPredicats::EstGuillemetSansMarque303(Mot* mot)
{
    return MotEstGuillemetSansMarque303(mot);
}

void InstalleServicesEtapesPredicats()
{
    // Static because its address is handed over: the object must outlive this call, and a repeated
    // call passes the same one.
    static ServicesEtapesPredicats services;
    InstalleServicesEtapesAnalex(&services);
}
