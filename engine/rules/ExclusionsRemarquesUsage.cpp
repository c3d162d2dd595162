/*
 * Decides whether a usage remark with a given code is to be withheld for the word a link leads to;
 * true means exempt. SelonNoyau judges mainly from the word, its children and its function,
 * SelonVoisins from link marks, the governor and fixed constructions. Both take the dependent node
 * d from the link and the governor g from the parent link, and answer false when d carries no
 * word. SelonVoisins tries the marks first, then two local helpers for known lexemes, and ends
 * with a test on the subject that concerns a few codes. The tests are chains of early returns and
 * change nothing in the tree.
 */
#include "engine/rules/ExclusionsRemarquesUsage.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The word's operations under their names here: Mot::CommenceParMajuscule
// is Mot::FormeCommenceParMajuscule, Mot::ManqueMajuscule
// Mot::CommenceParMinusculeEnTete, a sense's trait
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::
// EstSansFilsHorsPauses(false) is SArbre::SansFilsSignificatif(false),
// EstCardinalDifferentDeUn SArbre::EstCardinalPluriel.

using namespace outils_noeud;

namespace {

// The governor is the node of the parent link; a link at the top has none and gives null, so g may
// be null in what follows.
SArbre* Parent(const typLien* lien)
{
    return lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
}

bool CommenceParMajuscule(SArbre* n)
{
    // The guard comes first because the word is dereferenced right after; a node without a word
    // counts as having no capital.
    return AvecNoyau(n) && n->DonneNoyau()->FormeCommenceParMajuscule();
}

bool EstNom(SArbre* n)
{
    return EstCategorie(n, 45);
}

// Codes whose remark a link marked 0x40 also exempts.
bool EstCodeDuDrapeau40(uint16_t code)
{
    return code == 111 || (code >= 150 && code <= 163) || (code >= 291 && code <= 294) || code == 305;
}

// Steps 6 to 12: «celui», a capital-less language noun, an interjection
// read as «bref», quantities and known lexemes in their constructions.
bool EstExcluParConstruction(const typLien* lien, SArbre* d, SArbre* g)
{
    // d is dereferenced without a test in this helper and the next: they rely on SelonVoisins
    // having checked it with AvecNoyau. g has no such guarantee.
    const uint16_t f = lien->maFonction;
    if (EstLexie(d, lexie::compter)) {
        // For this verb the subject on the left is enough when it has one of the listed words or
        // category 334; failing that, a child of function 52 or 57 still can exempt it.
        SArbre* sujet = FilsGauche(d, fonction::sujet);
        if (AvecNoyau(sujet) && (NoyauEstLexie119Ou499OuPronomDemonstratif119(sujet) || sujet->DonneCategorie() == 334))
            return true;
        if (EstCategorie437IntroduitParLexie284Ou335(Fils(d, 52)) ||
            EstCategorie437IntroduitParLexie284Ou335(Fils(d, 57)))
            return true;
    }
    if (EstNom(d) && ATraitSemantique(d, 1641) && ATraitSemantique(d, 1668) &&
        EstFonction85Noeud405Lexie1203Ou680(d, g, f))
        return true;
    if (EstCategorie(d, 1) && lectures_noeud::AutreEtendue<&MotEstLexie470>(d) &&
        (FilsDroit(d, 91) != nullptr || FilsDroit(d, fonction::complementDuSuperieur) != nullptr ||
         FilsDroit(d, 35) != nullptr))
        return true;
    if (EstNomTrait1421AvecNomQuantifie(d)) return true;
    // The link with its governor's (the test reads one parent).
    const typLien* p = lien->monLienParent;
    const MaillonParcours haut{nullptr, p != nullptr ? p->monNoeud : nullptr,
                               p != nullptr ? p->maFonction : uint16_t{0}, p != nullptr ? p->mesDrapeaux : uint16_t{0}};
    // The chain is built on the stack and holds at most two elements, so it is valid only during
    // the call. Without a parent, haut is filled with null and zeros but not attached: the test
    // then sees a chain of one link, not an empty parent.
    const MaillonParcours maillon{p != nullptr ? &haut : nullptr, d, f, lien->mesDrapeaux};
    if (EstLien74Lexie566SousLexie286(&maillon)) return true;
    if (EstLexie(d, 576)) {
        SArbre* c = FilsDroit(d, 85);
        if (ATraitSemantique(c, 1711) && FilsGauche(c, fonction::quantifieur) != nullptr) return true;
    }
    if (EstNom45ASemantique1703AvecFils110_197_264(d)) return true;
    // g is checked before its lexeme is read, and both sides must fit: d of category 407 with
    // trait 1711, attached by function 85 to the governor «mois».
    return ATraitSemantique(d, 1711) && d->DonneCategorie() == 407 && g != nullptr && f == 85 &&
           EstLexie(g, lexie::mois);
}

// Steps 13 to 21: nouns that another reading or their children explain.
bool EstExcluParLexie(const typLien* lien, SArbre* d, SArbre* g)
{
    const uint16_t f = lien->maFonction;
    const uint16_t k = d->DonneCategorie();
    if (EstNom(d) && lectures_noeud::AutreEtendue<&MotEstLexie777>(d)) {
        SArbre* i = d->DonneIntroducteur();
        // The preposition must touch the noun: with a word between the two, this reading does not
        // exempt and the tests below go on.
        if (EstLexie(i, lexie::enPreposition) && Contigus(i, d)) return true;
    }
    if (EstLexie(d, 807) && k == 407 &&
        d->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::determinant, 227) &&
        NoyauATrait1066EtNombre(FilsGauche(d, fonction::determinant), 1))
        return true;
    if (EstLexie(d, lexie::partie)) {
        SArbre* premier = nullptr;
        if (d->FonctionsFilsParmi(&premier, nullptr, false, 85) && DeClasse(premier, 636) &&
            lectures_noeud::Avant<&MotEstConjonctionApresPronom133>(d))
            return true;
    }
    if (EstNom(d) && (k == 405 || k == 407) &&
        lectures_noeud::AutreEtendue<&MotEstLexie1103PresentTroisiemePersonne>(d))
        return true;
    if (ATrait(d, 1182) && !EstAbreviation(d)) {
        // An abbreviation never reaches these tests. For the others one sign is enough: a right
        // child of function 41, a suitable child of function 85, or one of the five lexemes as
        // child 138 on the left or 137 on the right.
        SArbre* c = FilsDroit(d, 85);
        if (FilsDroit(d, 41) != nullptr || DeClasse(c, 636) || DeCategorie(c, {405})) return true;
        if (NoyauEstLexie150_452_981_996_1092(FilsGauche(d, 138)) ||
            NoyauEstLexie150_452_981_996_1092(FilsDroit(d, 137)))
            return true;
    }
    // Function 57 counts only for lexeme 964, whereas function 231 exempts whatever the lexeme.
    if ((EstLexie(d, 964) && f == 57) || f == 231) return true;
    if (EstLexie(d, 1102) && ATraitSemantique(FilsDroit(d, 137), 1547)) return true;
    if (EstLexie(d, 1136) && k == 405 && d->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 227) &&
        (FilsDroit(d, 36) != nullptr || FilsDroit(d, 193) != nullptr || FilsDroit(d, 41) != nullptr))
        return true;
    // The lexeme's sort 2 is not read here: that property of the lexeme
    // record has no reader yet, so the first test of function 36 exempts
    // nothing.
    return f == 36 && EstLexie(g, 465) && UnSensATrait(d, 1466) && d->SansFilsSignificatif(false);
}

}  // namespace

