// The conditions of functions 139 to 160: detached epithets and participles
// (139, 155), questions (141), the links of coordinations built outside the
// coordination nodes (142, 147-153), approximations added to a number or a
// noun (145, 146), exclamative complements (154), adverbial complements and
// parts of fixed phrases (156), appositions (157) and framing punctuation
// and quotation marks (159, 160).
//
// The operations under their names here: "has no children" is
// SArbre::SansFilsSignificatif(false), "has no child entry at all" a child
// count of 0 (ignorable entries counted); "between commas or after a
// boundary" SArbre::EstDetacheOuEnDebut; the opening form of a quotation
// mark or parenthesis Mot::EstOuvrant; the enumerated readings 1-4
// Mot::ANiveau1A4; a word starting with an admitted lower case letter
// Mot::CommenceParMinusculeEnTete; two words of one lexeme
// Mot::MemeLexieHorsListeC; the significant capital of a node
// SArbre::AMajusculeSignificative; the pair's cooccurrence flag 1
// SArbre::ADrapeauCoocs. A numeric value that does not fit
// (SArbre::kSansValeur) is no value: the tests that compare one refuse.

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;
using notation_conditions::CooccurrencesPaire;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
constexpr auto& SansFils = notation_conditions::SansFilsHorsIgnores;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::GuillemetsDeMemeForme;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

bool SansEntree(SArbre* noeud)
{
    // Stricter than SansFils: an ignorable entry, which SansFils lets pass, makes this false.
    return noeud->DonneNbFils() == 0;
}

// ---- Private tests. ----

// A punctuation word (category 176 to 197) other than a quotation mark.
bool MotEstPonctuationHorsGuillemet(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    // The bounds are exclusive, so 176 to 197 remain, and the last test takes 176 out: 184 passes,
    // 176 and 198 do not.
    return c > 175 && c < 198 && !mot->EstCategorie(176, false);
}

// An enumerated past participle (208) that the other node is just before.
bool EstParticipeEnumereJusteApres(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ANiveau1A4() && mot->EstCategorie(208, false) && Contigus(autre, noeud);
}

// A closing quotation mark of the other's shape.
bool EstGuillemetFermantAssorti(SArbre* noeud, SArbre* guillemet)
{
    return NoyauEstGuillemetSansMarque303(noeud) && GuillemetsDeMemeForme(guillemet, noeud);
}

bool CommenceParCode6(SArbre* noeud)
{
    // This reads the head word of the node it is given. It tells how a larger node starts only
    // because Cond159GuillemetsAppaires applies it through PremierNoeudSatisfait.
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->DonneCode117() == 6;
}

bool CommenceParMinuscule(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->CommenceParMinusculeEnTete();
}

// The word is of the lexeme of the reference (the node's head word, passed
// as the search's argument).
bool MotDeMemeLexieQueLeNoyau(Mot* mot, void* reference)
{
    // The cast holds only if the search was given a Mot pointer as its argument, as
    // Cond147Ensemble591Nominal does with the head word.
    const Mot* noyau = static_cast<const Mot*>(reference);
    return mot != nullptr && noyau != nullptr && noyau->MemeLexieHorsListeC(mot);
}

// A comma right after "un" or a singular word of one.
bool MotEstVirguleApresNombreUn(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(184, false) &&
           mot->ChercheMotPrecedent(&Rappel<&MotEstUnOuSingulier>, nullptr) != nullptr;
}

// A numeric value that fits.
bool AValeur(SArbre* noeud, int64_t* valeur)
{
    *valeur = noeud->DonneValeurNombre();
    // *valeur is written in both cases. After a false result it holds SArbre::kSansValeur, so
    // callers must test the result before they compare the number.
    return *valeur != SArbre::kSansValeur;
}

constexpr uint16_t kBit4 = 1u << 4;

}  // namespace

// ---- Detached elements (139, 155). ----

bool Cond139AdjectifDetache(SArbre* tete, SArbre* dependant)
{
    if (FilsGauche(tete, fonction::sujet) != nullptr || AMarque(tete, 0x10)) return false;
    // The mark is a condition as well as an effect: if AjouteMarquesSecondaires refuses it for
    // tete, the rule ends here, before the dependant is looked at.
    if (!AjouteMarquesSecondaires(0x2000, tete)) return false;
    if (!NoyauEstLexie1064Seul(dependant)) return false;
    if (ADependant10OuParticipeCoordonne536(tete) && SansMarques18F00000(dependant))
        return EstEnDebutOuPrecedeDeFrontiere(dependant, true);
    return false;
}

