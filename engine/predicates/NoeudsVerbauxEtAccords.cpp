/*
 * Yes-or-no tests on verb nodes of a parse tree, in three groups: mood and tense, subject and
 * children, then agreement between a subject, its verb and another node. They read moods, tenses,
 * persons and numbers as bit masks, so an equality demands that single reading while a bitwise
 * test also accepts an ambiguous one. Children are looked up by numeric function code, and whether
 * the lookup covers the left, the right or both sides is part of the condition. The agreement
 * tests taking a node first derive a subject from it, then hand subject, verb and other node to
 * the three-node versions. No state is kept between calls.
 */
#include "engine/predicates/NoeudsVerbauxEtAccords.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: Mot::SorteLectureEntre1Et4 and 1Et5
// are Mot::ANiveau1A4 and ANiveau1A5, Mot::LexieVerbeAMarque is
// Mot::EstVerbeLexieA, Mot::EstFormeConjuguee is Mot::EstVerbeFini,
// Mot::AMarque2 is Mot::AEtatBit2, Mot::EstLexie249Ou882Ou250 and
// EstLexie365Ou1167Ou366 are Mot::EstLexie249_882_250 and
// EstLexie365_1167_366; SArbre::ADrapeauCooc is SArbre::ADrapeauCoocs,
// SArbre::DonneNombreAccord is SArbre::DonneNombreOctet.

namespace {

using lectures_noeud::Apres;
using lectures_noeud::AutreEtendue;
using outils_noeud::Contigus;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

constexpr uint16_t kSujet = 270;

bool EstVerbal(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneNoyau() != nullptr && noeud->EstVerbe();
}

// The mood has bit 1 (indicatif) and the tense one of the bits 1, 2, 4
// (présent, imparfait, futur).
bool IndicatifPresentImparfaitOuFutur(SArbre* noeud)
{
    // A null node gives false, so callers can pass the result of NoeudVerbal straight in.
    return noeud != nullptr && (noeud->DonneModes() & 1) != 0 && (noeud->DonneTemps() & (1 | 2 | 4)) != 0;
}

// The verbal node of a verbal node, null when it has none.
SArbre* NoeudVerbal(SArbre* noeud)
{
    // The node itself must not be null. A verbal node without a head word is turned into null, so
    // callers can read the head of a non-null result without testing it again.
    SArbre* v = noeud->DonneNoeudVerbal();
    return v != nullptr && v->DonneNoyau() != nullptr ? v : nullptr;
}

bool EstDeuxiemePluriel(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie365_1167_366();
}
bool EstPremierPluriel(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie249_882_250();
}
bool FuturOuFuturAnterieur(uint16_t temps)
{
    // Compares the whole tense mask: 4 or 64 alone passes, but a reading that holds both (68) does
    // not.
    return temps == 4 || temps == 64;
}
bool InfinitifOuParticipe(SArbre* verbe)
{
    const uint16_t modes = verbe->DonneModes();
    // The moods 16 and 32 must stand alone in the mask; a form that mixes one of them with a
    // finite mood passes only through EstParticipePasseSeul.
    return modes == 32 || modes == 16 || verbe->EstParticipePasseSeul();
}

// The subject of the agreement relations for a node: its own (any side),
// else the node itself for an imperative, else none.
SArbre* SujetPourNoeud(SArbre* noeud)
{
    SArbre* sujet = noeud->DonneFilsDeFonction(kSujet);
    // Only a mask of exactly 8 counts as imperative. The node then serves as its own subject, so
    // its own persons and numbers are what the agreement tests compare.
    if (sujet == nullptr && noeud->DonneModes() == 8) sujet = noeud;
    return sujet;
}

}  // namespace

// ---------------------------------------------------------------------------
// Mood and tense of a verbal node

bool InfinitifVerbalMarqueAvecFilsLexie365(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || !EstVerbalInfinitif(noeud)) return false;
    if (noeud->DonneAuxiliaire() != nullptr || noeud->DonneIntroducteur() != nullptr) return false;
    if (!noeud->DonneNoyau()->EstVerbeLexieA() || !noeud->UnFilsSatisfait(&NoyauEstLexie365)) return false;
    SArbre* fils187 = noeud->DonneFilsGaucheDeFonction(187);
    SArbre* fils24 = noeud->DonneFilsGaucheDeFonction(24);
    // The order of the two left children matters only when both exist; with one or none of them
    // the node already passes.
    if (fils187 == nullptr || fils24 == nullptr) return true;
    return !SArbre::Precede(fils187, fils24);
}

