/*
 * Gathers six condition tests as function pointers in one shared record. Four are defined here and
 * rest on the positions of two nodes or on word categories; the other two test subject agreement.
 * The tests take null nodes or words where they read them directly and answer false or null.
 */
#include "engine/rules/admissions/TestsDeLaBase.h"

#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AccordSujetAttribut.h"
#include "engine/words/Mot.h"

namespace {

bool MotEstNom(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(45, false) || mot->EstCategorie(76, false));
}

bool MotEstPronom(const Mot* mot)
{
    // Membership goes by this list and not by range: 109 and 113 count as pronouns, 110 does not.
    static constexpr uint16_t kPronoms[] = {108, 109, 113, 116, 119, 122, 123, 126, 128, 131,
                                            133, 134, 138, 143, 145, 146, 148, 149, 150};
    if (mot == nullptr) return false;
    for (uint16_t c : kPronoms)
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

}  // namespace

bool ComplementAvantSonNombre(SArbre* nombre, SArbre* complement)
{
    // Touching spans count as before: a complement ending at 3 is excluded by a number starting at
    // 3, one ending at 4 is not.
    return nombre != nullptr && complement != nullptr && complement->DonneFin() <= nombre->DonneDebut();
}

SArbre* NomCompteParLeNombre(SArbre* nombre)
{
    if (nombre == nullptr) return nullptr;
    const typFils* fils = nombre->DonneEntrees();
    for (int i = 0; i < nombre->DonneNbFils(); ++i) {
        SArbre* f = fils[i].monFils;
        if (f != nullptr && MotEstNom(f->DonneNoyau())) return f;
    }
    return nullptr;
}

bool ComplementNominalDuNombre(SArbre* complement)
{
    if (complement == nullptr) return false;
    const Mot* mot = complement->DonneNoyau();
    return MotEstNom(mot) || (mot != nullptr && mot->EstCategorie(68, false)) || MotEstPronom(mot);
}

bool DeterminantAvantTitre(const Mot* mot)
{
    return MotEstDeterminant(mot);
}

const TestsBaseRegles* DonneTestsDeLaBase()
{
    // Built at the first call and kept for the whole run, so the returned pointer stays valid; the
    // empty initializer leaves unassigned entries null.
    static const TestsBaseRegles tests = [] {
        TestsBaseRegles t{};
        t.accordSujetAttribut = &PronomSujetAccordeAuNoeud;
        t.sujetAttribut = &SujetAccordeAuNoeud;
        t.exclusionComplementNumeral = &ComplementAvantSonNombre;
        t.chercheFilsNombre = &NomCompteParLeNombre;
        t.complementNumeral = &ComplementNominalDuNombre;
        t.motAvantTitre = &DeterminantAvantTitre;
        return t;
    }();
    return &tests;
}
