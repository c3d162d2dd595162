/*
 * Decides a word by its own category, lexeme and traits first, then by the readings that touch it.
 * Four tests can run along a chain of words: a Calcule function asks SuiviSelon or PrecedeSelon,
 * the analyser's search calls Etape on the candidates, and Etape calls the same Calcule function
 * again. A MemoLectures travels through the whole chain with the analyser, the answers already
 * found by token and the call count. The public forms settle immediate cases first and create a
 * memo just when a search is needed; the remaining neighbour tests take a single step.
 */
#include "engine/rules/predicates/TestsMotsVoisins.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MemoLectures.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

// A retained reading starting where the word ends (ending where it starts)
// passes the word test.
template <bool (*F)(const Mot*)>
bool Suivi(const Mot* mot)
{
    return ChercheLectureSuivante(mot, &Rappel<F>, false) != nullptr;
}
template <bool (*F)(const Mot*)>
bool Precede(const Mot* mot)
{
    return ChercheLecturePrecedente(mot, &Rappel<F>, false) != nullptr;
}

// One step of a self-calling test, in the callback form of the searches
// with the call's memo for argument.
template <bool (*Calcul)(const Mot*, MemoLectures&)>
bool Etape(Mot* candidat, void* argument)
{
    // The search hands back the untyped argument it was given, so this callback must be registered
    // with a MemoLectures and nothing else; another type would make the cast undefined.
    auto& memo = *static_cast<MemoLectures*>(argument);
    memo.CompteAppel();
    return Calcul(candidat, memo);
}

// The first step of a self-calling test, with the memo of the call; the
// analyser of the word serves the whole call.
template <bool (*Calcul)(const Mot*, MemoLectures&)>
bool Demarre(const Mot* mot, MemoLectures& memo)
{
    if (mot == nullptr) return false;
    // An analyser already in the memo is kept. A memo may thus be shared between calls, but for
    // one test and one analyser: answers are filed by token alone, and another test would read
    // them as its own.
    if (memo.DonneAnalex() == nullptr) memo.MetsAnalex(AnalexDe(mot));
    memo.CompteAppel();
    return Calcul(mot, memo);
}

// The answer of the search from the token, from the memo once known.
template <typename Recherche>
bool SelonPosition(int32_t jeton, MemoLectures& memo, Recherche recherche)
{
    switch (memo.Lit(jeton)) {
        case MemoLectures::Etat::Vrai: return true;
        case MemoLectures::Etat::Faux: return false;
        case MemoLectures::Etat::Inconnu: break;
    }
    // The search may come back here for tokens further along, so the far answers are written
    // first. With commas at tokens 4 and 5 and a noun at 6, the question for token 5 waits on
    // token 6; 6 is stored as true, then 5.
    const bool reponse = recherche();
    memo.Ecris(jeton, reponse ? MemoLectures::Etat::Vrai : MemoLectures::Etat::Faux);
    return reponse;
}

// A retained reading starting where the word ends (ending where it starts)
// passes the self-calling test; none for a word without an analyser. The
// answer depends on that token only.
template <bool (*Calcul)(const Mot*, MemoLectures&)>
bool SuiviSelon(const Mot* mot, MemoLectures& memo)
{
    const Analex* a = memo.DonneAnalex();
    // Two readings that end at the same token share one stored answer, whatever their starts.
    // Without an analyser the result is false and nothing is stored.
    return a != nullptr && SelonPosition(mot->DonneFin(), memo, [&] {
               return a->ChercheMotSuivant(mot, &Etape<Calcul>, &memo, false) != nullptr;
           });
}
template <bool (*Calcul)(const Mot*, MemoLectures&)>
bool PrecedeSelon(const Mot* mot, MemoLectures& memo)
{
    const Analex* a = memo.DonneAnalex();
    // The key is the word's start here, not its end. Mixing both directions in one memo would
    // confuse the answers, since a token number does not tell which side was searched.
    return a != nullptr && SelonPosition(mot->DonneDebut(), memo, [&] {
               return a->ChercheMotPrecedent(mot, &Etape<Calcul>, &memo, false) != nullptr;
           });
}

// --- Infinitive after pronouns or negation ---

bool EstInfinitif151(const Mot* mot)
{
    // The mood is compared by equality, so a reading that carries another value beside 16, such as
    // 17, is not taken as an infinitive.
    return mot->EstCategorie(151, false) && mot->DonneModes() == 16;
}
bool PeutPrecederInfinitif(const Mot* mot)
{
    return mot->EstCategorie108Ou146A150() || mot->EstCategorie(20, false) ||
           (mot->EstCategorie(21, false) && mot->ATrait(1042));
}
bool CalculeInfinitif(const Mot* mot, MemoLectures& memo)
{
    if (EstInfinitif151(mot)) return true;
    return PeutPrecederInfinitif(mot) && SuiviSelon<&CalculeInfinitif>(mot, memo);
}