// True for a subjunctive imperfect, or for an indicative whose tense has bit 4 or 8, whatever the
// head word; an indicative present passes only if the head word fails EstVerbeLexieA. An
// indicative with tense 2 alone is false. With tense mask 5 (present and future) the bit 4 test
// answers first, so the head word is not consulted.
bool VerbeConjugueTempsSimpleHorsMarque(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstVerbeFini()) return false;
    const uint16_t temps = noeud->DonneTemps();
    const uint16_t modes = noeud->DonneModes();
    if ((modes & 2) != 0 && (temps & 2) != 0) return true;
    if ((modes & 1) == 0) return false;
    if ((temps & (4 | 8)) != 0) return true;
    if ((temps & 1) == 0) return false;
    return !mot->EstVerbeLexieA();
}

// A following word of the listed lexemes is enough by itself. Otherwise a plural imperative
// passes, then a third person (bit 4) that is plural. A third person that is not exactly plural
// passes only when VerbeConjugueTempsSimpleHorsMarque is false: an indicative imperfect with
// persons 4 and number 1 is therefore accepted, an indicative future is not.
bool SuiviDeLexie250_252_366_200OuPluriel(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (Apres<&MotEstLexie250_252_366Ou200>(noeud)) return true;
    const uint16_t nombre = noeud->DonneNombre();
    if ((noeud->DonneModes() & 8) != 0 && nombre == 2) return true;
    if ((noeud->DonnePersonnes() & 4) == 0) return false;
    if (nombre == 2) return true;
    return !VerbeConjugueTempsSimpleHorsMarque(noeud);
}

// A left subject settles the answer through SujetAccepteAttribut, even when that is false. A
// subject on the right is not looked at here, and the test on the verbal node then decides.
bool SujetCompatibleOuVerbeSuiviPluriel(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (SArbre* sujet = noeud->DonneFilsGaucheDeFonction(kSujet)) return SujetAccepteAttribut(sujet, noeud);
    return SuiviDeLexie250_252_366_200OuPluriel(NoeudVerbal(noeud));
}

// Person and number must be exactly second plural, another reading must be an infinitive accepted
// by MotEstInfinitifDeSorte1a4, and the subject must touch the verb. The subject lookup covers
// both sides; the adjacency test is what restricts its position.
bool VerbeMarque2PlurielAvecSujetLexie366Adjacent(SArbre* noeud)
{
    if (!EstVerbal(noeud) || !noeud->DonneNoyau()->EstVerbeLexieA()) return false;
    if (noeud->DonnePersonnes() != 2 || noeud->DonneNombre() != 2) return false;
    if (!AutreEtendue<&MotEstInfinitifDeSorte1a4>(noeud)) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(kSujet);
    return EstLexie(sujet, lexie::vousSujet) && Contigus(sujet, noeud);
}

// Mood, tense and the head word's mark are read on the verbal node, while the subject is sought
// among the right children of the node itself. Both masks must be exactly 2, so a form that can
// also be indicative is refused.
bool VerbeSubjonctifImparfaitAvecSujetLexie202(SArbre* noeud)
{
    if (!EstVerbal(noeud)) return false;
    SArbre* verbal = NoeudVerbal(noeud);
    if (verbal == nullptr || verbal->DonneModes() != 2 || verbal->DonneTemps() != 2) return false;
    if (!verbal->DonneNoyau()->AEtatBit2()) return false;
    return EstLexie(noeud->DonneFilsDroitDeFonction(kSujet), lexie::je);
}

bool Lexie350AvecFils52Lexie826Conditionnel(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::valoir) || !noeud->EstVerbe() || !EstLexie(noeud->DonneFilsDeFonction(52), 826))
        return false;
    // The conditional (4) is read on the node itself, and must be its only mood; the indicative
    // alternative is read on its verbal node.
    if (noeud->DonneModes() == 4) return true;
    return IndicatifPresentImparfaitOuFutur(NoeudVerbal(noeud));
}

