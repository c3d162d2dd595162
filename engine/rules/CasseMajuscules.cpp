/*
 * Reports wrong or doubtful initial capitals in French words, and corrects the initial where the
 * rule is firm. Each check takes a node of the parse, tests its capital with AMajusculeQuiCompte
 * or a related test, builds the explanation in a typContexte, and passes it to SignaleCasse, the
 * one place where the word is altered and the detection posted. Firm rules go through
 * SignaleMinuscule, while doubtful cases post an explanation and leave the word as written. Many
 * checks end by setting an indicator on the node through MarqueCasseExaminee, even when there was
 * nothing to report. Two checks depend wholly on the setting for optional capitals, and one remark
 * on the setting for gentilés.
 */
#include "engine/rules/CasseMajuscules.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/SelectionMajuscules.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// These numbers tell which case the message is about, not that the word was changed: the remarks
// on dated feasts use both and leave the word alone.
constexpr uint16_t kMinuscule = 347;
constexpr uint16_t kMajuscule = 348;

// Lower case asked: type 18, gravity 2, number 347.
void SignaleMinuscule(SArbre* n, int32_t categorie, typContexte& c)
{
    SignaleCasse(n, CasseDemandee::minuscule, kTypeCasse, 2, kMinuscule, categorie, c);
}

// Where this is false, its two callers return at once, so the node gets neither a message nor the
// examined mark.
bool MajusculesFacultatives()
{
    return DonneReglagesPredicats().majuscules.alerterMajusculesFacultatives != 0;
}

}  // namespace

// The caller must have filled the context beforehand, since the detection is posted here with
// whatever it holds. A node that is null or has no word is ignored.
void SignaleCasse(SArbre* noeud, CasseDemandee casse, uint16_t type, uint8_t gravite, uint16_t numero,
                  int32_t categorie, typContexte& contexte)
{
    if (!AvecNoyau(noeud)) return;
    // Two conditions guard the writer's text: a remark never alters the word, whatever case is
    // asked, and a correction type with CasseDemandee::aucune only posts its message, as
    // VerifiePeriodeDesFetes does.
    if (casse != CasseDemandee::aucune && type != kTypeRemarque)
        noeud->DonneNoyau()->MetsMajusculeInitiale(casse == CasseDemandee::majuscule);
    noeud->SignaleDetection(type, gravite, numero, &contexte, categorie, 1, 0);
}

// The node is dereferenced without a test, so callers check it first, directly or through a
// capital or word test. The code is handed on untouched to AjouteMot.
void AjouteNoeud(typContexte& contexte, SArbre* noeud, uint8_t code)
{
    contexte.AjouteMot(noeud->DonneNoeudDesFils(), code);
}

// Accepts a missing node, which lets callers pass the result of a child search directly.
void MarqueCasseExaminee(SArbre* noeud)
{
    if (AvecNoyau(noeud)) noeud->MetsIndicateurs(16, true);
}

