// The conditions of the auxiliaries: an auxiliary joined to its past
// participle (function 47, under the marks 0x5, 0x9 and 0xa the rules
// require), the auxiliary of an auxiliary (48) and the participle that
// serves as one (49).
//
// The operations under their names here: SArbre::CompteMotsAvant is
// SArbre::CompteJetonsAvant, SArbre::ADrapeauxCooccurrence is
// SArbre::ADrapeauCoocs, SArbre::TransmetMarquesSiCompatibles is
// SArbre::TransmetMarquesSiCompatible (called on the auxiliary),
// SArbre::DonneTempsRelatif is SArbre::DonneTemps, Mot::EstEnumere529 is
// Mot::ANiveau1A4, Mot::EstVerbeConjugue is Mot::EstVerbeFini,
// Mot::AccepteAuxiliaireSelonTraits is Mot::EstParticipeAccordable.

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::EstLexie;

// Gender is a bit mask, so a word that can be either gender (3) passes the test on bit 2 as well
// as a purely feminine one (2).
bool MotEstAdjectifFemininTrait2015(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(51, false) && mot->ATrait(2015) && (mot->DonneGenre() & 2) != 0;
}

// Serves Cond47AuxiliaireMarque5 as the one kind of word that may stand between the auxiliary and
// the word that licenses it.
bool MotEstPronom148Lexie208OuDeterminant1066(const Mot* mot)
{
    return mot != nullptr && (mot->EstCategorie(148, false) || mot->EstLexie(208) || MotEstDeterminant1066(mot));
}

bool MotEstLexie185(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(lexie::etre);
}

bool MotEstLexie252(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(lexie::on);
}

// Trait 2659 cancels 2681 but has no effect on 2660: a node with 2681 and 2659 fails, and one with
// all three passes.
bool ParticipeATrait2681Ou2660(SArbre* noeud)
{
    return (ATrait(noeud, 2681) && !ATrait(noeud, 2659)) || ATrait(noeud, 2660);
}

// Whether the auxiliary A may join the participle P: P's subject agrees
// with A, P's marks ask for the moods A has, and the object of function 285
// agrees in number (weight x 25 % when it does not); A passes its marks on
// when they are compatible with P's.
bool AuxiliaireCompatible(SArbre* participe, SArbre* auxiliaire)
{
    if (participe == nullptr || auxiliaire == nullptr) return false;
    SArbre* sujet = participe->DonneFilsDeFonction(fonction::sujet);
    SArbre* objet = participe->DonneFilsDeFonction(285);
    SArbre* gauche10 = participe->DonneFilsGaucheDeFonction(10);
    // When the right children fail the test on function 12, one construction remains admitted: a
    // right child of the direct object function or function 10 that is a verb with mode bit 0x10,
    // while the left child of function 10 has a head word of category 131 or 133.
    if (!participe->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 12)) {
        SArbre* fils = nullptr;
        if (!participe->FonctionsFilsDroitsParmi(&fils, nullptr, false, fonction::objetDirect, 10) || fils == nullptr)
            return false;
        const Mot* g = outils_noeud::Noyau(gauche10);
        if (g == nullptr || !(g->EstCategorie(131, false) || g->EstCategorie(133, false))) return false;
        if (!fils->EstVerbe() || (fils->DonneModes() & 0x10) == 0) return false;
    }
    const uint16_t modes = auxiliaire->DonneModes();
    // A subject demands an auxiliary with at least one of the mode bits 1, 2 and 4. With modes 8,
    // 8 & 7 is 0 and the pair is refused before agreement is looked at; without a subject neither
    // test applies.
    if (sujet != nullptr && ((modes & 7) == 0 || !VerifieAccordSujetVerbe(auxiliaire, sujet))) return false;
    // Marks 0x20 and 0x40 ask for different things: 0x20 needs bit 8 among the modes, 0x40 refuses
    // only when 8 is the sole mode. Modes 9 satisfy both, modes 1 fail the first and modes 8 fail
    // the second.
    if (AMarque(participe, 0x20) && (modes & 8) == 0) return false;
    if (AMarque(participe, 0x40) && modes == 8) return false;
    SArbre* maniere = participe->DonneFilsDeFonction(59);
    if (maniere != nullptr && EstLexie185AvantLexie287(auxiliaire, maniere)) return false;
    // Numbers are bit masks, and sharing no bit is the disagreement: an object of number 2 clashes
    // with an auxiliary of number 1 (2 & 1 = 0) but not with one of number 3. The auxiliary être
    // is exempt.
    if (objet != nullptr && (objet->DonneNombre() & auxiliaire->DonneNombre()) == 0 &&
        !EstLexie(auxiliaire, lexie::etre)) {
        // A participle that already has être on its left escapes the reduction of weight, since
        // the clash then says nothing about the new auxiliary.
        if (EstLexie(participe->DonneFilsGaucheDeFonction(fonction::auxiliaireDuParticipe), lexie::etre))
            return auxiliaire->TransmetMarquesSiCompatible(participe);
        const bool pluriel = objet->DonneNombre() == 2;
        const bool lexie252 = EstLexie(sujet, lexie::on) || auxiliaire->ChercheLectureAuDebut(&MotEstLexie252, nullptr);
        // The reduction is spared only for a plural object combined with lexie::on, found as the
        // subject or as a reading at the start of the auxiliary. Object 2 with that lexeme makes
        // the second argument false; object 2 without it makes it true.
        PondereCandidat(25, !pluriel || !lexie252);
    }
    return auxiliaire->TransmetMarquesSiCompatible(participe);
}

