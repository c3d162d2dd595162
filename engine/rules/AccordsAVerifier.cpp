/*
 * Decides whether an agreement is to be compared at all, before a rule compares it. The tests for
 * quantities, determiners and epithets go through lists of exemptions and answer true only when
 * none applies, so a new exemption is one more early false. The quantity test leans on the
 * door-number test, and the epithet test on the one for function-128 links. They read head words,
 * children and links and keep no state between calls.
 */
#include "engine/rules/AccordsAVerifier.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; SArbre::RienApresNoyau is
// SArbre::SansFilsDroit; SArbre::EstSansFilsHorsPauses is
// SArbre::SansFilsSignificatif.

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

// A node without a head word answers false although it is no noun either, so a true answer
// guarantees that there is a word to read.
bool NonNomOuATrait976(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && (!m->EstCategorie(45, false) || m->ATrait(976));
}

bool NoyauATrait1206Ou1207AvecFils193(SArbre* noeud)
{
    return (ATrait(noeud, 1206) || ATrait(noeud, 1207)) && FilsDroit(noeud, 193) != nullptr;
}

bool EstNom45ATrait1335(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && ATrait(noeud, 1335);
}

bool UnCoordonneASemantique1641OuTrait324Ou976(SArbre* noeud)
{
    return outils_noeud::ATraitSemantique(noeud, 1641) || ATrait(noeud, 324) || ATrait(noeud, 976);
}

bool MotATrait422(const Mot* mot)
{
    return mot != nullptr && mot->ATrait(422);
}

bool EstNumeroAvantNomDeVoie(SArbre* nom, SArbre* nombre)
{
    if (!AvecNoyau(nom) || !DeCategorie(nombre, {71}) || !EstCardinalHorsLexie1137(nombre)) return false;
    if (!ATrait(nom, 1183) && !ATrait(nom, 1184)) return false;
    if (!nombre->EstImmediatementAvant(nom)) return false;
    // Adjacency alone is not enough, since a plain count also stands right before its noun: one of
    // these complements is needed too. A function-36 child without a capital still leaves the
    // function-85 test to run.
    if (FilsDroit(nom, 193) != nullptr || FilsDroit(nom, 194) != nullptr) return true;
    const Mot* m36 = Noyau(FilsDroit(nom, 36));
    if (m36 != nullptr && m36->FormeCommenceParMajuscule()) return true;
    return DeCategorie(FilsDroit(nom, 85), {407, 405});
}

bool AccordQuantiteEstAVerifier(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud)) return false;
    if (EstLexie(noeud, lexie::gens) || outils_noeud::ATraitSemantique(noeud, 1711) || NoyauEstLexie506Ou356(autre))
        return false;
    // The order of the arguments matters: `noeud` is taken as the street noun and `autre` as the
    // number before it.
    return !EstNumeroAvantNomDeVoie(noeud, autre);
}

bool AccordDeterminantEstAVerifier(SArbre* nom, SArbre* determinant, uint16_t fonction)
{
    if (!AvecNoyau(nom) || !AvecNoyau(determinant)) return false;
    if (EstLexie(nom, lexie::gens) || Fils(nom, fonction::montant) != nullptr ||
        EstNom45ATrait1703Ou2084AvecFilsGauche197(nom))
        return false;
    if (nom->DonneNoyau()->EstCategorie(1, false)) return false;
    const uint16_t k = nom->DonneCategorie();
    // The function takes part in this exemption: a pair that passes the other conditions is exempt
    // under function 46, but under function 128 it goes on to the tests below.
    if (k == 286 && EstDeterminantATrait1066MasculinSingulierSansBit277(determinant) &&
        (fonction == fonction::attributDuSujet || fonction == 46 || fonction == 137) &&
        !EstNoeud286Lexie839AvecFils91(nom))
        return false;
    if ((k == 379 && ATrait(determinant, 1081)) || k == 535) return false;
    if (NoyauEstNom45ATrait1336(nom) && FilsGauche(nom, fonction::quantifieur) != nullptr) return false;
    SArbre* numero = FilsGauche(nom, 189);
    // A child of function 189 keeps the check alive only when it stands before the determiner: the
    // order 189, determiner, noun answers true, while determiner, 189, noun answers false.
    return numero == nullptr || SArbre::Precede(numero, determinant);
}