namespace {

// A noun phrase whose first word takes a capital right after a closing
// quote, in the middle of the sentence («…, soit « répertoire root » Le
// contexte de son utilisation devraient»): the start of the next sentence,
// whose point the writer left out, not a group detached from the verb
// before the quote.
bool OuvrePhraseApresGuillemet(SArbre* dependant)
{
    SArbre* premier = dependant->DonnePremierNoeud();
    const Mot* mot = premier != nullptr ? premier->DonneNoyau() : nullptr;
    // A dependant at position 0 has no word before it, so it cannot follow a quote and the search
    // is skipped.
    if (mot == nullptr || dependant->DonneDebut() == 0 || !mot->FormeCommenceParMajuscule()) return false;
    // The word must have one of the two closing forms. Category 176 alone would not do, since
    // Cond159GuillemetsAppaires expects it of opening marks too.
    return dependant->ChercheMotPrecedent(
               [](Mot* m, void*) { return m->DonneCategorie() == 176 && (m->EstForme("»"_mr) || m->EstForme("”"_mr)); },
               nullptr) != nullptr;
}

// A noun phrase right after an «est» that stands for «et»: the clause
// before holds its finite verb, no subject is there for «être», and the
// phrase opens with a plural determiner («vous devriez lire le manuel est
// les exemples», the homophone rule's evidence, EstAvantGroupeApresVerbe).
// The tree that reads «est» as the noun «l'est» and the phrase as detached
// from the verb hides that «et»: no detached group there. A phrase after
// the complement itself stays detached («il lit le journal le matin»), as
// does a singular one after the noun («il repeint la façade est le
// matin»).
bool SuitEstPourEt(SArbre* dependant)
{
    return dependant->ChercheMotPrecedent([](Mot* m, void*) { return EstAvantGroupeApresVerbe(m); }, nullptr) !=
           nullptr;
}

}  // namespace

// True means refuse, contrary to the conditions around it. It needs the dependant alone, so it can
// rule a pair out before the verb is examined, as Cond139GroupeNominalDetache does with its first
// test.
bool Cond139GroupeNominalDetacheRefuseDEmblee(SArbre* /*tete*/, SArbre* dependant)
{
    // The detached group is determined, of trait 1066, and no ordinal.
    return !EstDetermineTrait1066NonOrdinal(dependant);
}

bool Cond139GroupeNominalDetache(SArbre* tete, SArbre* dependant)
{
    if (Cond139GroupeNominalDetacheRefuseDEmblee(tete, dependant) || !VerifieVerbeFiniSansComplement(tete, dependant) ||
        OuvrePhraseApresGuillemet(dependant) || SuitEstPourEt(dependant))
        return false;
    PondereCandidat(60, (CooccurrencesPaire() & kBit4) != 0);
    if (SArbre* sujet = Fils(tete, fonction::sujet)) {
        const uint16_t a = dependant->DonneGenre();
        const uint16_t b = sujet->DonneGenre();
        SArbre* determinant = FilsGauche(dependant, fonction::determinant);
        // Genders are read as bit sets, and 3 settles nothing, so the determiner is asked as well.
        // With a = 3, b = 1 and a determiner of gender 1, 1 & 1 is not 0 and no weight is given;
        // with a = 1, b = 2 and no determiner, 1 & 2 is 0 and the weight of 70 applies.
        if ((a == 3 || (a & b) == 0) && (determinant == nullptr || (b & determinant->DonneGenre()) == 0))
            PondereCandidat(70, true);
    } else if (tete->DonneModes() == 16) {
        // This weight concerns a verb without a subject whose mode set is exactly 16; a set with a
        // further bit does not get it.
        PondereCandidat(80, true);
    }
    return true;
}

bool Cond139ParticipeDetache(SArbre* tete, SArbre* dependant)
{
    if (FilsGauche(dependant, 98) == nullptr || AMarque(tete, 0x10)) return false;
    return Cond57ComplementDuParticipe(tete, dependant);
}