// The trait given by the caller selects the wording and the category; the node is not checked for
// having it, except in the exemption below. For example, trait 1208 on a capitalised word moves
// the category from 156 to 173, then posts gravity 2, number 347, and lowers the initial.
void SignaleMinusculeSelonTrait(SArbre* noeud, uint16_t trait)
{
    if (!AvecNoyau(noeud)) return;
    // A word that also has trait 1318 escapes the rule for former trade names: its capital stays,
    // and it is still marked as examined.
    if (trait == 1180 && noeud->DonneNoyau()->ATrait(1318)) {
        MarqueCasseExaminee(noeud);
        return;
    }
    if (AMajusculeQuiCompte(noeud)) {
        typContexte c;
        // The default category, kept by traits 1180, 1417 and 2151 and by unlisted traits; the
        // other cases replace it.
        int32_t categorie = 156;
        switch (trait) {
            case 1180:
                AjouteNoeud(c, noeud);
                c.AjouteTexte(
                    " est un nom déposé qui est devenu un nom commun. On l’écrit maintenant avec une minuscule (sauf "
                    "si on voulait délibérément insister sur le nom de la marque déposée)."_mr);
                break;
            case 1107:
                AjouteNoeud(c, noeud);
                c.AjouteTexte(" ne prend pas la majuscule quand on l’appose à un nom de jour."_mr);
                categorie = 398;
                break;
            case 1208:
                AjouteNoeud(c, noeud);
                c.AjouteTexte(
                    " s’écrit avec une minuscule quand il est employé comme nom commun générique dans un nom de lieu."_mr);
                categorie = 173;
                break;
            case 1296:
                AjouteNoeud(c, noeud, 4);
                c.AjouteTexte(" s’écrit toujours avec une minuscule, même s’il fait référence à la fête."_mr);
                categorie = 180;
                break;
            case 1417:
            case 2151:
                AjouteNoeud(c, noeud);
                c.AjouteTexte(" s’écrit avec une minuscule."_mr);
                break;
            case 1460:
                c.AjouteTexte("Les noms d’adeptes tels que "_mr);
                AjouteNoeud(c, noeud);
                c.AjouteTexte(" s’écrivent avec une minuscule."_mr);
                categorie = 176;
                break;
            case 1664:
            case 1711:
                c.AjouteTexte("Les noms de ");
                // The noun is chosen from the word's own semantic trait, not from the trait passed
                // in: a call with 1664 on a word that has 1711 still says "mois".
                c.AjouteTexte(noeud->DonneNoyau()->ATraitSemantique(1711) ? "mois" : "jour");
                c.AjouteTexte(" ne prennent pas la majuscule en français."_mr);
                categorie = 677;
                break;
            case 1701:
                c.AjouteTexte(
                    "Bien que l’usage ne soit pas bien fixé,  les noms de membres d’ordres religieux tels que "_mr);
                AjouteNoeud(c, noeud);
                c.AjouteTexte(" s’écrivent préférablement avec une minuscule."_mr);
                categorie = 184;
                break;
            default:
                AjouteNoeud(c, noeud);
                c.AjouteTexte(" s’écrit avec une minuscule dans ce contexte."_mr);
                break;
        }
        SignaleMinuscule(noeud, categorie, c);
    }
    // Reached with or without a capital, so a word already in lower case is marked too.
    MarqueCasseExaminee(noeud);
}

// Only the writer knows whether the feast or the plain date is meant, so both branches post a
// remark of gravity 0: 347 when the word has a capital, 348 when it has none.
void VerifieMajusculeDeFeteDatee(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !MajusculesFacultatives()) return;
    typContexte c;
    if (AMajusculeQuiCompte(noeud)) {
        c.AjouteTexte("La majuscule est correcte si ");
        AjouteNoeud(c, noeud, 4);
        c.AjouteTexte(" réfère à la fête célébrée à cette date. Autrement, il faudrait écrire "_mr);
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" avec une minuscule.");
        SignaleCasse(noeud, CasseDemandee::aucune, kTypeRemarque, 0, kMinuscule, 180, c);
    } else {
        c.AjouteTexte("Si vous faites référence à la fête célébrée à cette date, "_mr);
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" devrait s’écrire avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::aucune, kTypeRemarque, 0, kMajuscule, 180, c);
    }
    MarqueCasseExaminee(noeud);
    // The day of the month follows the choice made for the feast. It gets its own remark only in
    // category 73, but is marked as examined in either case.
    SArbre* fils = FilsGauche(noeud, fonction::jourDuMois);
    if (!AvecNoyau(fils)) return;
    if (fils->DonneCategorie() == 73) {
        typContexte m;
        m.AjouteTexte("Après avoir lu l’explication sur "_mr);
        AjouteNoeud(m, noeud);
        m.AjouteTexte(
            " et avoir décidé si vous l’écrivez avec une majuscule ou une minuscule, appliquez la même "
            "décision à "_mr);
        AjouteNoeud(m, fils);
        m.AjouteTexte(".");
        SignaleCasse(fils, CasseDemandee::aucune, kTypeRemarque, 0, kMajuscule, 180, m);
    }
    MarqueCasseExaminee(fils);
}

void VerifiePeriodeDesFetes(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !DonneServicesReglesPhrase().EstLexie685AvecPluriel(noeud) || !AMajusculeQuiCompte(noeud))
        return;
    typContexte c;
    c.AjouteTexte(
        "On emploie de plus en plus la majuscule pour faire référence à la période du 24 décembre (veille "
        "de Noël) au 6 janvier (Épiphanie). C’est toutefois la minuscule qui est prescrite ici. À vous de "
        "juger."_mr);
    // Usage is divided here, so the detection has the correction type but gravity 1 and no
    // requested case: the word stays as typed.
    SignaleCasse(noeud, CasseDemandee::aucune, kTypeCasse, 1, kMinuscule, 180, c);
}