// The verb must allow the subjunctive and a third person, with present as its only tense.
// `avecSujet` widens the functions given to the left-children check from 97 alone to 97 and the
// subject. `autre` is read only when `verifie` is set, so it has no effect otherwise; when read,
// it needs a head word and a category other than 113 and 122.
bool Lexie185Ou357Subjonctif3AvecFils97(SArbre* noeud, SArbre* autre, bool verifie, bool avecSujet)
{
    if (!EstVerbal(noeud) || !(EstLexie(noeud, lexie::etre) || EstLexie(noeud, lexie::vivre))) return false;
    if ((noeud->DonneModes() & 2) == 0 || noeud->DonneTemps() != 1 || (noeud->DonnePersonnes() & 4) == 0) return false;
    const bool fils = avecSujet ? noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, true, kSujet, 97)
                                : noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 97);
    if (!fils) return false;
    if (!verifie) return true;
    return Noyau(autre) != nullptr && !EstCategorie(autre, 113) && !EstCategorie(autre, 122);
}

// ---------------------------------------------------------------------------
// Subject and children

bool Lexie185ConditionnelAvecSujetDemonstratif122Inverse(SArbre* noeud)
{
    // A left child of function 57 is refused here, yet the last line requires a child of that
    // function with category 436 or 338. Together they demand that this child not be on the left.
    if (!EstLexie(noeud, lexie::etre) || noeud->DonneFilsGaucheDeFonction(57) != nullptr) return false;
    if ((noeud->DonneModes() & 4) == 0 || noeud->DonnePersonnes() != 4 || noeud->DonneNombre() != 1) return false;
    if (noeud->DonneFilsGaucheDeFonction(187) == nullptr || noeud->DonneFilsDroitDeFonction(245) == nullptr)
        return false;
    bool marque = false;
    SArbre* sujet = noeud->DonneFilsDroitDeFonctionEtMarques(kSujet, &marque, nullptr, nullptr, nullptr);
    if (sujet == nullptr || !marque || !EstCategorie(sujet, 122)) return false;
    return DeCategorie(noeud->DonneFilsDeFonction(57), {436, 338});
}

// Each flag removes one accepted lexeme: with `sans301` true and `sans272` false only lexie::peu
// passes, and with both true nothing does.
bool VerbeLexie741AvecFils52Lexie272Ou301(SArbre* noeud, bool sans301, bool sans272)
{
    if (!EstVerbal(noeud) || !EstLexie(noeud, 741)) return false;
    SArbre* fils = noeud->DonneFilsGaucheDeFonction(52);
    if (fils == nullptr) return false;
    if (!sans272 && EstLexie(fils, lexie::peu)) return true;
    if (sans301) return false;
    return EstLexie(fils, 301);
}

bool VerbeLexie741SansComplementDroit(SArbre* noeud)
{
    if (!VerbeLexie741AvecFils52Lexie272Ou301(noeud, true, false)) return false;
    // A right child of function 271, or a child of function 77 on either side, is accepted
    // outright. SansFilsDroit is consulted only when neither is there.
    if (noeud->DonneFilsDroitDeFonction(271) != nullptr || noeud->DonneFilsDeFonction(77) != nullptr) return true;
    return noeud->SansFilsDroit(false);
}

bool VerbeLexie110AvecPronom146(SArbre* noeud)
{
    return VerbeLexie110AvecSujetLexie200(noeud, nullptr, true, false, false) &&
           noeud->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnel146) != nullptr;
}

bool VerbeLexie191SansPronomNon150(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::falloir) || !noeud->EstVerbe()) return false;
    // As for the mood, a conditional on the node itself is enough; otherwise the verbal node must
    // be indicative in the present, imperfect or future.
    if (noeud->DonneModes() != 4 && !IndicatifPresentImparfaitOuFutur(NoeudVerbal(noeud))) return false;
    return !noeud->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnelHors150);
}

bool VerbeImperatifEnBordAvecFils187Et24(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || !(noeud->EstEnDebutDePhrase() || noeud->EstEnFinDePhrase())) return false;
    if (!noeud->EstVerbe() || (noeud->DonneMarques() & 0x100) == 0 || (noeud->DonneModesVerbe() & 8) == 0) return false;
    bool marque = false;
    bool sansEtendue = false;
    // A subject child does not always disqualify the node: it is tolerated when the lookup leaves
    // `marque` false and sets `sansEtendue`.
    if (noeud->DonneFilsDeFonctionEtMarques(kSujet, &marque, &sansEtendue) != nullptr && (marque || !sansEtendue))
        return false;
    if (noeud->DonneFilsGaucheDeFonction(187) == nullptr || noeud->DonneFilsDroitDeFonction(24) == nullptr)
        return false;
    // The pronoun test goes first and is final: once a left child satisfies it, failing its
    // function lists gives false without trying the 367 or 170 case below. The two cases allow
    // different functions, for example 78 on the right only here.
    if (noeud->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnel108)) {
        if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 187, 97, fonction::objetDirect, 263, kSujet))
            return false;
        return noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 24, 78, 57);
    }
    if (noeud->UnFilsGaucheSatisfait(&NoyauEstLexie367Ou170)) {
        if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 187, 97, 77, 52, kSujet,
                                              fonction::complementDeLieu, 165))
            return false;
        return noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 24, 57);
    }
    return false;
}