bool Cond155ParticipeDetache(SArbre* tete, SArbre* dependant)
{
    return EstParticipeDetacheAdmis(tete, dependant, true, false);
}

// ---- Question (141). ----

bool Cond141AdverbeInterrogatif(SArbre* tete, SArbre* dependant)
{
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    // Without flag 1, category 18 needs trait 1289 on tete, and category 116 is weighted 50 if it
    // has sense 1645. With the flag both steps are skipped. A pair not refused on the way ends on
    // the same test in all cases: no child 66, and no match of tete with the mask 0x91800.
    if (!tete->ADrapeauCoocs(1)) {
        const uint16_t c = dependant->DonneCategorie();
        if (c == 18) {
            if (!ATrait(tete, 1289)) return false;
        } else if (c == 116) {
            PondereCandidat(50, AUnSens(dependant, 1645));
        } else {
            return Fils(tete, 66) == nullptr && !AMarque(tete, 0x91800);
        }
    }
    return Fils(tete, 66) == nullptr && !AMarque(tete, 0x91800);
}

// ---- Coordination links (142, 147-153). ----

bool Cond142Coordination599(SArbre* tete, SArbre* dependant)
{
    if (!SansEntree(tete)) return false;
    if (Parmi(tete->DonneCategorie(), {190, 191, 192, 193, 195, 197, 204})) return false;
    const Mot* mot = Noyau(tete);
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    if (c >= 176 && c <= 197) return false;
    for (uint16_t k : {184, 85, 49, 48})
        if (mot->EstCategorie(k, false)) return false;
    return dependant->FonctionsFilsParmi(nullptr, nullptr, false, 295, 150);
}

bool Cond147ConjonctionEnFin(SArbre* tete, SArbre* dependant)
{
    // tete must close the sentence, and the conjunction must not open it.
    // Cond147ConjonctionEnDebut covers the opposite place, with tete at the start.
    if (dependant->EstEnDebutDePhrase() || !tete->EstEnFinDePhrase()) return false;
    return Parmi(dependant->DonneCategorie(), {157, 164, 167, 172});
}

bool Cond147ConjonctionSansComplement28(SArbre* tete, SArbre* dependant)
{
    if (FilsDroit(dependant, fonction::complementAdverbial) != nullptr) return false;
    if (tete->DonneCategorie() != 205) return true;
    return SansFils(tete);
}

bool Cond147PronomLexie200Pluriel(SArbre* tete, SArbre* dependant)
{
    return EstLexie(tete, lexie::il) && tete->DonneNombre() == 2 &&
           FilsDroit(dependant, fonction::complementAdverbial) == nullptr;
}

bool Cond147Ensemble591Nominal(SArbre* tete, SArbre* dependant)
{
    Mot* noyau = Noyau(tete);
    // The search starts from the conjunction and looks for a preceding word of the head's lexeme.
    // The head word travels as its argument, hence the null test at the front.
    return noyau != nullptr && EstCategorie(dependant, 157) && !tete->EstCoordination() &&
           EstDetermineParPlurielSeul(tete, true) && FilsGauche(tete, 227) == nullptr &&
           dependant->ChercheMotPrecedentRelatif(noyau, &MotDeMemeLexieQueLeNoyau) != nullptr;
}

