/*
 * Settles the hyphen between two words that the parse has linked, and the capital in two fixed
 * patterns: a date that opens the sentence and «Tour de l’Île». Each hyphen check sorts its pair
 * by the traits, categories and lexemes of the head words, then asks for the hyphen, keeps one
 * already written, explains the case in a remark or leaves the pair alone. The first rule that
 * matches returns, so the order of the tests is part of the result. Nothing is stored between
 * calls: results go to the nodes and their head words, to the remarks and to the flags passed by
 * the caller.
 */
#include "engine/diagnostics/TraitsDUnionComposes.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsTraitsDUnion.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/donnees/TraitsUnionMajuscules.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::EstEcritAvecTraitDUnion is
// Mot::AEtatBit4; Mot::CommenceParMajuscule is Mot::FormeCommenceParMajuscule
// (and its lower-case counterpart Mot::FormeCommenceParMinuscule);
// Mot::EstEnMinusculeHorsDebut is Mot::CommenceParMinusculeEnTete;
// Mot::MetsCasseRequise is Mot::MetsMajusculeInitiale;
// NoeudAMajusculeSignificative is SArbre::AMajusculeSignificative;
// SArbre::MetsIndicateursNoyau is SArbre::MetsIndicateurs; bit 0x400 of the
// packed category field is SArbre::ADeterminant;
// SArbre::DonneDernierFilsGaucheDeFonction is
// SArbre::DonneFilsGaucheProcheDeFonction; Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier;
// NoyauTrait1150Ou1135Ou1152Ou1151 is NoyauATrait1150_1135_1152_1151.

using namespace outils_noeud;
using namespace outils_traits_dunion;

namespace {

bool SemantiqueDUnSens(SArbre* n, uint16_t code)
{
    return AvecNoyau(n) && n->DonneNoyau()->ATraitSemantiqueQualifie(code, 0);
}

// False for a node without a head word, as in Minuscule below; a false answer from one therefore
// does not mean that the other is true.
bool Majuscule(SArbre* n)
{
    return AvecNoyau(n) && n->DonneNoyau()->FormeCommenceParMajuscule();
}

bool Minuscule(SArbre* n)
{
    return AvecNoyau(n) && n->DonneNoyau()->FormeCommenceParMinuscule();
}

// The hyphen kept when it is written.
void Garde(SArbre* n)
{
    // A missing hyphen gets neither a mark nor a remark here, which suits the pairs where both
    // spellings are accepted.
    if (Ecrit(n)) DemandeTraitDUnion(n);
}

// N is not joined to P by a hyphen in an apposition.
bool AppositionSansTraitDUnion(SArbre* n, SArbre* p)
{
    // Trait 1108 excludes the hyphen from either side of the pair; the other traits of the list
    // count on N alone.
    if (ATrait(p, 1108)) return true;
    for (uint16_t t : {1108, 1132, 1133, 1141, 1134})
        if (ATrait(n, t)) return true;
    // The semantic trait is not enough by itself: N must also have lexeme 1005 as its left child
    // of function 138.
    if ((ATraitSemantique(n, 1869) || ATraitSemantique(n, 1511) || SemantiqueDUnSens(n, 1734)) &&
        EstLexie(FilsGauche(n, 138), 1005))
        return true;
    if (EstLexie(p, 465) && ATraitSemantique(n, 1466)) return true;
    // A capital that matters on N beside a lower-case P separates the two; when both are
    // capitalised this test does not apply.
    if (n->AMajusculeSignificative(false) && Minuscule(p)) return true;
    return SemantiqueDUnSens(n, 1674) || ATrait(n, 1209) || ATrait(n, 1182);
}

}  // namespace