// The two words are tested independently, so one expression can receive both corrections: a
// capital on the first word and lower case on the second.
void VerifiePremierDeLAn(SArbre* noeud, SArbre* an)
{
    if (!EstLexie(noeud, lexie::premier)) return;
    if (NoyauEstMotSimple(noeud)) {
        typContexte c;
        c.AjouteTexte("Dans l’expression \vGle Premier de l’an\vg, "_mr);
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" s’écrit avec une majuscule."_mr);
        SignaleCasse(noeud, CasseDemandee::majuscule, kTypeCasse, 2, kMajuscule, 180, c);
    }
    if (AMajusculeQuiCompte(an)) {
        typContexte c;
        c.AjouteTexte("Dans l’expression \vGle Premier de l’an\vg, "_mr);
        AjouteNoeud(c, an);
        c.AjouteTexte(" s’écrit avec une minuscule."_mr);
        SignaleMinuscule(an, 180, c);
    }
    // Both nodes are marked even when the expression was already right, but not when the first
    // word is another lexeme, since the function has then returned.
    MarqueCasseExaminee(an);
    MarqueCasseExaminee(noeud);
}

void VerifieMomentHistorique(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !MajusculesFacultatives()) return;
    if (AMajusculeQuiCompte(noeud)) {
        // The determiner is looked at only when the noun itself has a capital. Its detection is
        // posted before the noun's, under the same category 186.
        SignaleMinusculeSurDeterminant(noeud, 186);
        typContexte c;
        c.AjouteTexte("Quand ");
        AjouteNoeud(c, noeud);
        c.AjouteTexte(
            " désigne un moment historique et qu’il est accompagné d’un complément, on l’écrit avec une "
            "minuscule."_mr);
        SignaleMinuscule(noeud, 186, c);
    }
    MarqueCasseExaminee(noeud);
    // The right-hand child of function 85 is marked without being tested, so its case is left as
    // the writer put it.
    MarqueCasseExaminee(FilsDroit(noeud, 85));
}

// Gives the same message and category 398 as trait 1107 in SignaleMinusculeSelonTrait, for callers
// that have no trait to pass.
void VerifieNomApposeAJour(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    if (AMajusculeQuiCompte(noeud)) {
        typContexte c;
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" ne prend pas la majuscule quand on l’appose à un nom de jour."_mr);
        SignaleMinuscule(noeud, 398, c);
    }
    MarqueCasseExaminee(noeud);
}

void VerifieMinusculeSaufSeulOuDefini(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // The capital is accepted when the determiner test succeeds; otherwise the noun is lowered,
    // and its capitalised dependants with it, so that the group does not end up half corrected.
    if (AMajusculeQuiCompte(noeud) && !DeterminantATrait1066HorsCategorieArbre255(noeud)) {
        typContexte c;
        c.AjouteTexte("Le mot ");
        AjouteNoeud(c, noeud);
        c.AjouteTexte(
            " garde toujours la minuscule s’il n’est pas employé seul ou qu’il n’est pas précédé d’un "
            "déterminant défini."_mr);
        SignaleMinuscule(noeud, 195, c);
        SignaleMinusculesDesDependants(noeud, 195);
    }
    MarqueCasseExaminee(noeud);
}

// Same wording as the default case of SignaleMinusculeSelonTrait, but filed under category 122
// instead of 156.
void VerifieMinusculeApresNomPropre(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    if (AMajusculeQuiCompte(noeud)) {
        typContexte c;
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" s’écrit avec une minuscule dans ce contexte."_mr);
        SignaleMinuscule(noeud, 122, c);
    }
    MarqueCasseExaminee(noeud);
}

