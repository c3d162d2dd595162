/*
 * Applies the hyphen rules to a word and its governing node, from colours and cardinal points to
 * the pronouns that follow an imperative. The small builders mostly test whether the words touch
 * and whether a hyphen is written, then mark the word or attach a remark. The pronoun rule is the
 * long one: it looks ahead to tell a pronoun from a determiner, checks the verb's mode and
 * position, and searches the parent's children for another pronoun in between. The hyphen belongs
 * to the second word, so marks go to the parent when the parent comes second. No state is kept
 * between calls apart from the marks and remarks.
 */
#include "engine/diagnostics/TraitsDUnionPaires.h"

#include "engine/diagnostics/OutilsTraitsDUnion.h"
#include "engine/diagnostics/donnees/TraitsUnionMajuscules.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::EstEcritAvecTraitDUnion is
// Mot::AEtatBit4; MotEstConjonction is MotEstConjonctionDeCoordination;
// MotToujoursVrai is the search callback RappelTout.

using namespace outils_noeud;
using namespace outils_traits_dunion;

namespace {

// Adapter for the walk over the children: the value it receives is the pronoun node that
// UnFilsPrecede converted, so it must be converted back to the same pointer type.
// PrecedentSingulier works the same way.
bool Precedent108(SArbre* fils, ValeurArbre pronom)
{
    return NoeudPrecedentEstCategorie108(fils, reinterpret_cast<SArbre*>(pronom));
}

bool PrecedentSingulier(SArbre* fils, ValeurArbre pronom)
{
    return NoeudPrecedentEstPronomSingulier(fils, reinterpret_cast<SArbre*>(pronom));
}

bool UnFilsPrecede(SArbre* parent, PredicatAvec predicat, SArbre* pronom)
{
    return parent != nullptr && parent->UnFilsSatisfaitAvec(predicat, reinterpret_cast<ValeurArbre>(pronom));
}

// A null word answers false, so callers that must tell a missing word from one that cannot be a
// noun test for null themselves.
bool AAutreLectureDeNom(const Mot* mot)
{
    return mot != nullptr && mot->ChercheAutreLecture(&Rappel<&MotEstNom45>, nullptr) != nullptr;
}

// The first check of a pronoun after an imperative: false when the rule
// stops there (a word after the pronoun that may be a noun makes the
// pronoun a determiner of it: «Donne le livre»). A missing word ends the
// look-ahead.
bool PremierControleImperatif(SArbre* pronom, uint16_t c)
{
    // Done before any test, so a hyphen already written is kept even if the look-ahead then
    // answers false and the caller stops.
    if (Ecrit(pronom)) DemandeTraitDUnion(pronom);
    // These cases need no look-ahead: categories 108 and 150, 149 in the singular, or a pronoun
    // closed by the end, a comma or a coordinating conjunction.
    if (c == 108 || c == 150 || (c == 149 && pronom->DonneNombre() == 1) || EstEnFinOuSuiviDeVirgule(pronom) ||
        pronom->ChercheMotSuivant(&Rappel<&MotEstConjonctionDeCoordination>, nullptr) != nullptr)
        return true;
    // Only 148, 146 and 149 in the plural can still be mistaken for a determiner and go on; any
    // other category stops the rule.
    if (c != 148 && c != 146 && !(c == 149 && pronom->DonneNombre() == 2)) return false;
    Mot* w = pronom->ChercheMotSuivant(&RappelTout, nullptr);
    // In «Donne le livre» this first word is «livre», which can be a noun, so «le» is left as its
    // determiner. A missing first word also answers false, whereas a missing second or third word
    // below answers true.
    if (w == nullptr || AAutreLectureDeNom(w) || (c == 148 && w->DonneCategorie() == 123)) return false;
    Mot* x = w->ChercheMotSuivant(&RappelTout, nullptr);
    if (x == nullptr) return true;
    if (AAutreLectureDeNom(x)) return false;
    Mot* y = x->ChercheMotSuivant(&RappelTout, nullptr);
    // The look-ahead covers three words, so a noun may stand behind up to two other words and
    // still claim the pronoun as its determiner; a noun further on is not seen.
    return y == nullptr || !AAutreLectureDeNom(y);
}

}  // namespace

bool NoeudPrecedentEstCategorie108(SArbre* fils, SArbre* pronom)
{
    return AvecNoyau(fils) && Contigus(fils, pronom) && fils->DonneNoyau()->DonneCategorie() == 108;
}