bool EstNoeud407AvecTrait1183_1184_1187(SArbre* n, SArbre* o)
{
    if (n == nullptr) return false;
    if (n->DonneCategorie() == 407) {
        if (o == nullptr) {
            if (Fils(n, 189) != nullptr) return true;
        } else if (ATrait(o, 1183) || ATrait(o, 1184) || ATrait(o, 1187)) {
            return true;
        }
    }
    // A node of category 407 whose o lacks the three traits is not refused above: it comes down
    // here, where a child of function 189 still gives true.
    return n->DonneCategorie() == 209 || Fils(n, 189) != nullptr;
}

bool exclusions_remarques::SelonNoyau(const typLien* lien, uint16_t code)
{
    // A null link gives a null node, which the next test turns into false.
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(d)) return false;
    SArbre* g = Parent(lien);
    const uint16_t f = lien->maFonction;
    const Mot* h = d->DonneNoyau();
    if (h->DonneCategorie() == 174 && f == 1) return true;
    if (NoyauEstDebutDeLocution(d) && FilsDroit(d, fonction::partieDeLocution) == nullptr) return true;
    if (Fils(d, 194) != nullptr) return true;
    if (h->FormeCommenceParMajuscule() && Fils(d, 193) != nullptr) return true;
    // Functions 193 and 194 need only a governor with a capital. An adjective (category 51) must
    // also hang by function 137, have no significant child and be written with a capital itself.
    // When the governor has no capital, nothing is decided and the next tests run.
    if (f == 193 || f == 194 ||
        (EstCategorie(d, 51) && f == 137 && d->SansFilsSignificatif(false) && EstEcritAvecMajuscule(h)))
        if (CommenceParMajuscule(g)) return true;
    if (DonneServicesReglesPhrase().EstLieAFonction189(d, g) ||
        DonneServicesReglesPhrase().LienConcerneNumeroDAdresse(lien))
        return true;
    // Gender and number are read as bit masks, so an ambiguous word passes: a value of 3 has bit 1
    // set and is accepted, a value of 2 is not.
    if (code == 321 && h->ATraitSemantique(1668) && EstNom(d) && (d->DonneGenre() & 1) != 0 &&
        (d->DonneNombre() & 1) != 0 && h->CommenceParMinusculeEnTete())
        return true;
    // This exemption depends on the author's region setting, so the same sentence can be exempt
    // for one user and not for another.
    if (code == 164 && h->EstLexie(266) && DonneReglagesPredicats().auteur.region == 2 && FilsDroit(d, 213) != nullptr)
        return true;
    return code == 136 && h->EstLexie(628) && f == 76 && EstLexie(g, lexie::laisser);
}