// --- Adjective after adverbs of trait 1022 ---

bool CalculeAdjectifApresAdverbes(const Mot* mot, MemoLectures& memo)
{
    if (MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(mot)) return true;
    return MotEstAdverbeSimpleATrait1022(mot) && SuiviSelon<&CalculeAdjectifApresAdverbes>(mot, memo);
}

// --- Noun 1183 or 1184, proper noun, or commas before one ---

bool EstNom1183Ou1184OuNomPropre(const Mot* mot)
{
    return MotEstNom1183Ou1184(mot) || mot->EstCategorie(68, false);
}
bool CalculeNomOuVirgules(const Mot* mot, MemoLectures& memo)
{
    if (EstNom1183Ou1184OuNomPropre(mot)) return true;
    return mot->EstCategorie(184, false) && SuiviSelon<&CalculeNomOuVirgules>(mot, memo);
}

// --- End of a clause, looking back over commas ---

// The answer for a word that is not a comma.
bool FinitLaProposition(const Mot* mot)
{
    // The order of the cases matters. Category 45 is false even at the start of a sentence,
    // because it is settled before the position is asked. Category 170 is true anywhere through
    // the range, while category 20 depends on the position. 151 and 206 lie outside the range and
    // need their own line.
    const uint16_t c = mot->DonneCategorie();
    if (c == 151 || c == 206) return true;
    if (c == 51 || c == 208 || c == 45 || c == 68) return false;
    return mot->SuitDebutOuMarque() || (c >= 152 && c <= 175);
}
bool CalculeFinDeProposition(const Mot* mot, MemoLectures& memo)
{
    // A comma does not answer for itself: the word before it does. A comma with no reading before
    // it is therefore false, even though its position could have satisfied the test for other
    // words.
    if (!mot->EstCategorie(184, false)) return FinitLaProposition(mot);
    return PrecedeSelon<&CalculeFinDeProposition>(mot, memo);
}

}  // namespace

bool MotATrait1039SuiviDeDeterminantAttendu(const Mot* mot)
{
    if (mot == nullptr || !mot->ATrait(1039)) return false;
    // One follower test is chosen, then one search is made. If the chosen test finds nothing, the
    // default is not tried as a fallback. A word with trait 1029 takes the first branch even when
    // it is also one of the lexemes listed below.
    Analex::PredicatMot suivant = &Rappel<&MotEstDeterminant55ATrait1089AvantPreposition6>;
    if (mot->ATrait(1029))
        suivant = &Rappel<&MotEstDeterminant55ATrait1083AvantPreposition6>;
    else if (mot->EstLexie(lexie::tres) || mot->EstLexie(1133))
        suivant = &Rappel<&MotEstDeterminant55ATrait1084AvantPreposition6>;
    else if (mot->EstLexie(lexie::beaucoup))
        suivant = &Rappel<&MotEstDeterminant55ATrait1087AvantPreposition6>;
    else if (mot->EstLexie(702))
        suivant = &Rappel<&MotEstDeterminant55ATrait1088AvantPreposition6>;
    else if (mot->EstLexie(lexie::bien))
        suivant = &Rappel<&MotEstDeterminant55ATrait1086AvantPreposition6>;
    else if (mot->EstLexie(1170))
        suivant = &Rappel<&MotEstDeterminant55ATrait1085AvantPreposition6>;
    else if (mot->EstLexie(lexie::plusNegation))
        suivant = &Rappel<&MotEstDeterminant55ATrait1299AvantPreposition6>;
    return ChercheLectureSuivante(mot, suivant, false) != nullptr;
}

bool MotEstInfinitifApresPronomsOuNegation(const Mot* mot)
{
    if (mot == nullptr) return false;
    // Most words are decided without a search: no memo for them.
    if (EstInfinitif151(mot)) return true;
    // These early exits repeat the conditions of CalculeInfinitif. Both places must change
    // together, or the form with a memo and the form without would disagree.
    if (!PeutPrecederInfinitif(mot)) return false;
    MemoLectures memo;
    return MotEstInfinitifApresPronomsOuNegationAvec(mot, memo);
}

bool MotEstInfinitifApresPronomsOuNegationAvec(const Mot* mot, MemoLectures& memo)
{
    return Demarre<&CalculeInfinitif>(mot, memo);
}