bool NoeudPrecedentEstPronomSingulier(SArbre* fils, SArbre* pronom)
{
    if (!AvecNoyau(fils) || !Contigus(fils, pronom)) return false;
    const uint16_t c = fils->DonneNoyau()->DonneCategorie();
    // The category comes from the child's head word but the number from the node itself; a plural
    // child does not count, and category 108 alone is the subject of the other callback.
    return (c == 148 || c == 108) && fils->DonneNombre() == 1;
}

void SignaleCouleurSansTraitDUnion(Mot* mot, SArbre* parent)
{
    if (mot == nullptr || !AvecNoyau(parent)) return;
    if (mot->AEtatBit4()) {
        mot->MetsTraitDUnionRequis();
        return;
    }
    // The missing hyphen is explained but not marked as required, unlike in
    // SignalePointCardinalSansTraitDUnion, which marks the word in both cases.
    Remarque(mot, kCouleurSansTraitDUnion,
             [&](typContexte& c) { ComposeCouleurSansTraitDUnion(c, mot, Designe(parent), mot, Designe(parent)); });
}

void SignalePrepositionAvecTraitDUnion(Mot* mot)
{
    if (mot == nullptr || !mot->AEtatBit4()) return;
    Remarque(mot, kPrepositionSansTraitDUnion, [&](typContexte& c) { ComposePrepositionSansTraitDUnion(c, mot); });
}

void SignalePointCardinalSansTraitDUnion(const typLien* lien, Mot* mot, SArbre* parent)
{
    if (lien == nullptr || mot == nullptr || !Contigus(parent, lien->monNoeud)) return;
    // Marked before the written state is tested, so a hyphen that is present is protected and a
    // missing one is both requested and explained.
    mot->MetsTraitDUnionRequis();
    if (mot->AEtatBit4()) return;
    Remarque(mot, kPointCardinalTraitDUnionRequis,
             [&](typContexte& c) { ComposePointCardinalTraitDUnionRequis(c, mot); });
}

void VerifieTraitDUnionAvecNom(Mot* mot, SArbre* parent, uint16_t fonction)
{
    if (mot == nullptr || !AvecNoyau(parent)) return;
    // `mot` stands before the parent here, so the hyphen is carried by the parent's head word, and
    // `mot` serves only to word the remark.
    if (fonction == 21) {
        ExigeTraitDUnion(parent, kJointANomParTraitDUnion,
                         [&](typContexte& c) { ComposeJointANomParTraitDUnion(c, mot); });
        return;
    }
    if (Ecrit(parent))
        Remarque(parent, kTraitDUnionDevantNomCommunSeulement,
                 [&](typContexte& c) { ComposeTraitDUnionDevantNomCommunSeulement(c, mot, Designe(parent)); });
}

void SignaleTraitDUnionMotSuivant(Mot* mot, SArbre* parent)
{
    if (mot == nullptr) return;
    ExigeTraitDUnion(parent, kUniAuMotSuivantParTraitDUnion,
                     [&](typContexte& c) { ComposeUniAuMotSuivantParTraitDUnion(c, mot); });
}

void SignaleTraitDUnionNomSuivant(Mot* mot, SArbre* parent)
{
    if (mot == nullptr) return;
    // Same request as in SignaleTraitDUnionMotSuivant; only the remark differs, speaking of the
    // next noun instead of the next word.
    ExigeTraitDUnion(parent, kUniAuNomSuivantParTraitDUnion,
                     [&](typContexte& c) { ComposeUniAuNomSuivantParTraitDUnion(c, mot); });
}

void VerifieTraitDUnionLocution(SArbre* noeud, SArbre* parent)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(parent)) return;
    // The particle takes a hyphen only when it touches its noun. With a word between them, a
    // written hyphen is explained as unwanted and a missing one is correct.
    if (!Contigus(parent, noeud)) {
        if (Ecrit(noeud))
            Remarque(noeud, kLocutionSepareeSansTraitDUnion, [&](typContexte& c) {
                ComposeLocutionSepareeSansTraitDUnion(c, Designe(noeud), Designe(parent));
            });
        return;
    }
    const Mot* tete = parent->DonneNoyau();
    // A noun of category 45 whose lexeme form contains a space, on the pattern of «pomme de
    // terre», refuses the hyphen even when the particle touches it. This must be tested before the
    // general request below, which would otherwise ask for one.
    if (tete->DonneCategorie() == 45 && tete->FormeLexieContientEspace()) {
        if (Ecrit(noeud))
            Remarque(noeud, kLocutionEspaceeSansTraitDUnion, [&](typContexte& c) {
                ComposeLocutionEspaceeSansTraitDUnion(c, Designe(noeud), Designe(parent));
            });
        return;
    }
    ExigeTraitDUnion(noeud, kLocutionContigueAvecTraitDUnion, [&](typContexte& c) {
        ComposeLocutionContigueAvecTraitDUnion(c, Designe(noeud), Designe(parent));
    });
}