bool Cond147ConjonctionEnDebut(SArbre* tete, SArbre* dependant)
{
    // The quick refusal and the sentence start hold for all the cases below. The switch then
    // decides by the category of tete, and a category not listed is refused.
    if (Cond147ConjonctionEnDebutRefuseDEmblee(tete, dependant) || !tete->EstEnDebutDePhrase()) return false;
    switch (tete->DonneCategorie()) {
        case 1: {
            if (!ATrait(tete, 1092)) {
                // Without trait 1092, tete is saved only by a left child 138 that passes
                // EstLexie475Ou755Accole. Either way the category of the dependant remains to be
                // checked.
                SArbre* modifieur = FilsGauche(tete, 138);
                if (modifieur == nullptr || !EstLexie475Ou755Accole(tete, modifieur, false)) return false;
            }
            return Parmi(dependant->DonneCategorie(), {157, 167});
        }
        case 151:
            if (VerbeImperatifAdmis(tete, dependant, true, true)) return true;
            // The modes are read as bits here: a set of 24 contains 8 and passes, 16 does not.
            return (tete->DonneModes() & 8) != 0;
        case 208: return EstParticipePasse208Lexie607AvecComplements(tete);
        case 471: return EstLexie122OuPronom133PlurielOuFeminin(tete);
        case 511: {
            SArbre* complement = FilsDroit(tete, 87);
            // There are two ways in. A head that passes NoyauLexie338DetermineSingulier, with a
            // complement 87 of category 424 or 469, gets no weight. Otherwise the group may hold
            // only the listed functions, must have no conjugated verb to its right and must start
            // at position 0, and it is weighted 50. Both ways then need a dependant of category
            // 157.
            if (!NoyauLexie338DetermineSingulier(tete) || complement == nullptr ||
                !Parmi(complement->DonneCategorie(), {424, 469})) {
                if (!tete->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 138, 137, 85, 19, 97) ||
                    tete->ChercheADroite(&NoyauEstVerbeConjugue) != nullptr || tete->DonneDebut() != 0)
                    return false;
                PondereCandidat(50, true);
            }
            return EstCategorie(dependant, 157);
        }
        default: return false;
    }
}

bool Cond148AdverbeCoordonne(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = tete->DonneCategorie();
    // These marks depend on the category alone and are added before the refusals, whatever the
    // tests below decide.
    if (c == 36) AjouteMarquesNonHeritees(0x20000);
    if (c == 21) AjouteMarquesNonHeritees(0x80);
    if (!ATrait(tete, 1027) && !tete->IntroducteurEstLexie(921)) return false;
    if (!SansMarques18F00000(dependant) || FilsGauche(dependant, 295) != nullptr) return false;
    // Category 437 is exempt from this limit; the right children of the others must keep to
    // function 294.
    if (!tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 294) && c != 437) return false;
    // A tete that is not neutral can still pass if it stands between commas or after a boundary, a
    // way out that the dependant does not have.
    if (!SansMarques18F00000(tete) && !tete->EstDetacheOuEnDebut()) return false;
    PondereCandidat(85, !EstEnDebutOuPrecedeDeVirgule(dependant));
    return true;
}

bool Cond149Lexie117Coordonne(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie117OuDemonstratif119(tete) || !tete->FonctionsFilsParmi(nullptr, nullptr, false, 294, 234))
        return false;
    // A child 294 is reserved for a head word of category 119; other heads admitted above may have
    // children of function 234 only.
    if (Fils(tete, 294) != nullptr && !EstCategorie(tete, 119)) return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 295)) return false;
    PondereCandidat(75, !EstEnDebutOuPrecedeDeVirgule(dependant));
    return true;
}

bool Cond150ConjonctionApres287(SArbre* tete, SArbre* dependant)
{
    if (FilsDroit(tete, 136) == nullptr ||
        !dependant->FonctionsFilsParmi(nullptr, nullptr, false, fonction::elementIncident))
        return false;
    // A comma or a symbol 1234 just before the conjunction accepts the link without weight. With
    // neither, it is accepted all the same but weighted 85.
    if (EstPrecedeDeVirgule(dependant) || MotAvant<&MotEstSymbole1234>(dependant)) return true;
    PondereCandidat(85, true);
    return true;
}

bool Cond150NumeralCoordonne(SArbre* tete, SArbre* dependant)
{
    if (dependant->DonneCategorie() == 36 && !EstLexie(dependant, lexie::moins)) return false;
    return Noyau(tete) != nullptr && !ATrait(tete, 1221) && SansFils(dependant) && !tete->EstCoordination() &&
           FilsDroit(tete, 91) == nullptr;
}

bool Cond151DeterminantCoordonne(SArbre* tete, SArbre* dependant)
{
    if (!SansFils(tete) || !SansFils(dependant) || tete->EstCoordination()) return false;
    // This determiner needs no number test and gets no weight; another one must have trait 1064
    // and number 2, and is weighted 50.
    if (EstLexie(tete, lexie::quelqueDeterminant)) return true;
    if (!EstDeterminantATrait1064EtNombre(tete, 2)) return false;
    PondereCandidat(50, true);
    return true;
}