// The head's left child of function 60 is lexeme 108: the new node loses
// mark 0x20000.
bool RetireMarque20000SiLexie108(SArbre* tete)
{
    // The result tells the caller whether the removal was requested. Cond47AuxiliaireMarque5 lets
    // it decide its next step, while Cond47AuxiliaireMarque9 wants only the effect.
    if (!EstLexie(tete->DonneFilsGaucheDeFonction(60), lexie::aussi)) return false;
    AjouteMarquesARetirer(0x20000);
    return true;
}

}  // namespace

// The three conditions of function 47 split the low marks between them: 0x5 is 1 | 4, so the head
// may not have 2 or 8; 0x9 is 1 | 8 and excludes 2 and 4; 0xa is 2 | 8 and excludes 1 and 4. Here
// the dependant may still have 8, which is settled further down.
bool Cond47AuxiliaireMarque5(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!AuxiliaireCompatible(tete, dependant)) return false;
    if (AMarque(tete, 2 | 8) || AMarque(dependant, 2)) return false;
    if (tete->DonneFilsDeFonction(fonction::auxiliaireDeLAuxiliaire) != nullptr) return false;
    // An auxiliary with no token or a single token before it needs co-occurrence flag 1 on the
    // head; from two tokens on, the flag is not consulted.
    if (dependant->CompteJetonsAvant() < 2 && !tete->ADrapeauCoocs(1)) return false;
    // Mark 8 on the auxiliary must be licensed by a preceding word, found either directly or by
    // searching again from a pronoun or determiner before the auxiliary. Success halves the weight
    // and removes the mark. If the head has just given up 0x20000, the whole step is skipped.
    if (!RetireMarque20000SiLexie108(tete) && AMarque(dependant, 8)) {
        if (dependant->ChercheMotPrecedent(&Rappel<&MotEstLexie117Ou118OuLexie116MasculinSingulier>, nullptr) ==
            nullptr) {
            const Mot* avant =
                dependant->ChercheMotPrecedent(&Rappel<&MotEstPronom148Lexie208OuDeterminant1066>, nullptr);
            if (avant == nullptr || avant->ChercheMotPrecedent(&Rappel<&MotEstLexie117Ou118OuLexie116MasculinSingulier>,
                                                               nullptr) == nullptr)
                return false;
        }
        PondereCandidat(50, true);
        AjouteMarquesARetirer(8);
    }
    // Other auxiliaries are accepted here; the tests below concern avoir alone, which keeps its
    // weight only if it has mark 4.
    if (!EstLexie(dependant, lexie::avoir)) return true;
    if (dependant->DonneNoyau()->ANiveau1A4() && (dependant->DonneModes() & 2) != 0) return false;
    if (AMarque(dependant, 4)) return true;
    PondereCandidat(90, true);
    return true;
}