bool MotEstAdjectifApresAdverbes1022(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(mot)) return true;
    // A word that is neither the adjective sought nor an adverb that can lead to it stops here,
    // before a memo is built; CalculeAdjectifApresAdverbes applies the same two conditions.
    if (!MotEstAdverbeSimpleATrait1022(mot)) return false;
    MemoLectures memo;
    return MotEstAdjectifApresAdverbes1022Avec(mot, memo);
}

bool MotEstAdjectifApresAdverbes1022Avec(const Mot* mot, MemoLectures& memo)
{
    return Demarre<&CalculeAdjectifApresAdverbes>(mot, memo);
}

bool MotEstNom1183Ou1184OuNomPropreOuVirgules(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (EstNom1183Ou1184OuNomPropre(mot)) return true;
    if (!mot->EstCategorie(184, false)) return false;
    MemoLectures memo;
    return MotEstNom1183Ou1184OuNomPropreOuVirgulesAvec(mot, memo);
}

bool MotEstNom1183Ou1184OuNomPropreOuVirgulesAvec(const Mot* mot, MemoLectures& memo)
{
    return Demarre<&CalculeNomOuVirgules>(mot, memo);
}

bool MotEstFinDeProposition(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (!mot->EstCategorie(184, false)) return FinitLaProposition(mot);
    MemoLectures memo;
    return MotEstFinDePropositionAvec(mot, memo);
}

bool MotEstFinDePropositionAvec(const Mot* mot, MemoLectures& memo)
{
    return Demarre<&CalculeFinDeProposition>(mot, memo);
}

bool MotEstDeterminantAvantPreposition(const Mot* mot)
{
    if (mot == nullptr || mot->DonneEtat208() != 0) return false;
    // A word of these categories is settled by its follower: when the search fails, the result is
    // false even if its lexeme string holds a space.
    if (mot->EstCategorie(54, false) || mot->EstCategorie(55, false) || mot->EstCategorie(57, false) ||
        mot->EstCategorie(14, false))
        return Suivi<&MotATrait1064PlurielOuPreposition6SansValeur529>(mot);
    return mot->FormeLexieContientEspace();
}

bool MotEstLexieQuantitative(const Mot* mot)
{
    if (mot == nullptr) return false;
    // Failing this first condition is not final. Lexeme 446 without the definite determiner before
    // it can still pass below, after a word that satisfies MotATrait1064SingulierMasculin; lexeme
    // 226 gets that second chance through trait 1001.
    if ((mot->EstLexie(226) || mot->EstLexie(1064) || mot->EstLexie(lexie::autreAdjectif) ||
         mot->EstLexie(lexie::dernier)) &&
        Precede<&MotEstDeterminantDefiniOu62>(mot))
        return true;
    if (mot->EstLexie(475) || mot->EstLexie(463) || mot->EstLexie(lexie::autreAdjectif) ||
        mot->EstLexie(lexie::dernier) || mot->EstLexie(192) || mot->ATrait(1001))
        return Precede<&MotATrait1064SingulierMasculin>(mot);
    return false;
}

bool MotEstQuantifiant(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstCategorie(133, false) || mot->EstCategorie(63, false) || mot->EstCategorie(131, false)) return true;
    if (mot->EstCategorie(132, false)) return true;
    if (mot->EstCategorie(129, false) && mot->ATrait(1090)) return true;
    if (mot->EstCategorie(53, false) &&
        (mot->EstLexie(510) || mot->EstLexie(890) || mot->EstLexie(432) || mot->EstLexie(931)))
        return true;
    // The word must have no competing participle reading of either sort. One that has such a
    // reading is not refused at once but goes on to the remaining tests.
    if (mot->EstCategorie(51, false) &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstParticipePasse208>, false) == nullptr &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstParticipePasse205OuAuxiliaire207>, false) == nullptr)
        return true;
    if (mot->EstCategorie(69, false) || mot->EstCategorie(71, false)) return true;
    // Other words of category 53 depend on what follows. The number must be exactly 1, so a value
    // of 3, which also covers the plural bit, fails.
    if (mot->EstCategorie(53, false) && mot->ATrait(1066) && mot->DonneNombre() == 1)
        return Suivi<&MotEstNomATrait1166>(mot);
    return false;
}

bool MotEstNomAccordeAvecNoeud(Mot* mot, void* noeud)
{
    if (mot == nullptr || noeud == nullptr || !mot->EstCategorie(45, false)) return false;
    auto* n = static_cast<SArbre*>(noeud);
    // Masks agree when they share a bit: gender 3 against 2 gives 2 and passes, number 1 against 2
    // gives 0 and fails. A mask of 0 agrees with nothing. The argument must really be an SArbre,
    // since the cast cannot check it.
    return (mot->DonneGenre() & n->DonneGenre()) != 0 && (mot->DonneNombre() & n->DonneNombre()) != 0;
}