bool Cond153Lexie1137Coordonne(SArbre* tete, SArbre* dependant)
{
    SArbre* complement = nullptr;
    if (!EstLexie(tete, lexie::unNombre) || !tete->FonctionsFilsDroitsParmi(&complement, nullptr, false, 91))
        return false;
    if (complement == nullptr || !EstLexie(complement, 1064)) return false;
    if (MotAvant<&MotEstUnOuSingulier>(dependant)) return true;
    // This is the second chance, when a comma separates the dependant from the word of one: the
    // comma comes just before the dependant, and "un" or a singular word before the comma.
    return MotAvant<&MotEstVirguleApresNombreUn>(dependant);
}

// ---- Approximations and indefinite quantities (145, 146). ----

bool Cond145ApproximationNom(SArbre* tete, SArbre* dependant)
{
    // The approximation is judged mainly on the determiner or quantifier of tete, not on the noun
    // itself, so a noun without one is refused at once.
    SArbre* quantite = DonneDeterminantOuQuantifiant(tete);
    if (quantite == nullptr || Noyau(quantite) == nullptr || Noyau(dependant) == nullptr) return false;
    if (dependant->DonneCategorie() == 313) {
        if (!SansEntree(quantite)) return false;
        int64_t v = 0;
        if (!AValeur(dependant, &v)) return false;
        // No value is read from a singular determiner of trait 1064; the dependant must simply be
        // worth 2, so 3 is refused.
        if (EstDeterminantATrait1064Singulier(quantite)) return v == 2;
        int64_t q = 0;
        // "One less" than the dependant: both values must be exact.
        if (DeClasse(quantite, 583) && AValeur(quantite, &q) && q < v && v - q == 1) {
            // With q = 3 and v = 4 the difference is 1 and the pair gets here; 3 and 5 fail on the
            // difference, 4 and 3 on the order. Head words of different categories are still
            // accepted, but weighted 50.
            PondereCandidat(50, Noyau(quantite)->DonneCategorie() != Noyau(dependant)->DonneCategorie());
            return true;
        }
        return false;
    }
    if (quantite->EstCardinal()) return true;
    if (EstDeterminantATrait1064Singulier(quantite) && !EstLexie273AvecComplement85Adjacent(tete)) return true;
    if (dependant->DonneCategorie() == 278 && EstLexie(quantite, lexie::quelqueDeterminant)) {
        if (!EstLexie(dependant, lexie::moins) || !Noyau(dependant)->ANiveau1A4()) return true;
        // Reached with "moins" in an enumerated reading. Lexemes 1055 and 757 are the two heads
        // refused: the first falls through to the final return, the second makes this one false.
        if (!EstLexie(tete, 1055)) return !EstLexie(tete, 757);
    }
    return false;
}

bool Cond145ApproximationNombre(SArbre* tete, SArbre* dependant)
{
    const uint16_t c = dependant->DonneCategorie();
    if (c == 51) {
        const bool lexie1129 = EstLexie(dependant, 1129);
        if ((!lexie1129 && !EstLexie(dependant, 660)) || !SansFils(dependant) || !tete->SansFilsDroit(false))
            return false;
        if (lexie1129 && !EstLexie(tete, lexie::cent)) {
            int64_t v = 0;
            // The range is inclusive: 1000 and 999999 pass, 999 and 1000000 do not. A value that
            // does not fit is refused too, while the lexeme "cent" skips the whole test.
            if (!AValeur(tete, &v) || v < 1000 || v > 999999) return false;
        }
        if (lexie1129) PondereCandidat(90, true);
    }
    // A dependant of category 279 is refused once tete has a right child 145, so it cannot add a
    // second approximation.
    if (c == 279 && FilsDroit(tete, 145) != nullptr) return false;
    if (Noyau(tete) == nullptr || ATrait(tete, 1222)) return false;
    return !tete->EstCoordination();
}

// ---- Exclamative complement (154). ----

bool Cond154ComplementExclamatif(SArbre* tete, SArbre* dependant)
{
    // A dependant of category 1 needs trait 1096 and must not have trait 1093; other categories
    // skip this test.
    if (dependant->DonneCategorie() == 1 && (!ATrait(dependant, 1096) || ATrait(dependant, 1093))) return false;
    return !EstAdjectivalAvecModifieur138Lexie475Ou755(dependant) && Cond57ComplementDuParticipe(tete, dependant);
}