bool TraitDUnionApposeEstExclu(SArbre* n)
{
    // Only a hyphen already written can be excluded, so a pair written apart leaves here with
    // false and stays open to the hyphen rules.
    if (!Ecrit(n)) return false;
    // From here on, what stands to the left of N can account for the hyphen, which then says
    // nothing about N and its governor. Either of these two functions is enough, while 286 on the
    // next line also needs N to have a determiner.
    if (FilsGauche(n, 222) != nullptr || FilsGauche(n, 21) != nullptr) return true;
    if (FilsGauche(n, 286) != nullptr && n->ADeterminant()) return true;
    SArbre* c = FilsGauche(n, 23);
    if (c != nullptr && (ATrait(c, 991) || EstLexie(c, lexie::non) || EstLexie(c, 1009))) return true;
    // For a verb of category 205 the same two lexemes are looked for under function 59, but only
    // when that child ends where N begins.
    if (n->EstVerbe() && n->DonneNoyau()->DonneCategorie() == 205) {
        SArbre* a = FilsGauche(n, 59);
        if (Contigus(a, n) && (EstLexie(a, lexie::non) || EstLexie(a, 1009))) return true;
    }
    SArbre* e = n->DonneFilsGaucheProcheDeFonction(138);
    // All the remaining tests bear on this child of function 138, so without it nothing excludes
    // the hyphen.
    if (!AvecNoyau(e)) return false;
    if (ATrait(e, 991) || (EstLexie(e, 192) && e->DonneGenre() == 1)) return true;
    // Lexeme 1046 excludes N only when it touches N and N belongs to a family handled by
    // VerifieTraitDUnionVoie: category 68 or one of the traits 1172 to 1174.
    if (!EstLexie(e, 1046) || !Contigus(e, n)) return false;
    if (DonneServicesReglesPhrase().NoyauATrait1172Ou1173Ou1174(n)) return true;
    return n->DonneNoyau()->DonneCategorie() == 68;
}

void VerifieTraitDUnionApposition(SArbre* n, SArbre* p, bool* fait)
{
    if (fait != nullptr) *fait = true;
    if (!AvecNoyau(n) || !AvecNoyau(p)) return;
    // Trait 1109 of P comes before every other rule: the hyphen is asked even if N has a trait
    // that AppositionSansTraitDUnion would refuse, such as 1108.
    if (ATrait(p, 1109)) {
        ExigeTraitDUnion(n, kAppositionTraitDUnionRequis,
                         [&](typContexte& c) { ComposeAppositionTraitDUnionRequis(c, Designe(n), Designe(p)); });
        return;
    }
    // Any one of these traits makes the hyphen optional: it is kept if present and its absence is
    // not remarked on.
    if (ATrait(p, 2076) || ATrait(n, 1136) || ATrait(n, 1139) || ATrait(n, 1138) || ATrait(n, 1140)) {
        Garde(n);
        return;
    }
    const bool deux2051 = ATrait(n, 2051) && ATrait(p, 2051);
    if (NoyauATrait1150_1135_1152_1151(n) || deux2051) {
        // These pairs need the two words side by side. With something between them the check ends
        // at once, and even a written hyphen is neither kept nor explained by the rules below.
        if (!Contigus(p, n)) return;
        // Two capitalised words without a hyphen may form a business name, so only a remark is
        // made and the hyphen is not asked. If the hyphen is written, the pair goes on to the
        // normal request below.
        if (n->AMajusculeSignificative(false) && Majuscule(p) && !Ecrit(n)) {
            Remarque(n, kAppositionRaisonSociale,
                     [&](typContexte& c) { ComposeAppositionRaisonSociale(c, Designe(p), Designe(n), Designe(n)); });
            return;
        }
        // When both nodes have trait 2051 this explanation wins, even if N also has one of the
        // four traits 1150, 1135, 1152 or 1151, because it names P as well as N.
        if (deux2051)
            ExigeTraitDUnion(n, kAppositionAuNomToujoursTraitDUnion, [&](typContexte& c) {
                ComposeAppositionAuNomToujoursTraitDUnion(c, Designe(p), Designe(n));
            });
        else
            ExigeTraitDUnion(n, kAppositionToujoursTraitDUnion,
                             [&](typContexte& c) { ComposeAppositionToujoursTraitDUnion(c, Designe(n)); });
        return;
    }
    // Both words are social functions. N with trait 1132 or 1141 is held back so that it reaches
    // AppositionSansTraitDUnion, whose list contains both: with 372 and 1132 on N and 372 on P, a
    // written hyphen is explained as unwanted instead of being kept here.
    if (ATrait(n, 372) && !ATrait(n, 1132) && !ATrait(n, 1141) && ATrait(p, 372) && !EstLexie(p, lexie::partie)) {
        // P decides: 1205 asks for the hyphen and is tested first, 1192 refuses it. With neither,
        // a written hyphen is kept, and a missing one gives a remark placed on P, not on N.
        if (ATrait(p, 1205))
            ExigeTraitDUnion(n, kFonctionSocialeTraitDUnionRequis,
                             [&](typContexte& c) { ComposeFonctionSocialeTraitDUnionRequis(c, Designe(p)); });
        else if (ATrait(p, 1192)) {
            if (Ecrit(n))
                Remarque(n, kFonctionSocialeSansTraitDUnion,
                         [&](typContexte& c) { ComposeFonctionSocialeSansTraitDUnion(c, Designe(p)); });
        } else if (Ecrit(n))
            DemandeTraitDUnion(n);
        else
            Remarque(p, kDeuxFonctionsSociales, [](typContexte& c) { ComposeDeuxFonctionsSociales(c); });
        return;
    }
    // Reached only when no earlier family has claimed the pair. Without a written hyphen there is
    // nothing to correct, but the return still skips the default below.
    if (AppositionSansTraitDUnion(n, p)) {
        if (Ecrit(n))
            Remarque(n, kAppositionSansTraitDUnion,
                     [&](typContexte& c) { ComposeAppositionSansTraitDUnion(c, Designe(n)); });
        return;
    }
    Garde(n);
}