bool exclusions_remarques::SelonVoisins(const typLien* lien, uint16_t code)
{
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(d)) return false;
    SArbre* g = Parent(lien);
    const uint16_t f = lien->maFonction;
    // The node and record of the mark tests: the governor's for a link of
    // function 22, else (and without a governor) the link's own.
    const bool duGouverneur = f == 22 && g != nullptr;
    SArbre* x = duGouverneur ? g : d;
    // g is non-null only if the parent link exists, so r is never null when the mark tests receive
    // it. x and r must be switched together, since they describe the same node.
    const typLien* r = duGouverneur ? lien->monLienParent : lien;
    // Code 112 ignores both kinds of marks. The second test is narrower: code 155 lies in 150 to
    // 163 and is covered, code 164 is not.
    if (code != 112) {
        if (LienMarqueOuFilsMarque(x, r)) return true;
        if (EstCodeDuDrapeau40(code) && LienDrapeau40OuFilsDrapeau40(x, r)) return true;
    }
    // Unlike the marks above, flag 2 on the parent link exempts code 112 too.
    if (lien->monLienParent != nullptr && (lien->monLienParent->mesDrapeaux & 2) != 0) return true;
    if ((EstLexie(d, 572) || EstLexie(d, 590)) && f == 59 && SansMarques18F00000(d)) return true;
    // Inside a bracketed expression; the codes 307 to 335 are the lexeme's
    // own remarks, which its record does not list here: they stay.
    if (EstEncadreParFonctions159Et160(d) && (code < 307 || code > 335)) return true;
    if (EstLexie830Ou831OuCompatible407(d, g)) return true;
    if (EstExcluParConstruction(lien, d, g) || EstExcluParLexie(lien, d, g)) return true;
    if (EstNoeud407AvecTrait1183_1184_1187(d, g)) return true;
    // Only adjectives with one of these codes go further: 320 continues to the subject test, 325
    // ends here with the remark kept.
    if (!((code >= 315 && code <= 324) || code == 334) || !EstCategorie(d, 51)) return false;
    const MaillonParcours maillon{nullptr, d, f, lien->mesDrapeaux};
    SArbre* s = DonneSujetDuLien(&maillon);
    // The remark stays when no subject with a word is found or when that subject has trait 1645;
    // trait 10191, tested next, keeps it as well.
    if (!AvecNoyau(s) || UnSensATrait(s, 1645)) return false;
    return !UnSensATrait(s, 10191);
}