// ---------------------------------------------------------------------------
// Agreement relations

bool AccordSujetVerbeDouteux(SArbre* sujet, SArbre* verbe, SArbre* autre)
{
    if (Noyau(verbe) == nullptr || Noyau(autre) == nullptr) return true;
    const uint16_t personnes = autre->DonnePersonnes();
    if (personnes == 4) return false;
    const bool autreDeuxiemePluriel = EstDeuxiemePluriel(autre->DonneNoyau());
    if (sujet == nullptr) {
        if (InfinitifOuParticipe(verbe)) return true;
        if (personnes == verbe->DonnePersonnes()) {
            if (autre->DonneNombre() == verbe->DonneNombre()) return false;
            // Equal persons with different number masks are still cleared for a head word passing
            // EstDeuxiemePluriel. With persons 2 on both sides and numbers 3 against 2, the
            // comparison 2 != 2 yields false.
            if (autreDeuxiemePluriel && verbe->DonneNombre() == 2) return verbe->DonnePersonnes() != 2;
        }
        return true;
    }
    if (Noyau(sujet) == nullptr) return true;
    const bool verbal = sujet->EstVerbe();
    if (verbal && (sujet->ADrapeauCoocs(1) || (sujet->DonneModes() & 16) != 0)) return true;
    // For a singular imperative used as subject, the second-person bit in the other node replaces
    // equality of persons: masks 3 and 2 differ but still reach the number comparison.
    const bool imperatifSingulier =
        verbal && (sujet->DonneModes() & 8) != 0 && (sujet->DonneNombre() & 1) != 0 && (personnes & 2) != 0;
    if (personnes == sujet->DonnePersonnes() || imperatifSingulier) {
        if (autre->DonneNombreOctet() == sujet->DonneNombreOctet()) return false;
        if (autreDeuxiemePluriel) {
            if (EstDeuxiemePluriel(sujet->DonneNoyau())) return false;
            if (sujet->DonneNombre() == 2) return sujet->DonnePersonnes() != 2;
        }
    }
    return true;
}

bool AccordSujetVerbeDouteuxPourNoeud(SArbre* noeud, SArbre* autre)
{
    // A node without a head word gives false here, whereas AccordSujetVerbeDouteux answers true
    // for a verb without one; the test must stay ahead of the call.
    if (Noyau(noeud) == nullptr) return false;
    return AccordSujetVerbeDouteux(SujetPourNoeud(noeud), noeud, autre);
}