void VerifieTraitDUnionImperatif(SArbre* pronom, SArbre* parent, SArbre* verbe, uint16_t categorie, bool dejaVu)
{
    if (!AvecNoyau(pronom) || !AvecNoyau(parent) || !AvecNoyau(verbe)) return;
    const uint16_t c = categorie;
    // With `dejaVu` true the whole first check is skipped, including its marking of a written
    // hyphen, and the rule goes straight on to the verb.
    if (!dejaVu && !PremierControleImperatif(pronom, c)) return;
    const bool contigus = Contigus(verbe, pronom);
    // A verb that is also a preposition, its pronoun closed by a comma, is
    // the preposition and its tonic pronoun: «Entre nous, c’est une idée.»,
    // «Contre vous, il ne peut rien.».
    if (contigus && verbe->DonneNoyau()->ExisteAutreLectureDeCategorie(4) && EstSuiviDeVirgule(pronom)) return;
    // The verb must come first and have mode bit 8, possibly among others. Categories 146 and 150
    // add a condition when they do not touch the verb: if a singular pronoun ends where they
    // begin, the hyphen is not asked, and control moves on to the explanations for a hyphen that
    // is not wanted.
    if (SArbre::Precede(verbe, pronom) && (verbe->DonneModes() & 8) != 0 &&
        (contigus || (c != 146 && c != 150) || !UnFilsPrecede(parent, &PrecedentSingulier, pronom))) {
        ExigeTraitDUnion(pronom, kPronomApresImperatifAvecTraitDUnion,
                         [&](typContexte& t) { ComposePronomApresImperatifAvecTraitDUnion(t, Designe(pronom)); });
        // The order is remarked on in addition to the hyphen. In the pattern of «dis-moi-le», the
        // pronoun of category 148 does not touch the verb and one of category 108 ends where it
        // begins, so the order of «dis-le-moi» is proposed.
        if (!contigus && c == 148 && UnFilsPrecede(parent, &Precedent108, pronom)) {
            SArbre* complement = FilsDroit(parent, 46);
            // The fixed phrase with «tenir» and a complement «dire» of category 364 gets its own
            // wording of the same remark.
            const bool tenez = EstLexie(parent, lexie::tenir) && complement != nullptr &&
                               complement->DonneCategorie() == 364 && EstLexie(complement, lexie::dire);
            if (tenez)
                Remarque(pronom, kOrdreDesPronomsTenezVous,
                         [&](typContexte& t) { ComposeOrdreDesPronomsTenezVous(t, Designe(pronom)); });
            else
                Remarque(pronom, kOrdreDesPronomsDisLeMoi,
                         [&](typContexte& t) { ComposeOrdreDesPronomsDisLeMoi(t, Designe(pronom)); });
        }
        return;
    }
    // From here the hyphen is not called for, so a pronoun written without one is already right.
    if (!Ecrit(pronom)) return;
    // The explanations go from the most precise to the general one. The pronoun after an
    // apostrophe comes first; the next needs 16 to be the verb's only mode and the pronoun to
    // stand before it; every other written hyphen gets the last remark.
    if ((c == 146 || c == 150) && UnFilsPrecede(parent, &PrecedentSingulier, pronom))
        Remarque(pronom, kPronomApresApostropheSansTraitDUnion,
                 [&](typContexte& t) { ComposePronomApresApostropheSansTraitDUnion(t, Designe(pronom)); });
    else if (verbe->DonneModes() == 16 && SArbre::Precede(pronom, verbe))
        Remarque(pronom, kPronomDuVerbeSuivantSansTraitDUnion, [&](typContexte& t) {
            ComposePronomDuVerbeSuivantSansTraitDUnion(t, Designe(pronom), Designe(parent));
        });
    else
        Remarque(pronom, kPronomHorsImperatifSansTraitDUnion,
                 [&](typContexte& t) { ComposePronomHorsImperatifSansTraitDUnion(t, Designe(pronom)); });
}