// ---- Adverbial complements and parts of fixed phrases (156). ----

bool Cond156Ordinal186(SArbre* tete, SArbre* /*dependant*/)
{
    if (!tete->FonctionsFilsParmi(nullptr, nullptr, false, 186, 224, 179, 14, 105, 232, 241)) return false;
    // The list above allows a child 186 without demanding it; category 73 does demand it.
    return tete->DonneCategorie() != 73 || Fils(tete, 186) != nullptr;
}

bool Cond156DeterminantAccole(SArbre* tete, SArbre* dependant)
{
    return Contigus(tete, dependant);
}

bool Cond156DeterminantExclamatif(SArbre* tete, SArbre* dependant)
{
    MetsCategorieCandidat(EstLexie(tete, 1012) ? 256 : 61);
    return Contigus(tete, dependant);
}

bool Cond156PronomOuAdverbeQue(SArbre* tete, SArbre* /*dependant*/)
{
    const uint16_t c = tete->DonneCategorie();
    if (c == 131) AjouteMarquesARetirer(0x80);
    if (c == 35 && !EstLexie(tete, 1066)) return false;
    return SansFils(tete);
}

bool Cond156ConjonctionSansLexie373(SArbre* tete, SArbre* /*dependant*/)
{
    // Together with Cond156ConjonctionLexie373 this splits the heads in two: a word of lexeme 373
    // or 585 passes there, another word here, and no word passes both.
    return Noyau(tete) != nullptr && !EstLexie(tete, 373) && !EstLexie(tete, 585);
}

bool Cond156ConjonctionLexie373(SArbre* tete, SArbre* /*dependant*/)
{
    return EstLexie(tete, 373) || EstLexie(tete, 585);
}

bool Cond156AdverbePreposition(SArbre* tete, SArbre* /*dependant*/)
{
    if (tete->DonneCategorie() == 36) AjouteMarquesNonHeritees(0x20000);
    return EstLexie277Ou234OuTrait1009(tete);
}

bool Cond156Lexie976(SArbre* tete, SArbre* dependant)
{
    if (!EstLexie(dependant, 976) || !SansFils(dependant) || !EstLexie(tete, lexie::etre)) return false;
    SArbre* sujet = nullptr;
    if (!tete->FonctionsFilsParmi(&sujet, nullptr, false, fonction::sujet, 59, 60)) return false;
    // A subject of category 122 standing before the verb is required. The call above only limits
    // the functions and fills sujet, which can remain null.
    if (sujet == nullptr || sujet->DonneCategorie() != 122 || !SArbre::Precede(sujet, tete)) return false;
    if (SArbre* f59 = FilsDroit(tete, 59)) {
        if (!f59->FonctionsFilsParmi(nullptr, nullptr, false, 23, 18)) return false;
    }
    // This child is optional, but if present it must be a bare "aussi", and then mark 0x20000 is
    // taken off as well. Mark 0x800 is removed in all accepted cases, once the last refusal is
    // past.
    if (SArbre* f60 = FilsDroit(tete, 60)) {
        if (!EstLexie(f60, lexie::aussi) || !SansFils(f60)) return false;
        AjouteMarquesARetirer(0x20000);
    }
    AjouteMarquesARetirer(0x800);
    return true;
}

bool Cond156AdjectifNomInterjection(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = Noyau(tete);
    if (mot == nullptr || Noyau(dependant) == nullptr || !SArbre::Precede(tete, dependant)) return false;
    // The proof asked for depends on the category: trait 2083 for 51; trait 334 or an interjection
    // reading for 45; sense 1665 for 1, which is refused if the word also has a reading of
    // category 45.
    if (mot->EstCategorie(51, false)) {
        if (!mot->ATrait(2083)) return false;
    } else if (mot->EstCategorie(45, false)) {
        if (!mot->ATrait(334) && !AutreLecture<&MotEstInterjectionSemantique1665>(tete)) return false;
    } else if (!mot->EstCategorie(1, false) || !AUnSens(tete, 1665) || mot->ExisteAutreLectureDeCategorie(45)) {
        return false;
    }
    const Mot* determinant = tete->ChercheMotPrecedent(&Rappel<&MotEstDeterminant>, nullptr);
    if (determinant == nullptr) return false;
    // Lexeme 620, or a determiner with trait 1068 or 1064, is accepted without weight. Of the
    // remaining determiners only those with trait 1066 are weighted, at 85.
    if (mot->EstLexie(620) || determinant->ATrait(1068) || determinant->ATrait(1064)) return true;
    PondereCandidat(85, determinant->ATrait(1066));
    return true;
}

