/*
 * Reports the capital or lower case due on the words of a ministry's name: the head noun, the noun
 * of its domain and the words that depend on them. VerifieDomaineApresMinistere filters a link and
 * hands the domain on to VerifieDomaineDuMinistere, while VerifieTitreOfficielDeMinistere handles
 * a whole title and sends its complements to SignaleSeulNomMajuscule. The reports composed here go
 * through SignaleCasse, with number 347 when a lower case is asked and 348 for a capital or a
 * remark on the domain. MarqueCasseExaminee then records that the word's case has been dealt with.
 */
#include "engine/rules/MajusculesMinisteres.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/CasseMajuscules.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// SArbre::AMarqueNoeud400 is SArbre::ADeterminant (bit 10 of the category
// word); the mark bit of a link is typFils::kMarque of its entry.

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

constexpr int32_t kCategorieMinistere = 171;
constexpr int32_t kCategorieTitre = 192;

bool DomaineAdmis(SArbre* ministere, SArbre* domaine)
{
    return AvecNoyau(domaine) && DonneServicesReglesPhrase().EstNomSemantique1511AvecEpithete(ministere, domaine);
}

}  // namespace

void VerifieMinistere(const typLien* lien)
{
    // A word under function 35 or 40 is left as it is, without even being marked as examined.
    if (lien == nullptr || lien->maFonction == 35 || lien->maFonction == 40) return;
    SArbre* n = lien->monNoeud;
    if (!(EstLexie(n, lexie::ministere) || EstLexie(n, lexie::ministre))) return;
    if (AMajusculeQuiCompte(n)) {
        // The capital of «ministère» is accepted here: the word is marked and the function ends
        // before its dependants are looked at. «ministre» with the same left children still gets
        // the report below.
        if (EstLexie(n, lexie::ministere) && DeterminantATrait1066HorsCategorieArbre255(n) &&
            n->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::determinant, 227, 224, 223)) {
            MarqueCasseExaminee(n);
            return;
        }
        typContexte c;
        c.AjouteTexte("Le nom \vG");
        c.AjouteTexte(EstLexie(n, lexie::ministere) ? "ministère"_mr : "ministre");
        c.AjouteTexte("\vg ne prend pas la majuscule.");
        // The sentence about the domain is added only if the complement passes DomaineAdmis, the
        // test VerifieDomaineApresMinistere also applies, so the message announces no capital that
        // the other rule would not consider.
        if (DomaineAdmis(n, FilsDroit(n, 85))) c.AjouteTexte(" Mais le domaine du ministère doit la prendre."_mr);
        SignaleCasse(n, CasseDemandee::minuscule, kTypeCasse, 2, 347, kCategorieMinistere, c);
    }
    // Reached with or without a report on the noun itself: a lower-case «ministère» still has its
    // dependants checked.
    SignaleMinusculesDesDependants(n, kCategorieMinistere);
    MarqueCasseExaminee(n);
}

void VerifieDomaineApresMinistere(const typLien* lien, SArbre* ministere)
{
    if (lien == nullptr || (lien->mesDrapeaux & typFils::kMarque) != 0) return;
    SArbre* d = lien->monNoeud;
    if (!AvecNoyau(ministere) || !DomaineAdmis(ministere, d)) return;
    // Lexeme 661 is judged as a domain noun with a message of its own, then serves as a step
    // towards the real domain one level down.
    if (EstLexie(d, 661)) {
        if (NoyauEstMotSimple(d)) {
            typContexte c;
            AjouteNoeud(c, d);
            c.AjouteTexte(" doit prendre la majuscule après le mot ");
            AjouteNoeud(c, ministere);
            c.AjouteTexte(".");
            SignaleCasse(d, CasseDemandee::majuscule, kTypeCasse, 2, 348, kCategorieMinistere, c);
        }
        MarqueCasseExaminee(d);
        SArbre* d2 = FilsDroit(d, 85);
        // Without a complement of category 391 that has the required determiner, the work stops at
        // lexeme 661, already marked. Otherwise the complement replaces it and goes through the
        // general domain rule, without passing DomaineAdmis itself.
        if (!AvecNoyau(d2) || d2->DonneCategorie() != 391 || !DeterminantATrait1066HorsCategorieArbre255(d2)) return;
        d = d2;
    }
    VerifieDomaineDuMinistere(ministere, d);
}