bool AccordEpitheteEstAVerifier(const typLien* lien, SArbre* d, SArbre* g, bool sansVoisins)
{
    // Only the link and D are required here. G may lack a head word, which is why the blocks that
    // call its members test AvecNoyau(g) again.
    if (lien == nullptr || !AvecNoyau(d)) return false;
    const uint16_t f = lien->maFonction;
    if (f == 138 && (ATrait(d, 991) || EstLexie(g, lexie::gens))) return false;
    if (f == 137) {
        if (ATrait(d, 1417) || ATrait(d, 2151)) return false;
        if (AvecNoyau(g) && FilsDroit(g, 85) == nullptr &&
            (ATrait(g, 1419) || g->AAutreLectureMemeEtendue(&Rappel<MotEstNom76>, nullptr)))
            return false;
    }
    if (f == 260 && !EstCategorie(d, 51) && !EstCategorie(d, 208)) return false;
    if (!sansVoisins) {
        // The comparisons with 1 are exact, so a form that is both singular and plural (3) is not
        // exempted here. The case is a form such as «vu» with a conjunction like «que» after it.
        if (EstLexie(d, lexie::voir) && d->DonneNombre() == 1 && d->DonneGenre() == 1 && d->SansFilsDroit(false) &&
            d->ChercheMotSuivant(&Rappel<MotEstPronomRelatif126OuConjonction170>, nullptr) != nullptr)
            return false;
        // D may itself be the noun that the preceding determiner or numeral introduces, so its
        // agreement with G is not demanded.
        if (f == 137 && d->AAutreLectureMemeEtendue(&Rappel<MotEstNom45HorsTraits1223a1227EtLexie926>, nullptr) &&
            d->ChercheMotPrecedent(&Rappel<MotEstDeterminantOuNumeralCardinal>, nullptr) != nullptr)
            return false;
    }
    if (AvecNoyau(g) && outils_noeud::ATraitSemantique(g, 1711) && !g->EstCoordination() &&
        NoyauEstLexie150Ou996OuParticipePasseLexie929(d)) {
        // A quantifier child comes first; the determiner stands in for it only when it is a
        // cardinal. With neither, p stays null and this block exempts nothing.
        SArbre* p = FilsGauche(g, fonction::quantifieur);
        if (p == nullptr) {
            SArbre* det = FilsGauche(g, fonction::determinant);
            if (det != nullptr && det->EstCardinal()) p = det;
        }
        if (p != nullptr) {
            if (p->EstCoordination()) return false;
            // This looks one link higher than the epithet's own, at the parent link.
            if (EstLien128DeterminantSingulierTrait1066(lien->monLienParent)) return false;
        }
    }
    if (AvecNoyau(g)) {
        if (Fils(g, fonction::montant) != nullptr && outils_noeud::AMarque(g, 0x400)) return false;
        if (EstNom45ATrait1703Ou2084AvecFilsGauche197(g)) return false;
    }
    return !EstEpitheteMajusculeDeNomPropre(d, g, f);
}

bool EstLien128DeterminantSingulierTrait1066(const typLien* lien)
{
    if (lien == nullptr || lien->maFonction != 128) return false;
    SArbre* d = lien->monNoeud;
    SArbre* g = lien->DonneParent();
    if (!DeCategorie(d, {391}) || !EstNomDeMesureQuantifie(d)) return false;
    // G must be a quantity or measure without being a quantified measure itself, which keeps the
    // two ends of the link distinct.
    if (!AvecNoyau(g) || !EstQuantiteOuMesure(g) || EstNomDeMesureQuantifie(g) || g->DonneCategorie() != 350)
        return false;
    if (!g->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 227, 128)) return false;
    SArbre* det = FilsGauche(g, fonction::determinant);
    return det != nullptr && ATrait(det, 1066) && det->DonneNombre() == 1;
}

bool FilsDroit53ASemantique1645(const typLien* lien, SArbre*& complement)
{
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    // Written before the answer is known, and set to null when there is no such child: a non-null
    // complement does not mean that the function returned true.
    complement = AvecNoyau(d) ? FilsDroit(d, 53) : nullptr;
    // The steps are those of the services' own answer (which writes the
    // complement only when it holds).
    SArbre* q = nullptr;
    return DonneServicesReglesPhrase().ServicesReglesPhrase::EstComplementDePersonne53(lien, q);
}