bool Cond156Noeud391(SArbre* tete, SArbre* /*dependant*/)
{
    if (!ATrait(tete, 2030)) return false;
    SArbre* determinant = nullptr;
    if (!tete->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant, 92, 138, 224)) return false;
    if (determinant == nullptr || (!ATrait(determinant, 1066) && !ATrait(determinant, 1068))) return false;
    // The list above merely allows a child 92; here it becomes required.
    if (FilsDroit(tete, 92) == nullptr) return false;
    if (SArbre* f138 = FilsGauche(tete, 138)) {
        if (!f138->FonctionsFilsParmi(nullptr, nullptr, false, 30)) return false;
    }
    if ((tete->DonneMarquesEtat() & 0x80000) != 0) AjouteMarquesSecondairesARetirer(0x80000);
    return true;
}

// ---- Apposition (157). ----

bool Cond157AdjectifAppose(SArbre* tete, SArbre* dependant)
{
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr || !ATrait(tete, 996)) return false;
    if (!ATraitSemantique(dependant, 1641) && !mot->EstLexie(429)) return false;
    if (!SansFils(tete) || !SansFils(dependant)) return false;
    if (MotAvant<&MotEstDeterminant1066MasculinSingulier>(tete) || FilsDroit(tete, fonction::incise) != nullptr)
        return false;
    if (mot->EstMarque315()) return true;
    // Lexeme 659 passes only if both nodes have a significant capital; another head passes without
    // that test. Both are weighted 90, whereas a dependant with mark 315 was accepted above with
    // no weight.
    if (!EstLexie(tete, 659) || (tete->AMajusculeSignificative(false) && dependant->AMajusculeSignificative(false))) {
        PondereCandidat(90, true);
        return true;
    }
    return false;
}

// ---- Framing punctuation and quotation marks (159, 160). ----

bool Cond159Encadre(SArbre* tete, SArbre* dependant)
{
    // The opening mark chooses the new node's category: 184 gives 232, another category 363.
    // Without an opening mark the result is also 363, but tete must then have a right child 219 or
    // pass the noun test below, which is weighted 40.
    if (SArbre* ouvrant = FilsGauche(dependant, 125)) {
        MetsCategorieCandidat(ouvrant->DonneCategorie() == 184 ? 232 : 363);
    } else {
        if (FilsDroit(tete, 219) == nullptr) {
            if (!EstCategorie(tete, 45) || tete->FonctionsFilsParmi(nullptr, nullptr, true, 160) ||
                tete->ChercheADroite(&MotEstPonctuationHorsGuillemet) != nullptr ||
                !MotApres<&MotEstTrait1279_1277_1278_1272_2057>(tete))
                return false;
            PondereCandidat(40, true);
        }
        MetsCategorieCandidat(363);
        PondereCandidat(85, !dependant->EstEnDebutDePhrase());
    }
    // The frame has to be closed. Either the last node is a closing mark of the dependant's shape,
    // or tete runs to the end of the sentence and holds no such quotation mark, of whatever shape.
    if (tete->DernierNoeudSatisfaitAvec(&EstGuillemetFermantAssorti, dependant)) return true;
    if (!tete->FinitLaPhrase()) return false;
    return !tete->UnFilsSatisfaitDansSousArbre(&NoyauEstGuillemetSansMarque303);
}