void VerifieALaManiereDe(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // The setting silences only this remark; the marking and the check of the left-hand child
    // below take place whatever its value.
    if (DonneReglagesPredicats().majuscules.alerterGentiles != 0) {
        typContexte c;
        AjouteNoeud(c, noeud);
        if (AMajusculeQuiCompte(noeud)) {
            c.AjouteTexte(" s’écrit en effet avec une majuscule si "_mr);
            AjouteNoeud(c, noeud, 7);
            c.AjouteTexte(" signifie «à une personne qui est une "_mr);
            AjouteNoeud(c, noeud);
            c.AjouteTexte("». Cependant, il prend la minuscule s’il signifie «à la manière d’une "_mr);
            AjouteNoeud(c, noeud);
            c.AjouteTexte("».");
            // Either case can be right depending on the meaning, so the remark explains both and
            // changes nothing: number 476 for a word with a capital, 475 for one without.
            SignaleCasse(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 476, 164, c);
        } else {
            c.AjouteTexte(" s’écrit en effet avec une minuscule si "_mr);
            AjouteNoeud(c, noeud, 7);
            c.AjouteTexte(" signifie \vGà la manière (ou à la mode) \vg"_mr);
            AjouteNoeud(c, noeud);
            c.AjouteTexte(". Cependant, il prend la majuscule s’il signifie \vGà une personne \vg"_mr);
            AjouteNoeud(c, noeud);
            c.AjouteTexte(".");
            SignaleCasse(noeud, CasseDemandee::aucune, kTypeRemarque, 0, 475, 164, c);
        }
    }
    MarqueCasseExaminee(noeud);
    // A left-hand child of function 222 with semantic trait 1641 shares the ambiguity, so it is
    // referred to the decision on the main word instead of being explained again.
    SArbre* fils = FilsGauche(noeud, 222);
    if (AvecNoyau(fils) && ATraitSemantique(fils, 1641)) {
        SignaleMemeDecisionDeCasse(fils, noeud);
        MarqueCasseExaminee(fils);
    }
}

void VerifieMotMisEnApostrophe(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    if (AMajusculeQuiCompte(noeud)) {
        typContexte c;
        AjouteNoeud(c, noeud);
        c.AjouteTexte(" ne prend pas de majuscule ici, même s’il est lié à un mot mis en apostrophe."_mr);
        SignaleMinuscule(noeud, 156, c);
    }
    MarqueCasseExaminee(noeud);
}

// Does not test for a capital: the callers here do so first, and a call on a word already in lower
// case would still post the message.
void SignaleMinusculeRequise(SArbre* noeud, int32_t categorie)
{
    if (!AvecNoyau(noeud)) return;
    typContexte c;
    c.AjouteTexte("Une minuscule est requise sur ");
    AjouteNoeud(c, noeud, 4);
    c.AjouteTexte(" dans ce contexte.");
    SignaleMinuscule(noeud, categorie, c);
    MarqueCasseExaminee(noeud);
}

// A missing determiner or one without a capital gives no message, and it is not marked as examined
// either.
void SignaleMinusculeSurDeterminant(SArbre* noeud, int32_t categorie)
{
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (AMajusculeQuiCompte(d)) SignaleMinusculeRequise(d, categorie);
}

// Covers the determiner, the left-hand children of functions 138 and 197 and the right-hand child
// of function 137. The node itself is not corrected; its caller does that.
void SignaleMinusculesDesDependants(SArbre* noeud, int32_t categorie)
{
    if (!AvecNoyau(noeud)) return;
    SignaleMinusculeSurDeterminant(noeud, categorie);
    for (uint16_t f : {uint16_t{138}, uint16_t{197}}) {
        SArbre* g = FilsGauche(noeud, f);
        if (AMajusculeQuiCompte(g)) SignaleMinusculeRequise(g, categorie);
    }
    SArbre* e = FilsDroit(noeud, 137);
    if (AMajusculeQuiCompte(e)) SignaleMinusculeRequise(e, categorie);
}

// The order of the arguments matters: the remark is attached to the first node, and the second is
// the word whose explanation the writer is sent to. Nothing is posted unless both have a word.
void SignaleMemeDecisionDeCasse(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    typContexte c;
    c.AjouteTexte("Quand vous aurez décidé si vous écrivez "_mr);
    AjouteNoeud(c, autre);
    c.AjouteTexte(
        " avec une majuscule ou une minuscule après avoir lu l’explication sur ce mot, appliquez la même "
        "décision à "_mr);
    AjouteNoeud(c, noeud);
    c.AjouteTexte(".");
    // Gravity 1 sets this apart from the other remarks, which use 0; being a remark, it still
    // leaves the word unchanged.
    SignaleCasse(noeud, CasseDemandee::aucune, kTypeRemarque, 1, 475, 163, c);
}