void VerifieTraitDUnionVoie(const typLien* lien, SArbre* p, bool* fait, bool* nonConcerne)
{
    // A null link gives a null node, which the next test turns away with both flags untouched.
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(n) || !AvecNoyau(p)) return;
    auto decide = [&] {
        if (fait != nullptr) *fait = true;
    };
    // The hyphen is carried by P, the second word of the pair, so the marks and remarks of this
    // method go to P and not to the link's node.
    if (p->DonneNoyau()->DonneCategorie() == 68) {
        if (DonneServicesReglesPhrase().LienConcerneNumeroDAdresse(lien)) {
            ExigeTraitDUnion(p, kVoieTraitDUnionRequis,
                             [&](typContexte& c) { ComposeVoieTraitDUnionRequis(c, Designe(n), Designe(p)); });
            decide();
            return;
        }
        // Outside an address number, a street word needs a capital on N. Without it the method
        // stops with both flags clear, so the caller can tell this case from a decided one; with
        // it, control drops to the end, where a written hyphen is kept.
        if (!Majuscule(n)) return;
    } else if (ATrait(p, 1174)) {
    } else if (ATrait(p, 1173)) {
        // Trait 1174 was tested just before and accepts both spellings, so a P with 1174 and 1173
        // is not asked for the hyphen.
        ExigeTraitDUnion(p, kExpressionNormalementTraitDUnion,
                         [&](typContexte& c) { ComposeExpressionNormalementTraitDUnion(c, Designe(n), Designe(p)); });
        decide();
        return;
    } else if (ATrait(p, 1172)) {
        // The case counts as decided even when no hyphen is written and no remark is made.
        if (Ecrit(p))
            Remarque(p, kExpressionSansTraitDUnion,
                     [&](typContexte& c) { ComposeExpressionSansTraitDUnion(c, Designe(n), Designe(p)); });
        decide();
        return;
    } else {
        if (nonConcerne != nullptr) *nonConcerne = true;
        return;
    }
    // Two cases arrive here: category 68 with a capital on N, and trait 1174.
    Garde(p);
    decide();
}