// Unlike AccordSujetVerbeDouteux, which compares whole masks, this one accepts any shared bit.
// With a subject, the verb argument is not read at all. Without one, a missing verb or other node,
// or an infinitive or participle, gives true.
bool AccordSujetVerbeCompatible(SArbre* sujet, SArbre* verbe, SArbre* autre)
{
    if (sujet != nullptr) {
        // The verb is not read with a subject; no other node is compatible
        // with none.
        if (Noyau(sujet) == nullptr || Noyau(autre) == nullptr) return false;
        const bool verbal = sujet->EstVerbe();
        // A verbal subject that has its own subject or can be an infinitive skips the person and
        // number comparison, and is compatible only with a pure third person (4). A non-verbal
        // subject whose comparison fails falls back on that same test, while any other verbal
        // subject that fails is rejected.
        if (!verbal || (sujet->DonneFilsDeFonction(kSujet) == nullptr && (sujet->DonneModes() & 16) == 0)) {
            const uint16_t personnes = autre->DonnePersonnes();
            if ((personnes & sujet->DonnePersonnes()) != 0 &&
                (!verbal || (sujet->DonneModes() & 8) == 0 || (sujet->DonneNombre() & 1) == 0 ||
                 (personnes & 2) != 0)) {
                if ((autre->DonneNombre() & sujet->DonneNombre()) != 0) return true;
                if (EstDeuxiemePluriel(autre->DonneNoyau()) &&
                    (EstDeuxiemePluriel(sujet->DonneNoyau()) ||
                     (sujet->DonneNombre() == 2 && sujet->DonnePersonnes() == 2)))
                    return true;
            }
            if (verbal) return false;
        }
        return autre->DonnePersonnes() == 4;
    }
    if (Noyau(verbe) == nullptr || Noyau(autre) == nullptr || InfinitifOuParticipe(verbe)) return true;
    const uint16_t nombre = verbe->DonneNombre();
    const uint16_t personnes = verbe->DonnePersonnes();
    if ((autre->DonneNombre() & nombre) != 0 && (autre->DonnePersonnes() & personnes) != 0) return true;
    const Mot* motAutre = autre->DonneNoyau();
    if (EstDeuxiemePluriel(motAutre)) {
        // The masks did not overlap, so these are exceptions. A second person plural verb passes,
        // and so does a singular first person in tense 4 or 64: number 1, persons 1 and tense 4
        // give true, but tense 1 gives false.
        if (nombre == 2 && personnes == 2) return true;
        if (nombre != 1) return false;
        return personnes == 1 && FuturOuFuturAnterieur(verbe->DonneTemps());
    }
    if (EstPremierPluriel(motAutre)) {
        // Here the verb must be exactly plural: the first person passes in any tense, the third
        // only in tense 4 or 64.
        if (nombre != 2) return false;
        if (personnes == 1) return true;
        return personnes == 4 && FuturOuFuturAnterieur(verbe->DonneTemps());
    }
    // For other head words, a verb that can be singular or is purely third person passes despite
    // the mismatch. What remains, such as a first person plural, needs another node that is purely
    // third person and whose head word fails ANiveau1A4.
    if ((nombre & 1) != 0 || personnes == 4) return true;
    if (autre->DonnePersonnes() != 4) return false;
    return !motAutre->ANiveau1A4();
}

bool AccordSujetVerbeCompatiblePourNoeud(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    return AccordSujetVerbeCompatible(SujetPourNoeud(noeud), noeud, autre);
}

bool PronomObjetDistinctDuSujet(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || Noyau(autre) == nullptr) return false;
    SArbre* sujet = SujetPourNoeud(noeud);
    // Without a subject the node's own masks are compared, unless it is an infinitive or
    // participle, which settles the answer as true.
    SArbre* repere = sujet != nullptr ? sujet : noeud;
    if (sujet == nullptr && InfinitifOuParticipe(noeud)) return true;
    const uint16_t personnes = repere->DonnePersonnes();
    const uint16_t nombre = repere->DonneNombre();
    // A mask the reading leaves empty says nothing: the pronoun is taken as
    // an object.
    if (personnes == 0 || autre->DonnePersonnes() == 0) return true;
    if ((autre->DonnePersonnes() & personnes) == 0) return true;
    // The persons overlap at this point, so only the numbers can tell the two apart. Numbers 1 and
    // 2 share no bit and give true; 3 and 1 share one and give false, as does an empty mask on
    // either side.
    return nombre != 0 && autre->DonneNombre() != 0 && (autre->DonneNombre() & nombre) == 0;
}

bool MemesAccordsHorsSorte1a4(SArbre* noeud, SArbre* autre)
{
    const Mot* a = Noyau(noeud);
    const Mot* b = Noyau(autre);
    if (a == nullptr || b == nullptr) return false;
    const uint16_t ca = a->DonneCategorie();
    const uint16_t cb = b->DonneCategorie();
    // Gender and number must be identical only when both categories lie from 42 to 150. If one
    // lies outside, the agreement check is skipped and only the ANiveau1A4 tests decide.
    if (ca >= 42 && ca <= 150 && cb >= 42 && cb <= 150 &&
        (noeud->DonneGenre() != autre->DonneGenre() || noeud->DonneNombre() != autre->DonneNombre()))
        return false;
    return !a->ANiveau1A4() && !b->ANiveau1A4();
}

bool InfinitifComplementDuVerbe(SArbre* noeud, bool compose)
{
    if (!EstVerbalInfinitif(noeud) || noeud->DonneCategorie() == 428) return false;
    // `compose` selects the form wanted: true requires an auxiliary, false requires that there be
    // none.
    return (noeud->DonneAuxiliaire() != nullptr) == compose;
}