void VerifieDomaineDuMinistere(SArbre* ministere, SArbre* domaine)
{
    if (!AvecNoyau(ministere) || !AvecNoyau(domaine)) return;
    // The capital is considered only if the ministry has no determiner or has one that passes the
    // trait 1066 test. With another determiner this block is skipped, but the lower-case checks
    // below still run.
    if (NoyauEstMotSimple(domaine) && !ATraitSemantique(domaine, 1711) &&
        (DeterminantATrait1066HorsCategorieArbre255(ministere) || !ministere->ADeterminant())) {
        // With trait 1111 the domain gets two reports: one of gravity 2 that proposes the capital,
        // then one of gravity 0 that asks for no case. Without the trait there is only a
        // conditional remark of gravity 0.
        if (ATrait(domaine, 1111)) {
            typContexte c;
            c.AjouteTexte("Le domaine d’un ministère doit prendre la majuscule."_mr);
            SignaleCasse(domaine, CasseDemandee::majuscule, kTypeCasse, 2, 348, kCategorieMinistere, c);
            typContexte c2;
            c2.AjouteTexte("Le domaine d’un ministère doit prendre la majuscule."_mr);
            SignaleCasse(domaine, CasseDemandee::aucune, kTypeCasse, 0, 348, kCategorieMinistere, c2);
        } else {
            typContexte c;
            c.AjouteTexte("Si ");
            AjouteNoeud(c, domaine);
            c.AjouteTexte(" est le nom du domaine d’un ministère, on doit l’écrire avec une majuscule."_mr);
            SignaleCasse(domaine, CasseDemandee::aucune, kTypeCasse, 0, 348, kCategorieMinistere, c);
        }
    }
    SignaleMinusculeSurDeterminant(domaine, kCategorieMinistere);
    SArbre* r = FilsDroit(domaine, 137);
    // The child under function 137 is marked only when it is reported; the domain is marked in
    // either case.
    if (AMajusculeQuiCompte(r)) {
        typContexte c;
        c.AjouteTexte("Une minuscule est requise sur le mot ");
        AjouteNoeud(c, r);
        c.AjouteTexte(", car il est placé après ");
        AjouteNoeud(c, domaine);
        c.AjouteTexte(".");
        SignaleCasse(r, CasseDemandee::minuscule, kTypeCasse, 2, 347, kCategorieMinistere, c);
        MarqueCasseExaminee(r);
    }
    MarqueCasseExaminee(domaine);
}

void VerifieTitreOfficielDeMinistere(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    if (NoyauEstMotSimple(noeud)) {
        typContexte c;
        c.AjouteTexte("Dans ce titre officiel, ");
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" doit s’écrire avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::majuscule, kTypeCasse, 2, 348, kCategorieTitre, c);
    }
    SignaleMinusculesDesDependants(noeud, kCategorieTitre);
    // Two levels of complement are followed: c under the title noun, e under c. Either may be
    // missing, and the loop then skips it.
    SArbre* c = FilsDroit(noeud, 85);
    SArbre* e = FilsDroit(c, 85);
    for (SArbre* x : {c, e}) {
        if (!AvecNoyau(x)) continue;
        SignaleSeulNomMajuscule(x, noeud);
        // Only the dependants of the deeper complement are checked as a group; for c, just the
        // left child under function 227 is examined.
        if (x == e) SignaleMinusculesDesDependants(e, kCategorieTitre);
        SArbre* i = FilsGauche(x, 227);
        if (AMajusculeQuiCompte(i)) SignaleMinusculeRequise(i, kCategorieTitre);
    }
    MarqueCasseExaminee(noeud);
}

void SignaleSeulNomMajuscule(SArbre* noeud, SArbre* titre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(titre)) return;
    if (AMajusculeQuiCompte(noeud)) {
        typContexte c;
        c.AjouteTexte("Dans ce titre officiel, seul le nom ");
        AjouteNoeud(c, titre);
        c.AjouteTexte(" doit s’écrire avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::minuscule, kTypeCasse, 2, 347, kCategorieTitre, c);
    }
    // Marked even when no capital was found, so a complement already in lower case also counts as
    // examined.
    MarqueCasseExaminee(noeud);
}