void VerifieTraitDUnionMidi(SArbre* n, SArbre* i, uint16_t f)
{
    if (!EstLexie(n, 825) || !(EstLexie(i, lexie::avant) || EstLexie(i, lexie::apres)) || !Contigus(i, n) || Ecrit(n))
        return;
    if (f != 52 && f != 57) return;
    // The words before the introducer must supply an adverb of trait 1012 or a noun of semantic
    // trait 1664; otherwise nothing is said about the pair.
    if (i->ChercheMotPrecedent(&Rappel<&MotEstAdverbeTrait1012OuNomSemantique1664>, nullptr) == nullptr) return;
    // The accented word needs the Mac Roman literal; «avant» is plain ASCII and has the same bytes
    // in both encodings.
    const char* v = EstLexie(i, lexie::avant) ? "avant" : "après"_mr;
    Remarque(n, kMidiSansTraitDUnion,
             [&](typContexte& c) { ComposeMidiSansTraitDUnion(c, Designe(i), Designe(n), v, Designe(i), Designe(n)); });
}

void VerifieMajusculeDansDate(SArbre* n, SArbre* d, uint16_t f)
{
    if (!AvecNoyau(n) || !AvecNoyau(d) || !(ATrait(d, 1066) || ATrait(d, 1068))) return;
    // Three conditions together identify the opening of the sentence: D starts at position 0, the
    // function is 0, and the head word is in lower case there.
    if (d->DonneDebut() != 0 || f != 0 || !d->DonneNoyau()->CommenceParMinusculeEnTete()) return;
    if (FilsGauche(n, 223) != nullptr) return;
    d->DonneNoyau()->MetsMajusculeInitiale(true);
    Remarque(d, kMajusculeDansDate, [&](typContexte& c) { ComposeMajusculeDansDate(c, Designe(d)); });
}

void VerifieMajusculesTourDeLIle(SArbre* n)
{
    // The words must also have another reading over the same extent with lexeme 1127; the tree
    // below is then checked link by link before any case is changed.
    if (!AvecNoyau(n) || !n->AAutreLectureMemeEtendue(&Rappel<&MotEstLexie1127>, nullptr)) return;
    SArbre* r = FilsDroit(n, 85);
    if (!EstLexie(r, lexie::ile) || r->DonneCategorie() != 407) return;
    SArbre* e = nullptr;
    bool marque = false;
    // The determiner found through `e` must be there, with trait 1066 and number 1, so a tree
    // without that determiner is left alone.
    if (!r->FonctionsFilsParmi(&e, &marque, true, fonction::determinant, 227, 85) || e == nullptr ||
        !NoyauATrait1066EtNombre(e, 1))
        return;
    SArbre* r2 = FilsDroit(r, 85);
    if (!EstLexie(r2, 847) || r2->DonneCategorie() != 407 || !r2->FonctionsFilsParmi(nullptr, nullptr, false, 227))
        return;
    // The two case corrections are independent: either word, both or neither may be changed.
    if (n->DonneNoyau()->CommenceParMinusculeEnTete()) {
        n->DonneNoyau()->MetsMajusculeInitiale(true);
        Remarque(n, kTourDeLIleMajuscule, [](typContexte& c) { ComposeTourDeLIleMajuscule(c); });
    }
    if (r->AMajusculeSignificative(false)) {
        r->DonneNoyau()->MetsMajusculeInitiale(false);
        Remarque(r, kTourDeLIleMinuscule, [](typContexte& c) { ComposeTourDeLIleMinuscule(c); });
    }
    // Set on both nodes even when their case was already right, since it records that the place
    // name was recognised, not that it was corrected.
    n->MetsIndicateurs(16, true);
    r->MetsIndicateurs(16, true);
}