bool Cond47AuxiliaireMarque9(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!AuxiliaireCompatible(tete, dependant)) return false;
    if (AMarque(tete, 2 | 4) || AMarque(dependant, 2 | 4)) return false;
    if (tete->DonneFilsDeFonction(fonction::auxiliaireDeLAuxiliaire) != nullptr) return false;
    RetireMarque20000SiLexie108(tete);
    SArbre* q = tete->DonneFilsDeFonction(fonction::auxiliaireDuParticipe);
    const bool e = ATrait(tete, 2665) || ATrait(tete, 2666) || EstLexie(tete, lexie::etre);
    // A participle that already has an auxiliary accepts only avoir as the new one. The existing
    // one must be avoir too, unless `e` holds: with être in place and `e` false, the pair is
    // refused.
    if (q != nullptr) {
        if (!e && !EstLexie(q, lexie::avoir)) return false;
        return EstLexie(dependant, lexie::avoir);
    }
    const Mot* aux = dependant->DonneNoyau();
    if (aux == nullptr) return false;
    if (e && aux->ANiveau1A4() && aux->EstLexie(lexie::avoir) && (dependant->DonneModes() & 2) != 0) return false;
    if (EstLexie(tete, 924) && aux->EstLexie(lexie::etre) &&
        tete->ChercheMotSuivant(&Rappel<&MotEstAdjectifFemininTrait2015>, nullptr) != nullptr)
        return false;
    // The first refusal needs every listed property at once, including a number of exactly 1, and
    // a head that can also be read as a noun. The second refuses avoir when être is found before
    // the participle.
    if (ATrait(tete, 2665) && aux->EstLexie(lexie::avoir)) {
        if (aux->EstVerbeFini() && (dependant->DonnePersonnes() & 4) != 0 && (dependant->DonneTemps() & 1) != 0 &&
            (dependant->DonneModes() & 1) != 0 && dependant->DonneNombre() == 1 &&
            notation_conditions::AutreLecture<&MotEstNomTrait191SansDegre529>(tete))
            return false;
        if (tete->DonneNoyau()->ChercheMotPrecedent(&MotEstLexie185, nullptr) != nullptr) return false;
    }
    // Être is accepted only for heads where `e` holds; any other auxiliary that got this far
    // passes.
    return e || !aux->EstLexie(lexie::etre);
}

bool Cond47AuxiliaireMarque10(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!AuxiliaireCompatible(tete, dependant) || !ParticipeATrait2681Ou2660(tete)) return false;
    if (AMarque(tete, 1 | 4) || AMarque(dependant, 1 | 4)) return false;
    // The chain is built outwards: être joins a participle that has no auxiliary yet, and once one
    // is in place only avoir can follow. An existing auxiliary of the participle must then be
    // être.
    if (tete->DonneFilsDeFonction(fonction::auxiliaireDeLAuxiliaire) != nullptr)
        return EstLexie(dependant, lexie::avoir);
    if (SArbre* q = tete->DonneFilsDeFonction(fonction::auxiliaireDuParticipe)) {
        if (!EstLexie(q, lexie::etre)) return false;
        return EstLexie(dependant, lexie::avoir);
    }
    return EstLexie(dependant, lexie::etre);
}

bool Cond48Auxiliaire207(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (tete->DonneFilsDeFonction(24) != nullptr) return false;
    if (EstLexie(dependant, lexie::avoir)) return true;
    const Mot* m = tete->DonneNoyau();
    // Avoir has already been accepted, so this limits the other auxiliaries to heads that are not
    // agreeing participles; a head without a word is refused.
    return m != nullptr && !m->EstParticipeAccordable(false);
}

// The auxiliary already attached must be être and the new one avoir, the same pairing
// Cond47AuxiliaireMarque10 accepts for a second auxiliary. A child of function 24 blocks it, as in
// Cond48Auxiliaire207.
bool Cond49AuxiliaireDeAuxiliaire(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* a = tete->DonneFilsDeFonction(fonction::auxiliaireDuParticipe);
    if (a == nullptr) return false;
    if (EstLexie(a, lexie::etre) && EstLexie(dependant, lexie::avoir) && ParticipeATrait2681Ou2660(tete))
        return tete->DonneFilsDeFonction(24) == nullptr;
    return false;
}