bool Cond159GuillemetOuvrant(SArbre* tete, SArbre* dependant)
{
    const Mot* guillemet = Noyau(dependant);
    if (guillemet == nullptr) return false;
    if ((tete->DonneCategorie() == 44 || SansFils(tete)) && MotApres<&MotEstGuillemetSansMarque303>(tete)) return false;
    if (tete->DonneCategorie() == 542) return false;
    SArbre* fermant = FilsDroit(tete, 160);
    // When a closing mark touches tete, right children of another function than 160 refuse the
    // pair.
    if (fermant != nullptr && Contigus(tete, fermant) && !tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160))
        return false;
    PondereCandidat(75, EstPrecedeDeDeuxPoints(dependant));
    PondereCandidat(75, EstParticipeEnumereJusteApres(tete, dependant));
    // The opening mark goes in front of the whole group, so tete may have no left child. The
    // answer then depends on mark 0x40000000; the closing side uses 0x80000000 in the same way.
    if (tete->SansFilsGauche(false) && guillemet->EstOuvrant()) return AjouteMarqueSiCompatible(0x40000000, tete);
    return false;
}

bool Cond159GuillemetsAppaires(SArbre* tete, SArbre* dependant)
{
    const Mot* guillemet = Noyau(dependant);
    if (guillemet == nullptr || FilsDroit(tete, fonction::incise) != nullptr) return false;
    // Here the closing mark is already attached to tete. The opening one joins it only if both are
    // of category 176 and of the same shape.
    SArbre* fermant = FilsDroit(tete, 160);
    if (fermant == nullptr || dependant->DonneCategorie() != 176 || fermant->DonneCategorie() != 176 ||
        !GuillemetsDeMemeForme(dependant, fermant))
        return false;
    PondereCandidat(75, FilsDroit(tete, 219) != nullptr ||
                            (EstPrecedeDeDeuxPoints(dependant) && !guillemet->EstCategorie(189, false)));
    PondereCandidat(75, EstParticipeEnumereJusteApres(tete, dependant));
    // The result of adding this mark is not looked at, so it cannot refuse the pair, unlike the
    // mark added at the end.
    if (tete->PremierNoeudSatisfait(&CommenceParCode6) && !dependant->EstEnDebutDePhrase())
        AjouteMarqueSiCompatible(0x40000000000ULL, tete);
    if (!guillemet->EstOuvrant()) return false;
    return AjouteMarqueSiCompatible(0x40000000, tete);
}

bool Cond160GuillemetFermant(SArbre* tete, SArbre* dependant)
{
    const Mot* guillemet = Noyau(dependant);
    if (guillemet == nullptr) return false;
    if (tete->DonneCategorie() == 44 && MotAvant<&MotEstGuillemetAvecMarque303>(tete)) return false;
    // tete must still be bare and have no opening mark on its left. The closing mark can thus be
    // attached first, which gives Cond159GuillemetsAppaires the right child 160 it requires.
    if (FilsGauche(tete, 159) != nullptr || !SansFils(tete) || tete->EstCoordination()) return false;
    if (guillemet->EstOuvrant()) return false;
    return AjouteMarqueSiCompatible(0x80000000, tete);
}

bool Cond160GuillemetsAppaires(SArbre* tete, SArbre* dependant)
{
    const Mot* guillemet = Noyau(dependant);
    const Mot* mot = Noyau(tete);
    if (guillemet == nullptr || mot == nullptr) return false;
    if (!guillemet->EstOuvrant() &&
        (dependant->DonneCategorie() != 176 || !MotAvant<&MotEstGuillemetAvecMarque303>(tete)))
        return false;
    if (tete->EstVerbe() && !EstVerbeParticipeAdmis(tete)) return false;
    if (FilsDroit(dependant, fonction::incise) != nullptr) return false;
    SArbre* ouvrant = FilsGauche(tete, 159);
    if (ouvrant != nullptr && ouvrant->DonneCategorie() == 176 && dependant->DonneCategorie() == 176 &&
        GuillemetsDeMemeForme(ouvrant, dependant))
        return false;
    // Both the head word and the first node are examined, because the head need not come first in
    // the group. A lower case start brings a weight of 85 but no refusal, and category 276 is
    // exempt.
    if ((mot->CommenceParMinusculeEnTete() || tete->PremierNoeudSatisfait(&CommenceParMinuscule)) &&
        tete->DonneCategorie() != 276)
        PondereCandidat(85, true);
    return AjouteMarqueSiCompatible(0x80000000, tete);
}
